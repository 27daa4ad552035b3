#include "game/ui/windows/uui_message_box.h"

#include "engine/scene/time.h"
#include "game/core/app/windows/uui_loading.h"
#include "game/env/audio/audio_mgr.h"

namespace game {
namespace {

constexpr float kBoxOpeningSeconds = 0.3f;

}  // namespace

REGISTER_WINDOW(UUIMessageBox);

Ref<UUIMessageBox> UUIMessageBox::ShowConfirmBox(const std::string& message, const std::string& ok,
                                                 Callback ok_call_back, const std::string& cancel,
                                                 Callback cancel_call_back, const std::string& title,
                                                 Callback close_call_back) {
  const Ref<UUIMessageBox> box = UUIManager::S().TryToCreateWindow<UUIMessageBox>();
  box->count_down_end_.reset();
  SetText(box->cancel_, cancel);
  box->cancel_->GetNode().SetActive(!cancel.empty());
  // A box that is used again forgets the close action of the question before.
  box->on_close_ = std::move(close_call_back);
  if (!title.empty()) SetText(box->title_, title);
  box->Ask(message, ok, std::move(ok_call_back), std::move(cancel_call_back));
  return box;
}

Ref<UUIMessageBox> UUIMessageBox::ShowDownTimeBox(const std::string& message, const std::string& ok, int seconds,
                                                  Callback ok_call_back, std::string cancel_key,
                                                  Callback cancel_call_back) {
  const Ref<UUIMessageBox> box = UUIManager::S().TryToCreateWindow<UUIMessageBox>();
  box->count_down_end_ = Time::Real() + seconds;
  box->on_close_ = nullptr;
  box->cancel_key_ = std::move(cancel_key);
  box->cancel_->GetNode().SetActive(true);  // the count-down shows there
  box->DownTime(seconds);
  box->Ask(message, ok, std::move(ok_call_back), std::move(cancel_call_back));
  return box;
}

void UUIMessageBox::Ask(const std::string& message, const std::string& ok, Callback ok_call_back,
                        Callback cancel_call_back) {
  SetText(message_, message);
  SetText(ok_, ok);
  on_ok_ = std::move(ok_call_back);
  on_cancel_ = std::move(cancel_call_back);
  // A box asked again is closed by a tap beside it unless its asker holds it open anew.
  HoldOpen(false);
  // The loading window lies over all cameras, and a question must not wait behind it for a load that cannot end.
  UseSpace = bool(UUIManager::S().GetUIWindow<UUILoading>());
  ShowAsConfirmWithBg(/*auto_close=*/true);
}

void UUIMessageBox::InitModel() {
  SetWord(title_, "UI_Message_Title");
  OnClick(ok_, [this] { Answer(SoundID::EClickOK, on_ok_); });
  OnClick(cancel_, [this] { Answer(SoundID::EClickCancel, on_cancel_); });
  OnClick(close_, [this] {
    AudioMgr::S().PlaySound(SoundID::EClickCancel);
    HideWindow();
    if (const Callback on_close = on_close_) on_close();
  });
}

// The callback may fill this same box with the next question.
void UUIMessageBox::Answer(std::string_view sound, Callback callback) {
  AudioMgr::S().PlaySound(sound);
  on_ok_ = on_cancel_ = nullptr;
  HideWindow();
  if (callback) callback();
}

void UUIMessageBox::OnShow() {
  UUIAutoGenWindow::OnShow();
  // A box that is refilled while it still grows must not take that size for its full one.
  panel_->SetLocalScale(Vec3(1));
  OpenPanelAnim(panel_, kBoxOpeningSeconds);
}

void UUIMessageBox::OnUpdate() {
  if (!count_down_end_) return;
  const double seconds_left = *count_down_end_ - Time::Real();
  if (seconds_left > 0) return DownTime(CeilToInt(seconds_left));
  HideWindow();
}

void UUIMessageBox::OnHide() {
  UUIAutoGenWindow::OnHide();
  // Hiding is not over yet, so a box that the callback opened from here would be hidden along with this one.
  if (on_cancel_) RunAfterFrames(UUIManager::S(), 1, std::exchange(on_cancel_, {}));
}

}  // namespace game
