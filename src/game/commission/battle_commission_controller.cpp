// A running battle commission played out in the castle: the team gathers under a flag, tells the server, and fights
// the commission's monsters; after the server's verdict it walks back into formation and celebrates or mourns. The
// fight is bent to agree with the result that the server chose at the start.
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/component_type.h"
#include "engine/scene/templates/template.h"
#include "game/ai/ai_tree_root.h"
#include "game/ai/data/control_nodes.h"
#include "game/ai/data/movement_nodes.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/gates/scene_gate.h"
#include "game/castle/grid/spawn_data.h"
#include "game/commission/commission_controllers.h"
#include "game/commission/commission_info_data.h"
#include "game/commission/commission_manager.h"
#include "game/commission/windows/world/ui_explore_mode.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/ext/conversions.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_manager.h"
#include "game/core/time/timer_manager.h"
#include "game/data/consts.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/net/call.h"
#include "game/sim/castle_perception.h"
#include "game/sim/elements/character.h"

namespace game {

REGISTER_COMPONENT(BattleCommissionController);

namespace {

// A tree for a character of the running map's simulation; none without one.
Shared<ai::AITreeRoot> ChangeTree(sim::Character& character, const Shared<ai::TreeNode>& tree, std::string_view name,
                                  bool force = false) {
  const Ref<CastleGateSimulater> simulation = CastleGateSimulater::Current();
  // Callers that count finished trees must take null as one that will never report.
  return simulation ? simulation->Per().ChangeAiTree(character, tree, name, force) : nullptr;
}

// FakeFight leaves battles with a limit of this length or shorter to run by themselves.
constexpr float kFakeFightSeconds = 300;
constexpr float kMonsterLeaveSeconds = 5;
constexpr int32_t kGatheringPoint = 100;
constexpr char kFlagEffect[] = "SceneEffect_ChaQi";
constexpr float kFlagHiddenSeconds = 0.2f;

// Deals one point more than what is left, with the character as its own attacker, so that it dies
// through Damage like any other. One already dead is left alone and does not die a second time.
void Kill(sim::Character& character) {
  if (!character.Dead()) character.Damage(character, character.HP() + 1);
}

// Four times the usual hit points, full.
void Harden(sim::Character& character) {
  // Works from the base value, which stays untouched, so calling it every frame does not pile up.
  // A base of 500 gives 2000 hit points and an added maximum of 1500 each time.
  const int32_t max_hp = character[proto::MaxHp]->BaseValue();
  character[proto::Hp]->SetBaseValue(4 * max_hp);
  character[proto::MaxHp]->SetAppendValue(3 * max_hp);
}

Shared<ai::TreeNode> LoadTree(CastleGateSimulater& simulation, std::string_view name) {
  const auto& view = simulation.PerceptionView();
  return view ? view->LoadTreeByName(name, nullptr) : nullptr;
}

Shared<sim::CastleRisker> ElementOf(CastleGateSimulater& simulation, const RiskerInfoData& risker) {
  return simulation.FindRiskerById(risker.ID());
}

// Riskers who are not on this map are left out, so the result can be shorter than the team and its
// positions do not match places in the formation.
std::vector<Shared<sim::CastleRisker>> ElementsOf(CastleGateSimulater& simulation,
                                                  const std::vector<Shared<RiskerInfoData>>& team) {
  std::vector<Shared<sim::CastleRisker>> elements;
  for (const auto& risker : team) {
    if (auto element = ElementOf(simulation, *risker)) elements.push_back(std::move(element));
  }
  return elements;
}

bool IsSameCommission(const Shared<CommissionInfoData>& commission) {
  return commission && UAppliaction::S().IsSameScene(commission->Info().scene_id());
}

// Puts each risker straight on the spot without walking; those without a view or info are passed
// over.
void StandAtFightPlace(const CommissionInfoData& commission, const std::vector<Shared<sim::CastleRisker>>& team) {
  for (const auto& risker : team) {
    if (!risker->View()) continue;
    const Ptr<const proto::RiskerInfo> info = risker->View()->GetInfo();
    if (!info) continue;
    risker->View()->SetPosition(ToUVector3(BattleCommissionController::GetStandPos(commission, info->risker_id())));
  }
}

}  // namespace

bool BattleGroundData::AllRiskerDead() const {
  // An empty pointer counts as dead, and so does an empty list: a ground without riskers has ended
  // at its first check.
  return std::ranges::all_of(Riskers, [](const auto& risker) { return !risker || risker->Dead(); });
}

bool BattleGroundData::AllMonsterDead() const {
  return std::ranges::all_of(Monsters, [](const auto& monster) { return !monster || monster->Dead(); });
}

bool BattleGroundData::IsEnd() const { return AllRiskerDead() || AllMonsterDead() || Commission->IsTimeOut(); }

// Called from OnUpdate every frame until the battle ends, for long battles that are not meant to
// be lost. It fills both sides up again and again, so neither wins early, and kills the monsters
// once the time is up.
void BattleGroundData::FakeFight() {
  // A battle meant to be lost is left alone here; GotoFighting has already hardened its monsters.
  if (Commission->Info().result_type() == proto::CRT_Failure) return;
  if (static_cast<float>(Commission->TimeLimit()) <= kFakeFightSeconds) return;
  const double elapsed_ms = TimerManager::S().TimeDiff(Commission->Info().start_time()).TotalMilliseconds();
  // The limit is in seconds and the elapsed time in milliseconds: a limit of 600 ends at 600000.
  if (elapsed_ms > static_cast<double>(Commission->TimeLimit()) * 1000) {
    for (const auto& monster : Monsters) {
      if (monster) Kill(*monster);
    }
    // Stops before the refill below, which would give hit points back to the monsters just killed.
    return;
  }
  float attack = 0;
  for (const auto& risker : Riskers) {
    if (!risker) continue;
    attack += static_cast<float>(risker->FinalValue(proto::Attack));
    Harden(*risker);
  }
  // Follows the team's strength: attacks of 120, 80 and 100 add up to 300 and give each monster
  // 3000 hit points, renewed on the next frame.
  const int32_t monster_hp = engine::ToInt(attack * 10);
  for (const auto& monster : Monsters) {
    if (!monster) continue;
    (*monster)[proto::Hp]->SetBaseValue(monster_hp);
    (*monster)[proto::MaxHp]->SetAppendValue(monster_hp);
  }
}

// With del set, all monsters vanish at once, dead or not. Otherwise the living ones die and lie
// there for a few seconds, while those already dead are skipped, as MonsterDead has set their
// removal going.
void BattleGroundData::TryDeleteMonster(bool del) {
  for (const auto& monster : Monsters) {
    if (!monster) continue;
    if (del) {
      sim::GObject::Destory(*monster);
    } else if (!monster->Dead()) {
      Kill(*monster);
      sim::GObject::Destory(*monster, kMonsterLeaveSeconds);
    }
  }
}

void BattleCommissionController::StartCommission(const proto::CommissionInfo& record) {
  const auto commission = CommissionManager::S().GetCommissionById(record.id());
  if (!commission) return;
  if (!commission->IsBattleCommission()) return;
  // A commission already decided skips the fight and goes straight to the walk back and the
  // celebration or mourning.
  if (!commission->IsCommissionDoing()) return EndCommission(commission);
  if (CommissionManager::S().IsExploreCommission(commission->ConfigId())) {
    UIExploreMode::UpdateNpcState(commission->ConfigId(), commission->Info().status());
  }
  // A commission of another scene is not played out here.
  if (IsSameCommission(commission)) StartCoroutine(*this, GotoFighting(this, commission));
}

// The pointer leads into battles, so it must not be kept past a frame in which OnUpdate may erase
// the entry.
Ptr<BattleGroundData> BattleCommissionController::GetBattleGroundByCommissionId(int64_t commission_id) {
  const auto found = battles.find(commission_id);
  return found != battles.end() ? &found->second : nullptr;
}

// Takes a risker out of whatever it was doing: full hit points, an empty tree forced over the
// running one, and the idle motion on both layers.
void BattleCommissionController::ClearCatCarState(sim::CastleRisker& risker) {
  risker[proto::Hp]->SetBaseValue(risker.FinalValue(proto::MaxHp));
  ChangeTree(risker, nullptr, "Empty", /*force=*/true);
  if (risker.View()) risker.View()->PlayMotion("Ani_Idle", sim::LayerType::Both);
}

// Handed to SpawnMonster as the death handler. The body stays for a few seconds, and the gate
// releases the death skill right away.
void BattleCommissionController::MonsterDead(sim::Character& monster, sim::DeadArgs) {
  sim::GObject::Destory(monster, kMonsterLeaveSeconds);
  if (const Ref<SceneGate> gate = UAppliaction::Get<SceneGate>()) gate->ReleaseMonsterDeathSkill(monster);
}

// Only the two decided states whose reward is still waiting have a talk tree; any other state
// gives an empty name.
std::string_view BattleCommissionController::GetTreeName(const CommissionInfoData& commission) {
  if (commission.Info().status() == proto::CST_SUCCESS_NotReward) return "Commission_WinTalk.xml";
  if (commission.Info().status() == proto::CST_FAIL_NotReward) return "Commission_DefeatTalk.xml";
  return "";
}

std::string_view BattleCommissionController::GetAnimName(const CommissionInfoData& commission) {
  if (commission.Info().status() == proto::CST_SUCCESS_NotReward) return "Commission_WinAnimation.xml";
  if (commission.Info().status() == proto::CST_FAIL_NotReward) return "Commission_DefeatAnimation.xml";
  return "";
}

// Takes the strongest idle fighters who reach the commission's level, at most as many as it asks
// for. Among equals the order of the idle list decides. With five fit and three asked for, the two
// weakest drop out; with fewer fit, all of them are returned.
std::vector<Shared<RiskerInfoData>> BattleCommissionController::QuickMach(const CommissionInfoData& commission) {
  std::vector<Shared<RiskerInfoData>> chosen;
  for (const auto& risker : PlayerDataManager::S().GetIdleRiskers()) {
    if (risker && risker->Info().risker_job() == proto::FightRisker &&
        risker->Level() >= commission.CommissionLevel()) {
      chosen.push_back(risker);
    }
  }
  std::ranges::stable_sort(chosen, std::greater{}, [](const auto& risker) { return risker->Power(); });
  // The floor of 0 matters because a negative number would turn into a huge size in resize.
  if (std::ssize(chosen) > commission.BasePeopleNum()) chosen.resize(std::max(commission.BasePeopleNum(), 0));
  return chosen;
}

// Plays a battle from spawning to the start of the fight. Each wait may outlive the controller or
// the map, so both are tested after it before anything is touched. Team and monsters are kept as
// local lists, since the entry in battles may be erased in the meantime.
Coroutine BattleCommissionController::GotoFighting(Ref<BattleCommissionController> self,
                                                   Shared<CommissionInfoData> commission) {
  co_await Seconds(0.2f);
  // Looked up after the wait, so that it is the simulation running now. The test of battles keeps
  // a second start of the same commission from staging it again.
  Ref<CastleGateSimulater> simulation = CastleGateSimulater::Current();
  if (!self || !simulation || self->battles.contains(commission->Id())) co_return;
  const std::vector<Shared<sim::CastleRisker>> team = ElementsOf(*simulation, GetRiskers(*commission));
  const bool wins = commission->Info().result_type() == proto::CRT_Success;
  for (const auto& risker : team) {
    ClearCatCarState(*risker);
    // Extra hit points keep a team that is to win from falling in the fight.
    if (wins) Harden(*risker);
  }

  std::vector<Shared<sim::Monster>> monsters;
  // Tells a spawn that never called back from one that gave an empty list; only the first is
  // logged as an error.
  bool spawned = false;
  co_await simulation->SpawnMonster({commission->Info().monsters().begin(), commission->Info().monsters().end()},
                                    commission->Info().spawn_id(), &BattleCommissionController::MonsterDead,
                                    [&](const std::vector<Shared<sim::Monster>>& made) {
                                      monsters = made;
                                      spawned = true;
                                    });
  if (!self || !simulation) co_return;
  if (!spawned) {
    Debuger::LogErrorFormat("Error data for battle simulater:{0}", commission->Id());
    co_return;
  }
  // Tested again because another start may have registered the same commission while the monsters
  // were spawning.
  if (self->battles.contains(commission->Id())) co_return;
  // From here on OnUpdate watches over the battle. The reference is not used after the next wait,
  // when the entry may be gone.
  BattleGroundData& ground = self->battles[commission->Id()];
  ground = {.Sucess = wins, .Monsters = monsters, .Riskers = team, .Commission = commission};
  for (const auto& monster : monsters) {
    if (commission->Info().result_type() == proto::CRT_Failure) Harden(*monster);
    // The monsters stand still until the team is in place; the lock is taken off again just before
    // the fight.
    monster->Lock.Lock(proto::ALT_NOAI);
  }
  co_await NextFrame();
  if (!self || !simulation) co_return;

  // While the countdown cannot run yet, the team still has to gather; otherwise that is behind it
  // and the team goes straight to its fight places.
  if (!commission->CanCountDown()) {
    // The first staging: the team gathers under the flag, and the server hears of it once all stand there.
    const Ptr<const SpawnElement> gathering = simulation->FindSpawn(SpawnType::eCommissionConcentrate, kGatheringPoint);
    const std::vector<Vec3> offsets = StandPos();
    for (const FightLocation& location : CalcStandPos(*commission)) {
      const auto element = ElementOf(*simulation, *location.risker);
      if (!element || !element->View() || !gathering) continue;
      // One without a place in the formation is left where it stands.
      if (location.index < 0) continue;
      // Turns the place in the formation with the gathering point and then moves it there. With no
      // turn, an offset of (1, 0, -2) at the point (10, 0, 5) gives (11, 0, 3).
      element->View()->SetPosition(ToUVector3(gathering->rotation * offsets.at(location.index) + gathering->position));
    }
    co_await NextFrame();
    if (!self || !simulation) co_return;

    self->PlayShowFlagAnim(commission.get());
    const Shared<ai::TreeNode> alert = LoadTree(*simulation, Consts::CommissionCombatAlertTree);
    // Shared with the tree handlers, which may run after this coroutine has ended. Each risker
    // must take exactly one off, by finishing its tree or by getting none.
    auto pending = std::make_shared<int>(std::ssize(team));
    for (const auto& risker : team) {
      const auto root = ChangeTree(*risker, LoadTree(*simulation, Consts::CommissionStateTree),
                                   Consts::CommissionStateTree, /*force=*/true);
      if (!root) {
        --*pending;
        continue;
      }
      // Holds the risker weakly, so the handler cannot keep alive a character that the map has let
      // go.
      root->OnTreeCompleted = [pending, alert, commission, weak = std::weak_ptr(risker)](
                                  const Shared<ai::TreeNode>&, ai::RunStatus, ai::AITreeRoot&) {
        --*pending;
        const auto risker = weak.lock();
        if (!risker) return;
        // GetAssemblyPoint may throw. The risker then misses just the turn and still gets its
        // alert tree.
        try {
          if (risker->View()) risker->View()->SetRotation(ToUQuaternion(GetAssemblyPoint(*commission).rotation));
        } catch (const std::exception& error) {
          Debuger::LogError(error.what());
        }
        ChangeTree(*risker, alert, Consts::CommissionCombatAlertTree, /*force=*/true);
      };
    }
    // The verdict may come while the team gathers, as when its monsters have been killed by others: then the walk
    // back has taken the team over, and the flag goes without the server hearing of a gathering.
    const auto decided = [&] { return !commission->IsCommissionDoing(); };
    // Also ends when the controller is gone, as the gathering trees might never finish then.
    co_await Until([&] { return *pending <= 0 || !self || decided(); });
    if (!self || !simulation) co_return;
    if (!decided()) {
      StandAtFightPlace(*commission, team);
      co_await Seconds(1.5f);
      if (!self || !simulation) co_return;
    }
    // The flag goes down this way on both paths, and only then is the verdict tested again, since
    // it may have come during the pause above.
    self->PlayHideFlagAnim();
    if (decided()) co_return;
    proto::C2S_BattleCommissionAssembled request;
    request.set_commission_id(commission->Id());
    request.set_type(proto::CT_Battle_Commission);
    // The fight waits for the answer, but starts without looking at what it says.
    co_await CallAndWait(request);
    co_await NextFrame();
    if (!self || !simulation) co_return;
  } else {
    StandAtFightPlace(*commission, team);
    co_await NextFrame();
    if (!self || !simulation) co_return;
  }

  // The team gets its fighting tree before the monsters are unlocked, so that no monster acts
  // while the riskers are still on alert.
  const Shared<ai::TreeNode> fighting = LoadTree(*simulation, Consts::FightingTree);
  for (const auto& risker : team) ChangeTree(*risker, fighting, Consts::FightingTree);
  for (const auto& monster : monsters) {
    if (monster->Lock.IsLock(proto::ALT_NOAI)) monster->Lock.Unlock(proto::ALT_NOAI);
  }
  co_await NextFrame();
  if (!self) co_return;
  // The verdict may have come in during the last waits. The local list still reaches the monsters
  // even if the ground has been dropped.
  if (commission->IsBattleCommission() && !commission->IsCommissionDoing()) {
    for (const auto& monster : monsters) Kill(*monster);
  }
}

// Ends or steers each battle once per frame. The ids of ended battles are gathered first and
// erased after the loop, because erasing inside it would invalidate the iteration.
void BattleCommissionController::OnUpdate() {
  if (battles.empty()) return;
  for (auto& [id, ground] : battles) {
    if (ground.IsEnd()) {
      delets.push_back(id);
      // The server is asked for its verdict only while it has not given one.
      if (ground.Commission->IsCommissionDoing()) {
        proto::C2S_QueryFinishBattleCommission request;
        request.set_commission_id(id);
        Call(request);
      }
      // After a battle meant to be won the monsters die and lie there for a while; after any other
      // they vanish at once.
      ground.TryDeleteMonster(!ground.Sucess);
    } else {
      ground.FakeFight();
    }
  }
  for (const int64_t id : delets) battles.erase(id);
  delets.clear();
}

// Forgets the battles without killing or removing their monsters, and takes down the flag with
// them.
void BattleCommissionController::DropBattles() {
  battles.clear();
  delets.clear();
  if (objFlag) objFlag->Destroy();
  objFlag = nullptr;
}

// Clears up after the verdict and sends the team into formation. The ground may be missing, as
// when OnUpdate has already erased it or the battle was never staged here; the walk back starts
// all the same.
void BattleCommissionController::EndCommission(const Shared<CommissionInfoData>& commission) {
  if (!commission) return;
  if (const Ptr<BattleGroundData> ground = GetBattleGroundByCommissionId(commission->Id())) {
    ground->TryDeleteMonster(commission->Info().result_type() == proto::CRT_Failure);
    if (commission->IsBattleCommission()) {
      // The maximum that Harden added comes off before the refill, so that the riskers do not keep
      // the hit points of the bent fight. The dead are not refilled.
      for (const auto& risker : ground->Riskers) {
        if (!risker) continue;
        (*risker)[proto::MaxHp]->SetAppendValue(0);
        if (!risker->Dead()) risker->ResetHpAndMp();
      }
    }
  }
  StartCoroutine(*this, FinishCommission(this, commission));
}

// Runs in two rounds: first all walk to their places and talk, then, when the last has arrived,
// all play the closing animation.
Coroutine BattleCommissionController::FinishCommission(Ref<BattleCommissionController> self,
                                                       Shared<CommissionInfoData> commission) {
  co_await NextFrame();
  Ref<CastleGateSimulater> simulation = CastleGateSimulater::Current();
  if (!self || !simulation || !IsSameCommission(commission)) co_return;
  const auto spawn = FindRow<row::MonsterSpawn>(commission->Info().spawn_id());
  if (!spawn) {
    Debuger::LogErrorFormat("Battle Commission {0} is no found {1}", commission->Id(), commission->Info().spawn_id());
    co_return;
  }
  // The formation is laid around the spot where the monsters spawned, not around the gathering
  // point.
  const Ptr<const SpawnElement> anchor = simulation->FindSpawn(SpawnType::eMonster, spawn->MapIndex);
  if (!anchor) co_return;
  const std::vector<Vec3> offsets = StandPos();
  const std::vector<FightLocation> locations = CalcStandPos(*commission);
  const std::string talk_name(GetTreeName(*commission));
  // Starts at the number of places, so each risker that is passed over must be taken off too, or
  // the wait below would never end.
  auto pending = std::make_shared<int>(std::ssize(locations));
  for (const FightLocation& location : locations) {
    const auto risker = ElementOf(*simulation, *location.risker);
    // A negative index means no place in the formation; the test also guards the at() below, which
    // would throw.
    if (!risker || risker->Dead() || location.index < 0) {
      --*pending;
      continue;
    }
    const Vec3 offset = offsets.at(location.index);
    const Vec3 target = anchor->rotation * offset + anchor->position;
    const auto text = [](Vec3 v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); };
    Debuger::LogFormat("<color=red> index:{0}, pos:{1}, tPos:{2}</color>", location.index, text(offset), text(target));
    auto move = ai::TreeNode::CreateInstance<ai::TreeNodeMoveToTargetPosition>();
    move->targetValue = ai::TreeNodeMoveToTargetPosition::ValueOfTarget::Pos;
    // A place in the formation may lie off the walkable ground, so the walk aims at the nearest
    // point that navigation knows.
    if (const auto ground = Navigation::NearestPoint(target, 10)) {
      move->TargetPos = ToUVector3(*ground);
      Debuger::LogFormat("<color=green> index:{0}, hit pos:{1}, hit normal:{2}</color>", location.index, text(*ground),
                         text(engine::kUp));
    }
    auto rotation = ai::TreeNode::CreateInstance<ai::TreeNodeRotation>();
    rotation->forward = ai::ForwardType::LookAtCamera;
    auto change = ai::TreeNode::CreateInstance<ai::TreeNodeChangeAiTree>();
    change->type = ai::TreeNodeChangeAiTree::TreeType::Empty;
    auto sequence = ai::TreeNode::CreateInstance<ai::TreeNodeSequence>();
    // Walk, then turn to the camera, then switch to the empty tree, in this order; the talk runs
    // beside it as a second branch.
    sequence->childs = {move, rotation, change};
    auto parallel = ai::TreeNode::CreateInstance<ai::TreeNodeParallelSequence>();
    parallel->childs.push_back(sequence);
    // Without a talk tree the risker still walks.
    if (auto talk = LoadTree(*simulation, talk_name)) parallel->childs.push_back(talk);
    const auto root = ChangeTree(*risker, parallel, "Fighting Move TO", /*force=*/true);
    if (!root) {
      --*pending;
      continue;
    }
    root->OnTreeCompleted = [pending](const Shared<ai::TreeNode>&, ai::RunStatus, ai::AITreeRoot&) {
      Debuger::LogFormat("<color=red>FinishCommission --- listAi: {0} </color>", *pending);
      --*pending;
    };
  }
  // The test of the controller keeps the wait from going on after it is gone.
  co_await Until([&] { return *pending < 1 || !self; });
  co_await Seconds(0.2f);
  if (!self || !simulation) co_return;
  const std::string anim_name(GetAnimName(*commission));
  for (const FightLocation& location : locations) {
    // Looked up anew, since a risker may have died or left the map during the walk. One without a
    // place in the formation did not walk but does join in here.
    const auto risker = ElementOf(*simulation, *location.risker);
    if (!risker || risker->Dead()) continue;
    const auto tree = LoadTree(*simulation, anim_name);
    // The name is the same for the whole team, so if it cannot be loaded for one, it is pointless
    // to try the rest.
    if (!tree) co_return;
    ChangeTree(*risker, tree, "Play Commission Animation", /*force=*/true);
  }
}

void BattleCommissionController::PlayShowFlagAnim(const CommissionInfoData* commission) {
  // There is one flag at most, so the last one goes before a new one is made.
  if (objFlag) objFlag->Destroy();
  objFlag = nullptr;
  const auto model = ResourcesManager::S().LoadFlagModel();
  if (!model) return;
  objFlag = model->Instantiate();
  Vec3 place(0);
  if (commission) {
    try {
      const SpawnElement& point = GetAssemblyPoint(*commission);
      // One unit in front of the assembly point and half a unit lower: a point at height 1 puts
      // the flag at 0.5. Without a commission, or if the point cannot be found, the flag stands at
      // the origin.
      place = point.position - 0.5f * engine::kUp + point.rotation * engine::kForward;
    } catch (const std::exception& error) {
      Debuger::LogError(error.what());
    }
  }
  objFlag->SetPosition(place);
  objFlag->SetActive(true);
  if (const Ref<Animator> animator = objFlag->Get<Animator>()) animator->SetTrigger("FlagDown");
  UAppliaction::S().StartWork(ShowFlagEffect(objFlag, kFlagHiddenSeconds));
}

// Only starts the flag's leaving. The node stays in objFlag, switched off by HideFlag, until the
// next flag or DropBattles destroys it.
void BattleCommissionController::PlayHideFlagAnim() {
  if (!objFlag) return;
  if (const Ref<Animator> animator = objFlag->Get<Animator>()) animator->SetTrigger("FlagUp");
  UAppliaction::S().StartWork(HideFlag(objFlag));
}

// The effect is hidden for the given time and then shown for two seconds, so at 0.2 it goes out
// 2.2 seconds after the start. The flag may be destroyed meanwhile, hence the test after each
// wait.
Coroutine BattleCommissionController::ShowFlagEffect(Ref<Node> flag, float hidden_seconds) {
  Ref<Node> effect = flag ? flag->FindBelow(kFlagEffect) : nullptr;
  if (!effect) co_return;
  effect->SetActive(false);
  co_await Seconds(hidden_seconds);
  if (!effect) co_return;
  effect->SetActive(true);
  co_await Seconds(2);
  if (effect) effect->SetActive(false);
}

Coroutine BattleCommissionController::HideFlag(Ref<Node> flag) {
  Ref<Node> effect = flag ? flag->FindBelow(kFlagEffect) : nullptr;
  co_await Seconds(0.4f);
  if (effect) {
    // Switching it off and on starts the effect anew, even if it is still showing from the flag's
    // arrival.
    effect->SetActive(false);
    effect->SetActive(true);
  }
  co_await Seconds(1);
  if (effect) effect->SetActive(false);
  co_await Seconds(0.2f);
  // Comes 1.6 seconds after the start, the sum of the waits above, which leaves the raising
  // animation time to be seen.
  if (flag) flag->SetActive(false);
}

}  // namespace game
