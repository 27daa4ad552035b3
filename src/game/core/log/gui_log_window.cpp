#include "game/core/log/gui_log_window.h"

#include "engine/base/text.h"
#include "engine/panels/panel.h"
#include "engine/platform/screen.h"

namespace game {
namespace {

constexpr size_t kDroppedLogSize = GUILogWindow::MaxLogSize * 6 / 10;
constexpr Vec2 kLogButtonSize{100, 40};
constexpr float kLogButtonGap = 2;

}  // namespace

void GUILogWindow::Append(std::string_view record) {
  log_string_.append(record) += '\n';
  while (CodePointCount(log_string_) > MaxLogSize)
    log_string_.erase(0, CodePoints(log_string_, 0, kDroppedLogSize).size());
}

void GUILogWindow::OnCreated() {
  Panel::Showing().Connect(*this, [this](Panel& panel) { Show(panel); });
}

void GUILogWindow::Show(Panel& panel) {
  const Vec2 screen(Screen::Size());
  PanelRect button{(screen.x - kLogButtonSize.x) / 2, 0, kLogButtonSize.x, kLogButtonSize.y};
  if (panel.Button(button, is_showed_ ? "日志关" : "日志开")) is_showed_ = !is_showed_;
  if (!is_showed_) return;

  button.x += button.width + kLogButtonGap;
  if (panel.Button(button, "清日志")) log_string_.clear();
  panel.TextArea({0, button.height, screen.x, screen.y - button.height}, log_string_);
}

}  // namespace game
