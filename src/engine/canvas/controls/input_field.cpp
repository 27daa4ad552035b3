/*
 * Turns keystrokes, presses and drags into edits of one UTF-8 string, with a caret and a mark that
 * bound the selection. Edits go through ReplaceSelection, which filters the new letters, moves the
 * caret, refreshes the label and emits the change. OnUpdate hands the frame's keystrokes to
 * Handle, then places caret and selection boxes from the label's own letter layout. Focus starts
 * in OnSelected or OnPointerDown and ends in OnDeselected, which Blur also calls.
 */
#include "engine/canvas/controls/input_field.h"

#include "engine/base/global.h"
#include "engine/canvas/controls/text_cursor.h"
#include "engine/canvas/text/text.h"
#include "engine/input/input.h"
#include "engine/scene/component_type.h"
#include "engine/scene/time.h"

namespace engine {

REGISTER_COMPONENT(InputField);

namespace {

constexpr float kBlinkSeconds = 1;
constexpr float kCaretWidth = 2;

// One box for each line.
std::vector<Box2> BoxesBetween(Text& label, size_t first, size_t end) {
  std::vector<Box2> boxes;
  for (const TextLine& line : label.Lines().lines) {
    const size_t from = std::max(first, line.first);
    const size_t to = std::min(end, line.end);
    if (from < to) boxes.push_back({label.LetterBox(from).min, label.LetterBox(to - 1).max});
  }
  return boxes;
}

// Slides the label no further than it takes to show the caret, and back when there is room again.
void KeepInView(Text& label, const Box2& caret) {
  const Box2 view = label.Rect().LocalBox();
  // How far the text exceeds the view. The caret's width is added so that it still fits after the
  // last letter: 298 wide in a view of 200 leaves 100 hidden, and x may slide from -100 to 0.
  const Vec2 hidden = glm::max(label.Lines().size + Vec2(kCaretWidth, 0) - view.Size(), Vec2(0));
  Vec2 shift = glm::clamp(label.Rect().AnchoredPosition(), Vec2(-hidden.x, 0), Vec2(0, hidden.y));
  // The lower bound is applied last, so the caret's left and bottom edges win if it is larger than
  // the view.
  shift = glm::max(glm::min(shift, view.max - caret.max), view.min - caret.min);
  if (hidden.y == 0) shift.y = 0;
  label.Rect().SetAnchoredPosition(shift);
}

}  // namespace

void InputField::SetText(std::string_view text) {
  const std::string copy(text);
  // Selects the whole old text, so that ReplaceSelection swaps it for the new one under the same
  // rules as typing.
  mark_ = 0;
  caret_ = CodePointCount(text_);
  ReplaceSelection(copy);
}

void InputField::SetLimit(int limit) {
  limit_ = limit;
  // Typing the text in again trims it to the new limit: "hello" with a limit of 3 becomes "hel",
  // and changed is emitted.
  SetText(text_);
}

std::string InputField::SelectedText() const {
  const auto [first, end] = std::minmax(caret_, mark_);
  return std::string(CodePoints(text_, first, end - first));
}

void InputField::OnFieldsSet() { ShowText(); }

void InputField::OnUpdate() {
  if (!is_focused_) return;
  if (!Reacts()) return Blur();
  for (const Keystroke& stroke : Input::Keystrokes()) {
    // A listener called by an earlier stroke may have destroyed the field or ended its focus; the
    // strokes left over are then dropped.
    if (IsAlive() && is_focused_) Handle(stroke);
  }
  if (IsAlive()) ShowCursor();
}

void InputField::OnDisabled() {
  Selectable::OnDisabled();
  Blur();
}

// Reached from code, the keys or a first press, the field holds its whole text selected, so that what is typed
// replaces it, as a kept name is typed over; a further press puts the caret where it lands.
void InputField::OnSelected() {
  is_focused_ = Reacts();
  has_been_pressed_ = false;
  SelectAll();
}

void InputField::OnDeselected() {
  if (!std::exchange(is_focused_, false)) return;
  ShowCursor();
  // Emits a copy, so the argument stays valid if a listener changes the text or destroys the
  // field.
  edit_ended.Emit(std::string(text_));
}

void InputField::OnPointerDown(PointerEvent& event) {
  // Runs first because selecting the field resets has_been_pressed_, which is read and set below.
  Selectable::OnPointerDown(event);
  if (!Accepts(event)) return;
  is_focused_ = true;
  const bool is_first = !std::exchange(has_been_pressed_, true);
  selects_from_press_ = is_first && !text_.empty() && !Input::IsDown(Key::kShift);
  if (selects_from_press_) return SelectAll();
  MoveCaretTo(event.position, Input::IsDown(Key::kShift));
}

void InputField::OnPointerClick(PointerEvent& event) {
  if (Accepts(event) && event.click_count > 1) SelectAll();
}

// A drag selects from where it was pressed, also after a first press that selected it all.
void InputField::OnDrag(PointerEvent& event) {
  if (!Accepts(event)) return;
  // Only the first drag event after such a press moves the mark to where the press was; later ones
  // just extend the selection from there.
  if (std::exchange(selects_from_press_, false)) MoveCaretTo(event.press_position, false);
  MoveCaretTo(event.position, true);
}

void InputField::Handle(const Keystroke& stroke) {
  if (!stroke.text.empty()) return ReplaceSelection(stroke.text);
  if (stroke.control) return HandleShortcut(stroke);
  switch (stroke.key) {
    case Key::kBackspace:
      return Erase(-1);
    case Key::kDelete:
      return Erase(1);
    case Key::kLeft:
      return MoveCaretSideways(-1, stroke.shift);
    case Key::kRight:
      return MoveCaretSideways(1, stroke.shift);
    case Key::kUp:
      return MoveCaretByLine(1, stroke.shift);
    case Key::kDown:
      return MoveCaretByLine(-1, stroke.shift);
    case Key::kHome:
      return MoveCaret(0, stroke.shift);
    case Key::kEnd:
      return MoveCaret(CodePointCount(text_), stroke.shift);
    case Key::kEscape:
      return Blur();
    case Key::kEnter:
      if (kind_ == InputKind::kLines) return ReplaceSelection("\n");
      // Losing the focus first means that edit_ended comes before submitted.
      Blur();
      return submitted.Emit(std::string(text_));
    default:
      return;
  }
}

void InputField::HandleShortcut(const Keystroke& stroke) {
  if (stroke.key == Key::kA) SelectAll();
  if (stroke.key == Key::kV) ReplaceSelection(Input::Clipboard());
  const bool copies = stroke.key == Key::kC || stroke.key == Key::kX;
  // With nothing selected the clipboard keeps what it has, and a password can be neither copied
  // nor cut.
  if (!copies || caret_ == mark_ || kind_ == InputKind::kPassword) return;
  Input::SetClipboard(SelectedText());
  if (stroke.key == Key::kX) ReplaceSelection("");
}

void InputField::Erase(int direction) {
  // Without a selection, one letter is selected first. In "abc" with the caret at 2, Backspace
  // moves the caret to 1, leaves the mark at 2, and so removes "b". At the start nothing gets
  // selected or removed.
  if (caret_ == mark_) MoveCaretSideways(direction, true);
  ReplaceSelection("");
}

void InputField::ReplaceSelection(std::string_view typed) {
  std::u32string codes = DecodeUtf8(text_);
  // The bound by the text's length matters because erase throws for a start past the end.
  size_t place = std::min({caret_, mark_, codes.size()});
  codes.erase(place, std::max(caret_, mark_) - place);
  const size_t limit = limit_ > 0 ? std::min<size_t>(limit_, kMaxLetters) : kMaxLetters;
  for (char32_t code : DecodeUtf8(typed)) {
    // Each letter is tested against the text built so far: "-5-3" pasted into an empty integer
    // field gives "-53". Letters beyond the limit are dropped, not the ones already there.
    if (codes.size() < limit && Allows(code, codes, place)) codes.insert(place++, 1, code);
  }
  const std::string before = std::exchange(text_, EncodeUtf8(codes));
  // Has to follow the exchange, as MoveCaret bounds the index by the length of the new text_.
  MoveCaret(place, false);
  ShowText();
  if (text_ != before) changed.Emit(std::string(text_));
}

bool InputField::Allows(char32_t code, std::u32string_view text, size_t place) const {
  constexpr char32_t kDelete = 0x7F;
  // Control characters are refused, so a tab disappears, and a line break stays only in a field of
  // several lines.
  if (kind_ != InputKind::kInteger) return code == '\n' ? kind_ == InputKind::kLines : code >= ' ' && code != kDelete;
  // Nothing may go in front of a minus sign, or "-5" could become "1-5".
  if (place == 0 && text.starts_with('-')) return false;
  return (code >= '0' && code <= '9') || (code == '-' && place == 0);
}

void InputField::MoveCaret(size_t index, bool selecting) {
  caret_ = std::min(index, CodePointCount(text_));
  if (!selecting) mark_ = caret_;
  // Restarts the blinking, so the caret is lit right after it moves.
  blink_start_ = Time::Unscaled();
}

void InputField::MoveCaretSideways(int direction, bool selecting) {
  if (caret_ != mark_ && !selecting) {
    // An arrow key without Shift only collapses the selection: from 2 to 5, left goes to 2 and
    // right to 5.
    MoveCaret(direction < 0 ? std::min(caret_, mark_) : std::max(caret_, mark_), false);
  } else if (direction > 0 || caret_ > 0) {
    // Going left needs a caret above 0, since an unsigned 0 - 1 would wrap and MoveCaret would
    // bound it to the end of the text.
    MoveCaret(caret_ + direction, selecting);
  }
}

void InputField::MoveCaretByLine(int direction, bool selecting) {
  if (!label_) return;
  const Box2 cell = label_->LetterBox(caret_);
  // Aims one letter height above or below the middle of the caret's cell, at the same x.
  MoveCaret(label_->IndexAt({cell.min.x, cell.Center().y + cell.Size().y * static_cast<float>(direction)}), selecting);
}

void InputField::MoveCaretTo(Vec2 screen, bool selecting) {
  const std::optional<Vec2> local = label_ ? label_->Rect().ScreenToLocal(screen) : std::nullopt;
  if (local) MoveCaret(label_->IndexAt(*local), selecting);
}

void InputField::SelectAll() {
  mark_ = 0;
  MoveCaret(CodePointCount(text_), true);
}

void InputField::Blur() {
  if (!is_focused_) return;
  UiEvents& events = Global<UiEvents>();
  if (events.Selected() == &GetNode()) events.Select(nullptr);
  // If Select has already led here, the focus flag is down and this call does nothing, so
  // edit_ended is emitted once.
  OnDeselected();
}

void InputField::ShowText() {
  if (placeholder_) placeholder_->GetNode().SetActive(text_.empty());
  if (!label_) return;
  label_->SetMarkup(false);
  label_->SetWrap(kind_ == InputKind::kLines);
  if (kind_ == InputKind::kLines) label_->SetAlignment({{0, 1}});
  // One dot for each code point keeps caret positions the same in the label and in text_.
  label_->SetText(kind_ == InputKind::kPassword ? EncodeUtf8(std::u32string(CodePointCount(text_), U'•')) : text_);
}

void InputField::ShowCursor() {
  if (!label_ || !cursor_) return;
  if (!is_focused_) {
    label_->Rect().SetAnchoredPosition(Vec2(0));
    return cursor_->Show(std::nullopt, {});
  }
  Box2 caret = label_->LetterBox(caret_);
  caret.max.x = caret.min.x + kCaretWidth;
  KeepInView(*label_, caret);
  const bool is_lit = Repeat(Time::Unscaled() - blink_start_, kBlinkSeconds) < kBlinkSeconds / 2;
  cursor_->Show(is_lit ? std::optional(caret) : std::nullopt,
                BoxesBetween(*label_, std::min(caret_, mark_), std::max(caret_, mark_)));
}

}  // namespace engine
