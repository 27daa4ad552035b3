#pragma once

#include <functional>
#include <optional>

#include "game/core/singleton.h"

namespace game {

class BuildingInfoData;
class CastleBuildingView;

// What every widget over a building shares: the building's view, which is on the widget's own node.
class BuildingTopWidgetBase : public Component {
 public:
  void OnCreated() override;

  Ref<CastleBuildingView> building;

 protected:
  // The building's record, or none while the view or its record is missing.
  Ptr<const BuildingInfoData> Record() const;
  // The same, and none while the player roams the castle, when the tips about production stand aside.
  Ptr<const BuildingInfoData> RecordWhileNotRoaming() const;
};

// A widget over a building, which calls back once, when it has done its part, and then goes.
template <class Self>
class BuildingTopWidget : public BuildingTopWidgetBase {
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

// Where the tip over the building goes, as a point of the main camera's viewport, while that point is in sight.
std::optional<Vec3> TipPointOver(const CastleBuildingView& building);

// The countdown of a construction or an upgrade. When its time is up it calls back and goes; the town hall then
// completes itself, while other buildings wait for a tap.
class CastleBuildingProcess : public BuildingTopWidget<CastleBuildingProcess> {
 public:
  // Where on the screen, in viewport shares, the tip may be drawn; and how near the camera may come.
  static constexpr Box2 Viewport{Vec2(0), Vec2(1)};
  static constexpr float distance = 8;

  void OnUpdate() override;
  void OnSCFinishBuilding();

  int id = -1;

 private:
  void DrawTip();
};
// What a workshop, farm, mine or shop has ready: the tip over it that collects the goods with a tap.
class CastleBuildingProduceList : public BuildingTopWidget<CastleBuildingProduceList> {
 public:
  void OnUpdate() override;

  int id = -1;
};

// Why production stands still: the tip over the building, until it runs again; then it calls back and goes.
class CastleBuildingStopReasonProcess : public BuildingTopWidget<CastleBuildingStopReasonProcess> {
 public:
  void OnUpdate() override;

  int id = -1;
};

}  // namespace game
