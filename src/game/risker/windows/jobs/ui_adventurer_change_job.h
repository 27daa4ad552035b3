/*
 * Declares the tab as a part of the sheet, not a window of its own: it is handed the sheet and a
 * root node and works on whichever adventurer the sheet shows. Its state covers the adventurer's
 * present step and candidates, the candidate and tutor chosen on the tab, and the tables that
 * display them. Init has to come first, since the other calls rely on sheet_ and the bound
 * controls. The row types keep the data that a press on them needs, so the tables must refill it
 * whenever a row changes its subject.
 */
#pragma once

#include <memory>
#include <vector>

#include "game/data/assets_not_enough_procedure.h"
#include "game/data/models/risker_info_data.h"
#include "game/risker/condition_data.h"
#include "game/risker/windows/jobs/risker_scroll_view.h"
#include "game/risker/windows/jobs/skill_chance_row.h"
#include "game/ui/window.h"

namespace game {

class AvatarUI;
class UIAdventurer;
class UIMaskClip;

// A material that a job change consumes.
struct ConsumeItemData {
  int32_t itemId = 0;
  int32_t num = 0;
};

// The sheet's job-change tab: the carousel of the jobs the adventurer can change into, and for the chosen one its
// conditions, the attributes and skills it would bring, its tutor and the change itself.
class UIAdventurerChangeJob : public ControlOwner {
 public:
  void Init(UIAdventurer& sheet, Ref<Node> root);
  void ShowChangeJob(bool show);
  // Takes an index into peopleTransitions. Public, yet normally reached through the context's
  // callback when a new cell is selected.
  void HandleSelectedIndexChanged(int index);
  void UpdateInfo(Ptr<const row::PeopleTransition> candidate);

  // The tutor slot.
  void UpdateTutor(const row::PeopleTransition& candidate);
  void SetTutor(const Shared<RiskerInfoData>& tutor);
  void ClearTutor();
  void DoChangeJob();
  void RequestChangeJob();

  // Null until a valid index has been selected.
  Ptr<const row::PeopleTransition> Selected() const { return curProfession; }
  const Shared<RiskerInfoData>& Tutor() const { return tutorData; }
  RiskerScrollView* Carousel() const { return loop_.get(); }

 private:
  struct ConditionRow : UITableItem {
    void OnCreate() override;

    Control<Image> icon{this, "Icon"};
    Control<Text> num{this, "Num"};
    Control<Button> button{this, "."};
    // A filled row has one of these two set; the press handler tries `condition` first.
    std::optional<ConditionData> condition;
    std::optional<ConsumeItemData> material;
    Ref<Node> tipParent;
  };
  struct AttributeRow : UITableItem {
    Control<Text> name{this, "TextName"}, value{this, "TextValue"}, add{this, "TextAdd"};
  };
  using SkillRow = SkillChanceRow;
  struct DotRow : UITableItem {
    Control<Node> on{this, "On"};
  };

  // Hands out the sheet's own reference, so it follows a change of adventurer there; it may be
  // null.
  const Shared<RiskerInfoData>& Risker() const;
  // Without an adventurer, the list for life jobs applies.
  std::vector<proto::RiskerPropertyType> PropertyList() const;
  void InitScrollView();
  void SetProfessionInfo(const row::PeopleTransition& candidate);
  void SetUnlockCondition(const row::PeopleTransition& candidate);
  void SetChangeCondition(const row::PeopleTransition& candidate);
  void SetPropertyInfo(const row::PeopleTransition& candidate, bool top_job);
  void SetKillInfo(const row::PeopleTransition& candidate, bool top_job);
  // The gain of the candidate over the adventurer's own step; none without that step.
  void SetAdditionProperty(AttributeRow& row, proto::RiskerPropertyType type, const row::PeopleTransition& candidate,
                           Ptr<const row::PeopleTransition> reference) const;
  // The previewed value at that step, not a difference; 0 when the preview lacks it.
  int32_t CalcAddVal(proto::RiskerPropertyType type, int32_t transition_id) const;
  static void SetSkillData(SkillRow& row, int32_t skill_id, int32_t weight);
  // By material, the number needed of each that the player has too few of.
  AssetsNotEnoughProcedure::Assets GetLackMat() const;
  Shared<RiskerInfoData> GetRecommandTutor(const row::PeopleTransition& candidate) const;
  void ShowTutorTip();
  void OnTransfer();
  void BuyLackingMaterials(const AssetsNotEnoughProcedure::Assets& lacking);

  // Not owned; it must outlive this tab.
  UIAdventurer* sheet_ = nullptr;
  // In the order of the carousel's cells and the page dots, so that one index serves all three.
  std::vector<Ptr<const row::PeopleTransition>> peopleTransitions;
  // The step the adventurer holds now; a candidate equal to it is shown without conditions or
  // gains.
  Ptr<const row::PeopleTransition> curRiskerTransition;
  Ptr<const row::PeopleTransition> curProfession;
  // The carousel receives this by reference and its callback captures `this`, so the tab must stay
  // at its address while the carousel is in use.
  RiskerScrollViewContext context_;
  // Where the column belongs, kept because info_ is moved away during a rebuild.
  Vec2 info_rest_{0};
  Shared<RiskerInfoData> tutorData;
  Ref<AvatarUI> tutorCharacter;
  Ref<UIMaskClip> tutorMask;
  std::unique_ptr<AssetsNotEnoughProcedure> procedure_;
  AssetsNotEnoughProcedure::Assets lacking_;

  Control<RiskerScrollView> loop_{this, "LoopScrollView"};
  Control<UiRect> info_{this, "InfoContent"};
  Control<Text> attri_title_{this, "Attribute/Title/AttriTitle"}, skill_title_{this, "Skill/LESkillTitle/SkillTitle"};
  Control<Text> no_profession_{this, "TextNoProfession"};
  Control<Node> unlock_root_{this, "UnlockRoot"}, change_root_{this, "ChangeRoot"};
  Control<Image> profession_icon_{this, "InfoHeader/IconProfession"};
  Control<Text> profession_name_{this, "InfoHeader/TextProfessionName"}, profession_desc_{this, "TextProfessionDesc"};
  Control<Node> skill_root_{this, "Skill"};
  Control<Button> illustrations_{this, "BtnIllustrations"}, album_{this, "BtnAlbum"};
  Control<Node> obj_tutor_{this, "ObjTutor"};
  Control<Button> icon_tutor_{this, "IconTutor"}, transfer_{this, "BtnTransfer"};
  Control<Node> tutor_empty_{this, "TutorEmpty"};
  UITableManager<ConditionRow> unlock_{this, "UnlockCondition"}, change_{this, "ChangeCondition"};
  UITableManager<AttributeRow> attributes_{this, "AttributeGrid"};
  UITableManager<SkillRow> skills_{this, "SkillGroup"};
  UITableManager<DotRow> dots_{this, "PageDots"};
};

}  // namespace game
