#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "game/net/wire/frame.h"

namespace server {

// The latest tasks of one player since the login, for a client that missed some of them while it was cut off.
class TaskLog {
 public:
  static constexpr size_t kCapacity = 1024;

  void Add(const game::Message& task) {
    tasks_.push_back(task);
    if (tasks_.size() <= kCapacity) return;
    last_forgotten_ = tasks_.front().SeqIndex;
    tasks_.pop_front();
  }

  // None if some of them are no longer there.
  std::optional<std::vector<game::Message>> After(int32_t seq_index) const {
    if (last_forgotten_ && seq_index < *last_forgotten_) return std::nullopt;
    std::vector<game::Message> missed;
    for (const game::Message& task : tasks_) {
      if (task.SeqIndex > seq_index) missed.push_back(task);
    }
    return missed;
  }

 private:
  std::deque<game::Message> tasks_;
  std::optional<int32_t> last_forgotten_;
};

}  // namespace server
