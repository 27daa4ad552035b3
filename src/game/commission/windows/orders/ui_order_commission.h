#pragma once

#include <deque>

#include "game/commission/commission_manager.h"
#include "game/commission/windows/commission_com_item.h"
#include "game/net/wire/schema.h"
#include "game/ui/window.h"

namespace game {

// The board of the tribes' orders: each order stands on its slot as the figure of the one who asks, and the panel on
// the left shows the chosen one, or the wait for the next order in its place.
class UIOrderCommission : public UUIAutoGenWindow {
 public:
  // The panel of a running order: what it needs and pays, handing it in, and for a tribe's order the friendship won.
  class CommonWin : public ControlOwner {
   public:
    // From handing in a tribe's order until its friendship has been shown.
    static bool waitReward();
    static void SetWaitReward(bool waiting);
    // The friendship that the server granted for the order handed in.
    static void HandleFriendExpAdd(int32_t exp);

    void Init(UIOrderCommission& window, Ref<Node> root);
    void Refresh(const Shared<CommissionInfoData>& entry);
    void ForceRefresh();
    void Show(bool shown) { ActiveSelfObject(Root(), shown); }
    void HideTribeRoot() { ActiveSelfObject(tribe_root_, false); }
    // The friendship that flies to the bar, and fills it.
    void StartFly(int32_t exp);
    void FreshAnim();
    // The tribe's bar and its count, as full at most.
    void ShowFriendship();

   private:
    struct NeededRow : UITableItem {
      void OnCreate() override;

      Control<Image> icon{this, "NeedItemIcon"};
      Control<Text> count{this, "NeedItemCount"};
      Control<Node> enough{this, "NeedEnough"};
      int32_t item_id = 0;
    };
    struct RewardPlace {
      Ref<Node> item;
      Ref<Image> icon;
      Ref<Text> count, desc;
      Vec2 start;
    };

    void SetTitle();
    void SetFigure();
    void SetReward();
    const RewardData& RewardOf(int place) const { return place == 0 ? mRewardData0_ : mRewardData1_; }
    void OnCommitBtnClicked();
    void OnDeleteBtnClicked();
    void BuyMissingItems();
    void FinishCommission();

    UIOrderCommission* mOrder_ = nullptr;
    Shared<CommissionInfoData> data_, cache_;
    // The rewards of the two places; one without an item is empty.
    RewardData mRewardData0_, mRewardData1_;
    std::array<RewardPlace, 2> places_;
    Ref<Node> figure_;
    int32_t figure_looks_ = 0;
    std::unique_ptr<AssetsNotEnoughProcedure> procedure_;
    float current_exp_ = 0, total_exp_ = 0;
    int32_t mAddExp_ = 0;

    Control<Node> top_common_{this, "TopCommonItem"}, top_special_{this, "TopSpecialItem"};
    Control<UiRect> mask_{this, "Model/Mask"};
    Control<Text> dialog_{this, "TextDialog"};
    Control<Button> commit_{this, "ButtonCommit"}, delete_{this, "ButtonDelete"}, tribe_entry_{this, "TribeEntry"};
    Control<Node> button_group_{this, "ButtonGroup"}, reward_{this, "Reward"}, tribe_root_{this, "TribeRoot"};
    Control<Slider> friend_bar_{this, "TribeRoot/s_friend_pro"};
    Control<Text> tribe_level_{this, "TribeRoot/tribeImg/tx_level"}, friend_text_{this, "TribeRoot/tx_pro"};
    Control<Text> ordering_{this, "TribeRoot/Ordering"};
    UITableManager<NeededRow> needed_{this, "Content"};
  };

  void Refresh(const proto::CommissionInfo& order);
  void RefreshOrderCommissionItem();
  void CloseSelf();
  bool NeedMaskTip() const override { return true; }

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnDestory() override;

 private:
  // One slot of the board.
  struct OrderItem : UITableItem {
    void OnCreate() override;
    void SetData(const Shared<CommissionInfoData>& entry);
    void Draw();
    void SetCheck(bool checked, bool animated);
    void PlayArrival();
    void Rock();
    void CountDown();
    // The one who asks stands on a stage of its own, far off the map and from the other stages, where a camera of
    // the slot draws it into the slot's picture.
    void MakeStage(float offset);
    void DropStage();
    void BuildFigure();

    UIOrderCommission* window = nullptr;
    Shared<CommissionInfoData> data;
    Ref<Node> stage, figure;
    Ref<Camera> eye;
    Shared<RenderTexture> texture;
    int32_t figure_looks = 0;
    bool IsCheck = false;
    bool canClick = true;

    Control<Button> button{this, "Body"};
    Control<Node> empty_spot{this, "EmptySpot"};
    Control<Node> normal{this, "Normal"}, normal_select{this, "NormalSelect"};
    Control<Node> special{this, "Special"}, special_select{this, "SpecialSelect"};
    Control<Node> tick{this, "DuiGou"}, refresh{this, "Refresh"}, count_down{this, "StateDownTime"};
    Control<Text> timer{this, "TimerText"};
    Control<UiRect> mask{this, "MaskImageL"};
    Control<RawImage> picture{this, "MaskImageL/RawImageL"};
  };
  // The wait for the order that comes in place of one handed in or given up.
  struct WaitCommission : ControlOwner {
    void Show(const Shared<CommissionInfoData>& entry);
    void Tick();

    Shared<CommissionInfoData> data;
    Control<Text> title{this, "TextWaitTitle"}, time{this, "TextWaitTime"}, price{this, "WaitPrice"};
    Control<Slider> bar{this, "WaitBar"};
    Control<Button> quick{this, "WaitQuickBtn"};
  };
  // The panel on the left: the chosen order while it runs, or the wait for the one that comes in its place.
  struct OrderLeftWindow : ControlOwner {
    void Init(UIOrderCommission& window, Ref<Node> root);
    void Refresh(const Shared<CommissionInfoData>& entry);

    Owned<CommonWin> common;
    Owned<WaitCommission> wait;
    Control<Node> common_root{this, "CommonCommission"}, wait_root{this, "WaitCommission"};
  };
  struct ActiveNode {
    float seconds;
    UIAction action;
  };

  void OnOrderItemClicked(OrderItem& item);
  void Delay(float seconds, UIAction action) { delayed_.push_back({seconds, std::move(action)}); }

  CommissionList order_commission_data_;
  Shared<CommissionInfoData> mShowData_;
  Ref<OrderItem> mCheckOrderItem_;
  int64_t mNewId_ = 0;
  bool flag_ = false;
  Owned<OrderLeftWindow> left_;
  std::deque<ActiveNode> delayed_;
  float tick_ = 0;
  // How far off the last slot's stage stands, on each axis.
  float stage_offset_ = 0;
  // The flight of the friendship won.
  float fly_time_ = 1.5f, fly_left_time_ = 0;

  Control<Text> title_{this, "TextFunName"};
  Control<Button> close_{this, "Close"};
  Control<Node> panel_{this, "Panel"}, left_root_{this, "RightOrderCommissionWin/Right"};
  Control<Node> tribe_button_{this, "BtnTribe"};
  Control<UiRect> good_will_{this, "goodWill"};
  Control<Text> good_will_text_{this, "goodWill/Text"};
  Control<Node> effect_tag_{this, "effectTag"};
  Control<UiRect> fly_to_{this, "TribeRoot/s_friend_pro"};
  UITableManager<OrderItem> mOrderItemList_{this, "PointGroup"};
};

}  // namespace game
