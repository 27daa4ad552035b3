#pragma once

#include <tsl/ordered_map.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "game/avatar/face/face_maker.h"

namespace game::morpher {

// The keys of a blend-shape face document.
struct Configure : FaceDocument {
  static constexpr std::string_view Contollers = "Contollers";
  static constexpr std::string_view Min = "min";
  static constexpr std::string_view Max = "max";
  static constexpr std::string_view Styles = "styles";
  static constexpr std::string_view Key = "Key";
  static constexpr std::string_view CameraDist = "camera_dist";
};

// The face's parts, by the names of their blend shapes.
struct FacePartDefine {
  static constexpr std::string_view CHECK = "face_cheek";
  static constexpr std::string_view JAW = "face_jaw";
  static constexpr std::string_view EYE_BROW = "face_eyebrow";
  static constexpr std::string_view EYE_POS_X = "face_eye_pos_x";
  static constexpr std::string_view EYE_POS_Y = "face_eye_pos_y";
  static constexpr std::string_view EYE_SCALE = "face_eye_scale";
  static constexpr std::string_view NOSE_POS_Y = "face_nose_pos_y";
  static constexpr std::string_view NOSE_POS_Z = "face_nose_pos_z";
  static constexpr std::string_view NOSE_SCALE = "face_nose_scale";
  static constexpr std::string_view EAR_POS_Y = "face_ear_pos_y";
  static constexpr std::string_view EAR_ROTATE = "face_ear_rotate";
  static constexpr std::string_view EAR_SCALE = "face_ear_scale";
  static constexpr std::string_view MOUTH_POS_Y = "face_mouth_pos_y";
  static constexpr std::string_view MOUTH_SCALE = "face_mouth_scale";
};

// The levels of detail of one face, the nearest first; the others may lack some of its shapes.
using FaceLevels = std::vector<Ref<SkinnedMeshRenderer>>;

// -1 where the nearest level lacks the shape.
int ShapeIndexOf(const FaceLevels& levels, std::string_view name);
// On every level that has the shape; false where the nearest has not.
bool SetShapeWeight(const FaceLevels& levels, std::string_view name, float value);

// One signed value over a pair of blend shapes: below 0 it weighs on `Min`, above on `Max`.
class Controller : public IController {
 public:
  static constexpr float WEIGHT_MIN_VALUE = 0, WEIGHT_MAX_VALUE = 100;
  static constexpr float MIN_VALUE = -100, MAX_VALUE = 100;
  static constexpr float kStep = 10;

  explicit Controller(FaceLevels mesh) : m_SkinndMesh(std::move(mesh)) {}

  // A step of ten, up to MAX_VALUE or down to MIN_VALUE.
  void Add();
  void Reduce();
  // Not clamped.
  void Adjust(float v);
  // Gives the blend shape named `joint` the style's weight, when the controller has that style.
  void SelectOne(std::string_view joint, std::string_view style);
  int GetBlendShapeIndex(std::string_view name) const { return ShapeIndexOf(m_SkinndMesh, name); }
  serializer::Data Export() const;
  void OnActive() override {}

  std::string Name, Min, Max;
  float Value = 0;
  float CameraDist = 0;
  std::optional<tsl::ordered_map<std::string, float>> Styles;

 private:
  void Step(float by);
  void Apply();
  void WriteWeight(const std::string& shape, float weight);

  FaceLevels m_SkinndMesh;
};

}  // namespace game::morpher
