/*
 * Runs a released magic as a state machine in which Advance takes at most one step a tick. Steps
 * raise events, and OnEvent turns each matching container into a TimeLinePlayer in players_, which
 * later ticks play and remove. Attached elements, particles and revertible changes gather in their
 * own lists until ReleaseAll empties them on leaving the state. Players and elements also decide
 * when the magic is over, through IsCompleted.
 */
#include "game/sim/skills/magic_releaser.h"

#include <algorithm>
#include <stdexcept>

#include "game/core/log/debuger.h"
#include "game/sim/castle_perception.h"
#include "game/sim/skills/time_line_player.h"

namespace game::sim {
namespace {

void ExpireUnit(Character& unit) {
  unit.SubHp(std::max(unit.HP(), 0), /*can_dead=*/true);
  GObject::Destory(unit);
}

}  // namespace

UVector3 ReleaseAtTarget::TargetPosition() const { return ReleaserTarget->Position(); }

MagicReleaser::MagicReleaser(GControllor& controllor, Ref<IMagicReleaserView> view, Shared<const MagicData> magic,
                             ReleaseAtTarget target, std::vector<Shared<EffectBase>> effects,
                             const ReleaseOptions& options)
    : VisableElement(controllor, std::move(view)),
      Magic(magic ? std::move(magic) : MakeShared<const MagicData>()),
      RTarget(std::move(target)),
      RType(options.type),
      ConsumeValue(options.consume_value),
      TriggerDuration(options.trigger_duration),
      TriggerTimes(options.trigger_interval),
      effects_(std::move(effects)) {}

std::string MagicReleaser::ToString() const {
  if (buff_config_) return fmt::format("buff:{} xml:{}", buff_config_->ID, buff_config_->BuffResources);
  if (skill_config_) return fmt::format("skilld:{} xml:{}", skill_config_->ID, skill_config_->SkillResources);
  return fmt::format("magic:{} t:{}", Magic->name, EnumName(RType));
}

// What a character releases at itself plays on after it is gone, such as the effect of its death.
void MagicReleaser::Tick(GTime time) {
  if (!Releaser().IsAliveAble() && Target().IsAliveAble()) return Destory(*this);
  // Lines and elements go before Advance, so a start line that finishes in this tick lets the
  // trigger phase begin in the same tick. A line that Advance adds gets its first tick in the next
  // one.
  TickTimeLines(time);
  TickAttachedElements(time.DeltaTime);
  Advance(time.Time);
}

void MagicReleaser::Advance(float now) {
  using enum ReleaserStates;
  switch (state_) {
    case NOStart:
      state_ = Starting;
      OnEvent(EventType::EVENT_START);
      break;
    case Starting:
      if (IsStartLinePlaying()) break;
      state_ = Releasing;
      tick_start_time_ = now;
      Trigger(now);
      break;
    case Releasing:
      RepeatOrFinishTriggers(now);
      break;
    case ToComplete:
      state_ = Completing;
      OnEvent(EventType::EVENT_END);
      break;
    case Completing:
      if (IsCompleted()) state_ = Ended;
      break;
    case Ended:
      // Lines still running make the first tick here only stop them, and a later one destroys the
      // releaser. An attached element that is still enabled holds it back as well.
      if (IsCompleted()) Destory(*this);
      StopAllPlayer();
      break;
  }
}

void MagicReleaser::Trigger(float now) {
  last_tick_time_ = now;
  OnEvent(EventType::EVENT_TRIGGER);
}

void MagicReleaser::RepeatOrFinishTriggers(float now) {
  if (TriggerTimes > 0 && now < tick_start_time_ + TriggerDuration) {
    if (now > last_tick_time_ + TriggerTimes) Trigger(now);
  } else if (IsCompleted()) {
    state_ = ReleaserStates::ToComplete;
  }
}

bool MagicReleaser::IsCompleted() const {
  if (!Enable()) return true;
  // Before the start there are no players yet, and the empty list would otherwise pass for a
  // finished one.
  if (state_ == ReleaserStates::NOStart) return false;
  return std::ranges::all_of(players_, [](const auto& player) { return player->IsFinshed(); }) &&
         std::ranges::none_of(objs_, [](const auto& attached) { return attached.element->Enable(); });
}

bool MagicReleaser::IsStartLinePlaying() const {
  // start_layout_ outlives the player's removal from players_. A line that was stopped is
  // destroyed without being finished, so both flags are checked; otherwise the starting phase
  // would wait for it for ever.
  return start_layout_ && !start_layout_->IsFinshed() && !start_layout_->IsDestroyed();
}

bool MagicReleaser::IsLayoutStartFinish() const {
  return state_ == ReleaserStates::Starting ? !IsStartLinePlaying() : state_ != ReleaserStates::NOStart;
}

void MagicReleaser::ToCompleted() {
  if (state_ == ReleaserStates::Releasing) {
    state_ = ReleaserStates::ToComplete;
    StopAllPlayer();
  } else {
    state_ = ReleaserStates::Ended;
  }
}

// Relies on the declaration order of ReleaserStates: earlier phases jump to ToComplete, later ones
// stay as they are. Before the first tick this skips EVENT_START altogether.
void MagicReleaser::Dispel() { state_ = std::max(state_, ReleaserStates::ToComplete); }

void MagicReleaser::OnEvent(EventType event_type) {
  last_event_ = event_type;
  for (const EventContainer& container : Magic->Containers) {
    if (container.type != event_type) continue;
    const Shared<TimeLinePlayer> player = PlayerFor(container);
    if (!player) continue;
    PlayLayout(player);
    // The exchange yields the previous start line, so a second playable EVENT_START container
    // throws. The state is set to Ended and the lines are stopped first, which leaves the releaser
    // able to wind down if it is ticked again.
    if (event_type == EventType::EVENT_START && std::exchange(start_layout_, player)) {
      state_ = ReleaserStates::Ended;
      StopAllPlayer();
      throw std::runtime_error("Start layout must have one!");
    }
  }
}

// An empty layoutPath is refused even when the container carries its own line. The player keeps a
// pointer to the container, which stays valid because Magic is held for the releaser's whole life.
Shared<TimeLinePlayer> MagicReleaser::PlayerFor(const EventContainer& container) {
  if (container.layoutPath.empty()) {
    Debuger::LogErrorFormat("{0}->layoutpath is null", *this);
    return nullptr;
  }
  auto line = container.line ? container.line : Per()->View()->GetTimeLineByPath(container.layoutPath);
  if (!line) {
    Debuger::LogErrorFormat("{0}->no time line {1}", *this, container.layoutPath);
    return nullptr;
  }
  return MakeShared<TimeLinePlayer>(std::move(line), *this, &container);
}

// A layout may add players, which get their first tick in this pass, or stop them all.
void MagicReleaser::TickTimeLines(GTime time) {
  for (size_t i = 0; i < players_.size();) {
    // This copy keeps the player alive if one of its layouts stops all lines during the tick.
    const Shared<TimeLinePlayer> player = players_[i];
    if (player->Tick(time)) {
      // Erased by value, since the list may have changed during the tick and i may no longer be
      // its place. i stays put, as the next player has moved into the gap.
      std::erase(players_, player);
      player->Destory();
    } else {
      ++i;
    }
  }
}

void MagicReleaser::StopAllPlayer() {
  // The list is emptied before the players are destroyed, so their end actions can add or stop
  // lines without disturbing this loop.
  for (const auto& player : std::exchange(players_, {})) player->Destory();
}

bool MagicReleaser::IsRuning(EventType type) const {
  return std::ranges::any_of(players_,
                             [&](const auto& player) { return !player->IsFinshed() && player->Type() == type; });
}

float MagicReleaser::GetLayoutTimeByPath(std::string_view path) const {
  const auto found = std::ranges::find(players_, path, &TimeLinePlayer::LayoutPath);
  return found == players_.end() ? -1 : (*found)->PlayTime();
}

// Attaching an element twice keeps its first time limit. A time of 0 is a limit too, and runs out
// at the next pass.
void MagicReleaser::AttachElement(Shared<GObject> element, float time) {
  if (std::ranges::count(objs_, element, &AttachedElement::element) > 0) return;
  objs_.push_back({std::move(element), time >= 0 ? std::optional(time) : std::nullopt});
}

void MagicReleaser::TickAttachedElements(float delta_time) {
  // The dead are removed before their events are raised, one EVENT_UNIT_DEAD for each. Elements
  // that are not characters are not expired when their time runs out.
  size_t gone = std::erase_if(objs_, [](const auto& attached) { return !attached.element->IsAliveAble(); });
  for (; gone > 0; --gone) OnEvent(EventType::EVENT_UNIT_DEAD);

  for (auto& [element, time_left] : objs_) {
    if (!time_left) continue;
    *time_left -= delta_time;
    if (*time_left > 0) continue;
    if (const auto unit = element.As<Character>()) ExpireUnit(*unit);
  }
}

void MagicReleaser::ModifyProperty(Character& target, proto::RiskerPropertyType property, AddType add_type,
                                   float add_value, bool need_revert) {
  target.ModifyValue(property, add_type, add_value);
  // Records the change rather than the old value, so reverting leaves what others changed in the
  // meantime.
  if (need_revert) reverts_.push_back({target, property, add_type, add_value});
}

void MagicReleaser::Lock(Character& target, proto::ActionLockType type, bool need_revert) {
  target.Lock.Lock(type);
  if (need_revert) action_reverts_.push_back({target, type, /*is_lock=*/true});
}

void MagicReleaser::UnLock(Character& target, proto::ActionLockType type, bool need_revert) {
  target.Lock.Unlock(type);
  if (need_revert) action_reverts_.push_back({target, type, /*is_lock=*/false});
}

void MagicReleaser::OnExitState() {
  ReleaseAll();
  VisableElement::OnExitState();
}

void MagicReleaser::ReleaseAll() {
  RevertChanges();
  // Each list is swapped out before it is walked, so a second call finds nothing left to undo or
  // destroy.
  for (const AttachedElement& attached : std::exchange(objs_, {})) Destory(*attached.element);
  StopAllPlayer();
  for (const Ref<IParticlePlayer>& particle : std::exchange(particles_, {})) {
    if (particle) particle->DestoryParticle();
  }
  Target().DropExpiredWatchers();
}

void MagicReleaser::RevertChanges() {
  for (const auto& [target, property, add_type, add_value] : std::exchange(reverts_, {})) {
    // Adds the opposite amount, so a change of 30 is undone by -30 with the same AddType. Targets
    // that are no longer enabled are skipped.
    if (IsEnabled(target)) target->ModifyValue(property, add_type, -add_value);
  }
  for (const auto& [target, type, is_lock] : std::exchange(action_reverts_, {})) {
    if (!IsEnabled(target)) continue;
    if (is_lock) {
      target->Lock.Unlock(type);
    } else {
      target->Lock.Lock(type);
    }
  }
}

}  // namespace game::sim
