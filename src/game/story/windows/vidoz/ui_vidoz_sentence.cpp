/*
 * Reveals diary text behind a moving front, set as a screen x. A sentence turns pointer events
 * into that front and hands it to its lines; a line passes it on to its text material, its motes
 * and the width of its dust. A press and the start of a drag each ask the owner for leave through
 * a callback, and OnDrag reports the finished wipe through OnSentenceFadeEnd. The owner then
 * leaves the sentence open or calls Lock to start over. A line can also run its reveal by itself,
 * timed in OnUpdate from StartFade.
 */
#include "game/story/windows/vidoz/ui_vidoz_sentence.h"

#include "engine/canvas/text/text.h"
#include "engine/canvas/ui.h"
#include "engine/canvas/ui_tweens.h"
#include "engine/platform/screen.h"
#include "engine/render/material.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/res/resources_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/ui/widgets/motion/ui_particles.h"

namespace game {

REGISTER_COMPONENT(UIVidozDiaryLine);
REGISTER_COMPONENT(UIVidozSentence);

namespace {

// Gives null when the template cannot be loaded, so users of the effect test it first.
Ref<Node> MakeDustEffect(Node& parent) {
  const Shared<Template> source = ResourcesManager::S().TryLoad<Template>(UIVidozSentence::kDustEffect);
  const Ref<Node> effect = source ? source->Instantiate() : Ref<Node>();
  if (effect) effect->SetParent(&parent);
  return effect;
}

// Puts a UI node's pivot at a screen point.
void MoveTo(Node& node, Vec2 screen) {
  if (const Ref<UiRect> rect = node.Get<UiRect>()) rect->MoveToScreenPoint(screen);
}

// Does not clamp: share 0 gives from, 1 gives to, and the caller keeps it within that range.
Color Blend(Color from, Color to, float share) { return from + (to - from) * share; }

}  // namespace

void UIVidozDiaryLine::OnCreated() {
  Node& node = GetNode();
  const Ref<Node> text = node.FindBelow("Text");
  text_ = text ? text->Get<Text>() : nullptr;
  const Ref<Node> dust = node.FindBelow("Dust");
  dust_ = dust ? dust->Get<UiRect>() : nullptr;
  particleCtrl = node.GetInTree<UIParticleCtrl>();
  if (particleCtrl) {
    // The motes are drawn inside the canvas with their own material, which carries the front.
    for (const Ref<ParticleEmitter>& emitter : particleCtrl->GetNode().GetAllInTree<ParticleEmitter>()) {
      emitter->GetNode().GetOrAdd<UIBillboardParticle>()->SetParticleSystem(emitter);
    }
  }
  if (!text_) return;
  // The words must be in place before the tags are read out of them. The line then shows the plain
  // string and keeps the coloured one for when the whole diary is open.
  if (!dicKey.empty()) text_->SetText(UAppliaction::S().Item(dicKey));
  const std::string tagged(text_->GetText());
  colorList = TextUtils::FilterColorInfo(tagged, noColorStr).value_or(std::vector<TextUtils::SegmentColor>{});
  coloredStr = TextUtils::FormatColoredStr(noColorStr, colorList);
  text_->SetText(noColorStr);
  originColor = text_->GetColor();
  // The first segment's colour is the target for the whole fade; with no segments the target
  // equals the original colour and nothing visibly changes.
  targetColor = colorList.empty() ? originColor : TextUtils::HexStrToColor(colorList.front().colorStr);
}

const std::string& UIVidozDiaryLine::ShownText() const {
  // The function returns a reference, so the empty case needs a string that outlives the call.
  static const std::string kNone;
  return text_ ? text_->GetText() : kNone;
}

float UIVidozDiaryLine::ScreenLeft() const {
  const UiRect& rect = *GetNode().Get<UiRect>();
  const Box2 box = rect.LocalBox();
  return rect.LocalToScreen({box.min.x, box.Center().y}).x;
}

float UIVidozDiaryLine::ScreenRight() const {
  const UiRect& rect = *GetNode().Get<UiRect>();
  const Box2 box = rect.LocalBox();
  // Ends at the words, not at the box: text 300 wide in a box of 500 ends at 300, and text that
  // wants 620 ends at 500.
  const float width = text_ ? std::min(text_->PreferredWidth(), box.Size().x) : box.Size().x;
  return rect.LocalToScreen({box.min.x + width, box.Center().y}).x;
}

// The text's own copy of its material, which carries the front: the shader draws the text only left of it.
const Shared<Material>& UIVidozDiaryLine::TextMat() {
  // Made at the first use and kept. A copy is needed because moving the front in a shared material
  // would move it for other texts that use it. Without a text the result is null, which SetFront
  // tests.
  if (!textMat && text_) {
    const Shared<Material>& shared = text_->GetMaterial();
    textMat = shared ? MakeShared<Material>(*shared) : MakeShared<Material>(kTextShader);
    textMat->shader = Shader::Find(kTextShader);
    text_->SetMaterial(textMat);
  }
  return textMat;
}

Vec4 UIVidozDiaryLine::MovePoint() const { return textMat ? textMat->GetVector(kMovePoint) : Vec4(0); }

// The dust covers the line from the front to its right end.
void UIVidozDiaryLine::PlaceDust(float screenX) {
  if (!dust_) return;
  const UiRect& rect = *GetNode().Get<UiRect>();
  const Box2 box = rect.LocalBox();
  const float left = rect.LocalToScreen({box.min.x, 0}).x, right = rect.LocalToScreen({box.max.x, 0}).x;
  // The share still covered: for a line from 100 to 500 and a front at 200 it is 300 / 400 = 0.75.
  // A front left of the line gives 1, one past its end gives 0, and a line with no width on screen
  // gives 0 instead of dividing by zero.
  const float share = right > left ? std::clamp((right - screenX) / (right - left), 0.f, 1.f) : 0;
  dust_->SetWidth(rect.Width() * share);
  dust_->GetNode().SetActive(share > 0);
}

// The one place that moves text, motes and dust together. The text takes its own point because
// ShowAllText puts it further out than the other two.
void UIVidozDiaryLine::SetFront(Vec4 movePoint, float moveX) {
  front_ = movePoint.x;
  if (const Shared<Material>& material = TextMat()) material->SetVector(kMovePoint, movePoint);
  if (particleCtrl) particleCtrl->SetBlendX(moveX);
  PlaceDust(moveX);
}

void UIVidozDiaryLine::ShowLine(float screenX) {
  const float y = GetNode().Get<UiRect>()->LocalToScreen({0, 0}).y;
  SetFront({screenX, y, 0, 0}, screenX);
}

void UIVidozDiaryLine::ShowAllText() {
  const float width = static_cast<float>(Screen::Size().x);
  // On a screen 1920 wide the text's front goes to 2880, well past the right edge, while motes and
  // dust get 1920.
  SetFront({1.5f * width, 0, 0, 0}, width);
}

void UIVidozDiaryLine::ShowAllParticle() {
  if (particleCtrl) particleCtrl->ResetMat();
  // A front at the screen's left edge leaves the dust at full width for a line that lies on the
  // screen.
  SetFront({0, 0, 0, 0}, 0);
}

void UIVidozDiaryLine::ShowColoredStr() {
  if (text_) text_->SetText(coloredStr);
}

void UIVidozDiaryLine::FadeStr() {
  if (!text_) return;
  // Switches to the tagged text but in the original colour, so there is no jump before OnUpdate
  // starts to blend.
  text_->SetText(TextUtils::SetColoredColor(coloredStr, originColor, colorList));
  color_fade_start_ = Time::Now();
}

void UIVidozDiaryLine::FadeIn(float duration) {
  if (text_) {
    text_->SetAlpha(0);
    TweenAlpha(*text_, 1, duration);
  }
  if (dust_) {
    if (const Ref<Graphic> dust = dust_->GetNode().Get<Graphic>()) {
      // Fades back to the alpha the dust had, say 0.6. After a completed FadeOut that is 0, which
      // would keep the dust invisible, so 1 is used instead.
      const float alpha = dust->GetColor().a > 0 ? dust->GetColor().a : 1;
      dust->SetAlpha(0);
      TweenAlpha(*dust, alpha, duration);
    }
  }
  if (particleCtrl) particleCtrl->FadeIn(duration);
}

void UIVidozDiaryLine::FadeOut(float duration) {
  if (text_) TweenAlpha(*text_, 0, duration);
  if (dust_) {
    if (const Ref<Graphic> dust = dust_->GetNode().Get<Graphic>()) TweenAlpha(*dust, 0, duration);
  }
  if (particleCtrl) particleCtrl->FadeOut(duration);
}

void UIVidozDiaryLine::HideStallEffect() {
  if (mofaziStall) mofaziStall->SetActive(false);
}

void UIVidozDiaryLine::StartFade() {
  // Only sets the clock and the effect; OnUpdate does the reveal. A call during a running reveal
  // starts it from the left again and reuses the effect.
  fade_start_ = Time::Now();
  if (!mofaziStall) mofaziStall = MakeDustEffect(GetNode());
}

void UIVidozDiaryLine::OnUpdate() {
  // Stands before the early return below, so the colour fade runs without a reveal. After 0.25 of
  // its 0.5 seconds the share is 0.5.
  if (color_fade_start_ >= 0 && text_) {
    const float share = std::min((Time::Now() - color_fade_start_) / kColorFadeSeconds, 1.f);
    text_->SetText(TextUtils::SetColoredColor(coloredStr, Blend(originColor, targetColor, share), colorList));
    if (share >= 1) color_fade_start_ = -1;
  }
  if (fade_start_ < 0) return;
  const float progress = (Time::Now() - fade_start_) * speed;
  // Progress 1 is the end of the words, and the front runs a tenth further: for text from 100 to
  // 500 it nears 540. At speed 1 this takes 1.1 seconds, at speed 2 it takes 0.55.
  if (progress < kRevealEnd) {
    const float left = ScreenLeft();
    const float x = std::max(0.f, left + progress * (ScreenRight() - left));
    ShowLine(x);
    if (mofaziStall) MoveTo(*mofaziStall, {x, GetNode().Get<UiRect>()->LocalToScreen({0, 0}).y});
    return;
  }
  // The state is cleared before the callback, so a callback that calls StartFade on this line
  // begins a fresh reveal that nothing here overwrites.
  fade_start_ = -1;
  if (mofaziStall) mofaziStall->Destroy();
  mofaziStall = nullptr;
  if (OnLineFadeEnd) OnLineFadeEnd();
}

void UIVidozSentence::OnCreated() { lines = GetNode().GetAllInTree<UIVidozDiaryLine>(); }

void UIVidozSentence::Show(bool bShow, bool all_unlocked, std::function<bool()> checkCanClick,
                           std::function<bool()> checkCanDrag) {
  // The argument says whether the sentence is open and the field whether it is covered. Reset
  // reads both flags, so they are set first.
  bHide = !bShow;
  bAllUnlock = all_unlocked;
  CheckCanClick = std::move(checkCanClick);
  CheckCanDrag = std::move(checkCanDrag);
  Reset();
}

void UIVidozSentence::Reset() {
  // Below any x on the screen, so the first drag counts as a move forward even at the left edge.
  curPointer = -1;
  for (const Ref<UIVidozDiaryLine>& line : lines) {
    if (!line) continue;
    bHide ? line->ShowAllParticle() : line->ShowAllText();
    line->HideStallEffect();
    if (bAllUnlock) line->ShowColoredStr();
  }
}

// Dust over it again and a fresh wipe, for a line that the server would not open.
void UIVidozSentence::Lock() {
  bHide = true;
  // OnDrag ignores everything while reachEnd is set, so a new wipe needs it cleared. With canDrag
  // false too, the player must press again and pass the owner's check.
  reachEnd = false;
  canDrag = false;
  Reset();
}

void UIVidozSentence::FadeIn(float duration) {
  for (const Ref<UIVidozDiaryLine>& line : lines) {
    if (line) line->FadeIn(duration);
  }
}

void UIVidozSentence::FadeOut(float duration) {
  for (const Ref<UIVidozDiaryLine>& line : lines) {
    if (line) line->FadeOut(duration);
  }
}

void UIVidozSentence::FadeSentenceColor() {
  for (const Ref<UIVidozDiaryLine>& line : lines) {
    if (line) line->FadeStr();
  }
}

void UIVidozSentence::StartFade() {
  if (!lines.empty() && lines.front()) lines.front()->StartFade();
}

// The answer holds until the next press, so a refusal shows its tip once and not at every drag
// event. Without a callback the press is allowed.
void UIVidozSentence::OnPointerDown(PointerEvent&) { canDrag = !CheckCanClick || CheckCanClick(); }

void UIVidozSentence::OnBeginDrag(PointerEvent& event) {
  // Not asked after a refused press: the diary's CanDrag claims the turn for this sentence, and a
  // claim without a wipe would block the others.
  if (canDrag && CheckCanDrag) canDrag = CheckCanDrag();
  if (!mofaziStall) mofaziStall = MakeDustEffect(GetNode());
  // A drag taken up again left of the front does not pull the effect back over text already
  // revealed.
  if (mofaziStall && event.position.x >= curPointer) {
    MoveTo(*mofaziStall, event.position);
    mofaziStall->SetActive(bHide);
  }
}

void UIVidozSentence::OnDrag(PointerEvent& event) {
  if (!canDrag || reachEnd) return;
  const float x = event.position.x;
  if (x > curPointer) {
    if (!wipe_sound_.IsValid()) wipe_sound_ = AudioMgr::S().PlaySound(SoundID::EVidozUnlockLine);
    // Renewed by each move forward; after five updates without one, OnUpdate fades the sound out.
    stopDragContDown = kSoundStopFrames;
    if (mofaziStall) MoveTo(*mofaziStall, event.position);
  }
  // The front does not go back when the finger does, so revealed text stays revealed.
  curPointer = std::max(curPointer, x);
  const float end = EndX();
  // With the end at 500, reaching 495 completes the wipe and the front is set to 515, so the
  // player need not hit the last pixel.
  if (curPointer >= end - kEndSlack) {
    reachEnd = true;
    curPointer = end + kEndBeyond;
  }
  for (const Ref<UIVidozDiaryLine>& line : lines) {
    // Past the end of the words nothing is left to reveal, so the dust goes from the whole line.
    if (!line) continue;
    // The lines share one x, so a sentence of several lines opens across all of them at once,
    // measured by the first line's end.
    reachEnd ? line->ShowAllText() : line->ShowLine(curPointer);
  }
  if (reachEnd && mofaziStall) mofaziStall->SetActive(false);
  // Runs once per wipe, since the test at the top returns from then on until Lock clears reachEnd.
  if (reachEnd && OnSentenceFadeEnd) OnSentenceFadeEnd();
}

void UIVidozSentence::OnEndDrag(PointerEvent&) {
  // The front stays where it was, so the next drag goes on from there.
  if (mofaziStall) mofaziStall->SetActive(false);
}

// The screen x of the first line's right end, found once.
float UIVidozSentence::EndX() {
  // (0, 0) means not yet measured. The y of 1 marks it as found even if the x comes out as 0.
  if (endPoint == Vec2(0, 0) && !lines.empty() && lines.front()) endPoint = {lines.front()->ScreenRight(), 1};
  return endPoint.x;
}

void UIVidozSentence::OnUpdate() {
  if (stopDragContDown <= 0) return;
  if (--stopDragContDown == 0) wipe_sound_.Stop(StopMode::kFadeOut);
}

}  // namespace game
