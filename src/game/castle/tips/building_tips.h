// The tips over buildings and over blocks of land that are being opened.
#pragma once

#include <optional>
#include <vector>

#include "game/core/math/time_span.h"
#include "game/net/wire/schema.h"
#include "game/ui/base/uui_tip.h"
#include "game/ui/lists/ui_table_manager.h"
#include "game/ui/uui_tip_drawer.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class BuildingInfoData;
class CastleBuildingView;
struct ReginInfoData;

// The progress of a construction, an upgrade or an unlock, with its buttons while the place is selected.
class UUITipProcessState : public UUITip {
 public:
  using ViewType = ProcessViewType;

  // Under this, the work of the tutorial's first house never seems to end before a worker comes.
  static constexpr float guideTime = 480;

  // `id` is the building's, or the block's row; `show_btn` offers to assign a worker.
  void SetProcess(TimeSpan remaining, TimeSpan full, int64_t end_time, int64_t id, bool show_btn, bool is_selected,
                  ViewType type);
  // Only the bar, or the bar with the price of finishing at once.
  void OnlyShowSlider(bool show);

  // For a test: the catch-up of the bar runs.
  bool IsPlaying = false;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  bool StandsInFront() const override { return is_selected_; }

 private:
  float TargetProgress() const;
  void RefreshTexts();
  void LayOutButtons();
  void AssignWorker() const;
  void QuickFinish();
  void RequestFinishBuild() const;
  int32_t Price() const;

  Control<Text> text_{this, "Text"};
  Control<Slider> slider_{this, "Slider"};
  Control<Slider> target_slider_{this, "FasleSlider"};
  Control<Button> quick_finish_{this, "bt_quick_finish"};
  Control<Button> assign_{this, "bt_Assign_Risker"};
  Control<Button> enter_{this, "bt_Enter_Building"};
  Control<Text> cost_{this, "TextCost"};

  TimeSpan totle_, max_, lasttotle_;
  int64_t end_time_ = 0;
  int64_t id_ = 0;
  bool show_assgin_risker_btn_ = false;
  bool is_selected_ = false;
  ViewType v_type_ = ViewType::Building;
  float last_time_ = 0;
  std::optional<bool> last_selected_;
  std::optional<bool> last_show_;
  Shared<BuildingInfoData> build_data_;
  Shared<ReginInfoData> region_data_;
  Tween catch_up_, count_down_;
};

// The goods that wait in a building, for a tap to collect.
class UUITipProduceList : public UUIAutoGenTip {
 public:
  void SetBuilding(const CastleBuildingView& view);
  void HideTip();

  // What it shows, in the order of the lines.
  const std::vector<int32_t>& Items() const { return equips_; }
  // What there is to collect now.
  std::vector<int32_t> CollectableItems() const;

 protected:
  void InitModel() override;
  void OnUpdate() override;
  void OnDestory() override;

 private:
  struct ProductionRootTableTemplate : UITableItem {
    Control<Image> icon{this, "ItemIcon"};
  };

  bool IsCollectable(const proto::BuildingProductionInfo& line) const;
  void ShowItems(const std::vector<int32_t>& items);
  void BindCollect();
  void Collect();

  Ref<CastleBuildingView> build_;
  std::vector<int32_t> equips_;
  float time_ = 0;
  Control<Node> item_root_{this, "ItemRoot_1"};
  Control<Button> collect_btn_{this, "ProductionRoot"};
  UITableManager<ProductionRootTableTemplate> rows_{this, "ProductionRoot"};
};

// Why a workshop stands idle.
class UITopStopReason : public UUIAutoGenTip {
 public:
  void SetBuilding(const CastleBuildingView& view);
  void UpdataUIShow();
  proto::BuildingProducterStatus State() const { return state_; }

 protected:
  void InitModel() override;
  void OnUpdate() override;

 private:
  void SetState(proto::BuildingProducterStatus shown);
  void SetClick();
  void OnTap(proto::BuildingProducterStatus tapped) const;

  // The bubble's two looks: waiting, and blocked by a full warehouse.
  static constexpr std::string_view BgSprite[] = {"Skin/bubble", "Skin/round_red"};

  Ref<CastleBuildingView> build_;
  proto::BuildingProducterStatus state_ = proto::NORMAL;
  float time_ = 0;
  bool pre_show_state_ = false;
  std::function<void(proto::BuildingProducterStatus)> click_;
  Control<Button> pic_{this, "ObjStopReasonPic"};
  Control<Image> reason_{this, "ImgReason"};
  Control<Image> reason_bg_{this, "ImgReasonBg"};
  Control<Node> reason_bg_z_{this, "ImgReasonBg_z"};
  Control<Node> effect_root_{this, "EffectRoot"};
};

// Gold to collect, or a finished construction to complete.
class TIPBuildReward : public UUIAutoGenTip {
 public:
  static constexpr int kGold = 1, kCompleted = 2;

  void ShowData(const CastleBuildingView& view);
  // The kinds of its rows.
  std::vector<int> Rows() const;
  void ClickItem(int type, Ref<Node> effect);

 protected:
  void InitModel() override;
  void OnUpdate() override;

 private:
  struct ObjTopTableTemplate : UITableItem {
    Control<Button> button{this, "."};
    Control<Node> reward{this, "reward"};
    Control<Image> completed{this, "completed"};
    Control<Node> gold{this, "ObjGold"};
    Control<Node> effect1{this, "ObjEff1"}, effect2{this, "ObjEff2"};
    int type = 0;
  };

  void SetRows();

  Ref<CastleBuildingView> building_;
  float time_ = 0;
  UITableManager<ObjTopTableTemplate> rows_{this, "ObjTop"};
};

}  // namespace game
