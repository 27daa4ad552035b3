// What the adventurer wears, and what a piece is worth to it.
#include "game/config/rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/core/log/debuger.h"
#include "game/data/models/risker_info_data.h"

namespace game {
namespace {

// One derived property's part in the power: the piece's own value, plus what its attributes add, times a weight.
struct PowerShare {
  // An attribute that feeds the property. Its ratio is in parts of BASENUM, so a ratio equal to
  // BASENUM adds the attribute in full.
  struct Term {
    proto::RiskerPropertyType attribute;
    int32_t ratio;
  };

  // Also the type under which the piece's own value is looked up, before any term is added.
  proto::RiskerPropertyType property;
  // In parts of BASENUM like the ratios, but applied last, to the property and its terms together.
  int32_t weight;
  std::vector<Term> terms;
};

// An attribute may stand in several shares and then counts in each: Mental raises both Def and
// MagicDef, Luck both CRI and Miss, Intelligence both MagicAttack and MaxMp.
std::vector<PowerShare> FightShares(const row::PeopleProfessionBattle& battle, const row::FightPower& weights) {
  return {
      {proto::Attack,
       weights.PhysicalAttackFightingPower,
       {{proto::Strength, battle.PhysicalAttackStrength}, {proto::Charm, battle.PhysicalAttackAgility}}},
      {proto::MagicAttack, weights.MagicAttackFightingPower, {{proto::Intelligence, battle.MagicAttackMagic}}},
      {proto::Def, weights.PhysicalDefenseFightingPower, {{proto::Mental, battle.PhysicalDefenseVolition}}},
      {proto::MagicDef, weights.MagicDefenseFightingPower, {{proto::Mental, battle.MagicDefenseVolition}}},
      {proto::CRI, weights.CritFightingPower, {{proto::Luck, battle.CritLuck}}},
      {proto::Miss, weights.DodgeFightingPower, {{proto::Luck, battle.Dodgeluck}}},
      {proto::MaxHp, weights.HealthPointFightingPower, {{proto::Stamina, battle.HealthPointCorporeity}}},
      {proto::MaxMp, weights.MagiPointFightingPower, {{proto::Intelligence, battle.MagiPointMagci}}},
  };
}

// Must keep the same signature as FightShares, because GetEquipPropertyPower picks one of the two
// as a function pointer.
std::vector<PowerShare> LifeShares(const row::PeopleProfessionBattle& battle, const row::FightPower& weights) {
  // Cook production is the only share here with two terms, and both of its ratios are read from
  // this one list.
  const row::IntList& cooking = battle.CookCapacityCorporeity;
  return {
      {proto::BuildingProduction,
       weights.BuildCapacityFightingPower,
       {{proto::Strength, battle.BuildCapacityStrength}}},
      {proto::MakeProduction, weights.MakeCapacityFightingPower, {{proto::Charm, battle.MakeCapacityStrength}}},
      {proto::FarmeProduction, weights.FarmCapacityFightingPower, {{proto::Mental, battle.FarmCapacityVolition}}},
      {proto::CollectProduction,
       weights.CollectionCapacityFightingPower,
       {{proto::Stamina, battle.CollectionCapacityCorporeity}}},
      {proto::GoldProduction, weights.GoldCapacityFightingPower, {{proto::Intelligence, battle.GoldCapacityMagic}}},
      {proto::CookProduction,
       weights.CookCapacityFightingPower,
       {{proto::Charm, cooking.Or(0)}, {proto::Mental, cooking.Or(1)}}},
      {proto::LuckProduction, weights.LuckCapacityFightingPower, {{proto::Luck, battle.LuckCapacityCorporeity}}},
  };
}

// A piece may list the same type more than once, and all entries count: two of 10 and 5 give 15. A
// type that is not listed gives 0.
double SumOfProperty(const proto::EquipmentInfo& piece, proto::RiskerPropertyType type) {
  double sum = 0;
  for (const auto& property : piece.properties()) {
    if (property.type() == type) sum += property.value();
  }
  return sum;
}

// Whole numbers, held in doubles so that no value from the server can overflow.
double ScaledByRatio(double value, int32_t ratio) { return std::trunc(value * ratio / RiskerInfoData::BASENUM); }

// Fractions are cut after each term and again after the weight, so the order of the steps affects
// the result. Were BASENUM 100, a piece with 20 Attack and 15 Strength at ratio 50 would have 20 +
// 7 = 27, and weight 150 would make that 40. Cutting only once at the end would give 41.
double PowerOfShare(const proto::EquipmentInfo& piece, const PowerShare& share) {
  double value = SumOfProperty(piece, share.property);
  for (const auto& term : share.terms) value += ScaledByRatio(SumOfProperty(piece, term.attribute), term.ratio);
  return ScaledByRatio(value, share.weight);
}

}  // namespace

// The records are copied, so changing the result does not change what is worn.
std::vector<proto::EquipmentInfo> RiskerInfoData::EquipInfos() const {
  std::vector<proto::EquipmentInfo> infos;
  for (const auto& piece : equip_) infos.push_back(*piece->EquipInfo);
  return infos;
}

Shared<EquipData> RiskerInfoData::FindEquip(int64_t equipment_id) const {
  // Each stored piece must have its EquipInfo, since the search reads the id through it without a
  // check.
  const auto found =
      std::ranges::find(equip_, equipment_id, [](auto& piece) { return piece->EquipInfo->equipment_id(); });
  return found == equip_.end() ? nullptr : *found;
}

// Keeps the ids in the list unique. A second piece with the same id is refused with null and the
// worn one stays as it was; RefreshEquipInfo is the way to replace its values.
Shared<EquipData> RiskerInfoData::AddEquip(const proto::EquipmentInfo& info) {
  if (FindEquip(info.equipment_id())) {
    Debuger::LogErrorFormat("Risker {0} already wears equipment {1}", ID(), info.equipment_id());
    return nullptr;
  }
  return equip_.emplace_back(MakeShared<EquipData>(info));
}

// A duplicate is logged and skipped, and the pieces after it are still added.
void RiskerInfoData::AddEquipList(const Records<proto::EquipmentInfo>& infos) {
  for (const auto& info : infos) AddEquip(info);
}

Shared<EquipData> RiskerInfoData::RefreshEquipInfo(const proto::EquipmentInfo& info) {
  const Shared<EquipData> piece = FindEquip(info.equipment_id());
  // Written into the existing record, so whoever already shares this EquipData sees the new
  // values. A piece that is not worn is not added; the caller gets null.
  if (piece) *piece->EquipInfo = info;
  return piece;
}

Shared<EquipData> RiskerInfoData::RemoveEquip(int64_t equipment_id) {
  // This reference keeps the piece alive past the erase so that it can be returned. For an unknown
  // id it is null, which matches no piece made by AddEquip, and the list stays as it is.
  const Shared<EquipData> piece = FindEquip(equipment_id);
  std::erase(equip_, piece);
  return piece;
}

// The piece need not be worn: it is weighed by this adventurer's career and job, so the same piece
// can be worth different amounts to two adventurers. Without both table rows the answer is 0.
double RiskerInfoData::GetEquipPropertyPower(const EquipData& piece) const {
  const auto battle = FindRow<row::PeopleProfessionBattle>(info_.career());
  // Matched on the ProfessionID column, whereas the battle row above is fetched directly by the
  // career.
  const auto weights =
      FindRow<row::FightPower>([this](const auto& each) { return each.ProfessionID == info_.career(); });
  if (!battle || !weights || !piece.EquipInfo) return 0;
  // Every job other than FightRisker is weighed by the life shares.
  const auto shares_of_job = info_.risker_job() == proto::FightRisker ? FightShares : LifeShares;
  double power = 0;
  for (const PowerShare& share : shares_of_job(*battle, *weights)) power += PowerOfShare(*piece.EquipInfo, share);
  return power;
}

}  // namespace game
