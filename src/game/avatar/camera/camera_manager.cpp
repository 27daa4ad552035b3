/*
 * Passes each framing call on to the registered cameras in turn, and keeps the home framing
 * itself.
 */
#include "game/avatar/camera/camera_manager.h"

#include "engine/scene/component_type.h"

namespace game {

REGISTER_COMPONENT(CameraManager);

template <class Call>
void CameraManager::ForEachCamera(const Call& call) {
  const std::vector<Ref<IGameCamera>> cameras = m_Cameratable;  // a camera may register another meanwhile
  for (const Ref<IGameCamera>& camera : cameras) {
    // `AddCamera` lets in no empty reference, so this test is for one that has become empty since.
    if (camera) call(*camera);
  }
}

void CameraManager::AddCamera(Ref<IGameCamera> came) {
  if (!came || std::ranges::find(m_Cameratable, came) != m_Cameratable.end()) return;
  m_Cameratable.push_back(came);
}

void CameraManager::SetOriginal(Vec3 at, Vec3 pos) {
  m_Position = pos;
  m_Lookat = at;
  ForEachCamera([&](IGameCamera& camera) { camera.SetOriginal(at, pos); });
}

void CameraManager::WatchOriginal() {
  // Sends the manager's own copy through `Watch`, because the orthographic camera's
  // `WatchOriginal` does nothing.
  ForEachCamera([&](IGameCamera& camera) { camera.Watch(m_Lookat, m_Position); });
}

void CameraManager::Watch(Vec3 at, Vec3 pos) {
  ForEachCamera([&](IGameCamera& camera) { camera.Watch(at, pos); });
}

void CameraManager::WatchClose(float v) {
  ForEachCamera([&](IGameCamera& camera) { camera.WatchClose(v); });
}

void CameraManager::SetCameraOffset(Vec3 offset) {
  // Only stores the offset; an orthographic camera applies it at its next framing call.
  ForEachCamera([&](IGameCamera& camera) { camera.CameraOffset = offset; });
}

}  // namespace game
