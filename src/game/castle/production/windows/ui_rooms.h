#pragma once

#include "game/data/records.h"
#include "game/data/xin_recognizer.h"
#include "game/ui/window.h"

namespace game {

class AvatarUI;
class BuildingInfoData;
class RiskerInfoData;

// The rooms of a living house with who sleeps in each and how long they still rest, and the rent that fills over
// time, to collect or to finish at once.
class UIRooms : public UUIAutoGenWindow {
 public:
  void SetRoomData(const Shared<BuildingInfoData>& house);

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override;
  void OnUpdateLanaguage() override;

 private:
  struct RoomRow : UITableItem {
    void OnCreate() override;
    void SetRiskerInfoData(const Shared<RiskerInfoData>& resident);
    void ResetUI(bool has_resident);
    static float GetRemainTime(const RiskerInfoData& resident);
    static float GetTotalTime(const RiskerInfoData& resident);

    Control<Node> status_bg{this, "StatusBg"};
    Control<Text> status{this, "TxtStatus"};
    Control<Node> pic{this, "Pic"}, figure_parent{this, "ImgPic"};
    Control<Button> add{this, "Add"};
    Control<Node> level_group{this, "Lv"};
    Control<Text> level{this, "TextLv"};
    Control<Slider> time_slider{this, "TimeSlider"};
    Control<Text> time_text{this, "TimeText"};
    Control<Image> quality{this, "QualityIcon"};
    Control<Text> name{this, "TextName"};
    Control<Image> profession{this, "Profession"};
    Shared<RiskerInfoData> data;
    Ref<AvatarUI> _character;
    // The state that the figure was made for.
    int32_t figure_state = -1;
  };

  enum class RentTip { kCoin, kAmount, kTime };
  void ShowRentTip(AnyNode tapped, RentTip kind);
  void InitData();
  void RefRoomData();
  void CentreRooms();
  void RefreshGoldData();
  void OnCollectBtnClick();
  void OnAccelerateClick();
  void SendFinishMessage();
  void RequestBuildingInfo();
  void ShowOwnFrame(bool show);

  Control<UiRect> panel_{this, "Panel"};
  // Shown only while the rooms stand alone; as a page of the building panel, the panel's title and close button serve.
  Control<Node> ribbon_{this, "_ribbon"};
  Control<Button> close_{this, "Close"};
  Control<Node> grid_{this, "GridRooms"};
  Control<Image> coin_icon_{this, "ResCoinIcon"};
  Control<Text> title_{this, "Title"}, state_{this, "TextState"}, time_{this, "TextTime"};
  Control<Slider> gold_slider_{this, "GoldSlider"};
  Control<Node> slider_tips_{this, "SliderTipsArea"};
  Control<Button> collect_{this, "BtnCollect"}, accelerate_{this, "BtnAccelerate"}, recruit_{this, "BtnRecruit"};
  Control<Text> cost_{this, "Text_Cost"};
  Control<Text> capacity_{this, "TextCapacity"}, room_count_{this, "TextRoomCount"}, room_info_{this, "RoomInfo"};
  UITableManager<RoomRow> rooms_{this, "GridRooms"};

  Shared<BuildingInfoData> house_;
  BuildingLiveHouseRecognizer rooms_seen_;
  float time_left_ = 1;
};

}  // namespace game
