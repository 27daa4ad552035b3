#pragma once

#include "game/ui/window.h"

namespace game {

// A finished requisition quest's letter: it pops in with the quest's words and flies into the main screen's letter
// button.
class UIRequisitionNotify : public UUIAutoGenWindow {
 public:
  static constexpr float kPopSeconds = 0.3f, kReadSeconds = 1.2f, kFlySeconds = 0.8f, kArc = 120;
  static constexpr int32_t kLetterDone = 2;

  void SetData(int32_t configId) { ConfigID = configId; }

  int32_t ConfigID = -1;

 protected:
  void OnShow() override;
  bool NeedMaskTip() const override { return false; }

 private:
  static Coroutine Fly(Ref<UIRequisitionNotify> window);
  void FlyoutSubmitMail();

  Control<UiRect> letter_{this, "Letter"};
  Control<Text> desc_{this, "Desc"};
};

}  // namespace game
