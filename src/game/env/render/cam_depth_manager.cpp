/*
 * Installs a depth agent and keeps it ticking. A demo component passes an agent to
 * CamDepthManager::Init, whose call to the agent's Init finds the main camera and builds what the
 * agent needs. The water agent hangs a second camera under the main one, drawing one layer into a
 * depth texture, and its Tick publishes that texture to the shaders.
 */
#include "game/env/render/cam_depth_manager.h"

#include "engine/render/camera/camera.h"
#include "engine/render/properties.h"
#include "engine/render/texture.h"
#include "engine/scene/component_type.h"

namespace game {

REGISTER_COMPONENT(CamDepthManager);
REGISTER_COMPONENT(CamDepthDemo);
REGISTER_COMPONENT(CamDepthWaterDemo);
REGISTER_COMPONENT(CamDepthRender);

void CamDepthDefaultAgent::Init() {
  gameMainCam = Camera::Main();
  CreateDepthCam();
}

void CamDepthWaterAgent::Init() {
  gameMainCam = Camera::Main();
  CreateDepthCam();
  ID_DepthMap = CamDepthWaterConfig::depthMapName;
}

void CamDepthWaterAgent::CreateDepthCam() {
  // A repeated Init replaces the old depth camera instead of adding another.
  if (gameAssistCam) gameAssistCam->GetNode().DestroyNow();
  if (!gameMainCam) return;
  const Ref<Node> holder = Node::Create("DepthCamGo");
  gameAssistCam = holder->Add<Camera>();
  // Copied first, since the lines below override some of the copied settings.
  gameAssistCam->CopySettings(*gameMainCam);
  holder->SetParent(gameMainCam->GetNode());
  // Zeroed after the parent is set, so that the camera sits exactly on the main one and moves with
  // it.
  holder->SetLocalPosition(Vec3(0));
  holder->SetLocalRotation(Quat(1, 0, 0, 0));
  holder->SetName("DepthCam");
  gameAssistCam->background = colors::kBlack;
  gameAssistCam->clear = ClearMode::kColor;
  // The size is read once, here; another Init is needed to follow a change.
  gameAssistCam->target = MakeShared<RenderTexture>(gameMainCam->PixelSize(), TargetFormat::kDepth);
  gameAssistCam->culling_mask = LayerMask::Of({CamDepthWaterConfig::depthCamCulLayerName});
  // Depth alone needs neither.
  gameAssistCam->shadows = false;
  gameAssistCam->antialias = false;
  gameAssistCam->depth = gameMainCam->depth - 1;
}

void CamDepthWaterAgent::Tick() {
  if (gameAssistCam) ShaderGlobals().SetTexture(ID_DepthMap, gameAssistCam->target);
}

// The agent is kept along with the manager, but looks up the main camera only in its Init.
void CamDepthManager::OnCreated() { GetNode().KeepAcrossScenes(); }

const Shared<IDepthAgent>& CamDepthManager::CamDepthAgent() {
  if (!cam_depth_agent_) {
    LogWarning(">>>>>>CamDepthAgent is Null when it been called in the first time");
    cam_depth_agent_ = MakeShared<CamDepthDefaultAgent>();
  }
  return cam_depth_agent_;
}

void CamDepthManager::Init(Shared<IDepthAgent> agent, bool reset_agent) {
  // Without reset_agent the argument is dropped and the current agent is initialised again. A null
  // agent with it leads to the default one.
  if (reset_agent) cam_depth_agent_ = std::move(agent);
  CamDepthAgent()->Init();
}

void CamDepthDemo::OnStart() { CamDepthManager::S().Init(MakeShared<CamDepthDefaultAgent>(), true); }

void CamDepthWaterDemo::OnStart() { CamDepthManager::S().Init(MakeShared<CamDepthWaterAgent>(), true); }

}  // namespace game
