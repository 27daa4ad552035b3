// The fill, and the adventurers.
#include "game/castle/gates/castle_gate_simulater.h"

#include "engine/scene/time.h"
#include "game/ai/tree_library.h"
#include "game/castle/grid/spawn_data.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/ext/conversions.h"
#include "game/core/log/debuger.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"

namespace game {
namespace {

// How many milliseconds of a frame the fill may take before it lets the loading window draw.
constexpr int64_t kBuildingSlice = 51, kRiskerSlice = 31;

constexpr float kRiskerSize = 0.5f;
constexpr std::string_view kEmptyTreeName = "EMPTY_TREE.xml";
// As good as for ever: the buff ends with a revival.
constexpr sim::ReleaseOptions kDeathBuff{
    .type = sim::ReleaserType::Buff, .trigger_duration = 100'000, .trigger_interval = 10'000};

// One slot for the whole program: Begin overwrites it and End empties it.
struct CurrentSimulater {
  Ref<CastleGateSimulater> simulater;
};

class TimeSlice {
 public:
  // Waits for the next frame, and begins a new slice, if this one has lasted that long.
  Coroutine YieldAfter(int64_t milliseconds) {
    // Returns without waiting while the slice has time left. If each building takes 20 ms and the
    // limit is 51, the checks at 20 and 40 go straight on, and the one at 60 waits for the next
    // frame.
    if (Time::WallMilliseconds() - start_ < milliseconds) co_return;
    co_await NextFrame();
    // Read again after the wait, so that the time spent drawing is not charged to the new slice.
    start_ = Time::WallMilliseconds();
  }

 private:
  int64_t start_ = Time::WallMilliseconds();
};

// Adventurers without a CastleRiskerView never match, so a condition can take the view by
// reference.
template <class Condition>
Shared<sim::CastleRisker> FindRisker(const sim::CastleState& state, Condition&& condition) {
  return state.FindOne<sim::CastleRisker>([&](const sim::CastleRisker& risker) {
    const Ref<CastleRiskerView> view = risker.View().As<CastleRiskerView>();
    return view && condition(*view);
  });
}

std::vector<int32_t> SkillsOf(const proto::RiskerInfo& info) { return {info.skills().begin(), info.skills().end()}; }

// An empty name means no death buff, as for states other than strolling and commissions. On a
// commission the skill depends on whether the adventurer's state is RST_COMMISSION_LEVEL.
std::string DeathSkillOf(const proto::RiskerInfo& info) {
  if (info.big_state() == proto::RBST_Stroll) return Constants()->RISKER_DEATH_SKILL;
  if (info.big_state() != proto::RBST_COMMISSION) return {};
  return info.risker_state() == proto::RST_COMMISSION_LEVEL ? "Dead_linghun" : "hun_battle";
}

// Has the figure stand or lie, as the new record says.
void ShowLifeOrDeath(sim::CastleRisker& risker, CastleRiskerView& view, proto::RiskerStateType state, bool was_dead) {
  if (was_dead && !risker.Dead()) view.PlayTrigger("Ani_Idle", sim::LayerType::Body);
  // Comes before the next test of Dead(), so that it sees an Hp of 0 when the record says dead,
  // whatever the properties said.
  if (state == proto::RST_DEAD) risker.UpdateProperties(sim::PropertiesOf({{proto::Hp, 0}}));
  if (!risker.Dead()) return;

  if (state == proto::RST_Stroll || state == proto::RST_DEAD) {
    if (!risker.Lock.IsLock(proto::ALT_NOANI_TRIGGER)) view.Death();
  } else if (was_dead) {
    view.PlayMotion("Ani_Dead", sim::LayerType::Both);
  }
}

// Only the two filters by config id look at config_id. Leader matches on the adventurer's type,
// and whatever filter remains is taken as Cooperate.
bool Matches(const sim::Character& character, RiskerTargetFiterType fiter, int32_t config_id) {
  if (fiter == RiskerTargetFiterType::NPCConfigID) {
    const auto* npc = dynamic_cast<const sim::NPC*>(&character);
    return npc && npc->View() && npc->NpcId == config_id;
  }
  const Ref<sim::IRiskerView> view = character.ElementView().As<sim::IRiskerView>();
  const Ptr<const proto::RiskerInfo> info = view ? view->GetInfo() : nullptr;
  if (!info) return false;
  if (fiter == RiskerTargetFiterType::RiskerConfigID) return info->config_id() == config_id;
  return info->risker_type() == (fiter == RiskerTargetFiterType::Leader ? proto::RT_Lead : proto::RT_Cooperate);
}

}  // namespace

CastleGateSimulater::CastleGateSimulater(sim::IStateView& state_view, Ref<game::SpawnData> spawn_data)
    : State(state_view), StateView(&state_view), SpawnData(std::move(spawn_data)) {}

Ref<CastleGateSimulater> CastleGateSimulater::Current() { return Global<CurrentSimulater>().simulater; }

void CastleGateSimulater::Begin() { Global<CurrentSimulater>().simulater = this; }

// Empties the slot without asking whose it is, so the old map's End has to come before the new
// map's Begin.
void CastleGateSimulater::End() { Global<CurrentSimulater>().simulater = nullptr; }

Ptr<const SpawnElement> CastleGateSimulater::FindSpawn(SpawnType type, int32_t param) const {
  return SpawnData ? SpawnData->GetElementByTypeAndParam(type, param) : nullptr;
}

Vec3 CastleGateSimulater::SpawnPoint(SpawnType type, int32_t param) const {
  return SpawnData ? SpawnData->GetPointByType(type, param) : Vec3(0);
}

// The city is taken by value because the loops go on over many frames, when the caller's message
// may be gone.
Coroutine CastleGateSimulater::BeginSimulaterFromCityInfo(proto::S2C_QueryCityInfo city) {
  TimeSlice slice;
  for (const proto::BuildingInfo& building : city.building_infos()) {
    Guarded("a building of the city", [&] { Per().CreateBuilding(building); });
    co_await slice.YieldAfter(kBuildingSlice);
  }
  // A repeated message field does not lie in one piece of memory, so the blocks are copied into a
  // vector to be passed as a span.
  InitRegin(std::vector(city.block_info().begin(), city.block_info().end()));
  for (const proto::RiskerInfo& risker : city.risker_info()) {
    if (!UAppliaction::S().IsSameScene(risker.scene_id())) continue;
    Guarded("an adventurer of the city", [&] {
      // The message gives only the id: the data comes from PlayerDataManager, and an adventurer it
      // does not know is skipped by CreateRisker's null test.
      CreateRisker(PlayerDataManager::S().GetRiskerInfoById(risker.risker_id()), SpawnPoint(SpawnType::eRisker));
    });
    co_await slice.YieldAfter(kRiskerSlice);
  }
  co_await NextFrame();
}

void CastleGateSimulater::CreateRisker(const Shared<RiskerInfoData>& info, bool use_transport) {
  const Vec3 position = use_transport ? ToVector3(StateView->GetTransportPos()) : SpawnPoint(SpawnType::eRisker);
  // InitRisker does not apply the properties, so they follow here. A null info has already made
  // CreateRisker return null, so it is not read.
  if (const auto risker = CreateRisker(info, position)) risker->UpdateProperties(info->Info().properties());
}

Shared<sim::CastleRisker> CastleGateSimulater::CreateRisker(const Shared<RiskerInfoData>& info, Vec3 position) {
  if (!info) return nullptr;
  const Shared<sim::CastleRisker> risker = Per().CreateRisker(info->Name, &info->Info(), ToUVector3(position),
                                                              info->EquipInfos(), kRiskerSize, proto::CT_Risker);
  if (risker) InitRisker(*risker, info, /*enable_ai=*/true);
  return risker;
}

void CastleGateSimulater::InitRisker(sim::CastleRisker& risker, const Shared<RiskerInfoData>& info, bool enable_ai) {
  const proto::RiskerInfo& record = info->Info();
  // Without a profession there is no default tree and no normal attack, but the rest of the setup
  // still goes ahead.
  if (const auto profession = info->Profession()) {
    risker.DefaultTree = Per().LoadPath(profession->AIFile, nullptr);
    risker.DefaultTreePath = profession->AIFile;
    risker.SetNormarlAttack(profession->NormalSkillID);
  } else {
    Debuger::LogErrorFormat("Adventurer {0} has no profession {1}", info->ID(), record.career());
  }
  if (enable_ai) {
    ChangeStateAI(risker);
  } else {
    Per().ChangeAiTree(risker, Per().LoadPath(kEmptyTreeName, nullptr), kEmptyTreeName);
  }

  // The code below uses the view untested: an adventurer passed in must already have a
  // CastleRiskerView.
  const Ref<CastleRiskerView> view = risker.View().As<CastleRiskerView>();
  view->SetRiskerInfo(info, /*update_view=*/true);
  view->Name = info->Name;
  risker.AppendSkill(SkillsOf(record));
  risker.MissionID = record.commission_id();
  if (record.risker_job() == proto::LifeRisker) risker.Lock.Lock(proto::ALT_NOTTarget);

  // Dropping the old connection first keeps a second InitRisker on the same adventurer from
  // handling one death twice.
  risker.OnDead.Disconnect(*this);
  risker.OnDead.Connect(*this, [this, view, risker = Ref(risker)](sim::Character&, sim::DeadArgs) {
    if (!view) return;
    PlayerDataManager::S().RiskerDead(*view);
    ShowDeadEffect(*risker, *view->GetInfo());
  });
  // Someone who arrives dead does not die here, so the handler above cannot be counted on and the
  // effect is shown directly. Either sign is enough: an Hp of 0 or the state RST_DEAD.
  if (info->Item(proto::Hp) == 0 || record.risker_state() == proto::RST_DEAD) ShowDeadEffect(risker, record);
}

void CastleGateSimulater::ChangeStateAI(sim::CastleRisker& risker) {
  Per().ChangeAiTree(risker, PerceptionView()->StateTree(), ai::TreeLibrary::kStateTreeName);
}

void CastleGateSimulater::ShowDeadEffect(sim::CastleRisker& risker, const proto::RiskerInfo& info) {
  const std::string skill = DeathSkillOf(info);
  if (!skill.empty()) risker.AttcheDeathBuff(*Per().CreateReleaser(skill, risker, risker, kDeathBuff));
}

void CastleGateSimulater::UpdateRisker(const Shared<RiskerInfoData>& info, bool state_changed, bool big_state_changed,
                                       Ptr<const sim::PropertyValues> properties) {
  if (!info) return;
  const auto risker = FindRisker(State, [&](const CastleRiskerView& view) { return view.Id() == info->ID(); });
  if (!risker) return;
  const Ref<CastleRiskerView> view = risker->View().As<CastleRiskerView>();
  const proto::RiskerInfo& record = info->Info();
  // Has to be read before the new properties go in: ShowLifeOrDeath compares it with Dead()
  // afterwards to tell a revival from a death.
  const bool was_dead = risker->Dead();

  risker->MissionID = record.commission_id();
  risker->Level = info->Level();
  view->SetRiskerInfo(info, /*update_view=*/false);
  risker->UpdateProperties(properties ? *properties : record.properties());
  risker->UpdateSkill(SkillsOf(record));
  // A changed state only concerns the view; a changed big state also starts the state tree again.
  if (state_changed) view->ChangedState();
  if (big_state_changed) {
    Debuger::Log(fmt::format("State Changed:{}", proto::NameOf(record.risker_state())), "RISKERSTATE");
    ChangeStateAI(*risker);
  }
  // Stays last, as it needs the new properties and may put a motion over what the view has just
  // shown.
  ShowLifeOrDeath(*risker, *view, record.risker_state(), was_dead);
}

void CastleGateSimulater::UpdateRiskerPos(std::span<const proto::RiskerPresitedData> positions) {
  for (const proto::RiskerPresitedData& saved : positions) {
    const UVector3 position(saved.pos().x(), saved.pos().y(), saved.pos().z());
    // One test covers all three: an infinity or a NaN in any coordinate makes the sum infinite or
    // NaN, and opposite infinities add up to NaN. The throw ends the whole list, and
    // RestorePositions catches it.
    if (!std::isfinite(position.x + position.y + position.z)) throw std::invalid_argument("a position is no number");
    const auto risker = FindRisker(State, [&](const CastleRiskerView& view) { return view.Id() == saved.id(); });
    // A saved id that is no longer on the map is passed over.
    if (risker) risker->View()->SetPosition(position);
  }
}

Shared<sim::CastleRisker> CastleGateSimulater::FindRiskerById(int64_t id) {
  return FindRisker(State,
                    [&](const CastleRiskerView& view) { return view.CampType == proto::CT_Risker && view.Id() == id; });
}

void CastleGateSimulater::KickRisher(int64_t id) {
  // An unknown id, or that of another camp's adventurer, does nothing.
  if (const Shared<sim::CastleRisker> risker = FindRiskerById(id)) sim::GObject::Destory(*risker);
}

Shared<sim::Character> CastleGateSimulater::GetCharacter(RiskerTargetFiterType fiter, int32_t config_id) {
  return State.FindOne<sim::Character>(
      [&](const sim::Character& character) { return Matches(character, fiter, config_id); });
}

}  // namespace game
