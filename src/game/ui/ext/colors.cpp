/*
 * Turns colours into text and back, and changes the colour or material of interface elements. The
 * gray, light and fading looks come from one shared set of materials, made on first use, while the
 * clip and shader changes go through each renderer's own materials. `ColorSaver` works on a whole
 * tree: attach the savers, save, change the alpha, restore, detach.
 */
#include "game/ui/ext/colors.h"

#include <charconv>

#include "engine/base/text.h"
#include "engine/render/renderers/renderer.h"
#include "game/core/log/debuger.h"
#include "game/net/wire/schema.h"
#include "game/ui/widgets/motion/ui_flow_light.h"

namespace game {
namespace {

constexpr float kByteMax = 255;
constexpr size_t kRgbDigits = 6;
constexpr float kWarningValue = 0.5f;
constexpr float kGoodValue = 0.8f;

struct SharedUIMaterials {
  // Left empty until `SetGrayState` builds it, as it needs a value from the caller.
  Shared<Material> gray;
  Shared<Material> light = MakeShared<Material>("Game/UILight");
  Shared<Material> alpha = MakeShared<Material>("Canvas");
};

[[noreturn]] void RefuseColor(std::string_view text) {
  throw std::invalid_argument(fmt::format("\"{}\" is no colour", text));
}

// Every character has to be a hex digit: empty text, a leading "#" or "0x", or a number too big
// for 32 bits throws `std::invalid_argument`.
uint32_t ParseHexDigits(std::string_view text) {
  uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  if (error != std::errc() || end != text.data() + text.size()) RefuseColor(text);
  return value;
}

// The limits belong to the upper band: 0.5 is already orange and 0.8 already green. A value that
// is no number gives white.
Color ColorOfBarValue(float value) {
  if (std::isnan(value)) return colors::kWhite;
  if (value < kWarningValue) return colors::kRed;
  return Color::Hex(value < kGoodValue ? 0xEC900C : 0x00FF00);
}

auto SaversIn(const AnyNode& root) { return root->GetAllInTree<ColorSaver>(Search::kActive); }

}  // namespace

proto::TColor ToTColor(Color color) {
  proto::TColor record;
  record.set_r(ToInt(color.r * ColorFactor));
  record.set_g(ToInt(color.g * ColorFactor));
  record.set_b(ToInt(color.b * ColorFactor));
  record.set_a(ToInt(color.a * ColorFactor));
  return record;
}

Color ToColor(const proto::TColor& color) {
  return {float(color.r()), float(color.g()), float(color.b()), float(color.a())};
}

Color ConvertCodeToColor(std::string_view code) { return Color::Hex(ParseHexDigits(Trim(code))); }

Color HexToColor(std::string_view hex) {
  if (hex.size() < kRgbDigits) RefuseColor(hex);
  // Only exactly eight digits carry an alpha: "FF000080" is red at 128 / 255, about half. At other
  // lengths from six up, the digits after the sixth are ignored and the alpha is 1.
  const float alpha = hex.size() == kRgbDigits + 2 ? ParseHexDigits(hex.substr(kRgbDigits)) / kByteMax : 1;
  return Color::Hex(ParseHexDigits(hex.substr(0, kRgbDigits)), alpha);
}

// Reads four parts from 0 to 255: "255|0|0|255" is opaque red. A wrong number of parts is logged
// and gives white, but a part that is no number throws.
Color GetColor(std::string_view text) {
  const std::vector<std::string_view> pieces = Split(text, '|');
  if (pieces.size() != 4) {
    Debuger::LogErrorFormat("Error Color : {0}", text);
    return colors::kWhite;
  }
  const auto part = [&](int index) {
    const std::optional<float> number = ParseNumber<float>(pieces[index]);
    if (!number) RefuseColor(text);
    return *number / kByteMax;
  };
  return {part(0), part(1), part(2), part(3)};
}

std::string ColorToHexStr(Color color) {
  // Clamping keeps each part to two digits, so the text has eight, alpha last, as `HexToColor`
  // reads them.
  const auto byte = [](float part) { return ToInt(Clamp01(part) * kByteMax); };
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

std::string SetColorWithRichText(std::string_view text, Color color) {
  return SetColorStrWithRichText(text, ColorToHexStr(color));
}

std::string SetColorStrWithRichText(std::string_view text, std::string_view hex) {
  return fmt::format("<color=#{}>{}</color>", hex, text);
}

std::string SetNumColor(int64_t number, Color color) {
  return SetColorStrWithRichText(std::to_string(number), ToLower(ColorToHexStr(color)));
}

std::string SetNumColor(int64_t number, int color_code) {
  return SetColorStrWithRichText(std::to_string(number), std::to_string(color_code));
}

// The present text goes inside the new tag along with any tags it already has, so set plain text
// before colouring it again.
void SetColorWithRichText(Ref<Text> text, Color color) { text->SetText(SetColorWithRichText(text->GetText(), color)); }

void SetColor(Ref<Graphic> graphic, std::string_view hex) { graphic->SetColor(HexToColor(hex)); }

void SetColor(Ref<Slider> slider, Color color) {
  const Ref<UiRect> fill = slider->FillRect();
  // A slider without a fill, or a fill without an image, is left as it is.
  if (const Ref<Image> image = fill ? fill->GetNode().GetInTree<Image>() : nullptr) image->SetColor(color);
}

void SetTextColor(Ref<Button> button, Color color) {
  if (const Ref<Text> label = FindChild<Text>(button, "Text")) label->SetColor(color);
}

void SetColorAlpha(Ref<Graphic> graphic, float alpha) {
  if (graphic) graphic->SetAlpha(alpha);
}

void SetColorValue(Ref<Slider> slider, float value) {
  if (!slider) return;
  SetColor(slider, ColorOfBarValue(value));
  // When there is no number the bar turns white but keeps its last length.
  if (!std::isnan(value)) slider->SetValue(value);
}

void SetToggleBgColor(Ref<Text> label, bool active) { label->SetColor(active ? Color::Hex(0x433729) : colors::kWhite); }

void SetToggleByTargetColor(Ref<Text> label, bool active) {
  label->SetColor(active ? colors::kBlack : colors::kWhite);
  label->SetFontSize(active ? 22 : 20);
}

void SetGrayState(Ref<Graphic> graphic, bool gray, float value) {
  if (!gray) return graphic->SetMaterial(nullptr);
  Shared<Material>& shared = Global<SharedUIMaterials>().gray;
  // The gray material is built once and shared, so its `GrayScale` is the value given in the first
  // call.
  if (!shared) {
    shared = MakeShared<Material>(GrayShader);
    shared->SetFloat(GrayScale, value);
  }
  graphic->SetMaterial(shared);
}

void SetGrayState(Ref<Selectable> control, bool gray, float value) {
  // Graying also stops the control from taking input, even when it has no target graphic.
  control->SetInteractable(!gray);
  if (const Ref<Graphic> target = control->TargetGraphic()) SetGrayState(target, gray, value);
}

void SetLight(Ref<Graphic> graphic, bool on) { graphic->SetMaterial(on ? Global<SharedUIMaterials>().light : nullptr); }

// Not a mere getter: it switches the light on for the graphic first.
Shared<Material> GetLightMaterial(Ref<Graphic> graphic) {
  SetLight(graphic, true);
  return graphic->GetMaterial();
}

void SetRichAlpha(Ref<Graphic> graphic, float alpha) {
  const Shared<Material>& fading = Global<SharedUIMaterials>().alpha;
  const Shared<Material>& present = graphic->GetMaterial();
  // The colour is read from the present material before that is replaced; without one, white is
  // used.
  fading->SetMainColor((present ? present->MainColor() : colors::kWhite).WithAlpha(alpha));
  graphic->SetMaterial(fading);
}

// Changes no shader: it hands the rectangle to the `kClipRect` value of each material under the
// object.
void SetShader(AnyNode object, Vec4 rect) {
  for (const Ref<Renderer>& renderer : object->GetAllInTree<Renderer>()) {
    for (const Shared<Material>& material : renderer->OwnMaterials()) material->SetVector(kClipRect, rect);
  }
}

void ChangeShader(AnyNode object, const Shared<Shader>& shader, std::string_view excluded) {
  const auto is_spared = [&](const Material& material) {
    // Every name contains the empty text, so without the first test an empty `excluded` would
    // spare every material that has a shader.
    return !excluded.empty() && material.shader && material.shader->Name().find(excluded) != std::string::npos;
  };
  for (const Ref<Renderer>& renderer : object->GetAllInTree<Renderer>()) {
    for (const Shared<Material>& material : renderer->OwnMaterials()) {
      if (!is_spared(*material)) material->shader = shader;
    }
  }
}

void SetFlowLight(Ref<UiRect> element, float y_offset, float width_ratio) {
  // An element already lit keeps its first offset and width; call `ResetLight` before giving it
  // others.
  if (element->GetNode().Get<UIFlowLight>()) return;
  element->GetNode().Add<UIFlowLight>()->Init(element->Height(), element->Width(), *element, y_offset, width_ratio);
}

void ResetLight(Ref<UiRect> element) { TryToDestory<UIFlowLight>(element); }

void ColorSaver::Attach(AnyNode root) {
  // Only graphics active now get a saver. The other calls also search active nodes only, so the
  // same nodes should stay active until `Detach`.
  for (const Ref<Graphic>& graphic : root->GetAllInTree<Graphic>(Search::kActive)) {
    graphic->GetNode().Add<ColorSaver>()->graphic_ = graphic;
  }
}

void ColorSaver::SaveAll(AnyNode root) {
  for (const auto& saver : SaversIn(root)) saver->Save();
}

void ColorSaver::SetAlpha(AnyNode root, float alpha) {
  // This overwrites the graphic's alpha, so `SaveAll` has to come first if the old colour is to
  // return.
  for (const auto& saver : SaversIn(root)) saver->graphic_->SetAlpha(alpha);
}

void ColorSaver::RestoreAll(AnyNode root) {
  for (const auto& saver : SaversIn(root)) saver->Restore();
}

void ColorSaver::Detach(AnyNode root) {
  for (const auto& saver : SaversIn(root)) saver->Destroy();
}

}  // namespace game
