#pragma once

#include <boost/describe/enum.hpp>

namespace game {

// How a window is shown, which decides its place among the others.
BOOST_DEFINE_ENUM_CLASS(WindowType, Window, Navigation, Dialog, ConfirmBox, BackGround, TopInfo, Notify)
BOOST_DEFINE_ENUM_CLASS(WindowState, NONE, ONSHOWING, SHOW, ONHIDING, HIDDEN)
// Which of the two interface cameras draws a window.
BOOST_DEFINE_ENUM_CLASS(RenderType, _2D, _3D)
// The kind of picture of the scene that lies behind a masked window.
BOOST_DEFINE_ENUM_CLASS(RTMaskType, Invalid, WholeType, HoleType)

// How a window that is loaded in the background is shown.
struct ShowWindowParams {
  WindowType WType = WindowType::Navigation;
  bool AutoClose = false;
  bool Masked = false;
};

}  // namespace game
