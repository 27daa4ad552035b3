/*
 * Turns one signed value into the weights of two opposite blend shapes and writes them to the
 * levels of detail of a face. Steps and direct values both end in Apply, which goes through
 * WriteWeight to SetShapeWeight.
 */
#include "game/avatar/face/morpher_controller.h"

#include "game/avatar/lib/serializer.h"
#include "game/core/log/debuger.h"

namespace game::morpher {

int ShapeIndexOf(const FaceLevels& levels, std::string_view name) {
  if (levels.empty() || !levels[0] || !levels[0]->mesh) return -1;
  return levels[0]->mesh->BlendShapeIndex(name);
}

bool SetShapeWeight(const FaceLevels& levels, std::string_view name, float value) {
  if (ShapeIndexOf(levels, name) < 0) return false;
  for (const Ref<SkinnedMeshRenderer>& level : levels) {
    if (!level || !level->mesh) continue;
    // The index is looked up on each level's own mesh, as a shape may sit elsewhere there or be
    // absent.
    if (const int index = level->mesh->BlendShapeIndex(name); index >= 0) level->SetBlendShapeWeight(index, value);
  }
  return true;
}

void Controller::Add() { Step(kStep); }
void Controller::Reduce() { Step(-kStep); }

void Controller::Step(float by) {
  // A step from 95 stops at 100; after Adjust(150), a step down gives 100, not 140.
  Value = std::clamp(Value + by, MIN_VALUE, MAX_VALUE);
  Apply();
}

void Controller::Adjust(float v) {
  Value = v;
  Apply();
}

void Controller::Apply() {
  // Both shapes are written each time, so a change of sign clears the other side: -30 gives 30 and
  // 0.
  WriteWeight(Min, Value < 0 ? std::abs(Value) : WEIGHT_MIN_VALUE);
  WriteWeight(Max, Value > 0 ? Value : WEIGHT_MIN_VALUE);
}

void Controller::WriteWeight(const std::string& shape, float weight) {
  if (!SetShapeWeight(m_SkinndMesh, shape, weight)) {
    Debuger::LogErrorFormat("failed to set {0}, cann't find blendshape: {1}", Name, shape);
  }
}

void Controller::SelectOne(std::string_view joint, std::string_view style) {
  if (style.empty() || !Styles) return;
  const auto found = Styles->find(std::string(style));
  if (found == Styles->end()) return;
  // Value stays as it was, so Export does not carry the style.
  WriteWeight(std::string(joint), found->second);
}

serializer::Data Controller::Export() const { return FaceDocument::Entry(Name, Value); }

}  // namespace game::morpher
