// Vectors and rotations as Protocol Buffers records: the components are the float fields 1, 2, 3 and 4.
#pragma once

#include <string>
#include <string_view>

#include "game/core/math/u_quaternion.h"

namespace game {

// A component that is 0 is not written.
std::string ToWireForm(UVector3 vector);
std::string ToWireForm(UQuaternion rotation);

// An absent component keeps its value, and other fields are skipped. False for malformed bytes.
bool MergeWireForm(std::string_view bytes, UVector3& vector);
bool MergeWireForm(std::string_view bytes, UQuaternion& rotation);

}  // namespace game
