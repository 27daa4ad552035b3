/*
 * Moves two kinds of avatar camera towards a target framing. `SetOriginal` jumps there, while
 * `Watch` only sets targets and the active flag, and `OnUpdate` then closes part of the gap each
 * frame. The orthographic camera changes size and place but turns only in `SetOriginal`; the
 * perspective one turns with every step and does not use `CameraOffset`.
 */
#include "game/avatar/camera/game_camera.h"

#include "engine/render/camera/camera.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace game {

REGISTER_COMPONENT(OrthographicGameCamera);
REGISTER_COMPONENT(Perspective);

Ref<Camera> OrthographicGameCamera::_GetCamera() {
  if (!m_Camera) m_Camera = GetNode().Get<Camera>();
  return m_Camera;
}

Vec3 OrthographicGameCamera::OffsetFor(float size) const {
  // With a home size of 4, a framing of size 2 gets half the offset. The test for 0 avoids a
  // division by zero.
  return m_OriginalSize == 0 ? Vec3(0) : CameraOffset * size / m_OriginalSize;
}

void OrthographicGameCamera::SetOriginal(Vec3 at, Vec3 pos) {
  const Vec3 look_at = at + CameraOffset;
  const Vec3 place = pos + CameraOffset;
  const float size = _GetSize(look_at, place);
  // Current and target become equal, so a glide still under way has nothing left to cover and ends
  // at the next update.
  m_OriginalSize = m_CurrentSize = m_TargetSize = size;
  m_OriginalPosition = m_CurrentPosition = m_TargetPosition = place;
  m_LookAtPosition = look_at;
  Place();
  GetNode().LookAt(look_at);
}

void OrthographicGameCamera::Watch(Vec3 at, Vec3 pos) {
  m_TargetSize = _GetSize(at, pos);
  m_TargetPosition = pos + OffsetFor(m_TargetSize);
  m_isActive = true;
}

void OrthographicGameCamera::WatchClose(float v) {
  // Refuses a step that would bring the size to 0 or below. It counts from the current size, not
  // the target, so a call in mid-glide replaces the rest of that glide.
  if (m_CurrentSize - v <= 0) return;
  m_TargetPosition = m_CurrentPosition - OffsetFor(v);
  m_TargetSize = m_CurrentSize - v;
  m_isActive = true;
}

void OrthographicGameCamera::OnUpdate() {
  if (!m_isActive) return;
  // The share of the remaining way for this frame: speed 2 and 0.05 seconds give a tenth.
  const float step = CameraMoveSpeed * Time::Delta();
  m_CurrentSize += (m_TargetSize - m_CurrentSize) * step;
  m_CurrentPosition += (m_TargetPosition - m_CurrentPosition) * step;
  Place();
  m_isActive =
      std::abs(m_CurrentSize - m_TargetSize) > kSettled && glm::length(m_TargetPosition - m_CurrentPosition) > kSettled;
}

void OrthographicGameCamera::Place() {
  GetNode().SetPosition(m_CurrentPosition);
  if (const Ref<Camera> camera = _GetCamera()) camera->orthographic_size = m_CurrentSize;
}

void Perspective::OnStart() {
  m_isActive = false;
  m_CurrentPosition = GetNode().Position();
}

void Perspective::SetOriginal(Vec3 at, Vec3 pos) {
  m_OriginalLookat = m_CurrentLookat = m_TargetLookat = at;
  m_OriginalPosition = m_CurrentPosition = m_TargetPosition = pos;
  GetNode().SetPosition(pos);
  GetNode().LookAt(at);
}

void Perspective::Watch(Vec3 at, Vec3 pos) {
  m_TargetLookat = at;
  m_TargetPosition = pos;
  m_isActive = true;
}

void Perspective::OnUpdate() {
  if (!m_isActive) return;
  // A share per frame, independent of frame time: at 0.1, a gap of 10 shrinks to 9, then 8.1.
  m_CurrentLookat += (m_TargetLookat - m_CurrentLookat) * CameraMoveSpeed;
  m_CurrentPosition += (m_TargetPosition - m_CurrentPosition) * CameraMoveSpeed;
  m_isActive = glm::length(m_CurrentLookat - m_TargetLookat) > kSettled &&
               glm::length(m_CurrentPosition - m_TargetPosition) > kSettled;
  // Position comes first, since the direction to the look-at point depends on where the node
  // stands.
  GetNode().SetPosition(m_CurrentPosition);
  GetNode().LookAt(m_CurrentLookat);
}

}  // namespace game
