// A sentence of the diary, wiped open with a finger, and its lines, which reveal their text behind a front of dust.
#pragma once

#include <functional>

#include "engine/audio/audio.h"
#include "engine/canvas/events.h"
#include "engine/canvas/ui.h"
#include "engine/scene/component.h"
#include "game/core/prelude.h"
#include "game/ui/text/text_utils.h"

namespace game {

class UIParticleCtrl;

// One line of text. Left of its front the text shows; right of it the dust lies.
class UIVidozDiaryLine : public Component {
 public:
  static constexpr float kColorFadeSeconds = 0.5f, kRevealEnd = 1.1f;
  static constexpr std::string_view kTextShader = "Game/UIDiaryText", kMovePoint = "_MovePoint";

  void OnCreated() override;
  void OnUpdate() override;

  // Moves the front to that screen x.
  void ShowLine(float screenX);
  void ShowAllText();
  void ShowAllParticle();
  void ShowColoredStr();
  void FadeStr();
  void FadeIn(float duration);
  void FadeOut(float duration);
  void HideStallEffect();
  void StartFade();
  // The screen x of the text's left end, and that of its right end.
  float ScreenLeft() const;
  float ScreenRight() const;
  float Front() const { return front_; }
  Ref<UIParticleCtrl> ParticleCtrl() const { return particleCtrl; }
  const std::string& NoColorStr() const { return noColorStr; }
  const std::string& ShownText() const;
  // The front the text's material holds, in screen pixels.
  Vec4 MovePoint() const;

  std::string dicKey;
  float speed = 1;
  std::function<void()> OnLineFadeEnd;
  FIELDS(dicKey, speed)

 private:
  const Shared<Material>& TextMat();
  void SetFront(Vec4 movePoint, float moveX);
  void PlaceDust(float screenX);

  Ref<Text> text_;
  Shared<Material> textMat;
  Ref<UiRect> dust_;
  // The motes over the dust, drawn only right of the front.
  Ref<UIParticleCtrl> particleCtrl;
  Ref<Node> mofaziStall;
  std::vector<TextUtils::SegmentColor> colorList;
  std::string noColorStr, coloredStr;
  Color originColor, targetColor;
  float front_ = 0;
  float fade_start_ = -1;
  float color_fade_start_ = -1;
};

// A sentence: its lines, wiped from left to right while it is locked.
class UIVidozSentence : public Component, public PointerDownHandler, public DragHandler {
 public:
  static constexpr int kSoundStopFrames = 5;
  static constexpr float kEndSlack = 5, kEndBeyond = 15;
  static constexpr std::string_view kDustEffect = "Effects/UIEffect_MOFAZI_1";

  void OnCreated() override;
  void OnUpdate() override;
  void OnPointerDown(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

  void Show(bool bShow, bool bAllUnlock, std::function<bool()> checkCanClick, std::function<bool()> checkCanDrag);
  void FadeIn(float duration);
  void FadeOut(float duration);
  void FadeSentenceColor();
  void StartFade();
  const std::vector<Ref<UIVidozDiaryLine>>& Lines() const { return lines; }
  bool IsHidden() const { return bHide; }
  bool ReachedEnd() const { return reachEnd; }
  // Locked again, after the server refused to open it.
  void Lock();

  std::string dicKey;
  std::function<void()> OnSentenceFadeEnd;
  FIELDS(dicKey)

 private:
  void Reset();
  float EndX();
  void MoveFinger(float screenX);

  std::vector<Ref<UIVidozDiaryLine>> lines;
  bool bHide = true;
  bool bAllUnlock = false;
  std::function<bool()> CheckCanClick, CheckCanDrag;
  float curPointer = -1;
  bool canDrag = false, reachEnd = false;
  Vec2 endPoint{0, 0};
  int stopDragContDown = 0;
  SoundHandle wipe_sound_;
  Ref<Node> mofaziStall;
};

}  // namespace game
