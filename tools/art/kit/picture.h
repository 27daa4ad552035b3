// A flat picture for the interface, written as SVG: rounded boxes, circles and paths of one colour each. A picture
// with a border is cut into nine by the engine, so what lies within the border keeps its size when it is stretched.
#pragma once

#include <string>
#include <string_view>

#include "art/kit/catalogue.h"
#include "art/kit/palette.h"

namespace art {

class Picture {
 public:
  Picture(float width, float height) : width_(width), height_(height) {}

  // Pixels at each edge that do not stretch.
  Picture& Border(float pixels);
  Picture& Box(float x, float y, float width, float height, float radius, Color fill);
  // Only the outline, `thickness` wide, inside the box.
  Picture& Frame(float x, float y, float width, float height, float radius, float thickness, Color stroke);
  Picture& Circle(float x, float y, float radius, Color fill);
  // An SVG path, "M2 2 L12 14 Z".
  Picture& Path(std::string_view path, Color fill);

  std::string ToSvg() const;

 private:
  float width_, height_, border_ = 0;
  std::string shapes_;
};

void AddPicture(const std::string& path, float width, float height, std::function<void(Picture&)> describe);

}  // namespace art

// PICTURE("Skin/Dot", 16, 16) { p.Circle(8, 8, 8, kGold); }
#define PICTURE(path, width, height)                                                          \
  static void ENGINE_JOIN(DescribePicture, __LINE__)(::art::Picture & p);                     \
  AT_STARTUP(::art::AddPicture(path, width, height, ENGINE_JOIN(DescribePicture, __LINE__))); \
  static void ENGINE_JOIN(DescribePicture, __LINE__)(::art::Picture & p)
