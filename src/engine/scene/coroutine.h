// Work that is spread over frames:
//
//   Coroutine Door::Slam(float after) {
//     co_await Seconds(after);
//     co_await Swing();  // another coroutine; or anything with IsDone(), such as a tween, a load or a download
//   }
//   StartCoroutine(*this, Slam(2));
//
// A coroutine is a function that takes its arguments by value, never a capturing lambda.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/base/object.h"

namespace engine {

// The two places in a frame at which coroutines go on, and the step by hand, which ends any wait.
enum class ResumePoint { kAfterUpdates, kEndOfFrame, kByHand };

// What a coroutine is waiting for.
class Wait {
 public:
  virtual bool IsOver(ResumePoint point) = 0;

  bool await_ready() { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiting) {
    waiting.promise().wait = this;
  }
  void await_resume() {}

 protected:
  ~Wait() = default;
};

class Frames : public Wait {
 public:
  explicit Frames(int count);
  bool IsOver(ResumePoint point) override;

 private:
  int last_frame_;
};

inline Frames NextFrame() { return Frames(1); }

// Until this frame has been drawn.
class EndOfFrame : public Wait {
 public:
  bool IsOver(ResumePoint point) override { return point != ResumePoint::kAfterUpdates; }
};

// In game time; at least until the next frame.
class Seconds : public Frames {
 public:
  explicit Seconds(float seconds);
  bool IsOver(ResumePoint point) override;

 private:
  float end_;
};

class RealSeconds : public Frames {
 public:
  explicit RealSeconds(float seconds);
  bool IsOver(ResumePoint point) override;

 private:
  double end_;
};

// Asks once a frame; does not wait at all if the condition holds already.
template <class Condition>
class Until : public Wait {
 public:
  explicit Until(Condition condition) : condition_(std::move(condition)) {}

  bool await_ready() { return condition_(); }
  bool IsOver(ResumePoint point) override {
    return point == ResumePoint::kByHand || (point == ResumePoint::kAfterUpdates && condition_());
  }

 private:
  Condition condition_;
};

// Nothing of it runs until it is started, awaited or stepped.
class [[nodiscard]] Coroutine {
 public:
  struct promise_type;

  Coroutine() = default;
  Coroutine(Coroutine&&) noexcept = default;
  Coroutine& operator=(Coroutine&&) noexcept = default;

  bool IsDone() const;
  // Runs up to the next wait, whatever it is waiting for now; false once it has ended. An exception comes out here.
  bool Step() { return Resume(ResumePoint::kByHand); }
  // The same, but only if its wait is over.
  bool Resume(ResumePoint point);

 private:
  struct Frame;
  class Nested;
  explicit Coroutine(std::coroutine_handle<promise_type> handle);

  std::shared_ptr<Frame> frame_;
};

// An awaited coroutine runs as part of the one that awaits it, which also gets its exception.
class Coroutine::Nested : public Wait {
 public:
  explicit Nested(Coroutine inner) : inner_(std::move(inner)) {}

  bool await_ready() { return !inner_.Step(); }
  bool IsOver(ResumePoint point) override;
  void await_resume() {
    if (error_) std::rethrow_exception(error_);
  }

 private:
  Coroutine inner_;
  std::exception_ptr error_;
};

struct Coroutine::promise_type {
  Wait* wait = nullptr;
  std::exception_ptr error;

  Coroutine get_return_object() { return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
  std::suspend_always initial_suspend() { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }

  template <std::derived_from<Wait> W>
  W await_transform(W what) {
    return what;
  }
  Nested await_transform(Coroutine inner) { return Nested(std::move(inner)); }
  template <class Job>
    requires requires(const Job& job) { job.IsDone(); }
  auto await_transform(Job job) {
    return Until([job = std::move(job)] { return job.IsDone(); });
  }
};

// A started coroutine. Dropping the handle does not stop it. Can be awaited.
class CoroutineHandle {
 public:
  // True also for an empty handle.
  bool IsDone() const;
  // From inside the coroutine, it runs on to its next wait.
  void Stop();

 private:
  friend class CoroutineList;
  struct State;
  std::shared_ptr<State> state_;
};

// Runs the first step at once. The coroutine ends when its owner is destroyed or deactivated, or on the owner's
// `StopCoroutines`; on an owner that is inactive already, it does not start.
CoroutineHandle StartCoroutine(const Object& owner, Coroutine coroutine);

// One-line coroutines.
CoroutineHandle RunAfter(const Object& owner, float seconds, std::function<void()> action);
CoroutineHandle RunAfterFrames(const Object& owner, int frames, std::function<void()> action);

// For the frame loop.
void ResumeCoroutines(ResumePoint point);

}  // namespace engine
