/*
 * Creates adventurers from table rows, houses them, works out their abilities and raises their
 * level. An adventurer's numbers are a list of typed properties, read and written through one pair
 * of functions, while its equipment lies in a separate list of the player, tied to it by id.
 * Abilities are derived anew from template, profession, level and worn pieces, so the level must
 * be stored before they are refreshed. Changing a value does not tell the client by itself: a
 * caller pushes the adventurer once its changes are complete.
 */
#include "server/rules/riskers/riskers.h"

#include "game/config/tables/rows/avatar_rows.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/level_rows.h"
#include "game/config/tables/rows/recruit_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "server/rules/buildings/buildings.h"

namespace server {
namespace {

// Ratios in the tables are counted in hundred-thousandths, so 100000 takes the whole value.
constexpr int64_t kWholeRatio = 100'000;

// The product is made in 64 bits, as it can exceed an int32, and the fraction is cut off: 7 at a
// ratio of 50000 gives 3.
int32_t Share(int32_t value, int32_t ratio) { return static_cast<int32_t>(int64_t{value} * ratio / kWholeRatio); }

// A missing or empty pool leaves the adventurer without a personality and uses up no random draw.
void DrawPersonality(Context& context, proto::RiskerInfo& risker, int32_t pool_id) {
  const auto pool = context.tables.GetConfigByID<row::PeoplePersonalityPool>(pool_id);
  if (!pool || pool->PersonalityID.empty()) return;
  risker.add_risker_nature(pool->PersonalityID[context.random.Range(0, static_cast<int>(pool->PersonalityID.size()))]);
}

// The level skills of its pool, as many as the pool gives. The adventurer's id picks where in the pool they start, so
// that adventurers of one kind differ and the game's random draws stay as they were.
void DrawLevelSkills(Context& context, proto::RiskerInfo& risker, int32_t pool_id) {
  const auto pool = context.tables.GetConfigByID<row::LevelSkillPool>(pool_id);
  if (!pool || pool->SkillID.empty()) return;
  const int64_t size = std::ssize(pool->SkillID);
  // Walks the pool as a ring. With 5 skills, id 13 and a skill number of 3, it starts at 3 and
  // takes places 3, 4 and 0. The limit to the pool's size keeps a place from being taken twice.
  const int64_t first = risker.risker_id() % size;
  for (int64_t i = 0; i < std::min<int64_t>(pool->SkillNum, size); ++i) {
    risker.add_level_skills(pool->SkillID[(first + i) % size]);
  }
}

// Two steps lead to the looks: the first parameter of the looks row names an avatar group, and its
// parts are appended. If either row is missing, nothing is added.
void Dress(const World& world, proto::RiskerInfo& risker, int32_t looks_id) {
  const auto looks = world.tables.GetConfigByID<row::LooksGroup>(looks_id);
  const auto parts = looks ? world.tables.GetConfigByID<row::AvatarGroup>(looks->Param.Or(0)) : nullptr;
  if (parts) risker.mutable_risker_res()->Add(parts->Avatar.begin(), parts->Avatar.end());
}

// The coat, hat and tool of its profession, as the profession tree shows them.
void WearProfessionOutfit(Context& context, proto::RiskerInfo& risker) {
  const auto node = context.tables.FirstConfig<row::PeopleTransition>([&](const row::PeopleTransition& each) {
    return each.ProfessionID == risker.career() && each.Race == risker.risker_race();
  });
  const auto outfit = node ? context.tables.GetConfigByID<row::EquipGroup>(node->EquipGroupID) : nullptr;
  if (!outfit) return;
  // Added only once an outfit is found, and always at the end of the list. The shop's offers
  // depend on that place to take the body out again.
  proto::PeopleEquipmentBody& body = *context.player.add_equipment_bodies();
  body.set_risker_id(risker.risker_id());
  for (const int32_t id : outfit->Equip) {
    const auto piece = context.tables.GetConfigByID<row::Equip>(id);
    if (!piece) continue;
    proto::EquipmentInfo& worn = *body.add_equipment_infos();
    worn.set_equipment_id(context.NewId());
    worn.set_config_id(piece->ID);
    worn.set_durability(piece->Durability);
    // The piece's id is noted on the adventurer too, while the piece itself lives in the body.
    risker.add_risker_equip_id(worn.equipment_id());
  }
}

}  // namespace

// The result refers to the entry in the player's roster, so what callers write to it is stored.
proto::RiskerInfo& RiskerById(Context& context, int64_t id) {
  return Required(FindBy(context.player.mutable_riskers(), &proto::RiskerInfo::risker_id, id), proto::NOTepople);
}

proto::RiskerInfo& AddRisker(Context& context, int32_t preset_id) {
  // The preset names the template, and the template names the profession. All three rows are
  // required before the roster grows, so a missing one adds no half-made adventurer.
  const auto& preset = Required(context.tables.GetConfigByID<row::DefaultPeople>(preset_id));
  const auto& base = Required(context.tables.GetConfigByID<row::PeopleBaseGenerate>(preset.PeopleBaseGenerateId));
  const auto& profession = Required(context.tables.GetConfigByID<row::PeopleProfession>(base.ProfessionID));
  proto::RiskerInfo& risker = *context.player.add_riskers();
  // The id comes first because the skill draw, the outfit and every property read it. Career and
  // race must likewise be set before the outfit is looked up.
  risker.set_risker_id(context.NewId());
  risker.set_config_id(base.ID);
  risker.set_risker_race(static_cast<proto::RaceType>(preset.RaceId));
  risker.set_risker_sex(static_cast<proto::SexType>(preset.Sex));
  risker.set_risker_first_name_id(preset.FirstNameId);
  risker.set_risker_last_name_id(preset.LastNameId);
  risker.set_career(profession.ID);
  risker.set_risker_job(static_cast<proto::RiskerJobType>(profession.ProfessionType));
  risker.set_quality(static_cast<proto::QualityType>(base.Quality));
  risker.set_create_time(context.now);
  risker.set_last_sync_time(context.now);
  DrawPersonality(context, risker, base.PersonalityPoolID);
  DrawLevelSkills(context, risker, base.LevelSkillPoolID);
  Dress(context, risker, base.Exterior);
  WearProfessionOutfit(context, risker);

  constexpr int32_t kFirstSatisfaction = 80;
  SetValue(risker, proto::RiskerSatisfaction, kFirstSatisfaction);
  // Needed before the abilities are worked out: an unset level reads as 0 and would count as one
  // level lost.
  SetValue(risker, proto::RPT_Level, 1);
  SetValue(risker, proto::RPT_Exp, 0);
  SetValue(risker, proto::MoveSpeed, context.tables.Constants()->DEFAULT_SPEED);
  SetValue(risker, proto::Hunger, context.tables.Constants()->HUNGER_VALUE_MAX);
  RefreshAbilities(context, risker, BodyOf(context.player, risker.risker_id()));
  // Health and mana start full, which is possible only now that the refresh has set their maximum.
  SetValue(risker, proto::Hp, ValueOf(risker, proto::MaxHp));
  SetValue(risker, proto::Mp, ValueOf(risker, proto::MaxMp));
  // The result is not looked at: with every room taken, the adventurer still joins, without a
  // room.
  MoveIntoFreeRoom(context, risker);
  return risker;
}

// Takes the lowest free number in the first house that has one, in the order of the player's
// buildings. If 1 and 3 of 3 rooms are taken, it gives 2. The adventurer need not be in the
// roster; if it is, the room it has counts as taken.
bool MoveIntoFreeRoom(Context& context, proto::RiskerInfo& risker) {
  for (const proto::BuildingInfo& building : context.player.buildings()) {
    const auto house = FunctionOf<row::BuildingLiveHouse>(context, building, proto::BFT_House);
    // Buildings that are no house, or are still being built, offer no rooms.
    if (!house || building.status() == proto::CREATE) continue;
    for (int32_t room = 1; room <= house->RoomProvide; ++room) {
      // Occupancy is not stored with the house. A room is taken when someone in the roster holds
      // both this building and this number.
      const auto lives_there = [&](const proto::RiskerInfo& other) {
        return other.room_building_id() == building.id() && other.index() == room;
      };
      if (std::ranges::any_of(context.player.riskers(), lives_there)) continue;
      risker.set_room_building_id(building.id());
      risker.set_index(room);
      return true;
    }
  }
  return false;
}

void PushRisker(Context& context, const proto::RiskerInfo& risker) {
  proto::Task_RiskerInfo task;
  *task.add_risker_info() = risker;
  context.Push(task);
  // And what it wears; the flag marks pieces that are put on.
  for (const proto::PeopleEquipmentBody& body : context.player.equipment_bodies()) {
    if (body.risker_id() != risker.risker_id()) continue;
    proto::Task_PeopleEquipmentBody worn;
    *worn.mutable_people_equipment_bodys() = body;
    // Set on the copy in the task, not on the stored body.
    worn.mutable_people_equipment_bodys()->set_wear_off(true);
    context.Push(worn);
  }
}

// Stores the id and pushes it in one step, so that the two cannot drift apart. The rest of the
// adventurer is not sent.
void SetRiskerEvent(Context& context, proto::RiskerInfo& risker, int32_t event_id) {
  risker.set_event_id(event_id);
  proto::Task_RiskerEventChange task;
  task.set_id(risker.risker_id());
  task.set_event_id(event_id);
  context.Push(task);
}

// A property that was never set reads as 0, so callers cannot tell it from one that is 0.
int32_t ValueOf(const proto::RiskerInfo& risker, proto::RiskerPropertyType type) {
  const proto::RiskerPropertyValue* found = FindBy(risker.properties(), &proto::RiskerPropertyValue::type, type);
  return found ? found->value() : 0;
}

// Overwrites the entry of that type or adds it on first use, which keeps one entry to a type; the
// lookup returns a single one.
void SetValue(proto::RiskerInfo& risker, proto::RiskerPropertyType type, int32_t value) {
  auto* property = FindBy(risker.mutable_properties(), &proto::RiskerPropertyValue::type, type);
  if (!property) property = risker.add_properties();
  property->set_risker_id(risker.risker_id());
  property->set_type(type);
  property->set_value(value);
}

const proto::PeopleEquipmentBody* BodyOf(const Player& player, int64_t risker_id) {
  return FindBy(player.equipment_bodies(), &proto::PeopleEquipmentBody::risker_id, risker_id);
}

// Computes everything from scratch instead of adding to the old values, so running it twice
// changes nothing more. All four rows are required before the first write. Current health and mana
// are left alone, even if their maximum moves.
void RefreshAbilities(const World& world, proto::RiskerInfo& risker, const proto::PeopleEquipmentBody* worn) {
  const auto& base = Required(world.tables.GetConfigByID<row::PeopleBaseGenerate>(risker.config_id()));
  const auto& share = Required(world.tables.GetConfigByID<row::PeopleProfessionBattle>(risker.career()));
  const auto& growth = Required(
      world.tables.FirstConfig<row::PeopleCareer>([&](const auto& each) { return each.Career == risker.career(); }));
  const auto& weight = Required(world.tables.FirstConfig<row::FightPower>(
      [&](const auto& each) { return each.ProfessionID == risker.career(); }));

  // What the worn pieces add to a property.
  const auto added = [&](proto::RiskerPropertyType type) {
    int32_t sum = 0;
    if (!worn) return sum;
    for (const proto::EquipmentInfo& piece : worn->equipment_infos()) {
      for (const proto::RiskerPropertyValue& property : piece.properties()) {
        if (property.type() == type) sum += property.value();
      }
    }
    return sum;
  };
  // Growth counts from level 1. At level 5, a start of 10 with 2 per level gives 10 + 2 * 4 = 18,
  // before the worn pieces are added.
  const int32_t levels_gained = ValueOf(risker, proto::RPT_Level) - 1;
  const auto grow = [&](proto::RiskerPropertyType type, int32_t start, int32_t per_level) {
    SetValue(risker, type, start + per_level * levels_gained + added(type));
    return ValueOf(risker, type);
  };
  int32_t power = 0;
  // Stores a derived value, pieces included, and adds its weighted share to the fighting power. A
  // value of 250 at a ratio of 150000 adds 375.
  const auto derive = [&](proto::RiskerPropertyType type, int32_t value, int32_t power_ratio) {
    value += added(type);
    SetValue(risker, type, value);
    power += Share(value, power_ratio);
  };

  // The six basic abilities come first because the derived ones below are shares of them. They add
  // to the power only through those. Agility is stored under Charm.
  const int32_t strength = grow(proto::Strength, base.StrBase, growth.StrGrowPoint);
  const int32_t agility = grow(proto::Charm, base.AgiBase, growth.AgiGrowPoint);
  const int32_t magic = grow(proto::Intelligence, base.MagBase, growth.MagGrowPoint);
  const int32_t mind = grow(proto::Mental, base.MenBase, growth.MenGrowPoint);
  const int32_t stamina = grow(proto::Stamina, base.StaBase, growth.StaGrowPoint);
  const int32_t luck = grow(proto::Luck, base.LukBase, growth.LukGrowPoint);
  // Each share is cut off on its own before the sum: strength and agility of 15, both at 50000,
  // give 7 + 7 = 14, not 15.
  derive(proto::Attack, Share(strength, share.PhysicalAttackStrength) + Share(agility, share.PhysicalAttackAgility),
         weight.PhysicalAttackFightingPower);
  derive(proto::MagicAttack, Share(magic, share.MagicAttackMagic), weight.MagicAttackFightingPower);
  derive(proto::Def, Share(mind, share.PhysicalDefenseVolition), weight.PhysicalDefenseFightingPower);
  derive(proto::MagicDef, Share(mind, share.MagicDefenseVolition), weight.MagicDefenseFightingPower);
  derive(proto::CRI, Share(luck, share.CritLuck), weight.CritFightingPower);
  derive(proto::Miss, Share(luck, share.Dodgeluck), weight.DodgeFightingPower);
  derive(proto::MaxHp, Share(stamina, share.HealthPointCorporeity), weight.HealthPointFightingPower);
  derive(proto::MaxMp, Share(magic, share.MagiPointMagci), weight.MagiPointFightingPower);

  // The work skills grow like the basic abilities; each production value is then the skill plus a
  // share of a basic ability.
  const int32_t building = grow(proto::Build, base.BuildBase, growth.BuildGrowPoint);
  const int32_t making = grow(proto::Make, base.MakeBase, growth.MakeGrowPoint);
  const int32_t selling = grow(proto::Gold_Six, base.GoldBase, growth.GoldGrowPoint);
  const int32_t farming = grow(proto::Farm, base.FarmBase, growth.FarmGrowPoint);
  const int32_t gathering = grow(proto::Collection, base.CollectionBase, growth.CollectionGrowPoint);
  const int32_t fortune = grow(proto::LuckEvent, base.LuckEventBase, growth.LuckEventGrowPoint);
  const int32_t cooking = grow(proto::Cook, base.CookBase, growth.CookGrowPoint);
  derive(proto::BuildingProduction, building + Share(strength, share.BuildCapacityStrength),
         weight.BuildCapacityFightingPower);
  derive(proto::MakeProduction, making + Share(agility, share.MakeCapacityStrength), weight.MakeCapacityFightingPower);
  derive(proto::GoldProduction, selling + Share(magic, share.GoldCapacityMagic), weight.GoldCapacityFightingPower);
  derive(proto::FarmeProduction, farming + Share(mind, share.FarmCapacityVolition), weight.FarmCapacityFightingPower);
  derive(proto::CollectProduction, gathering + Share(stamina, share.CollectionCapacityCorporeity),
         weight.CollectionCapacityFightingPower);
  derive(proto::LuckProduction, fortune + Share(luck, share.LuckCapacityCorporeity), weight.LuckCapacityFightingPower);
  // One column holds two ratios here, the first for agility and the second for mind.
  derive(proto::CookProduction,
         cooking + Share(agility, share.CookCapacityCorporeity.Or(0)) + Share(mind, share.CookCapacityCorporeity.Or(1)),
         weight.CookCapacityFightingPower);
  // Stored last, since each derived value above has added its part by now.
  SetValue(risker, proto::RPT_Power, power);
}

void GrantRiskerExp(Context& context, proto::RiskerInfo& risker, int32_t exp) {
  if (exp <= 0) return;
  const auto level_row = [&](int32_t level) { return context.tables.GetConfigByID<row::PeopleLevel>(level); };
  int32_t level = ValueOf(risker, proto::RPT_Level);
  // Kept in 64 bits, as the stored experience and the gain together may exceed an int32.
  int64_t left = int64_t{ValueOf(risker, proto::RPT_Exp)} + exp;
  // Reads the level afresh at each call, so it follows the loop below. Quality 1 uses the first
  // entry of the list, and a quality without an entry falls back to the base amount. The present
  // level must have a row.
  const auto needed = [&] { return level_row(level)->QualityExp.Or(risker.quality() - 1, level_row(level)->ExpBase); };
  // If level 1 needs 100 and level 2 needs 150, then 80 stored and 200 gained make 280: less 100
  // at level 2, less 150 at level 3, with 30 left over. It stops where no next row exists.
  for (; level_row(level + 1) && left >= needed(); ++level) left -= needed();
  // At the last level the remainder may be larger than the need; it is capped there, so a full bar
  // is the most that is stored.
  SetValue(risker, proto::RPT_Exp, static_cast<int32_t>(std::min<int64_t>(left, needed())));
  SetValue(risker, proto::RPT_Level, level);
  RefreshAbilities(context, risker, BodyOf(context.player, risker.risker_id()));
  PushRisker(context, risker);
}

}  // namespace server
