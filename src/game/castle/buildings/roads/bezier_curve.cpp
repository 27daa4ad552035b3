/*
 * Computes points on a path of anchors and measures its length. Each segment is a straight line, a
 * quadratic or a cubic, depending on which of the two handles facing into it are set. The length
 * is summed from short chords on first demand and kept until SetDirty drops it. Anchors hold a
 * link back to their curve, so moving a node or changing a handle drops the stored length too.
 */
#include "game/castle/buildings/roads/bezier_curve.h"

#include "engine/scene/component_type.h"

namespace game {
namespace {

// Shares this near to either end give the end itself.
constexpr float kEndShare = 0.01f;
constexpr int kShareSamples = 10;

}  // namespace

REGISTER_COMPONENT(BezierPoint);
REGISTER_COMPONENT(BezierCurve);

// The old curve lets go of the anchor before the new one takes it. Given the curve that it is
// already on, the anchor moves to the end.
void BezierPoint::SetCurve(BezierCurve& curve) {
  if (curve_) curve_->RemovePoint(*this);
  curve.AddPoint(*this);
}

void BezierPoint::OnNodeChanged(NodeChange) {
  if (curve_) curve_->SetDirty();
}

void BezierPoint::SetHandle(Vec3& handle, Vec3& opposite, Vec3 value) {
  if (handle == value) return;
  handle = value;
  // A connected pair stays mirrored through the anchor: setting (1, 0, 0) makes the other (-1, 0,
  // 0). An anchor without handles becomes Broken at its first change, which leaves the other
  // handle as it was.
  if (handleStyle == HandleStyle::Connected) opposite = -value;
  if (handleStyle == HandleStyle::None) handleStyle = HandleStyle::Broken;
  if (curve_) curve_->SetDirty();
}

Vec3 BezierCurve::GetPoint(const BezierPoint& from, const BezierPoint& to, float t) {
  const bool bends_out = from.Handle2() != Vec3(0), bends_in = to.Handle1() != Vec3(0);
  const Vec3 start = from.Position(), end = to.Position();
  if (!bends_out && !bends_in) return GetLinearPoint(start, end, t);
  const Vec3 out = from.GlobalHandle2(), in = to.GlobalHandle1();
  // With a single handle set, that handle is the one control point of a quadratic.
  if (bends_out != bends_in) return GetQuadraticCurvePoint(start, bends_out ? out : in, end, t);
  return GetCubicCurvePoint(start, out, in, end, t);
}

Vec3 BezierCurve::GetCubicCurvePoint(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4, float t) {
  t = std::clamp(t, 0.f, 1.f);
  const float u = 1 - t;
  return u * u * u * p1 + 3 * u * u * t * p2 + 3 * u * t * t * p3 + t * t * t * p4;
}

Vec3 BezierCurve::GetQuadraticCurvePoint(Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  t = std::clamp(t, 0.f, 1.f);
  const float u = 1 - t;
  return u * u * p1 + 2 * u * t * p2 + t * t * p3;
}

Vec3 BezierCurve::GetLinearPoint(Vec3 p1, Vec3 p2, float t) { return p1 + (p2 - p1) * t; }

Vec3 BezierCurve::GetPoint(float t, std::span<const Vec3> points) {
  // No points gives order -1, so the loop is skipped and the sum stays zero.
  const int order = static_cast<int>(points.size()) - 1;
  Vec3 sum(0);
  for (int i = 0; i <= order; ++i) {
    sum += static_cast<float>(BinomialCoefficient(i, order) * std::pow(t, i) * std::pow(1 - t, order - i)) * points[i];
  }
  return sum;
}

double BezierCurve::BinomialCoefficient(int i, int n) { return Factoral(n) / (Factoral(i) * Factoral(n - i)); }

double BezierCurve::Factoral(int n) {
  double product = 1;
  for (int i = 2; i <= n; ++i) product *= i;
  return product;
}

int BezierCurve::GetPointIndex(const BezierPoint& point) const {
  const auto found = std::ranges::find_if(points_, [&](const Ref<BezierPoint>& each) { return each.get() == &point; });
  return found == points_.end() ? -1 : static_cast<int>(found - points_.begin());
}

float BezierCurve::ApproximateLength(const BezierPoint& from, const BezierPoint& to, int resolution) {
  Vec3 last = from.Position();
  if (from.Handle2() == Vec3(0) && to.Handle1() == Vec3(0)) return glm::distance(last, to.Position());
  float length = 0;
  for (int i = 1; i <= resolution; ++i) {
    const Vec3 next = GetPoint(from, to, static_cast<float>(i) / resolution);
    length += glm::distance(std::exchange(last, next), next);
  }
  return length;
}

// Walks the segments, taking their lengths off the distance wanted. With segments of 4 and 6, t =
// 0.7 leaves 7 - 4 = 3, so the point is at 3 / 6 = 0.5 of the second. Segments are measured here
// with fewer chords than Length() uses by default, so the distance may outlast them; the last line
// then gives the end.
Vec3 BezierCurve::GetPointAt(float t) const {
  if (points_.empty()) return GetNode().Position();
  if (t <= kEndShare) return points_.front()->Position();
  if (t >= 1 - kEndShare) return points_.back()->Position();
  float left = t * Length();
  for (int i = 0; i < SegmentCount(); ++i) {
    const float length = ApproximateLength(Anchor(i), Anchor(i + 1), kShareSamples);
    if (left < length) return GetPoint(Anchor(i), Anchor(i + 1), left / length);
    left -= length;
  }
  return Anchor(SegmentCount()).Position();
}

float BezierCurve::Length() const {
  if (!length_) {
    length_ = 0;
    for (int i = 0; i < SegmentCount(); ++i) *length_ += ApproximateLength(Anchor(i), Anchor(i + 1), resolution);
  }
  return *length_;
}

void BezierCurve::SetClose(bool close) {
  close_ = close;
  SetDirty();
}

Ref<BezierPoint> BezierCurve::AddPointAt(Vec3 position) {
  const Ref<Node> node = Node::Create(fmt::format("Point {}", PointCount()), &GetNode());
  node->SetPosition(position);
  const Ref<BezierPoint> point = node->Add<BezierPoint>();
  AddPoint(*point);
  return point;
}

void BezierCurve::AddPoint(BezierPoint& point) {
  points_.emplace_back(&point);
  point.curve_ = this;
  SetDirty();
}

void BezierCurve::RemovePoint(const BezierPoint& point) {
  // Empty references are dropped along with the point.
  std::erase_if(points_, [&](const Ref<BezierPoint>& each) { return !each || &*each == &point; });
  SetDirty();
}

// The anchor list is among the fields but an anchor's link to its curve is not, so the links are
// rebuilt here.
void BezierCurve::OnFieldsSet() {
  for (const Ref<BezierPoint>& point : points_) {
    if (point) point->curve_ = this;
  }
}

}  // namespace game
