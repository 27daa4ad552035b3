/*
 * Draws a toggle button and, while the console is on, a window with facts about the device, a
 * quality field and two view switches. Drawing starts in `OnDrawDebugConsole`, and the buttons
 * call the same public methods that other code can call. The rows are built anew at each draw, so
 * a changed quality level shows the next time. The view switches keep separate flags but both set
 * the interface camera, so the latest press decides whether it is on.
 */
#include "game/devtools/simple_debug_console.h"

#include "engine/base/text.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/render/camera/camera.h"
#include "engine/scene/component_type.h"
#include "engine/scene/layers.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/gui_log_window.h"
#include "game/core/text/text_utility.h"
#include "game/env/quality/quality_configs.h"
#include "game/env/quality/quality_setting_manager.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

constexpr float kToggleWidth = 130, kToggleHeight = 60;
// The window's left edge at 135 leaves 5 free beside the toggle, which is 130 wide.
constexpr float kWindowLeft = 135, kWindowWidth = 430, kWindowMargin = 25;
constexpr float kLabelWidth = 110, kButtonHeight = 60, kGap = 10;
// The window starts below the log's buttons and ends above the performance line at the bottom of the screen.
constexpr float kWindowTop = GUILogWindow::ButtonsHeight + 4;
constexpr int kConsoleWindowId = 100;
// A desktop build runs on a desktop.
constexpr std::string_view kDeviceType = "Desktop";

std::string_view TrueOrFalse(bool value) { return value ? "True" : "False"; }

// Its first four characters, which tell two installations apart at a glance and prove nothing.
std::string MaskedInstallId() {
  constexpr size_t kShown = 4;
  const std::string id = InstallId();
  // An id of four characters or fewer would show whole, so it is hidden entirely: `abcd` gives
  // `***`, while `abcdefgh` gives `abcd***`.
  return id.size() <= kShown ? std::string("***") : id.substr(0, kShown) + "***";
}

// Empty for a number that names no preset.
std::string QualityPresetName(int level) {
  std::string found;
  // Walks the enum's described names, so there is no second list of presets here to keep in step.
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<EngineQuality>>([&](auto each) {
    if (static_cast<int>(each.value) == level) found = each.name;
  });
  return found;
}

void SetInterfaceCamera(bool on) {
  if (const Ref<Camera> camera = UUIManager::S().UICamera()) camera->SetEnabled(on);
}

}  // namespace

REGISTER_COMPONENT(SimpleDebugConsole);

QualitySettingManager& SimpleDebugConsole::QualityManager() { return QualitySettingManager::GetInstance(); }

void SimpleDebugConsole::OnLoad() {
  WindowId = kConsoleWindowId;
  // The height is what remains between the top limit and a margin of 25 at the bottom, measured
  // from the screen's size at load.
  WindowRect = {kWindowLeft, kWindowTop, kWindowWidth,
                static_cast<float>(Screen::Size().y) - kWindowTop - kWindowMargin};
  // Must be set before the title, which is built from it.
  Version = "--version:1.0--";
  WindowTitle = Version + "程序调试窗口";
}

void SimpleDebugConsole::ToggleWindow() {
  m_showConsole = !m_showConsole;
  // The label names what the next press does, so it says Off while the window is open.
  m_showConsoleName = m_showConsole ? "-Console Off-" : "-Console On-";
}

void SimpleDebugConsole::OnDrawDebugConsole(Panel& panel) {
  if (panel.Button({0, 0, kToggleWidth, kToggleHeight}, m_showConsoleName)) ToggleWindow();
  if (!m_showConsole) return;
  // Checked before each draw of the window: a top edge above the limit is set back to it, which
  // keeps the log's buttons free.
  WindowRect.y = std::max(WindowRect.y, kWindowTop);
  panel.Window(WindowTitle, WindowRect, [&] { DrawWindowContent(panel); });
}

std::vector<std::pair<std::string, std::string>> SimpleDebugConsole::InformationRows() const {
  const Device& device = Global<Device>();
  const Int2 screen = Screen::Size();
  const int level = QualityManager().CurQualityLevel;
  return {
      {"当前模型: ", device.model},
      {"当前设备名称: ", device.operating_system},
      {"当前设备类型: ", std::string(kDeviceType)},
      // The installation's id is what its logins prove the account with: shown no more than a log shows it.
      {"当前设备标识: ", MaskedInstallId()},
      {"当前CPU核数: ", std::to_string(device.processor_count)},
      {"当前CPU类型: ", device.processor},
      {"当前CPU主频: ", std::to_string(device.processor_megahertz)},
      {"当前显卡名称: ", device.graphics},
      {"当前显卡类型: ", device.graphics_api},
      {"当前屏幕尺寸: ", fmt::format("{}X{}", screen.x, screen.y)},
      {"当前游戏画质: ", TextUtility::Format("{0}-[{1}]", level, QualityPresetName(level))},
  };
}

void SimpleDebugConsole::DrawWindowContent(Panel& panel) {
  panel.ScrollView(scrollPosi, [&] {
    for (const auto& [label, value] : InformationRows()) {
      panel.Row([&] {
        panel.Label(label, kLabelWidth);
        panel.Label(value);
      });
    }
    panel.Row([&] {
      panel.Label("请输入画质ID:", kLabelWidth);
      panel.TextField(m_qualityLevelConfigStr);
    });
    // 430 less a gap of 10 on each side makes these buttons at least 410 wide.
    const PanelSizes wide{.least = {kWindowWidth - 2 * kGap, kButtonHeight}};
    if (panel.Button("更新画质", wide)) UpdateQuality();
    panel.Space(kGap);
    if (panel.Button(fmt::format("只看场景{}", TrueOrFalse(m_isOnlyShowScene)), wide)) ToggleOnlyShowScene();
    if (panel.Button(fmt::format("关闭UI{}", TrueOrFalse(m_ifCoseUI)), wide)) ToggleCloseUI();
  });
}

// Applies at once, as a start-up would.
void SimpleDebugConsole::UpdateQuality() {
  // Blanks around the number are dropped; text that is not a number leaves the quality as it is.
  const std::optional<int32_t> level = ParseNumber<int32_t>(Trim(m_qualityLevelConfigStr));
  if (!level) return;
  QualitySettingManager& quality = QualityManager();
  // The level is stored first, because `ExecuteAdaptSetting` is given none.
  quality.CurQualityLevel = *level;
  quality.ExecuteAdaptSetting();
}

void SimpleDebugConsole::ToggleOnlyShowScene() {
  m_isOnlyShowScene = !m_isOnlyShowScene;
  LayerMask layers{0};
  for (const std::string_view name : Split(m_cullLayersStr, ';')) {
    // A name that matches no layer adds nothing to the mask.
    if (const std::optional<int> layer = LayerNamed(Trim(name))) layers = layers | LayerMask::Only(*layer);
  }
  // The gate is checked before its camera is asked for; without a castle gate only the interface
  // camera changes.
  const Ref<CastleCameraControllor> camera = UAppliaction::Get<CastleGate>() ? CastleGate::CameraControllor() : nullptr;
  if (camera && camera->CastleCamera) {
    LayerMask& mask = camera->CastleCamera->culling_mask;
    // With a mask of 1111 and listed layers 0110, switching on leaves 1001 and switching off gives
    // 1111 again. Layers outside the list keep their bits.
    mask = m_isOnlyShowScene ? mask & ~layers : mask | layers;
  }
  SetInterfaceCamera(!m_isOnlyShowScene);
}

void SimpleDebugConsole::ToggleCloseUI() {
  m_ifCoseUI = !m_ifCoseUI;
  SetInterfaceCamera(!m_ifCoseUI);
}

}  // namespace game
