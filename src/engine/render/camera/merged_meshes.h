#pragma once

#include <vector>

#include "engine/render/camera/draw_list.h"

namespace engine {

// Solid things that keep still and share a material, but not a mesh, as the buildings of a town do, are drawn from one
// mesh that holds them all in the world's space: one draw call in place of one for each mesh. That mesh is made again
// only when what goes into it changes, and only once the change has held for a frame, so that a view that scrolls on
// draws them one by one meanwhile. What has just moved or changed is drawn on its own until it keeps still again.
//
// Replaces such items among `items` by one for each mesh that holds them. Only for items of the world that are not in
// a window, whose shader places its vertices by the world's matrix alone.
void MergeStillMeshes(std::vector<DrawList::Item>& items);

}  // namespace engine
