/*
 * Fills a tip panel with a title, a description and an optional button, and sizes it to its text.
 * `SetTip` stores the strings and wires the button; the title and description reach the screen
 * later through `ShowTexts`. That is called by the coroutine begun in `OnStart`, which keeps the
 * tip invisible while the layout settles, and by `AutoFitSize`, which then measures the texts.
 * Both spread their work over frames because sizes are read or shown only after a layout pass.
 */
#include "game/ui/widgets/tip_title_desc_btn.h"

#include "engine/canvas/layout/layout.h"
#include "engine/scene/component_type.h"
#include "game/ui/ext/colors.h"
#include "game/ui/ext/listeners.h"
#include "game/ui/ext/texts.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

constexpr float kWidthMargin = 20, kHeightMargin = 40;

Ref<LayoutElement> LimitsOf(Ref<Text> text) { return text ? text->GetNode().GetOrAdd<LayoutElement>() : nullptr; }

}  // namespace

REGISTER_COMPONENT(Tip_Title_Desc_Btn);

void Tip_Title_Desc_Btn::SetTip(std::string titlestr, std::string descstr, std::string btnLabel,
                                std::function<void()> callback) {
  // A callback without a label still shows the button. This is worked out first because the moves
  // below may empty both arguments.
  const bool has_button = !btnLabel.empty() || bool(callback);
  title_str_ = std::move(titlestr);
  desc_str_ = std::move(descstr);
  btn_label_ = std::move(btnLabel);
  if (btn) {
    // The panel is used again from tip to tip, so the last listener goes.
    btn->clicked.DisconnectAll();
    // The caller's action runs before the window is asked to hide.
    AddListener(*this, btn, [callback = std::move(callback)] {
      if (callback) callback();
      UUIManager::S().TryToHideWindow("UUISimpleTips");
    });
  }
  ActiveSelfObject(title, !title_str_.empty());
  ActiveSelfObject(btn, has_button);
  inited_ = true;
  SetWordOrEmpty(btnText, btn_label_);
}

void Tip_Title_Desc_Btn::SetPivot(Vec2 pivot) {
  if (bg) bg->SetPivot(pivot);
}

void Tip_Title_Desc_Btn::SetSpacing(float spacing) {
  if (const Ref<ColumnLayout> column = bg ? bg->GetNode().Get<ColumnLayout>() : nullptr) column->SetGap(Vec2(spacing));
}

void Tip_Title_Desc_Btn::SetPadding(Vec4 padding) {
  const Ref<ColumnLayout> column = bg ? bg->GetNode().Get<ColumnLayout>() : nullptr;
  if (!column) return;
  // The outer components form the first pair and the inner ones the second, in whole units: (10.4,
  // 8, 6, 12) becomes {10, 12} and {8, 6}.
  column->SetPadding({{std::round(padding.x), std::round(padding.w)}, {std::round(padding.y), std::round(padding.z)}});
}

void Tip_Title_Desc_Btn::SetDescWidth(float minWidth, float maxWidth) {
  if (const Ref<LayoutElement> limits = LimitsOf(desc)) {
    // The height limits are read back and kept, so `SetDescWidth` and `SetDescHeight` can be
    // called in either order.
    limits->SetMinSize({minWidth, limits->MinSize().y});
    limits->SetMaxSize({maxWidth, limits->MaxSize().y});
  }
}

void Tip_Title_Desc_Btn::SetDescHeight(float minHeight, float maxHeight) {
  if (const Ref<LayoutElement> limits = LimitsOf(desc)) {
    limits->SetMinSize({limits->MinSize().x, minHeight});
    limits->SetMaxSize({limits->MaxSize().x, maxHeight});
  }
}

void Tip_Title_Desc_Btn::AutoFitSize() { StartCoroutine(*this, FitSize(Ref(this))); }

void Tip_Title_Desc_Btn::OnStart() { StartCoroutine(*this, WaitForLayoutInflation(Ref(this))); }

void Tip_Title_Desc_Btn::ShowTexts() {
  SetWordOrEmpty(title, title_str_);
  SetWordOrEmpty(desc, desc_str_);
  SetWordOrEmpty(btnText, btn_label_);
}

Coroutine Tip_Title_Desc_Btn::WaitForLayoutInflation(Ref<Tip_Title_Desc_Btn> tip) {
  ColorSaver::Attach(*tip);
  // The colours must be saved before the alpha is cleared, or restoring would bring back an
  // invisible tip.
  ColorSaver::SaveAll(*tip);
  ColorSaver::SetAlpha(*tip, 0);
  co_await NextFrame();
  tip->ShowTexts();
  // The texts get one frame to be laid out before the tip appears and `autoPosCallBack` runs.
  co_await NextFrame();
  ColorSaver::RestoreAll(*tip);
  ColorSaver::Detach(*tip);
  if (tip->autoPosCallBack) tip->autoPosCallBack();
}

Coroutine Tip_Title_Desc_Btn::FitSize(Ref<Tip_Title_Desc_Btn> tip) {
  tip->ShowTexts();
  if (tip->bg) tip->bg->SetSize(Vec2(0));
  const Ref<Image> button_image = tip->btn ? tip->btn->GetNode().Get<Image>() : nullptr;
  // Kept before the alpha is cleared, to be put back once the size is final.
  const Color desc_color = tip->desc ? tip->desc->GetColor() : Color();
  const Color button_color = button_image ? button_image->GetColor() : Color();
  SetColorAlpha(tip->desc, 0);
  SetColorAlpha(button_image, 0);
  co_await NextFrame();
  if (!tip->inited_ || !tip->desc || !tip->bg) co_return;
  float width = tip->desc->PreferredWidth();
  if (width < tip->widthMinMax.x) width = tip->widthMinMax.x;
  // With limits of 200 and 400, a text 520 wide is held to 400 and wrapped, giving a background of
  // 420; one of 150 is widened to 200, giving 220. Wrapping changes the preferred height, hence
  // the extra frame before it is read.
  if (width > tip->widthMinMax.y) {
    width = tip->widthMinMax.y;
    tip->desc->SetWrap(true);
    co_await NextFrame();
  }
  tip->bg->SetWidth(width + kWidthMargin);
  float height = tip->desc->PreferredHeight() + (tip->title ? tip->title->PreferredHeight() : 0) +
                 (tip->btn ? tip->btn->Rect().Height() : 0) + kHeightMargin;
  // The upper bound is raised to the lower one if it is smaller, since `std::clamp` is undefined
  // for reversed bounds.
  height = std::clamp(height, tip->heightMinMax.x, std::max(tip->heightMinMax.x, tip->heightMinMax.y));
  tip->bg->SetHeight(height);
  tip->desc->SetColor(desc_color);
  if (button_image) button_image->SetColor(button_color);
}

}  // namespace game
