#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/data/models/risker_info_data.h"
#include "game/ui/window.h"

namespace game {

class AvatarUI;

// The scrolling frames of the job tree: one for each tree seen whole, and one for each second-stage branch, each
// holding the tree at the place that shows its branch.
enum class EContentState {
  None,
  LifeLeftUp,
  LifeLeftDown,
  LifeRightUp,
  LifeRightDown,
  LifeUp,
  LifeDown,
  LifeCentre,
  FightCentre,
  FightUp,
  FightLeftUp,
  FightLeftDown,
  FightRightUp,
  FightRightDown,
};

// Moves a tree's content into the frame of what is looked at, which then scrolls it; `None` puts it back home and
// stops the scrolling. The frames are found by name directly under the node of the scroll view.
class UIJobTreeDragHelper {
 public:
  static constexpr std::string_view kFrameNames[] = {
      "",           "lifeLeftUp",  "lifeLeftDown", "lifeRightUp", "lifeRightDown", "lifeUp",       "lifeDown",
      "lifeCentre", "fightCentre", "fightUp",      "fightLeftUp", "fightLeftDown", "fightRightUp", "fightRightDown"};

  UIJobTreeDragHelper(Ref<Node> holder, Ref<Node> life, Ref<Node> fight);

  void ChangeState(EContentState state, Vec3 position);
  Ref<Node> Frame(EContentState state) const;
  bool CanScroll() const { return scroll_view && scroll_view->IsEnabled(); }

  Ref<Node> lifeTrans, fightTrans;
  EContentState curState = EContentState::None, oldState = EContentState::None;
  Ref<Node> targetTrans, parentTrans;
  Vec3 oldTransPosition{0};
  Ref<ScrollView> scroll_view;

 private:
  void MoveInto(Ref<Node> frame, Vec3 position);

  std::map<EContentState, Ref<Node>> frames_;
  std::map<Node*, Vec2> home_places_;
  Ref<Node> holder_;
  Ref<Node> holding_;
};

// The two trees of jobs, the life tree and the fight tree, for one adventurer: which jobs the player has unlocked,
// and for a chosen job its name, description, the adventurer dressed for it and, while it is locked, what unlocks it.
class UIJobTree : public UUIAutoGenWindow {
 public:
  static constexpr int32_t kFightRoot = 1, kLifeRoot = 2;
  // The anchors that `linkPos` names, 0 to 8.
  enum class Anchor { center, top, rightTop, rightCenter, rightBottom, bottom, leftBottom, leftCenter, leftTop };

  struct PosInfo {
    Ref<Node> btn, line, _lockImage, _selectDi;
    Ref<Text> _professionNameTF;
    std::string _professionNameStr;
    Ptr<const row::PeopleTransition> _transConfig;
    Ptr<const row::PeopleProfession> _proConfig;
    int32_t ID = 0;
    int32_t type = 0;
    int32_t stage = 0;
  };

  // A point of a node's rectangle, in its tree's space; a number past 8 is the tree's origin.
  static Vec2 AnchorPoint(const UiRect& node, int anchor);

  Shared<RiskerInfoData> riskerData;
  // 0 overview, -1 the life tree, -2 the fight tree, else the chosen job's branch.
  int32_t ViewState() const { return _curViewStateTransID; }
  const PosInfo* Chosen() const { return _curPosInfo; }
  const std::map<int32_t, PosInfo>& Nodes() const { return _btnItemDic; }
  void ChooseNode(int32_t transition_id);
  // The frame and the tree's place in it for a view: none for the overview, a tree's centre for -1 and -2, else the
  // frame of the branch; a branch without a frame is none.
  static std::pair<EContentState, Vec3> GetDragState(int32_t view_state);
  const UIJobTreeDragHelper* DragHelper() const { return _dragHelper.get(); }

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnHide() override;

 private:
  struct ConditionRow : UITableItem {
    Control<Image> icon{this, "Icon"};
    Control<Text> text{this, "Text"};
  };

  static Coroutine ShowAfterFrames(Ref<UIJobTree> window);
  void BuildTrees();
  void CollectNodes(Ref<Node> tree, int32_t type);
  void Link(int32_t parent, int depth, std::vector<int32_t> path, int32_t branch);
  void RefreshLock(PosInfo& node);
  void ShowViewState(int view);
  void RefreshInfoView();

  std::map<int32_t, PosInfo> _btnItemDic;
  std::map<int32_t, std::vector<int32_t>> _linkDic;
  std::map<int32_t, std::vector<int32_t>> _branchDic;
  std::map<int32_t, int32_t> branch_of_;
  int _curClickType = 0;
  PosInfo* _curPosInfo = nullptr;
  int32_t _curViewStateTransID = 0;
  Ref<AvatarUI> _character;
  std::unique_ptr<UIJobTreeDragHelper> _dragHelper;
  bool built_ = false;

  Control<Button> close_{this, "Close"}, back_{this, "Back"};
  Control<Button> back_root_{this, "backRootview"}, back_six_{this, "backSixview"}, zonglan_{this, "zonglanBtn"};
  Control<Node> life_{this, "life_type"}, fight_{this, "fight_type"}, info_{this, "InfoPanel"};
  Control<ScrollView> tree_scroll_{this, "TreeScroll"};
  Control<Node> lock_image_{this, "InfoLock"}, preview_{this, "Preview"}, unlock_root_{this, "UnlockRoot"};
  Control<Text> profession_name_{this, "professionName"}, pro_des_{this, "proDes"};
  Control<Text> unlock_title_{this, "UnlockTitle"};
  UITableManager<ConditionRow> conditions_{this, "UnlockConditions"};
};

}  // namespace game
