/*
 * Builds tweens that read and write a node's transform through pairs of member functions. Plain
 * moves are value tweens, which take their start value when they begin. Punches and shakes are
 * lists of offsets worked out when the tween is made and added to the value found at its start.
 * Paths are measured when the tween begins and then walked by distance.
 */
#include "engine/tween/node_tweens.h"

#include <glm/gtx/spline.hpp>

#include <algorithm>

#include "engine/base/global.h"
#include "engine/base/random.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// A getter and setter that belong together, so that one helper can serve each of the vectors
// below.
struct NodeVector {
  Vec3 (Node::*get)() const;
  void (Node::*set)(Vec3);
};
constexpr NodeVector kPosition{&Node::Position, &Node::SetPosition};
constexpr NodeVector kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr NodeVector kScale{&Node::LocalScale, &Node::SetLocalScale};
constexpr NodeVector kLocalEuler{&Node::LocalEuler, &Node::SetLocalEuler};

Tween TweenVector(Node& node, NodeVector vector, Vec3 to, float seconds, bool is_angles = false) {
  detail::TweenedValue value =
      detail::DescribeValue(std::bind_front(vector.get, &node), std::bind_front(vector.set, &node), to);
  value.is_angles = is_angles;
  return detail::StartTween(node, std::move(value), seconds);
}

Tween TweenAxis(Node& node, NodeVector vector, Axis axis, float to, float seconds) {
  // Reads the whole vector anew at each step and changes one part, so that other tweens can move
  // the other axes meanwhile. The node is held by reference, which relies on the timeline not
  // showing a tween whose target has gone.
  const auto set = [&node, vector, axis](float value) {
    Vec3 whole = (node.*vector.get)();
    whole[int(axis)] = value;
    (node.*vector.set)(whole);
  };
  return TweenValue(node, [&node, vector, axis] { return (node.*vector.get)()[int(axis)]; }, set, to, seconds);
}

// Goes from the start value through it plus each of the offsets, and back to it.
Tween TweenOffsets(Node& node, NodeVector vector, std::vector<Vec3> offsets, float seconds) {
  // A zero offset at each end makes the value leave from the start and come back to it. One offset
  // a becomes 0, a, 0, which is two stretches.
  offsets.emplace(offsets.begin());
  offsets.emplace_back();
  // Shared by the two functions: the one that runs at the beginning fills it, and `show` reads it.
  const auto start = std::make_shared<Vec3>();
  const auto show = [&node, vector, start, offsets = std::move(offsets)](float progress) {
    const float place = Clamp01(progress) * (offsets.size() - 1);
    // At progress 1 the place is the last offset itself. The limit keeps i + 1 within the list,
    // and place - i is then 1.
    const size_t i = std::min(ToInt<size_t>(place), offsets.size() - 2);
    (node.*vector.set)(*start + glm::mix(offsets[i], offsets[i + 1], Eased(Ease::kOutQuad, place - i)));
  };
  // Each stretch is eased by itself, so the whole must run evenly for all of them to take the same
  // time.
  return TweenProgress(node, seconds, show, [&node, vector, start] { *start = (node.*vector.get)(); })
      .SetEase(Ease::kLinear);
}

int SwingCount(int per_second, float seconds) {
  constexpr int kMost = 1000;
  // One less than the number of stretches, since n offsets between the two zeros make n + 1 of
  // them. 10 per second for 0.5 seconds gives 4 offsets and 5 stretches of 0.1 seconds. At least
  // one is left for a very short tween.
  return std::clamp(ToInt(per_second * seconds) - 1, 1, kMost);
}

std::vector<Vec3> Offsets(Punch punch, float seconds) {
  const int count = SwingCount(punch.swings_per_second, seconds);
  std::vector<Vec3> offsets;
  for (int i = 0; i < count; ++i) {
    // Even swings go out along the offset and odd ones to the other side. Four swings with an
    // elasticity of 0.5 reach 1, -0.375, 0.5 and -0.125 of it.
    offsets.push_back(punch.offset * (1 - float(i) / count) * (i % 2 ? -Clamp01(punch.elasticity) : 1));
  }
  return offsets;
}

std::vector<Vec3> Offsets(Shake shake, float seconds) {
  const int count = SwingCount(shake.jolts_per_second, seconds);
  Random& random = Global<Random>();
  std::vector<Vec3> offsets;
  for (int i = 0; i < count; ++i) {
    // Drawn when the tween is made, so its loops repeat the same jolts. Normalizing leaves the
    // size of a jolt to `strength`, axis by axis.
    const Vec3 direction = Normalized(Vec3{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)});
    offsets.push_back(direction * shake.strength * (shake.fades ? 1 - float(i) / count : 1));
  }
  return offsets;
}

// A curve that is walked at an even speed.
class MeasuredCurve {
 public:
  MeasuredCurve() = default;
  // Needs at least one point, which TweenPath sees to.
  explicit MeasuredCurve(const std::vector<Vec3>& points) {
    constexpr int kStepsPerSpan = 10;
    const int last = points.size() - 1;
    // Beyond the ends the end points are repeated, since the curve needs a neighbour on either
    // side of each span.
    const auto point = [&](int i) { return points[std::clamp(i, 0, last)]; };
    for (int step = 0; step <= last * kStepsPerSpan; ++step) {
      const int i = step / kStepsPerSpan;
      const float t = float(step % kStepsPerSpan) / kStepsPerSpan;
      const Vec3 place = glm::catmullRom(point(i - 1), point(i), point(i + 1), point(i + 2), t);
      // Must come before the new place is added, since it measures from the one before. The
      // distances never fall, as the search in At requires.
      distances_.push_back(places_.empty() ? 0 : distances_.back() + glm::distance(places_.back(), place));
      places_.push_back(place);
    }
  }

  Vec3 At(float progress) const {
    const float distance = Clamp01(progress) * distances_.back();
    // The first distance is 0 and so never above the one sought, which makes `next` at least 1.
    // With distances 0, 1, 3 and progress 0.5, 1.5 is sought, `next` is 2, and the place is a
    // quarter of the way between the last two.
    const size_t next = std::upper_bound(distances_.begin(), distances_.end(), distance) - distances_.begin();
    if (next == places_.size()) return places_.back();
    return Lerp(places_[next - 1], places_[next], InverseLerp(distances_[next - 1], distances_[next], distance));
  }

 private:
  std::vector<Vec3> places_;
  std::vector<float> distances_;
};

}  // namespace

Tween TweenPosition(Node& node, Vec3 to, float seconds) { return TweenVector(node, kPosition, to, seconds); }

Tween TweenLocalPosition(Node& node, Vec3 to, float seconds) { return TweenVector(node, kLocalPosition, to, seconds); }

Tween TweenScale(Node& node, Vec3 to, float seconds) { return TweenVector(node, kScale, to, seconds); }

Tween TweenLocalPosition(Node& node, Axis axis, float to, float seconds) {
  return TweenAxis(node, kLocalPosition, axis, to, seconds);
}

Tween TweenScale(Node& node, Axis axis, float to, float seconds) { return TweenAxis(node, kScale, axis, to, seconds); }

Tween TweenLocalRotation(Node& node, Vec3 degrees, float seconds) {
  return TweenVector(node, kLocalEuler, degrees, seconds, true);
}

Tween TweenLocalTurns(Node& node, Vec3 degrees, float seconds) {
  return TweenVector(node, kLocalEuler, degrees, seconds);
}

Tween TweenPath(Node& node, std::vector<Vec3> points, float seconds) {
  const auto curve = std::make_shared<MeasuredCurve>();
  // Runs once, when the tween begins, so the path leaves from where the node is after any delay.
  // The node's place is put in front unless the path already starts there.
  const auto begin = [&node, curve, points = std::move(points)]() mutable {
    if (points.empty() || points.front() != node.Position()) points.insert(points.begin(), node.Position());
    *curve = MeasuredCurve(points);
  };
  return TweenProgress(node, seconds, [&node, curve](float progress) { node.SetPosition(curve->At(progress)); }, begin);
}

Tween PunchScale(Node& node, Punch punch, float seconds) {
  return TweenOffsets(node, kScale, Offsets(punch, seconds), seconds);
}

Tween ShakeScale(Node& node, Shake shake, float seconds) {
  return TweenOffsets(node, kScale, Offsets(shake, seconds), seconds);
}

Tween ShakePosition(Node& node, Shake shake, float seconds) {
  return TweenOffsets(node, kLocalPosition, Offsets(shake, seconds), seconds);
}

}  // namespace engine
