#pragma once

#include <mutex>
#include <vector>

#include "game/core/log/log_appender.h"

namespace game {

// Feeds GUILogWindow. A record can come on any thread and in the middle of any change to the scene, so it waits here
// until the frame's layout, when the window may safely be made.
class GUILogAppender : public AbstractLogAppender {
 public:
  GUILogAppender();

 private:
  void OnWrite(std::string_view record, std::string_view stack_trace) override;
  void HandOver();

  Object subscription_;
  std::mutex mutex_;
  std::vector<std::string> waiting_;
};

}  // namespace game
