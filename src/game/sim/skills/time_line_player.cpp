/*
 * Plays a time line by starting, on each tick, the points passed since the tick before. Repeat and
 * Destory can be called by a layout while Tick is running, so they only set flags that Tick and
 * StartLayoutsBetween check afterwards, besides the clean-up in Destory.
 */
#include "game/sim/skills/time_line_player.h"

#include "game/sim/skills/layout_base_logic.h"
#include "game/sim/skills/layouts.h"
#include "game/sim/views/element_views.h"

namespace game::sim {
namespace {

// So that a point at 0 seconds is still to come.
constexpr float kJustBeforeStart = -0.001f;

}  // namespace

bool TimeLinePlayer::Tick(GTime time) {
  if (!is_started_) {
    is_started_ = true;
    start_time_ = time.Time;
    played_until_ = kJustBeforeStart;
    return false;
  }
  const float elapsed = time.Time - start_time_;
  StartLayoutsBetween(std::exchange(played_until_, elapsed), elapsed);
  // A layout that called Repeat has cleared is_started_, so the line does not finish here and the
  // next tick restarts its clock.
  const bool is_replaying = !is_started_;
  total_time_ = is_replaying ? 0 : elapsed;
  is_finshed_ = !is_replaying && elapsed > line_->Time;
  return is_finshed_;
}

void TimeLinePlayer::StartLayoutsBetween(float after, float until) {
  for (const TimePoint& point : line_->Points) {
    if (is_destroyed_) return;  // a layout can end its own releaser
    // Leaving out the lower bound starts a point only once: with ticks at 0.5 and 1.0, a point at
    // 0.5 belongs to the first alone.
    if (!(after < point.Time && point.Time <= until)) continue;
    if (const auto layout = line_->FindLayoutByGuid(point.GUID)) {
      Guarded("a skill's time line", [&] { LayoutBaseLogic::EnableLayout(*layout, *this); });
    }
  }
}

void TimeLinePlayer::Destory() {
  is_destroyed_ = true;
  // Swapping the lists out makes a second call harmless. Particles that refuse CanDestory are left
  // playing.
  for (const Ref<IParticlePlayer>& particle : std::exchange(particles_, {})) {
    if (particle && particle->CanDestory()) particle->DestoryParticle();
  }
  for (const auto& action : std::exchange(on_destory_actions_, {})) action();
}

// Counts restarts, not plays: a limit of 2 lets the line run three times.
void TimeLinePlayer::Repeat(int32_t max_times) {
  if (current_repeat_time_ >= max_times) return;
  ++current_repeat_time_;
  is_started_ = false;
}

// Without a container the result is an empty group; null means that the container lacks the key.
Ptr<const EffectGroup> TimeLinePlayer::FindGroupByKey(std::string_view effect_key) const {
  static const EffectGroup kEmptyGroup;
  return type_event_ ? type_event_->FindGroupByKey(effect_key) : &kEmptyGroup;
}

std::span<const EffectGroup> TimeLinePlayer::AllEffectGroup() const {
  return type_event_ ? type_event_->effectGroup : std::span<const EffectGroup>();
}

std::string_view TimeLinePlayer::LayoutPath() const {
  return type_event_ ? type_event_->layoutPath : std::string_view();
}

std::optional<EventType> TimeLinePlayer::Type() const {
  return type_event_ ? std::optional(type_event_->type) : std::nullopt;
}

}  // namespace game::sim
