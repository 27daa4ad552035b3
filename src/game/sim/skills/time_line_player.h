#pragma once

#include <functional>
#include <span>
#include <vector>

#include "game/sim/kernel/g_time.h"
#include "game/sim/skills/magic_data.h"

namespace game::sim {

// Plays one time line for a releaser, which owns it and whose magic holds the container.
class TimeLinePlayer {
 public:
  TimeLinePlayer(Shared<const TimeLine> line, MagicReleaser& releaser, Ptr<const EventContainer> type_event = nullptr)
      : line_(std::move(line)), releaser_(releaser), type_event_(type_event) {}

  // The first tick only starts the clock; later ones start the layouts whose points have passed. Returns `IsFinshed`.
  bool Tick(GTime time);
  // Removes its particles and runs the actions that wait for its end. It starts nothing afterwards.
  void Destory();
  // Starts the line again at the next tick, unless it has been started again so many times.
  void Repeat(int32_t max_times);
  void AttachParticle(Ref<IParticlePlayer> particle) { particles_.push_back(std::move(particle)); }
  void OnDestory(std::function<void()> action) { on_destory_actions_.push_back(std::move(action)); }

  MagicReleaser& Releaser() const { return releaser_; }
  Ptr<const EffectGroup> FindGroupByKey(std::string_view effect_key) const;
  std::span<const EffectGroup> AllEffectGroup() const;
  std::string_view LayoutPath() const;
  std::optional<EventType> Type() const;
  float PlayTime() const { return total_time_; }
  bool IsFinshed() const { return is_finshed_; }
  bool IsDestroyed() const { return is_destroyed_; }

 private:
  void StartLayoutsBetween(float after, float until);

  Shared<const TimeLine> line_;
  MagicReleaser& releaser_;
  Ptr<const EventContainer> type_event_;
  std::vector<Ref<IParticlePlayer>> particles_;
  std::vector<std::function<void()>> on_destory_actions_;
  float start_time_ = 0;
  // The points up to this many seconds into the line have been started.
  float played_until_ = 0;
  float total_time_ = 0;
  int32_t current_repeat_time_ = 0;
  bool is_started_ = false;
  bool is_finshed_ = false;
  bool is_destroyed_ = false;
};

}  // namespace game::sim
