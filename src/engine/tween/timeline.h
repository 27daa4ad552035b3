// What a `Tween` is a handle of.
#pragma once

#include <optional>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

// Something that can be shown at any moment of its length, with delay, loops and callbacks.
class Timeline {
 public:
  Timeline(const Object& target, float seconds);
  virtual ~Timeline() = default;

  // Can become true without End having been called, when the target goes.
  bool IsDone() const { return ended_ || !target; }
  // Of all rounds, without the delay. An endless one counts as one round.
  double Length() const { return double(seconds_) * std::max(loops, 1); }

  void Advance(float step);
  void Complete();
  virtual void End();

  virtual void MakeRelative() {}
  virtual void Reverse() {}

  const Ref<const Object> target;
  std::string id;
  std::function<float(float)> ease;
  std::function<void()> on_start, on_step, on_complete;
  float delay = 0;
  int loops = 1;
  LoopKind loop_kind = LoopKind::kRestart;
  bool unscaled = false;
  // The sequence seeks this one, and the player leaves it alone.
  bool in_sequence = false;

 protected:
  // Runs before anything is shown, once the delay is over.
  virtual void Begin() {}
  // Gets the eased progress, which may lie outside 0 to 1.
  virtual void Show(float progress) = 0;
  // Before another round from the start.
  virtual void Rewind() {}

  // The length of one round. A sequence grows it as parts are added.
  float seconds_;

 private:
  // A sequence seeks its parts directly, without Advance, and reads how far they are.
  friend class SequenceTimeline;

  // `time` counts from the end of the delay.
  void Seek(double time);
  void EnterRound(int64_t round);
  void ShowRound(int64_t round, float fraction);
  void Call(const std::function<void()>& callback) const;

  // Includes the delay.
  double elapsed_ = 0;
  int64_t round_ = 0;
  bool begun_ = false;
  // Lets on_complete run only when the end is newly reached. Going back clears it.
  bool at_end_ = false;
  bool ended_ = false;
};

// Hands its progress to a function and holds no value of its own.
class ProgressTimeline : public Timeline {
 public:
  ProgressTimeline(const Object& target, float seconds, std::function<void(float)> show, std::function<void()> begin)
      : Timeline(target, seconds), show_(std::move(show)), begin_(std::move(begin)) {}

 private:
  void Begin() override;
  void Show(float progress) override { show_(progress); }

  std::function<void(float)> show_;
  std::function<void()> begin_;
};

// Blends between two values, the first of which is read when it begins.
class ValueTimeline : public Timeline {
 public:
  ValueTimeline(const Object& target, float seconds, detail::TweenedValue value)
      : Timeline(target, seconds), value_(std::move(value)) {}

  void MakeRelative() override { relative_ = true; }
  void Reverse() override;

 private:
  void Begin() override;
  void Show(float progress) override { value_.set(glm::mix(*from_, value_.to, double(progress))); }

  detail::TweenedValue value_;
  // Empty until Begin or Reverse has read the value. Once it is set, Begin does nothing more.
  std::optional<detail::TweenParts> from_;
  bool relative_ = false;
};

// Plays other timelines at set times within its own length.
class SequenceTimeline : public Timeline {
 public:
  explicit SequenceTimeline(const Object& target);

  void Append(const std::shared_ptr<Timeline>& item);
  void Join(const std::shared_ptr<Timeline>& item) { Insert(last_appended_, item); }
  void Insert(float time, const std::shared_ptr<Timeline>& item);
  void End() override;

 private:
  struct Item {
    // In the sequence's time, with the part's delay already counted into the start.
    float start, end;
    std::shared_ptr<Timeline> timeline;
  };

  void Show(float progress) override;
  void Rewind() override { GoBackTo(kBeforeStart); }
  void GoOnTo(float time);
  void GoBackTo(float time);

  // Below 0, the earliest possible start, so that a rewind also reaches parts of no length at 0
  // and they can complete again.
  static constexpr float kBeforeStart = -1;
  std::vector<Item> items_;  // by start
  float last_appended_ = 0;
  // Tells Show whether to go on or back.
  float shown_time_ = kBeforeStart;
};

}  // namespace engine
