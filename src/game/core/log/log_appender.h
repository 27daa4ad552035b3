#pragma once

#include <atomic>
#include <string_view>

#include "game/core/log/debuger.h"

namespace game {

// An output of the logger. It is written to on whichever thread logged, one record at a time.
class ILogAppender {
 public:
  virtual ~ILogAppender() = default;

  virtual bool IsEnabled() const = 0;
  virtual void SetIsEnabled(bool enabled) = 0;
  virtual void Write(std::string_view record, std::string_view stack_trace, LogerType level) = 0;
  virtual void Dispose() {}
};

class AbstractLogAppender : public ILogAppender {
 public:
  bool IsEnabled() const override { return is_enabled_; }
  void SetIsEnabled(bool enabled) override { is_enabled_ = enabled; }

  void Write(std::string_view record, std::string_view stack_trace, LogerType level) override {
    log_level_ = level;
    if (is_enabled_) OnWrite(record, stack_trace);
  }

  // Of the record being written.
  LogerType LogType() const { return log_level_; }

 private:
  virtual void OnWrite(std::string_view record, std::string_view stack_trace) = 0;

  std::atomic<bool> is_enabled_ = true;
  std::atomic<LogerType> log_level_ = LogerType::None;
};

}  // namespace game
