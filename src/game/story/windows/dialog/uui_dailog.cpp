/*
 * Plays a conversation one line at a time on the left or right side of the window, with typed
 * words, a portrait, a voice and, beside the last line, the choices. An opening call only stores
 * the sequence; showing the window starts it, and taps, the cutscene timer and follow-up sequences
 * then all go through ShowNextDialog. Skipping, running out of lines and choosing an option meet
 * in Completed, which chains to another sequence or hides the window and calls the opener back.
 * group_ is null whenever no sequence is open, and typing_ tells a waiting coroutine whether its
 * line is still the current one.
 */
#include "game/story/windows/dialog/uui_dailog.h"

#include "engine/scene/time.h"
#include "game/avatar/figure/avatar_manager.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/config/tables/rows/story_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/core/text/text_utility.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/story/cutscene_mgr.h"
#include "game/story/story_manager.h"
#include "game/story/windows/dialog/dialog_place.h"
#include "game/ui/text/text_mesh_effects.h"
#include "game/ui/uui_manager.h"
#include "game/ui/windows/uui_small_popups.h"

namespace game {

REGISTER_WINDOW(UUIDailog);

namespace {

constexpr std::string_view kTemplatePlace = "-1";
constexpr int32_t kRightSite = 1, kSkippable = 1;

// model_scale is a percentage of kPortraitScale: 100 gives a scale of 300, and 50 gives 150.
void Place(Node& portrait, float model_scale) {
  portrait.SetLocalPosition(UUIDailog::kPortraitPosition);
  portrait.SetLocalEuler({0, 180, 0});
  portrait.SetLocalScale(Vec3(UUIDailog::kPortraitScale * model_scale / 100));
}

}  // namespace

void UUIDailog::OptionRow::OnCreate() {
  OnClick(button, [this] {
    if (on_tap) on_tap();
  });
}

void UUIDailog::InitModel() {
  for (Side* side : {&left_, &right_}) {
    OnClick(side->next, [this] { OnContinue(); });
    OnClick(side->skip, [this] { Completed(-1); });
  }
  OnClick(tap_anywhere_, [this] { OnTapAnywhere(); });
}

void UUIDailog::ShowDailogById(int32_t dialog_id, DialogSelectedCallBack complete, std::any user_state,
                               int64_t risker_id) {
  DailogID = dialog_id;
  // A value other than -1 makes ShowSpeaker present this adventurer for each line, whatever
  // speaker the rows name.
  riskerID = risker_id;
  ShowDailog(FindRow<row::DialogSequence>(dialog_id), std::move(complete), std::move(user_state));
}

// The cutscene waits while the dialog plays, or between its lines when it plays along; its item resumes it from the
// callback.
void UUIDailog::ShowCutsceneDialogById(int32_t dialog_id, DialogSelectedCallBack complete, bool play_along) {
  NoCutscene = false;
  cutsceneDialoge = play_along;
  _autoNextTime = -1;
  CutsceneMgr::S().PauseCutscene();
  ShowDailogById(dialog_id, std::move(complete), {}, -1);
}

void UUIDailog::ShowDailog(Ptr<const row::DialogSequence> sequence, DialogSelectedCallBack complete,
                           std::any user_state) {
  _userState = std::move(user_state);
  if (_userState.has_value()) Debuger::LogWaringFormat("Set callback State: {0}", _userState.type().name());
  if (!sequence) {
    // Nothing is left of an earlier sequence to be shown instead.
    group_ = nullptr;
    // Cleared before the call, so a callback that opens another dialog here keeps the one it has
    // just registered.
    OnCompleted = nullptr;
    if (complete) complete(nullptr, 0, _userState);
    return;
  }
  index_ = 0;
  group_ = sequence;
  CanBeSkiped = sequence->Showtype == kSkippable;
  Dialogs.clear();
  // Ids of 0 or less are empty slots: {101, 0, 102} plays 101 and then 102. index_ counts in this
  // filtered list, not in the row's.
  for (const int32_t id : sequence->Dialog) {
    if (id > 0) Dialogs.push_back(id);
  }
  OnCompleted = std::move(complete);
  curContent_ = nullptr;
  // With no speaking side, the first ShowNextDialog starts a line at once, even if typing_ still
  // holds a running effect from an earlier sequence.
  speaking_ = nullptr;
}

void UUIDailog::OnShow() {
  UUIAutoGenWindow::OnShow();
  // A conversation of a scene with black bars is spoken over them.
  if (const Ref<UIBlackSide> bars = UUIManager::S().GetUIWindow<UIBlackSide>(); bars && bars->IsVisable()) {
    GetRootCanvas()->SetSortingOrder(std::max(GetRootCanvas()->SortingOrder(), UIBlackSide::kSortingOrder + 1));
  }
  if (const Ref<UICastle> castle = UUIManager::S().GetUIWindow<UICastle>()) castle->HideWidgetsWhenShowUUIDailog();
  HideSides();
  if (group_) {
    ShowNextDialog(false);
  } else {
    HideWindow();
  }
}

void UUIDailog::OnHide() {
  UUIAutoGenWindow::OnHide();
  if (const Ref<UICastle> castle = UUIManager::S().GetUIWindow<UICastle>()) castle->ShowWidgetsWhenHideUUIDailog();
  HidePortrait();
  SetLineModal(false);
  cutsceneDialoge = false;
  _autoNextTime = -1;
}

void UUIDailog::OnUpdate() {
  if (!cutsceneDialoge || _autoNextTime < 0 || Time::Real() < _autoNextTime) return;
  _autoNextTime = -1;
  ShowNextDialog(false);
}

void UUIDailog::OnContinue() {
  if (modal_) return;
  AudioMgr::S().PlaySound(SoundID::EClick);
  ShowNextDialog(false);
}

void UUIDailog::OnTapAnywhere() {
  // While choices are shown, a stray tap beside them must not end the sequence as if none had been
  // picked.
  if (modal_ || options_.Count() > 0) return;
  AudioMgr::S().PlaySound(SoundID::EClick);
  ShowNextDialog(false);
}

void UUIDailog::ShowNextDialog(bool immediately) {
  if (!group_) return;
  if (speaking_ && !immediately && typing_ && typing_->EffectStatus()) {
    typing_->StopWord();
    speaking_->next->GetNode().SetActive(true);
    return;
  }
  HidePortrait();
  _autoNextTime = -1;
  if (index_ >= std::ssize(Dialogs)) return Completed(-1);
  options_.SetCount(0);
  option_positions_.clear();
  options_dim_->SetActive(false);
  const int32_t id = Dialogs[index_];
  curContent_ = FindRow<row::DialogContent>(id);
  if (!curContent_) {
    // The line cannot be shown: the dialog ends rather than hold the player on a stale line.
    Debuger::LogErrorFormat("dialog id {0} no found", id);
    return Completed(-1);
  }
  if (UAppliaction::S().IsInGuide()) UAppliaction::S().SendCustomLogToServer(proto::EDialog, {std::to_string(id)});
  HideSides();
  for (Side* side : {&left_, &right_}) side->skip->GetNode().SetActive(CanBeSkiped);

  const row::DialogContent& line = *curContent_;
  Side& side = SideOf(line.Site);
  speaking_ = &side;
  PlaceLine(side, line);
  side.root->GetNode().SetActive(true);
  side.next->GetNode().SetActive(false);
  typing_ = TextTypeWriterPro::TryShowTypeWriterPro(side.words->GetNode(), UAppliaction::S().Item(line.Dialog),
                                                    kSecondsPerLetter);
  // Lifts the pause set when the dialog opened or the previous line finished, so the scene moves
  // while this line types.
  if (cutsceneDialoge) CutsceneMgr::S().PlayCutscene();
  StartCoroutine(*this, ShowNextWhenTyped(Ref(this), typing_, side.next));
  SetLineModal(line.IsModal != 0);
  if (sound_.IsValid()) sound_.Stop();
  // A portrait or voice that fails is only logged: the words stay, and the options and the step of
  // index_ below must still follow.
  try {
    ShowSpeaker(side, line);
  } catch (const std::exception& fault) {
    Debuger::LogWaringFormat("S:{1} Ex:{0}", fault.what(), line.Sound);
  }
  // index_ still names the shown line here: the last of three is 2, and 2 + 1 equals the count.
  // This comes after PlaceLine because ShowOptions overrides the box height set there.
  if (index_ + 1 == std::ssize(Dialogs) && !group_->Option.empty()) ShowOptions(side, line.Site == kRightSite);
  ++index_;
}

Coroutine UUIDailog::ShowNextWhenTyped(Ref<UUIDailog> window, Ref<TextTypeWriterPro> typing, Ref<Button> next) {
  while (typing && typing->EffectStatus()) co_await NextFrame();
  // During the wait the window may have gone or moved on to a line with another effect. A null
  // effect ends the wait at once, so the button then shows straight away.
  if (!window || window->typing_ != typing) co_return;
  if (next) next->GetNode().SetActive(true);
  window->OnLineTyped();
}

// In a cutscene that plays along, the scene waits on the typed line, and a line without a choice gives way by itself.
void UUIDailog::OnLineTyped() {
  if (!cutsceneDialoge || !group_) return;
  CutsceneMgr::S().PauseCutscene();
  // A line typed out at real time 12 gives way at 17. With choices on screen no deadline is set,
  // so the sequence waits for the player.
  if (!LineHasOptions()) _autoNextTime = Time::Real() + AUTONEXTDURING;
}

bool UUIDailog::LineHasOptions() const { return options_.Count() > 0; }

void UUIDailog::HideSides() {
  for (Side* side : {&left_, &right_}) {
    side->root->GetNode().SetActive(false);
    side->words->SetText("");
  }
}

void UUIDailog::PlaceLine(Side& side, const row::DialogContent& line) {
  // NpcPos counts only when ContextPos holds a place, as this return skips both. A text that does
  // not parse leaves its own element unmoved.
  if (line.ContextPos == kTemplatePlace || line.ContextPos.empty()) return;
  if (const auto box = ParseDialogPlace(line.ContextPos)) side.box->SetAnchoredPosition(*box);
  if (const auto portrait = ParseDialogPlace(line.NpcPos))
    side.portrait->SetLocalPosition({portrait->x, portrait->y, 0});
}

void UUIDailog::ShowSpeaker(Side& side, const row::DialogContent& line) {
  PlayerDataManager& store = PlayerDataManager::S();
  Shared<RiskerInfoData> risker;
  Ptr<const row::NpcBase> npc;
  // The opener's adventurer comes first, then a townsperson for a positive Speaker. Zero or a
  // negative number names an adventurer, asked of CruiseMgr during a visit and of the player's own
  // data otherwise.
  if (riskerID != -1) {
    risker = store.GetRiskerInfoById(riskerID);
  } else if (line.Speaker > 0) {
    npc = FindRow<row::NpcBase>(line.Speaker);
  } else {
    risker = CruiseMgr::S().InVisiting() ? CruiseMgr::S().GetRiskerInfoByDialogSpeaker(line.Speaker)
                                         : store.GetRiskerInfoByDialogSpeaker(line.Speaker);
  }
  if (risker) {
    for (Side* each : {&left_, &right_}) SetText(each->name, risker->Name);
    const Ref<AvatarUI> avatar =
        AvatarManager::S().GAvatarUI(risker, side.portrait, kPortraitPosition, FromEuler({0, 180, 0}), Vec3(1), "UI");
    if (avatar) {
      curAvatar_ = &avatar->GetNode();
      curAnimator_ = avatar;
      Place(*curAvatar_, static_cast<float>(line.ModelScale));
    }
  } else if (npc) {
    for (Side* each : {&left_, &right_}) SetWord(each->name, npc->Name);
    Ref<Node>& model = avatars_[npc->LooksGroupID];
    if (!model) model = AvatarManager::S().GUIModelByLooksGroup(npc->LooksGroupID, side.portrait, "UI");
    if (model) {
      // A kept model may still hang below the other side. Place comes after the move because it
      // writes values local to the parent.
      model->SetParent(side.portrait);
      Place(*model, static_cast<float>(line.ModelScale));
      model->SetActive(true);
      curAvatar_ = model;
      curAnimator_ = model->Get<AvatarCharacter>();
    }
  } else {
    for (Side* each : {&left_, &right_}) SetText(each->name, "");
  }
  if (curAnimator_) curAnimator_->SetTrigger(line.Animation);
  const Shared<RiskerInfoData> lead = store.PlayerLeaderInfo;
  PlayVoice(line, risker && lead && risker->ID() == lead->ID());
}

void UUIDailog::PlayVoice(const row::DialogContent& line, bool spoken_by_lead) {
  if (line.Sound.empty()) return;
  std::string path = line.Sound;
  // The lead's path is a pattern filled by race, sex and voice: a human male gives Human, Male and
  // qingnian. A race other than human counts as Elf. The caller sets this flag only when
  // PlayerLeaderInfo exists, so it is used unchecked here.
  if (spoken_by_lead) {
    const proto::RiskerInfo& lead = PlayerDataManager::S().PlayerLeaderInfo->Info();
    const bool male = lead.risker_sex() == proto::ST_Male;
    path = TextUtility::Format(path, lead.risker_race() == proto::RT_Human ? SoundHuman : SoundElf,
                               male ? SoundMale : SoundFemale, male ? SoundMaleEx : SoundFemaleEx);
  }
  sound_ = AudioMgr::S().PlaySound(path, Vec3(0));
  if (sound_.IsValid()) sound_.SetVolume(1);
}

void UUIDailog::ShowOptions(Side& side, bool on_right) {
  // Empty texts get no row, but their places still count: {"Yes", "", "No"} fills
  // option_positions_ with 0 and 2, so the second row reports 2.
  for (int32_t position = 0; position < std::ssize(group_->Option); ++position) {
    if (!group_->Option[position].empty()) option_positions_.push_back(position);
  }
  options_.SetCount(std::ssize(option_positions_));
  for (int32_t shown = 0; shown < std::ssize(option_positions_); ++shown) {
    OptionRow& row = options_[shown];
    const int32_t position = option_positions_[shown];
    SetWord(row.label, group_->Option[position]);
    row.on_tap = [this, shown] { OnOption(shown); };
  }
  const Vec2 corner = on_right ? Vec2(1, 0) : Vec2(0, 0);
  option_grid_->SetPivot(corner);
  option_grid_->SetAnchors(corner, corner);
  option_grid_->SetAnchoredPosition({on_right ? -kOptionInset : kOptionInset, kOptionGridHeight});
  const auto count = static_cast<float>(option_positions_.size());
  options_dim_->SetActive(count > 0);
  // The box rises to clear the rows: two options put it at 70 * 2 + 80 = 220, and none, when all
  // texts are empty, at 50. Its x stays as PlaceLine left it.
  side.box->SetAnchoredPosition(
      {side.box->AnchoredPosition().x, count > 0 ? kOptionHeight * count + kOptionGridHeight : kBoxWithoutOptions});
  if (side.background) side.background->GetNode().SetLocalScale({1, count >= 2 ? -1.f : 1.f, 1});
}

// Reports the option's place in the sequence's own list, which the follow-up ids are indexed by.
void UUIDailog::OnOption(int32_t shown) {
  if (shown < 0 || shown >= std::ssize(option_positions_)) return;
  const int32_t position = option_positions_[shown];
  const std::string_view sound = shown == 0 ? SoundID::Dialog_ok_sound : SoundID::Dialog_cancel_sound;
  try {
    AudioMgr::S().PlaySound(sound);
  } catch (const std::exception& fault) {
    Debuger::LogWaring(fault.what());
  }
  Completed(position);
}

void UUIDailog::Completed(int32_t index) {
  if (index != -1) {
    StoryManager::S().Appreciated = index;
    // The list of follow-ups may be shorter than the options; a missing entry counts as 0 and ends
    // the sequence. With {0, 7}, option 1 continues with sequence 7 and option 0 ends.
    const int32_t next = group_ && index < std::ssize(group_->OptionNextID) ? group_->OptionNextID[index] : 0;
    if (next >= 1) {
      options_.SetCount(0);
      option_positions_.clear();
      options_dim_->SetActive(false);
      // The callback and state move on with the chain, so the opener hears only of the sequence
      // that finally ends.
      ShowDailogById(next, std::move(OnCompleted), std::move(_userState), -1);
      // The window is already visible, so the first line of the follow-up has to be started here
      // rather than by OnShow.
      ShowNextDialog(true);
      return;
    }
  }
  cutsceneDialoge = false;
  _autoNextTime = -1;
  const Ptr<const row::DialogSequence> sequence = group_;
  // Callback, state and group_ are taken out before the window hides and the callback runs, so a
  // callback that opens a new dialog here does not have it wiped afterwards.
  DialogSelectedCallBack callback = std::exchange(OnCompleted, nullptr);
  const std::any state = std::exchange(_userState, {});
  group_ = nullptr;
  HideWindow();
  if (callback) callback(sequence, index, state);
}

void UUIDailog::SetLineModal(bool modal) {
  // SetModal and CancelModal are called only on a change, which keeps them paired over a run of
  // modal lines.
  if (modal != modal_) modal ? SetModal() : CancelModal();
  modal_ = modal;
  tap_anywhere_->GetNode().SetActive(!modal);
}

void UUIDailog::HidePortrait() {
  if (curAvatar_) curAvatar_->SetActive(false);
  // A portrait of an adventurer is built for its line alone; those of townspeople are kept.
  const bool kept = std::ranges::any_of(avatars_, [&](const auto& entry) { return entry.second == curAvatar_; });
  if (curAvatar_ && !kept) curAvatar_->Destroy();
  curAvatar_ = nullptr;
  curAnimator_ = nullptr;
}

}  // namespace game
