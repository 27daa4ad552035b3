/*
 * Writes words to labels and sizes rectangles to suit them. The sizing functions read the text or
 * the children as they are at the call, so content has to be set first; FitTextSize and
 * SetTextWithin are the exceptions, as they are given theirs.
 */
#include "game/ui/ext/texts.h"

#include "engine/base/text.h"
#include "game/core/log/debuger.h"

namespace game {
namespace {

constexpr float kWidestBubbleText = 350;
constexpr Vec2 kBubbleSlack{15, 5};

}  // namespace

void SetText(Label label, std::string_view text) {
  if (!label) return Debuger::LogError("text is null");
  label->SetText(text);
}

void SetWordOrEmpty(Ref<Text> text, std::string_view key) {
  // Quiet on purpose of its contract, where SetText would log an error for null.
  if (!text) return;
  if (key.empty()) return text->SetText("");
  SetWord(text, key);
}

void AddHeadText(Ref<Text> text, std::string_view head) { text->SetText(std::string(head) + text->GetText()); }

void SetComponentRectHeight(AnyNode object, float height) {
  // Under a layout the preferred height is what counts, so the rectangle is set directly just when
  // there is no LayoutElement.
  if (const Ref<LayoutElement> element = object->Get<LayoutElement>()) return element->SetPreferredHeight(height);
  object->Get<UiRect>()->SetHeight(height);
}

void SetLayoutPanelPrefferSize(UiRect& panel, float extra_height) {
  float height = extra_height;
  for (const Node* child : panel.GetNode().ChildList()) {
    // Gaps between children are not counted; `extra_height` has to cover them.
    if (const Ref<UiRect> rect = child->Get<UiRect>(); rect && child->IsActive()) height += rect->Height();
  }
  panel.SetHeight(height);
}

void SetPerfectHeight(Ref<Text> text, float base_offset) {
  // A preferred width of 250 in a rectangle 100 wide gives 3 lines; font size 20 and spacing 4
  // then make 18 * 3 + 4 * 2 = 62 plus the offset. The minimum of 1 prevents a division by zero.
  const float lines = std::ceil(text->PreferredWidth() / std::max(text->Rect().Width(), 1.f));
  text->Rect().SetHeight((text->FontSize() - 2) * lines + text->LineSpacing() * (lines - 1) + base_offset);
}

void SetPerfectWidth(Ref<Text> text, float base_offset) { text->Rect().SetWidth(text->PreferredWidth() + base_offset); }

void FitTextSize(Ref<Text> text, std::string_view content) {
  const std::string shown = ReplaceAll(content, "*", "");
  const float width = std::min(text->Measure(shown).x, kWidestBubbleText);
  // The height is measured at the width that the rectangle really gets, so that the line breaks
  // agree. Text 500 wide is capped to 350 and gets a rectangle of 365.
  text->Rect().SetSize(Vec2(width, text->Measure(shown, width + kBubbleSlack.x).y) + kBubbleSlack);
}

void SetTextWithin(Ref<Text> text, std::string_view content) {
  if (!text) return Debuger::LogError("text is null");
  const float width = text->Rect().Width();
  std::string shown(content);
  // Cuts whole code points, so no letter is split, and starts from the full content each time, so
  // there is one "…": "abcd", "abc…", "ab…". If nothing fits, "…" alone remains.
  for (size_t letters = CodePointCount(content); letters > 0 && text->Measure(shown).x > width; --letters) {
    shown = std::string(CodePoints(content, 0, letters - 1)) + "…";
  }
  text->SetText(shown);
}

}  // namespace game
