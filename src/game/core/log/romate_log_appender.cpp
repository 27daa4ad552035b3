/*
 * OnWrite queues reports under a mutex on the logging thread, and Work sends them one by one from
 * its own thread, so that slow lookups and posts do not hold up the game. Dispose shuts off the
 * input, ends the thread and throws away what is left.
 */
#include "game/core/log/romate_log_appender.h"

#include <netdb.h>
#include <unistd.h>

#include <array>
#include <climits>

#include "engine/platform/http.h"

namespace game {
namespace {

// Short, since quitting waits for a post that is under way.
constexpr std::chrono::seconds kLogPostTimeLimit{3};

bool NamesAHost(std::string_view url) {
  constexpr std::string_view kAfterScheme = "://";
  const size_t scheme_end = url.find(kAfterScheme);
  if (scheme_end == std::string_view::npos) return false;
  const std::string_view rest = url.substr(scheme_end + kAfterScheme.size());
  return !rest.empty() && rest[0] != ':' && rest[0] != '/';
}

std::string OwnHostName() {
  std::array<char, HOST_NAME_MAX + 1> name{};
  // The last byte is kept out of reach and stays zero, so even a name cut short is terminated. If
  // the call fails, the result is an empty string.
  gethostname(name.data(), name.size() - 1);
  return name.data();
}

std::string FirstAddressOf(const std::string& host) {
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, nullptr, &found) != 0) return {};
  std::array<char, NI_MAXHOST> address{};
  // Asks for the address in digits, so no name is looked up again. A failure leaves the zeroed
  // buffer, read as an empty string.
  getnameinfo(found->ai_addr, found->ai_addrlen, address.data(), address.size(), nullptr, 0, NI_NUMERICHOST);
  freeaddrinfo(found);
  return address.data();
}

}  // namespace

RomateLogAppender::RomateLogAppender(std::string url, std::shared_ptr<const Clock> clock,
                                     std::chrono::milliseconds interval)
    : url_(std::move(url)), clock_(std::move(clock)), interval_(interval), device_(Global<Device>()) {
  // Started in the body, when the members that Work uses are ready.
  if (NamesAHost(url_)) thread_ = std::jthread([this](std::stop_token stop) { Work(stop); });
}

size_t RomateLogAppender::QueuedCount() const {
  const std::lock_guard lock(mutex_);
  return send_queue_.size();
}

void RomateLogAppender::Dispose() {
  SetIsEnabled(false);
  // Assigning an empty jthread asks the old one to stop and joins it. The mutex must not be held
  // here, since Work needs it to wake up and leave.
  thread_ = {};
  const std::lock_guard lock(mutex_);
  send_queue_.clear();
}

void RomateLogAppender::OnWrite(std::string_view record, std::string_view stack_trace) {
  if (LogType() == LogerType::Log || LogType() == LogerType::Waring || !NamesAHost(url_)) return;
  const std::lock_guard lock(mutex_);
  // When the queue is full the new record is dropped, and the older ones keep their places.
  if (send_queue_.size() == kMaxQueued) return;
  // The time is taken now because the report may wait long in the queue; the views are copied
  // because they end with this call.
  send_queue_.push_back({DateTime::LocalNow(*clock_), LogType(), std::string(record), std::string(stack_trace)});
  wake_.notify_one();
}

void RomateLogAppender::Work(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  // A stop also ends the wait while reports are still queued, hence the second test: it leaves
  // them unsent.
  while (wake_.wait(lock, stop, [this] { return !send_queue_.empty(); }) && !stop.stop_requested()) {
    const Report report = std::move(send_queue_.front());
    send_queue_.pop_front();
    lock.unlock();
    Post(report);
    lock.lock();
    // The predicate stays false, so new records do not shorten the pause; only a stop does.
    wake_.wait_for(lock, stop, interval_, [] { return false; });
  }
}

void RomateLogAppender::Post(const Report& report) const {
  const std::string host = OwnHostName();
  // The outcome is not looked at, so a failed post is not tried again.
  Fetch({.url = url_,
         .form = HttpRequest::Form{{"Time", report.time.ToString("yyyy-MM-dd HH:mm:ss.fff")},
                                   {"Type", EnumExtend::ToString(report.level)},
                                   {"Condition", report.record},
                                   {"StackTrace", report.stack_trace},
                                   {"OperatingSystem", device_.operating_system},
                                   {"Device", host},
                                   {"DeviceIP", FirstAddressOf(host)},
                                   {"DeviceModel", device_.model}},
         .time_limit = kLogPostTimeLimit});
}

}  // namespace game
