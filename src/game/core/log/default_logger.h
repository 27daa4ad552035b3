#pragma once

#include <mutex>
#include <vector>

#include "engine/base/clock.h"
#include "game/core/log/log_appender.h"

namespace game {

// Stands on both sides of the engine's log: it filters what the game sends there, and turns all that comes back, from
// anybody and on any thread, into records for its outputs.
class DefaultLogger {
 public:
  DefaultLogger(const DebugerConfig& config, std::shared_ptr<const Clock> clock);

  // Adds the outputs that the settings ask for now.
  void Init();
  void Dispose();

  LogerType GetLogLevel() const { return log_level_; }
  void SetLogLevel(LogerType level) { log_level_ = level; }
  DefaultLogger& AddAppender(Shared<ILogAppender> appender);
  DefaultLogger& RemoveAppender(const Shared<ILogAppender>& appender);

  // Towards the engine's log.
  bool Passes(LogerType kind) const { return config_.LogSwitch && log_level_ >= kind; }
  void Send(LogerType kind, LogText message) const;
  void Exception(LogText message) const;
  void Assert(bool condition, LogText text, bool pause_on_failure) const;

  // From the engine's log.
  void Log(LogerType level, std::string_view message);

 private:
  std::string FormatRecord(LogerType level, std::string_view message) const;

  const DebugerConfig& config_;
  std::shared_ptr<const Clock> clock_;
  LogerType log_level_ = LogerType::Error;
  std::mutex mutex_;
  std::vector<Shared<ILogAppender>> appenders_;
};

}  // namespace game
