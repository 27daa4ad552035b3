/*
 * Fills one card of the strip from the feature's config row, and finds the level that opens it by
 * searching the city levels of the player's race. An unknown feature id is still stored, but
 * leaves the card's contents as they were.
 */
#include "game/castle/windows/city/city_level_up_bottm_item.h"

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/text.h"
#include "engine/scene/component_type.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/city_rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/res/resources_manager.h"
#include "game/ui/ext/texts.h"

namespace game {
namespace {

constexpr int32_t kOpensWithLevel = 1, kOpensWithStory = 2;

}  // namespace

REGISTER_COMPONENT(CityLevelUpBottmItem);

void CityLevelUpBottmItem::SetData(int32_t open_config_id, int32_t cur_level) {
  openConfigID = open_config_id;
  const Ptr<const row::Open> feature = FindRow<row::Open>(open_config_id);
  if (!feature) return;
  const int32_t race = UAppliaction::S().MyRaceType;
  // A level opens the feature when its FunctionPreviewID lists the id.
  const auto opening = FindRow<row::CityLevel>([&](const row::CityLevel& level) {
    return level.Race == race &&
           std::ranges::find(level.FunctionPreviewID, open_config_id) != level.FunctionPreviewID.end();
  });
  // The parameters are, in order, icon, description and name; one that is absent reads as empty.
  const auto param = [&](size_t index) { return index < feature->ShowParams.size() ? feature->ShowParams[index] : ""; };
  if (const Ref<Image> icon = FindChild<Image>(GetNode(), "Image")) {
    icon->SetSprite(ResourcesManager::S().LoadIcon(param(0)));
  }
  SetWord(FindChild<Text>(GetNode(), "name"), param(2));
  SetWord(FindChild<Text>(GetNode(), "des"), param(1));
  const Ref<Text> level = FindChild<Text>(GetNode(), "level");
  if (feature->DescType == kOpensWithStory) SetWord(level, "UI_future_story_start");
  // Needs a matching level row to have a number to show. Without one, or with another DescType,
  // the text stays untouched.
  if (feature->DescType == kOpensWithLevel && opening) SetWord(level, "UI_citylevelup_str1", opening->Level);
}

}  // namespace game
