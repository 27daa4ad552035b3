/*
 * Finds nodes of the running interface by path, turns them into points on the screen and sends
 * input there through the harness. A lookup goes from the scenes' top nodes down through what is
 * switched on. Taps, holds and drags pass `Reach`, which settles the canvases and casts a ray at
 * the node's centre, so a covered control throws before a press is sent. The check of texts goes
 * the other way, from the canvases' trees to the nodes.
 */
#include "support/engine/ui_driver.h"

#include "engine/base/global.h"
#include "engine/base/text.h"
#include "engine/canvas/drawing/canvas_system.h"
#include "engine/canvas/drawing/canvas_tree.h"
#include "engine/canvas/focus_frame.h"
#include "engine/canvas/keyboard_navigation.h"
#include "engine/canvas/ui.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"

namespace test {
namespace {

using namespace engine;

// A line is this much higher than its letters, in font sizes.
constexpr float kLeading = 0.25f;
// Slack for rounding, in the units of the boxes compared: ink that ends at 100.8 fits a box that
// ends at 100, ink that ends at 101.2 does not.
constexpr float kTolerance = 1;

bool IsSwitchedOn(const Node& node) {
  const Ref<Canvas> canvas = node.Get<Canvas>();
  return node.IsActive() && (!canvas || canvas->IsEnabled());
}

// Breadth first, so that the nearest of a name comes first.
std::vector<Node*> ShownAtAndBelow(std::span<Node* const> tops) {
  std::vector<Node*> nodes;
  const auto add = [&](std::span<Node* const> more) {
    std::ranges::copy_if(more, std::back_inserter(nodes), [](Node* node) { return IsSwitchedOn(*node); });
  };
  add(tops);
  // The list is its own queue: children are added behind while the loop runs, so it goes by index
  // and reads the size anew; an iterator would not survive the growth.
  for (size_t i = 0; i < nodes.size(); ++i) add(nodes[i]->ChildList());
  return nodes;
}

// Needs at least one step. It backtracks: if the first "List" has no "Buy" below it, the next
// "List" is tried.
Node* FollowSteps(std::span<Node* const> tops, std::span<const std::string_view> steps) {
  for (Node* node : ShownAtAndBelow(tops)) {
    if (node->Name() != steps[0] && node->Name() != "UI_" + std::string(steps[0])) continue;
    if (Node* found = steps.size() == 1 ? node : FollowSteps(node->ChildList(), steps.subspan(1))) return found;
  }
  return nullptr;
}

void CollectTexts(const Node& node, std::vector<std::string>& texts) {
  if (!IsSwitchedOn(node)) return;
  if (const Ref<Text> text = node.Get<Text>(); text && text->IsEnabled()) texts.push_back(text->GetText());
  for (const Node* child : node.ChildList()) CollectTexts(*child, texts);
}

Vec2 ScreenCenter(const Node& node) {
  Global<CanvasSystem>().Settle();
  return node.Get<UiRect>()->ScreenBox().Center();
}

bool Encloses(const Box2& outer, const Box2& inner) {
  return glm::all(glm::lessThanEqual(outer.min - kTolerance, inner.min)) &&
         glm::all(glm::lessThanEqual(inner.max, outer.max + kTolerance));
}

Box2 InkBox(Text& text) {
  const Box2 box = text.Rect().LocalBox();
  const Vec2 size = text.Lines().size;
  const Vec2 min = box.min + (box.Size() - size) * text.Alignment().point;
  return Insets{{0, kLeading * text.ShownFontSize() / 2}, {0, kLeading * text.ShownFontSize() / 2}}.Shrink(
      {min, min + size});
}

// Empty if there is none. The first two tests are made in the text's own space, the last two in
// that of the root canvas, and the first fault found is the one told.
std::string_view FaultOf(Text& text, const CanvasEntry& entry, const CanvasTree& tree) {
  if (text.GetNode().GetInParents<InputField>()) return {};
  if (!Encloses(text.Rect().LocalBox(), InkBox(text))) return "overflows its rectangle";
  if (text.Lines().splits_word) return "breaks inside a word";
  if (text.GetNode().GetInParents<ScrollView>()) return {};
  const Box2 ink = TransformedBox(entry.to_root, InkBox(text));
  if (entry.clip && !Encloses(*entry.clip, ink)) return "is cut by a mask";
  return Encloses(tree.Root().Rect().LocalBox(), ink) ? "" : "leaves the screen";
}

}  // namespace

Ref<Node> UiDriver::TryFind(std::string_view path) const {
  std::vector<Node*> tops;
  for (const Ref<Node>& top : Scenes::TopNodes()) tops.push_back(top.get());
  return FollowSteps(tops, Split(path, '/'));
}

Node& UiDriver::Find(std::string_view path) const {
  const Ref<Node> node = TryFind(path);
  if (!node) throw std::runtime_error(fmt::format("\"{}\" is not shown", path));
  return *node;
}

std::string UiDriver::TextOf(std::string_view path) const {
  // The field's own text, not that of a label below it.
  if (const Ref<InputField> field = Find(path).Get<InputField>()) return field->GetText();
  const std::vector<std::string> texts = TextsOf(path);
  if (texts.empty()) throw std::runtime_error(fmt::format("\"{}\" shows no text", path));
  return texts.front();
}

std::vector<std::string> UiDriver::TextsOf(std::string_view path) const {
  std::vector<std::string> texts;
  CollectTexts(Find(path), texts);
  return texts;
}

Vec2 UiDriver::CenterOf(std::string_view path) const { return ScreenCenter(Find(path)); }

Vec2 UiDriver::Reach(Node& node) const {
  const Vec2 center = ScreenCenter(node);
  const auto fail = [&](std::string_view why) { throw std::runtime_error(fmt::format("\"{}\" {}", node.Path(), why)); };
  if (!Box2{Vec2(0), Screen::Size()}.Contains(center)) fail("is off the screen");
  const std::vector<Ref<Graphic>> hits = Global<UiEvents>().Raycast(center);
  if (hits.empty()) fail("takes no hits");
  Node& top = hits.front()->GetNode();
  // A label or an icon that takes no hits stands for the control that it is on.
  const Ref<Graphic> own = node.Get<Graphic>();
  const bool is_decoration = own && !own->TakesHits() && node.IsInside(top) && FindHandler<PointerClickHandler>(top);
  // The hit may be the node itself or anything below it, such as the label of a button.
  if (!top.IsInside(node) && !is_decoration) fail(fmt::format("is hidden or covered: \"{}\" is hit", top.Path()));
  return center;
}

void UiDriver::Hold(std::string_view path, double seconds) {
  harness_.PressAt(Reach(path));
  harness_.StepSeconds(seconds);
  harness_.Release();
}

void UiDriver::DragBy(std::string_view path, Vec2 pixels, int frames) { DragTo(path, CenterOf(path) + pixels, frames); }

void UiDriver::TypeInto(std::string_view path, std::string_view text) {
  Tap(path);
  // Without the selection, Backspace would take away one character and the new text would join the
  // old.
  harness_.PressKey(Key::kA, Key::kControl);
  harness_.PressKey(Key::kBackspace);
  harness_.Type(text);
}

// The node must be inside a scroll view. The step lets the interface take up the new position
// before the next event.
void UiDriver::ScrollTo(std::string_view path) {
  Node& node = Find(path);
  node.GetInParents<ScrollView>()->Reveal(*node.Get<UiRect>());
  harness_.Step();
}

std::vector<std::string> UiDriver::TextFaults() const {
  Global<CanvasSystem>().Settle();
  std::vector<std::string> faults;
  for (const Ref<Canvas>& canvas : FindComponents<Canvas>()) {
    if (!canvas->IsRoot()) continue;
    canvas->Tree().Refresh();
    for (const CanvasEntry& entry : canvas->Tree().Entries()) {
      const Ref<Text> text = entry.graphic.As<Text>();
      // A scale of zero on either axis flattens the text, so there is nothing to see and nothing
      // to report.
      const bool has_area = glm::determinant(glm::mat2(entry.to_root)) != 0;
      if (!text || text->GetText().empty() || entry.tint.a * text->GetColor().a <= 0 || !has_area) continue;
      const std::string_view fault = FaultOf(*text, entry, canvas->Tree());
      if (!fault.empty()) faults.push_back(fmt::format("{}: \"{}\" {}", entry.node->Path(), text->GetText(), fault));
    }
  }
  return faults;
}

bool UiDriver::IsFramed(std::string_view path) const {
  const Ref<Selectable> focused = Global<KeyboardNavigation>().Focused(Global<UiEvents>());
  const std::optional<Box2> frame = FocusFrame();
  return focused && frame && focused->GetNode().IsInside(Find(path)) && frame->Contains(CenterOf(path));
}

std::optional<Box2> UiDriver::FocusFrame() const {
  for (const Ref<engine::FocusFrame>& marker : FindComponents<engine::FocusFrame>()) {
    for (const Ref<UiRect>& frame : marker->GetNode().GetAllInTree<UiRect>()) {
      // The marker's own rectangle does not count as the frame: only an active one below it does.
      if (&frame->GetNode() != &marker->GetNode() && frame->GetNode().IsActive()) return frame->ScreenBox();
    }
  }
  return std::nullopt;
}

}  // namespace test
