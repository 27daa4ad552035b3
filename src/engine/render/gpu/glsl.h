// What every shader's code can use; docs/world.md explains it.
#pragma once

#include <string_view>

namespace engine::glsl {

extern const std::string_view kVersion;
extern const std::string_view kUniforms;
extern const std::string_view kVertexLibrary;
extern const std::string_view kVertexMain;
extern const std::string_view kFragmentLibrary;

}  // namespace engine::glsl
