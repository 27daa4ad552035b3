#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "game/core/prelude.h"

namespace game {

class ActorTrackGroup;
class TimelineItem;

enum class CutsceneState { Inactive = 0, Playing = 1, PreviewPlaying = 2, Scrubbing = 3, Paused = 4 };

// A time line of items below its node, played on game time. Items that sit below an `ActorTrackGroup` act on that
// group's actor; the others act on the game as a whole. The end (played out, skipped or stopped) raises `Finished`
// before `Stop` returns.
class Cutscene : public Component {
 public:
  void OnUpdate() override;
  void OnDestroyed() override;

  // From the start; while paused, the same as `Resume`.
  void Play();
  void Pause();
  void Resume();
  // Only a skippable cutscene: runs every item to the end, then stops.
  void Skip();
  void Stop();
  // Moves the play head there: events passed fire, events gone back over are reversed, spans enter and leave.
  void SetRunningTime(float time);
  // Jumps to `from` without running what lies before it, then runs the rest to the end and stops.
  void JumpToEnd(float from);

  CutsceneState State() const { return state_; }
  float RunningTime() const { return running_time_; }
  // Set by `Play`, so that items know the game and not a preview runs them.
  bool PlayedByPlay() const { return played_by_play_; }

  float Duration = 0;
  bool IsSkippable = true;
  FIELDS(Duration, IsSkippable)

  engine::Signal<Cutscene&> Finished;

 private:
  void Gather();
  // Runs the items from the current time to `time`.
  void Advance(float time, float delta);
  void ForEachItem(const std::function<void(TimelineItem&)>& visit);

  std::vector<Ref<TimelineItem>> items_;
  CutsceneState state_ = CutsceneState::Inactive;
  float running_time_ = 0;
  bool played_by_play_ = false;
};

// What every time-line item has: where it starts, and for a span how long it runs.
class TimelineItem : public Component {
 public:
  float Firetime = 0;
  float Duration = 0;
  FIELDS(Firetime, Duration)

  // The cutscene that runs it, or none outside one.
  Ref<Cutscene> GetCutscene() const { return cutscene_; }
  bool PlayedByPlay() const { return cutscene_ && cutscene_->PlayedByPlay(); }

  virtual void Pause() {}
  virtual void Resume() {}
  virtual void Stop() {}

 private:
  friend class Cutscene;
  // The item's own moves of the play head; `time` is the cutscene's.
  virtual void Enter(float time, float delta) = 0;
  virtual void GoBack(float time) = 0;
  virtual void Finish() = 0;

  Ref<Cutscene> cutscene_;

 protected:
  void Reset() { done_ = started_ = false; }
  void GoBackOverSpan(float time);
  // The group's actor, for items below an actor track group.
  std::vector<Ref<Node>> Actors() const;

  bool started_ = false;
  bool done_ = false;
};

// Fires once when the play head passes its time; reversed when the head goes back over it.
class TimelineGlobalEvent : public TimelineItem {
 public:
  virtual void Trigger() = 0;
  virtual void Reverse() {}

 private:
  void Enter(float time, float delta) final;
  void GoBack(float time) final;
  void Finish() final {}
};

// A span: a trigger at its start, an update every frame inside it with the time inside the span, and an end.
class TimelineGlobalAction : public TimelineItem {
 public:
  virtual void Trigger() = 0;
  virtual void UpdateTime(float time, float delta) {}
  virtual void End() {}

 private:
  void Enter(float time, float delta) final;
  void GoBack(float time) final;
  void Finish() final;
};

// Fires once for each actor of its group.
class TimelineActorEvent : public TimelineItem {
 public:
  virtual void Trigger(Node& actor) = 0;
  virtual void Reverse(Node& actor) {}

 private:
  void Enter(float time, float delta) final;
  void GoBack(float time) final;
  void Finish() final {}
};

// A span run for each actor of its group.
class TimelineActorAction : public TimelineItem {
 public:
  virtual void Trigger(Node& actor) = 0;
  virtual void UpdateTime(Node& actor, float time, float delta) {}
  virtual void End(Node& actor) {}

 private:
  void Enter(float time, float delta) final;
  void GoBack(float time) final;
  void Finish() final;
};

// The items below it act on its actor: a stand-in authored in the template, which a dynamic actor named by `ActorTag`
// replaces when the game plays the cutscene.
class ActorTrackGroup : public Component {
 public:
  Ref<Node> GetActor();

  Ref<Node> Actor;
  std::string ActorTag;
  FIELDS(Actor, ActorTag)
};

}  // namespace game
