#pragma once

#include <array>

#include "engine/canvas/ui.h"
#include "engine/scene/component.h"
#include "game/story/windows/vidoz/i_vidoz.h"

namespace game {

class UIVidozSentence;

// Page 0 of the diary book: five hidden sentences, each wiped open for a tear, and confirmed by the server. When all
// five are open their keywords colour in.
class UIVidozDiary : public Component, public IVidozPage {
 public:
  static constexpr int32_t kLines = 5;
  static constexpr float kFadeSeconds = 0.15f, kIconSize = 46, kLabelRise = 23, kLabelDrop = 40;

  void OnEnabled() override;

  int32_t Index() const override { return 0; }
  Coroutine Show() override;
  Coroutine Hide() override;
  void HideImmediately() override { GetNode().SetActive(false); }
  void Tick(float dt) override;
  void SetParent(IVidoz& parent) override;
  void RemoveFromParent(Node&) override { GetNode().Destroy(); }
  void OnUpdateUIData() override {}

  Ref<UIVidozSentence> Sentence(int32_t line) const;

 private:
  void SetUp();
  void InitPage();
  bool CanClick(int32_t line);
  bool CanDrag(int32_t line);
  void RequestUnlock(int32_t line);
  void OnUnlocked(int32_t line);
  void RefreshResLabel();
  void FadeHeader(float to);
  static Coroutine PlayCostLabel(Ref<UIVidozDiary> page, int32_t line);

  Ref<Image> _Photo, _ResImg;
  Ref<Text> _ResLabel;
  std::array<Ref<UIVidozSentence>, kLines> sentences;
  Ref<Node> _TipBg, _trConsumeItem;
  IVidoz* _vidozParent = nullptr;
  int32_t _consumeId = -1, _consumeNum = -1;
  int64_t _currentItemNum = 0;
  int32_t _curFadeNum = -1;
  int64_t _lastStorageNum = -1;
  bool set_up_ = false;
};

}  // namespace game
