#pragma once

#include <vector>

#include "game/data/models/risker_info_data.h"
#include "game/ui/window.h"

namespace game {

class AvatarUI;

// After a job change: the tutor and the student play the job's exchange of lines, then the new job shows with the
// power it brought and the skills learned. It sends nothing.
class UINewRiskerJob : public UUIAutoGenWindow {
 public:
  struct TalkLine {
    std::string text;
    std::string trigger;
    bool by_tutor = false;
  };

  void SetData(int64_t risker_id, int32_t transition_id, std::vector<int32_t> skills, Shared<RiskerInfoData> tutor,
               int32_t power_before);
  // The lines alternate, the tutor's first, and stop where the shorter list of the two ends.
  static std::vector<TalkLine> BuildTalk(const row::PeopleTransition& transition);
  bool IsPlaying() const { return playing_; }

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnHide() override;

 private:
  struct SkillRow : UITableItem {
    Control<Image> icon{this, "Icon"};
    Control<Text> name{this, "Name"}, desc{this, "Desc"};
  };
  struct SkillIcon : UITableItem {
    Control<Image> icon{this, "Icon"};
  };

  static Coroutine Play(Ref<UINewRiskerJob> window);
  // A tap on the skills closes them and ends the play at once.
  void SkillBgClick();
  void Finish();
  void DestroyFigures();

  Shared<RiskerInfoData> _risker, _teacher;
  std::vector<int32_t> _skillList;
  std::vector<TalkLine> _talkList;
  Ref<AvatarUI> student_figure_, tutor_figure_;
  bool playing_ = false;

  Control<Button> close_{this, "Close"}, skill_bg_{this, "SkillBg"};
  Control<Node> close_mask_{this, "CloseMask"}, tutor_place_{this, "TutorPlace"}, student_place_{this, "StudentPlace"};
  Control<Node> tutor_bubble_{this, "TutorBubble"}, student_bubble_{this, "StudentBubble"};
  Control<Text> tutor_words_{this, "TutorBubble/Words"}, student_words_{this, "StudentBubble/Words"};
  Control<Node> light_{this, "TransferLight"}, circle_{this, "Circle"}, result_{this, "Result"};
  Control<Node> skill_area_{this, "SkillArea"}, change_bg_{this, "JobChangeBg"};
  Control<Text> player_name_{this, "playerName"}, player_des_{this, "playerDes"}, power_line_{this, "PowerLine"};
  Control<Text> old_value_{this, "oldValue"}, new_value_{this, "newValue"};
  Control<Text> skills_title_{this, "SkillTitle"}, change_title_{this, "SkillChangeTitle"};
  UITableManager<SkillRow> skill_rows_{this, "Skills"};
  UITableManager<SkillIcon> skill_icons_{this, "SkillIcons"};
};

}  // namespace game
