#pragma once

#include <string>

#include "engine/base/checked.h"
#include "engine/platform/picture.h"
#include "engine/render/gpu/handle.h"

namespace engine {

struct Sampling {
  bool smooth = true;
  bool repeat = false;
  bool mipmaps = false;
  bool compare_depth = false;  // for a sampler2DShadow

  friend bool operator==(const Sampling&, const Sampling&) = default;
};

// A picture that shaders can read, with (0, 0) at the bottom left. An asset: a .png, .jpg or .svg file.
class Texture {
 public:
  explicit Texture(Picture picture, Sampling how = {});
  virtual ~Texture() = default;

  static const Shared<Texture>& White();

  Int2 Size() const { return picture_.size; }
  virtual const Picture& Pixels() const { return picture_; }
  // Replaces a part, as in an atlas; only its rows are sent again.
  void SetPixels(const Picture& part, Int2 origin);

  // The driver's name for it, with the pixels up to date. Only while drawing.
  virtual uint32_t Upload() const;

  std::string name;
  Sampling sampling;

 protected:
  // Brings the sampling of the bound texture up to date.
  void ApplySampling(bool is_new) const;

  mutable Picture picture_;
  mutable GpuHandle handle_;

 private:
  mutable Int2 stale_rows_;  // from x up to y
  mutable Sampling applied_sampling_;
};

enum class TargetFormat { kColor, kColorAndDepth, kDepth };

// The depth and stencil of a kColorAndDepth target, which a shader reads as depth from 0 at the near plane to 1 at
// the far one. It is sampled unsmoothed.
class DepthStencilTexture : public Texture {
 public:
  explicit DepthStencilTexture(Int2 size);
  uint32_t Upload() const override;
};

// A texture that is drawn into. kColorAndDepth has a stencil too.
class RenderTexture : public Texture {
 public:
  explicit RenderTexture(Int2 size, TargetFormat format = TargetFormat::kColorAndDepth);

  TargetFormat Format() const { return format_; }
  // What was drawn into the depth of a kColorAndDepth target; none for the other formats.
  const Shared<DepthStencilTexture>& DepthTexture() const { return depth_; }
  // Reads back what was drawn; all clear if nothing was.
  const Picture& Pixels() const override;

  uint32_t Upload() const override;
  // Only while drawing.
  uint32_t Framebuffer() const;

 private:
  TargetFormat format_;
  mutable GpuHandle framebuffer_;
  Shared<DepthStencilTexture> depth_;
};

// A target with any content, from a small pool. It is lent to nobody else for as long as it is held.
Shared<RenderTexture> BorrowTarget(Int2 size);

}  // namespace engine
