// The life of tips.
#include <algorithm>
#include <iterator>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/graphic.h"
#include "engine/platform/screen.h"
#include "engine/scene/time.h"
#include "game/core/log/debuger.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/res/resources_manager.h"
#include "game/core/res/resources_path_cache.h"
#include "game/ui/base/ui_root.h"
#include "game/ui/canvas_units.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

Ref<Node> MakeTipRoot(const TipClass& tip_class) {
  if (tip_class.is_pooled) return PoolManager::S().Spawn(ResourcesPathCache::GetTipPath(tip_class.template_name));
  const Shared<Template> source = ResourcesManager::S().LoadTipModel(tip_class.template_name);
  return source ? source->Instantiate() : nullptr;
}

// A catcher that covers the screen while one of the screen's own tips is open is no control to keep clear of.
constexpr float kMostBarPartOfScreen = 1.f / 3;
// The top bar and the buttons just below it stand in this share of the screen, at its top.
constexpr float kBarShareOfScreen = 0.25f;

// What is seen of a part of a window, in pixels: what the masks above it, such as a scrolling list's, leave of it; none
// for a part scrolled wholly out of sight.
std::optional<Box2> SeenPart(const UUIWindow& window, const Node& part, Box2 box) {
  for (Ref<Node> above = part.Parent(); above && above != window.Root(); above = above->Parent()) {
    const Ref<ClipMask> mask = above->Get<ClipMask>();
    if (!mask || !mask->IsEnabled()) continue;
    const Box2 shown = above->Get<UiRect>()->ScreenBox();
    box = {glm::max(box.min, shown.min), glm::min(box.max, shown.max)};
    if (box.min.x >= box.max.x || box.min.y >= box.max.y) return std::nullopt;
  }
  return box;
}

// A control's label, pill or badge, which takes no hits of its own, is as much a part of it as its plate: the name
// under a round button is read with the button, and the badge on a tab with the tab. The tree is walked parents first.
void AddControlBoxes(const UUIWindow& window, std::vector<Box2>& boxes) {
  if (!window.IsVisable() || !window.Root()->IsActive()) return;
  if (const Ref<Canvas> canvas = window.GetRootCanvas(); !canvas || !canvas->IsEnabled()) return;
  const Vec2 screen(Screen::Size());
  std::unordered_set<const Node*> controls;
  const auto within_a_control = [&](const Node& part) {
    for (Ref<Node> above = part.Parent(); above && above != window.Root(); above = above->Parent()) {
      if (controls.contains(above.get())) return true;
    }
    return false;
  };
  for (const Ref<Graphic>& part : window.Root()->GetAllInTree<Graphic>(Search::kActive)) {
    // What is neither a control nor part of one is passed over before it is measured.
    const bool takes_hits = part->TakesHits();
    if (!takes_hits && !within_a_control(part->GetNode())) continue;
    const std::optional<Box2> box = SeenPart(window, part->GetNode(), part->Rect().ScreenBox());
    if (!box || box->Size().x <= 0 || box->Size().y >= screen.y * kMostBarPartOfScreen) continue;
    if (takes_hits) {
      controls.insert(&part->GetNode());
      // A hit area laid over a plate makes the plate the control, with what stands on it, such as a tab's badge.
      const Ref<Node> plate = part->GetNode().Parent();
      if (plate && plate != window.Root() && plate->Get<Graphic>() &&
          plate->Get<UiRect>()->ScreenBox() == part->Rect().ScreenBox()) {
        controls.insert(plate.get());
      }
    }
    boxes.push_back(PixelsToCanvasUnits(*box));
  }
}

// A window's frame, in canvas units, which hides what lies beneath it; none for a window without one.
std::optional<Box2> FrameBox(const UUIWindow& window) {
  std::optional<Box2> frame;
  window.Root()->AnyInTree(Search::kActive, [&](Node& node) {
    const Ref<UiRect> rect = node.Tag() == UUIManager::kFrameTag ? node.Get<UiRect>() : nullptr;
    if (rect) frame = PixelsToCanvasUnits(rect->ScreenBox());
    return frame.has_value();
  });
  return frame;
}

// Gives a node's children the order given, moving the fewest of them: a walker who passes another moves alone, not
// all those behind. Those that stay are the longest run of children that already stand in that order; each of the
// others, from the last to the first, goes just before the one that is to follow it.
void ReorderChildren(Node& parent, std::span<Node* const> order) {
  const int count = static_cast<int>(order.size());
  std::vector<std::pair<const Node*, int>> by_node;
  by_node.reserve(count);
  for (int i = 0; i < count; ++i) by_node.emplace_back(order[i], i);
  std::ranges::sort(by_node);
  // Where each child is to stand.
  std::vector<int> place;
  place.reserve(count);
  for (const Node* child : parent.ChildList()) {
    place.push_back(std::ranges::lower_bound(by_node, std::pair(child, 0))->second);
  }
  // The longest increasing run of places, by patience: `ends[k]` is the child that ends the run of k + 1 whose last
  // place is the least.
  std::vector<int> ends, before(count, -1);
  for (int i = 0; i < count; ++i) {
    const auto later = std::ranges::lower_bound(ends, place[i], {}, [&](int child) { return place[child]; });
    if (later != ends.begin()) before[i] = *std::prev(later);
    if (later == ends.end()) {
      ends.push_back(i);
    } else {
      *later = i;
    }
  }
  std::vector<bool> stays(count, false);
  for (int i = ends.empty() ? -1 : ends.back(); i >= 0; i = before[i]) stays[place[i]] = true;
  for (int i = count - 1; i >= 0; --i) {
    if (stays[i]) continue;
    Node& child = *order[i];
    if (i + 1 == count) {
      child.MoveToLast();
      continue;
    }
    const int next = order[i + 1]->SiblingIndex();
    child.SetSiblingIndex(child.SiblingIndex() < next ? next - 1 : next);
  }
}

}  // namespace

const UUIManager::ControlBoxes& UUIManager::ControlBoxesOfThisFrame() const {
  if (control_boxes_.frame == Time::FrameCount()) return control_boxes_;
  ControlBoxes& boxes = control_boxes_;
  boxes.frame = Time::FrameCount();
  boxes.all.clear();
  boxes.bar.clear();
  boxes.page.clear();
  boxes.pages.clear();
  const auto order = [](const UUIWindow& window) {
    const Ref<Canvas> canvas = window.GetRootCanvas();
    return canvas ? canvas->SortingOrder() : std::numeric_limits<int>::min();
  };
  std::vector<const UUIWindow*> pages;
  for (const Owned<UUIWindow>& window : windows_) {
    const bool is_screen =
        window->WType() == WindowType::TopInfo || (!navigation_.empty() && navigation_.front() == window.get());
    if (is_screen) {
      AddControlBoxes(*window, boxes.all);
    } else if (window->IsVisable() && !window->IgnoreLayer) {
      pages.push_back(window.get());
    }
  }
  const float top = Size().y * (1 - kBarShareOfScreen);
  std::ranges::copy_if(boxes.all, std::back_inserter(boxes.bar), [&](const Box2& part) { return part.min.y >= top; });
  // From the top down: a control wholly under the frame of a window over it cannot be seen. A page such as the chat's
  // holds hundreds of controls: each is gathered once.
  std::ranges::stable_sort(pages, std::greater{}, [&](const UUIWindow* window) { return order(*window); });
  std::vector<Box2> hidden, controls;
  for (const UUIWindow* window : pages) {
    controls.clear();
    AddControlBoxes(*window, controls);
    if (window == pages.front()) boxes.page = controls;
    std::ranges::copy_if(controls, std::back_inserter(boxes.pages), [&](const Box2& control) {
      return std::ranges::none_of(hidden, [&](const Box2& frame) { return frame.Contains(control); });
    });
    if (const std::optional<Box2> frame = FrameBox(*window)) hidden.push_back(*frame);
  }
  return boxes;
}

const std::vector<Box2>& UUIManager::ScreenControlBoxes() const { return ControlBoxesOfThisFrame().all; }

const std::vector<Box2>& UUIManager::BarControlBoxes() const { return ControlBoxesOfThisFrame().bar; }

const std::vector<Box2>& UUIManager::PageControlBoxes() const { return ControlBoxesOfThisFrame().page; }

const std::vector<Box2>& UUIManager::OpenPagesControlBoxes() const { return ControlBoxesOfThisFrame().pages; }

float UUIManager::DropClearOfTheBar(const Box2& box) const {
  constexpr float kBarGap = 4;
  // Below the bar's share of the screen nothing can be in the way, and the bar's parts need not be gathered.
  if (box.max.y <= Size().y * (1 - kBarShareOfScreen) - kBarGap) return 0;
  return std::max(0.f, box.max.y - (CeilingOver(box.min.x, box.max.x) - kBarGap));
}

std::vector<float> UUIManager::SidewaysClearOfControls(const Box2& box, float gap, float edge) const {
  return SidewaysClearOf(box, ControlBoxesOfThisFrame().all, gap, edge, Size().x);
}

std::vector<float> UUIManager::SidewaysClearOf(const Box2& box, std::span<const Box2> controls, float gap, float edge,
                                               float width) {
  std::vector<float> shifts = {0};
  const float right_edge = width - edge;
  // Stepping sideways, the box keeps its height: only the controls level with it can be in its way.
  std::vector<Box2> level;
  std::ranges::copy_if(controls, std::back_inserter(level),
                       [&](const Box2& control) { return box.min.y < control.max.y && control.min.y < box.max.y; });
  // A box stepped out beside one control may stand on the next, as on the badge beside a portrait: it steps on beside
  // that one too. Each control adds a place on each side once, so the walk ends.
  for (size_t tried = 0; tried < shifts.size(); ++tried) {
    const Box2 moved{box.min + Vec2(shifts[tried], 0), box.max + Vec2(shifts[tried], 0)};
    for (const Box2& control : level) {
      if (!moved.Overlaps(control)) continue;
      for (const float shift : {control.min.x - gap - box.max.x, control.max.x + gap - box.min.x}) {
        if (box.min.x + shift < edge || box.max.x + shift > right_edge) continue;
        if (std::ranges::find(shifts, shift) == shifts.end()) shifts.push_back(shift);
      }
    }
  }
  std::ranges::stable_sort(shifts, {}, [](float shift) { return std::abs(shift); });
  return shifts;
}

// The lowest edge of the bar's parts over the columns from `left` to `right`; the screen's top where there are none.
float UUIManager::CeilingOver(float left, float right) const {
  float ceiling = Size().y;
  for (const Box2& part : ControlBoxesOfThisFrame().bar) {
    if (part.min.x < right && left < part.max.x) ceiling = std::min(ceiling, part.min.y);
  }
  return ceiling;
}

Ref<UUITip> UUIManager::CreateTip(Name name) {
  const Ptr<const TipClass> tip_class = Registry<TipClass>::Find(name);
  // A class that nobody has made yet draws nothing.
  if (!tip_class && unmade_tip_classes_.emplace(name).second) Debuger::LogWaringFormat("{0} has no template", name);
  const Ref<Node> root = tip_class ? MakeTipRoot(*tip_class) : nullptr;
  if (!root) return {};

  Owned<UUITip> tip = tip_class->make();
  const int id = tip->id_ = next_tip_id_++;
  if (next_tip_id_ == std::numeric_limits<int>::max()) next_tip_id_ = kFirstTipId;
  OnRender(*tip, *root);
  if (tip->Init(name, root, tip_class->is_pooled)) return (tips_[id] = std::move(tip)).get();
  root->DestroyNow();
  return {};
}

void UUIManager::OnRender(const UUITip& tip, Node& root) {
  const UiRect& layer = tip.Layer == UUITip::ShowLayerType::Top ? *root_->top : *root_->normal;
  SetParentObj(root, layer);
  root.SetLayerOfTree(kUiLayer);
  root.GetOrAdd<UiRect>()->SetAnchoredPosition3D(Vec3(0));
}

void UUIManager::SweepTips() {
  for (auto entry = tips_.begin(); entry != tips_.end();) {
    if (std::exchange(entry->second->last_update_, false)) {
      ++entry;
      continue;
    }
    const Owned<UUITip> tip = std::move(entry->second);
    entry = tips_.erase(entry);
    Guarded(tip->ClassName(), [&] { tip->OnDestory(); });
  }
  StackTipsByDistance();
}

// Tips whose distances round to one canvas order are drawn in the order of their nodes: put the farther first, so that
// a nearer building's icons stand over those of one behind it. Nodes move only when the order has changed. The tips
// come in the order of their nodes from one pass over the layer, as a crowd's thousands of tips would take long to
// place one by one.
void UUIManager::StackTipsByDistance() {
  std::unordered_map<const Node*, const UUITip*> normal;
  for (const auto& [id, tip] : tips_) {
    if (tip->Layer == UUITip::ShowLayerType::Normal) normal.emplace(tip->Root().get(), tip.get());
  }
  std::vector<const UUITip*> stack;
  for (const Node* child : root_->normal->GetNode().ChildList()) {
    if (const auto found = normal.find(child); found != normal.end()) stack.push_back(found->second);
  }
  const auto farther_first = [](const UUITip* a, const UUITip* b) { return a->distance_ > b->distance_; };
  if (std::ranges::is_sorted(stack, farther_first)) return;
  std::ranges::stable_sort(stack, farther_first);
  // The other children first, as they stand, then the tips.
  std::vector<Node*> order;
  for (Node* child : root_->normal->GetNode().ChildList()) {
    if (!normal.contains(child)) order.push_back(child);
  }
  for (const UUITip* tip : stack) order.push_back(tip->Root().get());
  ReorderChildren(root_->normal->GetNode(), order);
}

Ref<UUITip> UUIManager::FindTip(int id) const {
  const auto found = tips_.find(id);
  return found == tips_.end() ? nullptr : found->second.get();
}

Ref<UUITip> UUIManager::TryToGetTipByName(Name name) const {
  for (const auto& [id, tip] : tips_) {
    if (tip->Root()->Name().find(name) != std::string::npos) return tip.get();
  }
  return {};
}

bool UUIManager::IsMaskTips() const { return !root_->normal->GetNode().IsSelfActive(); }

void UUIManager::DoMasked() { ActiveSelfObject(root_->normal, !is_tip_masked_); }

}  // namespace game
