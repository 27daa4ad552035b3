/*
 * Works out a list of points along a quarter ellipse and moves the node through them in local
 * space, frame by frame, on real time. `Init` sets the callback, the number of points and the
 * speed scale, so it comes before a flight; without it the path is the end point alone.
 */
#include "game/ui/effects/ui_resource_fly.h"

#include "engine/scene/component_type.h"
#include "engine/scene/time.h"

namespace game {
namespace {

constexpr float kStartSpeed = 10, kCruiseSpeed = 300;
constexpr float kArrived = 0.01f;

// Slow at first, a pause at cruising speed, and then a rush.
float Accelerate(float speed, double since_start, float dt) {
  // From 10, a tenth of a second at 900 adds 90 and the next at 2000 adds 200, which lands on the
  // cruising 300. A tenth of a second into the rush the speed is about 700.
  if (since_start < 0.1) return speed + 900 * dt;
  if (since_start < 0.2) return speed + 2000 * dt;
  if (since_start < 0.3) return kCruiseSpeed;
  return speed + 4000 * dt;
}

}  // namespace

REGISTER_COMPONENT(UIResourceFly);

void UIResourceFly::Init(FlyCallback fly_callback, int count, float speed_scale) {
  fly_callback_ = std::move(fly_callback);
  count_ = count;
  speed_scale_ = speed_scale;
  // Only the flight held in this handle stops; one from `PlayFlyCurveCoroutine` belongs to its
  // caller.
  fly_coroutine_.Stop();
}

void UIResourceFly::PlayFlyCurve(Vec3 start, Vec3 end) {
  fly_coroutine_ = StartCoroutine(*this, PlayFlyCurveCoroutine(start, end));
}

Coroutine UIResourceFly::PlayFlyCurveCoroutine(Vec3 start, Vec3 end) {
  return Fly(Ref(this), CalculatePath(Vec2(start), Vec2(end), count_));
}

std::vector<Vec2> UIResourceFly::CalculatePath(Vec2 start, Vec2 end, int count) {
  if (count < 1) return {end};
  // The ellipse's centre is level with the end and in line with the start. From (0, 0) to (100,
  // 50) with two points, the first is about (50, 6.7) and the second (100, 50).
  const Vec2 corner(start.x, end.y);
  const float dx = end.x - start.x;
  const float dy = start.y - end.y;
  std::vector<Vec2> path;
  path.reserve(static_cast<size_t>(count));
  for (int i = 1; i <= count; ++i) {
    if (dx == 0) {
      path.push_back(Lerp(start, end, static_cast<float>(i) / static_cast<float>(count)));
      continue;
    }
    const float f = dx / static_cast<float>(count) * static_cast<float>(i);
    const float g = 1 - f * f / (dx * dx);
    // Rounding can take g just below zero at the last point, where the root would be no number.
    path.push_back(corner + Vec2(f, -std::abs(dy) * std::sqrt(std::max(g, 0.f))));
  }
  return path;
}

Coroutine UIResourceFly::Fly(Ref<UIResourceFly> fly, std::vector<Vec2> path) {
  float speed = kStartSpeed;
  const double started = Time::Real();
  size_t index = 0;
  // The component is checked again after every wait, as it may have gone in the meantime.
  while (fly && index < path.size()) {
    const float dt = Time::UnscaledDelta();
    speed = Accelerate(speed, Time::Real() - started, dt);
    Node& node = fly->GetNode();
    const Vec2 target = path[index];
    const Vec2 here(node.LocalPosition());
    const float distance = glm::length(target - here);
    if (fly->fly_callback_) fly->fly_callback_(static_cast<int>(index), distance);
    if (distance >= kArrived) {
      // The step never exceeds the distance left, so even the rush cannot overshoot a point.
      const float step = std::min(speed * fly->speed_scale_ * dt, distance);
      node.SetLocalPosition(Vec3(here + (target - here) / distance * step, 0));
      co_await NextFrame();
      continue;
    }
    node.SetLocalPosition(Vec3(target, 0));
    // No wait here: the next point is headed for in the same frame.
    ++index;
  }
}

std::vector<Vec3> EllipticalCurve::Generate() const {
  std::vector<Vec3> points;
  for (const Vec2 point : UIResourceFly::CalculatePath(start_point_, end_point_, count_)) points.emplace_back(point, 0);
  return points;
}

}  // namespace game
