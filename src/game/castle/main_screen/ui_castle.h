#pragma once

#include "game/ui/window.h"

namespace game {

class CommissionInfoData;

// Something that the main screen updates in every frame.
class IUpdate {
 public:
  virtual ~IUpdate() = default;
  virtual void OnUpdate(float elapsed_seconds) = 0;
};

// The main screen: the buttons round the edge of the castle.
class UICastle : public UUIAutoGenWindow {
 public:
  void UnlockNewCommission();
  // As a navigation window.
  static void ShowMainScreen();

  void ShowBottom();
  void HideBottom() { bottom_->SetActive(false); }
  void FadeEffect(float seconds);
  // An object unregisters itself before it goes.
  void RegisterUpdateObject(IUpdate& object);
  void UnRegisterUpdateObject(IUpdate& object) { std::erase(update_objects_, &object); }
  void HideWidgetsWhenShowUUIDailog();
  void ShowWidgetsWhenHideUUIDailog();

  // The group of buttons that the navigation button unfolds.
  void ShowObjFunc();
  void HideObjFunc();
  void CallBtnNavClick();
  bool GetObjFuncActive() const { return functions_->IsSelfActive(); }
  Ref<Node> NavTran() const { return nav_icon_; }

  static void RefreshCameraBtnStatus(bool show_notice);
  void UpdateGoHomeBtn();

  void ShowBeginCruise(bool show);
  void UpdateTalkRiskerAvatar(int64_t risker_id);
  void RefreshActiveSevenReddot();
  void RefreshOnlineRewardReddot();
  void SelectLevelData(Shared<CommissionInfoData> commission);
  void ShowRedCountTips();
  void ShowNewBuildingTip();
  void ShowNoticeTip(const std::string& text);
  void DoStorySpecial();
  void UpdateOrderCommissionState();
  void UpdateExploreBtnState();

 private:
  static constexpr float IntervalTime = 1;

  // One of the lines that rise and fade at the lower left.
  struct NoticeLine : UITableItem {
    bool IsAnimating() const { return !fade.IsDone(); }
    void ShowNotice(const std::string& text);
    void MoveUp();

    Control<Text> words{this, "Text"};
    Tween fade;
    int height = 0;  // in lines
  };

  void InitModel() override;
  void OnShow() override;
  void OnUpdate() override;

  void PlayShowAni();
  void OnBtnNavClicked();
  void Fold(bool open);
  void OpenFunction(std::string_view button_name);

  void InitCameraButtons();
  void ResetCameraRotation();
  void SendCameraHome();

  std::vector<IUpdate*> update_objects_;
  // Whether the group was open when a dialog covered the screen.
  std::optional<bool> open_before_dialog_;
  Tween show_animation_, fold_;
  // The slide in waits for the loading screen to go.
  bool awaits_entrance_ = false;
  float count_time_ = 0;

  Control<Node> bottom_{this, "Bottom"}, functions_{this, "ObjFunc"}, nav_icon_{this, "ImgNav"};
  Control<Button> nav_{this, "BtnNav"};
  Control<UiRect> function_group_{this, "FuncGroup"};
  Control<CanvasGroup> function_fade_{this, "FuncGroup"};
  UITableManager<NoticeLine> notices_{this, "ObjNotice"};
  Control<Image> back_mask_{this, "BackMask"};

  Control<UiRect> camera_buttons_{this, "ResetCameraRoot"};
  Control<Button> change_view_{this, "BtnChangeView"}, reset_camera_{this, "ResetCameraBtn"};
  Control<Button> go_home_{this, "CameraGoHomeBtn"};
  Control<Node> go_home_icon_{this, "CameraGoHomeIcon"};
};

}  // namespace game
