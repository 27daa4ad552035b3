#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/sim/elements/action_lock.h"
#include "game/sim/elements/complex_value.h"
#include "game/sim/elements/visable_element.h"
#include "game/sim/skills/character_skill_data.h"
#include "game/sim/skills/dispose_watcher.h"
#include "game/sim/views/character_views.h"

namespace game::sim {

using PropertyValues = google::protobuf::RepeatedPtrField<proto::RiskerPropertyValue>;

// For example `PropertiesOf({{proto::MaxHp, 100}, {proto::Attack, 12}})`.
PropertyValues PropertiesOf(std::initializer_list<std::pair<proto::RiskerPropertyType, int32_t>> values);
// The first value of that type; 0 when there is none.
int32_t GetValueByType(const proto::RiskerInfo& info, proto::RiskerPropertyType type);

// What every character is made from.
struct CharacterSetup {
  std::string name;
  const PropertyValues& properties;
  int32_t camp_type = proto::CT_Risker;
  int32_t level = 0;
};

struct DeadArgs {
  Character& Attacker;
};

// An adventurer, monster, NPC or summoned unit. It stays in the state when it dies, until its maker destroys it.
class Character : public VisableElement<ICharacterView> {
  // What `TickAi` reads on every tick of the state, side by side and beside `Lock`, so that a tick without a step of
  // the tree costs a cache line or two.
  Shared<ai::AITreeRoot> ai_root_;
  std::vector<Shared<ai::AITreeRoot>> next_;
  int tick_ai_count_ = 0;
  // Whether `Lock` forbids the tree to step, as its changes tell.
  bool is_ai_locked_ = false;

 public:
  // A tree runs on every so many ticks of the state.
  static constexpr int NEED_TICK_COUNT = 6;

  std::string ToString() const { return fmt::format("[{}]{}", Index(), Name); }

  // Properties.

  // None for a kind that the schema lacks.
  Ptr<ComplexValue> operator[](proto::RiskerPropertyType type);
  Ptr<const ComplexValue> operator[](proto::RiskerPropertyType type) const;
  int32_t FinalValue(proto::RiskerPropertyType type) const { return (*this)[type]->FinalValue(); }
  // Sets the base parts. Unknown kinds are passed over.
  void UpdateProperties(const PropertyValues& properties);
  void ModifyValue(proto::RiskerPropertyType property, AddType add_type, float result_value);

  // Health and mana. A negative amount throws a std::invalid_argument.

  int32_t HP() const { return (*this)[proto::Hp]->BaseValue(); }
  int32_t MP() const { return (*this)[proto::Mp]->BaseValue(); }
  // Raising it from 0 revives the character.
  void SetHP(int32_t hp) { (*this)[proto::Hp]->SetBaseValue(hp); }
  void SetMP(int32_t mp) { (*this)[proto::Mp]->SetBaseValue(mp); }
  float HPRate() const;
  float MPRate() const;
  bool Dead() const { return HP() == 0; }
  void ResetHpAndMp();
  // False for the dead, and unless `can_dead` for more than is left. Taking exactly what is left always kills.
  bool SubHp(int32_t hp, bool can_dead);
  // False for the dead.
  bool AddHp(int32_t hp);
  bool SubMP(int32_t mp);
  void AddMP(int32_t mp);

  // Fighting.

  // Returns whether it killed.
  bool Damage(Character& attacker, int32_t damage);
  void FireEvent(RiskerEventType event_type);
  // A buff that ends when the character is revived.
  void AttcheDeathBuff(MagicReleaser& releaser);
  bool HasDeathBuff() const { return !death_attched_buffs_.empty(); }
  void ClearDeathBuff();
  void AttachDisposeWather(DisposeWatcher watch);
  // Counts a hit or an attack towards the end of its buffs.
  void CheckBuffDispose(proto::SkillBuffDisposedType type);
  void DropExpiredWatchers();
  const std::vector<DisposeWatcher>& DisposeWatchers() const { return dispose_watchers_; }

  // Skills. Times are seconds of game time.

  // In the order in which they were learnt.
  const std::vector<CharacterSkillData>& Skills() const { return skills_; }
  void SetNormarlAttack(int32_t skill_id) { NormalAttackID = skill_id; }
  bool SkillExisted(int32_t skill_id) const;
  // Forgets the skills that are not listed, and learns the new ones.
  void UpdateSkill(std::span<const int32_t> skill_ids);
  void AppendSkill(std::span<const int32_t> skill_ids);
  // Offers a happening to the skills' triggers, and releases those that fire.
  void CheckAutoReleaseSkill(proto::SkillTriggerConditionType type, std::initializer_list<int32_t> value);
  // Pays for the skill, and gives what was paid; none if it cannot.
  std::optional<int32_t> TryToCalSkillCost(int32_t id);
  // `skill_cd` receives the cool-down, or -1 for a skill that was never used.
  bool IsCdOk(int32_t id, float time, float* skill_cd = nullptr) const;
  void RecordCd(int32_t id, float time) { cd_times_[id] = time; }
  // When the skill is ready again.
  float GetCdTime(int32_t id) const;

  // The behaviour tree.

  const Shared<ai::AITreeRoot>& AiRoot() const { return ai_root_; }
  // Queues a tree, or none, to replace the running one. `force` empties the queue first.
  void SetAITreeRoot(Shared<ai::AITreeRoot> root, bool force);
  void TickAi();

  // Orders to the view. Without one they do nothing, or fail.

  bool MoveToTarget(UVector3 target, bool no_ob);
  bool TransferTo(UVector3 target, float radius);
  void StopMove();
  void PlayMotion(std::string_view montion_key, LayerType body);
  // Dashes for `length` seconds.
  void BeginLanuchSelf(UQuaternion forward, float speed, float length, std::function<void()> on_end);
  void EndLanuch();
  float Size() const;
  // Between their surfaces.
  static float Distance(const Character& owner, const Character& target);

  ActionLock Lock;
  std::string Name;
  int32_t Level;
  int32_t CampType;
  // Only characters of the same commission see one another.
  int64_t MissionID = 0;
  float AttackDistance = 0;
  int32_t NormalAttackID = 0;

  // The tree to fall back to.
  Shared<ai::TreeNode> DefaultTree;
  std::string DefaultTreePath;
  UVector3 BronPosition;
  UQuaternion BronRotation;
  std::vector<UVector3> PatrolPath;
  float PatrolDistance = 0;

  // Only for a death by `Damage`.
  Signal<Character&, DeadArgs> OnDead;
  Signal<RiskerEventType, Character&> OnEvent;

 protected:
  Character(GControllor& controllor, Ref<ICharacterView> view, const CharacterSetup& setup);

  void OnMade() override;
  void OnExitState() override;

 private:
  Character* AsCharacter() final { return this; }
  bool HasSkill(int32_t skill_id) const;
  std::optional<int32_t> PayHp(int32_t amount);
  std::optional<int32_t> PayMp(int32_t amount);
  void ShowHp(int32_t hp);
  void Die();
  void TakeNextTree();
  void StepTree();
  void RestUntilTreeIsDue();

  // Some 3 KB, in the element pool: on the general heap they would lie between the scene objects made for each
  // character, and spread a crowd's views over a page each.
  std::vector<ComplexValue, ElementAllocator<ComplexValue>> properties_;
  std::map<int32_t, float> cd_times_;
  std::vector<CharacterSkillData> skills_;
  std::vector<DisposeWatcher> dispose_watchers_;
  std::vector<Ref<MagicReleaser>> death_attched_buffs_;
  std::function<void()> on_lanuch_end_;
};

// A character whose view is known to be a `ViewType`.
template <class ViewType>
class CharacterWithView : public Character {
 public:
  CharacterWithView(GControllor& controllor, Ref<ViewType> view, const CharacterSetup& setup)
      : Character(controllor, view, setup), view_(std::move(view)) {}

  const Ref<ViewType>& View() const { return view_; }

 private:
  Ref<ViewType> view_;
};

// An adventurer.
class CastleRisker final : public CharacterWithView<IRiskerView> {
 public:
  using CharacterWithView::CharacterWithView;
};

// A monster of a commission, or a summoned unit.
class Monster final : public CharacterWithView<IMonsterView> {
 public:
  using CharacterWithView::CharacterWithView;
};

class NPC final : public CharacterWithView<INPCView> {
 public:
  NPC(GControllor& controllor, Ref<INPCView> view, const CharacterSetup& setup, int32_t npc_id)
      : CharacterWithView(controllor, std::move(view), setup), NpcId(npc_id) {}

  const int32_t NpcId;
};

// A character that another player steers.
class RamblingCharacter final : public CharacterWithView<IRamblingCharacterView> {
 public:
  using CharacterWithView::CharacterWithView;
};

// An adventurer that is only shown: it has no properties, and nothing ticks its tree.
class Risker final : public VisableElement<IRiskerView> {
 public:
  using VisableElement::VisableElement;

  void SetAITreeRoot(Shared<ai::AITreeRoot> root) { AiRoot = std::move(root); }

  Shared<ai::AITreeRoot> AiRoot;
};

}  // namespace game::sim
