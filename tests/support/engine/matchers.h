#pragma once

#include <gmock/gmock.h>

#include <glm/gtx/io.hpp>

#include "engine/base/math.h"

namespace test {

// For vectors.
MATCHER_P2(IsWithin, tolerance, expected, "") { return glm::distance(arg, expected) <= tolerance; }

}  // namespace test
