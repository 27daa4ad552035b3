#include "game/core/log/gui_log_window.h"

#include "engine/base/text.h"

namespace game {
namespace {

constexpr size_t kDroppedLogSize = GUILogWindow::MaxLogSize * 6 / 10;

}  // namespace

void GUILogWindow::Append(std::string_view record) {
  log_string_.append(record) += '\n';
  while (CodePointCount(log_string_) > MaxLogSize)
    log_string_.erase(0, CodePoints(log_string_, 0, kDroppedLogSize).size());
}

}  // namespace game
