// The engine's log. Any thread may write to it.
#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string_view>

namespace engine {

// kException is an error that was thrown, and caught by `Guarded`.
enum class LogLevel { kDebug, kInfo, kWarning, kError, kException };

void Log(LogLevel level, std::string_view message);
// For a message that the game's settings have switched off. Only a listener that asks for those hears it.
void LogMuted(LogLevel level, std::string_view message);

template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::kDebug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::kInfo, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::kWarning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::kError, fmt::format(format, std::forward<Args>(args)...));
}

// Messages of this level and above go to the standard error stream. At first that is kWarning.
void SetConsoleLogLevel(LogLevel level);

// Hears every message for as long as it exists, on the thread that wrote it, one message at a time.
class LogListener {
 public:
  using Callback = std::function<void(LogLevel, std::string_view)>;

  enum class Muted { kIgnore, kHear };

  explicit LogListener(Callback callback, Muted muted = Muted::kIgnore);
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;
  ~LogListener();

 private:
  friend void Log(LogLevel, std::string_view);
  friend void LogMuted(LogLevel, std::string_view);
  static void NotifyAll(LogLevel level, std::string_view message, bool is_muted);

  Callback callback_;
  Muted muted_;
};

// Logs the exception that is being handled.
void LogCurrentException(std::string_view where);

// Runs `action`; an exception ends only that, and is logged. Returns whether it ran to its end.
template <class Action>
bool Guarded(std::string_view where, Action&& action) {
  try {
    std::forward<Action>(action)();
    return true;
  } catch (...) {
    LogCurrentException(where);
    return false;
  }
}

}  // namespace engine
