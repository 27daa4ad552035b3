#pragma once

#include <memory>

#include "game/ui/window.h"

namespace game {

// What a framed box hosts: it registers its controls when the box shows, and lets go of them when it hides.
class MessageBoxFrameBase {
 public:
  virtual ~MessageBoxFrameBase() = default;
  virtual void Init() {}
  virtual void Dispose() {}
};

// The component on the root of a framed box's content.
class MessageBoxUIBehaviour : public Component {
 public:
  virtual void RegisterUICallback() {}
  virtual void UnregisterUICallback() {}
};

template <std::derived_from<MessageBoxUIBehaviour> T>
class MessageBoxFrame : public MessageBoxFrameBase {
 public:
  explicit MessageBoxFrame(Ref<T> behaviour) : uiBehaviour(std::move(behaviour)) {}

  void Init() override {
    MessageBoxFrameBase::Init();
    if (uiBehaviour) uiBehaviour->RegisterUICallback();
  }
  void Dispose() override {
    MessageBoxFrameBase::Dispose();
    if (uiBehaviour) uiBehaviour->UnregisterUICallback();
  }

  Ref<T> uiBehaviour;
};

// A title, a description and a button that pays diamonds.
class MessageBoxUI_Title_Desc_DiamondSureBtn : public MessageBoxUIBehaviour {
 public:
  void RegisterUICallback() override;
  void UnregisterUICallback() override;

  Ref<Button> BtnSure;
  Ref<Text> TextSureDesc, TextDesc, TextTitle;
  FIELDS(BtnSure, TextSureDesc, TextDesc, TextTitle)

  UIAction onBtnSure;
  std::string sureDesc, title, desc;
};

// A box in a frame whose inside is a layout of its own, loaded when the box opens.
class UUIMessageBoxFrame : public UUIAutoGenWindow {
 public:
  enum class EMessageType { ETitle_Desc_DiamondSureBtn };

  class Builder {
   public:
    virtual ~Builder() = default;
    Builder& SetDurationTime(float seconds) {
      duration_time_ = seconds;
      return *this;
    }
    void Build(EMessageType type);

   protected:
    // None if the content is not of the kind that the builder fills.
    virtual std::unique_ptr<MessageBoxFrameBase> CreateMessageBoxFrame(Node& content) = 0;

    EMessageType message_type_ = EMessageType::ETitle_Desc_DiamondSureBtn;
    // Seconds until the box closes itself; -1 is never.
    float duration_time_ = -1;
  };

  class Title_Desc_Diamond_BtnSure_Builder : public Builder {
   public:
    // Keys, but for the label of the button.
    Title_Desc_Diamond_BtnSure_Builder& SetTitle(std::string title);
    Title_Desc_Diamond_BtnSure_Builder& SetDesc(std::string desc);
    Title_Desc_Diamond_BtnSure_Builder& SetBtnSureDesc(std::string label);
    Title_Desc_Diamond_BtnSure_Builder& SetOnBtnSure(UIAction on_sure);

   protected:
    std::unique_ptr<MessageBoxFrameBase> CreateMessageBoxFrame(Node& content) override;

   private:
    UIAction on_btn_sure_;
    std::string desc_, btn_sure_desc_, title_;
  };

  // Asks before a timer is ended at once for diamonds. A `duration_time` of -1 or less keeps the box until it closes.
  static void Show_Title_Desc_Diamond_BtnSure_MessageBox(std::string title, std::string desc, std::string sure_text,
                                                         UIAction on_btn_sure, float duration_time);

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnHide() override;

 private:
  void Host(Ref<Node> content, std::unique_ptr<MessageBoxFrameBase> frame);

  std::unique_ptr<MessageBoxFrameBase> message_box_frame_;
  Ref<Node> content_;
  float duration_time_ = -1;

  Control<Button> close_{this, "Close"};
  Control<UiRect> msg_panel_{this, "MsgPanel"};
};

}  // namespace game
