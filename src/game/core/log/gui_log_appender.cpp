/*
 * Records pile up in a list under a mutex, and the layout phase moves them on to the window.
 */
#include "game/core/log/gui_log_appender.h"

#include "engine/scene/frame.h"
#include "game/core/log/gui_log_window.h"

namespace game {

GUILogAppender::GUILogAppender() {
  OnPhase(Phase::kLayout).Connect(subscription_, [this] { HandOver(); });
}

void GUILogAppender::OnWrite(std::string_view record, std::string_view stack_trace) {
  const std::lock_guard lock(mutex_);
  waiting_.emplace_back(record);
}

void GUILogAppender::HandOver() {
  std::unique_lock lock(mutex_);
  // Taking the list leaves the lock free during Append, so writers need not wait for the window.
  const std::vector<std::string> records = std::exchange(waiting_, {});
  lock.unlock();
  for (const std::string& record : records) GUILogWindow::S().Append(record);
}

}  // namespace game
