// The item tip, a small panel that points at the icon that was tapped, and the entrust tip, which sums up an adventurer
// or a monster beside a row. Both are shared: one of each is made on first use and filled again by every build.
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/coroutine.h"
#include "game/config/tables/rows/rows_fwd.h"
#include "game/net/wire/schema.h"
#include "game/ui/ext/nodes.h"

namespace game {

class UUISimpleItemInfo : public Component {
 public:
  static constexpr std::string_view PrefabPath = "UITips/UUISimpleItemInfo";
  static constexpr std::string_view entrustPrefabPath = "UITips/UIEntrustTips";
  static constexpr float DESC_HEIGHT = 41;

  // Filled, then built once.
  class Builder {
   public:
    // Its name and description as well.
    Builder& SetItemId(int32_t item_id);
    Builder& SetTitle(std::string title);
    Builder& SetDesc(std::string desc);
    Builder& SetDescColor(Color color);
    Builder& SetPosition(Vec3 world_position);
    // Above the middle of a tapped element's top edge.
    Builder& SetPosition(AnyNode tapped, Vec2 offset);
    Builder& SetParent(AnyNode parent);
    Builder& SetProperty(proto::RiskerPropertyType type, int value);
    Builder& SetProfession(Ptr<const row::PeopleProfession> profession);
    Builder& SetPersonality(Ptr<const row::PeoplePersonality> personality);
    // Icon names and descriptions.
    Builder& SetSkill(std::vector<std::pair<std::string, std::string>> skills);
    Builder& SetTarget(Ref<UiRect> target);
    Builder& ShowBtn(bool show);
    Builder& SetBtnLabel(std::string label);
    Builder& BtnClick(std::function<void()> action);
    // Whether a press outside the panel closes the tip; taken when the shared tip is made.
    Builder& UseRaycastFilter(bool use);

    // The shared item tip.
    Ref<UUISimpleItemInfo> Build() const;
    Ref<UUISimpleItemInfo> Build(Ref<UUISimpleItemInfo> tip) const;
    Ref<UUISimpleItemInfo> BuildEntrust() const;

    // The point above a tapped element, in world units.
    static Vec2 CalculatePos(AnyNode tapped, Vec2 offset);

   private:
    friend class UUISimpleItemInfo;

    Vec3 position_{0};
    Ref<Node> parent_;
    int32_t item_id_ = 0;
    std::string title_, desc_;
    std::optional<Color> desc_color_;
    bool show_btn_ = false;
    std::string btn_label_;
    std::function<void()> on_btn_click_;
    bool use_raycast_filter_ = true;
    std::string property_name_;
    proto::RiskerPropertyType property_type_{};
    int property_val_ = 0;
    Ptr<const row::PeopleProfession> profession_;
    Ptr<const row::PeoplePersonality> personality_;
    std::vector<std::pair<std::string, std::string>> skill_infos_;
    Ref<UiRect> target_;
    bool show_property_ = false, show_profession_ = false, show_personality_ = false, show_desc_ = false;
    bool show_skill_ = false;
  };

  // A click on the element builds the tip; as a group item, over that element.
  static Ref<UUISimpleItemInfo> Show(AnyNode tapped, Builder builder, Ref<UUISimpleItemInfo> tip = {},
                                     bool is_group_item = false);
  // Closes both shared tips.
  static void Hide();

  // With the arrow's point on the position, and kept inside its canvas.
  void SetPosition(Vec3 world_position);
  // Where the tip would cover `clear` (such as the title of a short window), it stands below `foot` instead, the
  // lowest part of what was tapped, still inside its canvas.
  void KeepClearOf(const UiRect& clear, const UiRect& foot);
  void SetEntrustPosition(Ref<UiRect> target);
  void SetEntrustPosition(Vec3 world_position);

  Ref<Text> title, desc;
  Ref<UiRect> arrow;
  Ref<Button> btn;
  Ref<Text> btnLabel;
  Ref<UiRect> tipsDescObj, bgTips;
  Ref<Image> IconProperty;
  Ref<Text> TextProperty, TextPropertyVal;
  Ref<Image> IconProfession;
  Ref<Text> TextProfession, TextPersonality;
  Ref<Node> SkillItem;
  Ref<Node> ObjProperty, ObjProfession, ObjPersonality, ObjDesc;
  FIELDS(title, desc, arrow, btn, btnLabel, tipsDescObj, bgTips, IconProperty, TextProperty, TextPropertyVal,
         IconProfession, TextProfession, TextPersonality, SkillItem, ObjProperty, ObjProfession, ObjPersonality,
         ObjDesc)

 private:
  static Coroutine PlaceEntrust(Ref<UUISimpleItemInfo> tip, Ref<UiRect> target);

  // The template's root, which holds the tip and the filter; none for a tip that is its template's root.
  Ref<Node> Container() const;
  void Fill(const Builder& builder);
  void FillEntrust(const Builder& builder);
  void ShowSkills(const Builder& builder);

  std::vector<Ref<Node>> obj_skills_;
  float button_room_ = 0;
};

}  // namespace game
