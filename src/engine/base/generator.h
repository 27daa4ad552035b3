#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/base/slabs.h"

namespace engine {

// A function that gives values one at a time with `co_yield`. Nothing of it runs before the first `Next`.
//
// It may be replaced or destroyed from inside its own step: its frame then lasts until that step is over.
template <class T>
class Generator {
 public:
  struct promise_type {
    T current{};
    std::exception_ptr error;
    bool running = false;
    // Its generator went while it ran.
    bool dropped = false;

    static void* operator new(size_t size) { return CoroutineFrames::Take(size); }
    static void operator delete(void* frame, size_t size) noexcept { CoroutineFrames::Give(frame, size); }

    Generator get_return_object() { return Generator(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(T value) {
      current = std::move(value);
      return {};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Generator() = default;
  Generator(Generator&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Generator& operator=(Generator&& other) noexcept {
    if (this != &other) {
      Drop();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Generator() { Drop(); }

  explicit operator bool() const { return bool(handle_); }

  // Runs to the next value; false when there is none left. An exception of the function comes out here.
  bool Next() {
    const Handle handle = handle_;  // `this` may be gone once the step is over
    if (!handle || handle.done() || handle.promise().running) return false;
    promise_type& promise = handle.promise();
    promise.running = true;
    handle.resume();
    promise.running = false;
    const std::exception_ptr error = std::exchange(promise.error, nullptr);
    const bool goes_on = !handle.done();
    if (promise.dropped) handle.destroy();
    if (error) std::rethrow_exception(error);
    return goes_on;
  }

  // The value last given; the neutral one before the first.
  T Current() const { return handle_ ? handle_.promise().current : T{}; }

 private:
  using Handle = std::coroutine_handle<promise_type>;

  explicit Generator(Handle handle) : handle_(handle) {}

  void Drop() {
    const Handle handle = std::exchange(handle_, {});
    if (!handle) return;
    if (handle.promise().running) {
      handle.promise().dropped = true;
    } else {
      handle.destroy();
    }
  }

  Handle handle_;
};

}  // namespace engine
