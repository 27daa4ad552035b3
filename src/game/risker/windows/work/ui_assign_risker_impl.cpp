/*
 * Implements the rules behind the assignment window for two kinds of place, buildings and blocks
 * of land. Each strategy starts from a view found in the castle, keeps the data of that place, and
 * answers from it who works there, how candidates rank and how long the work takes. A chosen
 * adventurer goes to OnDragSuccess, which sends a request and runs the caller's callback once the
 * server agrees, or at once if that adventurer already works there. The helpers at the top share
 * the ray hit, the comparison and the progress arithmetic between the two.
 */
#include "game/risker/windows/work/ui_assign_risker_impl.h"

#include <cmath>

#include "engine/canvas/ui.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/production/windows/uui_building_sale.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/castle_region_view.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/data/models/building_info_data.h"
#include "game/data/models/regin_info_data.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/recent/recent_kinds.h"
#include "game/data/recent/recent_manager.h"
#include "game/net/call.h"
#include "game/ui/ui_tools.h"
#include "game/ui/uui_manager.h"
#include "game/ui/uui_tip_drawer.h"

namespace game {

// Gives the enumerator's own name as text. The switch has no default, so a value outside the list
// also ends at the last return and reads "None".
std::string_view WarningName(WarningType type) {
  using enum WarningType;
  switch (type) {
    case DragInRight:
      return "DragInRight";
    case DragInWrong:
      return "DragInWrong";
    case DontChange:
      return "DontChange";
    case NoRisker:
      return "NoRisker";
    case None:
      break;
  }
  return "None";
}

namespace {

constexpr float kShineSpeed = 6;
// The kinds of work of a place that makes things by hand, and of one that cooks.
constexpr int kEquipMakeKind = 2, kCookKind = 5;

// May be null, so the callers here test the result before using it.
Ref<CastleGate> Gate() { return UAppliaction::Get<CastleGate>(); }

// What a ray from the castle's camera through the point meets first among buildings and blocks.
Ref<Node> HitUnder(Vec2 screen_position) {
  // The length of the ray: a node farther from the camera than this counts as no hit.
  constexpr float kReach = 1000;
  const auto gate = Gate();
  const auto camera = gate ? gate->CameraControllor() : nullptr;
  // Only the "Dynamic" layer is tested, so nodes on other layers neither answer nor block the ray.
  // Without a gate or a camera the result is the same as a miss.
  const auto hit = camera ? camera->Raycast(screen_position, kReach, LayerMask::Of({"Dynamic"})) : std::nullopt;
  return hit ? hit->node : nullptr;
}

// Negative when a is before b, for the first of the keys that tells them apart.
template <class Key>
int Before(const Key& a, const Key& b) {
  // The larger key comes first: Before(5, 3) is -1 and Before(3, 5) is 1. For booleans true counts
  // as larger, so whoever meets a condition precedes whoever does not. Zero means equal, which
  // lets a caller's if fall through to its next key.
  return a == b ? 0 : (a > b ? -1 : 1);
}

// The whole of it, which says that the work is done and may be finished, only once its time has run out: in its last
// second the times read 0 already, while a tap on the place cannot finish it yet.
float SavedShare(const WorkPreview& preview, AssignTimes& times) {
  // The times are filled before any return, so the caller can show them even when the share is 0.
  times = {.before = static_cast<float>(preview.seconds_before_worker),
           .after = static_cast<float>(preview.remaining),
           .total = preview.total_time};
  // Guards the division below against a total of zero.
  if (times.total <= 0) return 0;
  // With a total of 100 and 25 left the share is 0.75. If more is left than the total, say 120 of
  // 100, the share would be -0.2 and is raised to 0.
  const float share = std::max(0.f, (times.total - times.after) / times.total);
  // nextafter gives the largest float below 1. With 0 left but is_over still false, the share of 1
  // is lowered to that value, so a test for a full share fails until the work is really over.
  return preview.is_over ? share : std::min(share, std::nextafter(1.f, 0.f));
}

// What a shop made until its worker changed; a shop that had nobody at work made nothing to tell of.
void CollectSale(int32_t amount) {
  if (amount <= 0) return;
  // The amount is handed on only while the sale window exists and is visible; otherwise nothing
  // happens here.
  const Ref<UUIBuildingSale> sale = UUIManager::S().GetUIWindow<UUIBuildingSale>();
  if (sale && sale->IsVisable()) sale->CollectProduct(amount);
}

// A place that makes things by hand, or cooks, tells the skill that its new worker brings to every piece: the figure
// first, as the text takes it, then the skill's name. The figure cuts each recipe's time in its own way, so it is no
// time itself.
void NotifyWorkerSkill(std::string_view key, const Shared<RiskerInfoData>& risker,
                       const Shared<BuildingInfoData>& building) {
  // The figure is shown as a whole number, rounded down and never below zero: 12.8 reads 12 and -3
  // reads 0.
  const float capacity = PlayerDataManager::S().GetRiskerProduceCapacity(risker, building);
  const proto::RiskerPropertyType skill = PlayerDataManager::S().GetBuildingProduceCapacity(building);
  UUITipDrawer::S().ShowNotify(UAppliaction::S().FormatWord(key, FloorToInt(std::max(capacity, 0.f)),
                                                            ConfigMgrHelp::GetRiskerPropertyName(skill)));
}

// Both ways through OnDragSuccess that end at a place making things by hand use this, so the
// wording stays the same.
void NotifyEquipMaker(const Shared<RiskerInfoData>& risker, const Shared<BuildingInfoData>& building) {
  NotifyWorkerSkill("UI_Building_EquipMake_assignRiskerSuccessTips", risker, building);
}

}  // namespace

// Shows the grade only when it lies between QT_S and QT_C in the enum's order; for any other grade
// the stars are hidden and the picture is left alone. The flag big also decides the right
// alignment.
void ShowQuality(Ref<Image> stars, const RiskerInfoData& risker, bool big) {
  const proto::QualityType quality = risker.Info().quality();
  const bool rated = quality >= proto::QT_S && quality <= proto::QT_C;
  if (stars) stars->GetNode().SetActive(rated);
  if (rated) UITools::SetRiskerQuality2(stars, &risker, /*alignRight=*/big, big);
}

// Collects the player's adventurers whose job is LifeRisker, skipping null entries. Busy ones stay
// in, and the order is that of the player's container, so ranking is left to the Sort methods.
std::vector<IUIAssignRisker::Risker> IUIAssignRisker::GetInitRiskerInfos() const {
  std::vector<Risker> riskers;
  for (const auto& [id, risker] : PlayerDataManager::S().PlayerRiskersInfo()) {
    if (risker && risker->Info().risker_job() == proto::LifeRisker) riskers.push_back(risker);
  }
  return riskers;
}

// Buildings.

std::unique_ptr<UIAssignRiskerBuildingImpl> UIAssignRiskerBuildingImpl::Create(int64_t building_id, AssignType type) {
  // A view that matches the id but has no data yet is passed over, because the strategy reads the
  // building's data in nearly every method. Without a match the result is null, which the caller
  // has to handle.
  const Ref<CastleBuildingView> view = CastlePerceptionView::S().FindOne<CastleBuildingView>(
      [&](const CastleBuildingView& each) { return each.BuildID() == building_id && each.DataInfo; });
  if (!view) {
    Debuger::LogError("UIAssignRiskerBuildingImpl error, buildingData is null");
    return nullptr;
  }
  return std::make_unique<UIAssignRiskerBuildingImpl>(view->DataInfo, type);
}

// Producing names the job and building names the building itself. Selling has no title here and
// gets an empty string.
std::string UIAssignRiskerBuildingImpl::GetTitle() const {
  const row::BuildingData& config = *building_data_->Config();
  if (assign_type_ == AssignType::eProduceGoods) {
    return UAppliaction::S().FormatWord("UI_Zhipai_Title_Product", UAppliaction::S().Item(config.JobDesc));
  }
  if (assign_type_ == AssignType::eBuildBuilding) {
    return UAppliaction::S().FormatWord("UI_Zhipai_Title_Build", UAppliaction::S().Item(config.Name));
  }
  return {};
}

float UIAssignRiskerBuildingImpl::GetRiskerProduce(const Risker& risker) const {
  return PlayerDataManager::S().GetRiskerProduceCapacity(risker, building_data_);
}

// A building has two places for a worker: risker_id for whoever builds it and production_risker_id
// for whoever produces or sells. This asks about the one that the window was opened for.
bool UIAssignRiskerBuildingImpl::HasWorker() const {
  if (assign_type_ == AssignType::eBuildBuilding) return building_data_->Info().risker_id() > 0;
  return building_data_->HasWorker();
}

// The view is looked up again by id, so a building whose view has gone by now is simply skipped.
void UIAssignRiskerBuildingImpl::OnHide() {
  if (const auto view = CastlePerceptionView::S().FindBuilding(building_data_->ID())) {
    view->BuildingShine(false, kShineSpeed);
  }
}

void UIAssignRiskerBuildingImpl::MoveCameraFocus() const {
  if (const auto gate = Gate()) gate->LookAtBuilding(building_data_->ID());
}

// The sort key for ability, where the higher figure ranks first. For building work it is the raw
// property value and not the time left as in GetCostTime, since with times the slowest builder
// would lead the list.
float UIAssignRiskerBuildingImpl::Capacity(const Risker& risker) const {
  switch (assign_type_) {
    case AssignType::eBuildBuilding:
      return static_cast<float>(RiskerInfoData::GetPropertyValue(risker->Info(), proto::BuildingProduction));
    case AssignType::eSellGolds:
      return PlayerDataManager::S().GetRiskerGoldCapacity(risker, building_data_->LevelFuns()->Sale).workers;
    default:
      return PlayerDataManager::S().GetRiskerProduceCapacity(risker, building_data_);
  }
}

// Compares key by key, and the first difference decides: the present worker, then whoever is best
// at the wanted property, then whoever can take work, then ability. So the present worker with
// ability 3 still stands before a stranger with 90.
int UIAssignRiskerBuildingImpl::SortRiskerInfoMethodByStatus(const Risker& a, const Risker& b) const {
  if (assign_type_ != AssignType::eBuildBuilding && a->ID() == b->ID()) return 0;
  if (const int order = Before(IsCurRisker(a->ID()), IsCurRisker(b->ID()))) return order;
  const proto::RiskerPropertyType wanted = GetRiskerPropertyType();
  if (const int order = Before(a->GoodProperty() == wanted, b->GoodProperty() == wanted)) return order;
  if (const int order = Before(a->CanTakeWork(), b->CanTakeWork())) return order;
  // Whether somebody can be recalled only tells two busy adventurers apart; if either is free, the
  // key is skipped.
  if (!a->IsFree() && !b->IsFree()) {
    if (const int order = Before(a->CanRecall(), b->CanRecall())) return order;
  }
  if (const int order = Before(Capacity(a), Capacity(b))) return order;
  // The last key puts the higher id first, 12 before 7, so two different adventurers never compare
  // equal and the list keeps one fixed order.
  return Before(a->ID(), b->ID());
}

// Looks at ability alone. Equal ability gives 0, as there is no id to settle a tie.
int UIAssignRiskerBuildingImpl::SortRiskerInfoMethodBySpeed(const Risker& a, const Risker& b) const {
  return Before(Capacity(a), Capacity(b));
}

// Takes one of three ways: the present worker needs no request, producing or selling sends the
// production request, and building work sends the builder request. The callbacks capture what they
// need by value and not this, so an answer may arrive after the window has dropped the strategy.
void UIAssignRiskerBuildingImpl::OnDragSuccess(const Risker& risker, bool is_change_worker, Done done) {
  if (risker && IsCurRisker(risker->ID())) {
    if (done) done(risker);
    // Choosing the present worker again sends nothing, yet a place that makes things by hand still
    // confirms it with the same two notices as a real change.
    if (GetAssignType() == kEquipMakeKind) {
      UUITipDrawer::S().ShowNotifyWord("UI_Risker_Assign_Success");
      NotifyEquipMaker(risker, building_data_);
    }
    return;
  }
  if (assign_type_ == AssignType::eProduceGoods || assign_type_ == AssignType::eSellGolds) {
    // Nobody chosen means no request and no callback here; a producing worker is let go through
    // OnDeleteWorker.
    if (!risker) return;
    proto::C2S_AssignRiskerProductionItem request;
    request.set_building_id(building_data_->ID());
    request.set_risker_id(risker->ID());
    // Worked out before sending, because the answer's callback has no access to this object.
    const int kind = GetAssignType();
    // A second tap before the answer, also one after a lost connection came back, assigns nobody again.
    CallOnce(building_data_->ID(), request,
             [risker, done, kind, is_change_worker,
              building = building_data_](const proto::S2C_AssignRiskerProductionItem& reply) {
               // On a refusal the caller's done is not run, so it must not count on being called
               // after each attempt.
               if (!IsOk(reply.code())) return;
               UUITipDrawer::S().ShowNotifyWord("UI_Risker_Assign_Success");
               if (done) done(risker);
               // The count belongs to the previous worker's time, so it is collected only when
               // somebody was replaced.
               if (is_change_worker) CollectSale(reply.count());
               if (kind == kCookKind) NotifyWorkerSkill("UI_Product_Tips_ReduceTime", risker, building);
               if (kind == kEquipMakeKind) NotifyEquipMaker(risker, building);
             });
    return;
  }
  proto::C2S_AssignRisker request;
  request.set_building_id(building_data_->ID());
  // An id of 0 asks the server to take the builder away.
  request.set_risker_id(risker ? risker->ID() : 0);
  Call(request, [risker, done](const proto::S2C_AssignRisker& reply) {
    if (!IsOk(reply.code())) return;
    // The text follows the worker in the answer and not the one asked for, so it tells what the
    // server really stored.
    UUITipDrawer::S().ShowNotifyWord(reply.building().risker_id() > 0 ? "UI_Risker_Assign_Success"
                                                                      : "UI_Risker_Assign_CancelSuccess");
    // The player's data takes the new building first, so that the refresh of the castle and the
    // caller's done, which follow, can already find the new worker there.
    PlayerDataManager::S().UpdateBuilding(reply.building());
    CastleGate::RefreshBuild(std::span(&reply.building(), 1));
    if (done) done(risker);
    // Taking a builder away leaves no entry among the recent ones, and there would be no
    // adventurer to name in it.
    if (risker) RecentManager::S().AddRecent(MakeShared<RecentBuilding>(risker->ID(), reply.building()));
  });
}

// Lets go of the worker in the production field, never of a builder.
void UIAssignRiskerBuildingImpl::OnDeleteWorker(std::function<void(bool)> done) {
  proto::C2S_LeaveProduction request;
  request.set_risker_id(building_data_->Info().production_risker_id());
  // A second tap before the answer, of this button or of Start work with nobody chosen, would ask to let go of a
  // worker who has gone already.
  CallOnce(building_data_->ID(), request, [done](const proto::S2C_LeaveProduction& reply) {
    // Here done also runs after a refusal, with false, unlike the callback of OnDragSuccess, which
    // runs only on success.
    const bool ok = IsOk(reply.code());
    if (done) done(ok);
    // A refusal collects nothing.
    if (ok) CollectSale(reply.count());
  });
}

// An empty field holds 0, so an id of 0 would match a place without a worker. OnDragSuccess
// therefore tests for a null adventurer before asking.
bool UIAssignRiskerBuildingImpl::IsCurRisker(int64_t risker_id) const {
  const proto::BuildingInfo& info = building_data_->Info();
  return risker_id == (assign_type_ == AssignType::eBuildBuilding ? info.risker_id() : info.production_risker_id());
}

// Turns the kind of work into the number that the window and the notices use. Building work is 1
// whatever the place makes; otherwise a product decides before a sale does. A product type of 2
// gives 5, which equals kCookKind, and a type of 3 gives 2, which equals kEquipMakeKind. 0 means
// that nothing matched. The level's functions are dereferenced first, so they must exist even for
// building work.
int UIAssignRiskerBuildingImpl::GetAssignType() const {
  const LevelFuctions& functions = *building_data_->LevelFuns();
  if (assign_type_ == AssignType::eBuildBuilding) return 1;
  if (functions.Product) {
    switch (functions.Product->ProductType) {
      case 1:
        return 4;
      case 2:
        return 5;
      case 3:
        return 2;
      default:
        return 0;
    }
  }
  // Reached only by a place without a product. Selling farm goods shares the number 4 with product
  // type 1.
  if (functions.Sale) {
    if (functions.Sale->Ability == proto::GoldProduction) return 3;
    if (functions.Sale->Ability == proto::FarmeProduction) return 4;
  }
  return 0;
}

int32_t UIAssignRiskerBuildingImpl::GetBuildingLevelId() const { return building_data_->LevelConfig()->ID; }

// Building work always wants BuildingProduction; for the rest the building decides, and the sort
// by status uses the answer to find the specialists.
proto::RiskerPropertyType UIAssignRiskerBuildingImpl::GetRiskerPropertyType() const {
  if (assign_type_ == AssignType::eBuildBuilding || assign_type_ == AssignType::eUnlockRegion) {
    return proto::BuildingProduction;
  }
  return PlayerDataManager::S().GetBuildingProduceCapacity(building_data_);
}

// The unit depends on the work: the time left for building, but a capacity for selling and
// producing, so figures of different types must not be compared. Nobody chosen gives 0.
float UIAssignRiskerBuildingImpl::GetCostTime(const Risker& risker) const {
  if (!risker) return 0;
  switch (assign_type_) {
    case AssignType::eSellGolds:
      return PlayerDataManager::S().GetRiskerGoldCapacity(risker, building_data_->LevelFuns()->Sale).workers;
    case AssignType::eProduceGoods:
      return GetRiskerProduce(risker);
    default:
      return static_cast<float>(
          PlayerDataManager::S().GetBuildBuildingCostTimeByRisker(building_data_, risker).remaining);
  }
}

// For producing, the after field carries the adventurer's capacity and not a time, and the total
// of 0 goes with a share of 0. Otherwise the share and the times come from the preview.
float UIAssignRiskerBuildingImpl::GetBuildingTime(const Risker& risker, AssignTimes& times) const {
  if (assign_type_ == AssignType::eProduceGoods) {
    times = {.before = 0, .after = GetRiskerProduce(risker), .total = 0};
    return 0;
  }
  return SavedShare(PlayerDataManager::S().GetBuildBuildingCostTimeByRisker(building_data_, risker), times);
}

// Reads the builder's field while the building is first being built, and during an upgrade only if
// the window was opened for building work. An upgrading building opened for production therefore
// still gives its producer.
IUIAssignRisker::Risker UIAssignRiskerBuildingImpl::GetWorker() const {
  const proto::BuildingInfo& info = building_data_->Info();
  const proto::BuildingStatus status = building_data_->GetBuildingStatus();
  const bool builds = status == proto::CREATE || (status == proto::UP && GetAssignType() == 1);
  const int64_t id = builds ? info.risker_id() : info.production_risker_id();
  // Ids start above 0, so an empty field gives null without a search.
  return id > 0 ? PlayerDataManager::S().GetRiskerInfoById(id) : nullptr;
}

void UIAssignRiskerBuildingImpl::OnTap() const {
  // This very building, not the first of its level.
  const auto view = CastlePerceptionView::S().FindBuilding(building_data_->ID());
  if (const auto gate = Gate(); gate && view) gate->OnTapBuilding(*view, true);
}

// True only if this building is the first thing under the point. Another building or a block in
// front of it takes the hit, and a node without BuildingViewClick counts as a miss.
bool UIAssignRiskerBuildingImpl::CheckRaycastHit(Vec2 screen_position) const {
  const auto hit = HitUnder(screen_position);
  const auto click = hit ? hit->Get<BuildingViewClick>() : nullptr;
  return click && click->View && click->View->BuildID() == building_data_->ID();
}

// Only selling has an item to show; 0 stands for none, also when the level has no sale.
int32_t UIAssignRiskerBuildingImpl::GetItemId() const {
  if (assign_type_ != AssignType::eSellGolds) return 0;
  const auto sale = building_data_->LevelFuns()->Sale;
  return sale ? sale->ProduceItemID : 0;
}

// An empty label means that there is no building time to name. Any status other than an upgrade
// reads as construction.
std::string UIAssignRiskerBuildingImpl::GetConstructLabel() const {
  if (assign_type_ != AssignType::eBuildBuilding) return {};
  const bool upgrading = building_data_->GetBuildingStatus() == proto::UP;
  return UAppliaction::S().Item(upgrading ? "UI_Assign_LevelUpTime" : "UI_Assign_ConstructTime");
}

// Blocks of land.

std::unique_ptr<UIAssignRiskerRegionImpl> UIAssignRiskerRegionImpl::Create(int64_t region_id) {
  // Accepts either the block's own id or its config id, so callers may pass whichever they hold.
  // The first view that fits either one is taken, and a view without data never fits.
  const Ref<CastleRegionView> view =
      CastlePerceptionView::S().FindOne<CastleRegionView>([&](const CastleRegionView& each) {
        const proto::BlockInfo* block = each.DataInfo ? &each.DataInfo->blockInfo : nullptr;
        return block && (block->id() == region_id || block->config_id() == region_id);
      });
  if (!view) {
    Debuger::LogError("UIAssignRiskerRegionImple error, regionData null");
    return nullptr;
  }
  return std::make_unique<UIAssignRiskerRegionImpl>(view->DataInfo);
}

std::string UIAssignRiskerRegionImpl::GetTitle() const {
  return UAppliaction::S().Item("UI_AssignRisker_Region_Title");
}

// The block itself plays no part: the figure is the adventurer's building property, or 0 for
// nobody.
float UIAssignRiskerRegionImpl::GetRiskerProduce(const Risker& risker) const {
  return risker ? static_cast<float>(risker->Item(proto::BuildingProduction)) : 0;
}

bool UIAssignRiskerRegionImpl::HasWorker() const { return region_data_->HasWorker(); }

void UIAssignRiskerRegionImpl::MoveCameraFocus() const {
  if (const auto gate = Gate()) gate->LookAtRegion(region_data_->blockInfo.id());
}

// Uses the same order of keys as for buildings, but ends at the building property. Two adventurers
// equal in all keys give 0, so their order is left to the sorting.
int UIAssignRiskerRegionImpl::SortRiskerInfoMethodByStatus(const Risker& a, const Risker& b) const {
  if (const int order = Before(IsCurRisker(a->ID()), IsCurRisker(b->ID()))) return order;
  const auto wanted = proto::BuildingProduction;
  if (const int order = Before(a->GoodProperty() == wanted, b->GoodProperty() == wanted)) return order;
  if (const int order = Before(a->CanTakeWork(), b->CanTakeWork())) return order;
  if (!a->IsFree() && !b->IsFree()) {
    if (const int order = Before(a->CanRecall(), b->CanRecall())) return order;
  }
  return Before(a->Item(wanted), b->Item(wanted));
}

int UIAssignRiskerRegionImpl::SortRiskerInfoMethodBySpeed(const Risker& a, const Risker& b) const {
  return Before(a->Item(proto::BuildingProduction), b->Item(proto::BuildingProduction));
}

// The flag for a changed worker goes unused, since a block makes no goods to collect from the one
// before.
void UIAssignRiskerRegionImpl::OnDragSuccess(const Risker& risker, bool, Done done) {
  if (risker && IsCurRisker(risker->ID())) {
    if (done) done(risker);
    return;
  }
  proto::C2S_AssignRiskerBlock request;
  request.set_block_id(region_data_->blockInfo.id());
  // As with a builder, 0 takes the worker away.
  request.set_risker_id(risker ? risker->ID() : 0);
  Call(request, [risker, done](const proto::S2C_AssignRiskerBlock& reply) {
    if (!IsOk(reply.code())) return;
    // Here the text follows what was asked for and not the answer's contents, so a null adventurer
    // reads as a cancelled assignment.
    UUITipDrawer::S().ShowNotifyWord(risker ? "UI_Risker_Assign_Success" : "UI_Risker_Assign_CancelSuccess");
    if (done) done(risker);
  });
}

// Only logs, and the callback is never run. A worker leaves a block through OnDragSuccess with a
// null adventurer.
void UIAssignRiskerRegionImpl::OnDeleteWorker(std::function<void(bool)>) { Debuger::LogError("no delete worker!!!"); }

bool UIAssignRiskerRegionImpl::IsCurRisker(int64_t risker_id) const {
  return risker_id == region_data_->blockInfo.risker_id();
}

float UIAssignRiskerRegionImpl::GetCostTime(const Risker& risker) const {
  return static_cast<float>(PlayerDataManager::S().GetRegionCostTimeByRisker(region_data_, risker).remaining);
}

float UIAssignRiskerRegionImpl::GetBuildingTime(const Risker& risker, AssignTimes& times) const {
  // Without the block's config the times stay as the caller left them, so they should be set
  // before the call.
  if (!region_data_->cfgInfo) return 0;
  return SavedShare(PlayerDataManager::S().GetRegionCostTimeByRisker(region_data_, risker), times);
}

IUIAssignRisker::Risker UIAssignRiskerRegionImpl::GetWorker() const {
  const int64_t id = region_data_->blockInfo.risker_id();
  return id > 0 ? PlayerDataManager::S().GetRiskerInfoById(id) : nullptr;
}

// Compares block ids on the view that sits on the hit node itself; a building standing in front
// hides the block from this test.
bool UIAssignRiskerRegionImpl::CheckRaycastHit(Vec2 screen_position) const {
  const auto hit = HitUnder(screen_position);
  const auto region = hit ? hit->Get<CastleRegionView>() : nullptr;
  return region && region->DataInfo && region->DataInfo->blockInfo.id() == region_data_->blockInfo.id();
}

// Finds the view afresh by config id and does nothing if the view or the gate is missing.
void UIAssignRiskerRegionImpl::OnTap() const {
  const Ref<CastleRegionView> view =
      CastlePerceptionView::S().FindOne<CastleRegionView>([&](const CastleRegionView& each) {
        return each.DataInfo && each.DataInfo->blockInfo.config_id() == region_data_->blockInfo.config_id();
      });
  if (const auto gate = Gate(); gate && view) gate->OnTapRegion(view);
}

}  // namespace game
