#pragma once

#include "engine/scene/component.h"
#include "game/core/prelude.h"

namespace engine {
class Camera;
}

namespace game {

// An avatar camera: it is given a framing, a point to look at and a point to stand at, and glides to it.
class IGameCamera : public Component {
 public:
  virtual void WatchOriginal() = 0;
  // The home framing, taken at once.
  virtual void SetOriginal(Vec3 at, Vec3 pos) = 0;
  virtual void Watch(Vec3 at, Vec3 pos) = 0;
  // Closer by `v`.
  virtual void WatchClose(float v) = 0;

  Vec3 CameraOffset{0};
};

// Frames by its orthographic size, which grows with the distance between the two points.
class OrthographicGameCamera : public IGameCamera {
 public:
  static constexpr float kSettled = 0.001f;

  void WatchOriginal() override {}
  void SetOriginal(Vec3 at, Vec3 pos) override;
  // A home size of 0 (no SetOriginal yet) leaves the offset out.
  void Watch(Vec3 at, Vec3 pos) override;
  void WatchClose(float v) override;
  void OnUpdate() override;

  float _GetSize(Vec3 at, Vec3 pos) const { return glm::distance(at, pos) * CameraSizeScale; }
  Ref<Camera> _GetCamera();
  bool IsGliding() const { return m_isActive; }

  float CameraMoveSpeed = 2;
  float CameraSizeScale = 0.5f;
  FIELDS(CameraMoveSpeed, CameraSizeScale)

 private:
  // The offset, scaled by how far `size` is from the home size.
  Vec3 OffsetFor(float size) const;
  void Place();

  float m_OriginalSize = 0;
  Vec3 m_OriginalPosition{0};
  float m_CurrentSize = 0;
  Vec3 m_CurrentPosition{0};
  float m_TargetSize = 0;
  Vec3 m_TargetPosition{0};
  Vec3 m_LookAtPosition{0};
  bool m_isActive = false;
  Ref<Camera> m_Camera;
};

// Glides its look-at point and its place a fixed share of the remaining way each frame.
class Perspective : public IGameCamera {
 public:
  static constexpr float kSettled = 0.001f;

  void WatchOriginal() override { Watch(m_OriginalLookat, m_OriginalPosition); }
  void SetOriginal(Vec3 at, Vec3 pos) override;
  void Watch(Vec3 at, Vec3 pos) override;
  void WatchClose(float) override {}
  void OnStart() override;
  void OnUpdate() override;

  bool IsGliding() const { return m_isActive; }

  float CameraMoveSpeed = 0.1f;
  FIELDS(CameraMoveSpeed)

 private:
  Vec3 m_OriginalLookat{0}, m_OriginalPosition{0};
  Vec3 m_CurrentLookat{0}, m_CurrentPosition{0};
  Vec3 m_TargetLookat{0}, m_TargetPosition{0};
  bool m_isActive = false;
};

}  // namespace game
