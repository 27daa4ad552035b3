/*
 * Shows the candidates for a change of profession as a row of figures, using a fixed set of cells
 * that are handed new candidates as the row moves. The scroll position counts in cells and is kept
 * in the track's offset, which a drag, a throw or a snap moves. OnLateUpdate advances a snap or
 * starts one, and RefreshCells then gives each cell its candidate, place and size. UpdateData has
 * to come first, since it supplies the context that the cells are built with and that holds the
 * selection.
 */
#include "game/risker/windows/jobs/risker_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/component_type.h"
#include "engine/scene/time.h"
#include "game/avatar/figure/avatar_manager.h"
#include "game/avatar/figure/avatar_ui.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/risker/change_job_manager.h"
#include "game/ui/ui_tools.h"
#include "game/ui/widgets/graphics/ui_mask_clip.h"

namespace game {
namespace {

constexpr Vec3 kFigurePosition{0, 5.8f, 500};
constexpr float kFigureScale = 118;
// A cell at the edge of the view is drawn this much smaller and fainter than the one in the middle.
constexpr float kSmallestScale = 0.6f, kFaintestAlpha = 0.35f;
// A drag that ends slower than this, in cells a second, snaps at once.
constexpr float kSnapSpeed = 0.5f;
constexpr float kSnapSeconds = 0.25f;

// Starts fast and slows to a stop: halfway through the time, three quarters of the way is done.
float OutQuad(float t) { return t * (2 - t); }

}  // namespace

REGISTER_COMPONENT(RiskerScrollView);

bool RiskerCellDto::IsLock() const {
  // A cell without an adventurer or a config counts as locked.
  return !Risker || !Config || !ChangeJobManager::S().IsProfessionUnlock(Risker->ID(), Config->ID);
}

Ptr<const row::PeopleProfession> RiskerCellDto::ProfessionConfig() const {
  return Config ? FindRow<row::PeopleProfession>(Config->ProfessionID) : nullptr;
}

void RiskerScrollViewContext::SetSelectedIndex(int index) {
  if (index == selectedIndex) return;
  // Stored before the callback runs, so the callback already reads the new index.
  selectedIndex = index;
  if (OnSelectedIndexChanged) OnSelectedIndexChanged(index);
}

void RiskerScrollViewCell::Init(Ref<Node> root, RiskerScrollViewContext& context) {
  BindControls(root);
  // Only the address is kept, so the context has to outlive the cell.
  context_ = &context;
  mask = Root()->GetOrAdd<UIMaskClip>();
  UpdatePosition(0);
  OnClick(button_, SoundID::EClick, [this] {
    if (context_ && context_->OnPressedCell) context_->OnPressedCell(*this);
  });
}

void RiskerScrollViewCell::UpdatePosition(float position) {
  currentPosition = position;
  // The position runs from 0 to 1 across the view, with 0.5 in the middle. At 0.75 the cell is
  // half way out, which gives a scale of 0.8 and an alpha of 0.675.
  const float away = std::min(1.f, std::abs(position - 0.5f) * 2);
  const float scale = 1 - (1 - kSmallestScale) * away;
  Root()->SetLocalScale(Vec3(scale));
  if (const auto group = Root()->GetOrAdd<CanvasGroup>()) group->SetAlpha(1 - (1 - kFaintestAlpha) * away);
  if (mask) mask->SetDirty();
}

void RiskerScrollViewCell::UpdateContent(const RiskerCellDto* data, int data_index) {
  // Set on every call, even for the same candidate, because a push from the server can unlock the
  // profession while the cell is shown.
  ActiveSelfObject(lock_, !data || data->IsLock());
  ActiveSelfObject(recommand_, data && data->IsRecommand);
  const bool changed =
      !data || data_index != dataIndex_ || itemData.Config != data->Config || itemData.Risker != data->Risker;
  if (changed) {
    // The figure belongs to the old candidate; SetVisible builds the new one from the data stored
    // here.
    DestroyFigure();
    itemData = data ? *data : RiskerCellDto{};
    dataIndex_ = data ? data_index : -1;
    const auto profession = itemData.ProfessionConfig();
    UITools::SetRiskerProfession(icon_, profession);
    if (profession) SetWord(name_, profession->ProfessionName);
  }
  // Runs every frame, so prevDataIndex remembers who has greeted and keeps the entrance from
  // starting over. A figure exists only while itemData has a config, which is why Config is not
  // checked again.
  if (IsSelected() && prevDataIndex != dataIndex_ && avatarUI) {
    if (!itemData.Config->EntranceAni.empty()) avatarUI->SetTrigger(itemData.Config->EntranceAni);
    totalTime = 0;
    prevDataIndex = dataIndex_;
  }
}

void RiskerScrollViewCell::SetVisible(bool visible) {
  ActiveSelfObject(Root(), visible);
  if (!visible) return DestroyFigure();
  // Also called every frame for a shown cell, so an existing figure is kept; if none could be
  // made, the next call tries again.
  if (itemData.Risker && itemData.Config && !avatarUI) BuildFigure();
  UpdatePosition(currentPosition);
}

void RiskerScrollViewCell::BuildFigure() {
  avatarUI =
      AvatarManager::S().GAvatarUI(itemData.Risker, shadow_, kFigurePosition, FromEuler({0, 180, 0}),
                                   Vec3(kFigureScale), mask ? mask->GetClipRect() : AvatarUI::kWholeScreen, "UI");
  if (!avatarUI) return;
  avatarUI->ReplaceEquip(*itemData.Risker, itemData.Config->EquipGroupID);
  // A figure made for the cell that is selected already greets at once.
  if (IsSelected()) {
    // Clearing the memory lets the greeting through. The cell passes its own data and index, so
    // UpdateContent sees no change and does not destroy the figure just made.
    prevDataIndex = -1;
    UpdateContent(&itemData, dataIndex_);
  }
}

void RiskerScrollViewCell::DestroyFigure() {
  if (avatarUI) avatarUI->GetNode().Destroy();
  avatarUI = nullptr;
  totalTime = 0;
}

void RiskerScrollViewCell::Tick(float seconds) {
  if (!avatarUI || !IsSelected()) {
    // A figure that loses the selection keeps the idle time it has gathered; without a figure it
    // goes back to 0.
    if (!avatarUI) totalTime = 0;
    return;
  }
  totalTime += seconds;
  if (totalTime < kIdleSeconds) return;
  // Restarted before the checks below, so a candidate without idle animations waits a full turn
  // again instead of trying every frame.
  totalTime = 0;
  const auto& idles = itemData.Config->LeisureAni;
  if (idles.empty()) return;
  const std::string& idle = idles[Global<engine::Random>().Range(0, static_cast<int>(idles.size()))];
  if (!idle.empty()) avatarUI->SetTrigger(idle);
}

void RiskerScrollViewCell::ResetContext() {
  DestroyFigure();
  itemData = {};
  // A click on a cell with index -1 is ignored by the view's OnPressedCell.
  dataIndex_ = -1;
  prevDataIndex = -1;
}

void RiskerScrollView::OnCreated() {
  scroll_ = GetNode().Get<ScrollView>();
  if (scroll_) track_ = scroll_->Content();
  cells_root_ = GetNode().FindBelow("Cells");
}

void RiskerScrollView::OnDestroyed() { cells_.clear(); }

void RiskerScrollView::BuildCells() {
  // The cells are built once; if something was missing, the next UpdateData tries again. The first
  // child serves as the model and stays hidden.
  if (!cells_.empty() || !cells_root_ || cells_root_->ChildCount() == 0 || !context_) return;
  const Ref<Node> model = cells_root_->Child(0);
  model->SetActive(false);
  for (int i = 0; i < kCellsInView; ++i) {
    const Ref<Node> copy = model->Clone(cells_root_);
    auto& cell = cells_.emplace_back(MakeOwned<RiskerScrollViewCell>());
    cell->Init(copy, *context_);
    copy->SetActive(false);
  }
}

void RiskerScrollView::UpdateData(std::vector<RiskerCellDto> cells, RiskerScrollViewContext& context) {
  context_ = &context;
  BuildCells();
  // The callback is stored in the caller's context, so it checks the view before using it.
  context.OnPressedCell = [view = Ref(this)](RiskerScrollViewCell& cell) {
    if (view && cell.DataIndex() >= 0) view->UpdateSelection(cell.DataIndex());
  };
  cellData_ = std::move(cells);
  // One or two candidates stand in a plain row with elastic ends; from three on, the row goes
  // round.
  loop_ = cellData_.size() > 2;
  if (scroll_) {
    scroll_->limit = loop_ ? engine::ScrollLimit::kNone : engine::ScrollLimit::kElastic;
    scroll_->StopMovement();
  }
  SizeTrack();
  // This moves the row only and leaves the selected index in the context as it is.
  SetPosition(0);
  RefreshCells();
}

// Without going round, the track is as long as it takes to bring each cell to the middle; going round, it has no end.
void RiskerScrollView::SizeTrack() {
  if (!track_ || !scroll_ || !scroll_->Viewport()) return;
  const float view = scroll_->Viewport()->Size().x;
  // Raising the size to 1 before subtracting keeps an empty list from wrapping round to a huge
  // unsigned number. One candidate leaves nothing to scroll; three add two spacings.
  const float cells = static_cast<float>(std::max<size_t>(cellData_.size(), 1) - 1);
  track_->SetSize({view + cells * cellSpacing, track_->Size().y});
}

void RiskerScrollView::UpdateSelection(int index) {
  if (cellData_.empty()) return;
  float target = static_cast<float>(index);
  if (loop_) {
    // Round the shorter way.
    const float count = static_cast<float>(cellData_.size());
    const float here = Position();
    // With 5 candidates, going from position 4 to index 0 rounds 0.8 up to 1 and aims at 5: one
    // step on instead of four back.
    target += count * std::round((here - target) / count);
  }
  ScrollTo(target, scrollToDuration);
  // The selection changes at once, not when the scroll arrives. At the end HandleItemSelected
  // finds the same index, and no second change is reported.
  if (context_) context_->SetSelectedIndex(index);
  RefreshCells();
}

void RiskerScrollView::Clear() {
  for (auto& cell : cells_) {
    cell->ResetContext();
    cell->SetVisible(false);
  }
  cellData_.clear();
  snapping_ = false;
}

RiskerScrollViewCell* RiskerScrollView::CellOf(int data_index) {
  for (auto& cell : cells_) {
    if (cell->DataIndex() == data_index && cell->Root()->IsActive()) return cell.get();
  }
  return nullptr;
}

// Moving the track to the left raises the position: with a spacing of 200, an offset of -400 is
// position 2.
float RiskerScrollView::Position() const { return track_ ? -track_->AnchoredPosition().x / cellSpacing : 0; }

void RiskerScrollView::SetPosition(float position) {
  if (track_) track_->SetAnchoredPosition({-position * cellSpacing, track_->AnchoredPosition().y});
}

void RiskerScrollView::ScrollTo(float position, float seconds) {
  // Speed left over from a throw would otherwise go on pushing the track during the snap.
  if (scroll_) scroll_->StopMovement();
  from_ = Position();
  to_ = position;
  elapsed_ = 0;
  duration_ = seconds;
  snapping_ = true;
}

int RiskerScrollView::Wrapped(int index) const {
  const int count = static_cast<int>(cellData_.size());
  // The remainder of a negative number is negative or 0 in C++, so the count is added and the
  // remainder taken again: with 5 candidates, -1 becomes 4. An empty list gives -1.
  return count == 0 ? -1 : ((index % count) + count) % count;
}

void RiskerScrollView::OnBeginDrag(PointerEvent&) {
  dragging_ = true;
  // The finger takes over from a running snap, which would otherwise keep setting the position.
  snapping_ = false;
}

void RiskerScrollView::OnEndDrag(PointerEvent&) { dragging_ = false; }

void RiskerScrollView::HandleItemSelected(int index) {
  if (context_) context_->SetSelectedIndex(index);
  RefreshCells();
}

void RiskerScrollView::OnLateUpdate() {
  if (cellData_.empty()) return;
  const float seconds = engine::Time::Delta();
  if (snapping_) {
    elapsed_ += seconds;
    // A duration of 0 or less finishes in this frame and avoids the division.
    const float t = duration_ <= 0 ? 1 : std::min(1.f, elapsed_ / duration_);
    SetPosition(from_ + (to_ - from_) * OutQuad(t));
    if (t >= 1) {
      // Cleared before the selection is reported, so a listener that starts another scroll from
      // its callback does not have it cancelled.
      snapping_ = false;
      HandleItemSelected(Wrapped(static_cast<int>(std::lround(to_))));
    }
  } else if (!dragging_ && scroll_) {
    // Once a throw has slowed, the nearest cell comes to rest in the middle.
    const float speed = std::abs(scroll_->velocity.x) / cellSpacing;
    const float position = Position();
    const float nearest =
        loop_ ? std::round(position) : std::clamp(std::round(position), 0.f, static_cast<float>(cellData_.size() - 1));
    // The small tolerance keeps a row that already rests on a cell from starting a new snap every
    // frame.
    if (speed < kSnapSpeed && std::abs(position - nearest) > 0.001f) ScrollTo(nearest, kSnapSeconds);
  }
  RefreshCells();
  for (auto& cell : cells_) cell->Tick(seconds);
}

// The cells stand at whole positions round the scroll position; each shows the candidate of its place.
void RiskerScrollView::RefreshCells() {
  if (cells_.empty()) return;
  const float position = Position();
  // With five cells in view and a position of 2.3, the places run from 0 to 4. Place 2 then has an
  // offset of -0.3, which with a half span of 3 puts it at 0.45, just left of the middle.
  const int first = static_cast<int>(std::floor(position)) - kCellsInView / 2;
  const float half_span = static_cast<float>(kCellsInView / 2) + 1;
  for (int k = 0; k < kCellsInView; ++k) {
    RiskerScrollViewCell& cell = *cells_[static_cast<size_t>(k)];
    const int place = first + k;
    const bool shown = !cellData_.empty() && (loop_ || (place >= 0 && place < static_cast<int>(cellData_.size())));
    if (!shown) {
      if (cell.Root()->IsSelfActive()) cell.SetVisible(false);
      continue;
    }
    const int index = Wrapped(place);
    const float offset = static_cast<float>(place) - position;
    // The content comes before SetVisible, which builds the figure from it. SetVisible also
    // applies the cell's old position, so the new one is set last.
    cell.UpdateContent(&cellData_[static_cast<size_t>(index)], index);
    cell.SetVisible(true);
    if (const auto rect = cell.Root()->Get<UiRect>()) rect->SetAnchoredPosition({offset * cellSpacing, 0});
    cell.UpdatePosition(std::clamp(0.5f + offset / (2 * half_span), 0.f, 1.f));
  }
}

}  // namespace game
