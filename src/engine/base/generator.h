#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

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

    Generator get_return_object() { return Generator(std::coroutine_handle<promise_type>::from_promise(*this)); }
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
  Generator(Generator&&) noexcept = default;
  Generator& operator=(Generator&&) noexcept = default;

  explicit operator bool() const { return frame_ != nullptr; }

  // Runs to the next value; false when there is none left. An exception of the function comes out here.
  bool Next() {
    const std::shared_ptr<Frame> frame = frame_;
    if (!frame || frame->handle.done() || frame->running) return false;
    frame->running = true;
    frame->handle.resume();
    frame->running = false;
    if (auto error = std::exchange(frame->handle.promise().error, nullptr)) std::rethrow_exception(error);
    return !frame->handle.done();
  }

  // The value last given; the neutral one before the first.
  T Current() const { return frame_ ? frame_->handle.promise().current : T{}; }

 private:
  struct Frame {
    explicit Frame(std::coroutine_handle<promise_type> own) : handle(own) {}
    ~Frame() { handle.destroy(); }

    std::coroutine_handle<promise_type> handle;
    bool running = false;
  };

  explicit Generator(std::coroutine_handle<promise_type> handle) : frame_(std::make_shared<Frame>(handle)) {}

  std::shared_ptr<Frame> frame_;
};

}  // namespace engine
