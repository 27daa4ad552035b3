#pragma once

#include "game/data/records.h"
#include "game/data/xin_recognizer.h"
#include "game/ui/window.h"

namespace game {

class BuildingInfoData;
class RiskerInfoData;

// Beside the panel of a shop or a farm: what the worker earns in a cycle, how long it still runs, and the buttons to
// collect it or to finish it at once.
class UUIBuildingSale : public UUIAutoGenWindow {
 public:
  void SetBuildingInfo(const Shared<BuildingInfoData>& building);
  void AssignRisker(const Shared<RiskerInfoData>& worker);
  // While the panel's worker list is open, the window says which ability counts instead of the timer.
  void OnOpenAssignRisker();
  void OnCloseAssignRisker();
  void PlayNumAnim();
  void CollectProduct(int32_t amount);

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnUpdateUIData() override { RefreshGoldData(); }
  void OnUpdateLanaguage() override;

 private:
  void RefreshGoldData();
  void OnCollectBtnClick();
  void OnAccelerateClick();
  void SendFinishMessage();
  void RequestBuildingInfo();
  int32_t ProductId() const;
  void PlaceForAssigning(bool assigning);

  Control<UiRect> profit_{this, "Profit"};
  Control<Node> buttons_{this, "SaleBtnGroup"};
  Control<Button> accelerate_{this, "BtnAccelerate"}, collect_{this, "BtnCollect"};
  Control<Text> cost_{this, "Text_Cost"};
  Control<Text> title_{this, "TextInfoTitle"}, product_{this, "TextProduct"};
  Control<Image> product_icon_{this, "ImgProduct"};
  Control<Node> time_group_{this, "ObjTime"};
  Control<Slider> gold_slider_{this, "GoldSlider"};
  Control<Text> time_{this, "TextTime"}, no_start_{this, "TextNoStart"};
  Control<Node> info_{this, "ObjInfo"};
  Control<Text> worker_tips_{this, "TextWorkerTips"}, assign_tips_{this, "TextAssignTips"};
  Control<Image> production_icon_{this, "IconProduction"};

  // Where the panel stands as laid out, to which it returns once the candidates have gone.
  struct Placement {
    Vec2 anchor_min, anchor_max, pivot, position;
    float width = 0;
  };
  Placement laid_out_;
  Shared<BuildingInfoData> building_;
  Shared<RiskerInfoData> working_risker_;
  int32_t product_id_ = 0;
  float time_left_ = 1;
  bool can_update_ = false;
  bool is_playing_ = false;
  // While the worker list is open, the panel tells of the ability that counts instead of the time and the worker.
  bool is_assigning_ = false;
  // One collection at a time; a refused one is not tried again by itself.
  bool is_collecting_ = false;
  bool auto_collect_refused_ = false;
  Tween count_up_;
  BuildingLevelRecognizer level_seen_;
};

}  // namespace game
