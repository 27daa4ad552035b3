/*
 * Routes log calls, and what the engine itself logs, to one DefaultLogger held in a global
 * HookedLogger. The logging calls fetch it through Logger, which gives null once Dispose has run,
 * and they then do nothing; no later call here brings the logger back.
 */
#include "game/core/log/debuger.h"

#include <optional>

#include "engine/scene/time.h"
#include "game/core/log/default_logger.h"

namespace game {
namespace {

LogerType LogerTypeOf(LogLevel level) {
  if (level >= LogLevel::kError) return LogerType::Error;
  return level == LogLevel::kWarning ? LogerType::Waring : LogerType::Log;
}

// The logger, hooked to the engine's log from the facade's first use.
struct HookedLogger {
  HookedLogger() {
    // The logger has to be ready before the listener can deliver a message to it.
    logger.emplace(Global<DebugerConfig>(), Time::GetClock()).Init();
    listener.emplace([this](LogLevel level, std::string_view message) { logger->Log(LogerTypeOf(level), message); });
  }
  ~HookedLogger() { Dispose(); }

  void Dispose() {
    // The listener goes first, since it uses the logger without a check. A second call finds both
    // empty and does nothing.
    listener.reset();
    if (logger) logger->Dispose();
    logger.reset();
  }

  std::optional<DefaultLogger> logger;
  std::optional<LogListener> listener;
};

}  // namespace

void Debuger::LogException(const std::exception& error, std::source_location site) {
  if (const auto logger = Logger()) logger->Exception({error.what(), site});
}

void Debuger::Assert(bool condition, LogText text) {
  if (const auto logger = Logger()) logger->Assert(condition, text, true);
}

// Without a logger the level reads as None, which would satisfy a request for None, hence the
// first test.
bool Debuger::NeedLog(LogerType level) { return Logger() && GetLogLevel() >= level; }

void Debuger::SetLogLevel(LogerType level) {
  if (const auto logger = Logger()) logger->SetLogLevel(level);
}

LogerType Debuger::GetLogLevel() { return Logger() ? Logger()->GetLogLevel() : LogerType::None; }

void Debuger::Dispose() { Global<HookedLogger>().Dispose(); }

Ptr<DefaultLogger> Debuger::Logger() {
  std::optional<DefaultLogger>& logger = Global<HookedLogger>().logger;
  return logger ? &*logger : nullptr;
}

void Debuger::Write(LogerType kind, LogText message) {
  if (const auto logger = Logger()) logger->Send(kind, message);
}

void Debuger::WriteFormat(LogerType kind, LogText format, std::initializer_list<FormatArg> args) {
  const auto logger = Logger();
  // Asked before formatting, so that a muted message costs no Format call.
  if (!logger || (kind != LogerType::Error && !logger->Passes(kind))) return;  // a muted error is still sent
  logger->Send(kind, {TextUtility::Format(format.text, std::span(args)), format.site});
}

}  // namespace game
