// The city's adventurers. Only `PushRisker`, `SetRiskerEvent` and `GrantRiskerExp` tell the client.
#pragma once

#include "server/rule.h"

namespace game::row {
struct Monster;
}

namespace server {

// Refuses if the player has none with that id.
proto::RiskerInfo& RiskerById(Context& context, int64_t id);
// At level 1, from a row of `DefaultPeople`, in the first free room if there is one.
proto::RiskerInfo& AddRisker(Context& context, int32_t preset_id);
// False if every room is taken.
bool MoveIntoFreeRoom(Context& context, proto::RiskerInfo& risker);
void PushRisker(Context& context, const proto::RiskerInfo& risker);
// The event that the adventurer brings to the player, 0 for none. The client's talk list follows only this push.
void SetRiskerEvent(Context& context, proto::RiskerInfo& risker, int32_t event_id);

int32_t ValueOf(const proto::RiskerInfo& risker, proto::RiskerPropertyType type);
void SetValue(proto::RiskerInfo& risker, proto::RiskerPropertyType type, int32_t value);
// What it wears, or none.
const proto::PeopleEquipmentBody* BodyOf(const Player& player, int64_t risker_id);
// Works out all that follows from the template, the profession, the level and the pieces worn.
void RefreshAbilities(const World& world, proto::RiskerInfo& risker, const proto::PeopleEquipmentBody* worn);
void GrantRiskerExp(Context& context, proto::RiskerInfo& risker, int32_t exp);

// With its own id and the row's full strength.
proto::Monster MakeMonster(Context& context, const row::Monster& config, int32_t spawn_id);

// Sends an adventurer to bed in its room, until the client asks whether the rest is over.
const proto::RiskerRestInfo& StartRest(Context& context, proto::RiskerInfo& risker);

}  // namespace server
