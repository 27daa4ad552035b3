// Dressing the adventurers: a piece goes from the main warehouse onto its slot, and what the slot held goes back.
#include "engine/base/text.h"
#include "game/config/tables/rows/item_rows.h"
#include "server/rules/economy/goods.h"
#include "server/rules/riskers/riskers.h"

namespace server {
namespace {

constexpr int32_t kFirstPart = proto::EP_HEAD, kLastPart = proto::EP_SHOES;

bool Admits(int32_t limit, int32_t value) { return limit == -1 || limit == value; }

// The limits of the piece's row, the profession's among them.
bool CanWear(const proto::RiskerInfo& risker, const row::Equip& piece) {
  const bool any_profession = piece.ProfessionID == "-1";
  const auto professions = engine::Split(piece.ProfessionID, '|');
  return Admits(piece.RaceLimit, risker.risker_race()) && Admits(piece.JobLimit, risker.risker_job()) &&
         Admits(piece.SexLimit, risker.risker_sex()) && ValueOf(risker, proto::RPT_Level) >= piece.LevelLimit &&
         (any_profession || std::ranges::find(professions, std::to_string(risker.career())) != professions.end());
}

proto::PeopleEquipmentBody& BodyFor(Context& context, int64_t risker_id) {
  auto* body = FindBy(context.player.mutable_equipment_bodies(), &proto::PeopleEquipmentBody::risker_id, risker_id);
  if (body) return *body;
  proto::PeopleEquipmentBody& made = *context.player.add_equipment_bodies();
  made.set_risker_id(risker_id);
  return made;
}

int32_t PartOf(const Context& context, const proto::EquipmentInfo& piece) {
  const auto row = context.tables.GetConfigByID<row::Equip>(piece.config_id());
  return row ? row->Type : 0;
}

// Takes the piece of that slot off the body, and gives it; none if the slot is empty.
std::optional<proto::EquipmentInfo> TakeOff(Context& context, proto::RiskerInfo& risker, int32_t part) {
  auto& worn = *BodyFor(context, risker.risker_id()).mutable_equipment_infos();
  const auto found = std::ranges::find_if(worn, [&](const auto& piece) { return PartOf(context, piece) == part; });
  if (found == worn.end()) return std::nullopt;
  proto::EquipmentInfo piece = *found;
  worn.erase(found);
  auto& ids = *risker.mutable_risker_equip_id();
  const auto gone = std::ranges::remove(ids, piece.equipment_id());
  ids.erase(gone.begin(), gone.end());
  return piece;
}

// The figures follow from what it wears; the client learns of the adventurer and its body first.
int32_t Redress(Context& context, proto::RiskerInfo& risker) {
  RefreshAbilities(context, risker, BodyOf(context.player, risker.risker_id()));
  PushRisker(context, risker);
  return ValueOf(risker, proto::RPT_Power);
}

void WearEquipment(Context& context, const proto::C2S_WearEquipment& request, proto::S2C_WearEquipment& reply) {
  proto::RiskerInfo& risker = RiskerById(context, request.risker_id());
  const proto::EquipmentInfo piece = TakePiece(context, request.equipment_id());
  const auto& row = Required(context.tables.GetConfigByID<row::Equip>(piece.config_id()), kItemsNotEnough);
  Require(row.Type >= kFirstPart && row.Type <= kLastPart);
  Require(CanWear(risker, row));
  if (const auto old = TakeOff(context, risker, row.Type)) StorePiece(context, *old);
  *BodyFor(context, risker.risker_id()).add_equipment_infos() = piece;
  risker.add_risker_equip_id(piece.equipment_id());
  reply.set_power(Redress(context, risker));
}
RULE(WearEquipment);

void UnWearEquipment(Context& context, const proto::C2S_UnWearEquipment& request, proto::S2C_UnWearEquipment& reply) {
  proto::RiskerInfo& risker = RiskerById(context, request.risker_id());
  const auto piece = TakeOff(context, risker, request.equipment_part());
  Require(piece.has_value());
  StorePiece(context, *piece);
  reply.set_power(Redress(context, risker));
}
RULE(UnWearEquipment);

}  // namespace
}  // namespace server
