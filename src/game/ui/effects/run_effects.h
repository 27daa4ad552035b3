// Trails that run round a button or a row to draw the eye, and the two stages of collecting gold.
#pragma once

#include <array>
#include <functional>

#include "game/ui/ext/nodes.h"

namespace game {

enum class TypeOfMove { Rect, Circle };

// Runs a trail of sparks round a circle from its top, clockwise, or round the border of a rectangle from its top left.
class UIRunEffect : public UiComponent {
 public:
  static constexpr std::string_view EFFECT_PATH = "UI_lizituowei_01";
  static constexpr int kSortingOrder = 3000;

  // `callback` runs once after `seconds`; without seconds, once the trail has gone.
  static Ref<UIRunEffect> CreateRectEffect(AnyNode object, float radius, float speed, std::function<void()> callback,
                                           float seconds);
  static Ref<UIRunEffect> CreateRectEffect(AnyNode object, float width, float height, float speed,
                                           std::function<void()> callback, float seconds);
  // The point at that distance along the border, from the top left corner.
  Vec2 PointOnBorder(float distance);
  // The trail itself, while it is enabled.
  Ref<Node> Instance() const { return inst_; }

  void OnEnabled() override;
  void OnDisabled() override;
  void OnUpdate() override;

  Vec2 pos{0};
  float r = 0;
  float s = 0;
  TypeOfMove moveType = TypeOfMove::Circle;

 private:
  void SetRect(float width, float height);

  Ref<Node> inst_;
  Ref<UiRect> inst_r_;
  // Circle: the angle in degrees; rectangle: the distance run.
  float c_angle_ = 0;
  std::array<Vec2, 4> points_{};
  std::array<float, 4> length_{};
  std::function<void()> callback_;
  float time_callback_ = 0;
};

// A burst at a building, and then coins that fly to a target; it goes when both are over.
class EltCollectGoldEff : public Component {
 public:
  void StartEffect();

  void OnStart() override { totoal_time_ = WaitToShowNextEffTime + GoldFlyTime; }
  void OnUpdate() override;

  Ref<Node> ObjEff1, ObjEff2;
  float WaitToShowNextEffTime = 1.1f;
  float GoldFlyTime = 1;
  Ref<Node> EndPosObj;
  FIELDS(ObjEff1, ObjEff2, WaitToShowNextEffTime, GoldFlyTime, EndPosObj)

 private:
  float totoal_time_ = 0;
  double start_time_ = 0;
  bool show_effect2_ = false;
};

}  // namespace game
