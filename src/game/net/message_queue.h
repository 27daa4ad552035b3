#pragma once

#include <mutex>
#include <utility>
#include <vector>

namespace game {

// Carries items from any thread to one consumer. The lock is held only to add an item or to swap the two buffers.
template <class T>
class MessageQueue {
 public:
  void AddMessage(T item) {
    const std::lock_guard lock(mutex_);
    write_queue_.push_back(std::move(item));
  }

  // All that was added since the last call, in order. The list is good until the next call.
  const std::vector<T>& GetMessage() {
    read_queue_.clear();
    const std::lock_guard lock(mutex_);
    read_queue_.swap(write_queue_);
    return read_queue_;
  }

 private:
  std::mutex mutex_;
  std::vector<T> write_queue_;
  std::vector<T> read_queue_;
};

}  // namespace game
