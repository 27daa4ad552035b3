/*
 * Drives one icon inside a larger item: its picture, texts, matched look and tip. Init binds it to
 * a node and has to come first, since the other methods use what it finds. MatchItem then switches
 * the look either way, and a tap on the icon goes to OpenTip, which shows the texts last given to
 * SetInfo.
 */
#include "game/risker/windows/level_skill_item.h"

#include "engine/base/text.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/res/resources_manager.h"
#include "game/ui/tips/uui_simple_item_info.h"

namespace game {
namespace {

constexpr std::string_view kMatchedColour = "ffffffFF", kUnmatchedColour = "9F9F9FFF", kUncheckedBack = "5B4538FF";
constexpr std::string_view kTraitEffect = "WeiTuoEffect_UI_TeZhiPiPei", kSkillEffect = "WeiTuoEffect_UI_JiNengPiPei";

}  // namespace

void LevelSkillItem::Init(Ref<Node> item) {
  // Comes before the rest because iconSkill, used for the tap below, is bound here.
  BindControls(item);
  objItem = item;
  bgSkill = item->Get<Image>();
  selected = FindChild<Node>("Selected_Checkmark");
  objMatchEffect = FindChild<Node>("MatchEffect");
  firstImg = FindChild<Node>("FirstImg");
  secondImg = FindChild<Node>("SecondImg");
  for (const Ref<Node>& part : {objMatchEffect, firstImg, secondImg}) ActiveSelfObject(part, false);
  OnClick(iconSkill->GetNode().GetOrAdd<Button>(), [this] { OpenTip(); });
}

void LevelSkillItem::ActiveItem(bool active) { ActiveSelfObject(objItem, active); }

void LevelSkillItem::SetIcon(std::string_view path) {
  iconSkill->SetSprite(ResourcesManager::S().LoadIcon(engine::Trim(path)));
}

void LevelSkillItem::SetInfo(std::string_view name_key, std::string_view desc_key) {
  if (!name_key.empty()) name = UAppliaction::S().Item(name_key);
  if (!desc_key.empty()) desc = UAppliaction::S().Item(desc_key);
}

void LevelSkillItem::MatchItem(bool match) {
  HasMatch = match;
  if (selected) {
    ActiveSelfObject(selected, match);
  } else if (bgSkill) {
    SetColor(bgSkill, kUncheckedBack);
  }
  SetColor(Ref<Graphic>(iconSkill), match ? kMatchedColour : kUnmatchedColour);
  if (!match) {
    for (const Ref<Node>& part : {objMatchEffect, firstImg, secondImg}) ActiveSelfObject(part, false);
    return;
  }
  ActiveSelfObject(objMatchEffect, true);
  // The effect is loaded at the first match and kept under objMatchEffect, so later matches only
  // show or hide that node. IsTerrainOrRace picks the effect and must be set before that first
  // match; a later change does not swap it.
  if (objMatchEffect && !objEffect) {
    objEffect = ResourcesManager::S().LoadUIEffect(IsTerrainOrRace ? kTraitEffect : kSkillEffect, objMatchEffect);
  }
}

void LevelSkillItem::OpenTip() {
  if (showTip) return;
  UUISimpleItemInfo::Builder()
      .SetTitle(name)
      .SetDesc(desc)
      .SetParent(parent ? parent : objItem)
      .SetPosition(iconSkill, Vec2(0))
      .Build();
}

}  // namespace game
