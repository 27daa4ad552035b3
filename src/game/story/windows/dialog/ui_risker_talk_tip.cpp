/*
 * Plays a talk with an adventurer as a timed sequence. SetTalkData has to come before the window
 * is shown, because OnShow fills the controls, places them over the heads and starts RunTalk,
 * which types the words and pops in the answers. A tap goes from OnAnswerTap through the server's
 * reply to OnAnswerAccepted and PlayAnswer, which at its end sets start_time_ and leaves the
 * closing to OnUpdate. The steps share cur_type_word_, the words now being typed, and click_, set
 * once an answer is accepted.
 */
#include "game/story/windows/dialog/ui_risker_talk_tip.h"

#include "engine/render/camera/camera.h"
#include "engine/scene/time.h"
#include "engine/tween/node_tweens.h"
#include "game/castle/camera/castle_avatar_mgr.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/main_screen/ui_player_info.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/recruit_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/data/models/risker_event_data.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/recent/recent_kinds.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/guide/guide_runer.h"
#include "game/net/call.h"
#include "game/ui/text/text_mesh_effects.h"
#include "game/ui/ui_tools.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

// An answer whose first effect is this one ends the talk at once.
constexpr int32_t kEndsTalk = 100;
// In an animation column this means none, just as an empty text does.
constexpr std::string_view kNoAnimation = "-1";
constexpr float kMaskSeconds = 0.1f;
constexpr float kBubbleDelay = 0.1f, kBubbleGrow = 0.4f, kWordsDelay = 0.4f;
constexpr float kButtonPopIn = 0.15f, kButtonHideGap = 0.2f, kButtonHideLast = 0.15f;
constexpr float kSecondsBetweenTips = 0.5f;
// How long the lead's words stay whole once typed, so that a short line is read before its bubble goes.
constexpr float kLeadWordsHeld = 1.5f;
// Screen pixels between a head and what hangs over it.
constexpr float kOverHead = 24;
// Between the answers and the adventurer's words, and at the screen's edges.
constexpr float kAnswerGap = 12;
constexpr float kCostIconScale = 0.5f;

// Columns of a row may be shorter than its list of options. An index past the end reads as the
// type's default, 0 or an empty text, instead of running off the list.
template <class List>
auto At(const List& list, size_t index) -> typename List::value_type {
  return index < list.size() ? list[index] : typename List::value_type{};
}

std::string ItemName(int32_t id) {
  const Ptr<const row::Item> item = FindRow<row::Item>(id);
  // An item without a row is named by its id, so the tip still says something.
  return item ? UAppliaction::S().Item(item->Name) : std::to_string(id);
}

// The tip of one effect, with what it moves.
std::string TipOf(const row::RiskerEventLogic& logic) {
  const int32_t first = At(logic.Param, 0), second = At(logic.Param, 1);
  UAppliaction& app = UAppliaction::S();
  // For these effects, as for SetEquip below, the first parameter is an item id and is shown as
  // the item's name. Other effects put both numbers into the tip as they are.
  if (logic.Logic == "AskForItem" || logic.Logic == "GiveItem") {
    return app.FormatWord(logic.SuccessTips, ItemName(first), second);
  }
  if (logic.Logic == "SetEquip") return app.FormatWord(logic.SuccessTips, ItemName(first), second);
  return app.FormatWord(logic.SuccessTips, first, second);
}

void Grow(UiRect& bubble, float seconds) {
  bubble.GetNode().SetActive(true);
  // Starting from 0 each time lets a bubble that was shown before grow again.
  bubble.GetNode().SetLocalScale(Vec3(0));
  TweenScale(bubble.GetNode(), Vec3(1), seconds);
}

}  // namespace

REGISTER_WINDOW(UIRiskerTalkTip);

std::vector<TalkValue> UIRiskerTalkTip::AnswersOf(const row::RiskerEvent& event) {
  std::vector<TalkValue> answers;
  for (size_t i = 0; i < event.OptionDesc.size(); ++i) {
    if (event.OptionDesc[i].empty()) continue;
    TalkValue answer;
    // The place in the row's columns, not in the list returned: options {"a", "", "c"} give two
    // answers with indexes 0 and 2. The server request and the lookup in OptionSpeak both need
    // this number.
    answer.index = static_cast<int32_t>(i);
    answer.desc = event.OptionDesc[i];
    for (const row::IntList* column : {&event.EventLogicIDA, &event.EventLogicIDB, &event.EventLogicIDC}) {
      // Ids below 1 mean no effect and are dropped, so the front of logicID is the first real
      // effect, even when it comes from the second or third column.
      if (const int32_t id = At(*column, i); id >= 1) answer.logicID.push_back(id);
    }
    answer.OptionRecent = At(event.OptionRecent, i);
    answer.answerOperate = At(event.OptionAnswer, i);
    answer.animationStr = At(event.Animation, i);
    answer.EventIcon = At(event.OptionIcon, i);
    answer.optionBtnDesc = At(event.OptionBtnDesc, i);
    answer.optionOneItemId = At(event.OptionItemOneId, i);
    answer.optionOneItemCount = At(event.OptionItemOneCount, i);
    answer.optionTwoItemId = At(event.OptionItemTwoId, i);
    answer.optionTwoItemCont = At(event.OptionItemTwoCount, i);
    answers.push_back(std::move(answer));
  }
  return answers;
}

void UIRiskerTalkTip::AnswerRow::OnCreate() {
  // The click is attached once, when the row is created; FillAnswer then only replaces on_tap, so
  // a reused row does not collect handlers.
  OnClick(button, [this] {
    if (on_tap) on_tap();
  });
}

void UIRiskerTalkTip::InitModel() {
  OnClick(pass_, [this] { PassTypeWriter(); });
  OnClick(back_, SoundID::EClick, [this] { HideRiskerTalk(); });
}

void UIRiskerTalkTip::SetTalkData(const RiskerTalkValue& talk, const TalkSceneData& scene) {
  risker_talk_value_ = talk;
  talk_scene_ = scene;
}

void UIRiskerTalkTip::OnShow() {
  UUIAutoGenWindow::OnShow();
  UITools::SetTopInfoStyle(TopInfoStyle::None);
  // The order matters: the rows must be filled and hidden before RunTalk reveals them one by one.
  Fill();
  PlaceAtHeads();
  StartCoroutine(*this, RunTalk(Ref(this)));
}

void UIRiskerTalkTip::Fill() {
  answers_ = risker_talk_value_.Config ? AnswersOf(*risker_talk_value_.Config) : std::vector<TalkValue>{};
  if (const Shared<RiskerInfoData>& risker = risker_talk_value_.Risker) {
    SetText(name_, risker->Name);
    SetText(level_, std::to_string(risker->Level()));
    UITools::SetRiskerProfession(profession_, risker->Profession());
  }
  answer_rows_.SetCount(std::ssize(answers_));
  for (int i = 0; i < std::ssize(answers_); ++i) {
    FillAnswer(answer_rows_[i], answers_[i]);
    answer_rows_[i].Root()->SetActive(false);
  }
  SetWord(back_, "UI_ITEM_BACK");
  bubble_one_->GetNode().SetActive(false);
  bubble_two_->GetNode().SetActive(false);
  const Ptr<const row::RiskerEvent>& event = risker_talk_value_.Config;
  if (event && event->EventAnimation != kNoAnimation && !event->EventAnimation.empty()) {
    // The lead answers with the same face, on the stage and in a close-up if one is showing.
    if (talk_scene_.owner) talk_scene_.owner->PlayTrigger(event->EventAnimation, sim::LayerType::Both);
    CastleAvatarMgr::S().SetTrigger(event->EventAnimation);
  }
}

void UIRiskerTalkTip::FillAnswer(AnswerRow& row, const TalkValue& answer) {
  SetWord(row.desc, answer.desc);
  const bool one = answer.optionOneItemId > 0, two = answer.optionTwoItemId > 0;
  // A single cost takes the first icon, whichever column it stands in: with item one 0 and item
  // two 7, the first icon shows item 7 with the second column's count. The button's text appears
  // only when there is no cost at all.
  const int32_t single = one ? answer.optionOneItemId : answer.optionTwoItemId;
  const int32_t single_count = one ? answer.optionOneItemCount : answer.optionTwoItemCont;
  row.one_icon->GetNode().SetActive(one || two);
  row.one_count->GetNode().SetActive(one || two);
  row.two_icon->GetNode().SetActive(one && two);
  row.two_count->GetNode().SetActive(one && two);
  row.cost_text->GetNode().SetActive(!one && !two && !answer.optionBtnDesc.empty());
  if (one || two) {
    UITools::SetItemIcon(row.one_icon, single, kCostIconScale);
    SetText(row.one_count, std::to_string(single_count));
  }
  if (one && two) {
    UITools::SetItemIcon(row.two_icon, answer.optionTwoItemId, kCostIconScale);
    SetText(row.two_count, std::to_string(answer.optionTwoItemCont));
  }
  if (!one && !two) SetWord(row.cost_text, answer.optionBtnDesc);
  row.button->SetInteractable(true);
  // The answer is captured by value, so the tap does not depend on answers_, which the next Fill
  // replaces.
  row.on_tap = [this, answer] { OnAnswerTap(answer); };
}

// The name hangs over the adventurer's head, the answers over the lead's, as the talk camera sees them.
void UIRiskerTalkTip::PlaceAtHeads() {
  const Ref<Camera> camera =
      talk_scene_.Insperctor && talk_scene_.Insperctor->setCamera ? talk_scene_.Insperctor->setCamera : Ref<Camera>();
  if (!camera) return;
  const auto place = [&](UiRect& rect, const Ref<CastleRiskerView>& view, float above) {
    // Without a view, a head bone or a point on the window's plane, the control stays where it is.
    const Ref<Node> head = view ? view->GetBone(BoneType::TOP) : nullptr;
    if (!head) return;
    const Vec3 screen = camera->WorldToScreen(head->Position());
    const std::optional<Vec2> local = Rect()->ScreenToLocal(Vec2(screen) + Vec2(0, above));
    if (!local) return;
    // Anchored at the middle, a position of 0 is the window's centre; the clamp in KeepBesideWords
    // counts on that.
    rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    rect.SetAnchoredPosition3D({*local, 0});
  };
  place(*name_bar_, talk_scene_.npc, kOverHead);
  // The words go above the name bar, with a gap below and above it: a bar 40 high puts them 2 * 24
  // + 40 = 88 over the head.
  place(*bubble_one_, talk_scene_.npc, 2 * kOverHead + name_bar_->Size().y);
  place(*answer_list_, talk_scene_.owner, kOverHead);
  place(*bubble_two_, talk_scene_.owner, kOverHead);
  // KeepLeadBesideWords measures from these places. They stay unset when there is no camera, and
  // then nothing is moved aside.
  answers_home_ = answer_list_->AnchoredPosition();
  reply_home_ = bubble_two_->AnchoredPosition();
}

// The lead stands close to the adventurer, so the answers and the words over the lead's head would cover the
// adventurer's words and name: they step aside, away from them, as far as the screen allows.
void UIRiskerTalkTip::KeepLeadBesideWords() {
  if (answers_home_) KeepBesideWords(*answer_list_, *answers_home_);
  if (reply_home_) KeepBesideWords(*bubble_two_, *reply_home_);
}

void UIRiskerTalkTip::KeepBesideWords(UiRect& mover, Vec2 home) {
  const auto box = [](const UiRect& rect) {
    // The anchored position is that of the pivot: at x 100 with pivot 0.5 and width 60, the box
    // runs from 70 to 130.
    const Vec2 min = rect.AnchoredPosition() - rect.Pivot() * rect.Size();
    return Box2{min, min + rect.Size()};
  };
  // Starting from home on every update keeps the shifts from adding up, and brings the box back
  // once the words are gone.
  mover.SetAnchoredPosition(home);
  for (const Ref<UiRect>& words : {Ref<UiRect>(bubble_one_), Ref<UiRect>(name_bar_)}) {
    if (!words || !words->GetNode().IsActive()) continue;
    const Box2 moved = box(mover), taken = box(*words);
    if (!moved.Overlaps(taken)) continue;
    // The box leaves by the side its centre is already on. With words from 0 to 200 and a box from
    // 50 to 130, the centre 90 is left of 100, so the shift is 0 - 12 - 130 = -142 and the box
    // ends at -12, one gap away.
    const bool leftwards = moved.Center().x <= taken.Center().x;
    const float shift = leftwards ? taken.min.x - kAnswerGap - moved.max.x : taken.max.x + kAnswerGap - moved.min.x;
    mover.SetAnchoredPosition(mover.AnchoredPosition() + Vec2(shift, 0));
  }
  // The screen's edge has the last word, even over the words. A window 1000 wide and a box 200
  // wide give a reach of 500 - 12 - 100 = 388 either way. A box too wide to fit gets 0, which
  // centres it and keeps the clamp's bounds in order.
  const float reach = std::max(0.f, Rect()->Size().x / 2 - kAnswerGap - mover.Size().x / 2);
  const Vec2 at = mover.AnchoredPosition();
  mover.SetAnchoredPosition({std::clamp(at.x, -reach, reach), at.y});
}

Coroutine UIRiskerTalkTip::RunTalk(Ref<UIRiskerTalkTip> window) {
  co_await Seconds(kBubbleDelay);
  // The window can go during any wait, so it is checked after each one before it is used.
  if (!window) co_return;
  Grow(*window->bubble_one_, kBubbleGrow);
  co_await Seconds(kWordsDelay);
  if (!window || !window->risker_talk_value_.Config) co_return;
  const row::RiskerEvent& event = *window->risker_talk_value_.Config;
  if (window->talk_scene_.npc && !event.EventAnimation.empty() && event.EventAnimation != kNoAnimation) {
    window->talk_scene_.npc->PlayTrigger(event.EventAnimation, sim::LayerType::Both);
  }
  window->TypeInto(*window->text_one_, UAppliaction::S().Item(event.Desc));
  while (window && window->cur_type_word_ && window->cur_type_word_->EffectStatus()) co_await NextFrame();
  if (!window) co_return;
  for (AnswerRow& row : window->answer_rows_) {
    // An answer can be accepted while later rows are still to come; going on would bring rows back
    // that PlayAnswer is hiding.
    if (window->click_) co_return;
    row.Root()->SetActive(true);
    row.Root()->SetLocalScale(Vec3(0));
    TweenScale(*row.Root(), Vec3(1), kButtonPopIn);
    co_await Seconds(kButtonPopIn);
    if (!window) co_return;
  }
}

void UIRiskerTalkTip::TypeInto(Text& text, const std::string& words) {
  // Only the latest typewriter is kept, and PassTypeWriter, the waits in the coroutines and
  // OnUpdate all look at that one.
  cur_type_word_ = TextTypeWriterPro::TryShowTypeWriterPro(text.GetNode(), words, _TypeWriterSpeed);
}

void UIRiskerTalkTip::PassTypeWriter() {
  if (cur_type_word_ && cur_type_word_->EffectStatus()) cur_type_word_->StopWord();
}

// One request at a time; once the server has taken an answer, no other is sent.
void UIRiskerTalkTip::OnAnswerTap(const TalkValue& answer) {
  if (click_ || asking_ || !risker_talk_value_.Data) return;
  asking_ = true;
  proto::C2S_RiskerEvent request;
  request.set_risker_id(risker_talk_value_.Data->RiskerID);
  request.set_risker_event_id(risker_talk_value_.Data->EventID);
  request.set_risker_event_logic_id(answer.index);
  // Copied out because the reply may come after the window has gone; the recent event and the
  // player's properties are still updated then.
  const int64_t risker_id = risker_talk_value_.Data->RiskerID;
  Call(request, kMasked, [window = Ref(this), answer, risker_id](const proto::S2C_RiskerEvent& reply) {
    // Cleared before the code is looked at, so that after a refusal the player can answer again.
    if (window) window->asking_ = false;
    if (!IsOk(reply.code())) return;
    if (answer.OptionRecent >= 1) {
      if (const Shared<RiskerInfoData> risker = PlayerDataManager::S().GetRiskerInfoById(risker_id)) {
        risker->AddRecent(MakeShared<RecentEvent>(risker_id, answer.OptionRecent));
      }
    }
    if (const Ref<UIPlayerInfo> info = UUIManager::S().GetUIWindow<UIPlayerInfo>(); info && info->IsVisable()) {
      info->RefreshProperties(true, true, false);
    }
    if (window) window->OnAnswerAccepted(answer);
  });
}

void UIRiskerTalkTip::OnAnswerAccepted(const TalkValue& answer) {
  click_ = true;
  // OnHide fires the guide's event only when this is set, so leaving without an accepted answer
  // fires none.
  receiver_msg_ = true;
  SetAnswersInteractable(false);
  ShowConsequences(answer);
  // The tips have already been started, so they appear even when the talk ends here. An answer
  // without any effect ends it too.
  if (answer.logicID.empty() || answer.logicID.front() == kEndsTalk) return HideRiskerTalk();
  StartCoroutine(*this, PlayAnswer(Ref(this), answer));
}

void UIRiskerTalkTip::SetAnswersInteractable(bool interactable) {
  for (AnswerRow& row : answer_rows_) row.button->SetInteractable(interactable);
}

Coroutine UIRiskerTalkTip::PlayAnswer(Ref<UIRiskerTalkTip> window, TalkValue answer) {
  const int count = window->answer_rows_.Count();
  // The rows vanish one after another: three of them take 0.2 + 0.2 + 0.15 = 0.55 seconds.
  for (int i = 0; i < count; ++i) {
    window->answer_rows_[i].Root()->SetActive(false);
    co_await Seconds(i + 1 < count ? kButtonHideGap : kButtonHideLast);
    if (!window) co_return;
  }
  const row::RiskerEvent& event = *window->risker_talk_value_.Config;
  const auto i = static_cast<size_t>(answer.index);
  // Emptied so that the old words are not seen when this bubble grows again for the reply.
  window->text_one_->SetText("");
  window->bubble_one_->GetNode().SetActive(false);
  Grow(*window->bubble_two_, kBubbleGrow);
  co_await Seconds(kBubbleGrow);
  if (!window) co_return;
  window->TypeInto(*window->text_two_, UAppliaction::S().Item(At(event.OptionSpeak, i)));
  while (window && window->cur_type_word_ && window->cur_type_word_->EffectStatus()) co_await NextFrame();
  if (!window) co_return;
  co_await Seconds(kLeadWordsHeld);
  if (!window) co_return;
  TweenScale(window->bubble_two_->GetNode(), Vec3(0), kBubbleGrow);
  co_await Seconds(kBubbleGrow);
  if (!window) co_return;
  // Switched off only after the shrinking has had its time, or it would vanish at once.
  window->bubble_two_->GetNode().SetActive(false);
  Grow(*window->bubble_one_, kBubbleGrow);
  if (window->talk_scene_.npc && !answer.animationStr.empty() && answer.animationStr != kNoAnimation) {
    window->talk_scene_.npc->PlayTrigger(answer.animationStr, sim::LayerType::Both);
  }
  window->TypeInto(*window->text_one_, UAppliaction::S().Item(answer.answerOperate));
  // Starts the countdown to closing; OnUpdate does the rest.
  window->start_time_ = static_cast<float>(Time::Real());
}

void UIRiskerTalkTip::ShowConsequences(const TalkValue& answer) {
  std::vector<std::string> tips;
  for (const int32_t id : answer.logicID) {
    const Ptr<const row::RiskerEventLogic> logic = FindRow<row::RiskerEventLogic>(id);
    // Effects without a row or without a tip text pass silently.
    if (logic && !logic->SuccessTips.empty()) tips.push_back(TipOf(*logic));
  }
  if (!tips.empty()) StartCoroutine(UAppliaction::S(), ShowTips(std::move(tips)));  // also after the talk closed
}

Coroutine UIRiskerTalkTip::ShowTips(std::vector<std::string> tips) {
  for (size_t i = 0; i < tips.size(); ++i) {
    // The wait stands between tips, not before the first: three tips come at 0, 0.5 and 1 second.
    if (i > 0) co_await Seconds(kSecondsBetweenTips);
    UUITipDrawer::S().ShowNotify(tips[i]);
  }
}

void UIRiskerTalkTip::OnUpdate() {
  // Done on every update, because the bubbles appear and go while the talk runs.
  KeepLeadBesideWords();
  // 0 means that no countdown is running.
  if (start_time_ == 0) return;
  // The answer is read for its whole time once it is all written: each letter takes at least a frame, so on a slow
  // machine the writing alone can outlast that time.
  if (cur_type_word_ && cur_type_word_->EffectStatus()) start_time_ = static_cast<float>(Time::Real());
  if (Time::Real() - start_time_ <= _waitToHideTime) return;
  // Cleared first, so that the next updates do not ask for the mask again while the window is
  // still closing.
  start_time_ = 0;
  HideRiskerTalk();
}

void UIRiskerTalkTip::HideRiskerTalk() {
  UUIManager::S().ShowBlackMask(
      kMaskSeconds,
      [window = Ref(this)] {
        // The window is hidden from the mask's callback, by which time it may already be gone.
        if (window) window->HideWindow();
      },
      kMaskSeconds);
}

bool UIRiskerTalkTip::GoBackByKey() {
  HideRiskerTalk();
  return true;
}

void UIRiskerTalkTip::OnHide() {
  UUIAutoGenWindow::OnHide();
  if (OnHideAction) OnHideAction();
  // The scene goes back to the gate however the window was closed, if there is a gate.
  if (const auto gate = UAppliaction::Get<CastleGate>()) gate->EndTalk(talk_scene_);
  if (receiver_msg_) UAppliaction::S().Runner().FireEvent(guide::TGuideEventType::RiskerEndEvent, {});
}

}  // namespace game
