/*
 * Runs a card draw in which the player picks a card and the server picks the reward. RefreshView
 * deals the pool face up, and RefreshBtnState chooses the prompt from the draws left and the wait
 * for the next one. Shuffle turns the cards down, and Gather pulls them together and spreads them
 * again before taps are accepted. ClickOneCard asks the server, and ShowDraw deals anew so that
 * the tapped card carries the reward the server chose. OnUpdate counts down the wait and returns
 * to RefreshView at its end.
 */
#include "game/story/windows/welfare/ui_online_reward.h"

#include "engine/base/global.h"
#include "engine/base/random.h"
#include "engine/scene/time.h"
#include "engine/tween/node_tweens.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/core/ext/display_text.h"
#include "game/core/res/resources_manager.h"
#include "game/core/time/timer_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/net/call.h"
#include "game/ui/ui_tools.h"
#include "game/ui/widgets/behaviours.h"

namespace game {
namespace {

enum CardSide { kFaceUp = 1, kFaceDown = 2 };
constexpr float kTurnSeconds = 0.3f, kTilt = 15, kEdgeOn = 90;
constexpr float kAfterTurnDown = 0.6f, kGatherSeconds = 0.5f, kGatherPause = 0.3f, kOthersTurnAfter = 0.5f;

// Both poses share the 15 degree tilt, so a turn between them changes only the angle about the y
// axis.
Vec3 Flat() { return Vec3(0, 0, kTilt); }
Vec3 EdgeOn() { return Vec3(0, kEdgeOn, kTilt); }

// Zero or less means that the wait is over.
double SecondsToNextDraw() {
  return (PlayerDataManager::S().onlineRewardEndTime - TimerManager::S().ServerTick()).TotalSeconds();
}

}  // namespace

REGISTER_WINDOW(UIOnlineReward);

std::vector<OnlineRewardData> UIOnlineReward::RandomSortList(const std::vector<OnlineRewardData>& list) {
  Random random(Global<Random>().Next());
  std::vector<OnlineRewardData> sorted;
  for (const OnlineRewardData& each : list) {
    // The upper bound lets the end be chosen too: with two entries already in, the third can go to
    // place 0, 1 or 2.
    const int at = random.Range(0, static_cast<int>(sorted.size()) + 1);
    sorted.insert(sorted.begin() + at, each);
  }
  return sorted;
}

void UIOnlineReward::InitModel() {
  SetWord(title_, "UI_Active_onlineReward_str9");
  SetWord(game::FindChild<Text>(shuffle_->GetNode(), "Text"), "UI_Active_onlineReward_str4");
  SetWord(please_select_, "UI_Active_onlineReward_str3");
  SetWord(no_times_, "UI_Active_onlineReward_str6");
  OnClick(close_, [this] { HideWindow(); });
  OnClick(back_, [this] { HideWindow(); });
  OnClick(shuffle_, [this] {
    AudioMgr::S().PlaySound(SoundID::CHOU_KA);
    StartCoroutine(*this, Shuffle());
  });
  // The layout decides how many cards there are. The list gets its full size before references
  // into it are taken, as growing it would move the cards.
  const int count = static_cast<int>(cards_->ChildCount());
  _cardList.resize(count);
  for (int i = 0; i < count; ++i) {
    OnlineRewardCard& card = _cardList[i];
    Node& child = *cards_->Child(i);
    card.cardIndex = i;
    card.card = child.Get<Image>();
    card.rectTrans = child.Get<UiRect>();
    // The place in the layout, to which Gather brings the card back.
    card.oldPos = card.rectTrans->AnchoredPosition();
    card._zheng = game::FindChild<Node>(child, "zheng");
    card._fan = game::FindChild<Node>(child, "fan");
    card._select = game::FindChild<Node>(child, "select");
    card._rewardIcon = game::FindChild<Image>(card._zheng, "icon");
    card._rewardNum = game::FindChild<Text>(card._zheng, "num");
    card.moveScript = child.Get<AnimationFloating>();
    if (!card.moveScript) card.moveScript = child.Add<AnimationFloating>();
    OnClick(child.Get<Button>(), [this, i] { ClickOneCard(i); });
  }
}

void UIOnlineReward::OnShow() {
  UUIAutoGenWindow::OnShow();
  SetHideMainCam(true);
  UITools::SetTopInfoStyle(TopInfoStyle::None, kKeepOrder);
  RefreshView();
}

void UIOnlineReward::OnUpdate() {
  _time -= Time::Delta();
  if (_time > 0) return;
  // Adding a second, instead of setting one, keeps the overshoot: at -0.02 the next check comes
  // after 0.98 seconds, so the checks do not drift.
  _time += 1;
  if (!_needRefreshTime) return;
  lastTime = SecondsToNextDraw();
  if (lastTime > 0) {
    SetWord(time_, "UI_Active_onlineReward_str2", ToTimeString(TimeSpan::FromSeconds(lastTime)));
  } else {
    // Cleared first, because RefreshView sets it again if there is still time to wait.
    _needRefreshTime = false;
    RefreshView();
  }
}

void UIOnlineReward::RefreshView() {
  _canClickCard = false;
  RefreshTimes();
  _curDataList = PlayerDataManager::S().GetNeedShowOnlineReward();
  // Only the cards get the random order. _curDataList keeps the order of the store, since ShowDraw
  // uses the server's answer as an index into it.
  DealCards(RandomSortList(_curDataList));
  SetCardState(kFaceUp, -1, -1);
  RefreshBtnState();
  for (const OnlineRewardCard& card : _cardList) ActiveSelfObject(card._select, false);
}

int UIOnlineReward::UsableCards() const { return static_cast<int>(std::min(_cardList.size(), _curDataList.size())); }

// With nine cards and six rewards, cards 0 to 5 are filled and 6 to 8 hidden. Rewards beyond the
// last card are not shown.
void UIOnlineReward::DealCards(const std::vector<OnlineRewardData>& list) {
  for (OnlineRewardCard& card : _cardList) {
    const bool dealt = card.cardIndex < std::ssize(list);
    ActiveSelfObject(card.rectTrans, dealt);
    if (dealt) card.SetData(list[card.cardIndex]);
  }
}

void UIOnlineReward::RefreshTimes() {
  const PlayerDataManager& store = PlayerDataManager::S();
  SetWord(have_times_, "UI_Active_onlineReward_str1",
          fmt::format(" {}/{}", store.getGiftCount, int64_t{store.allFreeGiftCount} + store.otherGiftCount));
}

void UIOnlineReward::RefreshBtnState() {
  const PlayerDataManager& store = PlayerDataManager::S();
  // Tested before the wait, so a player with no draws left sees no countdown. The sum is made in
  // 64 bits so that it cannot overflow.
  if (store.getGiftCount >= int64_t{store.allFreeGiftCount} + store.otherGiftCount) {
    _needRefreshTime = false;
    return SetBtnState(kNoTimes);
  }
  lastTime = SecondsToNextDraw();
  _needRefreshTime = lastTime > 0;
  if (!_needRefreshTime) return SetBtnState(kShuffle);
  // Makes the next OnUpdate write the time at once instead of up to a second later.
  _time = 0;
  SetBtnState(kWaitTime);
}

// Each prompt shows in exactly one state, so kNoPrompt hides all four.
void UIOnlineReward::SetBtnState(int state) {
  ActiveSelfObject(shuffle_, state == kShuffle);
  ActiveSelfObject(please_select_, state == kPleaseSelect);
  ActiveSelfObject(time_, state == kWaitTime);
  ActiveSelfObject(no_times_, state == kNoTimes);
}

void UIOnlineReward::SetCardState(int state, int index, int except) {
  for (OnlineRewardCard& card : _cardList) {
    if (index == -1 ? card.cardIndex != except : card.cardIndex == index) card.SetCardState(state);
  }
}

Coroutine UIOnlineReward::Shuffle() {
  SetCardState(kFaceDown, -1, -1);
  // Turning down takes two steps of 0.3 seconds, so the gathering begins when the backs are
  // showing.
  co_await Seconds(kAfterTurnDown);
  for (OnlineRewardCard& card : _cardList) {
    if (card.rectTrans->GetNode().IsActive()) StartCoroutine(*this, card.Gather(Ref(this)));
  }
}

Coroutine UIOnlineReward::OnlineRewardCard::Gather(Ref<UIOnlineReward> view) {
  // Takes the shuffle button away while the cards travel.
  view->SetBtnState(kNoPrompt);
  // The floating would otherwise move the card against the tweens.
  moveScript->StopMove();
  co_await TweenAnchoredPosition(*rectTrans, Vec2(0), kGatherSeconds);
  co_await Seconds(kGatherPause);
  co_await TweenAnchoredPosition(*rectTrans, oldPos, kGatherSeconds);
  // The window may have gone during the 1.3 seconds of moves and pause. The cards run this side by
  // side, and the first to finish opens the picking; the others set the same values again.
  if (!view) co_return;
  view->SetBtnState(kPleaseSelect);
  view->_canClickCard = true;
  moveScript->StartMove();
}

void UIOnlineReward::ClickOneCard(int index) {
  if (SecondsToNextDraw() > 0) return UUITipDrawer::S().ShowNotifyWord("UI_Active_onlineReward_str8");
  if (!_canClickCard) return UUITipDrawer::S().ShowNotifyWord("UI_Active_onlineReward_str7");
  // One request at a time: another tap would ask for a second draw and change _cardIndex before
  // the first answer is shown.
  if (_drawPending) return;
  _drawPending = true;
  // The request does not carry the chosen card; the index only tells ShowDraw where to show the
  // reward.
  _cardIndex = index;
  Call(proto::C2S_GetOnlineRewardWelfare(), [window = Ref(this)](const proto::S2C_GetOnlineRewardWelfare& reply) {
    if (!window) return;
    // Cleared before the result is checked, so the player can tap again after a refused draw.
    window->_drawPending = false;
    if (IsOk(reply.result())) window->ShowDraw(reply.select_idx());
  });
}

void UIOnlineReward::ShowDraw(int32_t select_index) {
  _canClickCard = false;
  // Both indexes are used on lists of the pool's size, and _cardIndex on the cards as well. If
  // either is out of range, the view starts over.
  if (select_index < 0 || select_index >= std::ssize(_curDataList) || _cardIndex >= UsableCards()) {
    LogError("the online reward {} is outside the pool of {}", select_index, _curDataList.size());
    return RefreshView();
  }
  _SeverSelectIndex = select_index;
  const OnlineRewardData won = _curDataList[select_index];
  std::vector<OnlineRewardData> list = RandomSortList(_curDataList);
  // The list is a reordered copy of the pool that holds the reward, so a match is found. Entries
  // with the same item and number look alike, so the first will do.
  const auto at = std::ranges::find_if(
      list, [&](const OnlineRewardData& each) { return each.itemID == won.itemID && each.num == won.num; });
  // If the reward lies at place 4 and card 1 was tapped, entries 1 and 4 change places.
  std::iter_swap(at, list.begin() + _cardIndex);
  DealCards(list);
  SetCardState(kFaceUp, _cardIndex, -1);
  DelayCall(kOthersTurnAfter, [this] {
    // The tapped card is spared, as it has already turned up.
    SetCardState(kFaceUp, -1, _cardIndex);
    ActiveSelfObject(_cardList[_cardIndex]._select, true);
    RefreshTimes();
    RefreshBtnState();
  });
}

void UIOnlineReward::OnlineRewardCard::SetData(const OnlineRewardData& data) {
  _rewardData = data;
  const auto item = FindRow<row::Item>(data.itemID);
  if (item) _rewardIcon->SetSprite(ResourcesManager::S().LoadItemIcon(item->IconRes));
  SetText(_rewardNum, std::to_string(data.num));
}

// Puts both sides into the starting pose of the turn, whatever they showed before: to end face
// down, the front starts flat and the back edge-on.
void UIOnlineReward::OnlineRewardCard::SetCardState(int state) {
  _state = state;
  ActiveSelfObject(_zheng, true);
  ActiveSelfObject(_fan, true);
  if (state == kFaceDown) {
    _zheng->SetLocalRotation(FromEuler(Flat()));
    _fan->SetLocalRotation(FromEuler(EdgeOn()));
    ToBack();
  } else if (state == kFaceUp) {
    _zheng->SetLocalRotation(FromEuler(EdgeOn()));
    _fan->SetLocalRotation(FromEuler(Flat()));
    ToFront();
  }
}

void UIOnlineReward::OnlineRewardCard::ToFront() { Turn(*_fan, *_zheng, kFaceUp); }

void UIOnlineReward::OnlineRewardCard::ToBack() { Turn(*_zheng, *_fan, kFaceDown); }

void UIOnlineReward::OnlineRewardCard::Turn(Node& away, Node& toward, int state) {
  moveScript->StopMove();
  _state = state;
  Sequence(*card)
      .Append(TweenLocalRotation(away, EdgeOn(), kTurnSeconds))
      .Append(TweenLocalRotation(toward, Flat(), kTurnSeconds))
      .OnComplete([floating = moveScript] {
        // The card may be destroyed during the 0.6 seconds of turning, so the script is tested
        // before the floating resumes.
        if (floating) floating->StartMove();
      });
}

}  // namespace game
