#pragma once

#include <array>
#include <string>

#include "engine/scene/coroutine.h"
#include "game/net/proto/account.pb.h"
#include "game/ui/base/uui_window.h"
#include "game/ui/window.h"

namespace game {

namespace row {
struct ActivitySevenSighIn;
}

// The rewards for logging in on seven days: a row for each day of the campaign, with up to two rewards and the
// claim button that the day's state on the server asks for.
class UIActivitySevenDays : public UUIAutoGenWindow {
 public:
  // One row for each day record of the store.
  void RefreshList();

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnHide() override;

 private:
  struct RewardPlace {
    Ref<Node> area;
    Ref<Image> icon, quality;
    Ref<Text> count;
    Ref<Node> photo;
    Ref<ClipMask> clip;
    Ref<Button> click;
    Ref<Node> avatar;
  };

  struct DayRow : UITableItem {
    void OnCreate() override;
    void InitData(const proto::SevenLoginWelfare& data);
    void SetOneReward(RewardPlace& place, int32_t type, const std::string& param);
    void SetBtnState();
    void ShowTips(int position);
    void LingBtnClick();
    Coroutine CountDown();

    Control<Text> day{this, "dayTF"};
    Control<Button> ling{this, "lingBtn"};
    Control<Text> ling_text{this, "lingTF"};
    Control<Button> keling{this, "kelingBtn"};
    Control<Text> keling_text{this, "kelingTF"};
    Control<Node> yilingqu{this, "yilingquImg"};
    Control<Text> yilingqu_text{this, "yilingquTF"};
    Control<Node> last_time{this, "lastTimeArea"};
    Control<Text> time_text{this, "timeTF"};
    std::array<RewardPlace, 2> places;
    Ptr<const row::ActivitySevenSighIn> _config;
    proto::SevenLoginWelfare _data;
    UIActivitySevenDays* mainView = nullptr;
    CoroutineHandle countdown;
  };

  Control<Node> panel_{this, "Panel"};
  Control<Text> left_text_{this, "leftImg2TF"};
  Control<Button> close_{this, "Close"};
  Control<Button> back_{this, "Back"};
  UITableManager<DayRow> days_{this, "Content"};
};

// The notice that the next day's reward waits, after the sign-in window closes.
class UIActivitySevenDaysTomorrow : public UUIAutoGenWindow {
 protected:
  void InitModel() override;
  void OnShow() override;

 private:
  Control<Node> panel_{this, "Panel"};
  Control<Button> know_{this, "knowBtn"};
  Control<Text> know_text_{this, "knowBtnTF"};
  Control<Button> close_{this, "Close"};
  Control<Button> back_{this, "Back"};
};

}  // namespace game
