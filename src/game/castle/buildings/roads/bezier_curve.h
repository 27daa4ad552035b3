#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "game/core/prelude.h"
#include "game/net/wire/schema.h"

namespace game {

class BezierCurve;

// An anchor of a path. Its first handle shapes the way in, its second the way out; both are local.
class BezierPoint : public Component {
 public:
  enum class HandleStyle { Connected, Broken, None };

  Vec3 Position() const { return GetNode().Position(); }
  Vec3 Handle1() const { return handle1_; }
  Vec3 Handle2() const { return handle2_; }
  void SetHandle1(Vec3 handle) { SetHandle(handle1_, handle2_, handle); }
  void SetHandle2(Vec3 handle) { SetHandle(handle2_, handle1_, handle); }
  Vec3 GlobalHandle1() const { return GetNode().PointToWorld(handle1_); }
  Vec3 GlobalHandle2() const { return GetNode().PointToWorld(handle2_); }
  // Leaves its old path, and becomes the last anchor of this one.
  void SetCurve(BezierCurve& curve);

  void OnNodeChanged(NodeChange change) override;

  HandleStyle handleStyle = HandleStyle::Connected;

 private:
  friend class BezierCurve;

  void SetHandle(Vec3& handle, Vec3& opposite, Vec3 value);

  Ref<BezierCurve> curve_;
  Vec3 handle1_{0}, handle2_{0};

 public:
  FIELDS(handle1_, handle2_)
};

// A path through a model.
class BezierCurve : public Component {
 public:
  // On the segment between two anchors.
  static Vec3 GetPoint(const BezierPoint& from, const BezierPoint& to, float t);
  static float ApproximateLength(const BezierPoint& from, const BezierPoint& to, int resolution);
  // The curves, with t held to [0, 1]; the line goes on beyond its ends.
  static Vec3 GetCubicCurvePoint(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4, float t);
  static Vec3 GetQuadraticCurvePoint(Vec3 p1, Vec3 p2, Vec3 p3, float t);
  static Vec3 GetLinearPoint(Vec3 p1, Vec3 p2, float t);
  // Of a curve with any number of control points.
  static Vec3 GetPoint(float t, std::span<const Vec3> points);
  static double BinomialCoefficient(int i, int n);
  static double Factoral(int n);

  // At that share of its length.
  Vec3 GetPointAt(float t) const;
  float Length() const;
  void SetClose(bool close);
  void SetDirty() { length_.reset(); }

  const std::vector<Ref<BezierPoint>>& GetAnchorPoints() const { return points_; }
  int PointCount() const { return static_cast<int>(points_.size()); }
  // -1 if it is none of them.
  int GetPointIndex(const BezierPoint& point) const;
  Ref<BezierPoint> AddPointAt(Vec3 position);
  void AddPoint(BezierPoint& point);
  void RemovePoint(const BezierPoint& point);

  void OnFieldsSet() override;

  proto::BuildingPathType buildingPathType = proto::BPT_GO_INTO;
  int resolution = 30;

 private:
  int SegmentCount() const { return close_ ? PointCount() : PointCount() - 1; }
  const BezierPoint& Anchor(int index) const { return *points_[index % PointCount()]; }

  bool close_ = false;
  std::vector<Ref<BezierPoint>> points_;
  mutable std::optional<float> length_;

 public:
  FIELDS(buildingPathType, resolution, close_, points_)
};

}  // namespace game
