// Colours, colour markup, and the grey and highlighted looks of controls.
#pragma once

#include "game/ui/ext/nodes.h"

namespace proto {
class TColor;
}

namespace game {

inline constexpr int ColorFactor = 1000;

proto::TColor ToTColor(Color color);
// With the record's numbers as they are, for the caller to divide by its factor.
Color ToColor(const proto::TColor& color);
// These three throw for what is not a number. "RRGGBB", always opaque; "RRGGBB[AA]"; and "r|g|b|a" from 0 to 255.
Color ConvertCodeToColor(std::string_view code);
Color HexToColor(std::string_view hex);
Color GetColor(std::string_view text);
// "RRGGBBAA".
std::string ColorToHexStr(Color color);

std::string SetColorWithRichText(std::string_view text, Color color);
std::string SetColorStrWithRichText(std::string_view text, std::string_view hex);
std::string SetNumColor(int64_t number, Color color);
std::string SetNumColor(int64_t number, int color_code);
void SetColorWithRichText(Ref<Text> text, Color color);

void SetColor(Ref<Graphic> graphic, std::string_view hex);
// Of its fill.
void SetColor(Ref<Slider> slider, Color color);
void SetTextColor(Ref<Button> button, Color color);
// These two ignore none. The second colours a bar red, orange or green by its value.
void SetColorAlpha(Ref<Graphic> graphic, float alpha);
void SetColorValue(Ref<Slider> slider, float value);
// The label of a tab, chosen or not.
void SetToggleBgColor(Ref<Text> label, bool active);
void SetToggleByTargetColor(Ref<Text> label, bool active);

// All grey graphics share one material; the grey value of the first call that makes it holds for all of them. A
// graphic that is no longer grey has the default material again.
inline constexpr std::string_view GrayShader = "Game/UIGray", GrayScale = "GrayScale";
void SetGrayState(Ref<Graphic> graphic, bool gray, float value = 1);
// A grey control does not react.
void SetGrayState(Ref<Selectable> control, bool gray, float value = 1);
// All highlighted graphics share one material, whose "_Light" is their brightness.
void SetLight(Ref<Graphic> graphic, bool on);
Shared<Material> GetLightMaterial(Ref<Graphic> graphic);
// Fades by a material that all graphics faded in this way share.
void SetRichAlpha(Ref<Graphic> graphic, float alpha);
// Clips the models at and below the object to a rectangle of the screen, as `CalcRect` gives it.
void SetShader(AnyNode object, Vec4 rect);
// Spares the materials whose shader's name contains `excluded`.
void ChangeShader(AnyNode object, const Shared<Shader>& shader, std::string_view excluded = {});
// A glint that sweeps across a button, added once; `ResetLight` takes it away.
void SetFlowLight(Ref<UiRect> element, float y_offset = 0, float width_ratio = 0.9f);
void ResetLight(Ref<UiRect> element);

// Remembers the colour of the graphic on its node, so that a whole tree can be faded and put back.
class ColorSaver : public Component {
 public:
  void Save() { saved_color_ = graphic_->GetColor(); }
  void Restore() { graphic_->SetColor(saved_color_); }

  // Each for the active nodes at and below the root.
  static void Attach(AnyNode root);
  static void SaveAll(AnyNode root);
  static void SetAlpha(AnyNode root, float alpha);
  static void RestoreAll(AnyNode root);
  static void Detach(AnyNode root);

 private:
  Color saved_color_;
  Ref<Graphic> graphic_;
};

}  // namespace game
