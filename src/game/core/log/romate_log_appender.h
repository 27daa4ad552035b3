#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/base/clock.h"
#include "engine/platform/device.h"
#include "game/core/log/log_appender.h"

namespace game {

// Posts error records as forms from a thread of its own, one for each interval. What cannot be posted, or finds the
// queue full, is dropped; so is everything while the address has no host.
class RomateLogAppender : public AbstractLogAppender {
 public:
  static constexpr size_t kMaxQueued = 256;

  RomateLogAppender(std::string url, std::shared_ptr<const Clock> clock,
                    std::chrono::milliseconds interval = std::chrono::seconds(1));

  size_t QueuedCount() const;
  void Dispose() override;

 private:
  struct Report {
    DateTime time;
    LogerType level;
    std::string record;
    std::string stack_trace;
  };

  void OnWrite(std::string_view record, std::string_view stack_trace) override;
  void Work(std::stop_token stop);
  void Post(const Report& report) const;

  const std::string url_;
  const std::shared_ptr<const Clock> clock_;
  const std::chrono::milliseconds interval_;
  const Device device_;
  mutable std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<Report> send_queue_;
  std::jthread thread_;  // last, so that it ends before all that it uses
};

}  // namespace game
