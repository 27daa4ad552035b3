/*
 * Shows one line of UTF-8 text as a textured quad. `Rebuild` decodes and shapes the text, copies
 * its glyphs into a picture, and hands that to the material as its texture and to the renderer as
 * a quad of the same proportions. New text or newly set fields go through all of it, while a new
 * colour only touches the material. A direct change of `height` shows at the next `Rebuild`.
 */
#include "engine/render/text/text_quad.h"

#include <algorithm>
#include <cmath>

#include "engine/base/global.h"
#include "engine/base/text.h"
#include "engine/canvas/text/fonts.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderers/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"

namespace engine {

REGISTER_COMPONENT(TextQuad);

namespace {

constexpr const char* kShader = "UnlitTransparent";
constexpr float kLineHeight = 1.3f, kBaseline = 0.3f;  // in font sizes, from the picture's bottom
constexpr int kPadding = 4;

// The text in white on clear, its baseline `kBaseline` font sizes above the bottom.
Picture DrawLine(std::u32string_view text) {
  Fonts& fonts = Global<Fonts>();
  const std::vector<ShapedGlyph> glyphs = fonts.Shape(text);
  float advance = 0;
  for (const ShapedGlyph& glyph : glyphs) advance += glyph.advance;
  // An advance of 2.5 font sizes gives 160 + 8 = 168 pixels across. The height is 83.2 rounded up
  // to 84 for any text, so the letters' scale does not depend on what is written.
  const Int2 size{static_cast<int>(std::ceil(advance * TextQuad::kPixelSize)) + 2 * kPadding,
                  static_cast<int>(std::ceil(kLineHeight * TextQuad::kPixelSize))};
  // Clear but white, so that smooth sampling at a glyph's edge blends towards white and not
  // towards a dark rim.
  Picture line = Picture::Filled(size, Color(1, 1, 1, 0));
  const float baseline = kBaseline * TextQuad::kPixelSize;
  float pen = kPadding;
  for (const ShapedGlyph& glyph : glyphs) {
    if (glyph.id != ShapedGlyph::kNothing) {
      const GlyphPicture drawn =
          fonts.Rasterize({.face = glyph.face, .id = glyph.id, .pixel_size = TextQuad::kPixelSize});
      const int left = static_cast<int>(std::lround(pen + glyph.offset.x * TextQuad::kPixelSize)) + drawn.origin.x;
      // Rows run from the top of a picture.
      const int bottom =
          size.y - static_cast<int>(std::lround(baseline + glyph.offset.y * TextQuad::kPixelSize)) - drawn.origin.y;
      for (int y = 0; y < drawn.picture.size.y; ++y) {
        for (int x = 0; x < drawn.picture.size.x; ++x) {
          const Color pixel = drawn.picture.At({x, y});
          // Clear pixels are skipped, or the box of one glyph could wipe out parts of a neighbour
          // that it overlaps.
          if (pixel.a > 0) line.Set({left + x, bottom - drawn.picture.size.y + y}, pixel);
        }
      }
    }
    pen += glyph.advance * TextQuad::kPixelSize;
  }
  return line;
}

MeshData Quad(float width, float height) {
  MeshData quad;
  const float x = width / 2, y = height / 2;
  // Seen from +Z, so that the text reads from left to right there.
  quad.positions = {{x, -y, 0}, {x, y, 0}, {-x, y, 0}, {-x, -y, 0}};
  quad.uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  quad.normals.assign(4, Vec3(0, 0, 1));
  quad.colors.assign(4, Color());
  quad.CloseQuad();
  return quad;
}

}  // namespace

void TextQuad::SetText(std::string text) {
  text_ = std::move(text);
  Rebuild();
}

void TextQuad::SetColor(Color color) {
  color_ = color;
  if (material_) material_->SetMainColor(color_);
}

void TextQuad::Rebuild() {
  if (!renderer_) renderer_ = GetNode().GetOrAdd<MeshRenderer>();
  if (!material_) {
    material_ = MakeShared<Material>(kShader);
    renderer_->SetOwnMaterials({material_});
    renderer_->cast_shadows = false;
  }
  material_->SetMainColor(color_);
  if (text_.empty()) {
    renderer_->mesh = nullptr;
    return;
  }
  Picture line = DrawLine(DecodeUtf8(text_));
  // Taken before `line` is moved away. At 168 by 84 pixels and a height of 0.12, the quad is 0.24
  // wide.
  const float width = height * static_cast<float>(line.size.x) / static_cast<float>(line.size.y);
  material_->SetMainTexture(MakeShared<Texture>(std::move(line)));
  renderer_->mesh = MakeShared<Mesh>(Quad(width, height));
}

}  // namespace engine
