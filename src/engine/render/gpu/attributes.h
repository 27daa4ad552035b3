#pragma once

#include <cstdint>

// The places of the vertex shaders' inputs, as gpu/glsl.cpp declares them.
namespace engine::attribute {

enum : uint32_t {
  kPosition,
  kNormal,
  kTangent,
  kColor,
  kUv,
  kUv2,
  kJoints,
  kWeights,
  kFirstRow,
  kTint = kFirstRow + 3,
  kFirstBone,
};

}  // namespace engine::attribute
