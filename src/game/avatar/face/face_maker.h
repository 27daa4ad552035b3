#pragma once

#include "game/core/prelude.h"

namespace game {

enum class FaceMakerType { Bone, Morpher };

// A way of shaping a face.
class IFaceMaker {
 public:
  virtual ~IFaceMaker() = default;

  FaceMakerType GetFaceMakerType() const { return type_; }
  // Where the face looks, in the world.
  Vec3 GetForward() const { return forward_; }
  void SetForward(Vec3 forward) { forward_ = forward; }

 protected:
  IFaceMaker(FaceMakerType type, Vec3 forward) : forward_(forward), type_(type) {}

 private:
  Vec3 forward_;
  FaceMakerType type_;
};

}  // namespace game
