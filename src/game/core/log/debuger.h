#pragma once

#include <boost/describe/enum.hpp>

#include <exception>
#include <source_location>
#include <string>
#include <string_view>

#include "game/core/prelude.h"
#include "game/core/text/text_utility.h"

namespace game {

class DefaultLogger;

// A logger's level lets through the kinds whose number is at most its own, so Error passes everything.
enum class LogerType { None = -1, Debug, Log, Waring, Error };
BOOST_DESCRIBE_ENUM(LogerType, None, Debug, Log, Waring, Error)

// The logger's settings: `Global<DebugerConfig>()`. The outputs are chosen when Debuger is first used.
struct DebugerConfig {
  // Information, warnings and errors pass only while this is on.
  bool LogSwitch = false;
  bool LogGUISwitch = true;
  bool LogFileSwitch = true;
  bool LogRomateSwitch = false;
  bool LogStackFuncInfoSwitch = false;
  bool LogStackFileInfoSwitch = false;
  bool LogInfoTimeSwitch = true;
  bool LogInfoLevelSwitch = true;
  // Nothing is posted until a host is filled in.
  std::string LogRomateServer = "http://:8888/put/";
  std::string LogFileName = "client_log";
  int32_t LogFileMaxSize = 8'388'608;
};

// A message or a format, with the place in the source that it came from.
struct LogText {
  template <std::convertible_to<std::string_view> Text>
  LogText(const Text& text, std::source_location site = std::source_location::current()) : text(text), site(site) {}

  std::string_view text;
  std::source_location site;
};

// The game's diagnostic output. Main thread only; other threads write to the engine's log, which reaches the same
// outputs. Formats are those of TextUtility.
class Debuger {
 public:
  static void Log(LogText message, std::string_view /*tag*/ = {}) { Write(LogerType::Log, message); }
  static void LogWaring(LogText message) { Write(LogerType::Waring, message); }
  static void LogError(LogText message) { Write(LogerType::Error, message); }

  template <class... Args>
  static void LogFormat(LogText format, const Args&... args) {
    WriteFormat(LogerType::Log, format, {FormatArg(args)...});
  }
  template <class... Args>
  static void LogWaringFormat(LogText format, const Args&... args) {
    WriteFormat(LogerType::Waring, format, {FormatArg(args)...});
  }
  template <class... Args>
  static void LogErrorFormat(LogText format, const Args&... args) {
    WriteFormat(LogerType::Error, format, {FormatArg(args)...});
  }

  // Passes even when `LogSwitch` is off.
  static void LogException(const std::exception& error, std::source_location site = std::source_location::current());
  // Logs an error, and pauses under a debugger. The game goes on.
  static void Assert(bool condition, LogText text = "");

  // For callers to test before they build a costly message.
  static bool NeedLog(LogerType level);
  static void SetLogLevel(LogerType level);
  static LogerType GetLogLevel();
  // From then on every call does nothing.
  static void Dispose();
  // None after `Dispose`.
  static Ptr<DefaultLogger> Logger();

 private:
  static void Write(LogerType kind, LogText message);
  static void WriteFormat(LogerType kind, LogText format, std::initializer_list<FormatArg> args);
};

}  // namespace game
