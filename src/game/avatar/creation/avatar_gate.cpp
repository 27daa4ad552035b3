/*
 * Loads the creation scene and keeps one figure on its stand, passing looks, equipment, triggers
 * and face changes on to it. JoinGate only starts the load; Tick polls it and then runs Init,
 * which creates the castle state, finds the stand and camera nodes and builds the figure. A change
 * of race or sex throws the figure away and builds another. The methods at the end answer the
 * castle state, for which the gate is the view of time, constants and camera.
 */
#include "game/avatar/creation/avatar_gate.h"

#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "game/avatar/figure/avatar_manager.h"
#include "game/avatar/figure/avatar_scene.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/config/rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/ext/conversions.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/env/time_of_day/tod_manager.h"
#include "game/sim/castle_state.h"

namespace game {
namespace {

constexpr std::string_view kAvatarLayer = "Avatar";

}  // namespace

AvatarGate::AvatarGate() = default;
AvatarGate::~AvatarGate() = default;

void AvatarGate::JoinGate() { levelLoad_ = Scenes::LoadInBackground(std::string(kScene)); }

void AvatarGate::Tick() {
  if (!levelLoad_ || !levelLoad_->IsDone()) return;
  // The load is dropped before Init, so later ticks return at the check above and Init runs once
  // per load.
  levelLoad_.reset();
  Init();
}

void AvatarGate::ExitGate() {
  AudioMgr::S().StopBGM();
  // State and figure may both be missing when the gate is left before the load is done.
  if (State) sim::GState::Stop(*State, Now());
  if (aCharacter_) aCharacter_->DestroyAvatar();
}

void AvatarGate::Init() {
  CastlePerceptionView::S().Init();
  State = std::make_unique<sim::CastleState>(*this);
  TODManager::S().InitTOD();
  AudioMgr::S().PlayBGM(SoundID::S_BGCreate);
  avatarTran_ = FindNode(kStand);
  cameraTran_ = FindNode(kCamera);
  GenerateAvatar();
}

void AvatarGate::GenerateAvatar() {
  if (aCharacter_) aCharacter_->DestroyAvatar();
  // Cleared before the stand is checked, so that without a stand no pointer to the destroyed
  // figure remains.
  aCharacter_ = nullptr;
  if (!avatarTran_) return;
  aCharacter_ =
      AvatarManager::S().GAvatarScene(curRaceType_, curSexType_, AvatarManager::S().GetNode(), avatarTran_->Position(),
                                      avatarTran_->Rotation(), avatarTran_->LocalScale(), kAvatarLayer);
}

void AvatarGate::SetCurRaceType(proto::RaceType race) {
  curRaceType_ = race;
  GenerateAvatar();
}

void AvatarGate::SetCurSexType(proto::SexType sex) {
  curSexType_ = sex;
  GenerateAvatar();
}

void AvatarGate::RotationAvatar(float degrees) {
  // The angle is absolute and replaces the stand's own rotation: 90 given twice leaves the figure
  // at 90, not 180.
  if (aCharacter_) aCharacter_->GetNode().SetEuler(Vec3(0, degrees, 0));
}

void AvatarGate::SetAvatar(Ptr<const row::Avatar> look) {
  if (!aCharacter_ || !look) return;
  aCharacter_->SetAvatar(look);
  aCharacter_->ApplyChange(false);
}

void AvatarGate::SetEquip(Ptr<const row::Equip> equip) {
  if (!aCharacter_ || !equip) return;
  aCharacter_->SetEquip(equip);
  aCharacter_->ApplyChange(false);
}

void AvatarGate::SetAvatarTrigger(std::string_view trigger) {
  if (aCharacter_) aCharacter_->SetTrigger(trigger);
}

std::vector<AnimatorController::Parameter> AvatarGate::GetAniTransition() const {
  const Ref<Animator> face = aCharacter_ ? aCharacter_->FaceAnimator() : nullptr;
  // A missing figure, face animator or controller gives an empty list.
  if (!face || !face->Controller()) return {};
  return face->Controller()->Parameters();
}

void AvatarGate::UpdateFeature(const Shared<Texture>& texture, float offset_x, float offset_y, float scale) {
  if (aCharacter_) aCharacter_->SetFaceFeature(texture, offset_x, offset_y, scale);
}

void AvatarGate::UpdateMorhper(std::string_view key, float value) {
  if (aCharacter_) aCharacter_->SetFaceMorpher(key, value);
}

sim::GTime AvatarGate::Now() const { return {Time::Now(), Time::Delta()}; }

Ref<sim::ICastlePerceptionView> AvatarGate::CreatePerceptionView() { return &CastlePerceptionView::S(); }

Ptr<const row::ConstantValue> AvatarGate::ConstValues() const { return Constants(); }

bool AvatarGate::IsDebug() const { return UAppliaction::IsDebug(); }

UVector3 AvatarGate::GetTransportPos() const { return UVector3::zero; }

UVector3 AvatarGate::CameraPosition() const {
  // Zero until Init has found the camera node.
  return cameraTran_ ? ToUVector3(cameraTran_->Position()) : UVector3::zero;
}

}  // namespace game
