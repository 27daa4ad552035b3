#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "game/config/tables/rows/rows_fwd.h"
#include "game/ui/window.h"

namespace game {

class AvatarCharacter;
class CharacterRenderTexture;
class TextTypeWriterPro;

enum class FDSite { Left = 1, Right = 2 };
enum class FDSiteType { Top = 1, Bottom = 2 };

// The floating speech bubble of the tutorial and of stories: the light kind of conversation, without choices or a
// skip, whose lines may go on by themselves after a time.
class UUIFloatdialog : public UUIAutoGenWindow {
 public:
  using CompleteCallBack = std::function<void(Ptr<const row::DialogSequence>, int32_t)>;
  static constexpr float kSecondsPerLetter = 0.03f;
  // Above the black side bars of a tutorial scene.
  static constexpr int kSortingOrder = 6100;
  // A bubble grows with its words up to this width, and then they wrap.
  static constexpr float kWidestBubble = 820;

  // Prepares the sequence, spoken over `objTran` when there is one; the caller then shows the window. A missing
  // sequence is logged, and leaves the window unprepared.
  void ShowDailogById(int32_t dlgID, Ref<Node> objTran, CompleteCallBack completeCallBack);
  // Plays the next line, or ends after the last.
  void ShowNextDialog();
  // Shows the current line again, on that side and in that kind of bubble; an empty word keeps the line's own words.
  void ShowCurDialog(FDSite site, FDSiteType type, std::string_view word);
  // Hides the window and calls back with the sequence and `index`.
  void Completed(int32_t index);

  int32_t GuideId = 0;
  bool CanBeSkiped = false;

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override;
  bool NeedMaskTip() const override { return false; }

 private:
  struct Side {
    Control<UiRect> root;
    Control<Button> bubble;
    Control<Image> arrow;
    Control<Text> words;
    Control<Node> portrait;
    // Where the portrait's picture is shown.
    Control<RawImage> picture;
  };

  Side& SideOf(int32_t site) { return site == static_cast<int32_t>(FDSite::Left) ? left_ : right_; }
  void ShowLine(const row::DialogContent& line, int32_t site, std::string_view words);
  void ClearLine();
  void MeasureTemplate();
  void FitBubble(Side& side, std::string_view words, int32_t site_type);
  void ShowSpeaker(Side& side, const row::DialogContent& line);
  void DrawPortrait(Side& side, Node& model);
  void ReleasePortrait();
  void OnAutoComplete();
  static Coroutine HideAutoCompleteWhenTyped(Ref<UUIFloatdialog> window, Ref<TextTypeWriterPro> typing);

  Ptr<const row::DialogSequence> group_;
  std::vector<int32_t> Dialogs;
  int32_t index_ = 0;
  Ptr<const row::DialogContent> curContent_;
  CompleteCallBack OnCompleted;
  Ref<Node> m_ObjTran;
  bool has_obj_tran_ = false;
  std::map<int32_t, Ref<Node>> avatars_;
  Ref<Node> curAvatar_;
  // What plays the shown portrait's animations.
  Ref<AvatarCharacter> curAnimator_;
  // The portrait drawn into a picture of its own, and the side it is shown on.
  Ref<CharacterRenderTexture> m_Crt;
  Side* drawn_side_ = nullptr;
  Ref<TextTypeWriterPro> typing_;
  double m_OldShowTime = 0;
  Vec2 template_size_{};
  // The words' room in the template's bubble, and the least width of each kind of bubble: a line wider than the room
  // widens its bubble by what it needs beyond its kind's least width.
  float m_DefWidthS = 0, m_DefHeightS = 0, m_MinDefWidthS = 0, m_MinDefWidthH = 0;

  Side left_{{this, "Left"},    {this, "bt_left"},  {this, "ArrowLeft"},
             {this, "lb_left"}, {this, "left_npc"}, {this, "left_picture"}};
  Side right_{{this, "Right"},    {this, "bt_right"},  {this, "ArrowRight"},
              {this, "lb_right"}, {this, "right_npc"}, {this, "right_picture"}};
  Control<Button> auto_complete_{this, "AutoComplete"};
  Control<UiRect> dialog_root_{this, "DialogRoot"};
  Control<Text> hide_text_{this, "HideText"};
};

}  // namespace game
