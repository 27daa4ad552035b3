/*
 * Opens an SDL window, or an unseen surface, with a GLES 3 context, and links it to the rest of
 * the engine. Events from SDL are translated and passed on to Input, Screen and App. The size is
 * agreed in both directions: a window resized by the user updates Screen, and a size set on Screen
 * is taken up by the next BeginDrawing. A frame runs from BeginDrawing through an optional Capture
 * to Present.
 */
#include "engine/platform/display.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <map>
#include <stdexcept>

#include "engine/base/global.h"
#include "engine/input/input.h"
#include "engine/platform/app.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"

#if __has_feature(address_sanitizer)
// Libraries stay loaded: what the graphics driver keeps in its globals would count as leaked once it was unloaded.
extern "C" int dlclose(void*) noexcept { return 0; }
#endif

namespace engine {
namespace {

constexpr Int2 kSmallestWindow{480, 270};

[[noreturn]] void FailToOpen() { throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError())); }

// Relies on the letters, the digits and the function keys each being consecutive in Key, as they
// are in SDL: SDLK_c lies 2 after SDLK_a, and so becomes the key 2 after kA.
Key KeyAfter(Key first, int distance) { return static_cast<Key>(static_cast<int>(first) + distance); }

Key ToKey(SDL_Keycode code) {
  if (code >= SDLK_a && code <= SDLK_z) return KeyAfter(Key::kA, code - SDLK_a);
  if (code >= SDLK_0 && code <= SDLK_9) return KeyAfter(Key::k0, code - SDLK_0);
  if (code >= SDLK_F1 && code <= SDLK_F12) return KeyAfter(Key::kF1, code - SDLK_F1);
  // Left and right modifiers, and the two enter keys, share one Key each. A code that is not
  // listed becomes kNone, which PostKey drops.
  static const std::map<SDL_Keycode, Key> kOthers = {
      {SDLK_LEFT, Key::kLeft},     {SDLK_RIGHT, Key::kRight},       {SDLK_UP, Key::kUp},
      {SDLK_DOWN, Key::kDown},     {SDLK_HOME, Key::kHome},         {SDLK_END, Key::kEnd},
      {SDLK_PAGEUP, Key::kPageUp}, {SDLK_PAGEDOWN, Key::kPageDown}, {SDLK_ESCAPE, Key::kEscape},
      {SDLK_AC_BACK, Key::kBack},  {SDLK_RETURN, Key::kEnter},      {SDLK_KP_ENTER, Key::kEnter},
      {SDLK_SPACE, Key::kSpace},   {SDLK_TAB, Key::kTab},           {SDLK_BACKSPACE, Key::kBackspace},
      {SDLK_DELETE, Key::kDelete}, {SDLK_INSERT, Key::kInsert},     {SDLK_BACKQUOTE, Key::kBackquote},
      {SDLK_LSHIFT, Key::kShift},  {SDLK_RSHIFT, Key::kShift},      {SDLK_LCTRL, Key::kControl},
      {SDLK_RCTRL, Key::kControl}, {SDLK_LALT, Key::kAlt},          {SDLK_RALT, Key::kAlt}};
  const auto found = kOthers.find(code);
  return found == kOthers.end() ? Key::kNone : found->second;
}

Key ToMouseButton(uint8_t button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return Key::kMouseLeft;
    case SDL_BUTTON_RIGHT:
      return Key::kMouseRight;
    case SDL_BUTTON_MIDDLE:
      return Key::kMouseMiddle;
    default:
      return Key::kNone;
  }
}

void PostKey(Key key, bool down) {
  if (key != Key::kNone) Input::Post(KeyEvent{key, down});
}

void PostFinger(const SDL_TouchFingerEvent& finger) {
  // The low 24 bits plus 1 give an id from 1 to 16777216, which fits an int and is never 0.
  const int id = 1 + static_cast<int>(finger.fingerId & 0xFFFFFF);
  // SDL gives fractions of the window with y downwards, while the screen's y goes upwards: on a
  // screen 720 high, a y of 0.25 becomes 540.
  const Vec2 position = Vec2(finger.x, 1 - finger.y) * Vec2(Screen::Size());
  // A screen that cannot measure pressure always reports all of it.
  Input::Post(FingerEvent{id, position, finger.type != SDL_FINGERUP, finger.pressure < 1 ? finger.pressure : 0});
}

// Stands in for the desktop's clipboard when there is no window.
struct OwnClipboard {
  std::string text;
};

}  // namespace

std::string Input::Clipboard() {
  // SDL also says no when video is not running or the desktop's clipboard holds no text; the text
  // last set here then answers.
  if (!SDL_HasClipboardText()) return Global<OwnClipboard>().text;
  return std::unique_ptr<char, void (*)(void*)>(SDL_GetClipboardText(), SDL_free).get();
}

void Input::SetClipboard(const std::string& text) {
  Global<OwnClipboard>().text = text;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

Display::Display(std::string title, bool headless) : title_(std::move(title)), headless_(headless) {
  // Has to come before video is initialised, which is when the driver is chosen. The override
  // makes headless win even over a driver named in the environment; for a window, the environment
  // may still decide.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, headless ? "offscreen" : "x11,wayland",
                          headless ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
  // Without this, SDL would also report each touch as a mouse event, and one finger would arrive
  // as two kinds of input.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window into focus is delivered as a click too, rather than
  // swallowed.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailToOpen();

  // The attributes must be set before the window is created, since SDL picks the window's pixel
  // format by them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  // An unseen surface with alpha is kept in the order of colours that a read-back can copy as it is. A window goes
  // without, or the desktop might show through where it is not opaque.
  if (headless) SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  OpenWindow();
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) FailToOpen();
  // A window waits for the display's refresh at each swap; a headless run goes as fast as it can.
  SDL_GL_SetSwapInterval(headless ? 0 : 1);
  // Needs a current context, which SDL_GL_CreateContext has just provided.
  Global<Device>().graphics = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

Display::~Display() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Display::OpenWindow() {
  size_ = Screen::Size();
  window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size_.x, size_.y,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  if (!window_) FailToOpen();
  if (!headless_) SDL_SetWindowMinimumSize(window_, kSmallestWindow.x, kSmallestWindow.y);
}

void Display::Resize() {
  size_ = Screen::Size();
  // The size is noted already, so the next BeginDrawing does not ask again. If the desktop grants
  // another size, the size event corrects both this and Screen.
  if (!headless_) return SDL_SetWindowSize(window_, size_.x, size_.y);

  // An unseen surface cannot change its size, but the context can move to another.
  SDL_Window* old = window_;
  // The old window goes last, after the context has moved to the new one. Keeping the same context
  // keeps the textures, buffers and programs made in it.
  OpenWindow();
  SDL_GL_MakeCurrent(window_, context_);
  SDL_DestroyWindow(old);
}

void Display::PumpEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // Headless, only a request to quit counts, so that no stray event can alter the input or size
    // of an unattended run.
    if (!headless_ || event.type == SDL_QUIT) Handle(event);
  }
}

void Display::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return App::Quit();
    case SDL_WINDOWEVENT:
      return HandleWindowEvent(event);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return PostKey(ToKey(event.key.keysym.sym), event.type == SDL_KEYDOWN);
    case SDL_TEXTINPUT:
      return Input::Post(TextEvent{event.text.text});
    case SDL_MOUSEMOTION:
      return Input::Post(MouseMoveEvent{ToScreen(event.motion.x, event.motion.y)});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // The position goes first, so that the press or release counts where it happened and not
      // where the pointer was last seen.
      Input::Post(MouseMoveEvent{ToScreen(event.button.x, event.button.y)});
      return PostKey(ToMouseButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
    case SDL_MOUSEWHEEL:
      return Input::Post(WheelEvent{event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return PostFinger(event.tfinger);
  }
}

void Display::HandleWindowEvent(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // Both sizes are set to what can be drawn on, so BeginDrawing sees no difference and does
      // not resize the window in answer.
      SDL_GL_GetDrawableSize(window_, &size_.x, &size_.y);
      return Screen::SetSize(size_);
    case SDL_WINDOWEVENT_MINIMIZED:
      return App::SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    // A minimised window may come back maximised, so this ends the pause as well. For a window
    // that was not paused, SetPaused does nothing.
    case SDL_WINDOWEVENT_MAXIMIZED:
      return App::SetPaused(false);
  }
}

// Turns SDL's rows, counted from the top, into a y from the bottom, and aims at the pixel's
// middle: with a height of 720, (10, 0) becomes (10.5, 719.5).
Vec2 Display::ToScreen(int x, int y) const { return Vec2(x, size_.y - 1 - y) + 0.5f; }

void Display::BeginDrawing() {
  if (size_ != Screen::Size()) Resize();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, size_.x, size_.y);
  // A scissor left on by earlier drawing would confine the clear to its rectangle.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

Picture Display::Capture() const {
  // Reads what has been drawn but not yet shown, so for a window it belongs before Present: after
  // a swap, the contents of the back buffer are undefined.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return ReadFramebuffer(size_, /*opaque=*/true);
}

void Display::Present() {
  if (headless_) {
    glFinish();  // nothing else would make the driver draw
  } else {
    SDL_GL_SwapWindow(window_);
  }
}

}  // namespace engine
