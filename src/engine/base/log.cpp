/*
 * Writes messages to the console and hands them to listeners under one mutex. Log prints a message
 * that reaches the console level and then notifies; LogMuted skips the console and reaches only
 * listeners that asked for muted messages. A listener is on the list from its constructor to its
 * destructor.
 */
#include "engine/base/log.h"

#include <array>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {

// Indexed by LogLevel, so the order must match the enum.
constexpr std::array kLevelNames = {"debug", "info", "warning", "error", "exception"};

struct LogState {
  // Recursive, because Log holds it while NotifyAll takes it again, and a callback may itself log.
  std::recursive_mutex mutex;
  std::vector<LogListener*> listeners;
  LogLevel console_level = LogLevel::kWarning;
  bool notifying = false;
};

LogState& State() {
  static auto* state = new LogState;  // never destroyed: a thread may log during exit
  return *state;
}

}  // namespace

void Log(LogLevel level, std::string_view message) {
  LogState& state = State();
  const std::lock_guard lock(state.mutex);
  if (level >= state.console_level) {
    std::fputs(fmt::format("{}: {}\n", kLevelNames[static_cast<size_t>(level)], message).c_str(), stderr);
  }
  LogListener::NotifyAll(level, message, false);
}

void LogMuted(LogLevel level, std::string_view message) { LogListener::NotifyAll(level, message, true); }

void SetConsoleLogLevel(LogLevel level) {
  const std::lock_guard lock(State().mutex);
  State().console_level = level;
}

LogListener::LogListener(Callback callback, Muted muted) : callback_(std::move(callback)), muted_(muted) {
  const std::lock_guard lock(State().mutex);
  State().listeners.push_back(this);
}

LogListener::~LogListener() {
  const std::lock_guard lock(State().mutex);
  std::erase(State().listeners, this);
}

void LogListener::NotifyAll(LogLevel level, std::string_view message, bool is_muted) {
  LogState& state = State();
  const std::lock_guard lock(state.mutex);
  if (state.notifying) return;  // a listener that logs must not hear itself
  state.notifying = true;
  // Goes by index because a callback may create a listener, and the growing vector would
  // invalidate iterators.
  for (size_t i = 0; i < state.listeners.size(); ++i) {
    const LogListener& listener = *state.listeners[i];
    // An exception must not escape, or `notifying` would stay set and silence the listeners from
    // then on. Its own message goes to the console alone, since the flag is still set.
    if (!is_muted || listener.muted_ == Muted::kHear)
      Guarded("a log listener", [&] { listener.callback_(level, message); });
  }
  state.notifying = false;
}

void LogCurrentException(std::string_view where) {
  try {
    // Rethrows to learn the type. This ends the program if no exception is being handled.
    throw;
  } catch (const std::exception& error) {
    Log(LogLevel::kException, fmt::format("in {}: {}", where, error.what()));
  } catch (...) {
    Log(LogLevel::kException, fmt::format("in {}: an unknown error", where));
  }
}

}  // namespace engine
