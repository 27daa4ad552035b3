#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"

namespace art {

// An animation. The poses of a track are spread evenly over the clip and joined by a smooth curve; a looping clip
// finds its own way back to the first. One pose is held throughout.
struct Clip {
  using Poses = std::vector<engine::Vec3>;
  enum class Channel { kMove, kTurn, kScale };
  struct Track {
    std::string node;
    Channel channel;
    Poses samples;  // evenly from start to end, close enough to be joined by straight lines
  };

  // Offsets from the node's place at rest.
  Clip& Move(std::string node, const Poses& offsets);
  // Pitch, yaw and roll. A positive pitch tips the top forward, and so swings a hanging limb back.
  Clip& Turn(std::string node, const Poses& angles);
  Clip& Scale(std::string node, const Poses& factors);
  // Turns `limb`_L as given and `limb`_R as its mirror image.
  Clip& TurnBoth(const std::string& limb, const Poses& angles);
  // The same with the right side half a cycle behind, as in walking. Needs an even number of poses.
  Clip& TurnInStep(const std::string& limb, const Poses& angles);
  // Turns at an even speed by these angles, such as {0, 0, 360}.
  Clip& Spin(std::string node, engine::Vec3 angles);

  std::string name;
  float seconds = 1;
  bool loops = false;
  std::vector<Track> tracks;
};

}  // namespace art
