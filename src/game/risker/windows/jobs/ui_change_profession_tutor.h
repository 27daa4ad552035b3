#pragma once

#include "game/data/models/risker_info_data.h"
#include "game/risker/windows/jobs/skill_chance_row.h"
#include "game/ui/window.h"

namespace game {

class AvatarUI;

// Lets the player choose the tutor of a job change: another adventurer who holds the job's tutor profession, dragged
// into the slot or tapped, with what its profession can teach.
class UIChangeProfessionTutor : public UUIAutoGenWindow {
 public:
  void SetData(Ptr<const row::PeopleTransition> transition, Shared<RiskerInfoData> recommended);
  // As a drop on the slot does.
  void EndDragRisker(const Shared<RiskerInfoData>& candidate);
  void ClearChoice();
  // The chosen tutor's figure in the slot, made again.
  void RebuildSlot();
  const Shared<RiskerInfoData>& Selected() const { return selectedRisker; }
  // The copy of a candidate's figure that a drag carries, while one does.
  Ref<Node> Carried() const { return carried_; }

 protected:
  void InitModel() override;
  void OnHide() override;

 private:
  struct CandidateRow : UITableItem {
    void OnCreate() override;

    Control<Text> level{this, "Level"};
    Control<Image> profession{this, "Profession"};
    Control<Node> check{this, "Check"};
    Control<Node> picture{this, "Picture"};
    Control<Button> button{this, "."};
    Shared<RiskerInfoData> RiskerData;
    Ref<AvatarUI> figure;
    UIChangeProfessionTutor* window = nullptr;
  };

  void ShowSkills();
  void BindDrag(CandidateRow& row);
  void BindSlotDrag();
  void BeginCarry(const PointerEvent& event, const Shared<RiskerInfoData>& candidate);
  void EndCarry(const PointerEvent& event);
  bool IsOverSlot(Vec2 screen) const;

  Ptr<const row::PeopleTransition> transition_;
  Shared<RiskerInfoData> selectedRisker;
  Ref<AvatarUI> Character;
  Ref<Node> carried_;
  Shared<RiskerInfoData> carried_risker_;
  bool dragging_slot_ = false;

  Control<Button> start_{this, "BtnStart"}, back_{this, "Back"}, close_{this, "Close"};
  Control<Node> slot_{this, "Slot"}, empty_{this, "EmptySlot"}, no_risker_{this, "TextNoRisker"};
  Control<Text> tutor_desc_{this, "TextTutorDesc"};
  UITableManager<CandidateRow> candidates_{this, "Candidates"};
  UITableManager<SkillChanceRow> skills_{this, "SkillList"};
};

}  // namespace game
