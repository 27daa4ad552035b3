#pragma once

#include <map>

#include "game/ui/window.h"

namespace game {

enum class ClickState;

// A title and a text that point at what they explain, such as a locked point of a treasure map; the tip is as wide
// as its texts, within bounds.
class UUIVidozInfoTips : public Component {
 public:
  static constexpr std::string_view kPrefabPath = "UITips/UUIVidozInfoTips";

  class Builder {
   public:
    Builder& SetParent(AnyNode parent) { return parent_ = Ref<Node>(parent), *this; }
    Builder& SetPosition(Vec3 world_position) { return world_pos_ = world_position, *this; }
    // With no tip, a new one is made from the template.
    Ref<UUIVidozInfoTips> Build(Ref<UUIVidozInfoTips> tip = {}) const;

   private:
    Ref<Node> parent_;
    Vec3 world_pos_{0};
  };

  // Shows the tip over `tapped` for as long as it is pressed.
  static Ref<UUIVidozInfoTips> Show(AnyNode tapped, AnyNode attach_to, Ref<UUIVidozInfoTips> tip = {});
  // The middle of the top edge of an interface rectangle, or a node's place.
  static Vec2 TapTransformToWorldPosition(AnyNode tapped);
  static Box2 RectTransformToScreenSpace(UiRect& rect);

  void SetTitle(std::string_view text);
  void SetDesc(std::string_view text);
  // On the next frame, when the texts have been laid out.
  void AutoSize();
  void Show() { ActiveSelfObject(GetNode(), true); }
  void Hide() { ActiveSelfObject(GetNode(), false); }
  void SetPosition(Vec3 world_position);
  void OnClickPressEvent(ClickState state);

  Ref<UiRect> trRoot;
  Ref<Image> icon;
  Ref<Text> title, desc;
  Ref<UiRect> arrow;
  float minWidth = 128, maxWidth = 240;
  FIELDS(trRoot, icon, title, desc, arrow, minWidth, maxWidth)

 private:
  static Coroutine Resize(Ref<UUIVidozInfoTips> tip);
  void SetText(const Ref<Text>& text, std::string_view value);

  Vec3 position_{0};
  float margin_width_ = 0, margin_height_ = 0;
  bool closes_outside_ = false;
};

// A box of rewards, with their counts, and either a button to take them or a closing line.
class UUIVidozItemListTips : public Component {
 public:
  static constexpr std::string_view kPrefabPath = "UITips/Vidoz_BoxTips";

  // With no tip, a new one is made under `parent` and as large.
  static Ref<UUIVidozItemListTips> Show(Ref<UUIVidozItemListTips> tip, UiRect& parent);

  void SetTitle(std::string_view text);
  // By item id, in the map's order. A row of an unknown item has no icon.
  void SetItems(const std::map<int32_t, int32_t>* items);
  void SetBtnSure(std::string_view label, std::function<void()> action, bool interactable);
  void SetBottomText(std::string_view text);
  void SetPosition(AnyNode tapped);
  // Kept inside the canvas.
  void SetPosition(Vec3 world_position);
  void SetPosition(Vec3 local_position, bool show_arrow);

  void OnCreated() override;

  Ref<Text> title;
  Ref<Node> TrItemList, TrItem;
  Ref<Button> btnSure;
  Ref<Text> textBtnSure, textBottom;
  Ref<UiRect> TrArrow, TrContent;
  Ref<Node> TrBg;
  FIELDS(title, TrItemList, TrItem, btnSure, textBtnSure, textBottom, TrArrow, TrContent, TrBg)

 private:
  struct ItemData {
    int32_t itemId = 0, itemNum = 0;
  };
  struct ItemView {
    ItemData _data;
    Ref<Node> _trItem;
    Ref<Image> _imgBg;
    Ref<Text> _txtNum;
  };
  static Coroutine BindItemTips(Ref<UUIVidozItemListTips> tip);

  std::vector<ItemData> item_data_list_;
  std::vector<ItemView> item_view_list_;
};

}  // namespace game
