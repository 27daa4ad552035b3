#pragma once

#include <limits>
#include <span>

#include "game/ui/base/uui_tip.h"

namespace game {

// A short message that pops up, keeps its place in the stack of such messages for a while, and floats away.
class UUINotify : public UUITip {
 public:
  UUINotify() { Layer = ShowLayerType::Top; }

  // Laid out at once, so that it is placed by its true size in the frame that shows it.
  void SetNotify(std::string_view text);
  // Whether any of it can still be seen: once faded out it takes no room from the notices that stand with it.
  bool IsSeen() const;

  // Its place in the stack, from the middle of the screen.
  Vec2 offset{0};
  // Where the middle of the lowest notice of a stack stands, from the middle of the screen: near the screen's foot,
  // below what the windows in the middle show, the faces of a talk and the login's card, so that both read.
  static float Floor();
  // The lowest place for its middle, from the middle of the screen, that shows it whole: the foot from which a new
  // notice rises, where the place below the stack would leave part of it off the screen.
  float LowestWhole() const;
  // The highest place for its middle, from the middle of the screen, with its middle at `middle`: clear of the bar at
  // the top and, unless it stands over them, of the headings of the windows above it (their title ribbons, and what is
  // tagged "Heading" with them), so that both read.
  float Ceiling(float middle) const;
  // The same for its middle at `middle`, also sideways.
  float CeilingAt(Vec2 middle) const;
  // How far a stack of notices moves up, or down where that is below 0, and sideways where straight up or down has no
  // free place, to cover nothing that the player reads or taps
  // on the screen and the windows opened over it: the nearest way that keeps each notice under its ceiling and on the
  // screen. A window full of controls leaves no such place; there the stack stands clear of the windows' frames if it
  // can, as above a window's title, else clear of their titles and controls, else clear of their controls alone, over
  // a title, which the player has read on opening it. Their controls are those of the screen and of every window
  // opened over it, such as the main screen's buttons, the build menu at its foot and the warehouse's buttons round
  // its overflow, and the tips that stand open in the windows, such as that of an adventurer's card; where those of
  // every window leave no room, those of the screen and of the window on top. 0 where the stack covers none. The way is
  // the nearest to where the stack stood in the frame before, where it stays if no way has room, so that it does not
  // jump to and fro over a window whose parts are still sliding into their places.
  static Vec2 ClearOfWindows(std::span<const Ref<UUINotify>> stack);

 private:
  void OnCreate() override;
  void OnDestory() override;
  Coroutine Follow();
  Coroutine FloatAway();

  Control<Text> text_{this, "Text"};
  Control<CanvasGroup> fade_{this, "Image"};
  Control<UiRect> box_{this, "Image"};
  // Placed over the windows' headings, where they are no ceiling for it.
  bool over_headings_ = false;
  // Stood on a control where the stack had no room with a newer notice: it fades away at once.
  bool gives_way_ = false;
  // The highest place for its middle as it rises and fades: under what it was placed clear of.
  float rise_limit_ = std::numeric_limits<float>::max();
};

}  // namespace game
