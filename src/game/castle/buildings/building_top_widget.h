#pragma once

#include <functional>
#include <optional>

#include "game/core/singleton.h"

namespace game {

// A widget over a building: a component on the building view's node, which calls back once, when it has done its
// part, and then goes.
template <class Self>
class BuildingTopWidget : public Component {
 public:
  // The node's widget of this kind, made if it has none, with the new callback.
  static Ref<Self> ShowProcess(Node& obj, std::function<void()> oncompleted) {
    const Ref<Self> widget = obj.GetOrAdd<Self>();
    widget->OnCompleted = std::move(oncompleted);
    return widget;
  }
  // At once, so that a widget shown again in the same frame is a new one.
  static void RemoveProcess(const Node& obj) {
    if (const Ref<Self> widget = obj.Get<Self>()) widget->DestroyNow();
  }

  std::function<void()> OnCompleted;

 protected:
  // The callback may remove this very widget.
  void Complete() {
    if (const auto done = std::exchange(OnCompleted, nullptr)) done();
  }
};

class CastleBuildingView;

// Where the tip over the building goes, as a point of the main camera's viewport, while that point is in sight.
std::optional<Vec3> TipPointOver(const CastleBuildingView& building);

// The countdown of a construction or an upgrade. When its time is up it calls back and goes; the town hall then
// completes itself, while other buildings wait for a tap.
class CastleBuildingProcess : public BuildingTopWidget<CastleBuildingProcess> {
 public:
  // Where on the screen, in viewport shares, the tip may be drawn; and how near the camera may come.
  static constexpr Box2 Viewport{Vec2(0), Vec2(1)};
  static constexpr float distance = 8;

  void OnCreated() override;
  void OnUpdate() override;
  void OnSCFinishBuilding();

  int id = -1;
  Ref<CastleBuildingView> building;

 private:
  void DrawTip();
};
// What a workshop, farm, mine or shop has ready: the tip over it that collects the goods with a tap.
class CastleBuildingProduceList : public BuildingTopWidget<CastleBuildingProduceList> {
 public:
  void OnCreated() override;
  void OnUpdate() override;

  int id = -1;
  Ref<CastleBuildingView> building;
};

// Why production stands still: the tip over the building, until it runs again; then it calls back and goes.
class CastleBuildingStopReasonProcess : public BuildingTopWidget<CastleBuildingStopReasonProcess> {
 public:
  void OnCreated() override;
  void OnUpdate() override;

  int id = -1;
  Ref<CastleBuildingView> building;
};

}  // namespace game
