/*
 * Fills and places two shared tips, the item tip and the entrust tip, from the values gathered in
 * a Builder. Build makes the item tip on first use, then Fill writes its texts, sizes it, places
 * it and switches it on. BuildEntrust goes through FillEntrust instead, which leaves the placing
 * to a coroutine that waits some frames first. Both tips are held in one global SharedTips, so a
 * new build overwrites what the last one showed, and Hide switches them off without destroying
 * them.
 */
#include "game/ui/tips/uui_simple_item_info.h"

#include "engine/scene/component_type.h"
#include "engine/scene/templates/template.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/core/ext/ui_math_ex.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_manager.h"
#include "game/ui/ext/nodes.h"
#include "game/ui/ext/texts.h"
#include "game/ui/input/gestures.h"
#include "game/ui/input/hit_areas.h"
#include "game/ui/ui_tools.h"

namespace game {
namespace {

constexpr float kMaxDescWidth = 240, kWidthPerDesc = 112, kLeastWidth = 128;
constexpr float kHeightWithTitle = 117, kHeightWithoutTitle = 80;
constexpr float kButtonGap = 12;
constexpr float kItemTipZ = -1000, kEntrustTipZ = -500;
constexpr float kOutOfSight = 100000;
constexpr int kEntrustSettleFrames = 3;

// An empty reference means that the tip has still to be made; the builds test for that before they
// fill it.
struct SharedTips {
  Ref<UUISimpleItemInfo> _simpleItem;
  Ref<UUISimpleItemInfo> entrustItemInfo;
};

// Gives null, with an error logged, when the template does not load or holds no UUISimpleItemInfo.
// The tip is searched for in the whole tree, so it may stand below the template's root.
Ref<UUISimpleItemInfo> MakeTip(std::string_view path, Ref<Node> parent) {
  const Shared<Template> source = ResourcesManager::S().Load<Template>(path);
  if (!source) return Debuger::LogError("No tip " + std::string(path)), nullptr;
  const Ref<Node> root = source->Instantiate(parent);
  const Ref<UUISimpleItemInfo> tip = root->GetInTree<UUISimpleItemInfo>();
  if (!tip) Debuger::LogError("The tip " + std::string(path) + " has no UUISimpleItemInfo");
  return tip;
}

// Without a scaler the area is the canvas's own size centred on zero, whatever its pivot: 800 by
// 600 gives -400 to 400 and -300 to 300. Both ways return a value, which SetEntrustPosition relies
// on.
std::optional<Box2> AreaOf(const Canvas& canvas) {
  const Ref<CanvasScaler> scaler = canvas.GetNode().Get<CanvasScaler>();
  if (scaler) return UIMathEx::CalcScreenArea(*scaler);
  const Box2 box = canvas.Rect().LocalBox();
  return Box2{-box.Size() * 0.5f, box.Size() * 0.5f};
}

}  // namespace

REGISTER_COMPONENT(UUISimpleItemInfo);

using Builder = UUISimpleItemInfo::Builder;

Builder& Builder::SetItemId(int32_t item_id) {
  item_id_ = item_id;
  if (const Ptr<const row::Item> item = FindRow<row::Item>(item_id)) {
    title_ = UAppliaction::S().Item(item->Name);
    desc_ = UAppliaction::S().Item(item->Desc);
  } else {
    // The title and description stay as they were, so the tip can still be built.
    Debuger::LogErrorFormat("No item {0} for its tip", item_id);
  }
  return *this;
}

Builder& Builder::SetTitle(std::string title) { return title_ = std::move(title), *this; }

Builder& Builder::SetDesc(std::string desc) {
  desc_ = std::move(desc);
  // Read by FillEntrust alone, to show ObjDesc. SetItemId fills the description without raising
  // this flag.
  show_desc_ = true;
  return *this;
}

Builder& Builder::SetDescColor(Color color) { return desc_color_ = color, *this; }
Builder& Builder::SetPosition(Vec3 world_position) { return position_ = world_position, *this; }

Builder& Builder::SetPosition(AnyNode tapped, Vec2 offset) {
  // Worked out at once, from where the element stands now: if it moves later, this has to be
  // called again, as Show does for group items.
  position_ = Vec3(CalculatePos(tapped, offset), 0);
  return *this;
}

Builder& Builder::SetParent(AnyNode parent) { return parent_ = parent, *this; }

Builder& Builder::SetProperty(proto::RiskerPropertyType type, int value) {
  property_type_ = type;
  property_val_ = value;
  property_name_ = UAppliaction::S().Item(ConfigMgrHelp::GetRiskerPropertyName(type));
  show_property_ = true;
  return *this;
}

Builder& Builder::SetProfession(Ptr<const row::PeopleProfession> profession) {
  profession_ = profession;
  show_profession_ = true;
  return *this;
}

Builder& Builder::SetPersonality(Ptr<const row::PeoplePersonality> personality) {
  personality_ = personality;
  show_personality_ = true;
  return *this;
}

Builder& Builder::SetSkill(std::vector<std::pair<std::string, std::string>> skills) {
  skill_infos_ = std::move(skills);
  show_skill_ = !skill_infos_.empty();
  return *this;
}

Builder& Builder::SetTarget(Ref<UiRect> target) { return target_ = std::move(target), *this; }
Builder& Builder::ShowBtn(bool show) { return show_btn_ = show, *this; }
Builder& Builder::SetBtnLabel(std::string label) { return btn_label_ = std::move(label), *this; }
Builder& Builder::BtnClick(std::function<void()> action) { return on_btn_click_ = std::move(action), *this; }
Builder& Builder::UseRaycastFilter(bool use) { return use_raycast_filter_ = use, *this; }

Ref<UUISimpleItemInfo> Builder::Build() const {
  SharedTips& shared = Global<SharedTips>();
  if (!shared._simpleItem) {
    shared._simpleItem = MakeTip(PrefabPath, parent_);
    if (!shared._simpleItem) return nullptr;
    const Ref<Node> root =
        shared._simpleItem->Container() ? shared._simpleItem->Container() : Ref<Node>(shared._simpleItem->GetNode());
    // Wired only when the tip is made, so later builds add no second listener, and their
    // use_raycast_filter_ has no effect.
    if (const Ref<RaycastFilter> filter = root->GetInTree<RaycastFilter>()) {
      filter->OnClick.Connect(*filter, [root] {
        if (root) root->SetActive(false);
      });
      filter->SetEnabled(use_raycast_filter_);
      filter->exceptRect = shared._simpleItem->bgTips;
    } else {
      Debuger::LogError("The item tip has no filter of presses outside it");
    }
  }
  return Build(shared._simpleItem);
}

// A tip passed in by the caller is not stored in SharedTips, so Hide does not reach it.
Ref<UUISimpleItemInfo> Builder::Build(Ref<UUISimpleItemInfo> tip) const {
  if (tip) tip->Fill(*this);
  return tip;
}

Ref<UUISimpleItemInfo> Builder::BuildEntrust() const {
  SharedTips& shared = Global<SharedTips>();
  if (!shared.entrustItemInfo) shared.entrustItemInfo = MakeTip(entrustPrefabPath, parent_);
  if (shared.entrustItemInfo) shared.entrustItemInfo->FillEntrust(*this);
  return shared.entrustItemInfo;
}

Vec2 Builder::CalculatePos(AnyNode tapped, Vec2 offset) {
  const Ref<UiRect> rect = tapped->Get<UiRect>();
  if (!rect) return Vec2(tapped->Position()) + offset;
  // From the pivot to the middle of the top edge. An element 100 by 80 with its pivot at (0, 0)
  // gives (50, 80); with its pivot at (0.5, 0.5) it gives (0, 40).
  const Vec2 local = Vec2((0.5f - rect->Pivot().x) * rect->Width(), (1 - rect->Pivot().y) * rect->Height()) + offset;
  // The fourth component is 0, so the matrix only turns and scales the step; the element's
  // position is added separately.
  return Vec2(tapped->Position() + Vec3(tapped->WorldMatrix() * Vec4(local, 0, 0)));
}

Ref<UUISimpleItemInfo> UUISimpleItemInfo::Show(AnyNode tapped, Builder builder, Ref<UUISimpleItemInfo> tip,
                                               bool is_group_item) {
  const Ref<OnClickPressEvent> press = tapped->GetOrAdd<OnClickPressEvent>();
  // The callback keeps its own copy of the builder, mutable so that a group item can take its
  // position afresh at each press. Show itself builds nothing and returns the tip it was given,
  // which is empty by default.
  press->SetCallback(*press, [tapped = Ref<Node>(tapped), builder, tip, is_group_item](ClickState state) mutable {
    if (state != ClickState::EPress || !tapped) return;
    if (is_group_item) builder.SetPosition(tapped, Vec2(0));
    tip ? builder.Build(tip) : builder.Build();
  });
  return tip;
}

void UUISimpleItemInfo::Hide() {
  SharedTips& shared = Global<SharedTips>();
  if (const Ref<UUISimpleItemInfo> tip = shared._simpleItem) {
    // The same node that Fill switches on. Switching off the tip inside its container instead
    // would leave it hidden at the next build.
    const Ref<Node> container = tip->Container();
    (container ? *container : tip->GetNode()).SetActive(false);
  }
  if (shared.entrustItemInfo) shared.entrustItemInfo->GetNode().SetActive(false);
}

Ref<Node> UUISimpleItemInfo::Container() const { return GetNode().Parent(); }

void UUISimpleItemInfo::Fill(const Builder& builder) {
  SetWordOrEmpty(title, builder.title_);
  SetWordOrEmpty(desc, builder.desc_);
  if (desc && builder.desc_color_) desc->SetColor(*builder.desc_color_);

  Node& placed = Container() ? *Container() : GetNode();
  SetParentObj(placed, builder.parent_);
  if (const Ref<UiRect> rect = placed.Get<UiRect>(); rect && Container()) rect->SetSizeDelta(Vec2(0));

  // Hidden, but still needed: SetPosition takes the tip's pivot from the arrow's anchors and
  // position.
  ActiveSelfObject(arrow, false);
  ActiveSelfObject(title, !builder.title_.empty());

  UiRect& rect = *GetNode().Get<UiRect>();
  const float desc_width = desc ? desc->Rect().Width() : kMaxDescWidth;
  const float preferred_width = desc ? std::clamp(desc->PreferredWidth(), 0.f, kMaxDescWidth) : 0;
  const float preferred_height = desc ? desc->PreferredHeight() : 0;
  // The width grows with the share of the description's width that the text takes. With a
  // description 240 wide, a text of 120 gives 0.5 * 112 + 128 = 184, and an empty one gives 128.
  const float width = preferred_width / std::max(desc_width, 1.f) * kWidthPerDesc + kLeastWidth;
  // A text 61 high makes the tip 61 - 41 + 117 = 137 high with a title, and 100 without.
  float height = preferred_height - DESC_HEIGHT + (builder.title_.empty() ? kHeightWithoutTitle : kHeightWithTitle);

  // The button takes a line below the description, so that the tip grows upwards, away from what it points at.
  const float button_room = builder.show_btn_ && btn ? btn->Rect().Height() + kButtonGap : 0;
  // The tip is reused, so the description moves only by the change in room since the last build. A
  // button 40 high needs 52: the first build with it moves the description up 52, the next by 0,
  // and one without it back down 52.
  if (tipsDescObj) {
    tipsDescObj->SetAnchoredPosition(tipsDescObj->AnchoredPosition() + Vec2(0, button_room - button_room_));
    tipsDescObj->SetHeight(preferred_height);
  }
  button_room_ = button_room;
  rect.SetSize({width, height + button_room});

  // Has to follow SetSize, since the pivot is worked out from the tip's size.
  SetPosition(builder.position_);
  placed.SetActive(true);

  ActiveSelfObject(btn, builder.show_btn_);
  if (builder.show_btn_ && btn) {
    // The button is shared by all builds: without this, a click would also run the actions of
    // earlier ones.
    btn->clicked.DisconnectAll();
    AddListener(*this, btn, builder.on_btn_click_);
    SetWordOrEmpty(btnLabel, builder.btn_label_);
  }
}

void UUISimpleItemInfo::SetPosition(Vec3 world_position) {
  UiRect& rect = *GetNode().Get<UiRect>();
  const Vec2 size = rect.Size();
  if (arrow && size.x > 0 && size.y > 0) {
    const Vec2 anchor = (arrow->AnchorMin() + arrow->AnchorMax()) * 0.5f;
    // Puts the pivot on the arrow's point, so that moving the tip moves that point. For a tip 200
    // by 100 with the arrow anchored at (0.5, 0) and standing at (0, -10), the pivot is (0.5,
    // -0.1), 10 below the panel. The test above keeps the division from a size of 0.
    rect.SetPivot((anchor * size + arrow->AnchoredPosition()) / size);
  }
  GetNode().SetPosition({world_position.x, world_position.y, GetNode().Position().z});
  SetLocalPosZ(*this, kItemTipZ);
  if (const Ref<Canvas> canvas = SortingCanvasOf(GetNode())) UIMathEx::SetUIArea(rect, AreaOf(*canvas), *canvas);
}

// Compares the boxes as they stand now, so it has to come after the tip is filled and placed. A
// hidden tip, or one that does not overlap, is left alone.
void UUISimpleItemInfo::KeepClearOf(const UiRect& clear, const UiRect& foot) {
  UiRect& rect = *GetNode().Get<UiRect>();
  if (!GetNode().IsActive() || !rect.ScreenBox().Overlaps(clear.ScreenBox())) return;
  // As far below the foot of what was tapped as the arrow's point stands below the tip over it.
  const float gap = arrow ? -arrow->AnchoredPosition().y : 0;
  // From the foot's pivot to the middle of its bottom edge, then down by the gap: 100 by 40 with a
  // centred pivot and a gap of 10 gives (0, -30).
  const Vec2 under((0.5f - foot.Pivot().x) * foot.Width(), -foot.Pivot().y * foot.Height() - gap);
  const Vec3 below = foot.GetNode().Position() + Vec3(foot.GetNode().WorldMatrix() * Vec4(under, 0, 0));
  // The pivot goes to the middle of the tip's top edge, so that it hangs down from the point.
  rect.SetPivot({0.5f, 1});
  GetNode().SetPosition({below.x, below.y, GetNode().Position().z});
  SetLocalPosZ(*this, kItemTipZ);
  if (const Ref<Canvas> canvas = SortingCanvasOf(GetNode())) UIMathEx::SetUIArea(rect, AreaOf(*canvas), *canvas);
}

void UUISimpleItemInfo::FillEntrust(const Builder& builder) {
  SetWordOrEmpty(title, builder.title_);
  SetWordOrEmpty(desc, builder.desc_);
  SetParentObj(GetNode(), builder.parent_);
  ActiveSelfObject(arrow, false);
  ActiveSelfObject(title, !builder.title_.empty());

  // A tip without a property has no property icon to look up.
  if (builder.show_property_) {
    if (TextProperty) TextProperty->SetText(builder.property_name_);
    if (IconProperty) UITools::SetRiskerProperty(IconProperty, builder.property_type_);
    if (TextPropertyVal) TextPropertyVal->SetText(std::to_string(builder.property_val_));
  }
  ActiveSelfObject(ObjProperty, builder.show_property_);
  ActiveSelfObject(ObjDesc, builder.show_desc_);
  if (builder.show_profession_) {
    UITools::SetRiskerProfession(IconProfession, builder.profession_);
    if (TextProfession && builder.profession_) SetWord(TextProfession, builder.profession_->ProfessionName);
  }
  ActiveSelfObject(ObjProfession, builder.show_profession_);
  if (builder.show_personality_ && TextPersonality && builder.personality_) {
    SetWord(TextPersonality, builder.personality_->Name);
  }
  ActiveSelfObject(ObjPersonality, builder.show_personality_);
  ShowSkills(builder);
  // Runs on the application because the tip may still be switched off here; PlaceEntrust switches
  // it on at its end.
  StartCoroutine(UAppliaction::S(), PlaceEntrust(Ref(this), builder.target_));
}

// SkillItem stays hidden and serves as the pattern for the rows. Rows are kept and reused: after
// three skills, a build with two leaves the third row hidden, and one with four clones a single
// new row.
void UUISimpleItemInfo::ShowSkills(const Builder& builder) {
  if (!SkillItem) return;
  SkillItem->SetActive(false);
  for (const Ref<Node>& row : obj_skills_) ActiveSelfObject(row, false);
  if (!builder.show_skill_) return;
  for (size_t i = 0; i < builder.skill_infos_.size(); ++i) {
    if (i >= obj_skills_.size()) {
      const Ref<Node> row = SkillItem->Clone(SkillItem->Parent());
      row->SetLocalPosition(Vec3(0));
      row->SetLocalScale(Vec3(1));
      obj_skills_.push_back(row);
    }
    const Ref<Node>& row = obj_skills_[i];
    const auto& [icon, text] = builder.skill_infos_[i];
    if (const Ref<Image> image = FindChild<Image>(row, "IconSkill"))
      image->SetSprite(ResourcesManager::S().LoadIcon(icon));
    SetWordOrEmpty(FindChild<Text>(row, "TextSkillDesc"), text);
    row->SetActive(true);
  }
}

Coroutine UUISimpleItemInfo::PlaceEntrust(Ref<UUISimpleItemInfo> tip, Ref<UiRect> target) {
  if (!tip) co_return;
  // Moved far aside, so that a tip still showing from an earlier build is not seen while its new
  // content settles. The reference is tested again after each wait, as the tip may be gone by
  // then.
  SetLocalPosX(*tip, kOutOfSight);
  co_await Frames(kEntrustSettleFrames);
  if (!tip) co_return;
  tip->SetEntrustPosition(target);
  co_await NextFrame();
  if (tip) tip->GetNode().SetActive(true);
}

void UUISimpleItemInfo::SetEntrustPosition(Ref<UiRect> target) {
  UiRect& rect = *GetNode().Get<UiRect>();
  const Ref<Canvas> canvas = SortingCanvasOf(GetNode());
  if (!canvas) return;
  const std::optional<Box2> area = AreaOf(*canvas);
  if (target) UIMathEx::AutoAnchorTo(rect, target, *area, *canvas);
  // Comes after the anchoring, so that a place beside the target that reaches past the canvas is
  // corrected last.
  UIMathEx::SetUIArea(rect, area, *canvas);
  SetLocalPosZ(*this, kEntrustTipZ);
}

void UUISimpleItemInfo::SetEntrustPosition(Vec3 world_position) {
  SetLocalPosZ(*this, kEntrustTipZ);
  GetNode().SetPosition({world_position.x, world_position.y + 0.3f, world_position.z});
}

}  // namespace game
