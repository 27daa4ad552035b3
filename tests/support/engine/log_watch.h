#pragma once

#include <gmock/gmock.h>

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/log.h"

namespace test {

// Collects the errors and caught exceptions that are logged, muted or not, and fails the test for any that it did not
// take.
class LogWatch {
 public:
  ~LogWatch() {
    for (const std::string& error : TakeErrors()) ADD_FAILURE() << "unexpected error: " << error;
  }

  std::vector<std::string> TakeErrors() {
    const std::lock_guard lock(mutex_);
    return std::exchange(errors_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> errors_;
  engine::LogListener listener_{[this](engine::LogLevel level, std::string_view message) {
                                  const std::lock_guard lock(mutex_);
                                  if (level >= engine::LogLevel::kError) errors_.emplace_back(message);
                                },
                                engine::LogListener::Muted::kHear};
};

}  // namespace test
