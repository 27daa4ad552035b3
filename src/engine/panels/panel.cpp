/*
 * Turns panel controls into Dear ImGui calls. Placed controls pass through Place, which moves the
 * cursor and names the control by its corner; flowing ones pass through Flow, which keeps rows
 * together and names them by their number. Containers run their body through Nest, so that
 * numbering and row state start anew inside and come back afterwards. Labels are laid out and
 * drawn letter by letter, because their colour can change within the text. The calls belong
 * between the NewFrame and Render of PanelSystem::Show.
 */
#include "engine/panels/panel.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "engine/base/global.h"
#include "engine/base/text.h"
#include "engine/canvas/text/markup.h"
#include "engine/panels/panel_skin.h"
#include "engine/panels/panel_system.h"

namespace engine {
namespace {

constexpr Color kBoxColor{0.06f, 0.06f, 0.08f, 1};
// To Dear ImGui, a negative width reaches to that far from the right edge.
constexpr float kAllThatIsLeft = -1;

ImVec2 ToIm(Vec2 vector) { return {vector.x, vector.y}; }
Vec2 FromIm(ImVec2 vector) { return {vector.x, vector.y}; }
// The style stack keeps colours as four floats; draw lists want them packed into 32 bits, as ToIm
// gives them.
ImVec4 ToImVec(Color color) { return {color.r, color.g, color.b, color.a}; }
ImU32 ToIm(Color color) { return ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a}); }

Vec2 Corner(PanelRect place) { return {place.x, place.y}; }
Vec2 Size(PanelRect place) { return {place.width, place.height}; }

// Calls `place` with each letter and its offset, and gives the size of the whole text.
template <class Place>
Vec2 LayOutLetters(std::string_view text, float font_size, Place place) {
  const ImFont& font = *ImGui::GetFont();
  Vec2 pen;
  float width = 0;
  for (const StyledLetter& letter : ReadLetters(text, true)) {
    if (letter.code == '\n') {
      // A line break moves the pen but is not handed to `place`.
      pen = {0, pen.y + font_size};
      continue;
    }
    place(letter, pen);
    // The font's advances are for the size it was baked at: 8 in a font baked at 16 moves the pen
    // by 12 when drawn at 24.
    pen.x += font.GetCharAdvance(letter.code) * font_size / font.FontSize;
    width = std::max(width, pen.x);
  }
  // The pen is at the top of the last line, so that line's height is still to be added; two lines
  // at 16 are 32 high.
  return {width, pen.y + font_size};
}

Vec2 Measure(std::string_view text, float font_size) {
  return LayOutLetters(text, font_size, [](const StyledLetter&, Vec2) {});
}

}  // namespace

Signal<Panel&>& Panel::Showing() { return Global<PanelSystem>().showing; }

// Show clears the flag and the controls set it one by one, so reading it from within a listener
// covers only those before.
bool Panel::HasPointer() { return Global<PanelSystem>().has_pointer; }

// The room left beside the text is shared out by the alignment: text 60 wide in a place 100 wide
// starts 20 in at 0.5. Larger text makes that room negative and sticks out of the place. A label
// does not go through Place, so it takes no name and leaves has_pointer alone.
void Panel::Label(PanelRect place, std::string_view text, const PanelStyle& style) {
  ImGui::GetWindowDrawList()->AddRectFilled(ToIm(Corner(place)), ToIm(Corner(place) + Size(place)),
                                            ToIm(style.background));
  DrawText(Corner(place) + (Size(place) - Measure(text, style.font_size)) * style.alignment, text, style);
}

bool Panel::Button(PanelRect place, std::string_view label) {
  // Place runs first, as an argument, and moves the cursor to where the button then goes.
  return ImGui::Button(Place(place, label).c_str(), ToIm(Size(place)));
}

bool Panel::RepeatButton(PanelRect place, std::string_view label) {
  ImGui::Button(Place(place, label).c_str(), ToIm(Size(place)));
  // The button's own result, a click, is not used. Holding keeps it active, and the hover test
  // stops the repeating while the pointer has slid off it.
  return ImGui::IsItemActive() && ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem);
}

float Panel::HorizontalScrollbar(PanelRect place, float value, float thumb, float left, float right) {
  // The value is where the thumb starts, so it ends one thumb before `right`: 0 to 100 with a
  // thumb of 20 gives 0 to 80. A thumb wider than the range leaves only `left`, which also keeps
  // the bounds of the clamp in order.
  const float last = std::max(left, right - thumb);
  float at = std::clamp(value, left, last);
  const std::string name = Place(place);
  // A frame is as high as its font plus twice the padding, so this stretches it to the place: 30
  // high with a font of 16 needs 7.
  const float padding = std::max(0.f, (place.height - ImGui::GetFontSize()) / 2);
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {ImGui::GetStyle().FramePadding.x, padding});
  // The thumb's share of the range in pixels: 20 of 100 on a bar 200 wide is 40. The test keeps an
  // empty range from dividing by zero.
  ImGui::PushStyleVar(ImGuiStyleVar_GrabMinSize, thumb > 0 && right > left ? place.width * thumb / (right - left) : 0);
  ImGui::SetNextItemWidth(place.width);
  ImGui::SliderFloat(name.c_str(), &at, left, last, "");
  ImGui::PopStyleVar(2);
  return at;
}

// A checkbox takes its size from the font and the frame padding; the place's width and height
// count only for has_pointer.
bool Panel::Toggle(PanelRect place, std::string_view label, bool& on) {
  return ImGui::Checkbox(Place(place, label).c_str(), &on);
}

int Panel::SelectionGrid(PanelRect place, int selected, std::span<const std::string> labels, int columns) {
  // Keeps both divisions below from having a zero divisor.
  if (labels.empty() || columns < 1) return selected;
  // Rounded up, so that a last row that is not full counts: 7 labels in 3 columns make 3 rows.
  const int rows = (static_cast<int>(labels.size()) + columns - 1) / columns;
  const Vec2 cell(place.width / static_cast<float>(columns), place.height / static_cast<float>(rows));
  for (int i = 0; i < static_cast<int>(labels.size()); ++i) {
    const PanelRect at{place.x + cell.x * static_cast<float>(i % columns),
                       place.y + cell.y * static_cast<float>(i / columns), cell.x, cell.y};
    const bool is_selected = i == selected;
    if (is_selected) ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetStyleColorVec4(ImGuiCol_ButtonActive));
    const bool pressed = ImGui::Button(Place(at, labels[static_cast<size_t>(i)]).c_str(), ToIm(cell));
    if (is_selected) ImGui::PopStyleColor();
    // The cells before it are already drawn, so the new choice looks pressed from the next frame
    // on, if the caller passes it back in.
    if (pressed) selected = i;
  }
  return selected;
}

bool Panel::TextField(PanelRect place, std::string& text) {
  // Place asks only for a label's letters, so those of the content are asked for here. A letter
  // typed now is noticed at the next call.
  system_.NeedLetters(text);
  const float padding = std::max(0.f, (place.height - ImGui::GetFontSize()) / 2);
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {ImGui::GetStyle().FramePadding.x, padding});
  ImGui::SetNextItemWidth(place.width);
  const bool edited = ImGui::InputText(Place(place).c_str(), &text);
  ImGui::PopStyleVar();
  return edited;
}

void Panel::TextArea(PanelRect place, std::string_view text) {
  system_.NeedLetters(text);
  // The widget wants a string it could write to. A fresh copy each frame is enough, since Dear
  // ImGui keeps the scrolling under the control's name.
  std::string shown(text);
  ImGui::InputTextMultiline(Place(place).c_str(), &shown, ToIm(Size(place)), ImGuiInputTextFlags_ReadOnly);
}

void Panel::Box(PanelRect place, std::string_view title) {
  Label(place, title, {.background = kBoxColor, .alignment = {0.5f, 0}});
}

void Panel::Backing(PanelRect place, Color color) {
  // Dear ImGui puts this list before those of its windows, whatever the order of the calls.
  ImGui::GetBackgroundDrawList()->AddRectFilled(ToIm(Corner(place)), ToIm(Corner(place) + Size(place)), ToIm(color));
}

void Panel::Line(Vec2 from, Vec2 to, Color color) {
  ImGui::GetWindowDrawList()->AddLine(ToIm(from), ToIm(to), ToIm(color));
}

// The panels' own material draws what has no texture named; any other name is the caller's material.
void Panel::Line(Vec2 from, Vec2 to, Color color, const Material& material) {
  ImDrawList& list = *ImGui::GetWindowDrawList();
  // The material's address travels as the texture id of the draw command, and PanelSystem::Draw
  // casts it back. Popping it at once leaves the controls that follow with the panels' own
  // material.
  list.PushTextureID(const_cast<Material*>(&material));
  list.AddLine(ToIm(from), ToIm(to), ToIm(color));
  list.PopTextureID();
}

void Panel::Area(PanelRect place, const Body& body) {
  // The result is not needed: EndChild must be called either way, and the body runs even when the
  // area is out of view.
  ImGui::BeginChild(Place(place).c_str(), ToIm(Size(place)), false, ImGuiWindowFlags_NoScrollbar);
  Nest(false, body);
  ImGui::EndChild();
}

void Panel::Window(std::string_view title, PanelRect& place, const Body& body) {
  system_.NeedLetters(title);
  // Only when the window appears; set in every frame, the position would undo the dragging.
  // Reading it back below lets a window that is closed and opened again return to where it was
  // left.
  ImGui::SetNextWindowPos(ToIm(Corner(place)), ImGuiCond_Appearing);
  ImGui::SetNextWindowSize(ToIm(Size(place)));
  // With two signs, unlike the three in Place, the title is part of the name: a new title makes a
  // new window, and equal titles share one. The suffix keeps a title of "Screen" apart from the
  // window that holds all panels.
  ImGui::Begin(fmt::format("{}##window", title).c_str(), nullptr,
               ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse);
  place.x = ImGui::GetWindowPos().x;
  place.y = ImGui::GetWindowPos().y;
  system_.has_pointer |=
      ImGui::IsWindowHovered(ImGuiHoveredFlags_ChildWindows | ImGuiHoveredFlags_AllowWhenBlockedByActiveItem);
  Nest(false, body);
  ImGui::End();
}

void Panel::Label(std::string_view text, float width) {
  // Called for its effect on the row and the count; a label needs no name.
  Flow();
  // The padding lines the text up with that of buttons and fields in the same row.
  const Vec2 size = Measure(text, ImGui::GetFontSize()), padding(0, ImGui::GetStyle().FramePadding.y);
  DrawText(FromIm(ImGui::GetCursorScreenPos()) + padding, text, {});
  // Drawing into the list does not move the cursor, so an empty item takes up the room.
  ImGui::Dummy({width > 0 ? width : size.x, size.y + 2 * padding.y});
}

bool Panel::Button(std::string_view label, Vec2 size) { return ImGui::Button(Flow(label).c_str(), ToIm(size)); }

bool Panel::Button(std::string_view label, const PanelSizes& sizes) {
  const std::string name = Flow(label);
  return ImGui::Button(name.c_str(), ToIm(ButtonSize(label, sizes)));
}

// The upper bound is applied last and wins over the lower one. A label 50 wide with a padding of 4
// needs 58; a least of 80 makes it 80, and a most of 70 then makes it 70.
Vec2 Panel::ButtonSize(std::string_view label, const PanelSizes& sizes) {
  system_.NeedLetters(label);
  const ImVec2 padding = ImGui::GetStyle().FramePadding;
  Vec2 size = Measure(label, ImGui::GetFontSize()) + Vec2(2 * padding.x, 2 * padding.y);
  size = glm::max(size, sizes.least);
  if (sizes.most.x > 0) size.x = std::min(size.x, sizes.most.x);
  if (sizes.most.y > 0) size.y = std::min(size.y, sizes.most.y);
  return size;
}

bool Panel::RepeatButton(std::string_view label, Vec2 size) {
  ImGui::Button(Flow(label).c_str(), ToIm(size));
  return ImGui::IsItemActive() && ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem);
}

bool Panel::Toggle(std::string_view label, bool& on) { return ImGui::Checkbox(Flow(label).c_str(), &on); }

bool Panel::TextField(std::string& text, float width) {
  system_.NeedLetters(text);
  const std::string name = Flow();
  ImGui::SetNextItemWidth(width > 0 ? width : kAllThatIsLeft);
  return ImGui::InputText(name.c_str(), &text);
}

void Panel::Row(const Body& body) {
  // Places the row as a whole among the controls around it; the group then makes it a single item
  // for them.
  Flow();
  ImGui::BeginGroup();
  Nest(true, body);
  ImGui::EndGroup();
}

void Panel::ScrollView(Vec2& scroll, const Body& body, Vec2 size) {
  Scroll(scroll, body, size, ImGuiWindowFlags_HorizontalScrollbar);
}

void Panel::ScrollViewAcross(Vec2& scroll, const Body& body, Vec2 size) {
  Scroll(scroll, body, size, ImGuiWindowFlags_HorizontalScrollbar | ImGuiWindowFlags_AlwaysHorizontalScrollbar);
}

void Panel::Space(float pixels) {
  Flow();
  ImGui::Dummy(in_row_ ? ImVec2(pixels, 0) : ImVec2(0, pixels));
}

void Panel::WithSkin(const PanelSkin& skin, const Body& body) {
  const std::pair<ImGuiCol, Color> colours[] = {{ImGuiCol_Text, skin.text},
                                                {ImGuiCol_WindowBg, skin.window},
                                                {ImGuiCol_TitleBg, skin.title},
                                                {ImGuiCol_TitleBgActive, skin.title},
                                                {ImGuiCol_Button, skin.button},
                                                {ImGuiCol_ButtonHovered, skin.button_hovered},
                                                {ImGuiCol_ButtonActive, skin.button_active},
                                                {ImGuiCol_FrameBg, skin.field}};
  for (const auto& [which, colour] : colours) ImGui::PushStyleColor(which, ToImVec(colour));
  ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, skin.rounding);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, skin.rounding);
  // The body shares the caller's window, row and count, as no Nest comes between, so its controls
  // cannot get the names of those around it.
  Guarded("a skinned panel", body);
  ImGui::PopStyleVar(2);
  // Counted from the table, so that a colour added there is popped as well.
  ImGui::PopStyleColor(static_cast<int>(std::size(colours)));
}

void Panel::Scroll(Vec2& scroll, const Body& body, Vec2 size, int flags) {
  ImGui::BeginChild(Flow().c_str(), ToIm(size), false, flags);
  // The caller's position is taken up only when the view appears; from then on the view's own
  // position overwrites it in each frame.
  if (ImGui::IsWindowAppearing()) {
    ImGui::SetScrollX(scroll.x);
    ImGui::SetScrollY(scroll.y);
  } else {
    scroll = {ImGui::GetScrollX(), ImGui::GetScrollY()};
  }
  Nest(false, body);
  ImGui::EndChild();
}

// By its place, so that it stays the same control when others come and go.
std::string Panel::Place(PanelRect place, std::string_view label) {
  system_.NeedLetters(label);
  ImGui::SetCursorScreenPos(ToIm(Corner(place)));
  system_.has_pointer |= Box2{Corner(place), Corner(place) + Size(place)}.Contains(FromIm(ImGui::GetMousePos()));
  // Dear ImGui makes the name only from "###" on, so "Open###0,60" and "Close###0,60" are one
  // control whose label changed. Two controls at the same corner would share their state.
  return fmt::format("{}###{},{}", label, place.x, place.y);
}

std::string Panel::Flow(std::string_view label) {
  system_.NeedLetters(label);
  // The exchange comes first so that it happens outside rows too. The first control of a row
  // starts it, and only those after it are moved up beside their neighbour.
  if (!std::exchange(row_is_empty_, false) && in_row_) ImGui::SameLine();
  // The number depends on the order: when a control before it comes or goes, Dear ImGui takes this
  // one for another.
  return fmt::format("{}###{}", label, control_count_++);
}

// An exception must not leave a window open.
void Panel::Nest(bool as_row, const Body& body) {
  const bool was_in_row = std::exchange(in_row_, as_row);
  const int count = std::exchange(control_count_, 0);
  row_is_empty_ = true;
  // A row stays in its parent's window, where numbers starting from 0 again would repeat names, so
  // the row's own number sets them apart. Areas, windows and scroll views have a window of their
  // own, and a constant will do.
  ImGui::PushID(as_row ? count : 0);
  Guarded("a panel", body);
  ImGui::PopID();
  in_row_ = was_in_row;
  control_count_ = count;
  // The container itself now stands in the outer row, so what follows goes beside it.
  row_is_empty_ = false;
}

void Panel::DrawText(Vec2 corner, std::string_view text, const PanelStyle& style) {
  system_.NeedLetters(text);
  // The same layout as in Measure, so the text fills just the size that was measured. A colour
  // from a tag goes before the style's.
  LayOutLetters(text, style.font_size, [&](const StyledLetter& letter, Vec2 offset) {
    ImGui::GetFont()->RenderChar(ImGui::GetWindowDrawList(), style.font_size, ToIm(corner + offset),
                                 ToIm(letter.style.color.value_or(style.color)), letter.code);
  });
}

}  // namespace engine
