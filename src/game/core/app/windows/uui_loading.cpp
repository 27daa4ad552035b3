/*
 * Runs the loading cover: OnShow resets the bar and starts a coroutine that, frame by frame, fills
 * it, changes the tips and logs the progress. The bar measures time, not the real state of the
 * load. Finish needs both a full bar and a call of HideLoading; whichever comes second triggers
 * it, with is_hide_ remembering an early call.
 */
#include "game/core/app/windows/uui_loading.h"

#include "engine/platform/screen.h"
#include "engine/scene/time.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/core/app/login/sdk_manager.h"
#include "game/core/random/randomer.h"
#include "game/net/wire/schema.h"
#include "game/social/roam/cruise_mgr.h"

namespace game {
namespace {

// From empty to full takes about 3.3 seconds, as 1 / 0.3.
constexpr float kFillPerSecond = 0.3f;
constexpr float BIStepDistance = 0.2f;

}  // namespace

REGISTER_WINDOW(UUILoading);

UUILoading::UUILoading() {
  UseSpace = FixedLayer = IgnoreLayer = true;
  NeedDelay = false;
}

void UUILoading::InitModel() {
  OnMouseSingleClick(*this, picture_, [this] {
    // An end time in the past makes ShowTips draw the next tip at once.
    tip_end_time_ = -1;
    ShowTips();
  });
  OnUpdate();
}

void UUILoading::OnUpdate() {
  // The picture is scaled again only when the screen's size differs from the one it was last
  // fitted to.
  if (std::exchange(fitted_screen_, Screen::Size()) != Screen::Size()) ScaleByScreenSize(picture_, *GetCanvasScaler());
}

void UUILoading::OnShow() {
  UUIAutoGenWindow::OnShow();
  bar_->SetValue(0);
  percentage_->SetText("");
  SetLoadingType(CruiseMgr::S().InVisiting() ? SCENE_OTHER : SCENE_OWNER);
  // A coroutine left from an earlier show would fill the same bar as well, at double the pace.
  progress_.Stop();
  progress_ = StartCoroutine(*this, ShowProgress());
}

UUILoading& UUILoading::SetLoadingType(int32_t type) {
  const auto match = FindRow<row::LoadingTipsMatch>(
      [&](const auto& each) { return each.SceneType == type && each.Race == UAppliaction::S().MyRaceType; });
  // Without a row for this scene and race there are no tips, but the bar still shows. A tip
  // already on screen stays until its own time is up.
  tips_ = FindRows<row::LoadingTips>(
      [&](const auto& tip) { return match && std::ranges::count(match->LoadingTipsTypes, tip.Type) > 0; });
  bar_->GetNode().SetActive(!match || match->HaveLoadingBar == 1);
  return *this;
}

Coroutine UUILoading::ShowProgress() {
  float next_report = BIStepDistance;
  do {
    co_await NextFrame();
    ShowTips();
    bar_->SetValue(bar_->Value() + Time::Delta() * kFillPerSecond);
    percentage_->SetText(TextUtility::Format("{0:0.0}%", bar_->Value() * 100));
    // Logs on passing 0.2, 0.4 and so on, and at the full bar. The threshold moves one step per
    // report, so after a long frame the next reports may follow in successive frames.
    if (UAppliaction::S().IsBILog() && (bar_->Value() > next_report || bar_->Value() >= 1)) {
      RecordBILog();
      next_report += BIStepDistance;
    }
  } while (bar_->Value() < 1);
  if (is_hide_) Finish();
}

void UUILoading::ShowTips() {
  if (tip_end_time_ >= Time::Now() || tips_.empty()) return;
  std::vector<int> weights;
  for (const auto& tip : tips_) weights.push_back(tip->Weight);
  const row::LoadingTips& tip = *tips_[Randomer::RandomPiecewise(weights)];
  // The row gives milliseconds, the clock counts seconds: 5000 keeps the tip for 5 seconds.
  tip_end_time_ = Time::Now() + static_cast<float>(tip.Time) / 1000;
  SetWord(tip_, tip.Text);
}

void UUILoading::RecordBILog() const {
  UAppliaction& root = UAppliaction::S();
  root.SendCustomLogToServer(proto::ELoading,
                             {fmt::format("{}_{}", root.GuideGroupStr, FloorToInt(bar_->Value() * 100))});
}

void UUILoading::HideLoading(UIAction on_finish) {
  on_finish_ = std::move(on_finish);
  is_hide_ = true;
  // One that is being shown again is about to start its bar afresh.
  if (bar_->Value() >= 1 && State() != WindowState::ONSHOWING) Finish();
}

bool UUILoading::CloseOpenTip() {
  // One that is being shown again still has the full bar of its last show.
  if (IsVisable() && bar_->Value() >= 1) SDKManager::S().AskToLeave();
  return true;
}

void UUILoading::Finish() {
  // Both the flag and the callback are cleared before the callback runs, so it runs once, and the
  // next show waits for a HideLoading of its own.
  is_hide_ = false;
  if (const UIAction on_finish = std::exchange(on_finish_, {})) Guarded("the end of loading", on_finish);
  HideWindow();
}

}  // namespace game
