#pragma once

#include <array>
#include <optional>

#include "engine/render/camera/draw_list.h"

namespace engine {

class Camera;
class Light;

// The sun's view of what one camera sees.
class ShadowMap {
 public:
  // None if the camera sees nothing of `receivers` within the shadow distance.
  static std::optional<ShadowMap> Fit(const Camera& camera, const Light& sun, const Box3& receivers,
                                      const Box3& casters);

  const Viewpoint& GetViewpoint() const { return viewpoint_; }
  // Draws the casters into the map and hands it to the shaders. Those that keep still are kept from one frame to the
  // next, and drawn again only when one of them or the map changes; those that move are drawn over a copy of them.
  void Draw(const Camera& camera, std::span<const DrawList::Item> casters) const;
  // False for a caster whose shadow falls nowhere that the camera sees shadows, not even into the texels that those
  // places read. May be true for one whose shadow only passes by.
  bool CanShadow(const Box3& caster) const;

 private:
  Viewpoint viewpoint_;
  // A shadow shows only inside all of these: the camera's view, no farther than the shadow distance, on the box of
  // the receivers. A point is inside where dot(plane.xyz, point) + plane.w >= 0.
  std::array<Vec4, 13> seen_planes_;
  Vec3 light_direction_;
  float lowest_receiver_ = 0;
  float texel_size_ = 0;
  float strength_ = 0;
};

}  // namespace engine
