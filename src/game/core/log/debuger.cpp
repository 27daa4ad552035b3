#include "game/core/log/debuger.h"

namespace game {
void Debuger::Write(LogerType kind, LogText message) {
  engine::Log(kind == LogerType::Error    ? LogLevel::kError
              : kind == LogerType::Waring ? LogLevel::kWarning
                                          : LogLevel::kInfo,
              message.text);
}
void Debuger::WriteFormat(LogerType kind, LogText format, std::initializer_list<FormatArg> args) {
  Write(kind, TextUtility::Format(format.text, std::span(args)));
}
void Debuger::LogException(const std::exception& error, std::source_location) {
  engine::Log(LogLevel::kException, error.what());
}
bool Debuger::NeedLog(LogerType level) { return level <= LogerType::Error; }
}  // namespace game
