/*
 * Hosts the diary and treasure pages as one book window and moves between them. A page reaches the
 * book as IVidoz: it hangs itself under the node from GetParent, sets the dot on its tab, and asks
 * for a leaf turn before it swaps what it shows. The book in turn holds its pages as IVidozPage,
 * in slots that share one index with the toggles and the dots. Opening, changing page, turning a
 * leaf and closing are coroutines.
 */
#pragma once

#include <array>

#include "game/story/windows/vidoz/i_vidoz.h"
#include "game/ui/window.h"

namespace game {

// The diary book: a book that opens, up to three page tabs with red dots, and the pages that it turns between.
class UIVidoz : public UUIAutoGenWindow, public IVidoz {
 public:
  // Sizes the page, toggle and dot arrays alike, so a larger number also needs further names in
  // the two initialiser lists below.
  static constexpr int32_t PAGE_NUM = 3;
  static constexpr float kOpenSeconds = 0.66f, kFadeSeconds = 0.15f, kTurnSeconds = 0.6f, kCloseSeconds = 1.2f;
  static constexpr std::string_view kDiaryTemplate = "UIWindows/UIVidozDiary";
  static constexpr std::string_view kTreasureTemplate = "UIWindows/UIVidozTreasure";

  void RegisterPage(Ref<IVidozPage> page);
  void UnRegisterPage(Ref<IVidozPage> page);
  // Plays its closing, and closes.
  void OnClickCloseBtn();
  Ref<IVidozPage> GetPage(int32_t index) const;
  void ShowPage(int32_t index);
  void SetDefaultPage();
  void HideCloseBtn(bool bHide);
  int32_t CurPage() const { return _curPage; }

  Ref<Node> GetParent() override { return TrPage; }
  // The treasure page passes true to go forward, and swaps its map inside onTurnEnd.
  void WaitForTurnEnd(bool bFromRightToLeft, std::function<void()> onTurnEnd) override;
  void ShowReddot(int32_t index, bool bshow) override;

 protected:
  void InitTemplate() override;
  void InitModel() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override;
  void OnUpdateUIData() override;
  bool NeedMaskTip() const override { return true; }

 private:
  void AddPageFromTemplate(std::string_view path);
  void OnToggleCallback(int32_t index, bool isOn);
  void SetTabsInteractable(bool interactable);
  void FadeGraphics(float to);
  // The coroutines are static and take the book as a Ref by value, so the handle is kept in the
  // coroutine's own frame across its waits.
  static Coroutine Opening(Ref<UIVidoz> book);
  static Coroutine ShowPageSequence(Ref<UIVidoz> book, int32_t index, int32_t previous);
  static Coroutine ChangePage(Ref<UIVidoz> book, int32_t from, int32_t to);
  static Coroutine TurnLeaf(Ref<UIVidoz> book, bool bFromRightToLeft, std::function<void()> onTurnEnd);
  static Coroutine Closing(Ref<UIVidoz> book);
  static bool IsSlot(int32_t index) { return index >= 0 && index < PAGE_NUM; }

  std::array<Ref<IVidozPage>, PAGE_NUM> _pageList;
  std::array<Control<Toggle>, PAGE_NUM> _toggleList{Control<Toggle>{this, "Tag01"}, Control<Toggle>{this, "Tag02"},
                                                    Control<Toggle>{this, "Tag03"}};
  std::array<Control<Node>, PAGE_NUM> _reddotList{Control<Node>{this, "Reddot1"}, Control<Node>{this, "Reddot2"},
                                                  Control<Node>{this, "Reddot3"}};
  // -1 stands for no page and fails IsSlot, which accepts 0 to 2.
  int32_t _curPage = -1;
  bool closing_ = false;
  std::vector<Ref<Graphic>> _vidozUIGraphics;
  Control<Node> AniOpen{this, "UI_vidozshu"};
  Control<Node> TrMain{this, "Vidoz"};
  Control<Node> AniPage{this, "UI_vidozshu_shuye"};
  Control<Node> TrPage{this, "Page"};
  std::array<Control<Node>, 4> leaves_{Control<Node>{this, "vidozshu_003"}, Control<Node>{this, "vidozshu_004"},
                                       Control<Node>{this, "vidozshu_005"}, Control<Node>{this, "vidozshu_006"}};
  Control<Button> CloseBtn{this, "CloseBtn"};
};

}  // namespace game
