/*
 * Works out what a tween shows at a given moment. Advance adds up frame time and, once the delay
 * is over, hands the rest to Seek, which finds the round and the fraction within it and runs the
 * callbacks. Show, which each kind of timeline defines, then puts the eased fraction to use. A
 * sequence is itself a timeline whose Show seeks its parts, forwards or backwards.
 */
#include "engine/tween/timeline.h"

#include <algorithm>

#include "engine/base/log.h"

namespace engine {
namespace {

// Frame times that should add up to a tween's length may fall short of it by a rounding error.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

Timeline::Timeline(const Object& target, float seconds)
    : target(&target), ease([](float t) { return Eased(Ease::kOutQuad, t); }), seconds_(seconds > 0 ? seconds : 0) {}

void Timeline::Advance(float step) {
  elapsed_ += step;
  // The tolerance can let this through slightly early, hence the limit at 0.
  if (elapsed_ + kTimeTolerance >= delay) Seek(std::max(0.0, elapsed_ - delay));
}

void Timeline::Complete() {
  // An endless tween has no last round to jump to, so it is turned into one of a single round.
  if (loops == Tween::kForever) {
    loops = 1;
    round_ = 0;
  }
  in_sequence = false;
  Seek(Length());
}

void Timeline::End() { ended_ = true; }

void Timeline::Seek(double time) {
  if (!std::exchange(begun_, true)) {
    Begin();
    Call(on_start);
  }
  const bool endless = loops == Tween::kForever && !in_sequence && seconds_ > 0;
  const bool was_at_end = std::exchange(at_end_, !endless && time + kTimeTolerance >= Length());
  // The division is only reached with a length above 0, since a tween of no length is at its end
  // at once.
  const double rounds = at_end_ ? std::max(loops, 1) : time > 0 ? time / seconds_ : 0;
  // The end belongs to the last round, at fraction 1, and not to a further one at 0. With 3 loops
  // of 2 seconds, time 3 is round 1 at 0.5, and time 6 is round 2 at 1.
  const int64_t round = ToInt<int64_t>(rounds) - (at_end_ ? 1 : 0);
  EnterRound(round);
  ShowRound(round, float(rounds - round));
  if (!IsDone()) Call(on_step);
  if (!at_end_ || was_at_end || IsDone()) return;
  // A part of a sequence stays alive, since the sequence may go back and show it again.
  if (!in_sequence) End();
  Call(on_complete);
}

void Timeline::EnterRound(int64_t round) {
  if (const int64_t left = std::exchange(round_, round); left < round) {
    // A frame seldom falls on the end of a round, so the end is shown before the next one starts.
    ShowRound(left, 1);
    if (loop_kind == LoopKind::kRestart) Rewind();
  }
}

void Timeline::ShowRound(int64_t round, float fraction) {
  const bool backwards = loop_kind == LoopKind::kYoyo && round % 2 == 1;
  if (!IsDone()) Show(ease(backwards ? 1 - fraction : fraction));
}

// By a copy, since the callback may replace itself.
void Timeline::Call(const std::function<void()>& callback) const {
  // Tests the target and not IsDone, since on_complete comes after End.
  if (callback && target) Guarded("a tween's callback", std::function(callback));
}

void ProgressTimeline::Begin() {
  if (begin_) begin_();
}

void ValueTimeline::Reverse() {
  // Takes the present value as the start now, so that the swap makes it the goal. The value then
  // jumps to the given one at once, without waiting for the delay.
  Begin();
  std::swap(*from_, value_.to);
  value_.set(*from_);
}

void ValueTimeline::Begin() {
  if (from_) return;
  const detail::TweenParts from = from_.emplace(value_.get());
  if (relative_) {
    value_.to += from;
  } else if (value_.is_angles) {
    // From 350 to 10 degrees the goal becomes 370, a turn of 20 and not of -340.
    for (int axis = 0; axis < 3; ++axis) value_.to[axis] = from[axis] + DeltaAngle(from[axis], value_.to[axis]);
  }
}

SequenceTimeline::SequenceTimeline(const Object& target) : Timeline(target, 0) {
  ease = [](float t) { return t; };
}

void SequenceTimeline::Append(const std::shared_ptr<Timeline>& item) {
  // Kept before Insert lengthens the sequence, so that Join can start at the same time.
  last_appended_ = seconds_;
  Insert(seconds_, item);
}

void SequenceTimeline::Insert(float time, const std::shared_ptr<Timeline>& item) {
  if (!item || item->in_sequence || item.get() == this) return;
  // Also keeps callbacks from changing the list while the parts are being gone through.
  if (begun_ || IsDone()) return item->End();
  item->in_sequence = true;
  // The part's delay and length are read here once, so they must be set before it is added.
  const float start = (time > 0 ? time : 0) + item->delay, end = float(start + item->Length());
  items_.insert(std::ranges::upper_bound(items_, start, {}, &Item::start), {start, end, item});
  seconds_ = std::max(seconds_, end);
}

void SequenceTimeline::End() {
  Timeline::End();
  for (const Item& item : items_) item.timeline->End();
}

void SequenceTimeline::Show(float progress) {
  const float time = progress * seconds_;
  time < shown_time_ ? GoBackTo(time) : GoOnTo(time);
}

void SequenceTimeline::GoOnTo(float time) {
  shown_time_ = time;
  for (const auto& [start, end, item] : items_) {
    // The parts are sorted by start, so none of the later ones is due either.
    if (time + kTimeTolerance < start || IsDone()) return;
    if (!item->IsDone() && !item->at_end_) item->Seek(time >= end ? item->Length() : std::max(0.f, time - start));
  }
}

void SequenceTimeline::GoBackTo(float time) {
  const float left = std::exchange(shown_time_, time);
  // Latest first, so that where parts set the same value, the earliest has the last word.
  for (auto each = items_.rbegin(); each != items_.rend() && !IsDone(); ++each) {
    const auto& [start, end, item] = *each;
    if (item->begun_ && !item->IsDone() && left + kTimeTolerance >= start && time < end) item->Seek(time - start);
  }
}

}  // namespace engine
