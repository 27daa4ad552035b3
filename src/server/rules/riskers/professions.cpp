// Profession changes. A step of the profession tree opens for the whole city once its unlock conditions hold; an
// adventurer takes it when it meets the step's own conditions and the player pays its materials.
#include "game/config/tables/rows/combat_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "server/rules/conditions.h"
#include "server/rules/economy/goods.h"
#include "server/rules/riskers/riskers.h"

namespace server {
namespace {

bool IsOfRace(const Context& context, const row::PeopleTransition& step) {
  return step.Race == context.player.role().race();
}

// The step that the adventurer stands on: the one of its profession in the tree of its race.
const row::PeopleTransition& StepOf(const Context& context, const proto::RiskerInfo& risker) {
  return Required(context.tables.FirstConfig<row::PeopleTransition>([&](const row::PeopleTransition& step) {
    return step.ProfessionID == risker.career() && step.Race == risker.risker_race();
  }));
}

void UnlockEarnedSteps(Context& context) {
  proto::Task_UpdateUnlockProfessionCondition conditions;
  proto::Task_UpdateUnlockProfession steps;
  Player& player = context.player;
  for (const auto step : context.tables.GetConfigs<row::PeopleTransition>()) {
    if (!IsOfRace(context, *step) || std::ranges::count(player.unlocked_transitions(), step->ID) > 0) continue;
    for (const int32_t condition : step->Unlockcondition) {
      if (condition <= 0 || std::ranges::count(player.met_transition_conditions(), condition) > 0) continue;
      if (!IsMet(context, condition)) continue;
      player.add_met_transition_conditions(condition);
      conditions.add_condition_id(condition);
    }
    if (!AreMet(context, step->Unlockcondition)) continue;
    player.add_unlocked_transitions(step->ID);
    steps.add_transition_id(step->ID);
  }
  if (conditions.condition_id_size() > 0) context.Push(conditions);
  if (steps.transition_id_size() > 0) context.Push(steps);
}
ON_NEW_PLAYER(UnlockEarnedSteps, Turn::kLast);
ON_TIME_PASSING(UnlockEarnedSteps, Turn::kLast);

void ListUnlockedSteps(Context& context, const proto::C2S_UnlockProfessionInfo&,
                       proto::S2C_UnlockProfessionInfo& reply) {
  proto::UnlockProfessionInfo& info = *reply.mutable_unlock_profession_info();
  *info.mutable_completed_condition() = context.player.met_transition_conditions();
  *info.mutable_unlock_transition_id() = context.player.unlocked_transitions();
}
RULE(ListUnlockedSteps);

void TakeStep(const Context& context, proto::RiskerInfo& risker, const row::PeopleTransition& next) {
  const World& world = context;
  const auto& profession = Required(world.tables.GetConfigByID<row::PeopleProfession>(next.ProfessionID));
  risker.set_career(profession.ID);
  risker.set_risker_job(static_cast<proto::RiskerJobType>(profession.ProfessionType));
  RefreshAbilities(world, risker, BodyOf(context.player, risker.risker_id()));
}

void AddPreview(const Context& context, const proto::RiskerInfo& risker, const row::PeopleTransition& step,
                proto::S2C_QueryZhuanzhiProperty& reply) {
  proto::RiskerInfo changed = risker;
  TakeStep(context, changed, step);
  proto::TransferPropertyChangeInfo& preview = *reply.add_change_properties();
  preview.set_risker_id(risker.risker_id());
  preview.set_transfer_id(step.ID);
  *preview.mutable_current_properties() = changed.properties();
}

// What each next step would make of the adventurer, and last what its own step makes of it, against which the client
// measures each next step's gain.
void PreviewSteps(Context& context, const proto::C2S_QueryZhuanzhiProperty& request,
                  proto::S2C_QueryZhuanzhiProperty& reply) {
  const proto::RiskerInfo& risker = RiskerById(context, request.risker_id());
  const row::PeopleTransition& own = StepOf(context, risker);
  for (const int32_t next_id : own.NextTransition) {
    if (const auto next = context.tables.GetConfigByID<row::PeopleTransition>(next_id)) {
      AddPreview(context, risker, *next, reply);
    }
  }
  AddPreview(context, risker, own, reply);
}
RULE(PreviewSteps);

// A step that names a tutor's profession is taught by another adventurer of the player who holds it.
void CheckTutor(Context& context, const proto::C2S_ChangeProfession& request, const row::PeopleTransition& next) {
  if (request.tutor_id() != 0) {
    Require(request.tutor_id() != request.risker_id());
    const proto::RiskerInfo& tutor = RiskerById(context, request.tutor_id());
    if (next.Tutor > 0) Require(tutor.career() == next.Tutor, kConditionNotMet);
    return;
  }
  Require(next.Tutor <= 0, kConditionNotMet);
}

// The profession's own skill always comes with it, and so does every skill of its pool that weighs nothing; each of
// the others comes with a chance of its weight in a hundred. Skills the adventurer knows already are not learned again.
std::vector<int32_t> LearnStepSkills(Context& context, proto::RiskerInfo& risker, const row::PeopleProfession& job) {
  constexpr float kWeightOfCertainty = 100;
  std::vector<int32_t> offered;
  if (job.FixedSkill > 0) offered.push_back(job.FixedSkill);
  if (const auto pool = context.tables.GetConfigByID<row::SkillPool>(job.SkillPool)) {
    for (size_t i = 0; i < pool->SkillID.size(); ++i) {
      const int32_t skill = pool->SkillID[i];
      const int32_t weight = i < pool->SkillWeight.size() ? pool->SkillWeight[i] : 0;
      if (skill <= 0) continue;
      if (weight < 1 || context.random.Value() * kWeightOfCertainty < static_cast<float>(weight)) {
        offered.push_back(skill);
      }
    }
  }
  std::vector<int32_t> learned;
  for (const int32_t skill : offered) {
    if (!context.tables.GetConfigByID<row::Skill>(skill)) continue;
    if (std::ranges::count(risker.skills(), skill) > 0 || std::ranges::count(learned, skill) > 0) continue;
    risker.add_skills(skill);
    learned.push_back(skill);
  }
  return learned;
}

void ChangeProfession(Context& context, const proto::C2S_ChangeProfession& request,
                      proto::S2C_ChangeProfession& reply) {
  proto::RiskerInfo& risker = RiskerById(context, request.risker_id());
  Require(risker.big_state() != proto::RBST_COMMISSION && risker.risker_state() != proto::RST_DEAD);
  const int32_t next_id = request.next_profession();
  Require(std::ranges::count(StepOf(context, risker).NextTransition, next_id) > 0);
  Require(std::ranges::count(context.player.unlocked_transitions(), next_id) > 0, kConditionNotMet);
  const auto& next = Required(context.tables.GetConfigByID<row::PeopleTransition>(next_id));
  CheckTutor(context, request, next);
  Require(AreMet(context, next.Transitioncondition, &risker), kConditionNotMet);
  const auto& job = Required(context.tables.GetConfigByID<row::PeopleProfession>(next.ProfessionID));
  Pay(context, AmountsOf(next.MaterialIDs, next.MaterialNums));
  const std::vector<int32_t> learned = LearnStepSkills(context, risker, job);
  TakeStep(context, risker, next);
  PushRisker(context, risker);
  reply.set_risker_id(risker.risker_id());
  reply.set_next_profession(next_id);
  for (const int32_t skill : learned) reply.add_skill_id(skill);
}
RULE(ChangeProfession);

}  // namespace
}  // namespace server
