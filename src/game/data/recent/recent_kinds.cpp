/*
 * Defines what each kind of entry records and how its sentences are filled. Constructors for fresh
 * events write ids into data_, and names are looked up from them when a text is asked for, so a
 * stored record gives its text the same way. The overrides take the base sentence and fill it by
 * position, so the order of the arguments has to agree with {0} and {1} in the configured texts. A
 * kind that does not override a text returns the base sentence as it is.
 */
#include "game/data/recent/recent_kinds.h"

#include "game/config/rows.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/recruit_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/net/wire/schema.h"

namespace game {
namespace {

using proto::Recent;

// A status other than CREATE or UP gives None, for which BaseRecent::Create makes no entry.
RecentType RecentTypeOfWork(proto::BuildingStatus status) {
  if (status == proto::CREATE) return Recent::CreateBuilding;
  return status == proto::UP ? Recent::UpgradeBuilding : Recent::None;
}

RecentType RecentTypeOfMeal(int hunger_status) {
  // The status is the index, so the order here matters: 2 gives EatNormal, 3 EatFail and 4 EatBad.
  // A status of -1 or 5 is out of range and gives None.
  constexpr std::array kByStatus = {Recent::None, Recent::EatFull, Recent::EatNormal, Recent::EatFail, Recent::EatBad};
  return hunger_status >= 0 && hunger_status < std::ssize(kByStatus) ? kByStatus[hunger_status] : Recent::None;
}

// A sentence without {0} comes back unchanged, so rows may leave the name out.
std::string FillIfAsked(const std::string& sentence, const std::string& name) {
  return sentence.find("{0}") == std::string::npos ? sentence : TextUtility::Format(sentence, name);
}

}  // namespace

// The type is fixed by the building's status at this moment and does not follow later changes.
RecentBuilding::RecentBuilding(int64_t risker_id, const proto::BuildingInfo& building)
    : BaseRecent(risker_id, RecentTypeOfWork(building.status()), building.id()) {}

std::string RecentBuilding::ToRiskerString() const {
  return TextUtility::Format(BaseRecent::ToRiskerString(), BuildingName());
}

std::string RecentBuilding::ToSelectRiskerString() const {
  return TextUtility::Format(BaseRecent::ToSelectRiskerString(), BuildingName());
}

// Overrides no text, so its sentences get no names filled in.
RecentDragInProduct::RecentDragInProduct(int64_t risker_id, int64_t building_id)
    : BaseRecent(risker_id, Recent::DragInProduct, building_id) {}

RecentEating::RecentEating(int64_t risker_id, const proto::S2C_RiskerEatFood& meal)
    : BaseRecent(risker_id, RecentTypeOfMeal(meal.hunger_status()), meal.building_id()) {
  // Food ids are kept in the order served, and GetFoodInfo lists them in that order.
  for (const auto& food : meal.eat_food_data()) data_.add_foods(food.food_id());
}

std::string RecentEating::ToRiskerString() const {
  // Food is {1} in both logs, after the building here and after the adventurer in the building's
  // log. The short text names no building, so food is {0} there.
  return TextUtility::Format(BaseRecent::ToRiskerString(), BuildingName(), GetFoodInfo());
}

std::string RecentEating::ToBuildingString() const {
  return TextUtility::Format(BaseRecent::ToBuildingString(), RiskerName(), GetFoodInfo());
}

std::string RecentEating::ToSelectRiskerString() const {
  return TextUtility::Format(BaseRecent::ToSelectRiskerString(), GetFoodInfo());
}

std::string RecentEating::GetFoodInfo() const {
  std::string list;
  for (int i = 0; i < data_.foods_size(); ++i) {
    const auto food = FindRow<row::Item>(data_.foods(i));
    // An id without an item row is skipped, together with the separator that would follow it.
    if (!food) continue;
    list += UAppliaction::S().Item(food->Name);
    // A separator follows a food unless it is the last in the list: three known foods get two
    // separators, and one food gets none.
    if (i + 1 < data_.foods_size()) list += UAppliaction::S().Item("DUN_HAO");
  }
  return list;
}

RecentEntertainment::RecentEntertainment(int64_t risker_id, int64_t building_id, int32_t recent_info_id)
    : BaseRecent(risker_id, Recent::RiskerEntertainment, building_id) {
  // The type alone does not settle the wording of this kind, so the id of its row is recorded as
  // well.
  data_.set_recent_info_id(recent_info_id);
}

// Sentence calls this virtual method, so this one override changes the row behind all three texts.
Ptr<const row::RecentInfo> RecentEntertainment::RecentData() const {
  return FindRow<row::RecentInfo>(data_.recent_info_id());
}

std::string RecentEntertainment::ToRiskerString() const {
  return FillIfAsked(BaseRecent::ToRiskerString(), BuildingName());
}

std::string RecentEntertainment::ToBuildingString() const {
  return FillIfAsked(BaseRecent::ToBuildingString(), RiskerName());
}

std::string RecentEntertainment::ToSelectRiskerString() const {
  return FillIfAsked(BaseRecent::ToSelectRiskerString(), BuildingName());
}

RecentEvent::RecentEvent(int64_t risker_id, int32_t recent_info_id) : BaseRecent(risker_id, Recent::RiskerEvent) {
  // Holds the id of a RecentInfo row, as RecentData below shows, whatever the field's name
  // suggests.
  data_.set_event_opation_id(recent_info_id);
}

Ptr<const row::RecentInfo> RecentEvent::RecentData() const {
  return FindRow<row::RecentInfo>(data_.event_opation_id());
}

// The names are word ids, not text. Keeping them in the record means the greeted adventurer need
// not be looked up later.
RecentGreet::RecentGreet(int64_t risker_id, int32_t first_name, int32_t last_name)
    : BaseRecent(risker_id, Recent::RiskerGreat) {
  data_.set_first_name(first_name);
  data_.set_last_name(last_name);
}

std::string RecentGreet::ToRiskerString() const {
  return TextUtility::Format(BaseRecent::ToRiskerString(), GetRiskerName());
}

std::string RecentGreet::ToSelectRiskerString() const {
  return TextUtility::Format(BaseRecent::ToSelectRiskerString(), GetRiskerName());
}

// Joins the greeted adventurer's two names; RiskerName() would give the one whose entry this is.
std::string RecentGreet::GetRiskerName() const {
  UAppliaction& app = UAppliaction::S();
  return app.FormatWord("UI_Risker_Name_Dot", app.Item(data_.first_name()), app.Item(data_.last_name()));
}

// The caller chooses the type. Create maps LeaveHome, BackHome and RiskerLive back to this class.
RecentHome::RecentHome(int64_t risker_id, RecentType type, int64_t building_id)
    : BaseRecent(risker_id, type, building_id) {}

std::string RecentHome::ToRiskerString() const {
  return TextUtility::Format(BaseRecent::ToRiskerString(), RiskerName());
}

std::string RecentHome::ToBuildingString() const {
  // {0} is the adventurer in both logs of this kind, so the building is not named.
  return TextUtility::Format(BaseRecent::ToBuildingString(), RiskerName());
}

RecentKillMonster::RecentKillMonster(int64_t risker_id, int32_t monster_id)
    : BaseRecent(risker_id, Recent::KillMonster) {
  data_.set_monster_id(monster_id);
}

std::string RecentKillMonster::ToRiskerString() const {
  return TextUtility::Format(BaseRecent::ToRiskerString(), GetMonsterName());
}

std::string RecentKillMonster::GetMonsterName() const {
  const auto monster = FindRow<row::Monster>(data_.monster_id());
  // An unknown monster gives an empty name, and the sentence is still built around it.
  return monster ? UAppliaction::S().Item(monster->Name) : std::string();
}

RecentLevelUp::RecentLevelUp(int64_t risker_id, int64_t level) : BaseRecent(risker_id, Recent::RiskerLevelUp) {
  data_.set_level(level);
}

std::string RecentLevelUp::ToRiskerString() const {
  // The level goes in as a number and needs no lookup.
  return TextUtility::Format(BaseRecent::ToRiskerString(), data_.level());
}

RecentRecruit::RecentRecruit(int64_t risker_id) : BaseRecent(risker_id, Recent::RiskerRecruit) {}

RecentRepair::RecentRepair(int64_t risker_id, RecentType type, const proto::S2C_RepairEquipment& repair)
    : BaseRecent(risker_id, type, repair.building_id()) {
  // Just the config id is kept, which is enough to name the piece but not to tell two of the same
  // sort apart.
  data_.set_equip_id(repair.equipment().equipment_info().config_id());
}

std::string RecentRepair::ToRiskerString() const {
  return TextUtility::Format(BaseRecent::ToRiskerString(), BuildingName(), GetEquipName());
}

std::string RecentRepair::ToBuildingString() const {
  return TextUtility::Format(BaseRecent::ToBuildingString(), RiskerName(), GetEquipName());
}

std::string RecentRepair::ToSelectRiskerString() const {
  return TextUtility::Format(BaseRecent::ToSelectRiskerString(), GetEquipName());
}

// An unknown piece is logged as an error and named by an empty string, so the sentence still comes
// out.
std::string RecentRepair::GetEquipName() const {
  if (const auto piece = FindRow<row::Item>(data_.equip_id())) return UAppliaction::S().Item(piece->Name);
  Debuger::LogError("RecentRepair Error : Equip is null");
  return {};
}

RecentSpeedProduct::RecentSpeedProduct(int64_t risker_id, int64_t building_id)
    : BaseRecent(risker_id, Recent::SpeedProduct, building_id) {}

RecentWorking::RecentWorking(int64_t risker_id, int64_t building_id)
    : BaseRecent(risker_id, Recent::WorkBuilding, building_id) {}

std::string RecentWorking::ToRiskerString() const {
  return TextUtility::Format(BaseRecent::ToRiskerString(), BuildingName());
}

std::string RecentWorking::ToBuildingString() const {
  // {0} is the adventurer here but the building in the other two texts, since a log does not name
  // its own subject.
  return TextUtility::Format(BaseRecent::ToBuildingString(), RiskerName());
}

std::string RecentWorking::ToSelectRiskerString() const {
  return TextUtility::Format(BaseRecent::ToSelectRiskerString(), BuildingName());
}

}  // namespace game
