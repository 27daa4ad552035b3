#pragma once

#include <glm/gtx/io.hpp>
#include <gmock/gmock.h>

#include "engine/base/math.h"

namespace test {

// For vectors.
MATCHER_P2(IsWithin, tolerance, expected, "") { return glm::distance(arg, expected) <= tolerance; }

}  // namespace test
