/*
 * Turns short lists of poses into the sampled tracks of a clip. Move, Turn and Scale smooth their
 * poses and append a track, while TurnBoth and TurnInStep work out the right limb's poses from the
 * left's and pass both through Turn. Spin writes its own even samples without smoothing.
 */
#include "art/kit/clip.h"

#include <glm/gtx/spline.hpp>

#include <algorithm>
#include <stdexcept>

namespace art {
namespace {

using engine::Vec3;

constexpr int kSamplesPerPose = 5;
constexpr int kSamplesPerSpin = 12;

Clip::Poses Smoothed(const Clip::Poses& poses, bool loops) {
  const int count = poses.size();
  if (count == 0) throw std::runtime_error("a track has no pose");
  if (count == 1) return {poses[0], poses[0]};
  // Past its ends a loop wraps round, so its last sample equals its first, while a clip played
  // once repeats its end pose. Two looping poses give two spans and 11 samples.
  const auto pose = [&](int i) { return poses[loops ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
  const int spans = loops ? count : count - 1;
  Clip::Poses samples;
  for (int sample = 0; sample <= spans * kSamplesPerPose; ++sample) {
    const int i = sample / kSamplesPerPose;
    const float t = float(sample % kSamplesPerPose) / kSamplesPerPose;
    samples.push_back(glm::catmullRom(pose(i - 1), pose(i), pose(i + 1), pose(i + 2), t));
  }
  return samples;
}

Clip::Poses Mirrored(Clip::Poses angles) {
  // In a mirror across x = 0, turns about x stay as they are and the other two change sign.
  for (Vec3& each : angles) each *= Vec3(1, -1, -1);
  return angles;
}

}  // namespace

Clip& Clip::Move(std::string node, const Poses& offsets) {
  tracks.push_back({std::move(node), Channel::kMove, Smoothed(offsets, loops)});
  return *this;
}

Clip& Clip::Turn(std::string node, const Poses& angles) {
  tracks.push_back({std::move(node), Channel::kTurn, Smoothed(angles, loops)});
  return *this;
}

Clip& Clip::Scale(std::string node, const Poses& factors) {
  tracks.push_back({std::move(node), Channel::kScale, Smoothed(factors, loops)});
  return *this;
}

Clip& Clip::TurnBoth(const std::string& limb, const Poses& angles) {
  return Turn(limb + "_L", angles).Turn(limb + "_R", Mirrored(angles));
}

Clip& Clip::TurnInStep(const std::string& limb, const Poses& angles) {
  Poses right = Mirrored(angles);
  // Shifts the raw poses by half a cycle; shifting smoothed samples would leave the loop's closing
  // sample in the middle.
  std::ranges::rotate(right, right.begin() + right.size() / 2);
  return Turn(limb + "_L", angles).Turn(limb + "_R", right);
}

Clip& Clip::Spin(std::string node, Vec3 angles) {
  Poses samples;
  // A full turn looks the same at both ends, so it is cut into steps, 30 degrees each for 360.
  for (int i = 0; i <= kSamplesPerSpin; ++i) samples.push_back(angles * (float(i) / kSamplesPerSpin));
  tracks.push_back({std::move(node), Channel::kTurn, samples});
  return *this;
}

}  // namespace art
