/*
 * Measures the frame rate and draws it with the quality level and the device's names. OnUpdate
 * counts frames and turns them into fps_ once per Interval; the handler that OnStart connects to
 * the panel formats fps_ through Line(). The two share nothing but fps_, so the strip shows the
 * last finished measurement.
 */
#include "game/env/quality/perform_monitor.h"

#include "engine/panels/panel.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/scene/component_type.h"
#include "engine/scene/time.h"
#include "game/core/text/text_utility.h"
#include "game/env/quality/quality_setting_manager.h"

namespace game {
namespace {

constexpr std::string_view FPS_DefaultColor = "#00FF00", FPS_WarningColor = "#FF0000";
constexpr float kWarningFps = 24;
// Before the first measurement fps_ is 0; this floor keeps the division finite and shows 1000 /
// 0.001 = 1000000 ms.
constexpr float kLeastFps = 0.001f;
constexpr float kStripHeight = 20;
constexpr Color kStripColor = Color::Hex(0x7D7D7D, 150 / 255.f);

}  // namespace

REGISTER_COMPONENT(PerformMonitor);

int32_t PerformMonitor::QualityLevel() { return QualitySettingManager::GetInstance().CurQualityLevel; }

std::string PerformMonitor::Line() const {
  return TextUtility::Format(
      "[Quality:{0} <color={1}>FPS:{2:0.00} MS:{3:0}]</color>-<color=#DB7093>[{4}]-[{5}]</color>", QualityLevel(),
      fps_ > kWarningFps ? FPS_DefaultColor : FPS_WarningColor, fps_, 1000 / std::max(fps_, kLeastFps),
      Global<Device>().model, Global<Device>().graphics);
}

void PerformMonitor::OnStart() {
  last_interval_ = Time::Real();
  Panel::Showing().Connect(*this, [this](Panel& panel) {
    if (!IsRunning()) return;
    const Vec2 screen = Screen::Size();
    panel.Label({0, screen.y - kStripHeight, screen.x, kStripHeight}, Line(),
                {TextColor, kStripColor, Vec2(0.5f), static_cast<float>(FontSize)});
  });
}

void PerformMonitor::OnUpdate() {
  ++frames_;
  const double elapsed = Time::Real() - last_interval_;
  if (elapsed <= Interval) return;
  // The exchange starts the next count at 0. With 31 frames in 1.24 seconds the rate is 25, just
  // above the warning bound.
  fps_ = static_cast<float>(std::exchange(frames_, 0) / elapsed);
  last_interval_ += elapsed;
}

}  // namespace game
