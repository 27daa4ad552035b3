#include "game/ui/uui_tip_drawer.h"

#include "engine/scene/time.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/net/push_handler.h"
#include "game/ui/tips/uui_notify.h"

namespace game {
namespace {

constexpr size_t kMostNotifyTexts = 3;
constexpr float kNotifySpacing = 65;

// The place from which the stack of notices rises, one spacing for each.
float NotifyBase() { return UUINotify::Floor() - kNotifySpacing; }

class Handle_Task_ErrorCode : public TaskHandler<proto::Task_ErrorCode> {
  void DoTask(const proto::Task_ErrorCode& task) override {
    UUITipDrawer::S().ShowNotify(UAppliaction::S().GetErrorCode(task.code()));
  }
};
SERVER_TASK(Handle_Task_ErrorCode);

}  // namespace

// The same words again, as after a second tap on a button that says why it cannot go on, show once: the earlier copy
// gives way to the new one, which stands lowest for its full time.
void UUITipDrawer::ShowNotify(const std::string& text, Ref<UUIWindow> about) {
  std::erase_if(notifys_, [&](const NotifyMessage& notify) { return notify.message == text; });
  notifys_.push_back({.message = text, .about = about ? std::optional(about) : std::nullopt});
  if (notifys_.size() > kMostNotifyTexts) notifys_.pop_front();
  Debuger::Log(text);
}

void UUITipDrawer::ShowNotifyWord(std::string_view key, Ref<UUIWindow> about) {
  ShowNotify(UAppliaction::S().Item(key), about);
}

void UUITipDrawer::ShowNotifyOn(std::string_view topic, const std::string& text) {
  std::erase_if(notifys_, [&](const NotifyMessage& notify) { return notify.topic == topic; });
  ShowNotify(text);
  notifys_.back().topic = topic;
}

bool UUITipDrawer::NotifyMessage::HasOutlivedItsWindow() const {
  if (!about) return false;
  const Ref<UUIWindow>& window = *about;
  return !window || window->State() == WindowState::ONHIDING || window->State() == WindowState::HIDDEN;
}

// A new notice rises into its place from the foot of the stack, wholly on the screen from its first frame.
int UUITipDrawer::DrawUUINotify(int id, const std::string& text, Vec2 offset) {
  const int old_id = id;
  const Ref<UUINotify> tip = TryToUpdateTip<UUINotify>(id);
  if (!tip) return id;
  if (id != old_id) {
    tip->SetNotify(text);
    tip->Rect()->SetAnchoredPosition({offset.x, std::max(NotifyBase(), tip->LowestWhole())});
  }
  tip->offset = offset;
  tip->Update();
  return id;
}

void UUITipDrawer::UpdateTip(UUITip& tip, Vec3 view_point, bool tween) {
  tip.Update(view_point, tween);
  tip.Update();
}

void UUITipDrawer::OnUpdate() {
  std::erase_if(notifys_, [](const NotifyMessage& notify) { return notify.HasOutlivedItsWindow(); });
  size_t place = notifys_.size();
  std::vector<Ref<UUINotify>> stack;
  float overshoot = 0;
  const float base = NotifyBase();
  std::vector<Ref<UUINotify>> fresh;
  for (NotifyMessage& notify : notifys_) {
    const int old_id = notify.ID;
    notify.ID = DrawUUINotify(notify.ID, notify.message, {0, base + kNotifySpacing * place--});
    if (!notify.end_time) notify.end_time = Time::Now() + AUTO_DESTORY_TIME;
    // One that has faded out is still on its way off, but leaves its place to those that can be seen.
    const Ref<UUINotify> tip = UUIManager::S().TryToGetTip<UUINotify>(notify.ID);
    if (tip && tip->IsSeen()) {
      overshoot = std::max(overshoot, tip->offset.y - tip->Ceiling(tip->offset.y));
      stack.push_back(tip);
      if (notify.ID != old_id) fresh.push_back(tip);
    }
  }
  // A stack that would reach the bar at the top of the screen, or the title of a window, comes down as a whole.
  for (const Ref<UUINotify>& tip : stack) tip->offset.y -= overshoot;
  const Vec2 aside = UUINotify::ClearOfWindows(stack);
  for (const Ref<UUINotify>& tip : stack) tip->offset += aside;
  // A stack moved aside, as above a window, has no foot to rise from that is not in the window: new notices there pop
  // up in their places, and so does one still on its way up from the foot when the stack is moved aside later, as the
  // window it rises over opens, rather than sliding across the window.
  if (aside != Vec2(0)) {
    for (const Ref<UUINotify>& tip : stack) {
      const bool far_below = tip->Rect()->AnchoredPosition().y < tip->offset.y - kNotifySpacing;
      if (far_below || std::ranges::find(fresh, tip) != fresh.end()) tip->Rect()->SetAnchoredPosition(tip->offset);
    }
  }
  std::erase_if(notifys_, [](const NotifyMessage& notify) { return notify.end_time < Time::Now(); });
}

}  // namespace game
