// The others who walk through the same city: players whose walks the server reports, and robots that walk by their own
// tree.
#include "engine/base/random.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/ext/conversions.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/sim/castle_perception.h"
#include "game/sim/elements/character.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/ui/uui_tip_drawer.h"

namespace game {
namespace {

// Robots come in round this point of the castle, wherever the server says they stand.
constexpr Vec3 kRobotGate{22, 0, 125};
// The spread is a radius: around the gate at (22, 125), robots start with x between 10 and 34 and
// z between 113 and 137.
constexpr float kRobotSpread = 12, kWalkerSize = 0.5f;

// Undoes the scaling of ToWire in the player's walk, which multiplies by RateInt before sending.
Vec3 FromWire(const proto::PVector3& point) {
  return Vec3(static_cast<float>(point.x()), static_cast<float>(point.y()), static_cast<float>(point.z())) *
         CruiseMgr::RateFloat;
}

std::vector<proto::EquipmentInfo> EquipmentOf(const proto::PeopleEquipmentBody& body) {
  return {body.equipment_infos().begin(), body.equipment_infos().end()};
}

// Draws from the cube around the sphere and throws away what falls outside. The sphere fills about
// 52% of the cube, so two draws are enough on average.
Vec3 InsideUnitSphere() {
  Random& random = Global<Random>();
  for (;;) {
    const Vec3 point{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

}  // namespace

// A repeated report of a walker already known changes nothing, with one exception: a robot gives
// way to the player of the same id. The view enters the map last, so a failed creation leaves no
// entry.
void CruiseMgr::SynicVisitorSpawn(int64_t player_id, const proto::RiskerInfo& info, const proto::PVector3& position,
                                  const proto::PeopleEquipmentBody& equip, bool is_robot) {
  if (const Ref<CastleRiskerView> known = GetCruiseByID(player_id)) {
    // One met as a robot while away has come back, and walks in person.
    if (!known->isRobot || is_robot) return;
    // The robot has to go before the new view takes its key; otherwise the map would lose the last
    // mention of it here and nothing could remove it later.
    RemoveCruise(player_id, info);
  }
  const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>();
  if (!gate) return;
  Ref<CastleRiskerView> view;
  if (is_robot) {
    // The reported position is not passed on, since CreateRobot picks its own start.
    view = CreateRobot(*gate, player_id, info, EquipmentOf(equip));
    if (view) StartCoroutine(*this, HugToRobot());
  } else {
    view = CreateCruise(*gate, player_id, info, FromWire(position), EquipmentOf(equip));
    // Takes over the last choice made through ShowAllVisitor, so a player who arrives while the
    // others are hidden does not pop up.
    if (view) view->SetVisable(is_visitor_show_);
  }
  if (!view) return;
  // Read again by the next spawn report for this id, to tell whether a player may replace this
  // view.
  view->isRobot = is_robot;
  visitors_[player_id] = view;
}

// Unlike CreateCruise, this makes an element of the castle's simulation, steered by a behaviour
// tree, and then dresses the view that the element brought along. Without a running simulation
// there is no robot.
Ref<CastleRiskerView> CruiseMgr::CreateRobot(CastleGate&, int64_t player_id, const proto::RiskerInfo& info,
                                             std::span<const proto::EquipmentInfo> equip_infos) {
  const Ref<CastleGateSimulater> simulation = CastleGateSimulater::Current();
  if (!simulation) return nullptr;
  Vec3 start = InsideUnitSphere() * kRobotSpread + kRobotGate;
  // Dropping the height puts the robot at level 0 and turns the sphere into a disc that is denser
  // towards its middle.
  start.y = 0;
  const Shared<ai::TreeNode> tree = CastlePerceptionView::S().LoadTreeByName(kRobotTree);
  const Shared<sim::CastleRisker> robot = simulation->Per().CreateRisker(
      info.name(), &info, ToUVector3(start), equip_infos, kWalkerSize, proto::CT_Cruise, tree);
  if (!robot) return nullptr;
  const Ref<CastleRiskerView> view = robot->View().As<CastleRiskerView>();
  if (!view) return nullptr;
  view->SetRiskerInfo(MakeShared<RiskerInfoData>(info), /*update_view=*/false);
  view->Name = info.name();
  view->CruiseID = player_id;
  return view;
}

// Aims one unit past the reported point, the way the walker was going.
void CruiseMgr::SyncVisitorMove(int64_t player_id, const proto::PVector3& from, const proto::PVector3& forward,
                                int32_t) {
  const Ref<CastleRiskerView> view = GetCruiseByID(player_id);
  if (!view) return;
  // The reach is the product of the same speed and time that MoveCharacter hands to the player's
  // own walker.
  view->MoveToTarget(FromWire(from) + FromWire(forward) * MoveSpeed * EndMoveTime);
}

void CruiseMgr::RemoveCruise(int64_t player_id, const proto::RiskerInfo&) {
  const auto found = visitors_.find(player_id);
  if (found == visitors_.end()) return;
  // A hold of its own, as the name is needed for the tip and the view for its removal.
  const Ref<CastleRiskerView> view = found->second;
  // The tip is shown just for someone the player had as a hug target; others leave without a word.
  if (std::ranges::count(hug_targets_, player_id) > 0) {
    RemoveHugTarget(player_id);
    UUITipDrawer::S().ShowNotify(UAppliaction::S().FormatWord("visit_hug_self_exit", view ? view->Name : ""));
  }
  if (view) {
    // A walker with an element in the simulation is removed through that element; one that is a
    // mere view is destroyed directly.
    if (const Shared<sim::Character> element = view->Char()) {
      sim::GObject::Destory(*element);
    } else {
      view->DestroyCruise();
    }
  }
  // Erased by key and not through `found`, which would be stale if the calls above had touched the
  // map.
  visitors_.erase(player_id);
}

// The choice is stored as well as applied, for the sake of players who spawn later.
void CruiseMgr::ShowAllVisitor(bool show) {
  is_visitor_show_ = show;
  for (const auto& [id, view] : visitors_) {
    if (view) view->SetVisable(show);
  }
}

// Null stands both for an unknown id and for an entry whose view is gone, so callers need one
// check.
Ref<CastleRiskerView> CruiseMgr::GetCruiseByID(int64_t id) const {
  const auto found = visitors_.find(id);
  return found == visitors_.end() ? nullptr : found->second;
}

void CruiseMgr::RemoveHugTarget(int64_t player_id) { std::erase(hug_targets_, player_id); }

}  // namespace game
