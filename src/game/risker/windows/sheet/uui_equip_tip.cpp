/*
 * Fills and shows up to two equipment cards with one set of code: kLeft and kRight name the parts
 * of each, BindCard looks them up in InitModel, and ShowTip hands the pieces to FillCard. FillCard
 * writes the header, the property lines, the suit and the buttons of a card. The left card has to
 * be filled before the right, because its lines are kept in _leftTipProLogicDataList and
 * ComparePro reads them to mark the right card. ShowTip also restarts the count by which OnUpdate
 * lays out the panels. On hiding, DragHideFlag decides whether the adventurer sheet drops its
 * selection.
 */
#include "game/risker/windows/sheet/uui_equip_tip.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/data/player_data_manager.h"
#include "game/risker/windows/sheet/ui_adventurer.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

// Channels are written out of 255 and scaled to the 0 to 1 range. The float divisor matters: 129 /
// 255.f is about 0.51, while 129 / 255 in integers would be 0.
constexpr Color kFixedColor{129 / 255.f, 74 / 255.f, 17 / 255.f, 1};
constexpr Color kRandomColor{248 / 255.f, 169 / 255.f, 18 / 255.f, 1};
constexpr Color kWornColor{29 / 255.f, 189 / 255.f, 25 / 255.f, 1};
constexpr Color kGreyColor{181 / 255.f, 181 / 255.f, 181 / 255.f, 1};
constexpr int kBetter = 1, kWorse = 2, kEqual = 3;

// Zero counts as a gain and reads "+0"; a negative number already brings its own minus sign from
// to_string.
std::string Signed(int value) { return value >= 0 ? "+" + std::to_string(value) : std::to_string(value); }

// The names of one card's parts; the right card's differ from the left's.
struct CardNames {
  const char* root;
  const char* level;
  const char* quality;
  const char* name;
  const char* equipped;
  const char* job_title;
  const char* job;
  const char* lines;
  const char* line1;
  const char* suit_root;
  const char* suit_title;
  const char* suit_names;
  const char* suit_effects;
  const char* line2;
  const char* desc_root;
  const char* desc;
  const char* made_by;
  const char* buttons;
};
// The values are matched to the fields of CardNames by position, so a new field needs a name at
// the same place in both kLeft and kRight.
constexpr CardNames kLeft{"EquipLeft",
                          "levelTF",
                          "QualityIconLeft",
                          "TextName",
                          "yizhuangbei",
                          "Profession",
                          "ProfessionTf",
                          "GridBuf",
                          "lineleft1",
                          "TextSuitTitleRoot",
                          "TextSuitTitleLeft",
                          "GridSuitNamesLeft",
                          "GridSuitBuf",
                          "lineleft2",
                          "DescRoot",
                          "TexDesc",
                          "madeBy",
                          "Bt_s"};
constexpr CardNames kRight{
    "EquipRight",         "levelTFRight",       "QualityIconRight", "TextNameRight", "yizhuangbeiRight",
    "ProfessionRight",    "ProfessionTfRight",  "GridBufRight",     "line1",         "TextSuitTitleRootRight",
    "TextSuitTitleRight", "GridSuitNamesRight", "GridSuitBufRight", "line2",         "DescRootRight",
    "TexDesc1Right",      "madeByRight",        "BtRight"};

// Throws on a null root or an absent child, so a layout that lacks a part fails while the cards
// are bound and not later through a null reference.
template <class T>
Ref<T> Part(const Ref<Node>& root, const char* name) {
  const Ref<T> found = root ? game::FindChild<T>(root, name) : nullptr;
  if (!found) throw std::runtime_error(std::string("the equipment tip has no ") + name);
  return found;
}

}  // namespace

REGISTER_WINDOW(UUIEquipTip);

// Values of the left piece that share the line's property are added up first, fixed and random
// alike. A line of 12 against left lines of 5 and 4 meets a sum of 9 and is better; against 7 and
// 5 it is equal.
int UUIEquipTip::ComparePro(const buffLogicData& line, const std::optional<std::vector<buffLogicData>>& left,
                            bool has_left) {
  // Without left lines the answer depends on whether there is a left piece at all: a piece with no
  // known lines loses to any line, while no piece means there is nothing to compare.
  if (!left) return has_left ? kBetter : kEqual;
  bool found = false;
  int sum = 0;
  for (const buffLogicData& each : *left) {
    if (each.id != line.id) continue;
    found = true;
    sum += each.value;
  }
  // The found flag keeps a property the left piece lacks apart from one whose values add up to 0:
  // the first is better whatever its value.
  if (!found || line.value > sum) return kBetter;
  return line.value < sum ? kWorse : kEqual;
}

std::string UUIEquipTip::GetSuitTitleName(const row::EquipSet& set, int worn) {
  // Only ids above 0 count as pieces, so a set whose Content is 11, 12, 0 is shown as having two.
  const auto pieces = std::ranges::count_if(set.Content, [](int32_t id) { return id > 0; });
  return UAppliaction::S().FormatWord("UI_EQUIP_SUIT_NAME", UAppliaction::S().Item(set.Name), worn, pieces);
}

std::optional<std::vector<buffLogicData>> UUIEquipTip::GetEquipProperty(const EquipData& piece) {
  if (!piece.EquipInfo) return std::nullopt;
  const int32_t config = piece.EquipInfo->config_id();
  const auto number =
      FindRow<row::EquipPropertyNumber>([&](const row::EquipPropertyNumber& each) { return each.EquipID == config; });
  if (!number) return std::nullopt;
  std::vector<buffLogicData> lines;
  for (const proto::RiskerPropertyValue& property : piece.EquipInfo->properties()) {
    buffLogicData line;
    line.id = property.type();
    line.value = property.value();
    // The place in the message decides which lines are fixed: with a FixedNumber of 2, the lines
    // at 0 and 1 are fixed and the rest random. This has to be settled before the sort below,
    // which changes the places.
    line.isFixPro = static_cast<int>(lines.size()) < number->FixedNumber;
    lines.push_back(line);
  }
  // The sort is stable, so lines of the same kind and property keep the order they had in the
  // message.
  std::ranges::stable_sort(lines, [](const buffLogicData& a, const buffLogicData& b) {
    if (a.isFixPro != b.isFixPro) return a.isFixPro;
    return a.id < b.id;
  });
  return lines;
}

void UUIEquipTip::InitModel() {
  BindCard(left_, /*right=*/false);
  BindCard(right_, /*right=*/true);
}

void UUIEquipTip::BindCard(Card& card, bool right) {
  const CardNames& names = right ? kRight : kLeft;
  // The root comes first, since every other part is looked up beneath it.
  card.root = Part<Node>(Root(), names.root);
  card.level = Part<Text>(card.root, names.level);
  card.quality = Part<Image>(card.root, names.quality);
  card.name = Part<Text>(card.root, names.name);
  card.equipped = Part<Node>(card.root, names.equipped);
  card.job_title = Part<Text>(card.root, names.job_title);
  card.job = Part<Text>(card.root, names.job);
  card.lines.Init(Part<Node>(card.root, names.lines));
  card.line1 = Part<Node>(card.root, names.line1);
  card.suit_root = Part<Node>(card.root, names.suit_root);
  card.suit_title = Part<Text>(card.root, names.suit_title);
  card.suit_names.Init(Part<Node>(card.root, names.suit_names));
  card.suit_effects.Init(Part<Node>(card.root, names.suit_effects));
  card.line2 = Part<Node>(card.root, names.line2);
  card.desc_root = Part<Node>(card.root, names.desc_root);
  card.desc = Part<Text>(card.root, names.desc);
  card.made_by = Part<Text>(card.root, names.made_by);
  card.buttons.Init(Part<Node>(card.root, names.buttons));
}

void UUIEquipTip::ShowTip(int64_t risker_id, const Shared<EquipData>& left, const Shared<EquipData>& right,
                          std::vector<std::string> left_keys, std::vector<Action> left_actions,
                          std::vector<std::string> right_keys, std::vector<Action> right_actions) {
  // From -1 the counter allows two layout passes, at 0 and at 1, before OnUpdate stops.
  _updatePosFlg = -1;
  // Cleared so that the right card is never measured against the lines of a piece shown earlier.
  _leftTipProLogicDataList.reset();
  _riskerData = PlayerDataManager::S().GetRiskerInfoById(risker_id);
  _equipData = left;
  _compareEquipData = right;
  // A drag that closed the tip before must not affect how the next hide treats the selection.
  DragHideFlag = false;
  left_.root->SetActive(bool(left));
  right_.root->SetActive(bool(right));
  panel_->SetActive(bool(left));
  panel_right_->SetActive(bool(right));
  if (left) FillCard(left_, *left, /*right=*/false, left_keys, left_actions);
  if (right) FillCard(right_, *right, /*right=*/true, right_keys, right_actions);
}

void UUIEquipTip::FillCard(Card& card, const EquipData& piece, bool right, const std::vector<std::string>& keys,
                           const std::vector<Action>& actions) {
  const auto item = piece.EquipInfo ? FindRow<row::Item>(piece.EquipInfo->config_id()) : nullptr;
  if (!item) return;
  SetWord(card.name, item->Name);
  if (right) {
    card.equipped->SetActive(false);
  } else {
    SetWord(game::FindChild<Text>(card.equipped, "Text"), "UI_ITEM_EQUIPED_TITLE");
    // The worn badge appears only when a second piece is there to compare; ShowTip stores that
    // piece before it fills the cards.
    card.equipped->SetActive(bool(_compareEquipData));
  }
  if (piece.Config) UITools::SetProfessionGroup(card.job_title, card.job, *piece.Config);
  card.made_by->GetNode().SetActive(!piece.EquipInfo->sign_name().empty());
  UITools::SetEquipSignName(card.made_by, *piece.EquipInfo);
  SetDesc(card, piece);
  card.level->SetText(UAppliaction::S().Item("ROLE_PROPERTY_LEVEL") +
                      std::to_string(piece.Config ? piece.Config->LevelLimit : 0));
  UITools::SetImgQuality(card.quality, item->Quality);

  const auto lines = GetEquipProperty(piece);
  if (!right) _leftTipProLogicDataList = lines;
  // A piece without a property-number row gives an empty list here, which also hides the divider
  // below the lines.
  const std::vector<buffLogicData> shown = lines.value_or(std::vector<buffLogicData>{});
  card.lines.Show(shown, [&](LineRow& row, const buffLogicData& line) {
    const auto type = static_cast<proto::RiskerPropertyType>(line.id);
    row.name->SetText(ConfigMgrHelp::GetRiskerPropertyName(type));
    std::string value = Signed(line.value);
    if (!line.isFixPro) value += " " + UAppliaction::S().Item("UI_equiptip_str1");
    row.value->SetText(value);
    const Color color = line.isFixPro ? kFixedColor : kRandomColor;
    row.name->SetColor(color);
    row.value->SetColor(color);
    row.up = game::FindChild<Node>(row.Root(), "ImgFlgUpRight");
    row.down = game::FindChild<Node>(row.Root(), "ImgFlgDownRight");
    // Both arrows start hidden, so left lines, random lines and equal values end up with neither.
    if (row.up) row.up->SetActive(false);
    if (row.down) row.down->SetActive(false);
    // Only the fixed lines of the right card are marked.
    if (!right || !line.isFixPro) return;
    const int mark = ComparePro(line, _leftTipProLogicDataList, bool(_equipData));
    if (row.up) row.up->SetActive(mark == kBetter);
    if (row.down) row.down->SetActive(mark == kWorse);
  });
  card.line1->SetActive(!shown.empty());
  SetSuit(card, piece);

  std::vector<size_t> indices;
  for (size_t i = 0; i < keys.size(); ++i) indices.push_back(i);
  card.buttons.Show(indices, [&](ButtonRow& row, size_t i) {
    SetWord(row.label, keys[i]);
    // A key beyond the end of the actions still gets a button, but with an empty action, which its
    // click handler skips.
    row.action = i < actions.size() ? actions[i] : Action{};
    // The row holds an EquipData of its own, so a later click does not depend on the reference
    // passed in here.
    row.held = MakeShared<EquipData>(piece);
  });
  card.lines.RefreshHeightimmediate();
}

void UUIEquipTip::SetDesc(Card& card, const EquipData& piece) {
  const auto item = piece.Config ? FindRow<row::Item>(piece.Config->ID) : nullptr;
  // An item description of "-1" is treated like an empty one and hides the whole block.
  if (!item || item->Desc.empty() || item->Desc == "-1") return card.desc_root->SetActive(false);
  card.desc_root->SetActive(true);
  std::string text = UAppliaction::S().Item(item->Desc);
  // The piece's own description goes on a second, coloured line, unless it has the same key as the
  // item's and would repeat it.
  if (!piece.Config->Desc.empty() && piece.Config->Desc != item->Desc) {
    text += "\n<color=#FCA608>" + UAppliaction::S().Item(piece.Config->Desc) + "</color>";
  }
  card.desc->SetText(text);
}

void UUIEquipTip::SetSuit(Card& card, const EquipData& piece) {
  const auto set = piece.Config ? FindRow<row::EquipSet>(piece.Config->SetInfo) : nullptr;
  card.suit_root->SetActive(bool(set));
  card.line2->SetActive(bool(set));
  card.suit_names.Root()->SetActive(bool(set));
  // Effects stay hidden until there are some to show, so a piece without a set, or a set without
  // effects, leaves none on the card.
  card.suit_effects.Root()->SetActive(false);
  if (!set) return;
  struct SuitNameState {
    std::string suitName;
    bool isOnRisker = false;
  };
  std::vector<SuitNameState> parts;
  int worn = 0;
  for (const int32_t id : set->Content) {
    const auto item = FindRow<row::Item>(id);
    if (!item) continue;
    // Each id of the set adds at most one to the count, even if the adventurer wears two pieces of
    // that id. Without adventurer data nothing counts as worn and all names are grey.
    const bool on = _riskerData && std::ranges::any_of(_riskerData->Equip(), [&](const Shared<EquipData>& each) {
                      return each && each->EquipInfo && each->EquipInfo->config_id() == id;
                    });
    worn += on;
    parts.push_back({UAppliaction::S().Item(item->Name), on});
  }
  card.suit_names.Root()->SetActive(!parts.empty());
  card.suit_names.Show(parts, [](TextRow& row, const SuitNameState& part) {
    row.text->SetText(part.suitName);
    row.text->SetColor(part.isOnRisker ? kWornColor : kGreyColor);
  });
  SetText(card.suit_title, GetSuitTitleName(*set, worn));
  std::optional<std::string> suit_name;
  // The count of worn pieces goes in here, so this has to follow the loop above.
  const auto effects = UITools::GetEquipEffStar(/*isSuit=*/true, piece, suit_name, worn);
  card.suit_effects.Root()->SetActive(bool(effects));
  if (!effects) return;
  card.suit_effects.Show(*effects, [](TextRow& row, const buffLogicData& effect) {
    const std::string name = ConfigMgrHelp::GetRiskerPropertyName(static_cast<proto::RiskerPropertyType>(effect.id));
    row.text->SetText(UAppliaction::S().FormatWord("UI_EQUIP_SUIT_BUFF_PRE", effect.suitCountNeed) + "  " + name + " " +
                      Signed(effect.value));
    row.text->SetColor(effect.isShowSuitAddPro ? kWornColor : kGreyColor);
  });
}

void UUIEquipTip::OnShow() {
  UUIAutoGenWindow::OnShow();
  OnUpdate();
}

// The cards settle in the first two frames after they are filled.
void UUIEquipTip::OnUpdate() {
  // The count goes from -1 to 0 to 1, with a layout pass at each step; after that the panels are
  // left alone until ShowTip sets it back.
  if (_updatePosFlg > 0) return;
  ++_updatePosFlg;
  for (const Ref<Node>& panel : {Ref<Node>(panel_), Ref<Node>(panel_right_)}) {
    if (panel && panel->IsActive()) RebuildLayoutNow(*panel);
  }
}

void UUIEquipTip::OnDragHide(bool flag) {
  // The flag is set before hiding because OnHide reads it.
  DragHideFlag = flag;
  HideWindow();
}

void UUIEquipTip::OnHide() {
  UUIAutoGenWindow::OnHide();
  // A drag passes false, which keeps the chosen piece; any other hide passes true and clears it.
  // The sheet may not be there, so it is looked up and tested.
  if (const auto sheet = UUIManager::S().GetUIWindow<UIAdventurer>()) sheet->HideBtnCloseTipBg(!DragHideFlag);
}

}  // namespace game
