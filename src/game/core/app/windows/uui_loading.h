#pragma once

#include "game/config/tables/rows/rows_fwd.h"
#include "game/ui/window.h"

namespace game {

// Covers the screen while a scene loads, with a tip to read. The bar fills at a pace of its own; the window goes when
// that is full and `HideLoading` has been called, in either order.
class UUILoading : public UUIAutoGenWindow {
 public:
  static constexpr int32_t SCENE_OWNER = 101, SCENE_OTHER = 201;

  UUILoading();

  // Chooses the tips for that kind of scene.
  UUILoading& SetLoadingType(int32_t type);
  // The callback runs just before the window hides.
  void HideLoading(UIAction on_finish = {});
  // The back key waits while the bar fills, since the cover is about to go by itself; over a cover that stands on
  // past its full bar, as one waiting for a scene that never comes, it asks whether to leave.
  bool CloseOpenTip() override;

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnUpdate() override;

 private:
  Coroutine ShowProgress();
  void ShowTips();
  void RecordBILog() const;
  void Finish();

  Control<Image> picture_{this, "ImageNg"};
  Control<Text> tip_{this, "Text"};
  Control<Slider> bar_{this, "Slider"};
  Control<Text> percentage_{this, "tx_process"};
  std::vector<Ptr<const row::LoadingTips>> tips_;
  float tip_end_time_ = -1;
  Int2 fitted_screen_;
  CoroutineHandle progress_;
  bool is_hide_ = false;
  UIAction on_finish_;
};

}  // namespace game
