/*
 * Builds, fills and places two pop-up tips: a text tip shown while a node is pressed, and a list
 * of item rows with a button or a closing line. Both are made from a template by MakeFrom and
 * placed by PinAtArrow, which puts the arrow's point on a world position. A changed text in the
 * first tip starts a coroutine that resizes the panel a frame later and pins it again at the
 * stored position. The list tip rebuilds its rows when SetItems gets a map, and attaches item
 * details a frame later.
 */
#include "game/ui/tips/uui_vidoz_tips.h"

#include "engine/canvas/canvas.h"
#include "engine/render/camera/camera.h"
#include "engine/scene/component_type.h"
#include "engine/scene/templates/template.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/core/ext/ui_math_ex.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_manager.h"
#include "game/ui/ext/listeners.h"
#include "game/ui/ext/nodes.h"
#include "game/ui/input/hit_areas.h"
#include "game/ui/tips/uui_simple_item_info.h"

namespace game {
namespace {

// Added to the texts' preferred size in Resize; a tip that never went through Builder keeps
// margins of 0.
constexpr float kMarginWidth = 75, kMarginHeight = 50;
constexpr float kTipZ = -500;
// A tip pushed back onto the screen keeps this far from its edges, in canvas units.
constexpr float kScreenEdge = 8;

template <class T>
Ref<T> MakeFrom(std::string_view path, Ref<Node> parent) {
  const Shared<Template> source = ResourcesManager::S().Load<Template>(path);
  if (!source) return Debuger::LogError("No tip " + std::string(path)), nullptr;
  const Ref<Node> root = source->Instantiate(std::move(parent));
  return root->GetInTree<T>();
}

// Puts the point of the panel that its arrow marks on the place.
void PinAtArrow(UiRect& panel, const Ref<UiRect>& arrow, Vec3 world_position) {
  const Vec2 size = panel.Size();
  // The arrow's place becomes the pivot, as a fraction of the panel's size, so that moving the
  // panel puts this point on the target. A 200 by 100 panel with the arrow anchored at (0.5, 0)
  // and offset by (0, -10) gets the pivot (0.5, -0.1). A panel without size keeps its pivot, which
  // avoids a division by zero.
  if (arrow && size.x > 0 && size.y > 0) {
    const Vec2 anchor = (arrow->AnchorMin() + arrow->AnchorMax()) * 0.5f;
    panel.SetPivot((anchor * size + arrow->AnchoredPosition()) / size);
  }
  Node& node = panel.GetNode();
  node.SetPosition({world_position.x, world_position.y, node.Position().z});
  // Depth is set in local space, so the tip lies equally deep under its parent whatever z the
  // caller passed.
  const Vec3 local = node.LocalPosition();
  node.SetLocalPosition({local.x, local.y, kTipZ});
}

}  // namespace

REGISTER_COMPONENT(UUIVidozInfoTips);
REGISTER_COMPONENT(UUIVidozItemListTips);

// The press outside the tip closes it; the tip listens to that once, however often it is built.
Ref<UUIVidozInfoTips> UUIVidozInfoTips::Builder::Build(Ref<UUIVidozInfoTips> tip) const {
  if (!tip) tip = MakeFrom<UUIVidozInfoTips>(kPrefabPath, parent_);
  if (!tip) return nullptr;
  SetParentObj(*tip, parent_);
  tip->margin_width_ = kMarginWidth;
  tip->margin_height_ = kMarginHeight;
  tip->SetPosition(world_pos_);
  if (const Ref<UiRect> own = tip->GetNode().Get<UiRect>()) own->SetSizeDelta(Vec2(0));
  if (const Ref<RaycastFilter> filter = tip->GetNode().GetInTree<RaycastFilter>(); filter && !tip->closes_outside_) {
    tip->closes_outside_ = true;
    filter->OnClick.Connect(*tip, [tip] {
      if (tip) tip->Hide();
    });
  }
  return tip;
}

Vec2 UUIVidozInfoTips::TapTransformToWorldPosition(AnyNode tapped) {
  const Ref<UiRect> rect = tapped->Get<UiRect>();
  if (!rect) return Vec2(tapped->Position());
  // Leads from the pivot to the middle of the top edge: a 100 by 40 rectangle gives (50, 40) for
  // pivot (0, 0) and (0, 20) for pivot (0.5, 0.5).
  Vec3 offset((0.5f - rect->Pivot().x) * rect->Width(), (1 - rect->Pivot().y) * rect->Height(), 0);
  // With w at 0 the parent's matrix scales and turns the offset but adds no translation, which the
  // node's world position already holds.
  if (const Ref<Node> parent = tapped->Parent()) offset = Vec3(parent->WorldMatrix() * Vec4(offset, 0));
  return Vec2(tapped->Position() + offset);
}

Box2 UUIVidozInfoTips::RectTransformToScreenSpace(UiRect& rect) {
  const Vec2 size = rect.Size();
  const Vec2 scaled = size * Vec2(rect.GetNode().WorldScale());
  const Ref<Canvas> canvas = SortingCanvasOf(rect.GetNode());
  const Ref<Camera> camera = canvas ? canvas->GetCamera() : nullptr;
  const Vec3 corner = rect.GetNode().Position() - Vec3(scaled * 0.5f, 0);
  const Vec2 origin = camera ? Vec2(camera->WorldToScreen(corner)) : Vec2(corner);
  return {origin, origin + size};
}

Ref<UUIVidozInfoTips> UUIVidozInfoTips::Show(AnyNode tapped, AnyNode attach_to, Ref<UUIVidozInfoTips> tip) {
  tip = Builder().SetParent(attach_to).SetPosition(Vec3(TapTransformToWorldPosition(tapped), 0)).Build(tip);
  // A node that already has a press event keeps it, so showing again for the same node adds no
  // second handler.
  if (tip && !tapped->Get<game::OnClickPressEvent>()) {
    const Ref<game::OnClickPressEvent> press = tapped->Add<game::OnClickPressEvent>();
    press->SetCallback(*press, [tip](ClickState state) {
      if (tip) tip->OnClickPressEvent(state);
    });
  }
  return tip;
}

void UUIVidozInfoTips::OnClickPressEvent(ClickState state) {
  if (state == ClickState::EClickDown) Show();
  if (state == ClickState::EClickUp) Hide();
}

void UUIVidozInfoTips::SetText(const Ref<Text>& text, std::string_view value) {
  if (!text) return;
  const std::string shown = UAppliaction::S().Item(value);
  // An equal text returns before AutoSize, so setting the same words repeatedly starts no
  // coroutines.
  if (text->GetText() == shown) return;
  text->SetText(shown);
  AutoSize();
}

void UUIVidozInfoTips::SetTitle(std::string_view text) { SetText(title, text); }
void UUIVidozInfoTips::SetDesc(std::string_view text) { SetText(desc, text); }

void UUIVidozInfoTips::AutoSize() { StartCoroutine(*this, Resize(Ref(this))); }

// Static and given a Ref, because the tip can be gone when the wait ends; it is checked before any
// use.
Coroutine UUIVidozInfoTips::Resize(Ref<UUIVidozInfoTips> tip) {
  co_await NextFrame();
  if (!tip || !tip->trRoot) co_return;
  const bool has_title = tip->title && !tip->title->GetText().empty();
  const bool has_desc = tip->desc && !tip->desc->GetText().empty();
  const float widest =
      std::max(tip->title ? tip->title->PreferredWidth() : 0, tip->desc ? tip->desc->PreferredWidth() : 0);
  float height = tip->margin_height_;
  if (has_title) height += tip->title->PreferredHeight();
  if (has_desc) height += tip->desc->PreferredHeight();
  if (has_title && has_desc) {
    const float gap =
        RectTransformToScreenSpace(tip->title->Rect()).min.y - RectTransformToScreenSpace(tip->desc->Rect()).max.y;
    height += std::max(gap, 0.f);
  }
  // With the default bounds and a margin of 75, texts 100 wide give a panel of 175, texts 30 wide
  // give 128 and texts 200 wide give 240.
  tip->trRoot->SetSize({std::clamp(widest + tip->margin_width_, tip->minWidth, tip->maxWidth), height});
  // The arrow's share of the panel changes with the size, so the pivot has to be worked out again.
  tip->SetPosition(tip->position_);
}

void UUIVidozInfoTips::SetPosition(Vec3 world_position) {
  position_ = world_position;
  if (trRoot) PinAtArrow(*trRoot, arrow, world_position);
}

Ref<UUIVidozItemListTips> UUIVidozItemListTips::Show(Ref<UUIVidozItemListTips> tip, UiRect& parent) {
  if (!tip) {
    tip = MakeFrom<UUIVidozItemListTips>(kPrefabPath, parent.GetNode());
    if (!tip) return nullptr;
    SetParentObj(*tip, parent);
  }
  // Runs for a reused tip too, which stays under its first parent but takes the size of the one
  // passed now.
  if (const Ref<UiRect> own = tip->GetNode().Get<UiRect>()) own->SetSize(parent.Size());
  tip->GetNode().SetActive(true);
  return tip;
}

void UUIVidozItemListTips::OnCreated() {
  // TrItem is the pattern that SetItems clones, so it stays hidden itself; the button and the
  // closing line wait for SetBtnSure or SetBottomText.
  ActiveSelfObject(TrItem, false);
  ActiveSelfObject(btnSure, false);
  ActiveSelfObject(textBottom, false);
  if (!TrBg) return;
  const Ref<OnClickPressEvent> press = TrBg->GetOrAdd<OnClickPressEvent>();
  press->SetCallback(*this, [this](ClickState state) {
    if (state == ClickState::EClickUp) GetNode().SetActive(false);
  });
}

void UUIVidozItemListTips::SetTitle(std::string_view text) { SetWord(title, text); }

void UUIVidozItemListTips::SetBtnSure(std::string_view label, std::function<void()> action, bool interactable) {
  ActiveSelfObject(btnSure, true);
  ActiveSelfObject(textBottom, false);
  SetWord(textBtnSure, label);
  if (!btnSure) return;
  btnSure->SetInteractable(interactable);
  // Drops the action of an earlier call, which would otherwise run along with the new one.
  btnSure->clicked.DisconnectAll();
  AddListener(*this, btnSure, [this, action = std::move(action)] {
    // Hiding comes first, so an action that shows this tip again is not undone.
    GetNode().SetActive(false);
    if (action) action();
  });
}

void UUIVidozItemListTips::SetBottomText(std::string_view text) {
  ActiveSelfObject(btnSure, false);
  ActiveSelfObject(textBottom, true);
  SetWord(textBottom, text);
}

void UUIVidozItemListTips::SetItems(const std::map<int32_t, int32_t>* items) {
  if (!items || !TrItem || !TrItemList) return;
  for (const auto& [id, count] : *items) item_data_list_.push_back({id, count});
  // The old rows go before new ones are cloned, so a second call replaces the list. A null map
  // returns earlier and leaves the old rows standing.
  for (const ItemView& view : item_view_list_) {
    if (view._trItem) view._trItem->Destroy(0);
  }
  item_view_list_.clear();
  for (const ItemData& data : item_data_list_) {
    const Ref<Node> row = TrItem->Clone(TrItemList);
    row->SetActive(true);
    ItemView view{data, row, FindChild<Image>(row, "Icon"), FindChild<Text>(row, "TextNum")};
    if (const auto item = FindRow<row::Item>(data.itemId)) {
      if (view._imgBg) ToCreateImageObj(ResourcesManager::S().LoadIcon(*item), view._imgBg->GetNode());
      if (view._txtNum) {
        view._txtNum->SetText(std::to_string(data.itemNum));
        ActiveSelfObject(view._txtNum, data.itemNum > 0);
      }
    } else {
      Debuger::LogErrorFormat("error item id {0}", data.itemId);
    }
    item_view_list_.push_back(view);
  }
  item_data_list_.clear();
  StartCoroutine(*this, BindItemTips(Ref(this)));
}

// A frame later, when the rows have their places.
Coroutine UUIVidozItemListTips::BindItemTips(Ref<UUIVidozItemListTips> tip) {
  co_await NextFrame();
  if (!tip) co_return;
  for (const ItemView& view : tip->item_view_list_) {
    if (!view._imgBg || !FindRow<row::Item>(view._data.itemId)) continue;
    UUISimpleItemInfo::Show(view._imgBg->GetNode(), UUISimpleItemInfo::Builder()
                                                        .SetParent(tip->GetNode())
                                                        .SetPosition(view._imgBg->GetNode(), Vec2(0))
                                                        .SetItemId(view._data.itemId));
  }
}

void UUIVidozItemListTips::SetPosition(AnyNode tapped) {
  SetPosition(Vec3(UUIVidozInfoTips::TapTransformToWorldPosition(tapped), 0));
}

void UUIVidozItemListTips::SetPosition(Vec3 world_position) {
  if (!TrContent) return;
  PinAtArrow(*TrContent, TrArrow, world_position);
  if (const Ref<Canvas> canvas = SortingCanvasOf(GetNode())) {
    const Ref<CanvasScaler> scaler = canvas->GetNode().Get<CanvasScaler>();
    std::optional<Box2> area;
    // The area is the screen less the edge: a screen from (0, 0) to (800, 600) leaves (8, 8) to
    // (792, 592). Without a scaler, SetUIArea gets an empty optional.
    if (scaler) {
      const Box2 screen = UIMathEx::CalcScreenArea(*scaler);
      area = Box2{screen.min + Vec2(kScreenEdge), screen.max - Vec2(kScreenEdge)};
    }
    UIMathEx::SetUIArea(*TrContent, area, *canvas);
  }
}

// Takes a place local to the content's parent, and neither pins it at the arrow nor keeps it
// inside the canvas.
void UUIVidozItemListTips::SetPosition(Vec3 local_position, bool show_arrow) {
  if (TrContent) TrContent->GetNode().SetLocalPosition(local_position);
  ActiveSelfObject(TrArrow, show_arrow);
}

}  // namespace game
