#pragma once

#include <functional>
#include <string>

#include "game/ui/window.h"

namespace game {

// The letter of the castle's mail box, on which the player signs the city's name. The flight of the closed letter to
// the main screen's letter button opens the mail box for the first time.
class UIRequisition : public UUIAutoGenWindow {
 public:
  static constexpr float kStampDelay = 0.3f, kSendDelay = 0.5f, kSentDelay = 1.0f;
  static constexpr float kFlySeconds = 0.6f, kFoldSeconds = 0.3f, kEffectSeconds = 1.5f;
  // The letter's fold as it is put away, and the paper of a free story.
  static constexpr std::string_view kFoldClip = "Take 001";
  static constexpr std::string_view kFreeStoryPaper = "Materials/xinzhi02";

  // Run once, when the window hides.
  void SetCloseCallback(std::function<void()> callback) { close_callback_ = std::move(callback); }
  // Sends the name; an answer that allows it names the city, also when the letter has gone by then.
  static void SendCityName(std::string name);

  // Whether the closing letter flies to the letter button.
  bool FlyOut = true;

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnHide() override;
  virtual void OnSubmit();
  // Lays out the letter: the signing part, or the story's text alone.
  void LayOut();
  void CloseWithAnimation();
  std::string InputText() const;

  bool is_free_story_ = false;
  bool submitted_ = false;
  Control<Image> stamp_{this, "ImgStamp"};
  Control<Button> random_{this, "BtnRandom"};
  Control<Text> free_story_{this, "TextFreeStory"};
  Control<UiRect> letter_{this, "Letter"};

 private:
  void PickRandomName();
  static Coroutine Stamp(Ref<UIRequisition> window, std::string name);
  static Coroutine FlyToLetterButton(Ref<UIRequisition> window);
  static Coroutine HideWhenFolded(Ref<UIRequisition> window, float seconds);

  bool opened_ = false, closing_ = false;
  std::function<void()> close_callback_;
  Ref<Node> unlock_effect_;
  Control<Button> background_{this, "BtnBackground"};
  Control<Text> title_{this, "TextTitle"};
  Control<Text> greeting_{this, "TextGreeting"};
  Control<Text> body_{this, "TextBody"};
  Control<Text> submit_content_{this, "TextSubmitContent"};
  Control<Text> tail_{this, "TextTail"};
  Control<Node> sign_part_{this, "SignPart"};
  Control<InputField> input_{this, "InputName"};
  Control<Button> submit_{this, "BtnSubmit"};
};

// The same letter for the free stories that come as letters, and for a signature without the stamp.
class UIFreeStoreRequisition : public UIRequisition {
 public:
  static constexpr size_t kLongestName = 8;

  // Shows only the story's text; the callback runs when the letter has closed.
  void FreeStoryOpenMail(std::string text, std::function<void()> callback);

 protected:
  void InitModel() override;
  void OnSubmit() override;
};

// Flies a finished requisition quest into the main screen's letter button.
class UIRequisitionNotify : public UUIAutoGenWindow {
 public:
  static constexpr float kPopSeconds = 0.3f, kReadSeconds = 1.5f, kFlySeconds = 0.6f;

  void SetData(int32_t config_id) { ConfigID = config_id; }
  // Once the letter has arrived: all requisitions done mean the letter is done.
  void FlyoutSubmitMail();

  int32_t ConfigID = -1;

 protected:
  void OnShow() override;

 private:
  static Coroutine Fly(Ref<UIRequisitionNotify> window);

  Control<UiRect> letter_{this, "Letter"};
  Control<Text> desc_{this, "TextDesc"};
};

}  // namespace game
