/*
 * Runs the letter on which the player names the city, its variant for free stories, and a notice
 * that flies a finished quest's letter into the main screen's letter button. Signing sends the
 * name, and the server's reply writes it to the player's data without needing the window. Putting
 * a letter away goes through CloseWithAnimation, which flies it to the button, plays its fold clip
 * or flattens it, whichever is possible first. Hiding then runs the close callback. The animations
 * are coroutines that hold a Ref to the window and test it after their waits, since the window may
 * go meanwhile.
 */
#include "game/story/windows/ui_requisition.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/canvas/graphics/image.h"
#include "engine/tween/node_tweens.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/castle/main_screen/ui_player_info.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/recruit_rows.h"
#include "game/config/tables/rows/story_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/res/resources_manager.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/net/call.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/story/story_manager.h"
#include "game/ui/uui_tip_drawer.h"

namespace game {
namespace {

constexpr int32_t kLetterSigned = 2;
constexpr std::string_view kUnlockEffect = "UIEffect_ItemUnlock";
constexpr float kFlownScale = 0.15f;

// The letter button of the main screen, where a closed letter goes, when it can be seen.
Ref<UiRect> LetterButton() {
  const Ref<UICastle> screen = UUIManager::S().GetUIWindow<UICastle>();
  // Null stands for three cases: no castle screen, no such child, or a child whose node is
  // inactive. The callers then take a way that needs no target.
  const Ref<UiRect> button = screen ? screen->FindChild<UiRect>("BtnLetter") : nullptr;
  return button && button->GetNode().IsActive() ? button : nullptr;
}

// Where that button stands in the letter's parent.
std::optional<Vec3> PlaceOf(const UiRect& target, const UiRect& letter) {
  const Ref<UiRect> parent = letter.GetNode().Parent() ? letter.GetNode().Parent()->Get<UiRect>() : nullptr;
  if (!parent) return std::nullopt;
  // The two nodes may have different parents, so the target's centre goes through screen space
  // into the letter's parent. The result suits TweenLocalPosition; a letter without a parent or a
  // failed conversion gives nullopt.
  const auto local = parent->ScreenToLocal(target.ScreenBox().Center());
  return local ? std::optional(Vec3(*local, 0)) : std::nullopt;
}

}  // namespace

void UIRequisition::InitModel() {
  const auto lead = CruiseMgr::S().GetLeaderInfo();
  SetWord(title_, "UI_Title_Requisition", lead ? lead->Name : std::string());
  SetWord(greeting_, "LetterTask_0");
  SetWord(body_, "LetterTask_99");
  SetWord(submit_content_, "UI_Castle_Letter_Submit_Content");
  SetWord(tail_, "LetterTask_9");
  input_->SetText(UAppliaction::S().Item("UI_Castle_Letter_DefaultName"));
  ActiveSelfObject(stamp_, false);
  OnClick(random_, [this] { PickRandomName(); });
  OnClick(submit_, SoundID::EClickOK, [this] { OnSubmit(); });
  // Heard only once the opening animation has ended, and no longer after a signature or a first
  // closing tap, so that two closings do not run over each other.
  OnClick(background_, [this] {
    if (opened_ && !closing_ && !submitted_) CloseWithAnimation();
  });
}

void UIRequisition::OnShow() {
  UUIAutoGenWindow::OnShow();
  // The fold is played only as the letter is put away, so that it leaves the opening alone.
  if (const Ref<Animator> envelope = Root()->Get<Animator>()) envelope->SetEnabled(false);
  AudioMgr::S().PlaySound(SoundID::EMailBoxOpen);
  // Cleared before the animation starts; its callback sets the flag and so lets the background
  // close the letter.
  opened_ = false;
  OpenPanelAnim(letter_->GetNode(), [window = Ref(this)] {
    if (window) window->opened_ = true;
  });
  // FreeStoryOpenMail lays out the letter as well, so the parts shown fit is_free_story_ whichever
  // of the two calls comes last.
  LayOut();
}

void UIRequisition::LayOut() {
  ActiveSelfObject(title_, !is_free_story_);
  ActiveSelfObject(greeting_, !is_free_story_);
  ActiveSelfObject(body_, !is_free_story_);
  ActiveSelfObject(sign_part_, !is_free_story_);
  ActiveSelfObject(submit_, !is_free_story_);
  ActiveSelfObject(free_story_, is_free_story_);
}

void UIRequisition::OnHide() {
  AudioMgr::S().PlaySound(SoundID::EMailBoxClose);
  // FlyToLetterButton clears this field once the fade has taken over the effect, so hiding the
  // window does not cut that fade short.
  if (unlock_effect_) unlock_effect_->Destroy();
  UUIAutoGenWindow::OnHide();
  // The member is emptied before the call, so the callback runs once even if it leads to another
  // hide, and a callback set from inside it is kept.
  if (auto callback = std::exchange(close_callback_, {})) callback();
}

std::string UIRequisition::InputText() const { return std::string(Trim(input_->GetText())); }

void UIRequisition::PickRandomName() {
  if (submitted_) return;
  const auto names = AllRows<row::AssociationName>();
  // Without rows there is no valid index to draw.
  if (names.empty()) return;
  const auto& name = *names[engine::Global<engine::Random>().Range(0, static_cast<int>(names.size()))];
  const auto lead = CruiseMgr::S().GetLeaderInfo();
  // Without a lead, or with any other sex than male, the female form is used.
  const bool is_male = lead && lead->Info().risker_sex() == proto::ST_Male;
  input_->SetText(UAppliaction::S().Item(is_male ? name.Male : name.Female));
}

// A second tap while the stamp comes down would name the city twice, so it goes unheard; an empty name can be
// mended and sent again.
void UIRequisition::OnSubmit() {
  if (submitted_) return;
  // The text is trimmed, so a name made only of spaces counts as empty.
  const std::string name = InputText();
  if (name.empty()) return UUITipDrawer::S().ShowNotifyWord("UI_Castle_Letter_Input_EmptyError");
  submitted_ = true;
  // The coroutine gets its own copy of the name, so edits to the field while the stamp comes down
  // do not change what is sent.
  StartCoroutine(*this, Stamp(Ref(this), name));
}

// Counted from the tap, the stamp shows after 0.3 s, and the name is sent and the window hidden
// after 0.3 + 0.5 + 1.0 = 1.8 s. If the window goes before that, no name is sent.
Coroutine UIRequisition::Stamp(Ref<UIRequisition> window, std::string name) {
  co_await Seconds(kStampDelay);
  if (!window) co_return;
  ActiveSelfObject(window->stamp_, true);
  AudioMgr::S().PlaySound(SoundID::Story_GaiZhang_Animation);
  co_await Seconds(kSendDelay);
  co_await Seconds(kSentDelay);
  if (!window) co_return;
  SendCityName(std::move(name));
  window->HideWindow();
}

void UIRequisition::SendCityName(std::string name) {
  proto::C2S_UpdateCityName request;
  request.set_name(std::move(name));
  Call(request, [](const proto::S2C_UpdateCityName& reply) {
    if (!IsOk(reply.code())) return;
    if (const auto role = PlayerDataManager::S().RoleInfo()) {
      role->set_application_process(kLetterSigned);
      // The name kept is the one in the reply, not the one typed. It is stored before the bar is
      // refreshed, because SetCityName is handed no name.
      role->set_city_name(reply.name());
    }
    StoryManager::BuildingEffectControl();
    if (const Ref<UIPlayerInfo> bar = UUIManager::S().GetUIWindow<UIPlayerInfo>()) bar->SetCityName();
  });
}

void UIRequisition::CloseWithAnimation() {
  closing_ = true;
  // The flight needs a letter that is not a free story, FlyOut set and a visible button. Failing
  // that the fold clip is tried, and last the letter's height shrinks to 0 in 0.3 s.
  if (!is_free_story_ && FlyOut && LetterButton()) {
    StartCoroutine(*this, FlyToLetterButton(Ref(this)));
    return;
  }
  // OnShow has switched the animator off, so it must be on again before the clip can play.
  if (const Ref<Animator> envelope = Root()->Get<Animator>()) envelope->SetEnabled(true);
  if (const Ref<Animator> envelope = Root()->Get<Animator>(); envelope && envelope->Play(kFoldClip)) {
    StartCoroutine(*this, HideWhenFolded(Ref(this), envelope->ClipLength(kFoldClip)));
    return;
  }
  TweenScale(letter_->GetNode(), Vec3(1, 0, 1), kFoldSeconds).OnComplete([window = Ref(this)] {
    if (window) window->HideWindow();
  });
}

Coroutine UIRequisition::HideWhenFolded(Ref<UIRequisition> window, float seconds) {
  co_await Seconds(seconds);
  if (window) window->HideWindow();
}

// Without a place to fly to, the flight is skipped, but the mail box is still opened and the
// window hidden.
Coroutine UIRequisition::FlyToLetterButton(Ref<UIRequisition> window) {
  const Ref<UiRect> button = LetterButton();
  const auto place = button ? PlaceOf(*button, *window->letter_) : std::nullopt;
  if (place) {
    TweenLocalPosition(window->letter_->GetNode(), *place, kFlySeconds).SetEase(Ease::kInQuad);
    TweenScale(window->letter_->GetNode(), Vec3(kFlownScale), kFlySeconds);
    co_await Seconds(kFlySeconds);
    if (!window) co_return;
  }
  // The button is looked up anew, since it may have been hidden during the 0.6 s of flight.
  if (const Ref<UiRect> target = LetterButton()) {
    window->unlock_effect_ = ResourcesManager::S().LoadUIEffect(kUnlockEffect, Ref(&target->GetNode()));
    if (const Ref<Node> effect = window->unlock_effect_) {
      // The window hides right below, so the callback holds the effect itself. It stands for 1.5
      // s, shrinks for 0.3 s and is then destroyed.
      TweenScale(*effect, Vec3(0), kFoldSeconds).SetDelay(kEffectSeconds).OnComplete([effect] {
        if (effect) effect->Destroy();
      });
      window->unlock_effect_ = nullptr;  // it fades by itself over the button
    }
  }
  StoryManager::FirstOpenMailBox();
  window->HideWindow();
}

REGISTER_WINDOW(UIRequisition);

// The free stories' letter.

void UIFreeStoreRequisition::InitModel() {
  // The base binds the submit button to the virtual OnSubmit, so a tap here reaches this class's
  // version.
  UIRequisition::InitModel();
  ActiveSelfObject(random_, false);
  ActiveSelfObject(stamp_, false);
}

void UIFreeStoreRequisition::FreeStoryOpenMail(std::string text, std::function<void()> callback) {
  is_free_story_ = true;
  FlyOut = true;
  free_story_->SetText(text);
  if (const Ref<Image> paper = letter_->GetNode().Get<Image>()) {
    // If the material cannot be loaded, the letter keeps its usual paper.
    if (const auto yellowed = ResourcesManager::S().TryLoad<Material>(kFreeStoryPaper)) paper->SetMaterial(yellowed);
  }
  SetCloseCallback(std::move(callback));
  LayOut();
}

// No stamp plays here: the name is sent at once and the letter closes by CloseWithAnimation.
void UIFreeStoreRequisition::OnSubmit() {
  if (submitted_ || is_free_story_) return;
  std::string name = InputText();
  if (name.empty()) return UUITipDrawer::S().ShowNotifyWord("UI_Castle_Letter_Input_EmptyError");
  submitted_ = true;
  // The limit counts code points, not bytes, so a cut does not split a character. Ten Chinese
  // characters take 30 bytes in UTF-8, and the first eight of them stay.
  if (engine::CodePointCount(name) > kLongestName) name = std::string(engine::CodePoints(name, 0, kLongestName));
  SendCityName(std::move(name));
  CloseWithAnimation();
}

REGISTER_WINDOW(UIFreeStoreRequisition);

// The notification.

void UIRequisitionNotify::OnShow() {
  UUIAutoGenWindow::OnShow();
  // The id starts at -1, so SetData has to come before the show; otherwise the window hides again
  // at once.
  const auto quest = ConfigID < 0 ? nullptr : FindRow<row::QuestBase>(ConfigID);
  if (!quest) return void(HideWindow());
  SetWord(desc_, quest->Desc);
  StartCoroutine(*this, Fly(Ref(this)));
}

Coroutine UIRequisitionNotify::Fly(Ref<UIRequisitionNotify> window) {
  Node& letter = window->letter_->GetNode();
  letter.SetLocalScale(Vec3(0));
  TweenScale(letter, Vec3(1), kPopSeconds).SetEase(Ease::kOutBack);
  co_await Seconds(kPopSeconds + kReadSeconds);
  if (!window) co_return;
  const Ref<UiRect> button = LetterButton();
  const auto place = button ? PlaceOf(*button, *window->letter_) : std::nullopt;
  // Without a target the flight is left out, but the last step still runs; otherwise the notice
  // would stay on the screen.
  if (!place) {
    LogError("[UICastle Requisition UI is bad]==>{}", "the letter button is not on the screen");
    co_return window->FlyoutSubmitMail();
  }
  TweenLocalPosition(letter, *place, kFlySeconds).SetEase(Ease::kInQuad);
  TweenScale(letter, Vec3(kFlownScale), kFlySeconds);
  co_await Seconds(kFlySeconds);
  if (window) window->FlyoutSubmitMail();
}

void UIRequisitionNotify::FlyoutSubmitMail() {
  if (StoryManager::S().CheckRequistionListQuestFinish()) {
    if (const auto role = PlayerDataManager::S().RoleInfo()) role->set_application_process(kLetterSigned);
  }
  HideWindow();
}

REGISTER_WINDOW(UIRequisitionNotify);

}  // namespace game
