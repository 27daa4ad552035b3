/*
 * Fills the castle screen's short list of people who want a word and keeps their portraits up to
 * date. RefTalkList pairs each event with its risker and hands the pair to a row, which builds the
 * portrait; a tap goes back through the row's OnClick to OpenTalk and on to the castle gate. Other
 * methods replay the portraits' animations on a timer, change their equipment, and put up the
 * tutorial's speaker.
 */
#include "engine/scene/time.h"
#include "game/avatar/figure/avatar_manager.h"
#include "game/avatar/figure/avatar_ui.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/castle/views/characters/npc_view.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/recruit_rows.h"
#include "game/data/models/equip_data.h"
#include "game/data/models/risker_event_data.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/guide/guide_runer.h"
#include "game/social/roam/cruise_mgr.h"

namespace game {
namespace {

constexpr float _refTalkFaceAnimTotalTime = 5;
constexpr float kDoubleTapSeconds = 0.5f;
// For the portraits of the template, whose discs are 76 across.
constexpr Vec3 kFacePosition{0, -100, -100}, kGuideFacePosition{4, -110, -100}, kFaceTurn{0, 180, 0};
constexpr float kFaceScale = 95;
constexpr std::array equipParts{proto::A_HEAD,     proto::A_ARM,        proto::A_CLOTHES,
                                proto::A_TROUSERS, proto::A_DECORATION, proto::A_SHOES};
constexpr std::string_view kNoAnimation = "-1";

}  // namespace

void UICastle::RefTalkList(int32_t count) {
  if (!UAppliaction::Get<CastleGate>() || CruiseMgr::S().InVisiting()) return talk_rows_.Root()->SetActive(false);
  std::vector<Shared<RiskerTalkValue>> talks;
  for (const Shared<RiskerEventData>& event : PlayerDataManager::S().GetRiskerEvents(count)) {
    auto talk = MakeShared<RiskerTalkValue>();
    talk->Config = event->Config;
    talk->Risker = PlayerDataManager::S().GetRiskerInfoById(event->RiskerID);
    talk->Data = event;
    // An event without a config is dropped, since the loop below reads Config->ID without a check.
    // A missing risker is let through, as the rows check for it.
    if (talk->Config) talks.push_back(std::move(talk));
  }
  talk_rows_.Root()->SetActive(!talks.empty());
  talk_rows_.SetCount(std::ssize(talks));
  for (int i = 0; i < std::ssize(talks); ++i) {
    UAppliaction::S().Runner().FireEvent(guide::TGuideEventType::EventStart, {talks[i]->Config->ID});
    TalkRow& row = talk_rows_[i];
    if (row._talkValue == talks[i]) continue;
    row.SetTalkValue(talks[i]);
    row.OnClick = [this](const RiskerTalkValue& talk) { OpenTalk(talk); };
  }
}

void UICastle::TalkRow::OnCreate() {
  // Named through ControlOwner because the row's own OnClick member hides the inherited function.
  // The button rests for half a second after a tap, so a double tap opens one talk. The timer
  // belongs to the application and holds a Ref, as the row may be gone when it fires.
  ControlOwner::OnClick(button, SoundID::RiskerEvent_HeadClick, [this] {
    if (OnClick && _talkValue) OnClick(*_talkValue);
    button->SetInteractable(false);
    RunAfter(UAppliaction::S(), kDoubleTapSeconds, [button = Ref<Button>(button)] {
      if (button) button->SetInteractable(true);
    });
  });
}

void UICastle::TalkRow::SetTalkValue(Shared<RiskerTalkValue> talk) {
  // Compared before the move overwrites the old value. A new event of the same risker keeps the
  // portrait that is there.
  const bool changed = !talk || !_talkValue || talk->Risker != _talkValue->Risker;
  _talkValue = std::move(talk);
  if ((changed || !_character) && _talkValue && _talkValue->Risker) {
    if (_character) _character->GetNode().Destroy();
    _character = AvatarManager::S().GAvatarUI(_talkValue->Risker, picture, kFacePosition, FromEuler(kFaceTurn),
                                              Vec3(kFaceScale), "UI");
  }
  if (_talkValue && _talkValue->Config && !_talkValue->Config->EventSmallIcon.empty()) {
    icon->LoadSprite(_talkValue->Config->EventSmallIcon);
  }
}

void UICastle::TalkRow::ChangeRiskerAvatar() {
  if (!_character || !_talkValue || !_talkValue->Risker) return;
  // Goes by body part, not by worn piece, so that a part whose piece was taken off is cleared too:
  // with no shoes in the list, the old shoes are removed. The changes are applied once, after the
  // last part.
  for (const proto::AvatarParts part : equipParts) {
    const auto& worn = _talkValue->Risker->Equip();
    const auto piece = std::ranges::find_if(
        worn, [part](const Shared<EquipData>& equip) { return equip->Config && equip->Config->Type == part; });
    piece != worn.end() ? _character->SetEquip(true, **piece, false) : _character->RemoveEquip(part);
  }
  _character->ApplyChange(true);
}

void UICastle::TalkRow::PlayerAnimation() {
  if (!_character || !_talkValue || !_talkValue->Config) return;
  if (_talkValue->Config->EventAnimation != kNoAnimation) _character->SetTrigger(_talkValue->Config->EventAnimation);
}

void UICastle::OpenTalk(const RiskerTalkValue& talk) {
  Root()->SetActive(true);
  AudioMgr::S().PlaySound(SoundID::EClick);
  if (const auto gate = UAppliaction::Get<CastleGate>()) gate->OpenTalk(talk);
}

void UICastle::PlayTalkRiskerFaceAnimation() {
  if (talk_rows_.Count() == 0) return;
  const auto now = static_cast<float>(Time::Real());
  // Zero means that the clock has not started. The first call with rows only starts it, so the
  // animations first play five seconds later.
  if (ref_talk_face_anim_start_time_ == 0) {
    ref_talk_face_anim_start_time_ = now;
    return;
  }
  if (now - ref_talk_face_anim_start_time_ < _refTalkFaceAnimTotalTime) return;
  for (TalkRow& row : talk_rows_) row.PlayerAnimation();
  ref_talk_face_anim_start_time_ = now;
}

void UICastle::UpdateTalkRiskerAvatar() {
  PlayerDataManager& player = PlayerDataManager::S();
  for (const int64_t risker_id : player.NeedUpdateEquipRiskerInCastle) UpdateTalkRiskerAvatar(risker_id);
  // Clearing the ids makes each change count once; an id that no row shows is dropped as well.
  player.NeedUpdateEquipRiskerInCastle.clear();
}

void UICastle::UpdateTalkRiskerAvatar(int64_t risker_id) {
  for (TalkRow& row : talk_rows_) {
    if (row._talkValue && row._talkValue->Risker && row._talkValue->Risker->ID() == risker_id) row.ChangeRiskerAvatar();
  }
}

void UICastle::ShowGuideTalk(const NPCView& view) {
  guide_talk_->SetActive(true);
  // A later step of the tutorial shows another person in the same place.
  if (guide_model_) guide_model_->Destroy();
  // The former speaker is gone by now, so a view without npcBase leaves the panel up with no
  // portrait.
  if (!view.npcBase) return;
  guide_model_ = AvatarManager::S().GUIModelByLooksGroup(view.npcBase->LooksGroupID, guide_talk_picture_, "UI");
  if (!guide_model_) return;
  guide_model_->SetLocalPosition(kGuideFacePosition);
  guide_model_->SetLocalEuler(kFaceTurn);
  guide_model_->SetLocalScale(Vec3(kFaceScale));
}

}  // namespace game
