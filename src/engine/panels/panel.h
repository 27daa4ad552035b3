// An immediate-mode interface for consoles and tools, drawn over everything else:
//
//   Panel::Showing().Connect(*this, [this](Panel& panel) {
//     if (panel.Button({0, 0, 130, 60}, "Console")) open_ = !open_;
//     if (open_) panel.Window("Console", place_, [&] { panel.TextField(command_); });
//   });
//
// Places are in pixels from the top left of the screen, with y growing downwards.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/base/signal.h"

namespace engine {

class Material;
class PanelSystem;
struct PanelSkin;

struct PanelRect {
  float x = 0, y = 0, width = 0, height = 0;
};

// Bounds of a control's size in a flow; 0 leaves a bound open.
struct PanelSizes {
  Vec2 least;
  Vec2 most;
};

struct PanelStyle {
  Color color;
  Color background = colors::kClear;
  // {0, 0} is the top left, {1, 0.5} the middle of the right side.
  Vec2 alignment;
  float font_size = 16;
};

class Panel {
 public:
  using Body = std::function<void()>;

  // Emitted once a frame, after the late updates, whether or not the frame is drawn.
  static Signal<Panel&>& Showing();
  // Whether the mouse was on a control or a window when the panels were last shown.
  static bool HasPointer();

  // Controls at a place of their own. Buttons say whether they were clicked, and fields whether they were edited.
  // Labels understand <color=…> tags.
  void Label(PanelRect place, std::string_view text, const PanelStyle& style = {});
  bool Button(PanelRect place, std::string_view label);
  // True in every frame in which it is held down.
  bool RepeatButton(PanelRect place, std::string_view label);
  bool Toggle(PanelRect place, std::string_view label, bool& on);
  // Buttons in rows of `columns`, of which the one at `selected` looks pressed; gives the one pressed last, or
  // `selected`.
  int SelectionGrid(PanelRect place, int selected, std::span<const std::string> labels, int columns);
  // A bar across whose thumb, `thumb` wide in the bar's units, starts at `value`; gives where it starts now, from
  // `left` to `right` less the thumb.
  float HorizontalScrollbar(PanelRect place, float value, float thumb, float left, float right);
  bool TextField(PanelRect place, std::string& text);
  // Many lines that can be scrolled, selected and copied, but not changed.
  void TextArea(PanelRect place, std::string_view text);
  void Box(PanelRect place, std::string_view title = {});
  // A fill behind every control of the panels, also those drawn before it.
  void Backing(PanelRect place, Color color);
  void Line(Vec2 from, Vec2 to, Color color);
  // Drawn with a material of the caller's, which must last until the frame has been drawn; its shader takes the
  // vertices' colours.
  void Line(Vec2 from, Vec2 to, Color color, const Material& material);

  // Inside these, the controls below stand one under the other.
  void Area(PanelRect place, const Body& body);
  // Can be dragged by its title, which changes `place`.
  void Window(std::string_view title, PanelRect& place, const Body& body);

  // A size of 0 is what the content needs; for a field or a scroll view, all that is left.
  void Label(std::string_view text, float width = 0);
  bool Button(std::string_view label, Vec2 size = {});
  // As large as its label needs, within the bounds.
  bool Button(std::string_view label, const PanelSizes& sizes);
  // The size of that button, for controls that lay themselves out by place.
  Vec2 ButtonSize(std::string_view label, const PanelSizes& sizes = {});
  bool RepeatButton(std::string_view label, Vec2 size = {});
  bool Toggle(std::string_view label, bool& on);
  bool TextField(std::string& text, float width = 0);
  // Side by side.
  void Row(const Body& body);
  void ScrollView(Vec2& scroll, const Body& body, Vec2 size = {});
  // With a horizontal bar that shows also while everything fits.
  void ScrollViewAcross(Vec2& scroll, const Body& body, Vec2 size = {});
  // Empty pixels before the next control: across in a row, else downwards.
  void Space(float pixels);
  // The controls of `body` in that skin's colours and corners.
  void WithSkin(const PanelSkin& skin, const Body& body);

 private:
  friend class PanelSystem;
  explicit Panel(PanelSystem& system) : system_(system) {}

  // Each gives the control a name that tells it from the others.
  std::string Place(PanelRect place, std::string_view label = {});
  std::string Flow(std::string_view label = {});
  void Nest(bool as_row, const Body& body);
  void DrawText(Vec2 corner, std::string_view text, const PanelStyle& style);
  void Scroll(Vec2& scroll, const Body& body, Vec2 size, int flags);

  PanelSystem& system_;
  int control_count_ = 0;
  bool in_row_ = false;
  bool row_is_empty_ = true;
};

}  // namespace engine
