/*
 * Turns a configuration document and a face's meshes into joints and controllers that shape its
 * bones. The constructor loads the document, gathers the meshes, then builds the joints and after
 * them the controllers, which point to those joints. Both draw on one table of bone samples,
 * filled by name on first request. A loaded face document adjusts joints by name, and saving
 * writes out the joints alone.
 */
#include "game/avatar/face/bone/face_maker_bone.h"

#include "engine/scene/node.h"
#include "game/avatar/face/bone/bone_configure.h"
#include "game/avatar/lib/serializer.h"
#include "game/avatar/lib/storage.h"
#include "game/core/json/json_value.h"
#include "game/core/log/debuger.h"

namespace game {

using bone::Configure;
using serializer::Data;
using serializer::IDataobject;

namespace {

std::string TextOf(const Data& node, std::string_view key) { return static_cast<std::string>(*(*node)[key]); }
float NumberOf(const Data& node, std::string_view key) {
  return static_cast<float>(static_cast<double>(*(*node)[key]));
}

}  // namespace

FaceMakerBone::FaceMakerBone(std::string_view config, Ref<Node> face, Vec3 forward)
    : IFaceMaker(FaceMakerType::Bone, forward) {
  // A document that cannot be loaded or parsed leaves m_isSuccess false; Combine then builds
  // nothing and both tables stay empty.
  if (const std::optional<std::string> text = storage::Storage::Load(config)) {
    m_DataRoot = serializer::Serializer::Parse(*text);
    m_isSuccess = bool(m_DataRoot);
  } else {
    Debuger::LogErrorFormat("Failed to read avatar config file : {0}", config);
  }
  // The meshes must be known before Combine, because bones are looked up in them and each result,
  // even an empty one, is kept.
  if (SetFace(face)) Combine();
}

bool FaceMakerBone::SetFace(const Ref<Node>& face) {
  if (!face) {
    Debuger::LogError("face maker bone need a faceObj");
    return false;
  }
  for (const Ref<SkinnedMeshRenderer>& mesh : face->GetAllInTree<SkinnedMeshRenderer>(Search::kActive)) {
    if (mesh && mesh->GetNode().IsActive() && !mesh->bones.empty()) m_SkinnedMeshRenderers.push_back(mesh);
  }
  if (m_SkinnedMeshRenderers.empty()) {
    Debuger::LogError("face maker bone need a gameObject with SkinnedMeshRenderer");
    return false;
  }
  return true;
}

void FaceMakerBone::Combine() {
  if (!m_isSuccess) return;
  CombineJoint();
  const Data controllers = (*m_DataRoot)[Configure::Controller];
  for (int at = 0; at < controllers->Count(); ++at) BuildController((*controllers)[at]);
}

void FaceMakerBone::CombineJoint() {
  if (!m_isSuccess) return;
  const Data joints = (*m_DataRoot)[Configure::Joints];
  for (int at = 0; at < joints->Count(); ++at) {
    const Data entry = (*joints)[at];
    auto joint = std::make_unique<bone::Joint>();
    joint->Name = TextOf(entry, Configure::Name);
    const Data adjustors = (*entry)[Configure::Adjustors];
    for (int each = 0; each < adjustors->Count(); ++each) {
      const Data adjustor = (*adjustors)[each];
      const std::string bone = TextOf(adjustor, Configure::Bone);
      joint->SetAdjustor(bone, _GetDataset(bone), TextOf(adjustor, Configure::Affect),
                         TextOf(adjustor, Configure::Relation));
    }
    joint->Threshold = NumberOf(entry, Configure::Threshold);
    // The name is copied because joint may be empty once moved, and the error text still needs it.
    const std::string name = joint->Name;
    // emplace keeps the first entry and reports false for a second of the same name, which would
    // otherwise vanish unnoticed.
    if (!m_JointTable.emplace(name, std::move(joint)).second) throw JsonException("a second joint " + name);
  }
}

void FaceMakerBone::BuildController(const Data& entry) {
  auto controller = std::make_unique<bone::Controller>(m_Forward);
  const std::string name = TextOf(entry, Configure::ControllerName);
  const Data responses = (*entry)[Configure::Response];
  for (int at = 0; at < responses->Count(); ++at) {
    const Data response = (*responses)[at];
    const std::string gesture = TextOf(response, Configure::Gesture);
    const std::string joint = TextOf(response, Configure::Joint);
    const float scaler = NumberOf(response, Configure::Scaler);
    const auto found = m_JointTable.find(joint);
    // A response that names no known joint is left out without a message. The controller gets a
    // plain pointer; the joint stays owned by m_JointTable, which is declared before
    // m_ControllerTable and so is destroyed after it.
    if (found != m_JointTable.end()) controller->SetResponse(gesture, scaler, found->second.get());
  }
  bone::Controller& built = *controller;
  if (!m_ControllerTable.emplace(name, std::move(controller)).second)
    throw JsonException("a second controller " + name);
  for (const std::string_view bound : {Configure::BoundX, Configure::BoundY, Configure::BoundZ}) NumberOf(entry, bound);
  built.SetCameraDistance(NumberOf(entry, Configure::CameraDist));
  for (const std::string& bone : built.GetAllBones()) {
    // A bone name can stand for several samples, one for each mesh that has it, so SetTransform
    // may run more than once for a name.
    for (const std::shared_ptr<bone::Dataset>& sample : _GetDataset(bone)) built.SetTransform(sample->GetBone());
  }
}

// Looks for the name once in each kept mesh and remembers the list, so later requests return the
// same samples and a missing bone is logged only on the first.
const bone::Datasets& FaceMakerBone::_GetDataset(std::string_view bonename) {
  const std::string name(bonename);
  if (const auto cached = m_DatasetTable.find(name); cached != m_DatasetTable.end()) return cached->second;
  bone::Datasets samples;
  for (const Ref<SkinnedMeshRenderer>& mesh : m_SkinnedMeshRenderers) {
    const auto found =
        std::ranges::find_if(mesh->bones, [&](const Ref<Node>& bone) { return bone && bone->Name() == name; });
    if (found == mesh->bones.end()) continue;
    auto sample = std::make_shared<bone::Dataset>();
    // The index is the bone's place in this mesh's own list, so the third bone gets 2; a shared
    // bone may have another index in another mesh.
    sample->Init(static_cast<int>(found - mesh->bones.begin()), *found, mesh);
    samples.push_back(std::move(sample));
  }
  if (samples.empty()) Debuger::LogErrorFormat("cann't find bone by name : {0}", name);
  return m_DatasetTable.emplace(name, std::move(samples)).first->second;
}

bone::Joint* FaceMakerBone::GetJoint(std::string_view name) {
  const auto found = m_JointTable.find(std::string(name));
  return found == m_JointTable.end() ? nullptr : found->second.get();
}

float FaceMakerBone::Adjust(std::string_view name, float v) {
  if (bone::Joint* joint = GetJoint(name)) return joint->Adjust(v);
  Debuger::LogWaringFormat("cann't find joint {0}", name);
  return -1;
}

bone::Controller* FaceMakerBone::GetController(std::string_view name) {
  const auto found = m_ControllerTable.find(std::string(name));
  if (found != m_ControllerTable.end()) return found->second.get();
  Debuger::LogErrorFormat("can't find controller : {0}", name);
  return nullptr;
}

void FaceMakerBone::RevertOriginal() {
  for (const auto& [name, samples] : m_DatasetTable) {
    for (const std::shared_ptr<bone::Dataset>& sample : samples) sample->RevertOriginal();
  }
}

// A bone that several meshes share is sampled once for each, but moved only once.
void FaceMakerBone::ApplyModification() {
  std::vector<const Node*> moved;
  for (const auto& [name, samples] : m_DatasetTable) {
    for (const std::shared_ptr<bone::Dataset>& sample : samples) {
      // The node is compared, not the name, since two meshes can have separate bones of one name
      // and both must move.
      if (std::ranges::find(moved, sample->GetBone().get()) != moved.end()) continue;
      moved.push_back(sample->GetBone().get());
      sample->ApplyModification();
    }
  }
}

// The ordered table writes the joints in the order in which the configuration listed them.
Data FaceMakerBone::Serialize() { return Document(Configure::Joints, m_JointTable); }

void FaceMakerBone::Deserialize(const Data& data) {
  const Data joints = (*data)[Configure::Joints];
  SetFaceMakerType(*(*data)[Configure::MakerType]);
  for (int at = 0; at < joints->Count(); ++at) {
    const Data entry = (*joints)[at];
    // Joints that the document leaves out are not touched, and a name that is no joint is logged
    // and passed over.
    Adjust(TextOf(entry, Configure::Name), NumberOf(entry, Configure::Value));
  }
}

void FaceMakerBone::OnActiveController(std::string_view name) {
  if (bone::Controller* controller = GetController(name)) controller->OnActive();
}

}  // namespace game
