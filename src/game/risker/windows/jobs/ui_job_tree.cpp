/*
 * Shows the life and fight job trees in three views: both trees (1), one tree (2), and one job
 * with its details (3). The nodes and their joining lines are built once; each showing then
 * refreshes the locks and opens the view that suits the adventurer's career. View changes go
 * through ShowViewState, which sets what is visible, marks the path to the chosen job, and has the
 * drag helper move the tree into the frame that GetDragState names. It relies on _curClickType (0
 * life, 1 fight) and, for view 3, on _curPosInfo being set beforehand.
 */
#include "game/risker/windows/jobs/ui_job_tree.h"

#include <charconv>
#include <cmath>
#include <numbers>

#include "game/avatar/figure/avatar_manager.h"
#include "game/avatar/figure/avatar_ui.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_path_cache.h"
#include "game/risker/change_job_manager.h"
#include "game/risker/condition_data.h"
#include "game/ui/widgets/graphics/ui_mask_clip.h"

namespace game {
namespace {

// Root, second, third and fourth stage.
constexpr int kDeepestStage = 3;
constexpr int kFramesBeforeShowing = 4;
constexpr float kLineWidth = 6;
constexpr Vec3 kPreviewPosition{0, -120, -200};
constexpr float kPreviewScale = 130;
constexpr std::string_view kUnlockedName = "FFF4DCFF", kLockedName = "FFF4DC80";
constexpr std::string_view kUnlockedLine = "E0B04AFF", kLockedLine = "8C7A6680";

// Reads the id after the first '#', which must be followed by digits to the end: "Job#12" gives
// 12, while "Job", "Job#" and "Job#12a" give nothing.
std::optional<int32_t> NodeId(std::string_view name) {
  const auto mark = name.find('#');
  if (mark == std::string_view::npos) return std::nullopt;
  int32_t id = 0;
  const auto digits = name.substr(mark + 1);
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return id;
}

// Splits the anchors of one link, so "3|7" leaves the parent at anchor 3 and meets the child at 7.
// A missing entry, a missing bar or an unreadable number gives 0, which AnchorPoint treats as the
// node's middle.
std::pair<int, int> LinkEnds(const row::PeopleTransition& parent, size_t index) {
  const std::string text = index < parent.linkPos.size() ? parent.linkPos[index] : std::string();
  const auto bar = text.find('|');
  if (bar == std::string::npos) return {0, 0};
  int from = 0, to = 0;
  std::from_chars(text.data(), text.data() + bar, from);
  std::from_chars(text.data() + bar + 1, text.data() + text.size(), to);
  return {from, to};
}

bool IsLifeFrame(EContentState state) {
  // A range test, so the life frames must stay together in the enum, with LifeLeftUp first and
  // LifeCentre last.
  return state >= EContentState::LifeLeftUp && state <= EContentState::LifeCentre;
}

}  // namespace

REGISTER_WINDOW(UIJobTree);

UIJobTreeDragHelper::UIJobTreeDragHelper(Ref<Node> holder, Ref<Node> life, Ref<Node> fight)
    : lifeTrans(std::move(life)), fightTrans(std::move(fight)), holder_(std::move(holder)) {
  if (!holder_) return;
  scroll_view = holder_->Get<ScrollView>();
  // The index is cast to the state, so kFrameNames must follow the enum's order. Entry 0 is passed
  // over.
  for (size_t i = 1; i < std::size(kFrameNames); ++i) {
    for (const Ref<Node>& child : holder_->Children()) {
      if (child->Name() == kFrameNames[i]) frames_[static_cast<EContentState>(i)] = child;
    }
  }
  // Taken before any tree is moved. MoveInto measures its offsets from these places, so repeated
  // moves don't add up.
  for (const Ref<Node>& tree : {lifeTrans, fightTrans}) {
    if (const Ref<UiRect> rect = tree ? tree->Get<UiRect>() : nullptr)
      home_places_[tree.get()] = rect->AnchoredPosition();
  }
  // Scrolling stays off until ChangeState has put a tree into a frame.
  if (scroll_view) scroll_view->SetEnabled(false);
}

Ref<Node> UIJobTreeDragHelper::Frame(EContentState state) const {
  const auto found = frames_.find(state);
  return found == frames_.end() ? nullptr : found->second;
}

// Moves a tree into the frame for a state, or back home for None. The position is an offset from
// the tree's home place, and its depth is ignored.
void UIJobTreeDragHelper::ChangeState(EContentState state, Vec3 position) {
  position.z = 0;
  const Ref<Node> frame = Frame(state);
  // An unknown frame is treated as None. The call can't repeat itself, because None doesn't pass
  // this test.
  if (state != EContentState::None && !frame) return ChangeState(EContentState::None, position);
  // A frame of the other tree first sends the content that is held home.
  if (targetTrans && state != EContentState::None && (targetTrans == lifeTrans) != IsLifeFrame(state)) {
    // This clears targetTrans, so the block below picks up the other tree.
    ChangeState(EContentState::None, Vec3(0));
  }
  // The home parent is recorded only when a tree is first taken. Moves from frame to frame skip
  // this, as the tree's parent is then a frame and not its home.
  if (!targetTrans && state != EContentState::None) {
    targetTrans = IsLifeFrame(state) ? lifeTrans : fightTrans;
    parentTrans = targetTrans ? targetTrans->Parent() : nullptr;
  }
  if (state == EContentState::None) {
    // The tree has to be moved while targetTrans and parentTrans are still set; MoveInto uses
    // both.
    if (targetTrans && parentTrans) MoveInto(parentTrans, position);
    targetTrans = parentTrans = holding_ = nullptr;
    oldState = curState;
    curState = EContentState::None;
    if (scroll_view) {
      scroll_view->SetContent(nullptr);
      scroll_view->SetEnabled(false);
    }
    return;
  }
  if (!targetTrans || !parentTrans) return;
  MoveInto(frame, position);
  oldState = curState;
  curState = state;
  if (scroll_view) scroll_view->SetEnabled(true);
}

// Needs targetTrans and parentTrans to be set. Handles going home as well, in which case the frame
// is parentTrans itself.
void UIJobTreeDragHelper::MoveInto(Ref<Node> frame, Vec3 position) {
  // Back under its home parent first, because the home place and the offset are measured there. A
  // home x of 400 with an offset of -103 places the tree at 297.
  targetTrans->SetParent(parentTrans);
  const Ref<UiRect> rect = targetTrans->Get<UiRect>();
  const auto home = home_places_.find(targetTrans.get());
  if (rect) rect->SetAnchoredPosition((home == home_places_.end() ? Vec2(0) : home->second) + Vec2(position));
  // What held the content until now goes back to where it stood before it was scrolled.
  const Ref<Node> old_holder = holding_ ? holding_ : parentTrans;
  // Undoes the scrolling of the frame being left, then hides it. If the same frame is used again,
  // it is switched back on below.
  if (old_holder != parentTrans) old_holder->SetLocalPosition(oldTransPosition);
  if (old_holder != parentTrans) old_holder->SetActive(false);
  if (scroll_view) {
    scroll_view->StopMovement();
    // The view scrolls the frame and the tree moves along inside it. At home there is nothing to
    // scroll, so the content is null.
    scroll_view->SetContent(frame == parentTrans ? nullptr : frame->Get<UiRect>());
  }
  frame->SetActive(true);
  // Keeping the world place means the change of parent doesn't shift the tree from where it was
  // just put.
  targetTrans->SetParent(frame, Keep::kWorld);
  // Read after the restore above, so it is the frame's unscrolled position even when the same
  // frame is entered twice in a row.
  oldTransPosition = frame->LocalPosition();
  holding_ = frame;
}

// Maps a view id to a frame and an offset: 0 is the overview, -1 and -2 are the whole life and
// fight trees, and positive ids name a branch. An id that isn't in the table falls back to the
// overview's placement.
std::pair<EContentState, Vec3> UIJobTree::GetDragState(int32_t view_state) {
  using enum EContentState;
  // Where each tree stands so that the branch looked at is in the middle of the view.
  static const std::map<int32_t, std::pair<EContentState, Vec3>> kBranches = {
      {3, {FightRightDown, {-103, 0, 0}}}, {4, {FightRightUp, {-251, 0, 0}}},  {5, {FightUp, {-177, 0, 0}}},
      {6, {FightLeftDown, {-103, 0, 0}}},  {7, {FightLeftUp, {-251, 0, 0}}},   {8, {LifeLeftUp, {251, 0, 0}}},
      {9, {LifeLeftDown, {103, 0, 0}}},    {10, {LifeRightDown, {103, 0, 0}}}, {11, {LifeRightUp, {251, 0, 0}}},
      {12, {LifeDown, {177, 0, 0}}},       {13, {LifeUp, {177, 0, 0}}}};
  if (view_state == 0) return {None, Vec3(0)};
  if (view_state == -1) return {LifeCentre, {177, 0, 0}};
  if (view_state == -2) return {FightCentre, {-177, 0, 0}};
  const auto found = kBranches.find(view_state);
  return found == kBranches.end() ? std::pair{None, Vec3(0)} : found->second;
}

// Anchor 0 is the middle, and 1 to 8 run clockwise from the top edge. A node of 100 by 40 at (10,
// 20) has anchor 3, its right edge, at (60, 20). Anything out of range gives the origin.
Vec2 UIJobTree::AnchorPoint(const UiRect& node, int anchor) {
  static constexpr Vec2 kWays[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
  if (anchor < 0 || anchor > 8) return {0, 0};
  const Vec2 half = node.Size() * 0.5f;
  return node.AnchoredPosition() + kWays[anchor] * half;
}

void UIJobTree::InitModel() {
  OnClick(close_, SoundID::EClick, [this] { HideWindow(); });
  OnClick(back_, SoundID::EClick, [this] { HideWindow(); });
  OnClick(back_root_, SoundID::JOB_TREE_BTN, [this] { ShowViewState(1); });
  OnClick(zonglan_, SoundID::JOB_TREE_BTN, [this] { ShowViewState(1); });
  // Keeps _curClickType, so this returns to the tree that the job belongs to.
  OnClick(back_six_, SoundID::JOB_TREE_BTN, [this] { ShowViewState(2); });
  SetWord(unlock_title_, "UI_ChangeJob_UnlockCondition");
  _dragHelper = std::make_unique<UIJobTreeDragHelper>(tree_scroll_ ? Ref<Node>(&tree_scroll_->GetNode()) : nullptr,
                                                      life_, fight_);
  BuildTrees();
}

void UIJobTree::BuildTrees() {
  // A second run would clone every line again and append to the branch lists twice.
  if (built_) return;
  built_ = true;
  // Both trees are collected before any linking, because Link looks its nodes up in _btnItemDic.
  CollectNodes(life_, 0);
  CollectNodes(fight_, 1);
  for (const int32_t root : {kLifeRoot, kFightRoot}) {
    // Tested first because Link indexes the dictionary directly, which would add an empty node for
    // a missing root.
    if (!_btnItemDic.contains(root)) {
      LogError("PosInfoDic cann't find key. key: {}", root);
      continue;
    }
    Link(root, 0, {root}, 0);
  }
}

void UIJobTree::CollectNodes(Ref<Node> tree, int32_t type) {
  if (!tree) return;
  for (const Ref<Node>& child : tree->Children()) {
    // Children whose name carries no id aren't jobs and are skipped without an error.
    const auto id = NodeId(child->Name());
    if (!id) continue;
    const auto transition = FindRow<row::PeopleTransition>(*id);
    if (!transition) {
      LogError("PeopleTransition is null id:{}", *id);
      continue;
    }
    PosInfo& node = _btnItemDic[*id];
    node.btn = child;
    node.ID = *id;
    node.type = type;
    node._transConfig = transition;
    node._proConfig = FindRow<row::PeopleProfession>(transition->ProfessionID);
    node.stage = transition->Stage;
    node._lockImage = child->FindBelow("Lock");
    node._selectDi = child->FindBelow("Select");
    node._professionNameTF = game::FindChild<Text>(child, "Name");
    node._professionNameStr = node._proConfig ? UAppliaction::S().Item(node._proConfig->ProfessionName) : "";
    if (node._professionNameTF) node._professionNameTF->SetText(node._professionNameStr);
    // The click handler keeps the id and looks the node up when it is clicked.
    const int32_t id_copy = *id;
    OnClick(child->Get<Button>(), SoundID::JOB_TREE_BTN, [this, id_copy] {
      const int32_t root = id_copy == kLifeRoot || id_copy == kFightRoot;
      if (root) {
        // Set before the view changes, since view 2 uses it to decide which tree to show. Roots
        // open their tree instead of a details panel.
        _curClickType = id_copy == kLifeRoot ? 0 : 1;
        return ShowViewState(2);
      }
      ChooseNode(id_copy);
    });
  }
}

// Joins each job to those it leads to with a line from the parent's anchor to the child's.
void UIJobTree::Link(int32_t parent, int depth, std::vector<int32_t> path, int32_t branch) {
  // The path runs from the root to this job and is what ShowViewState marks later. The branch is
  // the job directly below the root that this one descends from, or 0 for the root itself.
  PosInfo& from = _btnItemDic[parent];
  _linkDic[parent] = path;
  branch_of_[parent] = branch;
  if (branch != 0) _branchDic[branch].push_back(parent);
  // Jobs at the deepest stage are recorded but not followed further, which also ends the recursion
  // if the table's links ever form a loop.
  if (depth >= kDeepestStage || !from._transConfig) return;
  const auto& next = from._transConfig->NextTransition;
  for (size_t i = 0; i < next.size(); ++i) {
    const int32_t child = next[i];
    // -1 marks an unused place in the list, so it is skipped without an error.
    if (child == -1) continue;
    const auto found = _btnItemDic.find(child);
    if (found == _btnItemDic.end()) {
      LogError("PosInfoDic cann't find key. key: {}", child);
      continue;
    }
    const auto [from_anchor, to_anchor] = LinkEnds(*from._transConfig, i);
    const Ref<Node> tree = from.btn->Parent();
    const Ref<Node> lines = tree ? tree->FindBelow("Lines") : nullptr;
    // The first child of Lines serves as the pattern for the clones. Without one, no line is
    // drawn, but the jobs below are still linked.
    const Ref<Node> model = lines && lines->ChildCount() > 0 ? lines->Child(0) : nullptr;
    if (model) {
      const Ref<Node> line = model->Clone(lines);
      line->SetActive(true);
      const Vec2 a = AnchorPoint(*from.btn->Get<UiRect>(), from_anchor);
      const Vec2 b = AnchorPoint(*found->second.btn->Get<UiRect>(), to_anchor);
      const Vec2 way = b - a;
      const auto rect = line->Get<UiRect>();
      // The line is centred between the two anchors, as long as their distance, and turned to
      // their direction. From (0, 0) to (30, 40) it sits at (15, 20), is 50 long and is turned by
      // about 53 degrees.
      rect->SetAnchoredPosition((a + b) * 0.5f);
      rect->SetSize({glm::length(way), kLineWidth});
      line->SetLocalRotation(FromEuler({0, 0, std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>}));
      // Stored with the child, because the line takes its colour from the child's lock state.
      found->second.line = line;
    }
    std::vector<int32_t> child_path = path;
    child_path.push_back(child);
    // Jobs right below the root start a branch under their own id, and deeper ones inherit it. If
    // a root leads to 3 and 3 to 20, both 3 and 20 belong to branch 3.
    Link(child, depth + 1, child_path, depth == 0 ? child : branch);
  }
}

void UIJobTree::OnShow() {
  UUIAutoGenWindow::OnShow();
  ActiveSelfObject(info_, false);
  StartCoroutine(*this, ShowAfterFrames(Ref(this)));
}

Coroutine UIJobTree::ShowAfterFrames(Ref<UIJobTree> window) {
  co_await Frames(kFramesBeforeShowing);
  // The window may have gone during the wait.
  if (!window) co_return;
  // Done at each showing, as jobs may have been unlocked since the last one.
  for (auto& [id, node] : window->_btnItemDic) window->RefreshLock(node);
  const int32_t career = window->riskerData ? window->riskerData->Info().career() : 0;
  // Only a job below a root opens its details. A root career opens its own tree, and a career
  // without a node, or no adventurer at all, opens the overview.
  if (career == kFightRoot || career == kLifeRoot || !window->_btnItemDic.contains(career)) {
    window->_curClickType = career == kFightRoot ? 1 : 0;
    window->ShowViewState(window->_btnItemDic.contains(career) ? 2 : 1);
    co_return;
  }
  window->ChooseNode(career);
}

// Without an adventurer every job counts as locked. The name and the line leading to the job
// follow the same state.
void UIJobTree::RefreshLock(PosInfo& node) {
  const bool locked = !riskerData || !ChangeJobManager::S().IsProfessionUnlock(riskerData->ID(), node.ID);
  ActiveSelfObject(node._lockImage, locked);
  SetColor(node._professionNameTF, locked ? kLockedName : kUnlockedName);
  if (node.line) SetColor(node.line->Get<Image>(), locked ? kLockedLine : kUnlockedLine);
}

// For view 3 _curPosInfo must already point to a job, because it is read here without a test;
// ChooseNode sees to that.
void UIJobTree::ShowViewState(int view) {
  ActiveSelfObject(info_, view == 3);
  ActiveSelfObject(back_root_, view == 2);
  ActiveSelfObject(back_six_, view == 3);
  ActiveSelfObject(zonglan_, view == 3);
  const bool life_shown = view == 1 || _curClickType == 0;
  const bool fight_shown = view == 1 || _curClickType == 1;
  ActiveSelfObject(life_, life_shown);
  ActiveSelfObject(fight_, fight_shown);
  // Dropped before the path is looked up, so views 1 and 2 mark no job.
  if (view != 3) _curPosInfo = nullptr;
  // Turns the view into the id that GetDragState expects. In view 3 it is the branch and not the
  // job, so all jobs of branch 5 are shown in the same frame.
  _curViewStateTransID = view == 1 ? 0 : view == 2 ? (_curClickType == 0 ? -1 : -2) : branch_of_[_curPosInfo->ID];
  const std::vector<int32_t>* path = _curPosInfo ? &_linkDic[_curPosInfo->ID] : nullptr;
  for (auto& [id, node] : _btnItemDic) {
    const bool on_path = path && std::ranges::count(*path, id) > 0;
    ActiveSelfObject(node._selectDi, on_path);
  }
  const auto [frame, place] = GetDragState(_curViewStateTransID);
  if (_dragHelper) _dragHelper->ChangeState(frame, place);
}

void UIJobTree::ChooseNode(int32_t transition_id) {
  const auto found = _btnItemDic.find(transition_id);
  if (found == _btnItemDic.end()) return;
  // The job and its tree are set before the view changes, and the details are filled last. An id
  // without a node leaves the current view untouched.
  _curPosInfo = &found->second;
  _curClickType = _curPosInfo->type;
  LogDebug("job tree node {}", transition_id);
  ShowViewState(3);
  RefreshInfoView();
}

// Needs _curPosInfo to be set. Without an adventurer there is no preview figure, but the job's
// name and description are still shown.
void UIJobTree::RefreshInfoView() {
  const PosInfo& node = *_curPosInfo;
  profession_name_->SetText(node._professionNameStr);
  if (node._proConfig) SetWord(pro_des_, node._proConfig->ProfessionDesc);
  if (_character) _character->GetNode().Destroy();
  _character = nullptr;
  if (riskerData && node._transConfig) {
    const auto clip = preview_->GetOrAdd<UIMaskClip>();
    _character = AvatarManager::S().GAvatarUI(riskerData, preview_, kPreviewPosition, FromEuler({0, 180, 0}),
                                              Vec3(kPreviewScale), clip->GetClipRect(), "UI");
    if (_character) {
      // Dresses the preview figure in the job's own equipment group, then plays its entrance if it
      // has one.
      _character->ReplaceEquip(*riskerData, node._transConfig->EquipGroupID);
      if (!node._transConfig->EntranceAni.empty()) _character->SetTrigger(node._transConfig->EntranceAni);
    }
  }
  const bool locked = !riskerData || !ChangeJobManager::S().IsProfessionUnlock(riskerData->ID(), node.ID);
  ActiveSelfObject(lock_image_, locked);
  ActiveSelfObject(unlock_root_, locked);
  // An unlocked job lists no conditions, so rows left from a locked one are cleared.
  if (!locked || !node._transConfig) return conditions_.SetCount(0);
  std::vector<ConditionData> lines;
  std::vector<std::string> descs, icons;
  for (const auto& desc : node._transConfig->UnlockDesc) {
    if (!desc.empty()) descs.push_back(desc);
  }
  for (const auto& icon : node._transConfig->UnlockIcon) {
    if (!icon.empty()) icons.push_back(icon);
  }
  // Counts valid conditions only, so the nth valid one takes the nth non-empty text and icon. With
  // conditions {7, 0, 9} and texts {"a", "", "b"}, condition 9 gets "b". When texts or icons run
  // out, an empty one is used.
  size_t at = 0;
  for (const int32_t id : node._transConfig->Unlockcondition) {
    if (id <= 0) continue;
    lines.push_back({.conditionId = id,
                     .icon = at < icons.size() ? icons[at] : "",
                     .desc = at < descs.size() ? descs[at] : "",
                     .riskerId = riskerData->ID()});
    ++at;
  }
  conditions_.Show(lines, [](ConditionRow& row, const ConditionData& line) {
    LoadSprite(row.icon, ResourcesPathCache::GetFolderIconPath("Icon", line.icon));
    row.text->SetText(line.GetConditionDesc());
  });
}

void UIJobTree::OnHide() {
  // Only the preview figure is freed. The trees and their lines stay for the next showing, as they
  // are built once.
  if (_character) _character->GetNode().Destroy();
  _character = nullptr;
  UUIAutoGenWindow::OnHide();
}

}  // namespace game
