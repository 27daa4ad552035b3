/*
 * Holds the running tweens and the handles through which callers set them up. Making a Tween adds
 * its timeline to the list of one global player, which moves the list on in the tween phase of
 * each frame and then removes what is done. Handles share the timeline with that list, so a tween
 * runs on when its handle is dropped. Killing or completing by target or id goes through the same
 * list.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/base/global.h"
#include "engine/scene/frame.h"
#include "engine/scene/time.h"
#include "engine/tween/timeline.h"

namespace engine {
namespace {

// A tween whose value cannot be set is ended, so that it reports that only once.
template <class Action>
void Play(std::shared_ptr<Timeline> timeline, Action action) {
  // The pointer is a copy, since the action may start tweens, and the growing list would move the
  // one it came from.
  if (!timeline->IsDone() && !Guarded("a tween", [&] { action(*timeline); })) timeline->End();
}

// All tweens that have not ended, the oldest first.
class TweenPlayer : public Object {
 public:
  TweenPlayer() {
    OnPhase(Phase::kTweens).Connect(*this, [this] { Advance(); });
  }

  // Those that are started meanwhile are left out.
  template <class Action>
  void Each(Action action) {
    // Goes by index because the list may grow meanwhile. Nothing is removed here, so the indices
    // hold even when a callback kills other tweens.
    for (size_t i = 0, count = timelines.size(); i < count; ++i) Play(timelines[i], action);
  }

  std::vector<std::shared_ptr<Timeline>> timelines;

 private:
  void Advance() {
    Each([step = Time::Delta(), unscaled_step = Time::UnscaledDelta()](Timeline& each) {
      // A part moves only through its sequence, so the sequence's choice of scaled or unscaled
      // time holds for it.
      if (!each.in_sequence) each.Advance(each.unscaled ? unscaled_step : step);
    });
    std::erase_if(timelines, [](const auto& each) {
      // A part that was tested before its sequence goes one frame later.
      if (each->IsDone()) each->End();  // a sequence whose target has gone takes its parts along
      return each->IsDone();
    });
  }
};

void OnTweensOf(const Object& target, void (Timeline::*action)()) {
  Global<TweenPlayer>().Each([&](Timeline& each) {
    if (each.target == &target) (each.*action)();
  });
}

void OnTweensOf(std::string_view id, void (Timeline::*action)()) {
  Global<TweenPlayer>().Each([&](Timeline& each) {
    // Tweens without an id have an empty one, and an empty id must not match them all.
    if (!id.empty() && each.id == id) (each.*action)();
  });
}

SequenceTimeline& AsSequence(const std::shared_ptr<Timeline>& timeline) {
  // Throws std::bad_cast if the timeline is not a sequence.
  return dynamic_cast<SequenceTimeline&>(*Checked(timeline.get()));
}

Tween Pause(const Ref<const Object>& target, float seconds) {
  // Shows nothing and only takes up time or carries a callback. If the target has gone, the empty
  // tween is ignored by SequenceTimeline::Insert.
  return target ? TweenProgress(*target, seconds, [](float) {}) : Tween();
}

}  // namespace

Tween::Tween(std::shared_ptr<Timeline> timeline) : timeline_(std::move(timeline)) {
  // A tween made during a pass over the list first moves in the next frame.
  Global<TweenPlayer>().timelines.push_back(timeline_);
}

Tween& Tween::SetEase(Ease ease) {
  return SetEase([ease](float t) { return Eased(ease, t); });
}

Tween& Tween::SetEase(std::function<float(float)> curve) {
  // Like the other setters, does nothing on an empty handle or a tween that is done.
  if (!IsDone()) timeline_->ease = std::move(curve);
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (!IsDone()) timeline_->delay = seconds > 0 ? seconds : 0;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopKind kind) {
  if (IsDone()) return *this;
  // Any count below kForever means endless too. A count of 0 plays one round, as Length and Seek
  // take at least 1.
  timeline_->loops = std::max(count, kForever);
  timeline_->loop_kind = kind;
  return *this;
}

Tween& Tween::SetId(std::string id) {
  if (!IsDone()) timeline_->id = std::move(id);
  return *this;
}

Tween& Tween::Unscaled() {
  if (!IsDone()) timeline_->unscaled = true;
  return *this;
}

Tween& Tween::Relative() {
  // Only read when the start value is taken, so it must come before From, which takes that value
  // at once.
  if (!IsDone()) timeline_->MakeRelative();
  return *this;
}

Tween& Tween::From() {
  if (!IsDone()) timeline_->Reverse();
  return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
  if (!IsDone()) timeline_->on_start = std::move(callback);
  return *this;
}

Tween& Tween::OnStep(std::function<void()> callback) {
  if (!IsDone()) timeline_->on_step = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (!IsDone()) timeline_->on_complete = std::move(callback);
  return *this;
}

bool Tween::IsDone() const { return !timeline_ || timeline_->IsDone(); }

void Tween::Kill() {
  // Leaves the value where it stands and does not run on_complete.
  if (timeline_) timeline_->End();
}

void Tween::Complete() {
  // Shows the end value and runs callbacks, which may fail, so it goes through Play, unlike Kill.
  if (timeline_) Play(timeline_, std::mem_fn(&Timeline::Complete));
}

Sequence::Sequence(const Object& target) : Tween(std::make_shared<SequenceTimeline>(target)) {}

Sequence& Sequence::Append(const Tween& tween) {
  AsSequence(timeline_).Append(tween.timeline_);
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  AsSequence(timeline_).Join(tween.timeline_);
  return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
  AsSequence(timeline_).Insert(time, tween.timeline_);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) { return Append(Pause(timeline_->target, seconds)); }

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  // A pause of no length completes as soon as the sequence reaches it, which runs the callback.
  return Append(Pause(timeline_->target, 0).OnComplete(std::move(callback)));
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
  return Insert(time, Pause(timeline_->target, 0).OnComplete(std::move(callback)));
}

void KillTweens(const Object& target) { OnTweensOf(target, &Timeline::End); }

void KillTweens(std::string_view id) { OnTweensOf(id, &Timeline::End); }

void CompleteTweens(const Object& target) { OnTweensOf(target, &Timeline::Complete); }

void CompleteTweens(std::string_view id) { OnTweensOf(id, &Timeline::Complete); }

bool IsTweening(const Object& target) {
  // Tests IsDone as well, since a tween that is done stays in the list until the player's next
  // pass.
  return std::ranges::any_of(Global<TweenPlayer>().timelines,
                             [&](const auto& each) { return each->target == &target && !each->IsDone(); });
}

Tween TweenProgress(const Object& target, float seconds, std::function<void(float)> show, std::function<void()> begin) {
  // `begin` runs once, before the first `show`, and may be empty.
  return Tween(std::make_shared<ProgressTimeline>(target, seconds, std::move(show), std::move(begin)));
}

Tween detail::StartTween(const Object& target, TweenedValue value, float seconds) {
  return Tween(std::make_shared<ValueTimeline>(target, seconds, std::move(value)));
}

}  // namespace engine
