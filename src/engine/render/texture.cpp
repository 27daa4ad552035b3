/*
 * Keeps pictures in memory and brings them to OpenGL only when drawing asks for them. Each
 * `Upload` binds its texture, creates the storage if there is no handle yet, and applies the
 * sampling, which works on whatever is bound. Plain textures also send pixels, all of them at
 * first and later just the rows that `SetPixels` has made stale. Targets get theirs from drawing,
 * through a framebuffer built on first need, and `BorrowTarget` reuses such targets from a shared
 * pool.
 */
#include "engine/render/texture.h"

#include <epoxy/gl.h>

#include "engine/assets/assets.h"
#include "engine/base/global.h"
#include "engine/base/records/xml.h"

namespace engine {
namespace {

struct WhiteTexture {
  Shared<Texture> texture = MakeShared<Texture>(Picture::Filled({1, 1}, colors::kWhite));
};

struct TargetPool {
  std::vector<Shared<RenderTexture>> targets;
};

Shared<Texture> LoadTexture(const AssetFile& file) {
  std::optional<Picture> picture = DecodePicture(file.bytes);
  if (!picture) throw ContentError(file.name + ": not a picture");
  auto texture = MakeShared<Texture>(std::move(*picture), Sampling{.mipmaps = true});
  texture->name = file.path;
  return texture;
}

REGISTER_ASSET_LOADER(Texture, ".png", LoadTexture);
REGISTER_ASSET_LOADER(Texture, ".jpg", LoadTexture);
REGISTER_ASSET_LOADER(Texture, ".svg", LoadTexture);

}  // namespace

Texture::Texture(Picture picture, Sampling how) : sampling(how), picture_(std::move(picture)) {}

const Shared<Texture>& Texture::White() { return Global<WhiteTexture>().texture; }

void Texture::SetPixels(const Picture& part, Int2 origin) {
  picture_.Paste(part, origin);
  const Int2 rows(origin.y, origin.y + part.size.y);
  const bool was_current = stale_rows_.x == stale_rows_.y;
  // Equal ends mean that nothing is stale. Otherwise the range grows to cover both parts: rows 10
  // to 20 and then 40 to 50 become 10 to 50, and the untouched rows between are sent as well.
  stale_rows_ = was_current ? rows : Int2(std::min(stale_rows_.x, rows.x), std::max(stale_rows_.y, rows.y));
}

uint32_t Texture::Upload() const {
  const bool is_new = !handle_;
  const bool has_changed = stale_rows_.x != stale_rows_.y;
  glBindTexture(GL_TEXTURE_2D, is_new ? handle_.Create(GpuKind::kTexture) : handle_.Id());
  if (is_new) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Size().x, Size().y, 0, GL_RGBA, GL_UNSIGNED_BYTE, picture_.bytes.data());
  } else if (has_changed) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, stale_rows_.x, Size().x, stale_rows_.y - stale_rows_.x, GL_RGBA,
                    GL_UNSIGNED_BYTE, picture_.bytes.data() + size_t(stale_rows_.x) * Size().x * Picture::kPixelBytes);
  }
  stale_rows_ = {};
  // Has to come before `ApplySampling`, which overwrites `applied_sampling_`: the last test finds
  // mipmaps that were switched on after the pixels had been sent.
  if (sampling.mipmaps && (is_new || has_changed || !applied_sampling_.mipmaps)) glGenerateMipmap(GL_TEXTURE_2D);
  ApplySampling(is_new);
  return handle_.Id();
}

void Texture::ApplySampling(bool is_new) const {
  // A new texture starts with OpenGL's own parameters, among them a minifying filter that needs
  // mipmaps, so it is set up even where `sampling` equals `applied_sampling_`.
  if (!is_new && sampling == applied_sampling_) return;
  applied_sampling_ = sampling;
  const GLint filter = sampling.smooth ? GL_LINEAR : GL_NEAREST;
  const GLint wrap = sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, sampling.compare_depth ? GL_COMPARE_REF_TO_TEXTURE : GL_NONE);
}

DepthStencilTexture::DepthStencilTexture(Int2 size) : Texture(Picture{glm::max(size, 1)}, {.smooth = false}) {}

uint32_t DepthStencilTexture::Upload() const {
  const bool is_new = !handle_;
  glBindTexture(GL_TEXTURE_2D, is_new ? handle_.Create(GpuKind::kTexture) : handle_.Id());
  if (is_new) glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH24_STENCIL8, Size().x, Size().y);
  ApplySampling(is_new);
  return handle_.Id();
}

RenderTexture::RenderTexture(Int2 size, TargetFormat format)
    : Texture(Picture{glm::max(size, 1)}, {.smooth = format != TargetFormat::kDepth}), format_(format) {
  if (format == TargetFormat::kColorAndDepth) depth_ = MakeShared<DepthStencilTexture>(size);
}

const Picture& RenderTexture::Pixels() const {
  if (!framebuffer_ || format_ == TargetFormat::kDepth) return picture_ = Picture::Filled(Size(), colors::kClear);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.Id());
  // This overwrites `picture_`, so a reference from an earlier call shows the new pixels too.
  picture_ = ReadFramebuffer(Size());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  return picture_;
}

uint32_t RenderTexture::Upload() const {
  const bool is_new = !handle_;
  glBindTexture(GL_TEXTURE_2D, is_new ? handle_.Create(GpuKind::kTexture) : handle_.Id());
  if (is_new) {
    // An old framebuffer would still belong to the former texture, so `Framebuffer` must build
    // another.
    framebuffer_.Reset();
    const GLenum storage = format_ == TargetFormat::kDepth ? GL_DEPTH_COMPONENT16 : GL_RGBA8;
    glTexStorage2D(GL_TEXTURE_2D, 1, storage, Size().x, Size().y);
  }
  ApplySampling(is_new);
  return handle_.Id();
}

uint32_t RenderTexture::Framebuffer() const {
  // Comes first because it may reset `framebuffer_`. A framebuffer that exists already is returned
  // without being bound; a new one is left bound.
  const GLuint texture = Upload();
  if (framebuffer_) return framebuffer_.Id();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Create(GpuKind::kFramebuffer));
  const GLenum attachment = format_ == TargetFormat::kDepth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0;
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
  if (depth_) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, depth_->Upload(), 0);
  return framebuffer_.Id();
}

Shared<RenderTexture> BorrowTarget(Int2 size) {
  constexpr size_t kMostKept = 6;
  std::vector<Shared<RenderTexture>>& pool = Global<TargetPool>().targets;
  for (const Shared<RenderTexture>& target : pool) {
    // A count of 1 is the pool's own share, so nobody else holds the target.
    if (target.use_count() == 1 && target->Size() == size) return target;
  }
  // Drops the oldest entry, lent or not. A borrower's share keeps that target alive, but it does
  // not come back to the pool.
  if (pool.size() == kMostKept) pool.erase(pool.begin());
  return pool.emplace_back(MakeShared<RenderTexture>(size));
}

}  // namespace engine
