#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/platform/picture.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

// The window and its GLES 3 context. Headless, it is a surface that nobody sees.
class Display {
 public:
  // Throws if there is no display to open it on.
  Display(std::string title, bool headless);
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;
  ~Display();

  // Passes on what has happened to the window: input, its size, being minimised or closed.
  void PumpEvents();

  // Takes the screen's size, and clears.
  void BeginDrawing();
  Picture Capture() const;
  void Present();

 private:
  void OpenWindow();
  void Resize();
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(const SDL_Event& event);
  Vec2 ToScreen(int x, int y) const;

  std::string title_;
  bool headless_;
  Int2 size_;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace engine
