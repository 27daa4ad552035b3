/*
 * Names the strings that bone face documents and the bone code share, so that reading, exporting
 * and driving agree on the spelling. They are matched as exact text.
 */
#pragma once

#include <string_view>

#include "game/avatar/face/face_maker.h"

namespace game::bone {

// The keys of a bone face document.
struct Configure : FaceDocument {
  static constexpr std::string_view Controller = "controller";
  static constexpr std::string_view Recognizer = "recognizer";
  static constexpr std::string_view ControllerName = "name";
  static constexpr std::string_view Response = "response";
  static constexpr std::string_view BoundX = "bound_x";
  static constexpr std::string_view BoundY = "bound_y";
  static constexpr std::string_view BoundZ = "bound_z";
  // The spelling is part of the document format; a corrected one would no longer match the key.
  static constexpr std::string_view CameraDist = "camara_dist";
  static constexpr std::string_view Gesture = "gesture";
  static constexpr std::string_view Joint = "joint";
  static constexpr std::string_view Scaler = "scaler";
  static constexpr std::string_view Joints = "joints";
  static constexpr std::string_view Bone = "bone";
  static constexpr std::string_view Adjustors = "adjustors";
  static constexpr std::string_view Affect = "affect";
  static constexpr std::string_view Threshold = "threshold";
  static constexpr std::string_view Relation = "relation";
  // Same gives an adjustor the flipper 1 and Opposite gives -1. Any other relation is logged and
  // its adjustor moves nothing.
  static constexpr std::string_view Same = "same";
  static constexpr std::string_view Opposite = "opposite";
  // Position, Euler angles and scale by axis. Affect finds its channel by comparing with these
  // nine keys.
  static constexpr std::string_view p_x = "p_x", p_y = "p_y", p_z = "p_z";
  static constexpr std::string_view r_x = "r_x", r_y = "r_y", r_z = "r_z";
  static constexpr std::string_view s_x = "s_x", s_y = "s_y", s_z = "s_z";

  // The gestures of the axes.
  struct Operation {
    // Controller looks these up among the gestures given to SetResponse; one that has no response
    // there is ignored. Rotation has a single gesture because it is driven by one angle.
    static constexpr std::string_view MoveX = "move_x", MoveY = "move_y", MoveZ = "move_z";
    static constexpr std::string_view Rotate = "rotate";
    static constexpr std::string_view ScaleX = "scale_x", ScaleY = "scale_y", ScaleZ = "scale_z";
  };
};

}  // namespace game::bone
