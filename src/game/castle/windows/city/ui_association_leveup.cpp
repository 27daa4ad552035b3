/*
 * Shows the city's present grade beside the next one, with the conditions and rewards of the
 * promotion, and carries the promotion out. The window keeps no promotion state of its own:
 * Refresh reads it from the promotion object held by the castle gate, on showing and again at each
 * gate event. A tap on the button sends the request through that same object, whose callback
 * closes the window and then runs OnPromoted for the cutscene and the town hall. The listener
 * added in OnShow is taken off in OnHide, and the two must stay paired.
 */
#include "game/castle/windows/city/ui_association_leveup.h"

#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/production/city_promote_com.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/commission/commission_info_data.h"
#include "game/commission/commission_manager.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/city_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/story_rows.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_manager.h"
#include "game/data/models/building_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/story/cutscene_mgr.h"
#include "game/ui/ext/panel_animations.h"
#include "game/ui/windows/uui_simple_tips.h"

namespace game {
namespace {

constexpr std::string_view kUnmetColor = "#FF3D6BFF";
// Stands in RewardType for a place that holds no reward.
constexpr int32_t kNoReward = -1;
constexpr Vec2 kRewardTipOffset{0, 90};

// Null while there is no castle gate, so callers test the result before using it.
Shared<CityPromoteCom> Promotion() {
  const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>();
  return gate ? gate->cityPromoteCom() : nullptr;
}

// Text that is met comes back unchanged; otherwise the whole of it is wrapped in the colour, so
// callers pass just the part that should turn red.
std::string Marked(const std::string& text, bool met) {
  return met ? text : fmt::format("<color={}>{}</color>", kUnmetColor, text);
}

// Matches the level id exactly, so a building standing at another level id adds nothing; views
// without data are passed over.
int64_t BuildingsAt(int32_t level_id) {
  int64_t count = 0;
  CastlePerceptionView::S().Each<CastleBuildingView>([&](CastleBuildingView& view) {
    if (view.DataInfo && view.DataInfo->Info().building_level_id() == level_id) ++count;
    return false;
  });
  return count;
}

// An icon that cannot be loaded leaves the image with the sprite it had.
void ShowIcon(Image& image, std::string_view name) {
  if (const Shared<Sprite> sprite = ResourcesManager::S().LoadIcon(name)) image.SetSprite(sprite);
}

}  // namespace

REGISTER_WINDOW(UIAssociationLeveup);

void UIAssociationLeveup::Open() {
  if (const Ref<UIAssociationLeveup> window = UUIManager::S().TryToCreateWindow<UIAssociationLeveup>()) {
    // Over a backdrop, as it would otherwise lie tangled among the main screen's buttons; like the other boxes, a tap
    // beside it or the back key closes it.
    window->ShowAsConfirm(/*auto_close=*/true, /*mask=*/true);
  }
}

void UIAssociationLeveup::InitModel() {
  OnClick(close_, [this] { HideWindow(); });
  OnClick(promote_, [this] { Promote(); });
}

// Sets the fixed words only; the grade names, conditions and rewards are written by Refresh.
void UIAssociationLeveup::OnUpdateLanaguage() {
  UUIAutoGenWindow::OnUpdateLanaguage();
  SetWord(title_, "UI_xiehuijinjie_str1");
  SetWord(conditions_label_, "UI_xiehuijinjie_str2");
  SetWord(reward_label_, "UI_xiehuijinjie_str3");
  SetWord(hint_, "UI_uiadd_str7");
  SetWord(promote_, "UI_CityPromote_Promote");
}

// The promotion state is worked out before Refresh reads it for the button's look. The listener
// joins after that step, so the first drawing comes from the direct call to Refresh and waits for
// no event.
void UIAssociationLeveup::OnShow() {
  UUIAutoGenWindow::OnShow();
  if (const auto promotion = Promotion()) promotion->RefreshCanLevelUpState();
  if (const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>()) {
    gate->AddListener(CastleGateEvent::CityPromoteStateChange, *this);
  }
  Refresh();
  OpenPanelAnim(panel_);
}

// The gate is looked up and tested again here, since it need not still exist when the window goes.
void UIAssociationLeveup::OnHide() {
  UUIAutoGenWindow::OnHide();
  if (const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>()) gate->RemoveListener(*this);
}

// The arguments are ignored, as the whole window is redrawn from the present state whichever event
// came.
bool UIAssociationLeveup::OnEvent(const CastleGateEventArgs&) {
  Refresh();
  return true;
}

// Without a promotion or a current grade it returns at once and leaves the window as it stands.
// Past that test `promotion` is known to be set, as `cur` came from it.
void UIAssociationLeveup::Refresh() {
  const auto promotion = Promotion();
  const Ptr<const row::CityPromote> cur = promotion ? promotion->CurCityPromoteCfg() : nullptr;
  if (!cur) return;
  // A NextLevel that is not above Level means there is no further grade: level 5 with NextLevel 5
  // or 0 gives null, and the next icon and name are hidden below.
  const Ptr<const row::CityPromote> next =
      cur->NextLevel > cur->Level ? ConfigMgrHelp::GetCityPromote(cur->NextLevel) : nullptr;
  if (const Shared<Sprite> icon = ResourcesManager::S().LoadIcon(cur->CityIconRes)) {
    cur_icon_->SetSprite(icon);
  } else {
    Debuger::LogErrorFormat("cannot find icon {0}", cur->CityIconRes);
  }
  SetWord(cur_name_, cur->Name);
  next_icon_->GetNode().SetActive(bool(next));
  next_name_->GetNode().SetActive(bool(next));
  if (next) {
    ShowIcon(*next_icon_, next->CityIconRes);
    SetWord(next_name_, next->Name);
  }
  conditions_.Show(promotion->CurConditions(), [](ConditionRow& row, const CityPromoteCondition* condition) {
    ShowIcon(*row.icon, condition->iconRes);
    row.desc->SetText(ConditionText(*condition));
  });
  // Places are collected rather than rewards, because names, texts and icons lie in lists parallel
  // to RewardType. With types {3, -1, 5} this holds {0, 2}, so the second row reads entry 2 of
  // each list.
  std::vector<size_t> rewards;
  for (size_t i = 0; i < cur->RewardType.size(); ++i) {
    if (cur->RewardType[i] != kNoReward) rewards.push_back(i);
  }
  rewards_area_->SetActive(!rewards.empty());
  rewards_.Show(rewards, [&](RewardRow& row, size_t i) {
    // A list shorter than RewardType yields an empty string instead of a read past its end.
    const auto at = [](const std::vector<std::string>& list, size_t index) {
      return index < list.size() ? list[index] : std::string();
    };
    // The title is kept translated, the description as a key that is looked up when the tip opens.
    row.title = UAppliaction::S().Item(at(cur->RewardName, i));
    row.desc_key = at(cur->RewardDesc, i);
    row.text->GetNode().SetActive(false);
    ShowIcon(*row.image, at(cur->IconRes, i));
  });
  // Only its look goes grey: a tap still says what is missing.
  if (const Ref<Graphic> look = promote_->TargetGraphic()) SetGrayState(look, !promotion->CanLevelUp());
}

// The handler reads `title` and `desc_key` at the tap, so Refresh changes the tip simply by
// writing these fields.
void UIAssociationLeveup::RewardRow::OnCreate() {
  OnClick(button, [this] {
    const Ref<UUISimpleTips> tip = UUISimpleTips::CreateTitleDescTips(title, UAppliaction::S().Item(desc_key));
    if (tip) tip->SetPosition(Ref<Node>(&image->GetNode()), kRewardTipOffset);
  });
}

// Only the first type and the first parameter of the condition row count. Without a row or a type,
// `type` is -1 and the default case answers.
std::string UIAssociationLeveup::ConditionText(const CityPromoteCondition& condition) {
  const Ptr<const row::Condition> row = FindRow<row::Condition>(condition.conditionId);
  const int32_t type = row && !row->ConditionTypes.empty() ? row->ConditionTypes[0] : -1;
  const int32_t p = row && !row->ParamA.empty() ? row->ParamA[0] : 0;
  const std::string& key = condition.descKey;
  auto& app = UAppliaction::S();
  PlayerDataManager& player = PlayerDataManager::S();
  // An exception while one condition is worded costs that row its text, and the rest of Refresh
  // goes on.
  try {
    switch (type) {
      case proto::CT_LEVEL: {
        // At level 7 with 10 required, the 7 is red and the 10 stays plain.
        const int32_t level = player.RoleLevel();
        return app.FormatWord(key, Marked(std::to_string(level), level >= p), p);
      }
      case proto::CT_BUILDING_LEVEL: {
        // The parameter is the id of a building level row, which leads on to the building for its
        // name; one building at that level is enough.
        const Ptr<const row::BuildingLevel> level = FindRow<row::BuildingLevel>(p);
        const Ptr<const row::BuildingData> building = level ? FindRow<row::BuildingData>(level->BuidlingID) : nullptr;
        const int64_t count = BuildingsAt(p);
        return app.FormatWord(key, building ? app.Item(building->Name) : "", Marked(std::to_string(count), count > 0));
      }
      case proto::CT_Item: {
        // Here the parameter is an item id, and holding one is enough.
        const Ptr<const row::Item> item = FindRow<row::Item>(p);
        const int64_t held = player.GetItemNumByType(p);
        return app.FormatWord(key, item ? app.Item(item->Name) : "", Marked(std::to_string(held), held > 0));
      }
      case proto::CT_Commission: {
        // There is no number to mark, so the whole sentence turns red; a commission that is not
        // found counts as not met.
        const auto commission = CommissionManager::S().GetCommission(p);
        return Marked(app.Item(key), commission && commission->IsSuccess());
      }
      case proto::CT_Complete_Appoint_Mission:
        return Marked(app.Item(key), ConfigMgrHelp::MatchCondition(condition.conditionId));
      case proto::CT_Reputation: {
        // The item is fixed by the constants and the parameter is the amount needed, unlike in the
        // item case above.
        const int64_t held = player.GetItemNumByType(Constants()->ItemID_Reputation);
        return app.FormatWord(key, Marked(std::to_string(held), held >= p), p);
      }
      // A condition that the window counts nothing for is still marked while it is not met, so that what stands in
      // the way reads apart from what is done.
      default:
        return Marked(app.Item(key), condition.Check());
    }
  } catch (const std::exception& error) {
    Debuger::LogErrorFormat("conditionType {0}, exception {1}", type, error.what());
    return "";
  }
}

// A grey button still answers, with the reason.
void UIAssociationLeveup::Promote() {
  const auto promotion = Promotion();
  if (!promotion) return;
  if (!promotion->CanLevelUp())
    return UUITipDrawer::S().ShowNotify(UAppliaction::S().Item("UI_CityPromote_ConditionNotMatch"));
  // The callback tests the window before hiding it, and OnPromoted is static, so the celebration
  // does not depend on the window still being there.
  promotion->ReqLevelUp([window = Ref(this)] {
    if (window) window->HideWindow();
    OnPromoted();
  });
}

// The town hall takes the look of the new grade.
void UIAssociationLeveup::OnPromoted() {
  const auto promotion = Promotion();
  const Ptr<const row::CityPromote> grade = promotion ? promotion->CurCityPromoteCfg() : nullptr;
  CutsceneMgr::S().PlayCutscene(grade ? grade->Animation : "",
                                [] { UUITipDrawer::S().ShowNotify(UAppliaction::S().Item("UI_CityPromote_Success")); });
  // Views without data or a level config are passed over before the building id is compared.
  const Ref<CastleBuildingView> town_hall =
      CastlePerceptionView::S().FindOne<CastleBuildingView>([](const CastleBuildingView& view) {
        return view.DataInfo && view.DataInfo->LevelConfig() &&
               view.DataInfo->LevelConfig()->BuidlingID == Constants()->CITYID;
      });
  // Called straight after PlayCutscene returns, not from its callback, which only shows the
  // notice.
  if (town_hall) CastleGate::RefreshBuildRes(*town_hall, town_hall->DataInfo);
}

}  // namespace game
