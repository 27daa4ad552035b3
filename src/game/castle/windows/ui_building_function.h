#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/net/wire/schema.h"
#include "game/ui/window.h"

namespace game {

class UIBuildingFunction;

// One button of the ring: what it shows and what it does. The action is told whether the button is lit.
struct Function {
  std::function<void(bool enable, UIBuildingFunction& ring)> action;
  std::string key;
  bool enable = true;
  bool OneTime = true;
};

// The row of buttons that floats beside the building being placed, moved or looked at. It knows nothing of what the
// buttons mean; it keeps to the place that the castle gives it, and goes when the building's work changes.
class UIBuildingFunction : public UUIAutoGenWindow {
 public:
  using Action = std::function<void(bool enable, UIBuildingFunction& ring)>;

  // Rotate, cancel and confirm, from the actions set below.
  std::vector<Function> defaultList() const;
  // For a building that stands: its own buttons, or the default ones, after those that pack it up if it can be.
  UIBuildingFunction& ShowFunction(int64_t building_id, std::optional<std::vector<Function>> list = std::nullopt);
  // For a kind of building that is being placed.
  UIBuildingFunction& ShowConfigFunction(int32_t config_id, std::optional<std::vector<Function>> list = std::nullopt);
  void SetDisEnable(bool disenable, int index);
  void SetDisEnableLast(bool disable);
  // In the viewport's fractions.
  // The height of its row of entries, in screen pixels.
  float RingScreenHeight() const;
  void UpdatePosition(Vec2 view_point);

  static void PackUpOne(bool enable, UIBuildingFunction& ring);
  static void PackUpAll(bool enable, UIBuildingFunction& ring);

  const std::vector<Function>& Entries() const { return list_; }
  // The ring stands over the screen rather than among its pages: the back key reaches it first, and cancels.
  bool CloseOpenTip() override { return GoBackByKey() || UUIAutoGenWindow::CloseOpenTip(); }
  int64_t BuildID = 0;
  int32_t cfgID = 0;
  Action OK, Cancel, Rotation;
  std::function<void()> OnHidden;

 protected:
  void OnShow() override;
  void OnHide() override;
  void OnUpdateUIData() override;
  bool NeedMaskTip() const override { return true; }
  bool GoBackByKey() override;

 private:
  struct ContentTableModel : UITableItem {
    void OnCreate() override;
    void SetSprite(std::string_view sprite_key);
    void SetEnable(bool is_enable);

    Control<Image> image{this, "Image"};
    Control<Button> button{this, "."};
    Control<Image> icon{this, "Icon"};
    std::string Key;
    bool enable = true;
    Function entry;
    Ref<UIBuildingFunction> ring;
  };

  void OnFunctionClick(ContentTableModel& row);
  void WatchStatus();
  void ShowMask(bool mask);

  std::vector<Function> list_;
  std::optional<proto::BuildingStatus> last_status_;
  bool had_masked_ = false;
  std::optional<Sequence> my_sequence_;

  Control<UiRect> root_{this, "p_root"};
  Control<UiRect> content_{this, "Content"};
  Control<Image> mask_image_{this, "MaskImage"};
  UITableManager<ContentTableModel> rows_{this, "Content"};
};

}  // namespace game
