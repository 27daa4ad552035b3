// The tips of the exploration map and the buttons that stand in the world.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>

#include "engine/scene/node.h"
#include "game/net/wire/schema.h"
#include "game/ui/base/uui_tip.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

// The name of an explored point, its commission's state, and arrows to the points beside it.
class CommissionTag : public UUITip {
 public:
  // On the tapped point's object: draws the tag over it while it is in view, until it is removed or the camera
  // backs away.
  class TipUpdater : public Component {
   public:
    void SetAttachPoint(Ref<Node> anchor) { attachPoint = std::move(anchor); }
    // Draws the tag at once at that viewport point; the point is measured afresh in the frames after.
    void SetPointData(std::string_view name_key, int32_t point_id, int32_t map_id, Vec3 point, bool first_target,
                      bool is_boss);
    void RemoveTip() { toRemoveSelf = true; }
    void ShowTip() { toRemoveSelf = false; }
    int InstanceID() const { return instanceId; }

    void OnUpdate() override;

    int instanceId = 0;
    Ref<Node> attachPoint;
    bool toRemoveSelf = false;
    std::string name;
    int32_t pointID = 0, mapId = 0;
    bool boss = false;
    // Real time when the point was attached.
    float startTime = 0;
    // The arrows are set up again when the tag comes back into view.
    bool hideDirty = true;
    // Of the viewport, where the anchor must be for the tag to show.
    Vec4 rect{0, 0, 1, 1};

   private:
    bool IsTooFar() const;
  };

  static Ref<TipUpdater> AttachUpdater(Node& object);
  // Whether the success of that point may be celebrated now: each point once in a row, and only the last one
  // celebrated is remembered, across restarts.
  static bool CanPlaySuccessAnim(int32_t point_id);
  // The points before and after that one, going round the list; none if it is not in it.
  static std::optional<std::pair<int32_t, int32_t>> Neighbours(std::span<const int32_t> points, int32_t point_id);

  void SetNameAndID(std::string_view name_key, int32_t point_id, int32_t map_id, bool is_boss);
  void UpdateData();
  // Where the tag, its arrows and its state are seen, in pixels; empty while it is hidden.
  Box2 ScreenBox() const;
  void UpdateTagState(bool first_target);

  int32_t pointId = 0, mapId = 0;
  proto::CommissionStatusType lastState = proto::CST_None;

 private:
  void OnCreate() override;
  void SetSwitch(Ref<Button> arrow, std::optional<int32_t> target);
  void ShowTags(bool effect, bool success);
  Coroutine PlayReward();

  Control<Text> name_{this, "TextLevelName"}, effect_tag_{this, "EffectTag"}, success_tag_{this, "SuccessTag"};
  Control<Button> left_{this, "SwitchLeft"}, right_{this, "SwitchRight"};
  Control<Image> icon_{this, "Icon"}, icon_boss_{this, "IconBoss"};
  Control<UiRect> tag_root_{this, "tagRoot"}, states_{this, "States"};
  CoroutineHandle reward_;
};

// Starts a stroll through the castle from the point that the camera looks at.
class UICruiseTip : public UUITip {
 private:
  void OnCreate() override;
  // Over the bubbles of the people nearby, which would hide the button.
  void OnUpdate() override { SetCanvasOrder(kAbovePeopleOrder); }

  static constexpr int kAbovePeopleOrder = 56;

  Control<Button> begin_{this, "BtnBeginCruise"};
};

// Opens the map of the new world.
class UUITipGuideBtn : public UUITip {
 private:
  void OnCreate() override;
  void OpenNewWorld();

  Control<Button> open_{this, "bt_quick_finish"};
};

// Keeps one tip of a class alive, drawing it in every frame, on an object "Tips" of its own.
class TipRunner : public Component {
 public:
  static Ref<TipRunner> Instance();

  template <std::derived_from<UUITip> T>
  void Init() {
    instanceId = 0;
    type = ClassNameOf<T>();
  }

  void OnUpdate() override;

  int instanceId = 0;
  // The class of the tip kept.
  std::string type;
};

}  // namespace game
