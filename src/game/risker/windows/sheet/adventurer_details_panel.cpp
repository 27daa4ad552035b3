/*
 * Fills a panel of pages with one adventurer's details. Init binds the page toggles and the fixed
 * tips; SetRiskerData then stores the adventurer in risker_ and runs one setter for each part, and
 * as these read risker_ without a test, it has to be set first. Tips come in two ways: BindTip
 * works out the words at the tap, while a table row carries words written into it at each fill.
 * Both end in ShowTip.
 */
#include "game/risker/windows/sheet/adventurer_details_panel.h"

#include <utility>

#include "engine/canvas/layout/layout.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_path_cache.h"
#include "game/data/recent/base_recent.h"
#include "game/ui/ext/colors.h"
#include "game/ui/tips/uui_simple_item_info.h"
#include "game/ui/ui_tools.h"

namespace game {
namespace {

constexpr size_t kShownAbilities = 2;
constexpr int32_t kLowestFood = 1, kHighestFood = 6;
// The ability rows stand two to a line.
constexpr float kAbilityLine = 34, kAbilityPadding = 24;
constexpr std::string_view kPageOn = "FFF4DCFF", kPageOff = "B09677FF";

// The default form writes as many digits as the value needs, so 12.5 reads 12.5 without padding
// zeros.
std::string Decimal(float value) { return fmt::format("{}", value); }

std::string Word(std::string_view key) { return UAppliaction::S().Item(key); }

void ShowTip(Ref<Node> at, Ref<Node> parent, const std::string& title, const std::string& desc) {
  // A tip without a description is not shown at all, which callers use to say that there is
  // nothing to tell; an empty title does not stop it.
  if (!at || desc.empty()) return;
  UUISimpleItemInfo::Builder().SetParent(parent).SetTitle(title).SetDesc(desc).SetPosition(at, Vec2(0)).Build();
}

}  // namespace

std::string AdventurerDetailsPanel::GetPropertyTips(proto::RiskerPropertyType type) {
  return Word("UI_Risker_Tips_" + proto::RiskerPropertyType_Name(type));
}

// The first is taken; a greater one replaces all taken, and an equal one is the second.
std::vector<proto::RiskerPropertyType> AdventurerDetailsPanel::SetLifeRiskerAbility(const RiskerInfoData& risker) {
  std::vector<proto::RiskerPropertyType> taken;
  for (const proto::RiskerPropertyType type : LifeRiskerProperties) {
    const int32_t value = risker.Item(type);
    // The taken ones share one value, so comparing with the front is enough. With 7, 9, 9, 9 in
    // list order, the first 9 replaces the 7, the next joins it, and the last takes the second
    // place, which leaves the second and fourth properties.
    if (taken.empty() || value > risker.Item(taken.front())) {
      taken = {type};
    } else if (value == risker.Item(taken.front())) {
      if (taken.size() < kShownAbilities) {
        taken.push_back(type);
      } else {
        taken.back() = type;
      }
    }
  }
  return taken;
}

std::string AdventurerDetailsPanel::NeedText(int32_t food_level) {
  if (food_level < kLowestFood || food_level > kHighestFood) return "";
  const std::string level = "UI_Recuit_FoodLev" + std::to_string(food_level);
  const std::string kind = Word(level);
  // A key that comes back unchanged is taken to have no words, and the text stays empty rather
  // than showing the raw key.
  if (kind == level) return "";
  return Word("UI_ITEM_TYPE_FOOD") + kind;
}

void AdventurerDetailsPanel::Init(Ref<Node> root, std::vector<Page> pages, Ref<Node> window) {
  BindControls(root);
  window_ = window;
  pages_ = std::move(pages);
  for (size_t i = 0; i < pages_.size(); ++i) {
    AddListener(*this, FindChild<Toggle>(pages_[i].toggle), [this, i](bool on) {
      if (on) SelectPage(i);
    });
  }
  // Read at the tap, so the personality tip follows the adventurer that SetRiskerData stored last.
  const auto risker = [this] { return risker_; };
  const struct {
    Control<Button>* item;
    proto::RiskerPropertyType type;
    const char* tip;
  } fixed[] = {{&max_hp_item_, proto::MaxHp, "UI_Risker_Tips_MaxHp"},
               {&max_mp_item_, proto::MaxMp, "UI_Risker_Tips_MaxMp"},
               {&atk_item_, proto::Attack, "UI_Risker_Tips_Atk"},
               {&def_item_, proto::Def, "UI_Risker_Tips_Def"}};
  for (const auto& each : fixed) {
    // Copied for the listeners, which run after `each` and the table are gone.
    const proto::RiskerPropertyType type = each.type;
    const std::string tip = each.tip;
    BindTip(*each.item, [type] { return ConfigMgrHelp::GetRiskerPropertyName(type); }, [tip] { return Word(tip); });
  }
  // The title tells of the first personality.
  BindTip(
      personality_title_, [] { return std::string(); },
      [risker] {
        const auto shown = risker();
        // An empty string here makes ShowTip do nothing; that covers a tap before the first
        // adventurer is set and one without personalities.
        if (!shown || shown->Info().risker_nature().empty()) return std::string();
        const auto nature = FindRow<row::PeoplePersonality>(shown->Info().risker_nature(0));
        return nature ? Word(nature->DescID) : std::string();
      });
  level_skill_title_->SetActive(false);
  level_skills_->SetActive(false);
  if (const auto first = pages_.empty() ? nullptr : FindChild<Toggle>(pages_.front().toggle))
    first->SetOnSilently(true);
  SelectPage(0);
}

void AdventurerDetailsPanel::BindTip(Ref<Button> button, std::function<std::string()> title,
                                     std::function<std::string()> desc) {
  // Title and description are functions called at each tap, so they can depend on the adventurer
  // shown then.
  OnClick(button, SoundID::EClick, [this, button, title = std::move(title), desc = std::move(desc)] {
    ShowTip(Ref<Node>(&button->GetNode()), window_, title(), desc());
  });
}

void AdventurerDetailsPanel::TipRow::OnCreate() {
  // Bound when the row is created. It reads the tip fields at the tap, so a later fill just has to
  // overwrite them.
  OnClick(button, SoundID::EClick, [this] { ShowTip(Root(), tipParent, tipTitle, tipDesc); });
}

// `page` should be an index into pages_; one past the end would hide every panel.
void AdventurerDetailsPanel::SelectPage(size_t page) {
  for (size_t i = 0; i < pages_.size(); ++i) {
    if (const auto panel = FindChild<Node>(pages_[i].panel)) panel->SetActive(i == page);
    const auto toggle = FindChild<Toggle>(pages_[i].toggle);
    const auto label = toggle ? game::FindChild<Text>(toggle->GetNode(), pages_[i].label) : nullptr;
    if (label) label->SetColor(HexToColor(i == page ? kPageOn : kPageOff));
  }
}

void AdventurerDetailsPanel::HideNeed() {
  need_title_->SetActive(false);
  needs_.Root()->SetActive(false);
}

void AdventurerDetailsPanel::SetRiskerData(const Shared<RiskerInfoData>& risker) {
  // A null adventurer leaves the panel as it was.
  if (!risker) return;
  risker_ = risker;
  SetBaseProperties();
  SetPersonality();
  SetNeed();
  SetSecondProperty();
  SetSkill();
  SetDetailsRecent();
}

void AdventurerDetailsPanel::SetBaseProperties() {
  const RiskerInfoData& risker = *risker_;
  const bool fight = risker.Info().risker_job() == proto::FightRisker;
  fight_->SetActive(fight);
  life_->SetActive(risker.Info().risker_job() == proto::LifeRisker);
  specialty_title_->SetActive(!fight);
  if (fight) {
    no_specialty_->SetActive(false);
    SetText(max_hp_name_, ConfigMgrHelp::GetRiskerPropertyName(proto::MaxHp));
    SetText(max_hp_, std::to_string(risker.Item(proto::MaxHp)));
    SetText(max_mp_name_, ConfigMgrHelp::GetRiskerPropertyName(proto::MaxMp));
    SetText(max_mp_, std::to_string(risker.Item(proto::MaxMp)));
    SetText(atk_name_, ConfigMgrHelp::GetRiskerPropertyName(proto::Attack));
    // Attack and defence come from their own calculations, unlike MaxHp and MaxMp, which are read
    // through Item.
    SetText(atk_, Decimal(static_cast<float>(risker.CalcRiskerAtk())));
    SetText(def_name_, ConfigMgrHelp::GetRiskerPropertyName(proto::Def));
    SetText(def_, Decimal(risker.CalcRiskerDef()));
    return;
  }
  const std::vector<proto::RiskerPropertyType> taken = SetLifeRiskerAbility(risker);
  abilities_.Show(taken, [this](AbilityRow& row, proto::RiskerPropertyType type) { FillPropertyRow(row, type); });
  // Two rows to a line, rounded up. The one or two abilities that SetLifeRiskerAbility gives make
  // one line and a height of 34 + 24 = 58; three would make two lines and 92.
  const auto lines = static_cast<float>((taken.size() + 1) / 2);
  if (const auto rect = life_->Get<UiRect>()) rect->SetHeight(lines * kAbilityLine + kAbilityPadding);
  // The preferred height is set along with the rect's own, as a parent layout that sizes by
  // preference could otherwise override it.
  if (const auto element = life_->Get<LayoutElement>()) {
    element->SetPreferredHeight(lines * kAbilityLine + kAbilityPadding);
  }
  for (const Ref<Node>& grid : {Ref<Node>(specialty_), Ref<Node>(details_specialty_)}) {
    for (const Ref<Node>& child : grid->Children()) child->SetActive(false);
  }
  no_specialty_->SetActive(true);
}

// An ability and a property row show the same: icon, name, the adventurer's value and the property's tip.
template <typename Row>
void AdventurerDetailsPanel::FillPropertyRow(Row& row, proto::RiskerPropertyType type) {
  UITools::SetRiskerProperty(row.icon, type);
  SetText(row.name, ConfigMgrHelp::GetRiskerPropertyName(type));
  SetText(row.value, std::to_string(risker_->Item(type)));
  // The listener from TipRow::OnCreate uses these fields, so a reused row needs them written at
  // each fill or it would tell of its former property.
  row.tipParent = window_;
  row.tipTitle = ConfigMgrHelp::GetRiskerPropertyName(type);
  row.tipDesc = GetPropertyTips(type);
}

// A personality without a row, as another player's link may carry, is left out.
void AdventurerDetailsPanel::SetPersonality() {
  // Gathered before the table is shown, so a missing row leaves no empty line in it.
  std::vector<Ptr<const row::PeoplePersonality>> natures;
  for (const int32_t id : risker_->Info().risker_nature()) {
    if (const auto nature = FindRow<row::PeoplePersonality>(id)) natures.push_back(nature);
  }
  personalities_.Show(natures, [this](PersonalityRow& row, const Ptr<const row::PeoplePersonality>& nature) {
    SetWord(row.text, nature->Name);
    row.tipParent = window_;
    row.tipDesc = Word(nature->DescID);
  });
}

void AdventurerDetailsPanel::SetNeed() {
  const int32_t level = risker_->FoodLevel();
  // The table is given a single entry, the food level. Outside 1 to 6 NeedText gives an empty
  // text, yet the entry is still passed.
  needs_.Show(std::vector<int32_t>{level}, [this](NeedRow& row, int32_t food) {
    SetText(row.text, NeedText(food));
    row.tipParent = window_;
    row.tipDesc = Word("UI_Recuit_FoodDesc") + std::to_string(food);
  });
}

void AdventurerDetailsPanel::SetSecondProperty() {
  std::vector<proto::RiskerPropertyType> types;
  if (risker_->Info().risker_job() == proto::LifeRisker) {
    // Both lists are copied into one vector type, so a single Show call serves either job.
    types.assign(LifeRiskerProperties.begin(), LifeRiskerProperties.end());
  } else {
    types.assign(FightRiskerProperties.begin(), FightRiskerProperties.end());
  }
  properties_.Show(types, [this](PropertyRow& row, proto::RiskerPropertyType type) { FillPropertyRow(row, type); });
}

// A skill without a row, as another player's link may carry, is logged and left out.
void AdventurerDetailsPanel::SetSkill() {
  std::vector<Ptr<const row::Skill>> known;
  for (const int32_t id : risker_->Info().skills()) {
    const auto skill = FindRow<row::Skill>(id);
    if (!skill) {
      Debuger::LogWaringFormat("There is no id {0} in Skill table! ", id);
      continue;
    }
    known.push_back(skill);
  }
  skills_.Show(known, [this](SkillRow& row, const Ptr<const row::Skill>& skill) {
    LoadSprite(row.icon, ResourcesPathCache::GetFolderIconPath("SkillIcon", skill->SkillIcon));
    row.tipParent = window_;
    row.tipTitle = Word(skill->SkillName);
    row.tipDesc = Word(skill->SkillDesc);
  });
  skill_title_->SetActive(!known.empty());
  skills_.Root()->SetActive(!known.empty());
  no_skill_->SetActive(known.empty());
  level_skill_title_->SetActive(false);
  level_skills_->SetActive(false);
}

void AdventurerDetailsPanel::SetDetailsRecent() {
  std::string text;
  for (const Shared<BaseRecent>& entry : risker_->Recent()) {
    // Null entries are skipped. With no entries the text is set empty, which clears that of the
    // adventurer shown before.
    if (entry) text += entry->ToRiskerString() + "\n";
  }
  if (const auto recent = FindChild<Text>("TxtDetailsRecent")) recent->SetText(text);
}

}  // namespace game
