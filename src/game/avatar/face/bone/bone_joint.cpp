/*
 * Carries a joint's value down to the bones. Joint clamps it and hands it to its adjustors, one
 * for each bone; the Affect of each applies its sign and writes one channel of every Dataset it
 * holds. A Dataset keeps the pose taken at Init apart from the offsets, so a new value replaces
 * the last one instead of adding to it. Adjustors must be set before a value can move anything.
 */
#include "game/avatar/face/bone/bone_joint.h"

#include "engine/scene/node.h"
#include "game/avatar/face/bone/bone_configure.h"
#include "game/avatar/lib/serializer.h"
#include "game/core/json/json_value.h"
#include "game/core/log/debuger.h"

namespace game::bone {
namespace {

// The order carries meaning: the index divided by 3 gives position, angles or scale, and the
// remainder gives the axis. "r_y" is at 4, so kind 1 and axis 1.
constexpr std::string_view kChannels[] = {Configure::p_x, Configure::p_y, Configure::p_z,
                                          Configure::r_x, Configure::r_y, Configure::r_z,
                                          Configure::s_x, Configure::s_y, Configure::s_z};
constexpr int kAxes = 3;

}  // namespace

// The bone must exist. Its pose at this moment becomes the base for later offsets, so call this
// before any joint has moved it.
void Dataset::Init(int i, Ref<Node> bone, Ref<engine::SkinnedMeshRenderer> mesh) {
  Index = i;
  bone_ = std::move(bone);
  SkinnedMeshRenderer = std::move(mesh);
  OriPosition = bone_->LocalPosition();
  OriEuler = bone_->LocalEuler();
  OriScale = bone_->LocalScale();
  FixPosition = FixEuler = FixScale = Vec3(0);
}

std::string Dataset::GetBoneName() const { return bone_ ? bone_->Name() : std::string(); }

// The offsets are kept, so ApplyModification can put them back on afterwards.
void Dataset::RevertOriginal() {
  if (bone_) bone_->SetLocalTransform(OriPosition, engine::FromEuler(OriEuler), OriScale);
}

// Adds to the pose the bone has now, not to the original one, so RevertOriginal belongs before it:
// an offset of 0.1 applied twice in a row moves the bone by 0.2.
void Dataset::ApplyModification() {
  if (!bone_) return;
  bone_->SetLocalTransform(bone_->LocalPosition() + FixPosition, engine::FromEuler(bone_->LocalEuler() + FixEuler),
                           bone_->LocalScale() + FixScale);
}

void Affect::_SetAdjustor(std::string_view affect, Datasets datasets, float flip) {
  m_Affect = affect;
  m_Datasets = std::move(datasets);
  m_Flipper = flip;
  // Without the reset, an unknown key would leave the channel of an earlier call in force. With
  // none set, Adjust does nothing.
  m_AdjustFunction.reset();
  for (int channel = 0; channel < std::ssize(kChannels); ++channel) {
    if (kChannels[channel] == affect) m_AdjustFunction = channel;
  }
}

void Affect::Adjust(float v) {
  if (!m_AdjustFunction) return;
  const int kind = *m_AdjustFunction / kAxes, axis = *m_AdjustFunction % kAxes;
  for (const std::shared_ptr<Dataset>& sample : m_Datasets) {
    const Ref<Node>& bone = sample->GetBone();
    if (!bone) continue;
    if (kind == 0) {
      // Only this axis of the offset is replaced, so joints that share the Dataset can drive its
      // other axes. With an original value of 1, a flipper of -1 and v = 0.2, the offset is -0.2
      // and the bone goes to 0.8.
      sample->FixPosition[axis] = m_Flipper * v;
      bone->SetLocalPosition(sample->OriPosition + sample->FixPosition);
    } else if (kind == 1) {
      sample->FixEuler[axis] = m_Flipper * v;
      bone->SetLocalEuler(sample->OriEuler + sample->FixEuler);
    } else {
      sample->FixScale[axis] = m_Flipper * v;
      bone->SetLocalScale(sample->OriScale + sample->FixScale);
    }
  }
}

void Adjustor::SetAdjustor(std::string_view bonename, Datasets datasets, std::string_view affect,
                           std::string_view relation) {
  m_BoneName = bonename;
  m_Relation = relation;
  if (relation == Configure::Same) {
    m_Affect.SetSameAdjustor(affect, std::move(datasets));
  } else if (relation == Configure::Opposite) {
    m_Affect.SetOppositeAdjustor(affect, std::move(datasets));
  } else {
    // On a new adjustor the Affect stays without channel and datasets, so Adjust has no effect,
    // though Export still writes the relation as given.
    Debuger::Log(fmt::format("unkonw relation {}", relation));
  }
}

serializer::Data Adjustor::Export() const {
  serializer::Data entry = serializer::Serializer::CreateDataobject();
  entry->Set(Configure::Bone, serializer::IDataobject::From(m_BoneName));
  // The flipper is not written; the relation stands for it.
  entry->Set(Configure::Affect, serializer::IDataobject::From(m_Affect.GetAffect()));
  entry->Set(Configure::Relation, serializer::IDataobject::From(m_Relation));
  return entry;
}

// Threshold must not be negative, because std::clamp needs ordered bounds. At its default of 0 the
// joint stays at 0.
float Joint::Adjust(float v) {
  m_Value = std::clamp(v, -Threshold, Threshold);
  // Iterators of this map give only const access to an entry through the arrow; value() is the way
  // to change it.
  for (auto each = m_AdjustorTable.begin(); each != m_AdjustorTable.end(); ++each) each.value().Adjust(m_Value);
  return m_Value;
}

Adjustor& Joint::SetAdjustor(std::string_view bonename, Datasets datasets, std::string_view affect,
                             std::string_view relation) {
  // try_emplace leaves an existing entry alone, so the first adjustor is still intact when the
  // second one throws. The key is the bone, so one joint cannot drive two channels of the same
  // bone.
  auto [entry, is_new] = m_AdjustorTable.try_emplace(std::string(bonename));
  if (!is_new) throw JsonException(fmt::format("joint {} moves bone {} twice", Name, bonename));
  Adjustor& adjustor = entry.value();
  adjustor.SetAdjustor(bonename, std::move(datasets), affect, relation);
  return adjustor;
}

std::vector<std::string> Joint::GetAllBones() const {
  std::vector<std::string> bones;
  for (const auto& [bone, adjustor] : m_AdjustorTable) bones.push_back(bone);
  return bones;
}

// An adjustor's flipper is 1 or -1, so 0 cannot be mistaken for one.
float Joint::GetFlipper(std::string_view bone) const {
  const auto found = m_AdjustorTable.find(std::string(bone));
  return found == m_AdjustorTable.end() ? 0 : found->second.GetFlipper();
}

serializer::Data Joint::Export() const { return FaceDocument::Entry(Name, m_Value); }

}  // namespace game::bone
