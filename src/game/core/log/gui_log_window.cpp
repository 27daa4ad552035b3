/*
 * Collects records in one string and draws it through a panel, with a button that shows or hides
 * it and one that clears it. Append works while the text is hidden too.
 */
#include "game/core/log/gui_log_window.h"

#include "engine/base/text.h"
#include "engine/panels/panel.h"
#include "engine/platform/screen.h"
#include "game/core/app/u_appliaction.h"

namespace game {
namespace {

// This is 6144 characters, dropped in one go so that the text is not trimmed at each record.
constexpr size_t kDroppedLogSize = GUILogWindow::MaxLogSize * 6 / 10;
constexpr Vec2 kLogButtonSize{100, GUILogWindow::ButtonsHeight};
constexpr float kLogButtonGap = 2;

constexpr GUILogWindow::ButtonTexts kChineseButtons{.show = "日志开", .hide = "日志关", .clear = "清日志"};
constexpr GUILogWindow::ButtonTexts kEnglishButtons{.show = "Show log", .hide = "Hide log", .clear = "Clear log"};

}  // namespace

void GUILogWindow::Append(std::string_view record) {
  log_string_.append(record) += '\n';
  // Counts code points but erases their bytes, so no character is split. At 10,241 characters the
  // oldest 6,144 go and 4,097 stay; a very long record can take several rounds.
  while (CodePointCount(log_string_) > MaxLogSize)
    log_string_.erase(0, CodePoints(log_string_, 0, kDroppedLogSize).size());
}

// In the language that the game's texts are read in. The window may come up before them, so it asks the setting.
const GUILogWindow::ButtonTexts& GUILogWindow::Buttons() {
  return UAppliaction::GetKey(UAppliaction::kLanguageCodeKey) == "zh" ? kChineseButtons : kEnglishButtons;
}

void GUILogWindow::OnCreated() {
  Panel::Showing().Connect(*this, [this](Panel& panel) { Show(panel); });
}

void GUILogWindow::Show(Panel& panel) {
  const Vec2 screen(Screen::Size());
  PanelRect button{(screen.x - kLogButtonSize.x) / 2, 0, kLogButtonSize.x, kLogButtonSize.y};
  const ButtonTexts& texts = Buttons();
  // The label is chosen before the state flips, so the new label appears at the next Show.
  if (panel.Button(button, is_showed_ ? texts.hide : texts.show)) is_showed_ = !is_showed_;
  if (!is_showed_) return;

  // On a screen 1000 wide the first button starts at 450 and this one at 552.
  button.x += button.width + kLogButtonGap;
  if (panel.Button(button, texts.clear)) log_string_.clear();
  panel.TextArea({0, button.height, screen.x, screen.y - button.height}, log_string_);
}

}  // namespace game
