/*
 * Opens a message box whose inside is instantiated from a template and filled by a builder.
 * `Build` gets the window, puts the content under its panel, has `CreateMessageBoxFrame` copy
 * texts and action into the content's component, and gives the result to `Host` before showing.
 * From then on the window's `OnShow` and `OnHide` connect and release the component through the
 * frame.
 */
#include "game/ui/windows/uui_message_box_frame.h"

#include "engine/scene/component_type.h"
#include "engine/scene/templates/template.h"
#include "engine/scene/time.h"
#include "game/core/log/debuger.h"

namespace game {
namespace {

constexpr float kOpeningSeconds = 0.3f;
constexpr std::string_view kDiamondSureContent = "UIMessageBox/MessageBoxUI_Title_Desc_DiamondSureBtn";

}  // namespace

REGISTER_WINDOW(UUIMessageBoxFrame);
REGISTER_COMPONENT(MessageBoxUI_Title_Desc_DiamondSureBtn);

// Runs at each show and reads the fields as they are then, so the builder has to fill them before
// the box is shown.
void MessageBoxUI_Title_Desc_DiamondSureBtn::RegisterUICallback() {
  AddListener(
      *this, BtnSure,
      [this] {
        if (onBtnSure) onBtnSure();
      },
      SoundID::EUI_ZuanShi);
  SetWord(TextSureDesc, sureDesc);
  SetWord(TextDesc, desc);
  SetWord(TextTitle, title);
}

void MessageBoxUI_Title_Desc_DiamondSureBtn::UnregisterUICallback() {
  // Without this, a box shown again would hold two listeners and run the action twice for one
  // click.
  if (BtnSure) BtnSure->clicked.DisconnectAll();
  SetText(TextSureDesc, "");
  SetText(TextTitle, "");
}

void UUIMessageBoxFrame::Show_Title_Desc_Diamond_BtnSure_MessageBox(std::string title, std::string desc,
                                                                    std::string sure_text, UIAction on_btn_sure,
                                                                    float duration_time) {
  Title_Desc_Diamond_BtnSure_Builder builder;
  // `SetDurationTime` returns the base builder, which lacks the other setters, so it has to end
  // the chain.
  builder.SetTitle(std::move(title))
      .SetDesc(std::move(desc))
      .SetBtnSureDesc(std::move(sure_text))
      .SetOnBtnSure(std::move(on_btn_sure))
      .SetDurationTime(duration_time);
  builder.Build(EMessageType::ETitle_Desc_DiamondSureBtn);
}

void UUIMessageBoxFrame::Builder::Build(EMessageType type) {
  message_type_ = type;
  const Ref<UUIMessageBoxFrame> box = UUIManager::S().TryToCreateWindow<UUIMessageBoxFrame>();
  if (!box) return;
  box->duration_time_ = duration_time_;
  const Ref<Node> content = Instantiate(kDiamondSureContent, box->msg_panel_->GetNode());
  if (!content) return;
  // The content is placed at the panel's origin, unturned and at full size, whatever transform its
  // template carries.
  content->SetLocalPosition(Vec3(0));
  content->SetLocalRotation(Quat());
  content->SetLocalScale(Vec3(1));
  // Has to precede the show, because `OnShow` initialises the frame that is hosted at that moment.
  // A null frame is accepted, and the content then appears unfilled.
  box->Host(content, CreateMessageBoxFrame(*content));
  box->ShowAsConfirm(/*auto_close=*/true);
}

auto UUIMessageBoxFrame::Title_Desc_Diamond_BtnSure_Builder::SetTitle(std::string title)
    -> Title_Desc_Diamond_BtnSure_Builder& {
  title_ = std::move(title);
  return *this;
}

auto UUIMessageBoxFrame::Title_Desc_Diamond_BtnSure_Builder::SetDesc(std::string desc)
    -> Title_Desc_Diamond_BtnSure_Builder& {
  desc_ = std::move(desc);
  return *this;
}

auto UUIMessageBoxFrame::Title_Desc_Diamond_BtnSure_Builder::SetBtnSureDesc(std::string label)
    -> Title_Desc_Diamond_BtnSure_Builder& {
  btn_sure_desc_ = std::move(label);
  return *this;
}

auto UUIMessageBoxFrame::Title_Desc_Diamond_BtnSure_Builder::SetOnBtnSure(UIAction on_sure)
    -> Title_Desc_Diamond_BtnSure_Builder& {
  on_btn_sure_ = std::move(on_sure);
  return *this;
}

std::unique_ptr<MessageBoxFrameBase> UUIMessageBoxFrame::Title_Desc_Diamond_BtnSure_Builder::CreateMessageBoxFrame(
    Node& content) {
  const Ref<MessageBoxUI_Title_Desc_DiamondSureBtn> ui = content.Get<MessageBoxUI_Title_Desc_DiamondSureBtn>();
  if (!ui) return nullptr;
  // The action is captured by copy, since the builder is usually gone by the time of the click.
  ui->onBtnSure = [on_sure = on_btn_sure_] {
    // Hidden first, so that an action which opens this same box again does not have it closed
    // under it.
    UUIManager::S().TryToHideWindow<UUIMessageBoxFrame>();
    if (on_sure) on_sure();
  };
  ui->sureDesc = btn_sure_desc_;
  ui->desc = desc_;
  ui->title = title_;
  return std::make_unique<MessageBoxFrame<MessageBoxUI_Title_Desc_DiamondSureBtn>>(ui);
}

// A box that is filled again while it shows lets go of what it hosted; the show that follows registers the new one.
void UUIMessageBoxFrame::Host(Ref<Node> content, std::unique_ptr<MessageBoxFrameBase> frame) {
  // A hidden box has already disposed of its frame in `OnHide`.
  if (message_box_frame_ && IsVisable()) message_box_frame_->Dispose();
  if (content_) {
    content_->SetActive(false);
    content_->Destroy();
  }
  content_ = content;
  message_box_frame_ = std::move(frame);
}

void UUIMessageBoxFrame::InitModel() {
  OnClick(close_, [this] { HideWindow(); });
}

void UUIMessageBoxFrame::OnShow() {
  UUIAutoGenWindow::OnShow();
  if (message_box_frame_) message_box_frame_->Init();
  // The box can be shown again while its opening animation still runs, so the panel returns to
  // full size first.
  msg_panel_->GetNode().SetLocalScale(Vec3(1));
  OpenPanelAnim(msg_panel_, kOpeningSeconds);
}

void UUIMessageBoxFrame::OnUpdate() {
  // Zero or less means no time limit. With 1.5 seconds and frames of 0.5, the box closes in the
  // third update.
  if (duration_time_ <= 0) return;
  duration_time_ -= Time::Delta();
  if (duration_time_ > 0) return;
  duration_time_ = -1;
  HideWindow();
}

void UUIMessageBoxFrame::OnHide() {
  UUIAutoGenWindow::OnHide();
  // The frame is released but kept, so a later show can register the same content again.
  if (message_box_frame_) message_box_frame_->Dispose();
}

}  // namespace game
