/*
 * Moves a play head along a list of items sorted by start time and tells each item when the head
 * enters, passes or goes back over it. `Play` gathers the items, `OnUpdate` advances them by game
 * time, and `Stop` ends and resets them before raising `Finished`. Jumps go through the same
 * `Advance` as frames do, so items see one path for both. Each item keeps its own `started_` and
 * `done_` flags, which decide whether it triggers, updates or ends.
 */
#include "game/story/cutscene/cutscene.h"

#include <algorithm>

#include "engine/scene/component_type.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace game {

REGISTER_COMPONENT(Cutscene);
REGISTER_COMPONENT(ActorTrackGroup);

void Cutscene::OnUpdate() {
  if (state_ != CutsceneState::Playing) return;
  const float delta = Time::Delta();
  const float time = running_time_ + delta;
  // The head is held at `Duration`: at 9.98 of 10, a frame of 0.05 advances to 10, not 10.03, and
  // then stops. The state is asked again because an item may have stopped or paused the cutscene
  // meanwhile.
  Advance(std::min(time, Duration), delta);
  if (state_ == CutsceneState::Playing && time >= Duration) Stop();
}

void Cutscene::OnDestroyed() { Finished.DisconnectAll(); }

void Cutscene::Play() {
  if (state_ == CutsceneState::Paused) return Resume();
  if (state_ != CutsceneState::Inactive) return;
  Gather();
  // Must be set before the first `Advance`, as items at time 0 may ask for it in their trigger.
  played_by_play_ = true;
  // Each cast actor takes its stand-in's place now, also in a group that no item moves.
  for (const Ref<ActorTrackGroup>& group : GetNode().GetAllInTree<ActorTrackGroup>()) {
    if (group) group->GetActor();
  }
  running_time_ = 0;
  state_ = CutsceneState::Playing;
  // Fires the items that start at 0 within this call instead of on the next frame.
  Advance(0, 0);
}

void Cutscene::Pause() {
  if (state_ != CutsceneState::Playing) return;
  state_ = CutsceneState::Paused;
  ForEachItem([](TimelineItem& item) { item.Pause(); });
}

void Cutscene::Resume() {
  if (state_ != CutsceneState::Paused) return;
  state_ = CutsceneState::Playing;
  ForEachItem([](TimelineItem& item) { item.Resume(); });
}

void Cutscene::Skip() {
  if (!IsSkippable || state_ == CutsceneState::Inactive) return;
  SetRunningTime(Duration);
  Stop();
}

void Cutscene::Stop() {
  if (state_ == CutsceneState::Inactive) return;
  // Set first, so that an item which calls `Stop` from its own end returns at once instead of
  // ending everything twice.
  state_ = CutsceneState::Inactive;
  ForEachItem([](TimelineItem& item) {
    item.Finish();
    item.Stop();
    item.Reset();
  });
  running_time_ = 0;
  // Raised last: listeners find the cutscene inactive, at time 0 and with its items reset.
  Finished.Emit(*this);
}

void Cutscene::SetRunningTime(float time) {
  if (state_ == CutsceneState::Inactive) return;
  Advance(std::clamp(time, 0.f, Duration), 0);
}

void Cutscene::JumpToEnd(float from) {
  if (state_ == CutsceneState::Inactive) return;
  from = std::clamp(from, 0.f, Duration);
  if (from > running_time_) {
    ForEachItem([from](TimelineItem& item) {
      // Marked done without a trigger. With `from` at 8, an unfired event at 3 is passed over,
      // while a span from 6 to 10 still starts, 2 into its time. Spans already started are left
      // alone so that they still get their end.
      if (!item.started_ && item.Firetime + item.Duration < from) item.done_ = true;
    });
  }
  SetRunningTime(from);
  SetRunningTime(Duration);
  Stop();
}

void Cutscene::Gather() {
  items_.clear();
  for (const Ref<TimelineItem>& item : GetNode().GetAllInTree<TimelineItem>()) {
    item->cutscene_ = this;
    item->Reset();
    items_.push_back(item);
  }
  // Stable, so items with the same start time keep their order in the tree.
  std::ranges::stable_sort(items_, {}, [](const Ref<TimelineItem>& item) { return item->Firetime; });
}

void Cutscene::Advance(float time, float delta) {
  // Going back undoes the latest items first, the reverse of the order in which they fired.
  if (time < running_time_) {
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
      if (*item) (*item)->GoBack(time);
    }
  }
  running_time_ = time;
  ForEachItem([&](TimelineItem& item) { item.Enter(time, delta); });
}

// Over a copy: an item may end the cutscene, or destroy other items.
void Cutscene::ForEachItem(const std::function<void(TimelineItem&)>& visit) {
  const std::vector<Ref<TimelineItem>> items = items_;
  for (const Ref<TimelineItem>& item : items) {
    if (item) visit(*item);
  }
}

// Looked up anew on each call. The result holds one node at most, and is empty without a group or
// an actor.
std::vector<Ref<Node>> TimelineItem::Actors() const {
  const Ref<ActorTrackGroup> group = GetNode().GetInParents<ActorTrackGroup>();
  if (!group) return {};
  const Ref<Node> actor = group->GetActor();
  if (!actor) return {};
  return {actor};
}

// A span that the play head leaves backwards ends, and starts again when the head comes back.
void TimelineItem::GoBackOverSpan(float time) {
  // For a span from 2 to 5: back to 6 changes nothing; back to 1 ends it, unless it had already
  // ended, and resets it; back to 4 only clears `done_`, so it updates and ends again without a
  // second trigger.
  if (!started_ || time >= Firetime + Duration) return;
  if (time < Firetime) {
    Finish();
    Reset();
  } else {
    done_ = false;
  }
}

void TimelineGlobalEvent::Enter(float time, float) {
  if (done_ || time < Firetime) return;
  done_ = true;
  Trigger();
}

void TimelineGlobalEvent::GoBack(float time) {
  if (!done_ || time >= Firetime) return;
  done_ = false;
  Reverse();
}

void TimelineActorEvent::Enter(float time, float) {
  if (done_ || time < Firetime) return;
  // Done even when there is no actor, so the event does not wait for one to appear.
  done_ = true;
  for (const Ref<Node>& actor : Actors()) {
    if (actor) Trigger(*actor);
  }
}

void TimelineActorEvent::GoBack(float time) {
  if (!done_ || time >= Firetime) return;
  done_ = false;
  for (const Ref<Node>& actor : Actors()) {
    if (actor) Reverse(*actor);
  }
}

void TimelineGlobalAction::Enter(float time, float delta) {
  if (done_ || time < Firetime) return;
  if (!started_) {
    started_ = true;
    Trigger();
  }
  const float end = Firetime + Duration;
  // The time inside the span never exceeds its length. One jump from 0 to 9 over a span from 2 to
  // 5 triggers it, updates it once with 3, and ends it.
  UpdateTime(std::min(time, end) - Firetime, delta);
  if (time >= end) Finish();
}

void TimelineGlobalAction::GoBack(float time) { GoBackOverSpan(time); }

void TimelineGlobalAction::Finish() {
  // A span that never started, or has already ended, gets no `End`; this lets `Stop` call it on
  // every item.
  if (!started_ || done_) return;
  done_ = true;
  End();
}

void TimelineActorAction::Enter(float time, float delta) {
  if (done_ || time < Firetime) return;
  const std::vector<Ref<Node>> actors = Actors();
  if (!started_) {
    started_ = true;
    for (const Ref<Node>& actor : actors) {
      if (actor) Trigger(*actor);
    }
  }
  const float end = Firetime + Duration;
  for (const Ref<Node>& actor : actors) {
    if (actor) UpdateTime(*actor, std::min(time, end) - Firetime, delta);
  }
  if (time >= end) Finish();
}

void TimelineActorAction::GoBack(float time) { GoBackOverSpan(time); }

void TimelineActorAction::Finish() {
  if (!started_ || done_) return;
  done_ = true;
  for (const Ref<Node>& actor : Actors()) {
    if (actor) End(*actor);
  }
}

}  // namespace game
