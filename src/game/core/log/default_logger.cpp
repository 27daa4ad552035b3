/*
 * Messages cross the engine's log on their way out: Send, Exception and Assert push them in with
 * the caller's source position held in a thread-local, and Log takes them back, builds one record
 * and hands it to each appender. The position travels beside the message, not in it, so both
 * halves must run on one thread within one call. Init fills the appender list and Dispose empties
 * it; a mutex guards that list and makes writes take turns.
 */
#include "game/core/log/default_logger.h"

#include <algorithm>
#include <csignal>

#include "engine/base/text.h"
#include "engine/platform/folders.h"
#include "game/core/log/file_log_appender.h"
#include "game/core/log/gui_log_appender.h"
#include "game/core/log/romate_log_appender.h"

namespace game {
namespace {

// The engine's log hands a message back inside the call that sends it, so its origin can wait here meanwhile.
thread_local std::optional<std::source_location> current_call_site;

// Puts back the outer position instead of clearing it, so a send made inside another leaves the
// outer message's position intact.
void SendToEngineLog(LogLevel level, LogText message) {
  const auto outer = std::exchange(current_call_site, message.site);
  engine::Log(level, message.text);
  current_call_site = outer;
}

LogLevel EngineLevelOf(LogerType kind) {
  if (kind == LogerType::Error) return LogLevel::kError;
  return kind == LogerType::Waring ? LogLevel::kWarning : LogLevel::kInfo;
}

// "void game::Door::Open(int)" gives "Open".
std::string_view BareFunctionName(std::string_view signature) {
  // Both spellings are 21 characters long, so offsets found in the copy also fit `signature`.
  // Without the swap, the bracket of an unnamed namespace would pass for the start of the
  // parameters.
  const std::string name = ReplaceAll(signature, "(anonymous namespace)", "_anonymous_namespace_");
  const size_t end = std::min(name.find('('), name.size());
  // With no separator, npos + 1 wraps to 0 and the name starts at the beginning.
  const size_t start = name.find_last_of(": *&", end) + 1;
  return signature.substr(start, end - start);
}

// A debugger stops even at an ignored signal; without one, nothing happens.
void AskForDebugBreak() {
  // The signal must be ignored before it is raised: by default SIGTRAP ends the process.
  const auto previous = std::signal(SIGTRAP, SIG_IGN);
  std::raise(SIGTRAP);
  std::signal(SIGTRAP, previous);
}

}  // namespace

// Keeps a reference to the settings, so they must outlive the logger. A switch changed later
// affects filtering and formatting, but not the appenders that Init has already chosen.
DefaultLogger::DefaultLogger(const DebugerConfig& config, std::shared_ptr<const Clock> clock)
    : config_(config), clock_(std::move(clock)) {}

void DefaultLogger::Init() {
  if (!config_.LogSwitch) return;
  if (config_.LogRomateSwitch) AddAppender(MakeShared<RomateLogAppender>(config_.LogRomateServer, clock_));
  if (config_.LogGUISwitch) AddAppender(MakeShared<GUILogAppender>());
  if (config_.LogFileSwitch) {
    AddAppender(
        MakeShared<FileLogAppender>(Global<Folders>().home, config_.LogFileName, config_.LogFileMaxSize, *clock_));
  }
}

void DefaultLogger::Dispose() {
  std::unique_lock lock(mutex_);
  // The list is taken out under the lock but disposed of after it. An appender may wait there for
  // its own thread, and if that thread logged meanwhile, it would need this mutex.
  const auto appenders = std::exchange(appenders_, {});
  lock.unlock();
  for (const auto& appender : appenders) appender->Dispose();
}

DefaultLogger& DefaultLogger::AddAppender(Shared<ILogAppender> appender) {
  const std::lock_guard lock(mutex_);
  if (std::ranges::find(appenders_, appender) == appenders_.end()) appenders_.push_back(std::move(appender));
  return *this;
}

DefaultLogger& DefaultLogger::RemoveAppender(const Shared<ILogAppender>& appender) {
  const std::lock_guard lock(mutex_);
  std::erase(appenders_, appender);
  return *this;
}

void DefaultLogger::Send(LogerType kind, LogText message) const {
  if (Passes(kind)) {
    SendToEngineLog(EngineLevelOf(kind), message);
  } else if (kind == LogerType::Error) {
    LogMuted(LogLevel::kError, message.text);
  }
}

// Looks only at the level, not at LogSwitch. Error is the highest level, so any lower one shuts
// exceptions out.
void DefaultLogger::Exception(LogText message) const {
  if (log_level_ >= LogerType::Error) SendToEngineLog(LogLevel::kException, message);
}

void DefaultLogger::Assert(bool condition, LogText text, bool pause_on_failure) const {
  if (condition || log_level_ < LogerType::Error) return;
  // LogText only views the formatted string, a temporary that lives until Send has returned.
  Send(LogerType::Error, {TextUtility::Format("assert failed, {0}", text.text), text.site});
  if (pause_on_failure) AskForDebugBreak();
}

void DefaultLogger::Log(LogerType level, std::string_view message) {
  const std::lock_guard lock(mutex_);
  if (appenders_.empty()) return;
  const std::string record = FormatRecord(level, message);
  const auto& site = current_call_site;
  // The position is empty for a message that did not come through SendToEngineLog; its trace is
  // then an empty string.
  const std::string trace =
      site ? fmt::format("{} ({}:{})", site->function_name(), site->file_name(), site->line()) : "";
  for (const auto& appender : appenders_) appender->Write(record, trace, level);
}

std::string DefaultLogger::FormatRecord(LogerType level, std::string_view message) const {
  std::string record;
  if (config_.LogInfoTimeSwitch)
    record += TextUtility::Format("[{0:yyyy-MM-dd hh:mm:ss ffff}]", DateTime::LocalNow(*clock_));
  if (config_.LogInfoLevelSwitch) record += TextUtility::Format(" [{0}] ", level);
  if (const auto& site = current_call_site) {
    if (config_.LogStackFuncInfoSwitch) {
      record += TextUtility::Format("- {0}.{1} ", FilePath(site->file_name()).stem().string(),
                                    BareFunctionName(site->function_name()));
    }
    if (config_.LogStackFileInfoSwitch) record += TextUtility::Format("({0}:{1}) ", site->file_name(), site->line());
  }
  // A message quoting a long text, say a request that carries one, is cut: one record cannot fill the log.
  constexpr size_t kLongestMessage = 16 << 10;
  record.append("- ").append(message.substr(0, kLongestMessage));
  // The limit is 16384 bytes, so a message of 20000 ends in "… (3616 bytes more)".
  if (message.size() > kLongestMessage) record += fmt::format("… ({} bytes more)", message.size() - kLongestMessage);
  return record;
}

}  // namespace game
