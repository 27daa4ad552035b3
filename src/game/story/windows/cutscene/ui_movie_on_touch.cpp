/*
 * Pauses the cutscene and leads the player through a fixed series of touches on effects that live
 * in the cutscene's own node tree. InitModel finds those effects and attaches the clicks; OnCentre
 * starts Charge, which ends by offering the first point, and each OnPoint offers the next.
 * CountTouch counts the points down and, after the last, lets Finish clear the effects, close the
 * bubble and resume the cutscene.
 */
#include "game/story/windows/cutscene/ui_movie_on_touch.h"

#include "engine/render/renderers/particle_emitter.h"
#include "engine/scene/time.h"
#include "engine/tween/node_tweens.h"
#include "game/env/audio/audio_mgr.h"
#include "game/story/cutscene/cutscene.h"
#include "game/story/cutscene_mgr.h"
#include "game/story/windows/dialog/uui_floatdialog.h"
#include "game/ui/uui_manager.h"

namespace game {

REGISTER_WINDOW(UIMovieOnTouch);

namespace {

void PauseParticles(const Ref<Node>& node) {
  if (!node) return;
  for (const Ref<ParticleEmitter>& emitter : node->GetAllInTree<ParticleEmitter>()) emitter->Pause();
}

// Effects are looked up by path and may be missing, so a null node is passed over.
void SetActive(const Ref<Node>& node, bool active) {
  if (node) node->SetActive(active);
}

// Point k's burst in the circle, and its glow in the cutscene, for k from 1 to 3.
constexpr std::array<std::string_view, 3> kPointBursts = {"jiaohu/Particle System (6)", "jiaohu/Particle System (7)",
                                                          "jiaohu/Particle System (8)"};
constexpr std::array<std::string_view, 3> kPointGlows = {"ALL/effect/dianliang_1", "ALL/effect/dianliang_2",
                                                         "ALL/effect/dianliang_3"};

}  // namespace

Ref<Node> UIMovieOnTouch::Effect(std::string_view path) const { return root_ ? root_->Find(path) : nullptr; }

void UIMovieOnTouch::InitModel() {
  CutsceneMgr::S().PauseCutscene();
  const Ref<Cutscene> cutscene = CutsceneMgr::S().CurCutscene();
  const Ref<Node> parent = cutscene ? cutscene->GetNode().Parent() : nullptr;
  // Paths start from the cutscene's parent, or from the cutscene's own node when it has no parent.
  root_ = parent ? parent : (cutscene ? Ref<Node>(&cutscene->GetNode()) : nullptr);
  circle_ = Effect("ALL/effect/fazhen_xin_2");
  guide_ = Effect("ALL/effect/fazhen_xin_5");
  if (!guide_) {
    // Without its effect nothing could be touched: the cutscene goes on rather than waiting for ever.
    abandoned_ = true;
    CutsceneMgr::S().PlayCutscene();
    HideWindow();
    return;
  }
  change_ = Effect("ALL/effect/fazhen_xin_5_Clone");
  rays_ = Effect("ALL/effect/fazhen_xin_guangxian");
  trail_ = Effect("ALL/effect/wujiaoxin_lizituowei");
  // The handle is kept because the music has to be stopped from several places: the centre's
  // touch, the last point and OnHide.
  music_ = AudioMgr::S().PlaySound(S_KAISHIJIAOHU);
  for (int32_t k = 0; k < 3; ++k) ShowButton(*points_[k], *point_hints_[k], false);
  if (!circle_) return;
  OnClick(centre_, [this] { OnCentre(); });
  for (int32_t k = 0; k < 3; ++k) OnClick(points_[k], [this, k] { OnPoint(k + 1); });
}

void UIMovieOnTouch::OnShow() {
  UUIAutoGenWindow::OnShow();
  // InitModel may have given up before the window is shown, so it is hidden again here, before any
  // bubble opens.
  if (abandoned_) {
    HideWindow();
    return;
  }
  startTime = Time::SinceSceneLoad();
  UUIManager& windows = UUIManager::S();
  Ref<UUIFloatdialog> bubble = windows.GetUIWindow<UUIFloatdialog>();
  if (!bubble) bubble = windows.TryToCreateWindow<UUIFloatdialog>();
  if (!bubble) return;
  bubble->ShowDailogById(kFloatDialog, nullptr, nullptr);
  bubble->ShowAsConfirm();
}

void UIMovieOnTouch::OnHide() {
  UUIAutoGenWindow::OnHide();
  music_.Stop();
}

void UIMovieOnTouch::ShowButton(Button& button, Node& hint, bool show) {
  // The button is hidden by a scale of 0 and its node stays active; only the hint is switched off.
  button.GetNode().SetLocalScale(Vec3(show ? 1.f : 0.f));
  hint.SetActive(show);
}

void UIMovieOnTouch::OnCentre() {
  AudioMgr::S().PlaySound(S_DIANJI);
  ShowButton(*centre_, *centre_hint_, false);
  SetActive(guide_, true);
  music_.Stop();
  StartCoroutine(*this, Charge(Ref(this)));
}

// The circle charges, ring by ring, and then offers its first point.
Coroutine UIMovieOnTouch::Charge(Ref<UIMovieOnTouch> window) {
  // The waits add up to 0.6 + 1.1 + 0.3 + 0.6 + 1.0 = 3.6 seconds before the first point can be
  // touched. The window may go during any of them, so it is checked after each.
  AudioMgr::S().PlaySound(S_CHONGNENG);
  co_await Seconds(0.6f);
  if (!window) co_return;
  SetActive(window->trail_, true);
  co_await Seconds(1.1f);
  if (!window || !window->circle_) co_return;
  SetActive(window->circle_->Find("zhongxinquan"), true);
  co_await Seconds(0.3f);
  if (!window || !window->circle_) co_return;
  SetActive(window->circle_->Find("wujiaoxing"), true);
  co_await Seconds(0.6f);
  if (!window || !window->circle_) co_return;
  SetActive(window->circle_->Find("wai"), true);
  SetActive(window->circle_->Find("dong"), true);
  SetActive(window->rays_, true);
  co_await Seconds(1.0f);
  if (!window || !window->circle_) co_return;
  PauseParticles(window->circle_->Find("wai"));
  ShowButton(*window->points_[0], *window->point_hints_[0], true);
}

void UIMovieOnTouch::OnPoint(int32_t point) {
  AudioMgr::S().PlaySound(S_DIANJI);
  // Points count from 1 and the arrays from 0: point 2 uses index 1, the second burst and the
  // second glow.
  const int32_t index = point - 1;
  SetActive(circle_->Find(kPointBursts.at(index)), true);
  ShowButton(*points_[index], *point_hints_[index], false);
  lit_[index] = Effect(kPointGlows.at(index));
  SetActive(lit_[index], true);
  // The glow is left to run for a moment and then freezes as it stands, so it stays lit until
  // Finish.
  DelayCall(kPauseLitAfter, [this, index] { PauseParticles(lit_[index]); });
  CountTouch();
  // index + 1 is the next point, and the third has none after it.
  if (point < 3) ShowButton(*points_[index + 1], *point_hints_[index + 1], true);
}

void UIMovieOnTouch::CountTouch() {
  // From 3 the count goes 2, 1, 0, so the third touch passes; the flag keeps Finish from being
  // scheduled twice.
  if (--TouchCount > 0 || finishing_) return;
  finishing_ = true;
  music_.Stop();
  DelayCall(ShowTime, [this] { Finish(); });
}

void UIMovieOnTouch::Finish() {
  for (const Ref<Node>& effect : {change_, circle_, rays_, lit_[0], lit_[1], lit_[2]}) SetActive(effect, false);
  if (const Ref<UUIFloatdialog> bubble = UUIManager::S().GetUIWindow<UUIFloatdialog>()) bubble->HideWindow();
  CutsceneMgr::S().PlayCutscene();
  HideWindow();
}

}  // namespace game
