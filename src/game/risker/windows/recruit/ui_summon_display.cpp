/*
 * Fills two windows from the config tables: a preview of the prize pool for the player's race,
 * with rewards, rates and sample figures, and a detail view of one sample. A click on a figure's
 * slot puts that slot's DefaultPeople id into the detail window before showing it, since its
 * OnShow reads the id. Both windows build figures through SetModel and destroy them on hiding and
 * again before building, so showing twice leaves no second figure. The detail view also works out
 * a starting power from several tables.
 */
#include "game/risker/windows/recruit/ui_summon_display.h"

#include "engine/base/text.h"
#include "game/avatar/figure/avatar_manager.h"
#include "game/avatar/figure/avatar_ui.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/recruit_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/ui/ui_tools.h"
#include "game/ui/windows/uui_simple_tips.h"

namespace game {

REGISTER_WINDOW(UISummonDisplay);
REGISTER_WINDOW(UISummonDetail);

namespace {

constexpr Vec3 kModelTurn{0, 180, 0};
constexpr float kModelDepth = -200;
// The figure stands this far above the bottom of its slot, and is as tall as about half again its scale.
constexpr float kModelFloor = 12, kModelScalePerHeight = 0.5f;
// Table ratios are integers in which 100000 stands for 1, so 25000 means 0.25.
constexpr float kPercent = 100000;
// Item icons fill the middle of a reward cell.
constexpr float kRewardIconScale = 0.5f;

// The name of a preset adventurer, as its two name rows give it.
std::string PresetName(const row::DefaultPeople& people) {
  UAppliaction& texts = UAppliaction::S();
  // Either name row may be missing; its part is then passed as empty text and the other part is
  // still shown.
  const auto first = FindRow<row::PeopleName>(people.FirstNameId);
  const auto last = FindRow<row::PeopleName>(people.LastNameId);
  return texts.FormatWord("UI_Risker_Name_Dot", first ? texts.Item(first->Desc) : "",
                          last ? texts.Item(last->Desc) : "");
}

}  // namespace

Ref<AvatarUI> SetModel(int32_t people_base_generate_id, Ref<Node> slot) {
  const auto people = FindRow<row::PeopleBaseGenerate>(people_base_generate_id);
  // Checked before anything is created, so a missing row or slot leaves no stray node behind.
  // Callers get an empty Ref and must test it before use.
  if (!people || !slot) return {};
  const Ref<Node> model = AvatarManager::S().GUIModelByLooksGroup(people->Exterior, slot, "UI");
  const Ref<AvatarUI> avatar = model ? model->Get<AvatarUI>() : nullptr;
  if (!avatar) return {};
  const Ref<UiRect> rect = slot->Get<UiRect>();
  const float height = rect ? rect->Size().y : 0;
  // Position and size both follow the slot's height. For a height of 200 the figure sits at y = 12
  // - 100 = -88, which is 12 above a bottom edge at -100, and its own scale is multiplied by 200 *
  // 0.5 = 100. A slot without a UiRect counts as height 0, which makes the scale 0.
  model->SetLocalTransform(Vec3(0, kModelFloor - height / 2, kModelDepth), FromEuler(kModelTurn),
                           model->LocalScale() * (height * kModelScalePerHeight));
  avatar->WeaponVisible(false);
  return avatar;
}

std::vector<int32_t> UISummonDisplay::SampleIds() {
  std::vector<int32_t> ids;
  for (const std::string_view part : Split(Constants()->Summon_Display_PeopleId, '|')) {
    // A part that is not a number is dropped and the later ids move up: "101|x|103" gives 101 and
    // 103, so 103 takes the second slot, not the third.
    if (const auto id = ParseNumber<int32_t>(part)) ids.push_back(*id);
  }
  return ids;
}

void UISummonDisplay::InitModel() {
  OnClick(close_, SoundID::EQuit, [this] { HideWindow(); });
  for (int i = 0; i < kRewardNodes; ++i) {
    // OnShow uses these nodes and the tags without a null check, so the layout must contain
    // RewardNode0 to RewardNode8 and RatioTag0 to RatioTag11.
    rewards_[i] = FindChild<Node>(fmt::format("RewardNode{}", i));
    const Ref<Node> icon = game::FindChild<Node>(rewards_[i], "RewardIcon");
    OnMouseSingleClick(*this, rewards_[i], [this, i, icon] {
      // The item is looked up at the click through the captured index, so the handler bound once
      // here follows whatever ShowRewards last stored.
      const auto item = FindRow<row::Item>(reward_items_[i]);
      if (!item) return;
      const Ref<UUISimpleTips> tip = UUISimpleTips::CreateTitleDescTips(item->Name, item->Desc);
      if (tip) tip->SetPosition(icon, Vec2(0));
    });
  }
  for (int i = 0; i < kRatioTags; ++i) tags_[i] = FindChild<Node>(fmt::format("RatioTag{}", i));
  for (int i = 0; i < kModelSlots; ++i) {
    // The index is the place in kSlotOrder, not the number in the node's name: index 0 is
    // ImgRoleRotation2 and index 2 is ImgRoleRotation1. slots_, slot_people_ and models_ all share
    // this index.
    slots_[i] = FindChild<Node>(kSlotOrder[i]);
    OnMouseSingleClick(*this, slots_[i], [this, i] {
      const Ref<UISummonDetail> detail = UUIManager::S().TryToCreateWindow<UISummonDetail>();
      if (!detail) return;
      detail->defaultId = slot_people_[i];
      detail->ShowAsConfirm();
    });
  }
}

void UISummonDisplay::OnUpdateLanaguage() {
  SetWord(desc_, "UI_SummonDisplayDes");
  SetWord(tag0_, "UI_SummonTag0");
  SetWord(tag1_, "UI_SummonTag1");
  SetWord(tag2_, "UI_SummonTag2");
  // The tag texts are written in ShowRates, so a language change has to run it again. It uses
  // tags_, which InitModel must have filled by then.
  ShowRates();
}

void UISummonDisplay::OnShow() {
  UUIAutoGenWindow::OnShow();
  const proto::RaceType race = UAppliaction::S().MyRaceType;
  const auto pool =
      FindRow<row::PeopleRecruitPay>([race](const row::PeopleRecruitPay& each) { return each.Race == race; });
  // ShowRewards only switches nodes on, so all are switched off first; otherwise gifts from an
  // earlier showing could remain when there are fewer now or no pool is found.
  for (const Ref<Node>& node : rewards_) node->SetActive(false);
  if (pool) ShowRewards(*pool);
  ShowRates();
  ShowSamples();
}

void UISummonDisplay::OnHide() {
  UUIAutoGenWindow::OnHide();
  DestroyModels();
}

void UISummonDisplay::ShowRewards(const row::PeopleRecruitPay& pool) {
  // Counts across all drops, so the gifts of one drop follow those of the last without a gap, and
  // a drop without items takes no node. With drops of 6 and 5 items, the first fills nodes 0 to 5,
  // the second 6 to 8, and its last two items are not shown.
  int index = 0;
  for (const int32_t drop : pool.Drops) {
    const auto items = ConfigMgrHelp::GetDropRewardItems(drop);
    if (!items) continue;
    for (const auto& [item, count] : *items) {
      if (index < kRewardNodes) {
        const Ref<Node>& node = rewards_[index];
        node->SetActive(true);
        reward_items_[index] = item;
        UITools::SetItemIcon(game::FindChild<Image>(node, "RewardIcon"), item, kRewardIconScale);
        SetText(game::FindChild<Text>(node, "RewardText"), std::to_string(count));
      }
      ++index;
    }
  }
}

void UISummonDisplay::ShowRates() {
  for (const Ref<Node>& tag : tags_) tag->SetActive(false);
  const auto rates = AllRows<row::SummonDisplay>();
  // Stops at the shorter of the two: 5 rows light tags 0 to 4, while 15 rows light all 12 and the
  // last 3 are left out.
  for (int i = 0; i < std::ssize(rates) && i < kRatioTags; ++i) {
    Node& tag = *tags_[i];
    tag.SetActive(true);
    // The first child takes the name and the second the rate, so their order in the layout
    // matters. A tag with fewer children stays visible but gets no text.
    if (tag.ChildCount() < 2) continue;
    SetWord(tag.Child(0)->Get<Text>(), rates[i]->Name);
    SetWord(tag.Child(1)->Get<Text>(), rates[i]->Rate);
  }
}

// A constant with fewer ids leaves the other slots as they are laid out.
void UISummonDisplay::ShowSamples() {
  DestroyModels();
  const std::vector<int32_t> ids = SampleIds();
  for (int i = 0; i < std::ssize(ids) && i < kModelSlots; ++i) {
    // Stored before the row is looked up, so the slot's click handler passes on this id even when
    // no figure can be built.
    slot_people_[i] = ids[i];
    const auto people = FindRow<row::DefaultPeople>(ids[i]);
    // An unknown id still uses up its slot: the next id goes to the next index and does not move
    // into this one.
    if (!people) continue;
    models_[i] = SetModel(people->PeopleBaseGenerateId, slots_[i]);
    slots_[i]->SetActive(true);
  }
}

void UISummonDisplay::DestroyModels() {
  // Taken by reference so that the reset below reaches the array; without it a later call would
  // destroy the same node again.
  for (Ref<AvatarUI>& model : models_) {
    if (model) model->GetNode().Destroy();
    model = nullptr;
  }
}

void UISummonDetail::InitModel() {
  OnClick(close_, SoundID::EQuit, [this] { HideWindow(); });
  SetWord(job_label_, "UI_Recuit_Job_NoColon");
  SetWord(des_label_, "UI_SummonTag3");
}

void UISummonDetail::OnUpdateLanaguage() {
  SetWord(power_label_, "UI_No_Risker_Property_Power");
  SetWord(personality_label_, "UI_Risker_Personality");
}

void UISummonDetail::OnShow() {
  UUIAutoGenWindow::OnShow();
  // Done before the lookup, so the previous figure is gone even when the new id has no row.
  DestroyModel();
  const auto people = FindRow<row::DefaultPeople>(defaultId);
  if (!people) return;
  UAppliaction& texts = UAppliaction::S();
  SetText(name_, PresetName(*people));
  model_ = SetModel(people->PeopleBaseGenerateId, Ref<Node>(model_slot_.get()));
  const auto base = FindRow<row::PeopleBaseGenerate>(people->PeopleBaseGenerateId);
  if (!base) return;
  const auto profession = FindRow<row::PeopleProfession>(base->ProfessionID);
  UITools::SetRiskerProfession(profession_, profession);
  SetText(job_, profession ? texts.Item(profession->ProfessionName) : "");
  SetWord(des_, base->RiskerDes);
  const auto pool = FindRow<row::PeoplePersonalityPool>(base->PersonalityPoolID);
  // Only the first personality of the pool is shown. The empty check has to come before front(),
  // which is undefined on an empty list.
  const auto personality =
      pool && !pool->PersonalityID.empty() ? FindRow<row::PeoplePersonality>(pool->PersonalityID.front()) : nullptr;
  SetText(personality_, personality ? texts.Item(personality->Name) : "");
  SetText(power_, std::to_string(CalcPower(people->PeopleBaseGenerateId)));
}

void UISummonDetail::OnHide() {
  UUIAutoGenWindow::OnHide();
  DestroyModel();
}

void UISummonDetail::DestroyModel() {
  if (model_) model_->GetNode().Destroy();
  model_ = nullptr;
}

// Works in three steps: base values become attributes, attributes become combat and work values,
// and these are weighted and summed. Each step divides by kPercent once, because each multiplies
// by one table ratio.
int32_t UISummonDetail::CalcPower(int32_t people_base_generate_id) {
  const auto base = FindRow<row::PeopleBaseGenerate>(people_base_generate_id);
  if (!base) return 0;
  const int32_t profession = base->ProfessionID;
  // A newcomer is at career level 1, so that level's growth is the one used, and it is added once.
  const auto career = FindRow<row::PeopleCareer>(
      [profession](const row::PeopleCareer& each) { return each.Career == profession && each.CareerLevel == 1; });
  const auto quality = FindRow<row::PeopleQuality>(base->Quality);
  const auto battle = FindRow<row::PeopleProfessionBattle>(profession);
  const auto weights =
      FindRow<row::FightPower>([profession](const row::FightPower& each) { return each.ProfessionID == profession; });
  // One missing row makes the whole result 0, so callers never get a power built from only some of
  // the tables.
  if (!career || !quality || !battle || !weights) return 0;

  // Start 80, growth 20 and a plus of 120000 give 100 * 1.2 = 120. The factors become floats
  // before multiplying, since 30000 * 100000 would already overflow a 32-bit integer.
  const auto attribute = [](int32_t start, int32_t grow, int32_t plus) {
    return static_cast<float>(start + grow) * static_cast<float>(plus) / kPercent;
  };
  const float str = attribute(base->StrBase, career->StrGrowPoint, quality->StrQualityGrowthPlus);
  const float agi = attribute(base->AgiBase, career->AgiGrowPoint, quality->AgiQualityGrowthPlus);
  const float mag = attribute(base->MagBase, career->MagGrowPoint, quality->MagQualityGrowthPlus);
  const float men = attribute(base->MenBase, career->MenGrowPoint, quality->MenQualityGrowthPlus);
  const float sta = attribute(base->StaBase, career->StaGrowPoint, quality->StaQualityGrowthPlus);
  const float luk = attribute(base->LukBase, career->LukGrowPoint, quality->LukQualityGrowthPlus);
  const float build = attribute(base->BuildBase, career->BuildGrowPoint, quality->BuildQualityGrowthPlus);
  const float make = attribute(base->MakeBase, career->MakeGrowPoint, quality->MakeQualityGrowthPlus);
  const float gold = attribute(base->GoldBase, career->GoldGrowPoint, quality->GoldQualityGrowthPlus);
  const float farm = attribute(base->FarmBase, career->FarmGrowPoint, quality->FarmQualityGrowthPlus);
  const float luck_event =
      attribute(base->LuckEventBase, career->LuckEventGrowPoint, quality->LuckEventQualityGrowthPlus);
  const float cook = attribute(base->CookBase, career->CookGrowPoint, quality->CookQualityGrowthPlus);

  // An attribute of 120 with a coefficient of 200000 yields 120 * 2 = 240.
  const auto share = [](float value, int32_t coefficient) {
    return value * static_cast<float>(coefficient) / kPercent;
  };
  // Unlike the other coefficients this one is a list; its first entry counts, and an empty list
  // counts as 0.
  const int32_t cook_share = battle->CookCapacityCorporeity.empty() ? 0 : battle->CookCapacityCorporeity.front();
  // Pairs each value with its weight. Physical attack adds two attributes, while men feeds both
  // defences and luk feeds both crit and dodge. The size must grow with a new entry or the code
  // won't compile; a size too large only adds zero pairs, which change nothing.
  const std::array<std::pair<float, int32_t>, 13> values{{
      {share(str, battle->PhysicalAttackStrength) + share(agi, battle->PhysicalAttackAgility),
       weights->PhysicalAttackFightingPower},
      {share(mag, battle->MagicAttackMagic), weights->MagicAttackFightingPower},
      {share(men, battle->PhysicalDefenseVolition), weights->PhysicalDefenseFightingPower},
      {share(men, battle->MagicDefenseVolition), weights->MagicDefenseFightingPower},
      {share(sta, battle->HealthPointCorporeity), weights->HealthPointFightingPower},
      {share(luk, battle->CritLuck), weights->CritFightingPower},
      {share(luk, battle->Dodgeluck), weights->DodgeFightingPower},
      {share(build, battle->BuildCapacityStrength), weights->BuildCapacityFightingPower},
      {share(make, battle->MakeCapacityStrength), weights->MakeCapacityFightingPower},
      {share(gold, battle->GoldCapacityMagic), weights->GoldCapacityFightingPower},
      {share(farm, battle->FarmCapacityVolition), weights->FarmCapacityFightingPower},
      {share(luck_event, battle->LuckCapacityCorporeity), weights->LuckCapacityFightingPower},
      {share(cook, cook_share), weights->CookCapacityFightingPower},
  }};
  float power = 0;
  // A value of 240 with a weight of 50000 adds 120 to the power.
  for (const auto& [value, weight] : values) power += value * static_cast<float>(weight) / kPercent;
  // Converted once, after the sum, so small fractions still count: three parts of 0.4 make 1.2,
  // where converting each part by itself could lose them all.
  return ToInt(power);
}

}  // namespace game
