/*
 * Runs the diary as a book with one page slot per tab, its opening, page changes, leaf turns and
 * closing played as coroutines. Pages come from templates and take the slot their own Index names.
 * A tab tap goes through ChangePage, which hides the old page, turns a leaf and then calls
 * ShowPage. _curPage ties these together: at -1 no page is current, so OnUpdate and OnUpdateUIData
 * reach none. The coroutines check their Ref again after a wait before touching the book.
 */
#include "game/story/windows/vidoz/ui_vidoz.h"

#include "engine/animation/animator.h"
#include "engine/canvas/graphics/graphic.h"
#include "engine/scene/time.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_manager.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"

namespace game {

REGISTER_WINDOW(UIVidoz);

namespace {

void SetAnimatorBool(Node& node, std::string_view name, bool value) {
  if (const Ref<Animator> animator = node.GetInTree<Animator>()) animator->SetBool(name, value);
}

}  // namespace

void UIVidoz::InitTemplate() {
  for (int32_t index = 0; index < PAGE_NUM; ++index) {
    Toggle& tab = *_toggleList[index];
    // Set silently so that preparing the tabs starts no page change. Each tab stays hidden until
    // RegisterPage fills its slot.
    tab.SetOnSilently(false);
    AddListener(*this, Ref<Toggle>(_toggleList[index]), [this, index](bool on) { OnToggleCallback(index, on); });
    tab.GetNode().SetActive(false);
    _reddotList[index]->SetActive(false);
  }
}

void UIVidoz::InitModel() {
  AddPageFromTemplate(kDiaryTemplate);
  AddPageFromTemplate(kTreasureTemplate);
  // Gathers what FadeGraphics fades along with the book: the graphics of the tabs and of the close
  // button, not those of the pages.
  for (const auto& tab : _toggleList) {
    for (const Ref<Graphic>& graphic : tab->GetNode().GetAllInTree<Graphic>()) _vidozUIGraphics.push_back(graphic);
  }
  for (const Ref<Graphic>& graphic : CloseBtn->GetNode().GetAllInTree<Graphic>()) _vidozUIGraphics.push_back(graphic);
  OnClick(CloseBtn, SoundID::EClickCancel, [this] { OnClickCloseBtn(); });
}

// The diary is the book's own page; the treasure maps are attached the same way, from a template of their own.
void UIVidoz::AddPageFromTemplate(std::string_view path) {
  const Shared<Template> source = ResourcesManager::S().TryLoad<Template>(path);
  const Ref<Node> instance = source ? source->Instantiate() : Ref<Node>();
  if (!instance) return Debuger::LogErrorFormat("UIVidoz: no page {0}", path);
  instance->SetParent(Ref<Node>(TrPage));
  const Ref<IVidozPage> page = instance->Get<IVidozPage>();
  if (!page) return Debuger::LogErrorFormat("UIVidoz: {0} is no page", path);
  RegisterPage(page);
}

// The first page to claim a slot keeps it; a later one with the same index, or one out of range,
// is logged and ignored. An accepted page starts hidden, and its tab appears.
void UIVidoz::RegisterPage(Ref<IVidozPage> page) {
  if (!page) return;
  const int32_t index = page->Index();
  if (!IsSlot(index)) return Debuger::LogErrorFormat("current page {0} error", index);
  if (_pageList[index]) return Debuger::LogErrorFormat("duplicated page {0}", index);
  _pageList[index] = page;
  page->HideImmediately();
  page->SetParent(*this);
  _toggleList[index]->GetNode().SetActive(true);
}

void UIVidoz::UnRegisterPage(Ref<IVidozPage> page) {
  if (!page) return;
  const int32_t index = page->Index();
  if (!IsSlot(index)) return Debuger::LogErrorFormat("current page {0} error", index);
  page->RemoveFromParent(*TrPage);
  _pageList[index] = nullptr;
  _toggleList[index]->GetNode().SetActive(false);
}

Ref<IVidozPage> UIVidoz::GetPage(int32_t index) const { return IsSlot(index) ? _pageList[index] : nullptr; }

void UIVidoz::OnShow() {
  UUIAutoGenWindow::OnShow();
  // Closing leaves this set, and while it is set neither the tabs nor the close button respond.
  closing_ = false;
  OnAnimBegin();
  StartCoroutine(*this, Opening(Ref(this)));
}

void UIVidoz::OnHide() {
  UUIAutoGenWindow::OnHide();
  // With no current page, the next Opening goes to the default page again.
  _curPage = -1;
}

Coroutine UIVidoz::Opening(Ref<UIVidoz> book) {
  book->TrMain->SetActive(false);
  book->AniPage->SetActive(false);
  AudioMgr::S().PlaySound(SoundID::S_Vidoz_Open);
  book->AniOpen->SetActive(true);
  SetAnimatorBool(*book->AniOpen, "close", false);
  co_await Seconds(kOpenSeconds);
  // The book may be destroyed during the wait, so nothing of it is touched before this check.
  if (!book) co_return;
  for (const auto& leaf : book->leaves_) leaf->SetActive(false);
  // Alpha drops to 0 before TrMain is shown, so the tabs fade in and do not flash up at full
  // strength.
  for (const Ref<Graphic>& graphic : book->_vidozUIGraphics) {
    if (graphic) graphic->SetAlpha(0);
  }
  book->TrMain->SetActive(true);
  book->FadeGraphics(1);
  if (book->_curPage == -1) book->SetDefaultPage();
  book->OnAllAniComplete();
}

void UIVidoz::FadeGraphics(float to) {
  for (const Ref<Graphic>& graphic : _vidozUIGraphics) {
    if (graphic) TweenAlpha(*graphic, to, kFadeSeconds);
  }
}

// ShowPage stores the index it shows, so the book reopens at the page last seen.
void UIVidoz::SetDefaultPage() { ShowPage(PlayerDataManager::S().VidozLastIndex); }

void UIVidoz::ShowPage(int32_t index) {
  // A remembered index outside the slots falls back to the first page.
  if (!IsSlot(index)) index = 0;
  const int32_t previous = _curPage;
  _curPage = index;
  PlayerDataManager::S().VidozLastIndex = index;
  // Silent, so that selecting the tab here does not come back through OnToggleCallback as a new
  // page change.
  _toggleList[index]->SetOnSilently(true);
  _toggleList[index]->SetInteractable(false);
  StartCoroutine(*this, ShowPageSequence(Ref(this), index, previous));
}

Coroutine UIVidoz::ShowPageSequence(Ref<UIVidoz> book, int32_t index, int32_t previous) {
  if (const Ref<IVidozPage> page = book->_pageList[index]) co_await page->Show();
  if (!book) co_return;
  if (IsSlot(previous)) book->_toggleList[previous]->SetInteractable(true);
  // Enables all tabs first and then locks the current one; the other way round its lock would be
  // lost. _curPage is read afresh because it may have changed while the page was showing.
  book->SetTabsInteractable(true);
  if (IsSlot(book->_curPage)) book->_toggleList[book->_curPage]->SetInteractable(false);
}

void UIVidoz::SetTabsInteractable(bool interactable) {
  for (const auto& tab : _toggleList) tab->SetInteractable(interactable);
}

void UIVidoz::OnToggleCallback(int32_t index, bool isOn) {
  // Ignores the tab being switched off, a tap on the page already shown, and taps while the book
  // closes.
  if (!isOn || index == _curPage || closing_) return;
  StartCoroutine(*this, ChangePage(Ref(this), _curPage, index));
}

Coroutine UIVidoz::ChangePage(Ref<UIVidoz> book, int32_t from, int32_t to) {
  // Going from page 0 to page 1 turns right to left, which fires the "left" trigger; going back
  // fires "right".
  const bool right_to_left = from < to;
  book->SetTabsInteractable(false);
  if (IsSlot(from)) book->_toggleList[from]->SetOnSilently(false);
  // The new tab is held off until ShowPage switches it on after the turn; meanwhile only its
  // animator shows it as chosen.
  book->_toggleList[to]->SetOnSilently(false);
  SetAnimatorBool(book->_toggleList[to]->GetNode(), "IsOn", true);
  if (IsSlot(from)) SetAnimatorBool(book->_toggleList[from]->GetNode(), "IsOn", false);
  if (const Ref<IVidozPage> page = book->GetPage(from)) co_await page->Hide();
  if (!book) co_return;
  // Cleared after Hide has finished, so the old page still ticks while it hides and nothing ticks
  // during the turn.
  book->_curPage = -1;
  book->WaitForTurnEnd(right_to_left, [book, to] {
    if (book) book->ShowPage(to);
  });
}

void UIVidoz::WaitForTurnEnd(bool bFromRightToLeft, std::function<void()> onTurnEnd) {
  StartCoroutine(*this, TurnLeaf(Ref(this), bFromRightToLeft, std::move(onTurnEnd)));
}

Coroutine UIVidoz::TurnLeaf(Ref<UIVidoz> book, bool bFromRightToLeft, std::function<void()> onTurnEnd) {
  AudioMgr::S().PlaySound(SoundID::S_Vidoz_Turn);
  for (const auto& leaf : book->leaves_) leaf->SetActive(true);
  // Hiding the button for the length of the turn keeps a click on it from starting Closing midway.
  book->HideCloseBtn(true);
  book->AniPage->SetActive(true);
  if (const Ref<Animator> animator = book->AniPage->GetInTree<Animator>()) {
    animator->SetTrigger(bFromRightToLeft ? "left" : "right");
  }
  co_await Seconds(kTurnSeconds);
  if (!book) co_return;
  book->AniPage->SetActive(false);
  book->HideCloseBtn(false);
  for (const auto& leaf : book->leaves_) leaf->SetActive(false);
  // Called after the full wait, once the leaf is hidden again; if the book is gone by then, it is
  // not called.
  if (onTurnEnd) onTurnEnd();
}

void UIVidoz::ShowReddot(int32_t index, bool bshow) {
  if (IsSlot(index)) _reddotList[index]->SetActive(bshow);
}

void UIVidoz::HideCloseBtn(bool bHide) { CloseBtn->GetNode().SetActive(!bHide); }

void UIVidoz::OnClickCloseBtn() {
  // closing_ lets just one Closing run, however often the button is clicked.
  if (!TrMain || closing_) return;
  closing_ = true;
  StartCoroutine(*this, Closing(Ref(this)));
}

Coroutine UIVidoz::Closing(Ref<UIVidoz> book) {
  AudioMgr::S().PlaySound(SoundID::S_Vidoz_Close);
  book->FadeGraphics(0);
  const Ref<IVidozPage> page = book->GetPage(book->_curPage);
  // The page is kept in a local first, so it can still be hidden while ticks to it stop at once.
  book->_curPage = -1;
  if (page) co_await page->Hide();
  if (!book) co_return;
  book->TrMain->SetActive(false);
  book->AniPage->SetActive(false);
  book->AniOpen->SetActive(true);
  SetAnimatorBool(*book->AniOpen, "close", true);
  // Leaves time for the cover's closing animation before the window is hidden.
  co_await Seconds(kCloseSeconds);
  if (book) book->HideWindow();
}

void UIVidoz::OnUpdate() {
  if (const Ref<IVidozPage> page = GetPage(_curPage)) page->Tick(Time::Delta());
}

void UIVidoz::OnUpdateUIData() {
  if (const Ref<IVidozPage> page = GetPage(_curPage)) page->OnUpdateUIData();
}

}  // namespace game
