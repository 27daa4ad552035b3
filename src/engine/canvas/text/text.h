#pragma once

#include <functional>
#include <string>

#include "engine/canvas/graphics/graphic.h"
#include "engine/canvas/layout/layout.h"
#include "engine/canvas/text/text_layout.h"

namespace engine {

// Gives the text of a key. Installing one, as after a change of language, translates every Text that has a key anew.
// Until there is one, a key is shown as it is.
void SetTranslator(std::function<std::string(std::string_view key)> translate);

// Words in a rectangle. Its mesh has four vertices for each letter, blanks included. It takes no hits unless told to.
class Text : public Graphic, public ContentSize {
 public:
  FIELDS_AFTER(Graphic, text_, key_, font_size_, min_font_size_, line_spacing_, align_, wrap_, truncate_, markup_,
               bold_, italic_)

  Text();

  const std::string& GetText() const { return text_; }
  // Forgets the key.
  void SetText(std::string_view text);
  const std::string& GetKey() const { return key_; }
  void SetKey(std::string key);

  float FontSize() const { return font_size_; }
  void SetFontSize(float size) { ChangeLayout(font_size_, size); }
  // Above 0, the text shrinks as far as this to fit its rectangle.
  void SetMinFontSize(float size) { ChangeLayout(min_font_size_, size); }
  float LineSpacing() const { return line_spacing_; }
  Align Alignment() const { return align_; }
  void SetAlignment(Align align) { Change(align_, align); }
  void SetWrap(bool wrap) { ChangeLayout(wrap_, wrap); }
  // Leaves out the lines that do not fit, where otherwise they overflow, and ends the last one shown with an ellipsis.
  void SetTruncate(bool truncate) { Change(truncate_, truncate); }
  void SetMarkup(bool markup);

  // Without wrapping.
  float PreferredWidth();
  // At the rectangle's width.
  float PreferredHeight();
  // The size that another text would take with these settings, wrapped at `width`.
  Vec2 Measure(std::string_view text, float width = std::numeric_limits<float>::infinity()) const;

  // As it is laid out in its rectangle.
  std::span<const Letter> Letters();
  const TextLines& Lines();
  float ShownFontSize();
  // The cell of a letter, as high as its line, in the node's space. One past the last is the empty cell at the end.
  Box2 LetterBox(size_t index);
  // The place between letters that is nearest to a point in the node's space.
  size_t IndexAt(Vec2 local);

  // The built letters, each grown by `thickness`, for an outline.
  MeshData GrownLetters(const MeshData& mesh, float thickness) const;

  float ContentLength(int axis) override { return axis == kAxisX ? PreferredWidth() : PreferredHeight(); }
  void OnFieldsSet() override;
  void OnResized() override;

 protected:
  Shared<Texture> FillMesh(MeshData& mesh) override;

 private:
  template <class T>
  void ChangeLayout(T& field, T value) {
    if (std::exchange(field, value) != value) MarkLinesStale();
  }

  void Show(std::string_view text);
  void MarkLinesStale();
  TextLines BreakAt(float font_size);
  bool Fits(const TextLines& lines) const;
  std::span<const TextLine> ShownLines();
  // The last line shown of a text that is cut, with the ellipsis that closes it.
  TextLine CutWithEllipsis(const TextLine& line, std::optional<Letter>& ellipsis);
  // The left end of a line's baseline.
  Vec2 PenAt(const TextLine& line);
  void AddLetter(MeshData& mesh, const Letter& letter, Vec2 pen, const Shared<Texture>& page);

  std::string text_;
  std::string key_;
  float font_size_ = 20;
  float min_font_size_ = 0;
  float line_spacing_ = 1;
  Align align_;
  bool wrap_ = true;
  bool truncate_ = false;
  bool markup_ = true;
  bool bold_ = false;
  bool italic_ = false;

  std::optional<std::vector<Letter>> letters_;
  std::optional<TextLines> lines_;
  std::optional<float> preferred_width_;
  float shown_font_size_ = 0;
  std::vector<GlyphKey> built_glyphs_;  // one for each quad
};

}  // namespace engine
