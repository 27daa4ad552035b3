// Words on controls, and sizes that follow them.
#pragma once

#include "game/core/app/u_appliaction.h"
#include "game/ui/ext/nodes.h"

namespace game {

// An argument that takes a text, or a control whose label is the text named "Text" below it.
struct Label : Ref<Text> {
  Label(const Ref<Text>& text) : Ref(text) {}
  template <std::derived_from<Selectable> T>
  Label(const Ref<T>& control) : Ref(FindChild<Text>(control, "Text")) {}
};

void SetText(Label label, std::string_view text);
// The text of a key, with its "{0}" and so on filled in if there are arguments.
template <class... Args>
void SetWord(Label label, std::string_view key, const Args&... arguments) {
  if constexpr (sizeof...(Args) == 0) {
    SetText(label, UAppliaction::S().Item(key));
  } else {
    SetText(label, UAppliaction::S().FormatWord(key, arguments...));
  }
}
template <class... Args>
void SetWord(Label label, int key, const Args&... arguments) {
  SetWord(label, std::to_string(key), arguments...);
}
// For a part that may be missing: none is left alone, and an empty key empties the text.
void SetWordOrEmpty(Ref<Text> text, std::string_view key);
void AddHeadText(Ref<Text> text, std::string_view head);

// Templates size most things by their content already; these are for the rest.
void SetComponentRectHeight(AnyNode object, float height);
// As high as its active children together.
void SetLayoutPanelPrefferSize(UiRect& panel, float extra_height = 0);
void SetPerfectHeight(Ref<Text> text, float base_offset);
void SetPerfectWidth(Ref<Text> text, float base_offset = 0);
// For a speech bubble that is about to show that content, less its asterisks.
void FitTextSize(Ref<Text> text, std::string_view content);
// Shows as much of the content as fits on one line, ending in "…" where letters had to go.
void SetTextWithin(Ref<Text> text, std::string_view content);

}  // namespace game
