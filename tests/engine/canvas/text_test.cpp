/*
 * Takes canvas text through its stages and checks what comes out of them. The first tests call the
 * stages directly: ReadLetters turns markup into styled letters, ShapeText gives them glyphs, and
 * BreakLines sets the shaped letters into lines for a font size and a width. The later ones put a
 * page up with Show, find its Text components through ui, and look at Lines for the breaks and at
 * BuiltMesh for the quads. The translator is shared by all keyed texts, so a new one changes a
 * page already shown.
 */
#include "canvas_fixture.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

using CanvasText = CanvasTest;

// Takes any range of letters, so that the result of ReadLetters and a span cut from shaped letters
// can both be compared with plain UTF-8. Styles are dropped, and tags that were understood leave
// nothing behind.
template <class Letters>
std::string Spelled(const Letters& letters) {
  std::u32string codes;
  for (const StyledLetter& letter : letters) codes += letter.code;
  return EncodeUtf8(codes);
}

TEST(Markup, KnownTagsStyleAndOthersStay) {
  // A known tag vanishes even when it is never closed or closes nothing. An unknown tag, a lone
  // bracket, or a known tag with a value that makes no sense, such as a size of -4 or nan, stays
  // as letters to be read.
  const std::pair<const char*, const char*> cases[] = {{"<b>a</b><i>b", "ab"},
                                                       {"a</color></b>b", "ab"},
                                                       {"<u>a</u> 1<2 <", "<u>a</u> 1<2 <"},
                                                       {"<color=nope>a", "<color=nope>a"},
                                                       {"<size=-4>a<size=nan>", "<size=-4>a<size=nan>"}};
  for (const auto& [text, shown] : cases) EXPECT_EQ(Spelled(ReadLetters(text, true)), shown);
  EXPECT_EQ(Spelled(ReadLetters("<b>a", false)), "<b>a");

  // The letters are a, b, c and d, at indexes 0 to 3. The inner colour hides the red until its
  // closing tag, then red is back for c. The bold ends at its own tag although the size opened
  // after it is still open.
  const auto letters = ReadLetters("<color=red><b>a<color=#00FF0000><size=30>b</color></b>c</color>d", true);
  EXPECT_EQ(letters[1].style.color, colors::kGreen.WithAlpha(0));
  EXPECT_TRUE(letters[1].style.bold && letters[1].style.size == 30);
  EXPECT_TRUE(letters[2].style.color == colors::kRed && !letters[2].style.bold);
  EXPECT_FALSE(letters[3].style.color);
}

TEST_F(CanvasText, LinesBreakWhereAReaderExpects) {
  // The span from first up to, but without, end is one line's letters, so the expected strings
  // also show which line keeps a space or a line break.
  const auto lines_of = [](const char* text, float width) {
    const std::vector<Letter> letters = ShapeText(text, true);
    std::vector<std::string> lines;
    for (const TextLine& line : BreakLines(letters, 20, 1, width).lines) {
      lines.push_back(Spelled(std::span(letters).subspan(line.first, line.end - line.first)));
    }
    return lines;
  };
  // The space at a break stays with the line before it. A line break belongs to the line it ends,
  // and one at the very end of the text opens an empty last line.
  EXPECT_THAT(lines_of("one two three", 90), ElementsAre("one two ", "three"));
  EXPECT_THAT(lines_of("a\n\nb\n", 90), ElementsAre("a\n", "\n", "b\n", ""));
  // At size 20 a Chinese letter is about 20 wide, so four take about 80 of the 85 and a fifth has
  // to go down.
  EXPECT_THAT(lines_of("冒险者在休息", 85), ElementsAre("冒险者在", "休息"));
  // One closing mark hangs past the end of a full line rather than take a letter with it, outside the line's width.
  EXPECT_THAT(lines_of("冒险者们，休息", 85), ElementsAre("冒险者们，", "休息"));
  EXPECT_THAT(lines_of("推车来吧！", 85), ElementsAre("推车来吧！"));
  EXPECT_LE(BreakLines(ShapeText("推车来吧！", false), 20, 1, 85).size.x, 85);
  // A paragraph ends on no lone letter, with or without its closing marks.
  EXPECT_THAT(lines_of("推车来吧走！", 85), ElementsAre("推车来", "吧走！"));
  // Four letters fill the line and one mark may hang, which would leave the second mark to begin a
  // line. Taking 吧 down with the marks would leave it the lone letter of the last line, so 来 goes
  // down too.
  EXPECT_THAT(lines_of("推车来吧。」", 85), ElementsAre("推车", "来吧。」"))
      << "one mark hangs, and none begins a line";
  // A word joiner keeps a word whole, and takes no room.
  EXPECT_THAT(lines_of("冒险者在\u2060休息", 85), ElementsAre("冒险者", "在\u2060休息"));
  EXPECT_EQ(BreakLines(ShapeText("在\u2060休", false), 20, 1, 85).size.x,
            BreakLines(ShapeText("在休", false), 20, 1, 85).size.x);
  // Four letters would fit, but 休 would then end the paragraph alone, so 在 joins it. The next
  // check shows that this holds for each paragraph and not just for the end of the text.
  EXPECT_THAT(lines_of("冒险者在休", 85), ElementsAre("冒险者", "在休"));
  EXPECT_THAT(lines_of("冒险者在休\n冒险者在休", 85), ElementsAre("冒险者", "在休\n", "冒险者", "在休"));
  // A line takes at least one letter however narrow the width, or breaking would never get to the
  // end.
  EXPECT_THAT(lines_of("WW", 0), ElementsAre("W", "W"));
}

// The four's ink is as wide as the nought's, so a row of fours takes about as much room; "44" then reads as one number.
TEST_F(CanvasText, FiguresStandEvenlyWhateverTheirShape) {
  // The width is far beyond what these texts need, so each stays on one line and the size is that
  // of the whole text.
  const auto width_of = [](const char* text) { return BreakLines(ShapeText(text, true), 20, 1, 9999).size.x; };
  EXPECT_LT(width_of("44444"), width_of("00000") * 1.08f);
  EXPECT_LT(width_of("127.0.0.1:44144"), width_of("127.0.0.1:00100") * 1.08f);
}

TEST_F(CanvasText, EachLetterComesFromAFontThatHasIt) {
  // The last emoji is a woman and a sheaf with a joiner between them, three codes that are drawn
  // as one. From index 3 on, the letters together must therefore take the room of a single emoji.
  const std::vector<Letter> letters = ShapeText("a城🏰👩‍🌾", true);
  EXPECT_EQ(letters[0].glyph.face, FontFace::kLatin);
  EXPECT_EQ(letters[1].glyph.face, FontFace::kChinese);
  EXPECT_EQ(letters[2].glyph.face, FontFace::kEmoji);
  EXPECT_EQ(BreakLines(std::span(letters).subspan(3), 20, 1, 999).size.x, letters[2].Advance(20));
}

TEST_F(CanvasText, ShrinksToFitTruncatesAndGivesModifiersFourVerticesALetter) {
  // Keeps the number of vertices handed to modifiers. It changes when the mesh is built, so the
  // test calls BuiltMesh before it looks.
  struct Counter : MeshModifier {
    void ModifyMesh(Graphic&, MeshData& mesh) override { vertices = mesh.positions.size(); }
    size_t vertices = 0;
  };
  Show("<Text name='It' size='100 30' wrap='false' minFontSize='8' outline='true' text='A &lt;b&gt;long heading'/>");
  Text& text = ui.Get<Text>("It");
  // The heading needs more than 100 at its full size, and the shrunk lines must come close to 100,
  // not fall straight to the smallest size.
  EXPECT_GT(text.PreferredWidth(), 100);
  EXPECT_THAT(text.Lines().size.x, testing::AllOf(testing::Gt(90), testing::Le(100.5)));
  const Ref<Counter> counter = text.GetNode().Add<Counter>();
  text.BuiltMesh();
  // The tag gives no quad but the spaces do: 14 letters make 56 vertices, and the outline adds
  // none before the modifier runs.
  EXPECT_EQ(counter->vertices, 4 * std::strlen("A long heading"));

  text.SetMinFontSize(0);
  text.SetTruncate(true);
  text.SetText("ab\ncd");
  text.BuiltMesh();
  // The second line has no room, so what is left is a, b and the ellipsis.
  EXPECT_EQ(counter->vertices, 4u * 3);
}

// A cut text says so: its last line shown ends in an ellipsis within the rectangle, in the quad of the first letter
// left out, and a text that fits is drawn whole.
TEST_F(CanvasText, ACutTextEndsInAnEllipsisThatTakesTheQuadOfTheFirstLetterLeftOut) {
  Show(
      "<Text name='Cut' size='180 26' fontSize='18' truncate='true' text='Rowena Fletcher had a fine meal of bread.'/>"
      "<Text name='Dots' fontSize='18' text='\u2026'/> <Text name='Whole' size='180 26' fontSize='18' truncate='true'"
      " text='Rowena had bread.'/>");
  Text& cut = ui.Get<Text>("Cut");
  ASSERT_GT(cut.Lines().lines.size(), 1u);
  const MeshData& mesh = cut.BuiltMesh();
  const size_t quads = mesh.positions.size() / 4;
  // The first line's letters, less the few that make room, and the ellipsis.
  EXPECT_THAT(quads, testing::AllOf(testing::Le(cut.Lines().lines[0].end), testing::Gt(cut.Lines().lines[0].end - 4)));
  // Makes no assumption about the order of a quad's corners: the box grows from the first one over
  // all four.
  const auto quad_box = [](const MeshData& data, size_t quad) {
    Box2 box{Vec2(data.positions[quad * 4]), Vec2(data.positions[quad * 4])};
    for (size_t corner = quad * 4; corner < quad * 4 + 4; ++corner) {
      box = {glm::min(box.min, Vec2(data.positions[corner])), glm::max(box.max, Vec2(data.positions[corner]))};
    }
    return box;
  };
  const Box2 dots = quad_box(ui.Get<Text>("Dots").BuiltMesh(), 0);
  const Box2 last = quad_box(mesh, quads - 1);
  // The text that is nothing but an ellipsis gives the width to expect, which shows that the last
  // quad really holds that glyph.
  EXPECT_NEAR(last.Size().x, dots.Size().x, 0.01f);
  EXPECT_GT(last.Size().x, 0);
  EXPECT_LE(last.max.x, cut.Rect().LocalBox().max.x + 0.5f);
  EXPECT_GT(last.min.x, quad_box(mesh, quads - 2).min.x);

  Text& whole = ui.Get<Text>("Whole");
  EXPECT_EQ(whole.BuiltMesh().positions.size(), 4 * std::strlen("Rowena had bread."));
}

TEST_F(CanvasText, KeysFollowTheTranslatorUntilATextIsSet) {
  SetTranslator([](std::string_view key) { return "en " + std::string(key); });
  Show("<Text name='A' key='Yes'/><Text name='B' key='No'/>");
  EXPECT_EQ(ui.TextOf("A"), "en Yes");
  // Setting a text cuts it loose from its key, so the second translator changes A and leaves the 7
  // alone.
  ui.Get<Text>("B").SetText("7");
  SetTranslator([](std::string_view key) { return "zh " + std::string(key); });
  EXPECT_THAT(ui.TextsOf("Page"), ElementsAre("zh Yes", "7"));
}

TEST_F(CanvasText, TheDriverReportsTextsThatCannotBeRead) {
  Show(R"(<Text text="Fine"/> <Text size="60 20" text="too many words"/> <Text anchor="left" at="-9 0" text="Edge"/>
          <ClipMask size="20"><Text text="Masked"/></ClipMask> <Text size="30 200" text="Unbroken"/>)");
  // The first text has no fault, and the other four give one each, in page order. The last has
  // height to spare, but at 30 wide its single word has to be broken.
  EXPECT_THAT(ui.TextFaults(), ElementsAre(HasSubstr("overflows"), HasSubstr("leaves the screen"),
                                           HasSubstr("cut by a mask"), HasSubstr("inside a word")));
}

}  // namespace
}  // namespace test
