/*
 * Collects shapes as lines of SVG text in the order of the calls, so later ones cover earlier
 * ones, and wraps them in an svg element at the end. The shape methods return the picture so that
 * calls can be chained. AddPicture registers a recipe that draws and encodes the picture when it
 * is made.
 */
#include "art/kit/picture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace art {
namespace {

std::string Hex(Color color) {
  // Clamped first, because a value above 1 would need more than two digits. 0.5 becomes 128,
  // written as 80.
  const auto channel = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.f, 1.f) * 255)); };
  return fmt::format("#{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b));
}

// Only a colour that is not whole says how much of it there is.
std::string Opacity(std::string_view attribute, Color color) {
  // The text begins with a space because it directly follows another attribute.
  return color.a >= 1 ? std::string() : fmt::format(R"( {}="{:.3g}")", attribute, color.a);
}

}  // namespace

Picture& Picture::Border(float pixels) {
  border_ = pixels;
  return *this;
}

Picture& Picture::Box(float x, float y, float width, float height, float radius, Color fill) {
  shapes_ += fmt::format(R"(  <rect x="{:g}" y="{:g}" width="{:g}" height="{:g}" rx="{:g}" fill="{}"{}/>)", x, y, width,
                         height, radius, Hex(fill), Opacity("fill-opacity", fill));
  shapes_ += '\n';
  return *this;
}

Picture& Picture::Frame(float x, float y, float width, float height, float radius, float thickness, Color stroke) {
  // SVG centres a stroke on its line, so the line moves in by half. A 16 by 16 frame of thickness
  // 2 is drawn as a 14 by 14 box at 1, 1.
  const float half = thickness / 2;
  shapes_ += fmt::format(
      R"(  <rect x="{:g}" y="{:g}" width="{:g}" height="{:g}" rx="{:g}" fill="none" stroke="{}" stroke-width="{:g}"{}/>)",
      x + half, y + half, width - thickness, height - thickness, std::max(0.f, radius - half), Hex(stroke), thickness,
      Opacity("stroke-opacity", stroke));
  shapes_ += '\n';
  return *this;
}

Picture& Picture::Circle(float x, float y, float radius, Color fill) {
  shapes_ += fmt::format(R"(  <circle cx="{:g}" cy="{:g}" r="{:g}" fill="{}"{}/>)", x, y, radius, Hex(fill),
                         Opacity("fill-opacity", fill));
  shapes_ += '\n';
  return *this;
}

Picture& Picture::Path(std::string_view path, Color fill) {
  shapes_ += fmt::format(R"(  <path d="{}" fill="{}"{}/>)", path, Hex(fill), Opacity("fill-opacity", fill));
  shapes_ += '\n';
  return *this;
}

std::string Picture::ToSvg() const {
  // Left out when there is no border.
  const std::string border = border_ > 0 ? fmt::format(R"( data-border="{:g}")", border_) : std::string();
  return fmt::format(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0:g}\" height=\"{1:g}\" viewBox=\"0 0 {0:g} {1:g}\"{2}>\n"
      "{3}</svg>\n",
      width_, height_, border, shapes_);
}

void AddPicture(const std::string& path, float width, float height, std::function<void(Picture&)> describe) {
  // Captures copies, since the recipe runs after this call has returned.
  Catalogue::Add(path + ".svg", {[=] {
                   Picture picture(width, height);
                   describe(picture);
                   return picture.ToSvg();
                 }});
}

}  // namespace art
