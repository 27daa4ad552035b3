#pragma once

#include <any>
#include <functional>
#include <map>

#include "engine/audio/audio.h"
#include "game/config/tables/rows/rows_fwd.h"
#include "game/ui/window.h"

namespace game {

class AvatarCharacter;

class TextTypeWriterPro;
class Animator;

// Told once, when the dialog window hides: the sequence that ended, the option chosen or -1, and the opener's state.
using DialogSelectedCallBack =
    std::function<void(Ptr<const row::DialogSequence> sequence, int32_t index, const std::any& user_state)>;

// A conversation, line by line, that may end in a choice.
class UUIDailog : public UUIAutoGenWindow {
 public:
  static constexpr float AUTONEXTDURING = 5.0f;
  static constexpr float kSecondsPerLetter = 0.03f;
  static constexpr std::string_view SoundHuman = "Human", SoundElf = "Elf", SoundMale = "Male", SoundFemale = "Female",
                                    SoundMaleEx = "qingnian", SoundFemaleEx = "nvhai";
  // Where a portrait stands below its side's node.
  static constexpr Vec3 kPortraitPosition{20, -180, -200};
  static constexpr float kPortraitScale = 300;
  static constexpr float kOptionGridHeight = 80, kOptionHeight = 70, kBoxWithoutOptions = 50;
  // The choices keep clear of the portrait in their corner.
  static constexpr float kOptionInset = 330;

  // The caller shows the window afterwards. -1 names no adventurer.
  void ShowDailogById(int32_t dialog_id, DialogSelectedCallBack complete, std::any user_state, int64_t risker_id);
  // For a cutscene, which the window pauses while it plays. One that plays along runs on while each line types,
  // waits once it is typed, and goes on to the next line by itself `AUTONEXTDURING` seconds later.
  void ShowCutsceneDialogById(int32_t dialog_id, DialogSelectedCallBack complete, bool play_along = false);
  // Without a row, calls back at once with index 0.
  void ShowDailog(Ptr<const row::DialogSequence> sequence, DialogSelectedCallBack complete, std::any user_state);
  // Completes the line being typed, unless `immediately`; otherwise plays the next line, or ends.
  void ShowNextDialog(bool immediately);
  // -1 ends the sequence; an option follows its next sequence or ends with it.
  void Completed(int32_t index);

  int32_t DailogID = 0;
  int64_t riskerID = -1;
  bool CanBeSkiped = false;
  bool NoCutscene = true;
  // The cutscene plays along with the lines.
  bool cutsceneDialoge = false;

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override;
  bool NeedMaskTip() const override { return false; }

 private:
  struct Side {
    Control<UiRect> root;
    Control<UiRect> box;
    Control<Text> words;
    Control<Button> name;
    Control<Button> next;
    Control<Button> skip;
    Control<Node> portrait;
    Control<Image> background;
  };
  struct OptionRow : UITableItem {
    void OnCreate() override;
    Control<Button> button{this, "."};
    Control<Text> label{this, "Text"};
    std::function<void()> on_tap;
  };

  Side& SideOf(int32_t site) { return site == 1 ? right_ : left_; }
  static Coroutine ShowNextWhenTyped(Ref<UUIDailog> window, Ref<TextTypeWriterPro> typing, Ref<Button> next);
  void OnLineTyped();
  bool LineHasOptions() const;
  void OnContinue();
  void OnTapAnywhere();
  void OnOption(int32_t position);
  void HideSides();
  void PlaceLine(Side& side, const row::DialogContent& line);
  void ShowSpeaker(Side& side, const row::DialogContent& line);
  void PlayVoice(const row::DialogContent& line, bool spoken_by_lead);
  void ShowOptions(Side& side, bool on_right);
  void SetLineModal(bool modal);
  // Stops what the last line left running: its portrait and its voice.
  void HidePortrait();

  Ptr<const row::DialogSequence> group_;
  std::vector<int32_t> Dialogs;
  int32_t index_ = 0;
  Ptr<const row::DialogContent> curContent_;
  std::any _userState;
  DialogSelectedCallBack OnCompleted;
  std::map<int32_t, Ref<Node>> avatars_;
  Ref<Node> curAvatar_;
  // What plays the shown portrait's animations.
  Ref<AvatarCharacter> curAnimator_;
  Ref<TextTypeWriterPro> typing_;
  Side* speaking_ = nullptr;
  SoundHandle sound_;
  bool modal_ = false;
  // Real time at which the typed line gives way to the next in a cutscene; -1 when none waits.
  double _autoNextTime = -1;

  Side left_{{this, "Left"},         {this, "ObjLeftDailog"},    {this, "lb_left"},
             {this, "bt_name_left"}, {this, "bt_countine_left"}, {this, "bt_skip_left"},
             {this, "left_npc"},     {this, "ImageBGLeft"}};
  Side right_{{this, "Right"},         {this, "ObjRightDailog"},    {this, "lb_right"},
              {this, "bt_name_right"}, {this, "bt_countine_right"}, {this, "bt_skip_right"},
              {this, "right_npc"},     {this, "ImageBGRight"}};
  Control<Button> tap_anywhere_{this, "TapAnywhere"};
  Control<UiRect> option_grid_{this, "UIOptionGrid"};
  Control<Node> options_dim_{this, "OptionsDim"};
  UITableManager<OptionRow> options_{this, "UIOptionGrid"};
  std::vector<int32_t> option_positions_;
};

}  // namespace game
