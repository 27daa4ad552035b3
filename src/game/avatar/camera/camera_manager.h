#pragma once

#include <vector>

#include "game/avatar/camera/game_camera.h"
#include "game/core/singleton.h"

namespace game {

// Hands one framing to every avatar camera that has been registered.
class CameraManager : public XSingleton<CameraManager> {
 public:
  // A camera registered already is not registered again.
  void AddCamera(Ref<IGameCamera> came);
  void Clear() { m_Cameratable.clear(); }
  // Remembers the home framing and gives it to every camera.
  void SetOriginal(Vec3 at, Vec3 pos);
  // Back to the remembered home framing, gliding.
  void WatchOriginal();
  void Watch(Vec3 at, Vec3 pos);
  void WatchClose(float v);
  void SetCameraOffset(Vec3 offset);

  size_t CameraCount() const { return m_Cameratable.size(); }

 private:
  template <class Call>
  void ForEachCamera(const Call& call);

  // In the order of registration.
  std::vector<Ref<IGameCamera>> m_Cameratable;
  Vec3 m_Position{0}, m_Lookat{0};
};

}  // namespace game
