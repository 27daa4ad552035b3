/*
 * Decides whether an adventurer can wear a piece, whether it suits them, and whether it beats what
 * they wear. CanWearEquip joins the five limit checks, each of which refuses a piece without a
 * config row. IsBetterEquip builds on that and on IsSuit before it compares power.
 */
#include "game/risker/equip_utils.h"

#include "engine/base/text.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/data/models/item_data.h"
#include "game/data/models/risker_info_data.h"

namespace game {
namespace {

constexpr int kFirstTradeProperty = 200, kLastTradeProperty = 207;

// A limit of -1 admits everybody; a limit of 2 admits the value 2 alone.
bool LimitAdmits(int32_t limit, int32_t value) { return limit == -1 || limit == value; }

int StrongestTrade(const RiskerInfoData& risker) {
  int trade = 0;
  // Starts this low so that a trade with a value of 0 or less can still be the strongest. Of equal
  // values the first is kept, and without any trade property the result is 0.
  int64_t best = std::numeric_limits<int32_t>::min();
  for (const auto& property : risker.Info().properties()) {
    const int type = property.type();
    if (type < kFirstTradeProperty || type > kLastTradeProperty || property.value() <= best) continue;
    trade = type;
    best = property.value();
  }
  return trade;
}

}  // namespace

bool EquipUtils::CanWearEquip(const EquipData& piece, const RiskerInfoData& risker) {
  return IsJobLimit(piece, risker) && IsProfessionLimit(piece, risker) && IsLevelLimit(piece, risker) &&
         IsSexLimit(piece, risker) && IsRaceLimit(piece, risker);
}

bool EquipUtils::IsJobLimit(const EquipData& piece, const RiskerInfoData& risker) {
  return piece.Config && LimitAdmits(piece.Config->JobLimit, risker.Info().risker_job());
}

bool EquipUtils::IsProfessionLimit(const EquipData& piece, const RiskerInfoData& risker) {
  if (!piece.Config) return false;
  if (piece.Config->ProfessionID == "-1") return true;
  // The ids are compared whole: "3|7" admits professions 3 and 7, but not 37. An adventurer
  // without a profession passes only a limit of "-1".
  return risker.Profession() &&
         Contains(Split(piece.Config->ProfessionID, '|'), std::to_string(risker.Profession()->ID));
}

bool EquipUtils::IsLevelLimit(const EquipData& piece, const RiskerInfoData& risker) {
  return piece.Config && (piece.Config->LevelLimit < 1 || risker.Level() >= piece.Config->LevelLimit);
}

bool EquipUtils::IsSexLimit(const EquipData& piece, const RiskerInfoData& risker) {
  return piece.Config && LimitAdmits(piece.Config->SexLimit, risker.Info().risker_sex());
}

bool EquipUtils::IsRaceLimit(const EquipData& piece, const RiskerInfoData& risker) {
  return piece.Config && LimitAdmits(piece.Config->RaceLimit, risker.Info().risker_race());
}

bool EquipUtils::IsSuit(const EquipData& piece, const RiskerInfoData& risker) {
  if (risker.Info().risker_job() != proto::LifeRisker) return true;
  // One property of the strongest trade is enough, whatever its value; a piece without EquipInfo
  // suits no worker.
  const auto helps = [trade = StrongestTrade(risker)](const auto& property) { return property.type() == trade; };
  return piece.EquipInfo && std::ranges::any_of(piece.EquipInfo->properties(), helps);
}

bool EquipUtils::IsBetterEquip(const RiskerInfoData& risker, const EquipData& in_bag) {
  if (!CanWearEquip(in_bag, risker) || !IsSuit(in_bag, risker)) return false;
  // CanWearEquip has already made sure that the piece in the bag has a config row. With nothing
  // worn of that type the power to beat is 0, and an equal power is not better.
  const auto worn = std::ranges::find_if(risker.Equip(), [&](const auto& piece) {
    return piece && piece->Config && piece->Config->Type == in_bag.Config->Type;
  });
  return risker.GetEquipPropertyPower(in_bag) >
         (worn != risker.Equip().end() ? risker.GetEquipPropertyPower(**worn) : 0);
}

}  // namespace game
