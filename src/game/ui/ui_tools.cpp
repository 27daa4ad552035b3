/*
 * Fills interface widgets with the pictures, names, counts and colors of items, riskers and
 * equipment. The methods look up config rows, load sprites through ResourcesManager and words
 * through UAppliaction, and write them into the widgets passed in, with no state kept here between
 * calls. Quality stars all pass through SetImageQualityCommon, whose callers first convert their
 * own scale to its levels. Owned counts are read from PlayerDataManager at the moment of the call,
 * so a label has to be set again after a change. The last methods work on nodes: drawing order, a
 * small icon animation and a short path made of node names.
 */
#include "game/ui/ui_tools.h"

#include <array>
#include <stdexcept>

#include "engine/base/text.h"
#include "engine/render/renderers/particle_emitter.h"
#include "engine/render/renderers/renderer.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/tween/node_tweens.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/recruit_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/core/ext/display_text.h"
#include "game/core/ext/text_parsing.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_manager.h"
#include "game/data/models/equip_data.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/ui/ext/colors.h"
#include "game/ui/ext/images.h"

namespace game {
namespace {

constexpr float kIconSize = 72;
constexpr int kBigStarIcon = 4, kSmallStarIcon = 5;
constexpr float kBigStarSpacing = 16, kSmallStarSpacing = 10;
constexpr float kWornDown = 0.3f, kNearlyBroken = 0.1f;

struct MoodStep {
  int up_to;
  std::string_view color;
};
// The bounds are inclusive and must ascend: 50 takes the first step, 51 the second and 101 the
// last. The INT32_MAX entry makes sure that the search in SetRiskerMood ends.
constexpr std::array<MoodStep, 4> kMoods = {{{50, "ff243e"}, {75, "ff9000"}, {100, "33ccff"}, {INT32_MAX, "00e200"}}};

// A listed name becomes its number in upper-case hex, so 26 gives 1A; an unlisted one stays as it
// is.
std::string HexOfName(const std::map<std::string, int, std::less<>>& names, std::string_view name) {
  const auto found = names.find(name);
  return found == names.end() ? std::string(name) : fmt::format("{:X}", found->second);
}

}  // namespace

void UITools::SetItemIcon(Ref<Image> itemIcon, int32_t itemId, float scale) {
  if (!itemIcon) return;
  // The icon of an earlier call goes before the lookup, so an unknown item leaves the place empty
  // instead of showing the old picture.
  DestoryFirstChild(itemIcon);
  const Ptr<const row::Item> item = FindRow<row::Item>(itemId);
  const Shared<Sprite> sprite = item ? ResourcesManager::S().LoadIcon(*item) : nullptr;
  if (!sprite) {
    const std::string name = item ? UAppliaction::S().Item(item->Name) : std::to_string(itemId);
    Debuger::LogError("Cant find item icon. item name " + name + "item icon path: " + (item ? item->IconRes : ""));
    return;
  }
  const Ref<Node> icon = ToCreateImageObj(sprite, itemIcon);
  icon->SetLayer(itemIcon->GetNode().Layer());
  icon->SetLocalTransform(Vec3(0), Quat(), Vec3(scale));
  if (const Ref<UiRect> rect = icon->Get<UiRect>()) rect->SetSize(Vec2(kIconSize));
  // The icon lies over the widget and would otherwise catch the presses meant for it.
  if (const Ref<Image> image = icon->Get<Image>()) image->SetTakesHits(false);
}

// Here itemId is the id of a RecipeItem row, whose RecipeItemID names the item to count and draw.
// An unknown row is logged and leaves text and icon as they were.
void UITools::SetItemInfo(Ref<Image> itemIcon, Ref<Text> txtNum, int32_t itemId, int64_t num, float scale) {
  const Ptr<const row::RecipeItem> recipe = FindRow<row::RecipeItem>(itemId);
  if (!recipe) return Debuger::LogErrorFormat("No recipe item {0}", itemId);
  if (txtNum) txtNum->SetText(ToNeedNumString(num, PlayerDataManager::S().GetItemNumByType(recipe->RecipeItemID)));
  SetItemIcon(itemIcon, recipe->RecipeItemID, scale);
}

void UITools::SetItemName(Ref<Text> text, int32_t itemId) {
  if (const Ptr<const row::Item> item = FindRow<row::Item>(itemId); text && item)
    text->SetText(UAppliaction::S().Item(item->Name));
}

void UITools::SetItemSprite(Ref<Image> image, int32_t itemId) {
  if (const Ptr<const row::Item> item = FindRow<row::Item>(itemId); image && item) {
    image->SetSprite(ResourcesManager::S().LoadIcon(*item));
  }
}

void UITools::SetItemNum(Ref<Text> text, int32_t itemId) {
  if (text) text->SetText(std::to_string(PlayerDataManager::S().GetItemNumByType(itemId)));
}

void UITools::SetItemNeedNum(Ref<Text> text, int32_t itemId, int64_t needNum) {
  if (text) text->SetText(ToNeedNumString(needNum, PlayerDataManager::S().GetItemNumByType(itemId)));
}

void UITools::SetItemQuality2(Ref<Image> image, int32_t itemId, bool alignRight, bool big) {
  if (const Ptr<const row::Item> item = FindRow<row::Item>(itemId))
    SetImgQuality(image, item->Quality, alignRight, big);
}

// Qualities start at 1 and levels at 0, so quality 1 hides the stars, 2 shows three and 4 shows
// five.
void UITools::SetImgQuality(Ref<Image> image, int quality, bool alignRight, bool big) {
  SetImageQualityCommon(image, quality - 1, alignRight, big);
}

// Level 0 hides the whole row, and levels 1 to 3 show level + 2 stars. Missing stars are cloned
// from the first child, so that one must exist.
void UITools::SetImageQualityCommon(Ref<Image> image, int level, bool alignRight, bool big) {
  if (!image) return;
  image->SetTakesHits(false);
  Node& stars = image->GetNode();
  stars.SetActive(level != 0);
  if (level == 0) return;
  const Ref<Node> star = stars.Child(0);
  if (!star) return Debuger::LogError("The quality stars have no star");
  // The first star's place is the origin of the row. The loop below writes the same place back to
  // it, so repeated calls do not shift the row.
  const Vec2 base = star->Get<UiRect>() ? star->Get<UiRect>()->AnchoredPosition() : Vec2(star->LocalPosition());
  while (stars.ChildCount() < kStarCount) star->Clone(stars);
  if (level < 1 || level > 3) return Debuger::LogError("品质 超出上限!!!!");
  const Shared<Sprite> sprite = ResourcesManager::S().LoadQuestQualityIcon(big ? kBigStarIcon : kSmallStarIcon);
  const float spacing = big ? kBigStarSpacing : kSmallStarSpacing;
  for (int i = 0; i < stars.ChildCount(); ++i) {
    // Right alignment counts from the far end: level 1 shows stars 4, 3 and 2 instead of 0, 1 and
    // 2. The position depends on the number alone, so each star has the same place either way.
    const int number = alignRight ? kStarCount - 1 - i : i;
    const Ref<Node> child = stars.Child(number);
    if (number < 0 || !child) continue;  // stars beyond the five stay as they are
    child->SetActive(i < level + 2);
    if (const Ref<Image> picture = child->Get<Image>()) {
      picture->SetTakesHits(false);
      picture->SetSprite(sprite);
      // The size is taken from the sprite, so this has to follow SetSprite.
      picture->SetNativeSize();
    }
    if (const Ref<UiRect> rect = child->Get<UiRect>()) {
      rect->SetAnchoredPosition(base + Vec2(spacing * static_cast<float>(number), 0));
    }
  }
}

// Puts the localized quality word before the text and colors both; qualities other than 2, 3 and 4
// come out black.
std::string UITools::SetQualityTextColor(std::string_view str, int quality) {
  std::string_view color = "000000";
  if (quality == 2) color = "05A2F8";
  if (quality == 3) color = "D645CF";
  if (quality == 4) color = "FDA70C";
  return fmt::format("<color=#{0}>{1}{2}</color>", color,
                     UAppliaction::S().Item("UI_ITEM_QUALUTY_" + std::to_string(quality)), str);
}

void UITools::SetRiskerQuality2(Ref<Image> image, const RiskerInfoData* risker, bool alignRight, bool big) {
  if (!image || !risker) return;
  // This scale runs the other way: quality 1 becomes level 3 with five stars, and quality 4
  // becomes level 0, which hides them.
  SetImageQualityCommon(image, 4 - static_cast<int>(risker->Info().quality()), alignRight, big);
}

void UITools::SetRiskerProfession(Ref<Image> image, Ptr<const row::PeopleProfession> profession) {
  if (!image) return;
  image->SetSprite(profession ? ResourcesManager::S().LoadIcon(profession->Icon) : nullptr);
}

// A satisfaction of 0 or more sets index, even when Mood is null. A negative one leaves index
// alone, so the caller's value picks the face, and the tint is white.
void UITools::SetRiskerMood(Ref<Image> Mood, int satisfaction, bool useColor, int& index) {
  std::string_view color = "ffffff";
  if (satisfaction >= 0) {
    index = 0;
    while (satisfaction > kMoods[static_cast<size_t>(index)].up_to) ++index;
    color = kMoods[static_cast<size_t>(index)].color;
  }
  if (!Mood) return;
  // Faces are numbered from 1: a satisfaction of 80 has index 2 and loads adventurers_Mood03. A
  // missing face hides the image.
  const Shared<Sprite> face =
      ResourcesManager::S().LoadSprite("SpritePrefab/RiskerInfo/adventurers_Mood0" + std::to_string(index + 1));
  Mood->GetNode().SetActive(bool(face));
  if (!face) return;
  Mood->SetSprite(face);
  if (useColor) Mood->SetColor(ConvertCodeToColor(color));
}

// Luck borrows the icon of LuckProduction. The icon is loaded before the image is checked, so a
// missing one throws even for a null image, and the message names the type as passed.
void UITools::SetRiskerProperty(Ref<Image> image, proto::RiskerPropertyType type) {
  const proto::RiskerPropertyType shown = type == proto::Luck ? proto::LuckProduction : type;
  const Shared<Sprite> icon = ResourcesManager::S().LoadRiskerPropertyIcon(proto::RiskerPropertyType_Name(shown));
  if (!icon)
    throw std::runtime_error("Risker property icon not exist! RiskerPropertyType is " +
                             proto::RiskerPropertyType_Name(type));
  if (image) image->SetSprite(icon);
}

void UITools::SetRiskerStateIcon(Ref<Image> image, proto::RiskerStateType state) {
  const Ptr<const row::RiskerUIStatus> status =
      FindRow<row::RiskerUIStatus>([&](const row::RiskerUIStatus& row) { return row.Status == state; });
  // No matching row leaves the image unchanged, while a row with an empty Icon clears its sprite.
  if (!status || !image) return;
  image->SetSprite(status->Icon.empty() ? nullptr : ResourcesManager::S().LoadIcon(status->Icon));
}

std::string UITools::GetRiskerProfession(std::string_view jobId) {
  return UAppliaction::S().Item("UI_Risker_Job_" + std::string(jobId));
}

// Types other than 0 and 1 give an empty string, unlike the overload above, which builds a text
// key from whatever id it gets.
std::string UITools::GetRiskerProfession(int jobType) {
  if (jobType == 0) return UAppliaction::S().Item("UI_Risker_Job_Life");
  if (jobType == 1) return UAppliaction::S().Item("UI_Risker_Job_Fight");
  return {};
}

void UITools::SetEquipSignName(Ref<Text> SignName, const proto::EquipmentInfo& info) {
  UAppliaction& app = UAppliaction::S();
  if (!SignName) return;
  const bool signed_ = !info.sign_name().empty();
  ActiveParentObject(SignName, signed_);
  if (!signed_) return;
  // A sign without "@" names no maker, and so shows no name.
  const std::vector<std::string_view> parts = Split(info.sign_name(), '@');
  // The sign holds PeopleName ids: "12@34" joins both names by the dotted format. If only the
  // second is found it stands alone, and without the second the name stays empty. An id that is no
  // number counts as not found.
  const auto row_of = [&](size_t index) -> Ptr<const row::PeopleName> {
    const auto id = index < parts.size() ? ParseNumber<int32_t>(parts[index]) : std::nullopt;
    return id ? FindRow<row::PeopleName>(*id) : nullptr;
  };
  const Ptr<const row::PeopleName> first = row_of(0), second = row_of(1);
  std::string name;
  if (second) {
    name = first ? app.FormatWord("UI_Risker_Name_Dot", app.Item(first->Desc), app.Item(second->Desc))
                 : app.Item(second->Desc);
  }
  SignName->SetText(app.FormatWord("UI_Building_EquipMake_Made_By", name));
}

void UITools::SetProfessionGroup(Ref<Text> Profession, Ref<Text> ProfessionTf, const row::Equip& equip) {
  UAppliaction& app = UAppliaction::S();
  if (Profession) Profession->SetText(app.Item("UI_Recuit_Job"));
  if (!ProfessionTf) return;
  ProfessionTf->SetText(equip.JobLimit == -1 ? app.Item("UI_Recuit_Job_NoLimit")
                                             : GetRiskerProfession(std::to_string(equip.JobLimit)));
  // A known profession replaces the job text set above. Only the first id counts, and "-1", an
  // empty list or an unknown id keeps the job text.
  if (equip.ProfessionID == "-1") return;
  const std::vector<int32_t> ids = ToSplitInt(equip.ProfessionID);
  if (ids.empty()) return;
  if (const auto profession = FindRow<row::PeopleProfession>(ids.front())) {
    ProfessionTf->SetText(app.Item(profession->ProfessionName));
  }
}

void UITools::SetEquipQualityGroup(Ref<Text> QuanlityRoot, Ref<Image> QualityI, Ref<Text> QuanlityT,
                                   const row::Equip& equip) {
  const Ptr<const row::Item> item = FindRow<row::Item>(equip.ID);
  if (!item) return ActiveParentObject(QuanlityRoot, false);
  // Quality 1 hides the heading's parent, and SetImgQuality hides the stars for it as well.
  ActiveParentObject(QuanlityRoot, item->Quality > 1);
  SetImgQuality(QualityI, item->Quality, false, true);
  if (QuanlityRoot) QuanlityRoot->SetText(UAppliaction::S().Item("UI_Risker_Sort_Quality"));
  if (QuanlityT) QuanlityT->SetText(SetQualityTextColor(UAppliaction::S().Item(item->Name), item->Quality));
}

void UITools::SetEquipTypeIcon(Ref<Image> image, Ptr<const row::Equip> equip) {
  if (!image) return;
  const Shared<Sprite> icon =
      equip ? ResourcesManager::S().LoadSprite("Equipment/EquipPart_" + std::to_string(equip->Type)) : nullptr;
  image->GetNode().SetActive(bool(icon));
  if (icon) image->SetSprite(icon);
}

// Gives nullopt without a config or a known set. The number beside a name is 0 for the piece
// passed in and 1 for the others, and ids without an item row are left out.
std::optional<std::vector<SuitPartNameParam>> UITools::GetSuitPartNames(const EquipData& equip) {
  if (!equip.Config) return std::nullopt;
  const Ptr<const row::EquipSet> set = FindRow<row::EquipSet>(equip.Config->SetInfo);
  if (!set) return std::nullopt;
  std::vector<SuitPartNameParam> parts;
  for (const int32_t id : set->Content) {
    if (const Ptr<const row::Item> item = FindRow<row::Item>(id)) {
      parts.push_back({UAppliaction::S().Item(item->Name), id == equip.Config->ID ? 0 : 1});
    }
  }
  return parts;
}

// The color is returned for the caller to apply; only downImg is changed here. At 0.2 the mark
// shows with the normal color, and at 0.05 the mark shows and the color is red.
Color UITools::SetDurabilityColor(float durablityPercent, Ref<Image> downImg) {
  ActiveSelfObject(downImg, durablityPercent <= kWornDown);
  return durablityPercent > kNearlyBroken ? ConvertCodeToColor("251722") : colors::kRed;
}

// For a suit this lists the set's bonuses and writes suitName; otherwise it lists the piece's own
// properties and leaves suitName alone. A suit without a known set gives nullopt, a piece without
// EquipInfo an empty list.
std::optional<std::vector<buffLogicData>> UITools::GetEquipEffStar(bool isSuit, const EquipData& equip,
                                                                   std::optional<std::string>& suitName, int suitNum) {
  std::vector<buffLogicData> entries;
  if (isSuit) {
    suitName.reset();
    const Ptr<const row::EquipSet> set = equip.Config ? FindRow<row::EquipSet>(equip.Config->SetInfo) : nullptr;
    if (!set) return std::nullopt;
    std::vector<buffLogicData> effects;
    for (size_t i = 0; i < set->Effect.size(); ++i) {
      const Ptr<const row::EquipSetEffect> effect = FindRow<row::EquipSetEffect>(set->Effect[i]);
      if (!effect) continue;
      buffLogicData entry;
      // An effect without a value type is kept with id -1, so that it holds its place against the
      // thresholds, and is erased at the end.
      entry.id = effect->BaseValueType.empty() ? -1 : effect->BaseValueType.front();
      entry.value = effect->BaseValue.empty() ? 0 : effect->BaseValue.front();
      entry.suitCountNeed = i < set->EffectContentNeed.size() ? set->EffectContentNeed[i] : 0;
      effects.push_back(entry);
    }
    // A set that lists fewer bonuses than thresholds shows those it has.
    for (size_t i = 0; i < set->EffectContentNeed.size() && set->EffectContentNeed[i] != -1 && i < effects.size();
         ++i) {
      effects[i].isGray = true;
      // With suitNum 3, a bonus that needs 2 pieces is met and one that needs 4 is not.
      effects[i].isShowSuitAddPro = suitNum >= effects[i].suitCountNeed;
      entries.push_back(effects[i]);
    }
    const auto parts = std::ranges::count_if(set->Content, [](int32_t id) { return id > 0; });
    suitName = UAppliaction::S().FormatWord("UI_EQUIP_SUIT_NAME", UAppliaction::S().Item(set->Name), 1, parts);
  } else if (equip.EquipInfo) {
    for (const proto::RiskerPropertyValue& property : equip.EquipInfo->properties()) {
      buffLogicData entry;
      entry.id = static_cast<int>(property.type());
      entry.value = static_cast<int>(property.value());
      entries.push_back(entry);
    }
  }
  std::erase_if(entries, [](const buffLogicData& entry) { return entry.id == -1; });
  for (buffLogicData& entry : entries) entry.keystr = entry.id;
  return entries;
}

void UITools::SetEffectSortingOrder(AnyNode root, int sortIndex) {
  if (!root) return;
  for (const Ref<ParticleEmitter>& emitter : root->GetAllInTree<ParticleEmitter>()) emitter->sorting_order = sortIndex;
}

void UITools::SetGameEffectRenderQueue(AnyNode root, int renderQueue) {
  if (!root) return;
  for (const Ref<Renderer>& renderer : root->GetAllInTree<Renderer>()) {
    // Sprites keep their own queue. For the rest the shared materials are changed, so whatever
    // else uses the same material moves to the new queue too.
    if (dynamic_cast<SpriteRenderer*>(renderer.get())) continue;
    for (const Shared<Material>& material : renderer->SharedMaterials()) {
      if (material) material->SetRenderQueue(renderQueue);
    }
  }
}

void UITools::GetTransparencyColor(Ref<Graphic> graphic) {
  if (graphic) graphic->SetAlpha(0);
}

// Shrinks to 0.7, overshoots to 1.1 and settles at 1, whatever scale the node had before.
void UITools::SetIconAnim(Ref<Image> image) {
  if (!image) return;
  Node& node = image->GetNode();
  Sequence(node)
      .Append(TweenScale(node, Vec3(0.7f), 0.1f))
      .Append(TweenScale(node, Vec3(1.1f), 0.05f))
      .Append(TweenScale(node, Vec3(1), 0.05f));
}

// Names are gathered from the object up to UIManager, which is left out, and read backwards so
// that the path starts at the outermost node. If the table lists only Main as 26 and Btn as 10,
// Btn_Ok under Main gives 1A-A_Ok. A null object gives nullopt.
std::optional<std::string> UITools::GetObjectFullPath(AnyNode object) {
  if (!object) return std::nullopt;
  std::vector<std::string> names;
  for (Ref<Node> node = object; node && node->Name() != "UIManager"; node = node->Parent()) {
    names.push_back(node->Name());
  }
  const auto& table = UAppliaction::S().uiNameDic;
  std::string path;
  bool first_number = true;
  for (auto name = names.rbegin(); name != names.rend(); ++name) {
    // The whole name is tried first; only an unlisted one is split at its underscores, and each
    // part is then looked up alone.
    if (const auto found = table.find(*name); found != table.end()) {
      path += (first_number ? "" : "-") + fmt::format("{:X}", found->second);
      first_number = false;
    } else if (name->find('_') != std::string::npos) {
      path += "-";
      const std::vector<std::string_view> parts = Split(*name, '_');
      for (size_t i = 0; i < parts.size(); ++i) path += (i == 0 ? "" : "_") + HexOfName(table, parts[i]);
    } else {
      path += "-" + *name;
    }
  }
  return path;
}

}  // namespace game
