/*
 * Defines the members of the townsperson, monster, missile and skill views with bodies that only
 * call Unbuilt. Their classes come from the headers included above, and a signature here has to
 * match its declaration there or the file does not compile. Members with a body in their header,
 * such as CanShowHP, need no entry.
 */
#include "engine/base/unbuilt.h"

#include "game/castle/views/castle_risker_view.h"
#include "game/castle/views/character_view.h"
#include "game/castle/views/missile_view.h"
#include "game/castle/views/monster_view.h"
#include "game/castle/views/npc_spawn.h"
#include "game/castle/views/npc_view.h"
#include "game/castle/views/releaser_view.h"

namespace game {

NpcClean::NpcClean(int32_t) { Unbuilt(); }
void NpcClean::UnSpawn() { Unbuilt(); }

NpcSpawn::NpcSpawn(int32_t) { Unbuilt(); }
void NpcSpawn::SetSpawnId(int32_t) { Unbuilt(); }
void NpcSpawn::SetSpawnData(Ref<SpawnData>) { Unbuilt(); }
void NpcSpawn::Spawn(Object&) { Unbuilt(); }

// A function with a result names its return type in the call, so that there is a value of that
// type to return.
Ptr<const proto::Monster> MonsterView::GetMonster() const { return Unbuilt<Ptr<const proto::Monster>>(); }
int64_t MonsterView::Id() const { return Unbuilt<int64_t>(); }
void MonsterView::SetMonster(const proto::Monster& monster) { Unbuilt(); }

// The one member that NPCView declares without a body.
void NPCView::Init(int32_t npc_id) { Unbuilt(); }

// Belongs to the MissileView of the header directly under views, which declares no other function.
void MissileView::SetTarget(Ref<Node> target, float speed) { Unbuilt(); }

Ref<sim::IParticlePlayer> ReleaserView::CreateParticle(const sim::ParticleLayout& layout) {
  return Unbuilt<Ref<sim::IParticlePlayer>>();
}
Ref<sim::ICharacterView> ReleaserView::Release() const { return Unbuilt<Ref<sim::ICharacterView>>(); }
Ref<sim::ICharacterView> ReleaserView::Target() const { return Unbuilt<Ref<sim::ICharacterView>>(); }
void ReleaserView::PlaySound(const sim::PlaySoundLayout& sound) { Unbuilt(); }
void ReleaserView::ShowRange(sim::EffectType type, UVector3 position, UQuaternion forward, float radius, float angle,
                             int32_t targets_num) {
  Unbuilt();
}
void ReleaserView::ShakeCamera(float time, float offset, float effect_area) { Unbuilt(); }
void ReleaserView::SetCharacters(Ref<CharacterView> releaser, Ref<CharacterView> target) { Unbuilt(); }

}  // namespace game
