/*
 * Shapes a face through blend shape weights, either directly by shape name or through controllers
 * built from a configuration document. Both constructors gather the renderers, but only the one
 * given a document builds controllers from them. Gestures, loading and camera moves find a
 * controller by name through GetJoint, which logs a name it does not know. Saving exports every
 * controller, and loading adjusts those that the document names.
 */
#include "game/avatar/face/face_maker_morpher.h"

#include "engine/scene/node.h"
#include "game/avatar/camera/camera_manager.h"
#include "game/avatar/figure/avatar_manager.h"
#include "game/avatar/lib/serializer.h"
#include "game/avatar/lib/storage.h"
#include "game/core/json/json_value.h"
#include "game/core/log/debuger.h"

namespace game {

using morpher::Configure;
using serializer::Data;
using serializer::IDataobject;

FaceMakerMorpher::FaceMakerMorpher(std::span<const Ref<Node>> faces, Vec3 forward)
    : IFaceMaker(FaceMakerType::Morpher, forward) {
  // With no document the controller table stays empty, so a call that takes a controller's name
  // only logs that it is not found.
  SetFace(faces);
}

FaceMakerMorpher::FaceMakerMorpher(std::string_view config, std::span<const Ref<Node>> faces, Vec3 forward)
    : IFaceMaker(FaceMakerType::Morpher, forward) {
  if (const std::optional<std::string> text = storage::Storage::Load(config)) {
    m_DataRoot = serializer::Serializer::Parse(*text);
  } else {
    Debuger::LogErrorFormat("Failed to read avatar config file : {0}", config);
  }
  // The renderers come first because each controller is constructed from their list. A document
  // that failed to load or parse leaves the face without controllers.
  SetFace(faces);
  if (m_DataRoot) BuildControllers();
}

void FaceMakerMorpher::SetFace(std::span<const Ref<Node>> faces) {
  // The first face is kept for the camera to look at, even if it is null; OnActiveController
  // checks for that.
  if (!faces.empty()) m_FaceObject = faces.front();
  for (const Ref<Node>& face : faces) {
    if (!face) continue;
    // At most one renderer is taken from each face; null faces and faces without a renderer are
    // skipped.
    if (const auto renderer = face->GetInTree<SkinnedMeshRenderer>()) m_SkinnedMeshRenderers.push_back(renderer);
  }
  if (m_SkinnedMeshRenderers.empty()) Debuger::LogError("face maker via morpher need a skinned mesh renderer");
}

void FaceMakerMorpher::BuildControllers() {
  const Data controllers = (*m_DataRoot)[Configure::Contollers];
  for (int at = 0; at < controllers->Count(); ++at) {
    const Data entry = (*controllers)[at];
    auto controller = std::make_unique<morpher::Controller>(m_SkinnedMeshRenderers);
    controller->Name = static_cast<std::string>(*(*entry)[Configure::Name]);
    controller->Min = static_cast<std::string>(*(*entry)[Configure::Min]);
    controller->Max = static_cast<std::string>(*(*entry)[Configure::Max]);
    controller->CameraDist = static_cast<float>(static_cast<double>(*(*entry)[Configure::CameraDist]));
    if (const Data styles = (*entry)[Configure::Styles]; styles && styles->Count() > 0) {
      // Styles is filled only when the document lists at least one, so a missing list and an empty
      // list both leave it as constructed.
      controller->Styles.emplace();
      for (int style = 0; style < styles->Count(); ++style) {
        const Data each = (*styles)[style];
        const auto key = static_cast<std::string>(*(*each)[Configure::Key]);
        const auto weight = static_cast<float>(static_cast<double>(*(*each)[Configure::Value]));
        if (!controller->Styles->emplace(key, weight).second) throw JsonException("a second style " + key);
      }
    }
    const std::string name = controller->Name;
    if (!m_ContollerTable.emplace(name, std::move(controller)).second)
      throw JsonException("a second controller " + name);
  }
}

int FaceMakerMorpher::GetBlendShapeIndex(std::string_view name) const {
  return morpher::ShapeIndexOf(m_SkinnedMeshRenderers, name);
}

float FaceMakerMorpher::GetBlendShapeWeight(std::string_view name) const {
  // The weight is read from the first renderer only, while setting one passes the whole list. An
  // index below 0 means that the shape was not found, and -1 is returned.
  if (const int index = GetBlendShapeIndex(name); index >= 0) return m_SkinnedMeshRenderers[0]->BlendShapeWeight(index);
  Debuger::LogErrorFormat("failed to get {0}, cann't find blendshape: {0}", name);
  return -1;
}

void FaceMakerMorpher::SetBlendShapeWeight(std::string_view name, float value) {
  if (!morpher::SetShapeWeight(m_SkinnedMeshRenderers, name, value)) {
    Debuger::LogErrorFormat("failed to set {0}, cann't find blendshape: {0}", name);
  }
}

morpher::Controller* FaceMakerMorpher::GetJoint(std::string_view jointName) {
  const auto found = m_ContollerTable.find(std::string(jointName));
  if (found != m_ContollerTable.end()) return found->second.get();
  Debuger::LogErrorFormat("can't find joint : {0}", jointName);
  return nullptr;
}

void FaceMakerMorpher::OnControllerAdd(std::string_view joint) {
  if (morpher::Controller* controller = GetJoint(joint)) controller->Add();
}

void FaceMakerMorpher::OnControllerReduce(std::string_view joint) {
  if (morpher::Controller* controller = GetJoint(joint)) controller->Reduce();
}

void FaceMakerMorpher::OnControllerSelect(std::string_view joint, std::string_view style) {
  if (morpher::Controller* controller = GetJoint(joint)) controller->SelectOne(joint, style);
}

void FaceMakerMorpher::OnActiveController(std::string_view name) {
  morpher::Controller* controller = GetJoint(name);
  if (!controller) return;
  controller->OnActive();
  if (!m_FaceObject) return;
  const Vec3 at = m_FaceObject->Position() + kLookAtOffset;
  // The camera stands in front of the face, looking back at it: with forward (0, 0, 1) and a
  // CameraDist of 2, pos is 2 further along z than at.
  const Vec3 pos = at + m_Forward * controller->CameraDist;
  if (const Ref<CameraManager> cameras = AvatarManager::S().CameraManger()) cameras->Watch(at, pos);
}

Data FaceMakerMorpher::Serialize() { return Document(Configure::Contollers, m_ContollerTable); }

void FaceMakerMorpher::Deserialize(const Data& data) {
  const Data controllers = (*data)[Configure::Contollers];
  // A document without a type keeps the present one.
  if (const Data maker_type = (*data)[Configure::MakerType]) SetFaceMakerType(*maker_type);
  for (int at = 0; at < controllers->Count(); ++at) {
    const Data entry = (*controllers)[at];
    // Unknown names are logged by GetJoint and skipped, and controllers that the document leaves
    // out are not adjusted.
    if (morpher::Controller* controller = GetJoint(static_cast<std::string>(*(*entry)[Configure::Name]))) {
      controller->Adjust(static_cast<float>(static_cast<double>(*(*entry)[Configure::Value])));
    }
  }
}

}  // namespace game
