#pragma once

#include "engine/platform/picture.h"

namespace engine {

Picture Resized(const Picture& picture, Int2 size);

// The grey that looks as bright.
Color Desaturated(Color color);
void Desaturate(Picture& picture);

}  // namespace engine
