#pragma once

#include <optional>

#include "engine/base/math.h"

namespace engine {

class Camera;

// Where a camera sees a box, from 0 to 1 across its view; none when any of the box is behind it.
std::optional<Box2> ViewportBoxOf(const Camera& camera, const Box3& box);

}  // namespace engine
