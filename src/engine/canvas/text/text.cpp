/*
 * Keeps a text's shaped letters, its broken lines and its preferred width as caches, and answers
 * questions of size and position from them. Setters drop what they make invalid, and the getters
 * rebuild it on demand: the lines are broken from the letters, and finding them also settles the
 * shown font size. Code that uses shown_font_size_ therefore has to go through Lines() first.
 * Drawing positions and hit tests share PenAt, so they agree on where a line lies.
 */
#include "engine/canvas/text/text.h"

#include "engine/base/global.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scenes.h"

namespace engine {

REGISTER_COMPONENT(Text);

namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kFitTolerance = 0.5f;
constexpr Color kCream = Color::Hex(0xFFF4DC);

struct Translator {
  std::function<std::string(std::string_view)> translate;
};

}  // namespace

void SetTranslator(std::function<std::string(std::string_view key)> translate) {
  Global<Translator>().translate = std::move(translate);
  for (const Ref<Text>& text : FindComponents<Text>(Search::kAll)) {
    // Texts set through SetText have an empty key, so a change of translator leaves them alone.
    if (!text->GetKey().empty()) text->SetKey(text->GetKey());
  }
}

Text::Text() : Graphic(kCream, /*takes_hits=*/false) {}

void Text::SetText(std::string_view text) {
  Show(text);
  key_.clear();
}

void Text::SetKey(std::string key) {
  key_ = std::move(key);
  const auto& translate = Global<Translator>().translate;
  // Without a translator the key itself is shown.
  Show(translate && !key_.empty() ? translate(key_) : key_);
}

void Text::SetMarkup(bool markup) {
  if (markup != markup_) letters_.reset();
  ChangeLayout(markup_, markup);
}

// Measured without wrapping and at the full font size, so it does not depend on the rectangle and
// survives a resize.
float Text::PreferredWidth() {
  if (!preferred_width_) preferred_width_ = BreakLines(Letters(), font_size_, line_spacing_, kUnlimited).size.x;
  return *preferred_width_;
}

// A text that may shrink is measured at its full size. Lines() fits it to the present height, so
// its result would make the height depend on itself.
float Text::PreferredHeight() { return min_font_size_ > 0 ? BreakAt(font_size_).size.y : Lines().size.y; }

Vec2 Text::Measure(std::string_view text, float width) const {
  return BreakLines(ShapeText(text, markup_), font_size_, line_spacing_, width).size;
}

std::span<const Letter> Text::Letters() {
  if (!letters_) letters_ = ShapeText(text_, markup_);
  return *letters_;
}

const TextLines& Text::Lines() {
  if (lines_) return *lines_;
  shown_font_size_ = Letter().Size(font_size_);
  lines_ = BreakAt(shown_font_size_);
  // Goes down by 1 until the lines fit and no word is split, and ends exactly on the minimum: from
  // 14 with a minimum of 12.5 it tries 13, then 12.5. Lines that still do not fit there are kept.
  while (min_font_size_ > 0 && shown_font_size_ > min_font_size_ && (!Fits(*lines_) || lines_->splits_word)) {
    shown_font_size_ = std::max(shown_font_size_ - 1, min_font_size_);
    lines_ = BreakAt(shown_font_size_);
  }
  return *lines_;
}

float Text::ShownFontSize() {
  Lines();
  return shown_font_size_;
}

Box2 Text::LetterBox(size_t index) {
  const std::vector<TextLine>& lines = Lines().lines;
  const std::span<const Letter> letters = Letters();
  // The index just past the last letter is allowed and gives a box of no width at the end of the
  // text.
  index = std::min(index, letters.size());
  const TextLine& line =
      *std::find_if(lines.begin(), lines.end() - 1, [&](const TextLine& l) { return index < l.end; });
  Vec2 pen = PenAt(line);
  for (size_t i = line.first; i < index; ++i) pen.x += letters[i].Advance(shown_font_size_);
  const float width = index < letters.size() ? letters[index].Advance(shown_font_size_) : 0;
  // Line measures grow downwards and the box upwards. With top 0, baseline 16 and bottom 20, it
  // reaches from 4 below the pen to 16 above.
  return {{pen.x, pen.y + line.baseline - line.bottom}, {pen.x + width, pen.y + line.baseline - line.top}};
}

size_t Text::IndexAt(Vec2 local) {
  const std::vector<TextLine>& lines = Lines().lines;
  const TextLine& line = *std::find_if(lines.begin(), lines.end() - 1, [&](const TextLine& each) {
    return local.y >= PenAt(each).y + each.baseline - each.bottom;
  });
  // On any line but the last, `end` already belongs to the next line, so the answer stops one
  // before it.
  const size_t last = &line == &lines.back() ? line.end : line.end - 1;
  float x = PenAt(line).x;
  for (size_t i = line.first; i < last; ++i) {
    const float advance = Letters()[i].Advance(shown_font_size_);
    // The middle of a letter divides the places before and after it: for one from 10 to 18, x = 13
    // gives its own index and x = 15 the next.
    if (local.x < x + advance / 2) return i;
    x += advance;
  }
  return last;
}

void Text::OnFieldsSet() {
  letters_.reset();
  MarkLinesStale();
  if (!key_.empty()) SetKey(key_);
}

void Text::OnResized() {
  // The letters stay, since shaping does not depend on the size.
  lines_.reset();
  MarkMeshStale();
}

void Text::Show(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  letters_.reset();
  MarkLinesStale();
}

void Text::MarkLinesStale() {
  preferred_width_.reset();
  OnResized();
  // With both lengths given, the content cannot change the size, so no layout is needed.
  if (!Rect().GivenLength(kAxisX) || !Rect().GivenLength(kAxisY)) MarkLayoutStale(Rect());
}

TextLines Text::BreakAt(float font_size) {
  return BreakLines(Letters(), font_size, line_spacing_, wrap_ ? Rect().Width() : kUnlimited);
}

bool Text::Fits(const TextLines& lines) const {
  return glm::all(glm::lessThanEqual(lines.size, Rect().Size() + kFitTolerance));
}

std::span<const TextLine> Text::ShownLines() {
  std::span<const TextLine> lines = Lines().lines;
  if (!truncate_) return lines;
  const float height = Rect().Height() + kFitTolerance;
  // The first line is shown even if it is too tall. Lines ending at 20, 40 and 60 in a height of
  // 50 leave two.
  const auto hidden =
      std::find_if(lines.begin() + 1, lines.end(), [&](const TextLine& l) { return l.bottom > height; });
  return {lines.begin(), hidden};
}

// The ellipsis takes the place of the first letter left out, so that every quad still stands for the letter of its
// index. The line keeps the letters, blanks aside, that leave room for it.
TextLine Text::CutWithEllipsis(const TextLine& line, std::optional<Letter>& ellipsis) {
  const std::span<const Letter> letters = Letters();
  const size_t end = std::min(line.end, letters.size());
  if (line.first >= end) return line;
  const Letter dots = ShapeText("\u2026", false).front();
  ellipsis = Letter{{dots.code, letters[line.first].style}, dots.glyph};
  const float room = Rect().Width() + kFitTolerance - ellipsis->Advance(shown_font_size_);
  TextLine cut = line;
  cut.end = line.first;
  cut.width = 0;
  float width = 0;
  for (size_t i = line.first; i < end; ++i) {
    width += letters[i].Advance(shown_font_size_);
    if (width > room) break;
    // Blanks add to the width but do not move the end, so the ellipsis follows directly on the
    // last visible letter. If no letter fits, the ellipsis stands alone.
    if (IsBlank(letters[i].code)) continue;
    cut.end = i + 1;
    cut.width = width;
  }
  if (cut.end > line.first) ellipsis->style = letters[cut.end - 1].style;
  cut.width += ellipsis->Advance(shown_font_size_);
  return cut;
}

Vec2 Text::PenAt(const TextLine& line) {
  const Box2 box = Rect().LocalBox();
  // The height is that of the shown lines, so a truncated text is aligned by what can be seen.
  const Vec2 used(line.width, ShownLines().back().bottom);
  const Vec2 corner = box.min + (box.Size() - used) * align_.point;
  // In a box of 100 by 50 at (0, 0), aligned top left, a block 40 high has its corner at y = 10; a
  // baseline of 16 puts the pen at 10 + 40 - 16 = 34.
  return {corner.x, corner.y + used.y - line.baseline};
}

}  // namespace engine
