/*
 * Adds small behaviours on top of the engine's controls: press signals, a weighted length limit,
 * sizing to content, tab looks and paired toggle images. The input field and the toggle act on
 * their control's change signal, while the text sizer compares its text late in each frame and
 * measures only when it differs.
 */
#include "game/ui/widgets/custom_controls.h"

#include "engine/base/text.h"
#include "engine/canvas/controls/text_cursor.h"
#include "engine/scene/component_type.h"
#include "game/ui/ext/texts.h"
#include "game/ui/input/gestures.h"

namespace game {
namespace {

constexpr Color kTabNormalColor = Color::Hex(0xA86A1D);
constexpr Color kTabOutlineColor = Color::Hex(0x6C4109);

// Under Unicode a code such as 0xE9 still counts once, under the other types twice. ASCII also
// counts the question mark twice.
bool IsWide(char32_t code, SplitType type) {
  if (type == SplitType::Unicode) return code > 0xFF;
  return code > 0x7F || (type == SplitType::ASCII && code == U'?');
}

// Should the limits cross, the lower one wins, as it is applied last.
float LimitTo(float length, Vec2 min_max) { return std::max(min_max.x, std::min(length, min_max.y)); }

}  // namespace

REGISTER_COMPONENT(CustomButton);
REGISTER_COMPONENT(CustomInputField);
REGISTER_COMPONENT(AutoSizeText);
REGISTER_COMPONENT(TabItem);
REGISTER_COMPONENT(MoveIconToggle);

void CustomButton::OnPointerDown(PointerEvent& event) {
  Button::OnPointerDown(event);
  OnLongPress.Emit(true);
}

void CustomButton::OnPointerUp(PointerEvent& event) {
  Button::OnPointerUp(event);
  OnLongPress.Emit(false);
}

std::string CustomInputField::GetSplitName(SplitType type) const {
  std::u32string kept;
  int weight = 0;
  for (const char32_t code : DecodeUtf8(GetText())) {
    weight += IsWide(code, type) ? 2 : 1;
    // With a limit of 5, two narrow characters and two wide ones weigh 1, 2, 4 and 6, so the last
    // is dropped. Cutting between decoded characters never splits a UTF-8 sequence. A limit of
    // zero or less keeps the whole text.
    if (Limit() > 0 && weight > Limit()) break;
    kept += code;
  }
  return EncodeUtf8(kept);
}

void CustomInputField::OnCreated() {
  changed.Connect(*this, [this](const std::string&) { CheckLimit(); });
}

void AutoSizeText::OnLateUpdate() {
  Text& text = *GetNode().Get<Text>();
  // The stored text starts out unset, not empty, so even an empty text is measured once. New
  // limits alone do not cause a new measurement.
  if (measured_ == text.GetText()) return;
  measured_ = text.GetText();
  const float width = LimitTo(text.PreferredWidth(), widthMinMax);
  const float height = text.Measure(*measured_, width).y;
  text.SetWrap(text.PreferredWidth() >= widthMinMax.y);
  text.SetTruncate(height >= heightMinMax.y);
  GetNode().Get<LayoutElement>()->SetPreferredSize({width, LimitTo(height, heightMinMax)});
}

void TabItem::SetTF(std::string_view key) { SetWord(FindChild<Text>(*this, "tabTF"), key); }

void TabItem::OnStart() {
  // The index and the callback are read at the click, so both may be set after the start.
  const auto report = [this] {
    if (callBack) callBack(index);
  };
  OnMouseSingleClick(*this, FindInAllChild(*this, "tabClick"), report, SoundID::S_Commission_Toggle);
}

void TabItem::ShowSelected(bool is_selected) {
  ActiveSelfObject(FindInAllChild(*this, "normal"), !is_selected);
  ActiveSelfObject(FindInAllChild(*this, "on"), is_selected);
  const Ref<Text> label = FindChild<Text>(*this, "tabTF");
  label->SetColor(is_selected ? colors::kWhite : kTabNormalColor);
  const Ref<Outline> outline = label->GetNode().GetOrAdd<Outline>();
  outline->SetColor(kTabOutlineColor);
  outline->SetEnabled(is_selected);
}

void MoveIconToggle::OnCreated() {
  GetNode().Get<Toggle>()->changed.Connect(*this, [this](bool is_on) {
    if (imgIsOn) imgIsOn->SetEnabled(is_on);
    if (imgIsOff) imgIsOff->SetEnabled(!is_on);
  });
}

}  // namespace game
