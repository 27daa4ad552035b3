/*
 * Plays a newcomer's welcome as two timed sequences with a tap between them. SetData picks the
 * adventurer before the window is shown; OnShow then resets the flags, hides and fills the parts
 * through SetWindowUI, and starts Entrance. Once Entrance has set can_close_, a tap on the mask or
 * the clap area goes through OnApplaud to Exit, which cheers, sends an icon towards the roster
 * button and hides the window. Both sequences hold a Ref to the window and test it after each
 * wait, because the window may be gone by then.
 */
#include "game/risker/windows/recruit/ui_new_risker_get.h"

#include "engine/animation/animator.h"
#include "engine/tween/node_tweens.h"
#include "game/avatar/figure/avatar_manager.h"
#include "game/avatar/figure/avatar_ui.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/recruit_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/core/res/resources_manager.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/ui/ui_tools.h"
#include "game/ui/uui_manager.h"

namespace game {

REGISTER_WINDOW(UINewRiskerGet);

namespace {

constexpr Vec3 kFigurePosition{0, -170, -200};
constexpr float kFigureScale = 180;
// Entrance adds these up: title and details come in at 0.4 + 0.4 = 0.8 s, and the bubble and the
// tap 0.5 + 0.6 s later, about 1.9 s after the window opens.
constexpr float kFirstBurst = 0.4f, kSecondBurst = 0.4f, kInfoIn = 0.5f, kBeforeBubble = 0.6f;
constexpr float kCheerSeconds = 0.8f, kFlySeconds = 0.6f;
constexpr float kFigureSpeed = 1.2f;
constexpr std::string_view kFirstEffect = "UIEffect_XinShouJiaRu_2", kSecondEffect = "UIEffect_XinShouJiaRu_1";
constexpr std::string_view kBackgroundEffect = "UIEffect_ShengJi_TongYong", kFlyEffect = "UIEffect_XinShouJiaRu_3";
constexpr std::string_view kClapHoldEffect = "sceneeffect_giveclap_hold",
                           kClapClickEffect = "sceneeffect_giveclap_click";
// Where the newcomer flies to: the main screen's roster.
constexpr std::string_view kRosterButton = "UICastle/Root_Panel/BtnNav";

}  // namespace

void UINewRiskerGet::InitModel() {
  OnClick(close_mask_, [this] { OnApplaud(); });
  OnClick(clap_, [this] { OnApplaud(); });
  SetWord(title_, "UI_Risker_GetNewTitle");
  SetWord(hint_, "UI_New_Risker_Clap");
}

void UINewRiskerGet::SetData(int64_t risker_id) {
  // A figure left from an earlier adventurer must not stand beside the new one's data.
  DestroyFigure();
  riskerInfo = PlayerDataManager::S().GetRiskerInfoById(risker_id);
}

std::string UINewRiskerGet::SoliloquyKey(const RiskerInfoData& risker) {
  constexpr std::string_view kCommonWelcome = "UI_New_Risker_Get";
  const auto& natures = risker.Info().risker_nature();
  const Ptr<const row::BehaviorTalk> talk = FindRow<row::BehaviorTalk>(kSoliloquyRow);
  if (!talk || natures.empty() || natures[0] < 1) return std::string(kCommonWelcome);
  // Natures count from 1 and the Personality list from 0, so a first nature of 3 reads entry 2. A
  // nature below 1, one past the end of the list or an empty entry falls back to the common
  // welcome.
  const auto index = static_cast<size_t>(natures[0] - 1);
  if (index >= talk->Personality.size() || talk->Personality[index].empty()) return std::string(kCommonWelcome);
  return talk->Personality[index];
}

void UINewRiskerGet::OnShow() {
  UUIAutoGenWindow::OnShow();
  sortOrder = GetRootCanvas()->SortingOrder();
  // Both flags are reset at each showing, since an earlier Exit leaves them true.
  can_close_ = false;
  closing_ = false;
  SetWindowUI();
  StartCoroutine(*this, Entrance(Ref(this)));
}

void UINewRiskerGet::OnHide() {
  UUIAutoGenWindow::OnHide();
  DestroyFigure();
}

void UINewRiskerGet::LoadEffects() {
  const std::pair<Ref<Node>, std::string_view> effects[] = {
      {effect_first_.get(), kFirstEffect},   {effect_second_.get(), kSecondEffect},
      {effect_bg_.get(), kBackgroundEffect}, {fly_icon_.get(), kFlyEffect},
      {clap_hold_.get(), kClapHoldEffect},   {clap_click_.get(), kClapClickEffect}};
  for (const auto& [place, name] : effects) {
    // A place that already has a child keeps it, so showing the window again does not stack a
    // second copy of the effect.
    if (place && place->ChildCount() == 0) ResourcesManager::S().LoadUIEffect(name, place);
  }
}

void UINewRiskerGet::SetWindowUI() {
  LoadEffects();
  for (const Ref<Node>& node :
       {Ref<Node>(effect_first_), Ref<Node>(effect_second_), Ref<Node>(effect_bg_), Ref<Node>(info_),
        Ref<Node>(bubble_), Ref<Node>(clap_hold_), Ref<Node>(clap_click_), Ref<Node>(fly_icon_),
        Ref<Node>(title_->GetNode()), Ref<Node>(hint_plate_), Ref<Node>(clap_->GetNode())}) {
    // Everything starts hidden, whatever an earlier run left on, and Entrance reveals it step by
    // step. This comes before the riskerInfo check, so it also happens when no adventurer was
    // found.
    if (node) node->SetActive(false);
  }
  if (!riskerInfo) return;
  UITools::SetRiskerQuality2(quality_, riskerInfo.get());
  SetText(name_, riskerInfo->Name);
  if (const auto profession = riskerInfo->Profession()) {
    UITools::SetRiskerProfession(profession_icon_, profession);
    SetWord(profession_, profession->ProfessionName);
  }
  SetWord(soliloquy_, SoliloquyKey(*riskerInfo));
  DestroyFigure();
  character = AvatarManager::S().GAvatarUI(riskerInfo, figure_place_, kFigurePosition, FromEuler({0, 180, 0}),
                                           Vec3(kFigureScale), "UI");
}

Coroutine UINewRiskerGet::Entrance(Ref<UINewRiskerGet> window) {
  window->effect_first_->SetActive(true);
  co_await Seconds(kFirstBurst);
  if (!window) co_return;
  window->effect_second_->SetActive(true);
  co_await Seconds(kSecondBurst);
  if (!window) co_return;
  // The figure is optional throughout: without adventurer data none is made, yet the sequence
  // still runs on to the point where a tap can close the window.
  if (window->character) {
    for (const Ref<Animator>& animator : window->character->CharacterAnimator()) {
      if (animator) animator->speed = kFigureSpeed;
    }
  }
  AudioMgr::S().PlaySound(SoundID::ENewRiskerJoin);
  window->effect_bg_->SetActive(true);
  window->title_->GetNode().SetActive(true);
  window->info_->SetActive(true);
  co_await Seconds(kInfoIn);
  if (!window) co_return;
  co_await Seconds(kBeforeBubble);
  if (!window) co_return;
  window->bubble_->SetActive(true);
  // From here on OnApplaud accepts a tap; earlier ones are dropped, not remembered.
  window->can_close_ = true;
  if (window->character) {
    window->character->SetTrigger("Ani_JiZhangChuXian");
  }
  window->clap_->GetNode().SetActive(true);
  window->clap_hold_->SetActive(true);
  window->hint_plate_->SetActive(true);
}

// Taps before all is in are not yet an applause.
void UINewRiskerGet::OnApplaud() {
  // can_close_ stays true during Exit, so closing_ is what keeps a second tap from starting
  // another Exit.
  if (!can_close_ || closing_) return;
  closing_ = true;
  StartCoroutine(*this, Exit(Ref(this)));
}

Coroutine UINewRiskerGet::Exit(Ref<UINewRiskerGet> window) {
  window->clap_hold_->SetActive(false);
  if (window->character) window->character->SetTrigger("Ani_JiZhangDown");
  window->clap_click_->SetActive(true);
  AudioMgr::S().PlaySound(SoundID::ENewRiskerClap);
  if (window->character) window->character->SetTrigger("Ani_Cheers");
  co_await Seconds(kCheerSeconds);
  if (!window) co_return;
  AudioMgr::S().PlaySound(SoundID::ENewRiskerJoinClose);
  for (const Ref<Node>& node :
       {Ref<Node>(window->info_), Ref<Node>(window->bubble_), Ref<Node>(window->effect_bg_),
        Ref<Node>(window->title_->GetNode()), Ref<Node>(window->hint_plate_), Ref<Node>(window->clap_->GetNode())}) {
    node->SetActive(false);
  }
  window->DestroyFigure();
  // The flight needs a target: if the roster button is not found, the window hides at once after
  // the cheer instead of 0.6 s later.
  if (const Ref<Node> roster = UUIManager::S().GetTranByNamePath(kRosterButton)) {
    window->fly_icon_->SetActive(true);
    window->fly_icon_->SetPosition(window->figure_place_->Position());
    TweenPosition(*window->fly_icon_, roster->Position(), kFlySeconds);
    co_await Seconds(kFlySeconds);
    if (!window) co_return;
  }
  window->HideWindow();
}

// Clearing the reference makes repeated calls harmless: Exit calls this first, and OnHide does so
// again.
void UINewRiskerGet::DestroyFigure() {
  if (character) character->GetNode().Destroy();
  character = nullptr;
}

}  // namespace game
