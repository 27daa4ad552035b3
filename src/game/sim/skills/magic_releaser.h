#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/sim/elements/visable_element.h"
#include "game/sim/skills/magic_data.h"

namespace game::sim {

enum class ReleaserStates { NOStart, Starting, Releasing, ToComplete, Completing, Ended };

// Who releases a magic, and at whom; they may be the same.
struct ReleaseAtTarget {
  Shared<Character> Releaser;
  Shared<Character> ReleaserTarget;

  UVector3 TargetPosition() const;
};

// How a magic is released. The defaults suit one that is only to be seen.
struct ReleaseOptions {
  ReleaserType type = ReleaserType::EffectView;
  // Rows of SkillEffectGroup.
  std::span<const int32_t> effect_group;
  // What the owner paid.
  int32_t consume_value = 0;
  // EVENT_TRIGGER repeats for so many seconds, at this interval; it comes once when that is not positive.
  float trigger_duration = -1;
  float trigger_interval = -1;
};

// One running skill, buff or visual effect. It plays the time lines of its magic's events, keeps what they spawn, ends
// when all of that has finished, and undoes its changes when it leaves the state.
class MagicReleaser final : public VisableElement<IMagicReleaserView> {
 public:
  // Without a magic it plays nothing.
  MagicReleaser(GControllor& controllor, Ref<IMagicReleaserView> view, Shared<const MagicData> magic,
                ReleaseAtTarget target, std::vector<Shared<EffectBase>> effects, const ReleaseOptions& options);

  std::string ToString() const;
  Character& Releaser() const { return *RTarget.Releaser; }
  Character& Target() const { return *RTarget.ReleaserTarget; }
  const std::vector<Shared<EffectBase>>& Effects() const { return effects_; }

  // One step of its life.
  void Tick(GTime time);
  ReleaserStates State() const { return state_; }
  bool IsCompleted() const;
  bool IsLayoutStartFinish() const;
  // Ends it early. EVENT_END is raised only if it was in its trigger phase.
  void ToCompleted();
  // Ends it with EVENT_END, letting the running lines finish. Does nothing to one that is ending already.
  void Dispel();

  void OnEvent(EventType event_type);
  std::optional<EventType> LastEvent() const { return last_event_; }
  void PlayLayout(Shared<TimeLinePlayer> player) { players_.push_back(std::move(player)); }
  void StopAllPlayer();
  bool IsRuning(EventType type) const;
  // The seconds that the line has played; -1 when it is not playing.
  float GetLayoutTimeByPath(std::string_view path) const;

  // A character dies after `time` seconds, unless that is negative.
  void AttachElement(Shared<GObject> element, float time = -1);
  int32_t UnitCount() const { return static_cast<int32_t>(objs_.size()); }
  void AttachParticle(Ref<IParticlePlayer> particle) { particles_.push_back(std::move(particle)); }

  void ModifyProperty(Character& target, proto::RiskerPropertyType property, AddType add_type, float add_value,
                      bool need_revert);
  void Lock(Character& target, proto::ActionLockType type, bool need_revert);
  void UnLock(Character& target, proto::ActionLockType type, bool need_revert);

  void SetParam(std::vector<std::string> params) { params_ = std::move(params); }
  using GObject::Item;
  // Empty when no list was set; throws a std::out_of_range for an index outside it.
  std::string Item(int32_t index) const { return params_ ? params_->at(index) : std::string(); }
  void AttachSkillConfig(Ptr<const row::Skill> config) { skill_config_ = config; }
  void AttachBuffConfig(Ptr<const row::SkillBuff> config) { buff_config_ = config; }
  Ptr<const row::Skill> AttachedSkillConfig() const { return skill_config_; }
  Ptr<const row::SkillBuff> AttachedBuffConfig() const { return buff_config_; }

  const Shared<const MagicData> Magic;
  const ReleaseAtTarget RTarget;
  const ReleaserType RType;
  const int32_t ConsumeValue;
  const float TriggerDuration;
  const float TriggerTimes;

 private:
  struct AttachedElement {
    Shared<GObject> element;
    std::optional<float> time_left;
  };
  struct RevertData {
    Ref<Character> target;
    proto::RiskerPropertyType property;
    AddType add_type;
    float add_value;
  };
  struct RevertActionLock {
    Ref<Character> target;
    proto::ActionLockType type;
    bool is_lock;
  };

  void OnExitState() override;
  void Advance(float now);
  void Trigger(float now);
  void RepeatOrFinishTriggers(float now);
  bool IsStartLinePlaying() const;
  Shared<TimeLinePlayer> PlayerFor(const EventContainer& container);
  void TickTimeLines(GTime time);
  void TickAttachedElements(float delta_time);
  void RevertChanges();
  void ReleaseAll();

  ReleaserStates state_ = ReleaserStates::NOStart;
  std::vector<Shared<EffectBase>> effects_;
  std::vector<Shared<TimeLinePlayer>> players_;
  Shared<TimeLinePlayer> start_layout_;
  std::vector<AttachedElement> objs_;
  std::vector<Ref<IParticlePlayer>> particles_;
  std::vector<RevertData> reverts_;
  std::vector<RevertActionLock> action_reverts_;
  std::optional<EventType> last_event_;
  float last_tick_time_ = -1;
  float tick_start_time_ = -1;
  std::optional<std::vector<std::string>> params_;
  Ptr<const row::SkillBuff> buff_config_;
  Ptr<const row::Skill> skill_config_;
};

}  // namespace game::sim
