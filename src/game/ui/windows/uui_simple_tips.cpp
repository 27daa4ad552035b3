/*
 * Shows a small tip with a title, a description and perhaps a button, and places it by a tapped
 * control. The Create methods open the window as a confirm box or a plain window, attach the
 * panel, and let Fill set texts and limits. SetPosition then records a world position, which
 * OnUpdate turns into the panel's own space.
 */
#include "game/ui/windows/uui_simple_tips.h"

#include "engine/scene/templates/template.h"
#include "game/core/res/resources_manager.h"
#include "game/ui/input/hit_areas.h"
#include "game/ui/widgets/tip_title_desc_btn.h"

namespace game {
namespace {

const ITipInflator& DefaultInflator() {
  static const DefaultTipInflator kDefault;
  return kDefault;
}

}  // namespace

REGISTER_WINDOW(UUISimpleTips);

Ref<UUISimpleTips> UUISimpleTips::CreateTitleDescTips(std::string_view title, std::string_view desc,
                                                      const ITipInflator* inflator) {
  return Fill(CreateSimpleTip(kTipAsset), title, desc, {}, {}, inflator, true);
}

Ref<UUISimpleTips> UUISimpleTips::CreateTitleDescBtnTips(std::string_view title, std::string_view desc,
                                                         std::string_view btn_label, UIAction btn_callback,
                                                         const ITipInflator* inflator) {
  return Fill(CreateSimpleTip(kTipAsset), title, desc, btn_label, std::move(btn_callback), inflator, false);
}

Ref<UUISimpleTips> UUISimpleTips::CreateTitleDescTipsAsWindow(std::string_view title, std::string_view desc,
                                                              const ITipInflator* inflator) {
  return Fill(CreateSimpleTipAsWindow(kTipAsset), title, desc, {}, {}, inflator, true);
}

// Common end of the Create methods. A null window is passed on, and a window whose panel could not
// be found is returned unfilled, so a result that is not null does not prove that the texts were
// set. The inflator is read during this call and not kept.
Ref<UUISimpleTips> UUISimpleTips::Fill(Ref<UUISimpleTips> window, std::string_view title, std::string_view desc,
                                       std::string_view btn_label, UIAction btn_callback, const ITipInflator* inflator,
                                       bool with_pivot) {
  if (!window) return window;
  const Ref<Tip_Title_Desc_Btn> tip = window->tipBase();
  if (!tip) return window;
  tip->SetTip(std::string(title), std::string(desc), std::string(btn_label), std::move(btn_callback));
  const ITipInflator& limits = inflator ? *inflator : DefaultInflator();
  tip->SetDescWidth(limits.GetDescWidth().x, limits.GetDescWidth().y);
  tip->SetDescHeight(limits.GetDescHeight().x, limits.GetDescHeight().y);
  tip->SetPadding(limits.GetPadding());
  tip->SetSpacing(limits.GetSpacing());
  if (with_pivot) tip->SetPivot(limits.GetPivot());
  return window;
}

Ref<UUISimpleTips> UUISimpleTips::CreateSimpleTip(std::string_view asset_path) {
  const Ref<UUISimpleTips> window = UUIManager::S().TryToCreateWindow<UUISimpleTips>();
  if (!window) return window;
  window->ShowAsConfirm();
  window->AttachPanel(asset_path);
  return window;
}

Ref<UUISimpleTips> UUISimpleTips::CreateSimpleTipAsWindow(std::string_view asset_path) {
  const Ref<UUISimpleTips> window = UUIManager::S().TryToCreateWindow<UUISimpleTips>();
  if (!window) return window;
  window->ShowAsWindow();
  window->AttachPanel(asset_path);
  return window;
}

// The panel is made once and used again by every tip.
void UUISimpleTips::AttachPanel(std::string_view asset_path) {
  // The path matters just for the first panel; once a tip is found, a different path is ignored.
  if (tipBase()) return;
  const auto source = ResourcesManager::S().Load<Template>(asset_path);
  if (source) source->Instantiate(panel_->GetNode());
}

Ref<Tip_Title_Desc_Btn> UUISimpleTips::tipBase() {
  // Searches again on each call until the tip is found, so a call made before the panel is
  // attached does no harm.
  if (!tip_) tip_ = game::FindChild<Tip_Title_Desc_Btn>(panel_->GetNode(), "Tip_Title_Desc_Btn");
  return tip_;
}

void UUISimpleTips::InitModel() {
  raycast_filter_bg_->OnClick.Connect(*this, [this] { HideWindow(); });
}

// The offset is added in the parent's units before the change to world space: a control at (100,
// 40) with offset (0, 30) gives the parent's point (100, 70). A control without a parent is
// ignored.
void UUISimpleTips::SetPosition(Ref<Node> tr_click, Vec2 offset_in_local_pos) {
  const Ref<Tip_Title_Desc_Btn> tip = tipBase();
  if (!tr_click || !tr_click->Parent() || !tip) return;
  const Vec3 local = tr_click->LocalPosition() + Vec3(offset_in_local_pos, 0);
  tip_position_ = Vec3(tr_click->Parent()->WorldMatrix() * Vec4(local, 1));
  raycast_filter_bg_->exceptRect = tip->exceptRect();
  is_dirty_ = true;
}

void UUISimpleTips::OnUpdate() {
  UUIAutoGenWindow::OnUpdate();
  // The flag stays set while there is no tip, so a recorded position is not lost. Depth is dropped
  // below to keep the tip in the panel's plane.
  if (!is_dirty_ || !tip_) return;
  is_dirty_ = false;
  const Vec3 local = Vec3(glm::inverse(panel_->GetNode().WorldMatrix()) * Vec4(tip_position_, 1));
  tip_->GetNode().SetLocalPosition(Vec3(Vec2(local), 0));
}

}  // namespace game
