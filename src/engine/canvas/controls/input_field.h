#pragma once

#include <string>

#include "engine/canvas/controls/selectable.h"

namespace engine {

class Text;
class TextCursor;
struct Keystroke;

BOOST_DEFINE_ENUM_CLASS(InputKind, kLine, kLines, kInteger, kPassword)

// Text that the player edits while the field is selected. Its label slides within the label's parent to keep the caret
// in view.
class InputField : public Selectable, public PointerClickHandler, public DragHandler {
 public:
  FIELDS_AFTER(Selectable, text_, limit_, kind_, label_, placeholder_, cursor_)

  // Also for a change that code makes.
  Signal<const std::string&> changed;
  // By Enter.
  Signal<const std::string&> submitted;
  // By Enter, Escape or a press elsewhere.
  Signal<const std::string&> edit_ended;

  const std::string& GetText() const { return text_; }
  // Keeps only what could have been typed.
  void SetText(std::string_view text);
  // In code points; 0 for none.
  int Limit() const { return limit_; }
  void SetLimit(int limit);
  Ref<Text> Label() const { return label_; }
  Ref<Text> Placeholder() const { return placeholder_; }

  bool IsFocused() const { return is_focused_; }
  std::string SelectedText() const;

  void OnFieldsSet() override;
  void OnUpdate() override;
  void OnDisabled() override;
  void OnSelected() override;
  void OnDeselected() override;
  void OnPointerDown(PointerEvent& event) override;
  void OnPointerClick(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;

 private:
  void Handle(const Keystroke& stroke);
  void HandleShortcut(const Keystroke& stroke);
  void Erase(int direction);
  void ReplaceSelection(std::string_view typed);
  bool Allows(char32_t code, std::u32string_view text, size_t place) const;
  void MoveCaret(size_t index, bool selecting);
  void MoveCaretSideways(int direction, bool selecting);
  void MoveCaretByLine(int direction, bool selecting);
  void MoveCaretTo(Vec2 screen, bool selecting);
  void SelectAll();
  void Blur();
  void ShowText();
  void ShowCursor();

  std::string text_;
  int limit_ = 0;
  InputKind kind_ = InputKind::kLine;
  Ref<Text> label_;
  Ref<Text> placeholder_;
  Ref<TextCursor> cursor_;

  bool is_focused_ = false;
  // Whether a press has reached the field since it took the focus, and whether the last one selected all its text.
  bool has_been_pressed_ = false;
  bool selects_from_press_ = false;
  // The selection lies between these two, which count code points.
  size_t caret_ = 0;
  size_t mark_ = 0;
  float blink_start_ = 0;
};

}  // namespace engine
