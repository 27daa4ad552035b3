// The masks that block input, and the log of clicks.
#include "engine/scene/time.h"
#include "game/core/app/u_appliaction.h"
#include "game/net/wire/schema.h"
#include "game/story/cutscene_mgr.h"
#include "game/ui/base/ui_root.h"
#include "game/ui/uui_manager.h"

namespace game {

// The count and the tag change at once; only the blocking object waits for the delay. The tag is
// that of the latest call and stays after the mask is lowered.
void UUIManager::MaskEvent(float delay_time, Name mask_tag) {
  mask_tag_ = mask_tag;
  ++mask_count_;
  ScheduleEventMask(delay_time);
}

// Must be paired with a `MaskEvent`. The count has no floor: from -1 the next mask would only
// bring it to 0, which blocks nothing.
void UUIManager::UnMaskEvent(float delay_time) {
  --mask_count_;
  ScheduleEventMask(delay_time);
}

// One due time serves all calls, and the latest replaces it. The count is read when the change is
// applied, so a mask delayed by half a second and lowered at once with no delay never shows.
void UUIManager::ScheduleEventMask(float delay_time) {
  if (delay_time > 0) {
    event_mask_due_ = Time::Now() + delay_time;
    return;
  }
  event_mask_due_.reset();
  root_->event_mask->SetActive(mask_count_ > 0);
}

// The new end replaces the old one, even an earlier one: 5 seconds followed by 1 ends after 1.
// Unless `immediately` is set, the block appears with the next `UpdateMasks`.
void UUIManager::MaskUI(float seconds, bool immediately) {
  mask_ui_time_ = Time::Now() + seconds;
  if (immediately) root_->ui_mask->SetActive(seconds > 0);
}

void UUIManager::UpdateMasks() {
  // A delay of 0 takes the branch that applies the count and clears the due time, so this runs
  // once for each due time.
  if (event_mask_due_ && *event_mask_due_ < Time::Now()) ScheduleEventMask(0);
  root_->ui_mask->SetActive(mask_ui_time_ > Time::Now());

  const auto masks_tips = [](const auto& window) { return window->IsVisable() && window->NeedMaskTip(); };
  is_tip_masked_ = CutsceneMgr::S().InCutscene() || std::ranges::any_of(windows_, masks_tips);
  DoMasked();
}

void UUIManager::MaskGuide() { root_->guide_mask_count.Inc(); }

void UUIManager::UnMaskGuide(bool clear) {
  root_->guide_mask_count.Dec();
  if (clear) root_->guide_mask->SetActive(false);
}

// Looks at the objects and not at the counts, so a mask still waiting for its delay does not block
// yet.
bool UUIManager::IsInputBlocked() const {
  return root_->event_mask->IsActive() || root_->ui_mask->IsActive() || root_->guide_mask->IsActive();
}

// A null rectangle clears the whole list and switches the handler's object off. The message is
// shared by all rectangles, and each call replaces it.
void UUIManager::SetEnableRect(Ref<UiRect> rect, std::string notify_message) {
  OverEventHandler& handler = *root_->handler;
  ActiveParentObject(handler, bool(rect));
  rect ? handler.AddEnableRect(rect) : handler.Clear();
  handler.NotifyMessage = std::move(notify_message);
}

void UUIManager::SetRectView(Vec2 top_left, Vec2 size) {
  ActiveSelfObject(root_->mask_rect_view, true);
  root_->mask_rect_view->SetRect(top_left, size);
}

void UUIManager::DisRectView() { ActiveSelfObject(root_->mask_rect_view, false); }

void UUIManager::ScrollDrag(DragState state, PointerEvent&) {
  UAppliaction::S().UIScrollDrag = state != DragState::End;
}

void UUIManager::RecordClick(const PointerEvent& click) {
  if (!click.pressed || !UAppliaction::IsSingletonAvailable()) return;
  UAppliaction& app = UAppliaction::S();
  if (!app.IsBILog()) return;
  if (const auto record = click_records_.Record(*click.pressed, app.GuideGroupStr)) {
    app.SendCustomLogToServer(proto::EClick, {*record});
  }
}

}  // namespace game
