/*
 * Turns a learned map or an earned map reward into texts, icons and one of three panels, then
 * fades the pieces in and out. A SetEquipReward overload has to run before the window shows,
 * because both store the reward type from which OnShow picks the panel. The equipment series
 * supplies the older piece that an upgrade is compared with. FadedInOrder is the one list that
 * OnShow and Close both walk, so a graphic added there fades both ways.
 */
#include "game/castle/windows/smithy/ui_equip_make_get_reward.h"

#include "engine/canvas/ui_tweens.h"
#include "game/castle/production/windows/earning_feedback.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/equip_maps.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/ui/ui_tools.h"

namespace game {
namespace {

// Shares _nRewardType with the MapRewardType values. OnShow picks the unlock panel for it as long
// as it differs from kLessMaterial and kBetterEquipment.
constexpr int32_t kNewMap = 3;
// The step is shorter than the fade, so neighbouring pieces overlap: the second starts at 0.15 s,
// while the first ends at 0.25 s.
constexpr float kFadeSeconds = 0.25f, kFadeStep = 0.15f;

// The last member of the series, searching backwards, that the player may make; or none.
int32_t LastUnlockedMember(int32_t series_id) {
  const auto series = FindRow<row::EquipSeries>(series_id);
  if (!series) return 0;
  // With members {11, 12, 0} and both 11 and 12 makeable, the walk passes over the 0 and returns
  // 12. A result of 0 means that no member qualifies.
  for (auto it = series->EquipIDs.rbegin(); it != series->EquipIDs.rend(); ++it) {
    if (*it > 0 && Contains(PlayerDataManager::S().EquipMakeItems, *it)) return *it;
  }
  return 0;
}

}  // namespace

REGISTER_WINDOW(UIEquipMakeGetReward);

void UIEquipMakeGetReward::InitModel() {
  OnClick(background_, [this] { Close(); });
}

// The map may be null, in which case the description names `equip_id` itself. The upgrade icon and
// arrow are switched off here because the other overload may have left them on.
void UIEquipMakeGetReward::SetEquipReward(int32_t equip_id, Ptr<const row::EquipMap> map) {
  _nRewardType = kNewMap;
  UITools::SetItemIcon(icon_, equip_id);
  SetWord(name_, "UI_Building_EquipMake_New_EquipMap");
  SetWord(desc_, "UI_WAREHOUSE_TIP_LEARN_EQUIPMAP", ItemLocalName(map ? map->EquipID : equip_id));
  ActiveSelfObject(advance_icon_, false);
  ActiveSelfObject(arrow_, false);
  ActiveSelfObject(icon_, true);
}

void UIEquipMakeGetReward::SetEquipReward(Ptr<const row::EquipMapReward> reward, Ptr<const row::EquipMap> map,
                                          int32_t series_id) {
  // Without both rows nothing changes, not even the stored type. The rows are dereferenced from
  // here on.
  if (!reward || !map) return;
  _nRewardType = reward->Type;
  const auto [name, desc] = GetRewardNameAndDesc(*reward, *map, series_id);
  SetText(name_, name);
  SetText(desc_, desc);
  SetEquipIcon(*reward, *map);
  if (reward->Type == static_cast<int32_t>(MapRewardType::kLessMaterial)) SetReduceItems(*reward);
  if (reward->Type == static_cast<int32_t>(MapRewardType::kBetterEquipment)) SetEquipAdvance(*reward, *map, series_id);
}

std::pair<std::string, std::string> UIEquipMakeGetReward::GetRewardNameAndDesc(const row::EquipMapReward& reward,
                                                                               const row::EquipMap& map,
                                                                               int32_t series_id) {
  UAppliaction& app = UAppliaction::S();
  // The name takes its word key from the case below, while the description takes its key from the
  // reward row.
  const auto describe = [&](std::string_view key, std::string name, std::string desc) {
    return std::pair(app.FormatWord(key, name), app.FormatWord(reward.Desc, desc));
  };
  switch (static_cast<MapRewardType>(reward.Type)) {
    case MapRewardType::kLessMaterial: {
      const int32_t member = LastUnlockedMember(series_id);
      return describe("UI_Building_EquipMake_Consumable_Reduce", ItemLocalName(member > 0 ? member : map.EquipID), "");
    }
    case MapRewardType::kBetterEquipment: {
      const int32_t better = reward.Param.Or(0);
      // No better piece, or the map's own piece, means that the reward is the equipment itself
      // rather than a step up in a series.
      if (better == 0 || better == map.EquipID) {
        return describe("UI_Building_EquipMake_New_Equip", "", ItemLocalName(map.EquipID));
      }
      const auto series = FindRow<row::EquipSeries>(series_id);
      const std::vector<int32_t> members = series ? std::vector<int32_t>(series->EquipIDs) : std::vector<int32_t>{};
      const auto at = std::ranges::find(members, better);
      const size_t position = at == members.end() ? 0 : static_cast<size_t>(at - members.begin());
      // With members {11, 12, 13} and a better id of 13, the position is 2 and the old piece is
      // 12. A better id that is first or not in the series gives the first member, and an empty
      // series gives 0.
      const int32_t old = members.empty() ? 0 : members[position == 0 ? 0 : position - 1];
      return describe("UI_Building_EquipMake_Quality_Up", ItemLocalName(old), ItemLocalName(old));
    }
    case MapRewardType::kExtraBonus:
      return describe("UI_Building_EquipMake_Extra_Bouns", "", "");
    default:
      return {"", app.FormatWord(reward.Desc, "")};
  }
}

void UIEquipMakeGetReward::SetEquipIcon(const row::EquipMapReward& reward, const row::EquipMap& map) {
  const bool bonus = reward.Type == static_cast<int32_t>(MapRewardType::kExtraBonus);
  // For a bonus the first parameter is the item to show. Every other kind shows the equipment that
  // the map makes.
  UITools::SetItemIcon(icon_, bonus ? reward.Param.Or(0) : map.EquipID);
}

void UIEquipMakeGetReward::SetReduceItems(const row::EquipMapReward& reward) {
  tsl::ordered_map<int32_t, int32_t> less;
  // Parameters are pairs of item and count: {101, 2, 102, 1} gives the cells "-2" and "-1" in that
  // order. A last value without a partner is ignored, and a repeated item keeps its later count.
  for (size_t k = 0; k + 1 < reward.Param.size(); k += 2) less[reward.Param[k]] = reward.Param[k + 1];
  reduce_.SetCount(static_cast<int>(less.size()));
  int index = 0;
  for (const auto& [item, count] : less) {
    ReduceCell& cell = reduce_[index++];
    UITools::SetItemIcon(cell.icon, item);
    SetText(cell.count, "-" + std::to_string(count));
  }
}

void UIEquipMakeGetReward::SetEquipAdvance(const row::EquipMapReward& reward, const row::EquipMap& map,
                                           int32_t series_id) {
  const int32_t better = reward.Param.Or(0);
  const auto series = FindRow<row::EquipSeries>(series_id);
  int32_t old = map.EquipID;
  if (series) {
    const auto at = std::ranges::find(series->EquipIDs, better);
    // The first member has nothing before it, so `at - 1` is read only past the beginning.
    // Otherwise the map's own equipment stands as the old piece.
    if (at != series->EquipIDs.end() && at != series->EquipIDs.begin()) old = *(at - 1);
  }
  UITools::SetItemIcon(old_icon_, old);
  UITools::SetItemIcon(new_icon_, better);
  ActiveSelfObject(arrow_, true);
  ActiveSelfObject(advance_icon_, true);
}

std::vector<Ref<Graphic>> UIEquipMakeGetReward::FadedInOrder() const {
  return {Ref<Graphic>(effect_), Ref<Graphic>(ribbon_),   Ref<Graphic>(name_),    Ref<Graphic>(desc_),
          Ref<Graphic>(icon_),   Ref<Graphic>(old_icon_), Ref<Graphic>(new_icon_)};
}

void UIEquipMakeGetReward::OnShow() {
  UUIAutoGenWindow::OnShow();
  AudioMgr::S().PlaySound(SoundID::S_OpenFuncUnlock);
  closing_ = false;
  ActiveSelfObject(reduce_panel_, _nRewardType == static_cast<int32_t>(MapRewardType::kLessMaterial));
  ActiveSelfObject(advance_panel_, _nRewardType == static_cast<int32_t>(MapRewardType::kBetterEquipment));
  ActiveSelfObject(unlock_panel_, _nRewardType != static_cast<int32_t>(MapRewardType::kLessMaterial) &&
                                      _nRewardType != static_cast<int32_t>(MapRewardType::kBetterEquipment));
  float delay = 0;
  for (const Ref<Graphic>& graphic : FadedInOrder()) {
    // A missing graphic is skipped before the delay grows, so it leaves no gap in the sequence.
    // With all seven present the last starts at 0.9 s and is done at 1.15 s.
    if (!graphic) continue;
    graphic->SetAlpha(0);
    TweenAlpha(*graphic, 1, kFadeSeconds).SetDelay(delay);
    delay += kFadeStep;
  }
}

void UIEquipMakeGetReward::Close() {
  // Further taps during the fade stop here, so the fade and the hiding are started once per
  // showing. OnShow clears the flag.
  if (std::exchange(closing_, true)) return;
  for (const Ref<Graphic>& graphic : FadedInOrder()) {
    if (graphic) TweenAlpha(*graphic, 0, kFadeSeconds);
  }
  // This tween changes nothing. It only waits as long as the fades take, then hides the window if
  // it still exists.
  TweenNumber<float>(*this, 0.f, 1.f, kFadeSeconds, [](float) {}).OnComplete([window = Ref(this)] {
    if (window) window->HideWindow();
  });
}

}  // namespace game
