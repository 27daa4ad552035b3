/*
 * Runs coroutines step by step from the frame loop. `StartCoroutine` lists a coroutine and takes
 * its first step; `ResumeCoroutines` then offers a resume point to those listed, and one goes on
 * only if the wait it is suspended on accepts that point. Stopping merely clears the owner, which
 * makes the coroutine count as done; its locals are destroyed later, when the list drops what has
 * ended.
 */
#include "engine/scene/coroutine.h"

#include <vector>

#include "engine/base/global.h"
#include "engine/scene/frame.h"
#include "engine/scene/time.h"

namespace engine {

// Made in frame 10, `Frames(2)` is over after the updates of frame 12. Even `Frames(0)` suspends
// until it is offered such a point.
Frames::Frames(int count) : last_frame_(Time::FrameCount() + count) {}

bool Frames::IsOver(ResumePoint point) {
  return point == ResumePoint::kByHand || (point == ResumePoint::kAfterUpdates && Time::FrameCount() >= last_frame_);
}

Seconds::Seconds(float seconds) : Frames(1), end_(Time::Now() + seconds) {}

bool Seconds::IsOver(ResumePoint point) {
  return point == ResumePoint::kByHand || (Frames::IsOver(point) && !(Time::Now() < end_));
}

RealSeconds::RealSeconds(float seconds) : Frames(1), end_(Time::Real() + seconds) {}

bool RealSeconds::IsOver(ResumePoint point) {
  return point == ResumePoint::kByHand || (Frames::IsOver(point) && !(Time::Real() < end_));
}

struct Coroutine::Frame {
  explicit Frame(std::coroutine_handle<promise_type> own) : handle(own) {}
  ~Frame() { handle.destroy(); }

  void Resume(ResumePoint point) {
    promise_type& promise = handle.promise();
    try {
      if (promise.wait && !promise.wait->IsOver(point)) return;
      handle.resume();
    } catch (...) {
      promise.error = std::current_exception();  // from the wait's condition
    }
    // An error from the wait's condition leaves the coroutine suspended, so `done()` alone would
    // let it be resumed again.
    ended = handle.done() || promise.error;
  }

  std::coroutine_handle<promise_type> handle;
  bool running = false;
  bool ended = false;
};

Coroutine::Coroutine(std::coroutine_handle<promise_type> handle) : frame_(std::make_shared<Frame>(handle)) {}

bool Coroutine::IsDone() const { return !frame_ || frame_->ended; }

bool Coroutine::Resume(ResumePoint point) {
  // A coroutine that resumes itself, directly or through others, gets true and no step.
  if (IsDone() || frame_->running) return !IsDone();
  const std::shared_ptr<Frame> frame = frame_;  // the step may drop this object
  frame->running = true;
  frame->Resume(point);
  frame->running = false;
  if (const auto error = std::exchange(frame->handle.promise().error, nullptr)) std::rethrow_exception(error);
  return !frame->ended;
}

bool Coroutine::Nested::IsOver(ResumePoint point) {
  try {
    // Steps the inner coroutine as well as asking. Its error is kept for `await_resume`, so that
    // it is thrown inside the awaiting coroutine, which can catch it.
    return !inner_.Resume(point);
  } catch (...) {
    error_ = std::current_exception();
    return true;
  }
}

struct CoroutineHandle::State {
  bool IsDone() const { return !owner || owner->CoroutineEra() != era || coroutine.IsDone(); }

  Coroutine coroutine;
  Ref<const Object> owner;
  uint32_t era;
};

bool CoroutineHandle::IsDone() const { return !state_ || state_->IsDone(); }

void CoroutineHandle::Stop() {
  if (state_) state_->owner = nullptr;
}

class CoroutineList : public Object {
 public:
  CoroutineList() {
    OnPhase(Phase::kFrameEnd).Connect(*this, [this] { DropEnded(); });
  }

  ~CoroutineList() override {
    // Without owners all count as done, so `DropEnded` destroys the coroutines even where handles
    // still share the states.
    for (const auto& state : running_) state->owner = nullptr;
    DropEnded();
  }

  CoroutineHandle Start(const Object& owner, Coroutine coroutine) {
    CoroutineHandle handle;
    if (!owner.CanRunCoroutines()) return handle;
    handle.state_ = std::make_shared<State>(std::move(coroutine), owner, owner.CoroutineEra());
    running_.push_back(handle.state_);
    Resume(*handle.state_, ResumePoint::kByHand);
    return handle;
  }

  void ResumeAll(ResumePoint point) {
    // The count is taken beforehand: with three running, one started by the second lands at index
    // 3 and is left for the next pass, having taken its first step already. Indices stay valid
    // when the list grows, which iterators might not.
    for (size_t i = 0, count = running_.size(); i < count; ++i) Resume(*running_[i], point);
  }

 private:
  using State = CoroutineHandle::State;

  static void Resume(State& state, ResumePoint point) {
    if (!state.IsDone()) Guarded("a coroutine", [&] { state.coroutine.Resume(point); });
  }

  // Handles may keep the states, so the coroutines' own frames are let go here. Their locals may start others.
  void DropEnded() {
    for (size_t i = 0; i < running_.size(); ++i) {
      // Cleared in the list first, as destroying the locals may call `Start` and move the list's
      // storage. The size is read anew each round for the same reason.
      if (running_[i]->IsDone()) std::exchange(running_[i], nullptr)->coroutine = {};
    }
    std::erase(running_, nullptr);
  }

  std::vector<std::shared_ptr<State>> running_;
};

CoroutineHandle StartCoroutine(const Object& owner, Coroutine coroutine) {
  return Global<CoroutineList>().Start(owner, std::move(coroutine));
}

namespace {

template <class W>
Coroutine WaitThenRun(W wait, std::function<void()> action) {
  co_await wait;
  action();
}

}  // namespace

CoroutineHandle RunAfter(const Object& owner, float seconds, std::function<void()> action) {
  // The end of the wait is fixed here, at the call. If the coroutine does not start or is stopped
  // before then, `action` never runs.
  return StartCoroutine(owner, WaitThenRun(Seconds(seconds), std::move(action)));
}

CoroutineHandle RunAfterFrames(const Object& owner, int frames, std::function<void()> action) {
  return StartCoroutine(owner, WaitThenRun(Frames(frames), std::move(action)));
}

void ResumeCoroutines(ResumePoint point) { Global<CoroutineList>().ResumeAll(point); }

}  // namespace engine
