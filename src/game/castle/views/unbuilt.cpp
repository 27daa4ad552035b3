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

bool CharacterView::HideHeadTips() const { return Unbuilt<bool>(); }
void CharacterView::SetRotation(UQuaternion) { Unbuilt(); }

int64_t CastleRiskerView::Id() const { return Unbuilt<int64_t>(); }
void CastleRiskerView::ChangeEquipOnAvatar(bool, const Shared<EquipData>&) { Unbuilt(); }

bool CharacterView::MoveTo(UVector3 target, bool no_ob) { return Unbuilt<bool>(); }
bool CharacterView::TransferToCircle(UVector3 centre, float radius) { return Unbuilt<bool>(); }
bool CharacterView::IsMoving() const { return Unbuilt<bool>(); }
void CharacterView::SetPosition(UVector3 position) { Unbuilt(); }
void CharacterView::StopMove() { Unbuilt(); }
void CharacterView::LookAt(UVector3 target_position) { Unbuilt(); }
void CharacterView::PlayMotion(std::string_view motion_name, sim::LayerType layer) { Unbuilt(); }
void CharacterView::Death() { Unbuilt(); }
void CharacterView::ChangeHp(int32_t hp, int32_t max) { Unbuilt(); }
void CharacterView::SayWords(std::string_view text_key, float seconds) { Unbuilt(); }
void CharacterView::ShowReleaseSkillName(int32_t skill_id) { Unbuilt(); }
void CharacterView::SetVisable(bool visable) { Unbuilt(); }
void CharacterView::SetSpeed(float speed) { Unbuilt(); }
void CharacterView::LanuchSelf(UQuaternion forward, float speed, float length) { Unbuilt(); }
void CharacterView::SetIsLockAni(bool is_lock) { Unbuilt(); }
void CharacterView::BeginADisvisible(float hidden_time) { Unbuilt(); }
float CharacterView::GetSize() const { return Unbuilt<float>(); }
void CharacterView::ShowMind(std::string_view text_key, float seconds) { Unbuilt(); }
void CharacterView::PlayTrigger(std::string_view trigger, sim::LayerType layer) { Unbuilt(); }
Ref<Node> CharacterView::GetBone(BoneType type) const { return Unbuilt<Ref<Node>>(); }
void CharacterView::SetBone(BoneType type, Ref<Node> bone) { Unbuilt(); }
Ref<Node> CharacterView::GetBoneByName(std::string_view name) const { return Unbuilt<Ref<Node>>(); }

Ptr<const proto::RiskerInfo> CastleRiskerView::GetInfo() const { return Unbuilt<Ptr<const proto::RiskerInfo>>(); }
std::vector<proto::EquipmentInfo> CastleRiskerView::Equipments() const {
  return Unbuilt<std::vector<proto::EquipmentInfo>>();
}
int32_t CastleRiskerView::GetRiskerHunger() const { return Unbuilt<int32_t>(); }
void CastleRiskerView::Greet(int64_t risker_id) { Unbuilt(); }
sim::RequestAsync CastleRiskerView::TalkWithPlayer(int32_t talk_id) { return Unbuilt<sim::RequestAsync>(); }
sim::RequestAsync CastleRiskerView::ChangeFeeling(int32_t feeling_id) { return Unbuilt<sim::RequestAsync>(); }
sim::RequestAsync CastleRiskerView::EnterSceneMap(int32_t map_id) { return Unbuilt<sim::RequestAsync>(); }
sim::RequestAsync CastleRiskerView::EatFood(int64_t building_id) { return Unbuilt<sim::RequestAsync>(); }
sim::RequestAsync CastleRiskerView::Sleep() { return Unbuilt<sim::RequestAsync>(); }
sim::RequestAsync CastleRiskerView::BeginCollect(const proto::CollectionPoint& collect) {
  return Unbuilt<sim::RequestAsync>();
}
sim::RequestAsync CastleRiskerView::RepaireEquip(int32_t part, int64_t building_id) {
  return Unbuilt<sim::RequestAsync>();
}
sim::RequestAsync CastleRiskerView::EnterBuilding(int64_t building_id) { return Unbuilt<sim::RequestAsync>(); }
sim::RequestAsync CastleRiskerView::MoveOutBuilding() { return Unbuilt<sim::RequestAsync>(); }
sim::RequestAsync CastleRiskerView::PlayMovePath(proto::BuildingPathType path_type, bool back, bool reversed,
                                                 float start_tick, float end_tick, float duration) {
  return Unbuilt<sim::RequestAsync>();
}
sim::RequestAsync CastleRiskerView::PlayMovePath(proto::BuildingPathType path_type, sim::IPointLinePlay& path,
                                                 bool back, bool reversed, float start_tick, float end_tick,
                                                 float duration) {
  return Unbuilt<sim::RequestAsync>();
}
std::optional<UVector3> CastleRiskerView::GetFightTargetSpawn() const { return Unbuilt<std::optional<UVector3>>(); }
Ref<sim::IPointLinePlay> CastleRiskerView::GetLineByType(proto::BuildingPathType path_type) const {
  return Unbuilt<Ref<sim::IPointLinePlay>>();
}
bool CastleRiskerView::SetState(std::string_view text_key) { return Unbuilt<bool>(); }
bool CastleRiskerView::ClearState() { return Unbuilt<bool>(); }
bool CastleRiskerView::IsWearhouseFull() const { return Unbuilt<bool>(); }
void CastleRiskerView::SetWeaponVisable(bool visable) { Unbuilt(); }
bool CastleRiskerView::RecordFunLog(int64_t building_id, int32_t recent_info_id) { return Unbuilt<bool>(); }
int32_t CastleRiskerView::GetPerformType() const { return Unbuilt<int32_t>(); }
bool CastleRiskerView::IsInBuilding() const { return Unbuilt<bool>(); }
int64_t CastleRiskerView::GetEnterBuildingId() const { return Unbuilt<int64_t>(); }
void CastleRiskerView::SetId(int64_t id) { Unbuilt(); }
void CastleRiskerView::SetRiskerInfo(const Shared<RiskerInfoData>& info, bool update_view) { Unbuilt(); }
void CastleRiskerView::ChangedState() { Unbuilt(); }

Ptr<const proto::Monster> MonsterView::GetMonster() const { return Unbuilt<Ptr<const proto::Monster>>(); }
int64_t MonsterView::Id() const { return Unbuilt<int64_t>(); }
void MonsterView::SetMonster(const proto::Monster& monster) { Unbuilt(); }

void NPCView::Init(int32_t npc_id) { Unbuilt(); }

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
