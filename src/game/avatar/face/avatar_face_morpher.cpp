/*
 * Fades a face from one blend shape to the next by sharing the full weight between the current
 * shape and the one before it. Init takes the face, StartChanged restarts the clock that sets the
 * speed, and Changed moves the fade on by each time step until it is stopped.
 */
#include "game/avatar/face/avatar_face_morpher.h"

#include "game/core/log/debuger.h"

namespace game {
namespace {

constexpr float kFullShape = SkinnedMeshRenderer::kFullWeight;

}  // namespace

// A refused face leaves the earlier state as it was; if there was none, StartChanged does not
// start running.
void AvatarFaceMorpher::Init(Ref<SkinnedMeshRenderer> face) {
  if (!face) return Debuger::LogError("avatar face need a skinned mesh renderer");
  if (!face->mesh) return Debuger::LogError("avatar face's sharemesh is null");
  const int count = static_cast<int>(face->mesh->Data().blend_shapes.size());
  // With a single shape, the shape before the current one would be the same shape, and there would
  // be nothing to fade between.
  if (count < 2) return Debuger::LogError("avatar face need at least two blendshape");
  face_ = face;
  shape_count_ = count;
  // Matches the initial state, in which shape 1 is current with weight 0 and shape 0 holds the
  // rest.
  face_->SetBlendShapeWeight(0, kFullShape);
}

void AvatarFaceMorpher::StartChanged() {
  running_ = bool(face_);
  running_time_ = 0;
}

void AvatarFaceMorpher::Changed(Action action, float delta_time) {
  if (!running_ || !face_) return;
  // Adding the count before the modulo keeps the result from going negative: with 5 shapes, the
  // one before 0 is (0 + 4) % 5 = 4.
  const auto shape_before = [this](int shape) { return (shape + shape_count_ - 1) % shape_count_; };
  running_time_ += delta_time;
  current_weight_ += CurrentSpeed() * (action == Action::Forward ? delta_time : -delta_time);
  // Going forward from shape 1, shape 0 is cleared and shape 2 becomes current at 0, while shape 1
  // keeps the full weight. The overshoot is dropped. Going back mirrors this, so the face does not
  // jump at the change.
  if (current_weight_ > kFullShape) {
    face_->SetBlendShapeWeight(shape_before(current_), 0);
    current_ = (current_ + 1) % shape_count_;
    current_weight_ = 0;
  } else if (current_weight_ < 0) {
    face_->SetBlendShapeWeight(current_, 0);
    current_ = shape_before(current_);
    current_weight_ = kFullShape;
  }
  face_->SetBlendShapeWeight(shape_before(current_), kFullShape - current_weight_);
  face_->SetBlendShapeWeight(current_, current_weight_);
}

// At the default speed of 20 this gives 10 for the first half second, 20 up to two seconds, 40 up
// to four and 80 after that.
float AvatarFaceMorpher::CurrentSpeed() const {
  if (running_time_ < 0.5f) return default_speed_ / 2;
  if (running_time_ < 2) return default_speed_;
  return default_speed_ * (running_time_ < 4 ? 2 : 4);
}

}  // namespace game
