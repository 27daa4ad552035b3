/*
 * Turns a held finger into a direction and a strength for its listeners. TouchDown notes where the
 * press began and which touch made it; OnUpdate then has TouchMove measure that touch against the
 * origin each frame, until TouchUp puts the stick back. The flag is_on_area_ ties them together,
 * since OnUpdate reports only while it is set. Three units meet here: pixels for touches,
 * fractions of the screen for the touch area, and canvas units, which are pixels over
 * scale_factor_, for offsets.
 */
#include "game/social/roam/joystick.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/image.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera/camera.h"
#include "engine/scene/component_type.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/core/app/u_appliaction.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

// A finger nearer than this to the press, in pixels, is the one that pressed.
constexpr float kSameTouch = 0.1f;
// Nearer than this to where the press began, in canvas units, the stick does not point anywhere.
constexpr float kDeadZone = 0.01f;

constexpr std::string_view kStickShader = "UI/Default";

Vec2 ScreenSize() { return Vec2(Screen::Size()); }

}  // namespace

REGISTER_COMPONENT(Joystick);

void Joystick::OnStart() {
  ShareMaterial();
  default_position_ = GetNode().Position();
  if (const Ref<Canvas> canvas = GetNode().GetInParents<Canvas>()) scale_factor_ = canvas->ScaleFactor();
  // The scale is divided by later on, so a zero from the canvas must not get through.
  if (scale_factor_ <= 0) scale_factor_ = 1;
  ResetJoystickPos();
  // Only from here on may SetEnabled and OnDisabled move the stick; earlier, the places of rest
  // are still zero and it would jump there.
  is_started_ = true;
  Reset();
  SetColor(colors::kWhite);
  camera_ctrl_ = CastleCameraControllor::CurrentControllor();
}

void Joystick::ShareMaterial() {
  material_ = MakeShared<Material>(kStickShader);
  const auto share = [this](Node& part) {
    if (const Ref<Image> image = part.Get<Image>()) image->SetMaterial(material_);
  };
  share(GetNode());
  if (Bg) share(Bg->GetNode());
  if (JoyArrow) share(JoyArrow->GetNode());
}

void Joystick::SetColor(Color color) {
  if (material_) material_->SetMainColor(color);
}

void Joystick::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (is_started_) Reset();
}

void Joystick::DisableInTime(float seconds) {
  SetEnabled(false);
  // The stick and the time are parameters, not captures: the coroutine keeps its parameters, while
  // the lambda itself is gone by the first wait. The Ref tells afterwards whether the stick still
  // exists.
  StartCoroutine(*this, [](Ref<Joystick> stick, float wait) -> Coroutine {
    co_await Seconds(wait);
    if (stick) stick->SetEnabled(true);
  }(Ref(this), seconds));
}

void Joystick::Reset() {
  is_on_area_ = false;
  is_dragged_ = false;
  RestImmediate();
}

void Joystick::RestImmediate() {
  if (!locked) GetNode().SetPosition(default_position_);
  if (Point) Point->SetAnchoredPosition(point_default_local_pos_);
  if (JoyArrow) JoyArrow->GetNode().SetLocalEuler(Vec3(0));
}

void Joystick::ResetJoystickPos() {
  // On a 1920 by 1080 screen with scale 2, a size of 480 by 270 becomes 0.5 by 0.5. The result is
  // no longer above 1, so another call leaves it alone.
  if (touchArea.z > 1 || touchArea.w > 1) {
    const Vec2 screen = ScreenSize();
    touchArea = {touchArea.x * scale_factor_ / screen.x, touchArea.y * scale_factor_ / screen.y,
                 touchArea.z * scale_factor_ / screen.x, touchArea.w * scale_factor_ / screen.y};
  }
  // Takes the knob's present place as its rest, so call this while the knob is not pushed.
  if (Point) point_default_local_pos_ = Point->AnchoredPosition();
}

void Joystick::OnPointerUp() {
  TouchUp();
  UAppliaction::S().MoveJoystick = UAppliaction::kJoystickReleased;
}

// The left and lower edges belong to the area, the right and upper ones do not: with the default
// area, x = 0.5 is outside.
bool Joystick::AreaContains(Vec2 viewport) const {
  return viewport.x >= touchArea.x && viewport.x < touchArea.x + touchArea.z && viewport.y >= touchArea.y &&
         viewport.y < touchArea.y + touchArea.w;
}

std::optional<Vec3> Joystick::ViewportToBoard(Vec2 viewport) const {
  const Ref<Camera> eye = UUIManager::S().UICamera();
  if (!eye) return std::nullopt;
  // The z of a viewport point is its distance from the camera; reusing the stick's keeps it in its
  // own plane.
  const float depth = eye->WorldToViewport(GetNode().Position()).z;
  return eye->ViewportToWorld({viewport.x, viewport.y, depth});
}

void Joystick::TouchDown(const PointerEvent& event) {
  const std::span<const Touch> touches = Input::Touches();
  if (touches.empty()) return;
  Vec2 pressed{0};
  for (size_t i = 0; i < touches.size(); ++i) {
    if (glm::distance(touches[i].position, event.position) < kSameTouch) {
      pressed = touches[i].position;
      // The index is shared through the application, and TouchMove reads it to follow this finger
      // among several.
      UAppliaction::S().MoveJoystick = static_cast<int>(i);
      break;
    }
  }
  const Vec2 viewport = pressed / ScreenSize();
  is_on_area_ = AreaContains(viewport);
  if (!is_on_area_) return;
  // A locked stick measures from its knob, wherever in the area the press fell; a free one
  // measures from the press itself.
  if (locked) {
    touch_origin_ = Point ? Point->GetNode().Position() : GetNode().Position();
  } else if (const std::optional<Vec3> under = ViewportToBoard(viewport)) {
    touch_origin_ = *under;
    GetNode().SetPosition(touch_origin_);
  }
  SetColor(colors::kWhite);
  if (OnTouchDown) OnTouchDown();
  if (camera_ctrl_) camera_ctrl_->Lock(CameraLockLev::eFreeMove);
}

// Offsets are measured in canvas units, so that the stick feels the same on every screen.
void Joystick::TouchMove() {
  const std::span<const Touch> touches = Input::Touches();
  if (touches.empty()) return;
  const int index = UAppliaction::S().MoveJoystick;
  // The index may have outlived its touch when fingers were lifted, so it is checked against the
  // present list, with the first touch as fallback.
  const Touch& touch = index >= 0 && index < std::ssize(touches) ? touches[index] : touches[0];
  const Ref<Camera> eye = UUIManager::S().UICamera();
  if (!eye) return;
  const Vec2 screen = ScreenSize();
  const Vec2 finger = touch.position / scale_factor_;
  // From the interface's world to a fraction of the screen, then to pixels, then to canvas units,
  // to match `finger`.
  const Vec2 origin = Vec2(eye->WorldToViewport(touch_origin_)) * screen / scale_factor_;
  float distance = glm::distance(finger, origin);
  if (distance < kDeadZone) return;
  is_dragged_ = true;
  const float a = std::atan2(finger.y - origin.y, finger.x - origin.x);
  distance *= MoveRate;
  if (Point) {
    // With the defaults, a finger 0.5 units away gives 27.5 and a power of 0.55; at 1 unit the 55
    // is cut to 50, so the power is 1.
    distance = std::min(distance, controlRadius);
    Point->SetAnchoredPosition(point_default_local_pos_ + distance * Vec2(std::cos(a), std::sin(a)));
  }
  data_.power = distance / controlRadius;
  data_.radians = a;
  data_.angle = a * kDegreesPerRadian;
  // Down and to the left, atan2 gives -135, reported here as 225.
  data_.angle360 = data_.angle < 0 ? data_.angle + 360 : data_.angle;
  if (OnTouchMove) OnTouchMove(data_);
  // An arrow without rotation stands for up, so an angle of 90 must give 0.
  if (JoyArrow) JoyArrow->GetNode().SetLocalEuler({0, 0, data_.angle - 90});
}

// Also reached through OnDisabled, so a stick that vanishes under the finger still tells its
// listeners and frees the camera.
void Joystick::TouchUp() {
  is_on_area_ = false;
  is_dragged_ = false;
  RestImmediate();
  SetColor(colors::kWhite);
  if (OnTouchUp) OnTouchUp();
  if (camera_ctrl_) camera_ctrl_->UnLock(CameraLockLev::eFreeMove);
  UAppliaction::S().ResetGestures();
}

void Joystick::OnUpdate() {
  if (enabled_ && is_on_area_) TouchMove();
}

}  // namespace game
