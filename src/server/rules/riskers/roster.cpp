// What the player does with the adventurers of the roster: naming them and sending them away.
#include "engine/base/text.h"
#include "server/rules/buildings/buildings.h"
#include "server/rules/economy/goods.h"
#include "server/rules/riskers/riskers.h"

namespace server {
namespace {

// As long as the name of a role.
constexpr size_t kLongestRiskerName = 12;

// A name is shown as it is typed, but one that looks like markup is refused, so that no other client reads it as such.
bool LooksLikeMarkup(std::string_view name) {
  return name.find('<') != std::string_view::npos || name.find('>') != std::string_view::npos;
}

void RenameRisker(Context& context, const proto::C2S_UpdateRiskerName& request, proto::S2C_UpdateRiskerName&) {
  proto::RiskerInfo& risker = RiskerById(context, request.risker_id());
  Require(!risker.is_lead());
  const std::string_view name = engine::Trim(request.name());
  Require(!name.empty() && engine::CodePointCount(name) <= kLongestRiskerName && !LooksLikeMarkup(name));
  risker.set_name(std::string(name));
  PushRisker(context, risker);
}
RULE(RenameRisker);

// Leaves every post that it holds in the buildings and on the gathering grounds.
void FreePosts(Context& context, int64_t risker_id) {
  for (proto::BuildingInfo& building : *context.player.mutable_buildings()) {
    bool changed = false;
    if (building.risker_id() == risker_id) building.set_risker_id(0), changed = true;
    if (building.production_risker_id() == risker_id) building.set_production_risker_id(0), changed = true;
    auto& miners = *building.mutable_mineral_risker_ids();
    const auto gone = std::ranges::remove(miners, risker_id);
    if (!gone.empty()) miners.erase(gone.begin(), gone.end()), changed = true;
    if (changed) PushBuilding(context, building);
  }
}

// What it wore goes back into the bag as it was, and the bag has to take it all.
void ReturnPieces(Context& context, int64_t risker_id) {
  auto& bodies = *context.player.mutable_equipment_bodies();
  for (const proto::PeopleEquipmentBody& body : bodies) {
    if (body.risker_id() != risker_id) continue;
    for (const proto::EquipmentInfo& piece : body.equipment_infos()) StorePiece(context, piece);
  }
  const auto worn = std::ranges::remove(bodies, risker_id, &proto::PeopleEquipmentBody::risker_id);
  bodies.erase(worn.begin(), worn.end());
}

void RemoveRisker(Context& context, const proto::C2S_RemoveRisker& request, proto::S2C_RemoveRisker&) {
  const proto::RiskerInfo& risker = RiskerById(context, request.risker_id());
  Require(!risker.is_lead() && risker.big_state() != proto::RBST_COMMISSION);
  FreePosts(context, risker.risker_id());
  ReturnPieces(context, risker.risker_id());
  auto& riskers = *context.player.mutable_riskers();
  const auto gone = std::ranges::remove(riskers, request.risker_id(), &proto::RiskerInfo::risker_id);
  riskers.erase(gone.begin(), gone.end());
  auto& stories = *context.player.mutable_free_stories();
  const auto told = std::ranges::remove(stories, request.risker_id(), &proto::RiskerFreeStoryManager::risker_id);
  stories.erase(told.begin(), told.end());
}
RULE(RemoveRisker);

}  // namespace
}  // namespace server
