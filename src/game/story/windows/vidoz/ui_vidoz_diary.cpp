/*
 * Runs the diary page: it decides which sentences may be wiped, asks the server to open a finished
 * one and plays the price that was paid. Show rebuilds all sentences from PlayerDataManager and
 * gives them callbacks; a press then goes through CanClick, the start of a drag through CanDrag,
 * and a completed wipe through RequestUnlock. The reply updates the store first and the page
 * second, since the page may be gone by then. Tick watches the number of tears held and keeps the
 * tab's dot up to date.
 */
#include "game/story/windows/vidoz/ui_vidoz_diary.h"

#include "engine/base/text.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/text.h"
#include "engine/canvas/ui.h"
#include "engine/canvas/ui_tweens.h"
#include "engine/scene/component_type.h"
#include "engine/tween/node_tweens.h"
#include "game/castle/gates/castle_gate.h"
#include "game/config/rows.h"
#include "game/config/rules/system_open_manager.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/data/player_data_manager.h"
#include "game/net/call.h"
#include "game/story/vidoz_red_point_checker.h"
#include "game/story/windows/vidoz/ui_vidoz_sentence.h"
#include "game/ui/ext/nodes.h"
#include "game/ui/input/gestures.h"
#include "game/ui/tips/uui_simple_item_info.h"
#include "game/ui/ui_tools.h"
#include "game/ui/uui_tip_drawer.h"

namespace game {

REGISTER_COMPONENT(UIVidozDiary);

void UIVidozDiary::OnEnabled() {
  // The page is enabled again at later visits, and a second SetUp would register the icon's tap
  // once more.
  if (!set_up_) SetUp();
}

void UIVidozDiary::SetParent(IVidoz& parent) {
  // A plain pointer without ownership; Tick does nothing while it is null.
  _vidozParent = &parent;
  GetNode().SetParent(parent.GetParent());
}

Ref<UIVidozSentence> UIVidozDiary::Sentence(int32_t line) const {
  return line >= 1 && line <= kLines ? sentences[line - 1] : nullptr;
}

// Once, when the page first shows: the price, the tears held and the tear's icon with its tip.
void UIVidozDiary::SetUp() {
  set_up_ = true;
  Node& node = GetNode();
  _Photo = FindChild<Image>(node, "Photo");
  _ResImg = FindChild<Image>(node, "ResImg");
  _ResLabel = FindChild<Text>(node, "ResLabel");
  _TipBg = node.FindBelow("TipBg");
  _trConsumeItem = node.FindBelow("ConsumeItem");
  for (int32_t line = 1; line <= kLines; ++line) {
    sentences[line - 1] = FindChild<UIVidozSentence>(node, fmt::format("Sentence{0}", line));
  }
  // The price is written as item id, bar, count: "7|10" means ten of item 7. Without exactly two
  // parts both fields stay at -1, and a part that is not a number becomes -1 as well.
  const std::vector<std::string_view> cost = Split(Constants()->VidOz_Dairy_Item, '|');
  if (cost.size() == 2) {
    _consumeId = ParseNumber<int32_t>(cost[0]).value_or(-1);
    _consumeNum = ParseNumber<int32_t>(cost[1]).value_or(-1);
  }
  RefreshResLabel();
  // Without a valid item there is no icon to set and no tip to open.
  if (!_ResImg || _consumeId < 0) return;
  UITools::SetItemSprite(_ResImg, _consumeId);
  _ResImg->Rect().SetSize({kIconSize, kIconSize});
  const Ref<Node> holder = _ResImg->GetNode().Parent();
  if (!holder) return;
  // The tap may come after the page or its icon is gone, so the callback holds a Ref and tests
  // both.
  OnMouseSingleClick(*this, holder, [page = Ref(this)] {
    if (!page || !page->_ResImg) return;
    UUISimpleItemInfo::Show(page->_ResImg,
                            UUISimpleItemInfo::Builder().SetItemId(page->_consumeId).SetParent(page->_TipBg));
  });
}

void UIVidozDiary::RefreshResLabel() {
  if (_consumeId < 0) return;
  _currentItemNum = PlayerDataManager::S().GetItemNumByType(_consumeId);
  if (_ResLabel) _ResLabel->SetText(std::to_string(_currentItemNum));
}

void UIVidozDiary::InitPage() {
  // Runs at each Show and drops a claim left by a half-finished wipe; otherwise CanDrag would go
  // on refusing the other sentences.
  _curFadeNum = -1;
  const PlayerDataManager& store = PlayerDataManager::S();
  const bool all = store.IsAllVidozLinesUnlocked();
  for (int32_t line = 1; line <= kLines; ++line) {
    const Ref<UIVidozSentence> sentence = Sentence(line);
    if (!sentence) continue;
    sentence->Show(
        store.CheckVidozDiaryLineUnlock(line), all, [this, line] { return CanClick(line); },
        [this, line] { return CanDrag(line); });
    // The claim is released as soon as the request is sent, so the next sentence can be wiped
    // without waiting for the server's answer.
    sentence->OnSentenceFadeEnd = [this, line] {
      RequestUnlock(line);
      _curFadeNum = -1;
    };
  }
  if (_trConsumeItem) _trConsumeItem->SetActive(false);
}

// Asked on each press. An open line cannot be wiped again, and with no valid price a locked one is
// free to wipe. The count is read anew first: at a price of 10, holding 9 shows the tip and
// refuses, holding 10 passes. Nothing is deducted here.
bool UIVidozDiary::CanClick(int32_t line) {
  if (PlayerDataManager::S().CheckVidozDiaryLineUnlock(line)) return false;
  if (_consumeId < 0) return true;
  RefreshResLabel();
  if (_currentItemNum >= _consumeNum) return true;
  UUITipDrawer::S().ShowNotifyWord("UI_Vidoz_DiaryTearNotEnough");
  return false;
}

bool UIVidozDiary::CanDrag(int32_t line) {
  if (_curFadeNum == -1) {
    _curFadeNum = line;
    return true;
  }
  if (_curFadeNum == line) return true;
  UUITipDrawer::S().ShowNotifyWord("UI_Vidoz_DiaryScentenceNoFinish");
  return false;
}

void UIVidozDiary::RequestUnlock(int32_t line) {
  proto::C2S_DiaryUnlockLine request;
  request.set_line_num(line);
  Call(request, [page = Ref(this), line](const proto::S2C_DiaryUnlockLine& reply) {
    if (IsOk(reply.code())) {
      PlayerDataManager& store = PlayerDataManager::S();
      // The list must hold a line once, and a repeated success must not run the unlock rules
      // again.
      if (!store.CheckVidozDiaryLineUnlock(line)) {
        store.VidozDiaryUnLockLines.push_back(line);
        SystemOpenManager::S().OnVidozUnLock();
      }
      // Must follow the push above: OnUnlocked asks whether all lines are open, and the line just
      // opened would not count yet.
      if (page) page->OnUnlocked(line);
      if (const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>())
        gate->FireEvent(CastleGateEvent::VidozUnLockLineEnd);
    } else if (page) {
      // The dust goes back over a line that the server did not open, so that it can be wiped again.
      if (const Ref<UIVidozSentence> sentence = page->Sentence(line)) sentence->Lock();
    }
  });
}

void UIVidozDiary::OnUnlocked(int32_t line) {
  RefreshResLabel();
  // True here when the last missing line has opened, so the keywords fade to their colour in view.
  // On later visits InitPage passes the same state and they are coloured from the start.
  if (PlayerDataManager::S().IsAllVidozLinesUnlocked()) {
    for (const Ref<UIVidozSentence>& sentence : sentences) {
      if (sentence) sentence->FadeSentenceColor();
    }
  }
  StartCoroutine(*this, PlayCostLabel(Ref(this), line));
}

// "-10" with the tear's icon rises over the sentence, swells, settles and sinks away.
Coroutine UIVidozDiary::PlayCostLabel(Ref<UIVidozDiary> page, int32_t line) {
  const Ref<UIVidozSentence> sentence = page->Sentence(line);
  if (!page->_trConsumeItem || !sentence) co_return;
  // A copy is animated and destroyed at the end, so the hidden original stays as it is and labels
  // of two quick unlocks can overlap.
  const Ref<Node> label = page->_trConsumeItem->Clone(page->_trConsumeItem->Parent());
  label->SetActive(true);
  if (const Ref<Image> icon = FindChild<Image>(*label, "Icon")) {
    icon->SetAlpha(1);
    UITools::SetItemSprite(icon, page->_consumeId);
    icon->Rect().SetSize({kIconSize, kIconSize});
  }
  if (const Ref<Text> text = FindChild<Text>(*label, "Text")) {
    text->SetAlpha(1);
    text->SetText(fmt::format("-{0}", page->_consumeNum));
  }
  const Vec3 at = sentence->GetNode().LocalPosition();
  const float half = sentence->GetNode().Get<UiRect>()->Height() / 2;
  // Starts above the sentence's upper edge, if its pivot is at mid-height: at y 100 with a height
  // of 60 the label is put at 100 + 30 + 23 = 153, and later sinks by 40 to 113.
  label->SetLocalPosition({at.x, at.y + half + kLabelRise, at.z});
  label->SetLocalScale(Vec3(0.5f));
  co_await TweenScale(*label, Vec3(1.2f), 0.2f);
  // The label can be destroyed during a wait, so it is tested after each one before it is touched
  // again.
  if (!label) co_return;
  co_await TweenScale(*label, Vec3(1), 0.1f);
  if (!label) co_return;
  co_await TweenLocalPosition(*label, label->LocalPosition() - Vec3(0, kLabelDrop, 0), 0.5f);
  if (label) label->Destroy();
}

void UIVidozDiary::Tick(float) {
  if (_consumeId < 0 || !_vidozParent) return;
  const int64_t held = PlayerDataManager::S().GetItemNumByType(_consumeId);
  // The red dot check runs just when the count has changed. The field starts at -1, so a first
  // count of 0 is reported too.
  if (held == _lastStorageNum) return;
  _lastStorageNum = held;
  _vidozParent->ShowReddot(Index(), VidozRedPointChecker::CheckScentenceAvailable());
}

void UIVidozDiary::FadeHeader(float to) {
  for (Graphic* graphic : std::initializer_list<Graphic*>{_Photo.get(), _ResImg.get(), _ResLabel.get()}) {
    if (graphic) TweenAlpha(*graphic, to, kFadeSeconds);
  }
}

Coroutine UIVidozDiary::Show() {
  for (Graphic* graphic : std::initializer_list<Graphic*>{_Photo.get(), _ResImg.get(), _ResLabel.get()}) {
    if (graphic) graphic->SetAlpha(0);
  }
  GetNode().SetActive(true);
  FadeHeader(1);
  // Needs the sentences that SetUp collected when the page was enabled, so the node is activated
  // before this.
  InitPage();
  for (const Ref<UIVidozSentence>& sentence : sentences) {
    if (sentence) sentence->FadeIn(kFadeSeconds);
  }
  co_await Seconds(kFadeSeconds);
}

Coroutine UIVidozDiary::Hide() {
  FadeHeader(0);
  for (const Ref<UIVidozSentence>& sentence : sentences) {
    if (sentence) sentence->FadeOut(kFadeSeconds);
  }
  co_await Seconds(kFadeSeconds);
  // Waits for the fades to end, as an earlier switch-off would cut them short.
  GetNode().SetActive(false);
}

}  // namespace game
