/*
 * Checks the effects that reveal a text letter by letter, all on one text of a probe window. A
 * test starts an effect, steps frames, and compares the text shown, the time taken and the end
 * callback. The effects remove themselves when done, so a Ref that turns false marks the end.
 */
#include "engine/scene/time.h"
#include "game/ui/text/text_mesh_effects.h"
#include "game/ui/text/type_word_effect.h"
#include "ui_fixture.h"

namespace test {
namespace {

class TextEffects : public UiTest {
 protected:
  Ref<Text> text = UiRect::Create("Line", Open<ProbeA>()->Root())->GetNode().Add<Text>();
};

TEST_F(TextEffects, TypingKeepsTagsWholeAndEndsOnceWithItsCallBack) {
  int ends = 0;
  const std::string line = "abc<color=#ff0000>def</color>g";
  const Ref<TypeWordEffect> effect = TypeWordEffect::TypeWord(*text, 15, line, 1);
  effect->ActionEndCall = [&] { ++ends; };
  std::vector<std::string> seen;
  for (int frame = 0; frame < 20 && effect; ++frame) {
    Step();
    // Several frames can pass between two letters, so only changes are recorded.
    if (seen.empty() || seen.back() != text->GetText()) seen.push_back(text->GetText());
  }
  // With one coloured letter shown the closing tag is already there; a half-open tag would appear
  // as raw text.
  EXPECT_TRUE(std::ranges::find(seen, "abc<color=#ff0000>d</color>") != seen.end());
  EXPECT_EQ(text->GetText(), line);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(effect);
  // Nothing is being typed any more, so Complete answers true. It answers false when it had to cut
  // a running effect short.
  EXPECT_TRUE(TypeWordEffect::Complete(*text));
}

TEST_F(TextEffects, ThirtyLettersAtTwiceFifteenTakeASecondAndAStarPausesForFive) {
  const Ref<TypeWordEffect> plain = TypeWordEffect::TypeWord(*text, 15, std::string(30, 'x'), 2);
  const float started = Time::Now();
  while (plain) Step();
  // 30 letters at 15 * 2 a second take 1 s, and starting and ending add two frames.
  EXPECT_NEAR(Time::Now() - started, 1 + 2 / 30.f, 0.04f);

  const Ref<TypeWordEffectNew> paused = TypeWordEffectNew::TypeWord(*text, 15, "ab*cd", 1);
  std::vector<std::string> seen;
  while (paused) {
    Step();
    if (seen.empty() || seen.back() != text->GetText()) seen.push_back(text->GetText());
  }
  EXPECT_THAT(seen, testing::ElementsAre("", "a", "ab", "abc", "abcd"));
  // The time still counts from the first effect. The second adds four letters and a star worth
  // five, 9 / 15 = 0.6 s, and the star itself is never shown.
  EXPECT_NEAR(Time::Now() - started, 1 + 2 / 30.f + 9 / 15.f + 1 / 30.f, 0.08f);
}

TEST_F(TextEffects, CompletingShowsAllAtOnceWithoutTheCallBack) {
  int ends = 0;
  TypeWordEffectNew::TypeWord(*text, 15, "Welcome to the *castle", 1)->ActionEndCall = [&] { ++ends; };
  Step();
  EXPECT_FALSE(TypeWordEffect::Complete(*text));
  EXPECT_EQ(text->GetText(), "Welcome to the castle");
  StepSeconds(2);
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(text->GetText(), "Welcome to the castle");
}

TEST_F(TextEffects, TheTypewriterShowsItsLettersInTurnAndKeepsTheTextsColourWhenAskedAgain) {
  const Color ink = Color::Hex(0xFFF4DC);
  text->SetColor(ink);
  const Ref<TextTypeWriterPro> writer = TextTypeWriterPro::TryShowTypeWriterPro(*text, "Twenty letters typed", 0.05f);
  EXPECT_EQ(text->GetColor().a, 0);
  StepSeconds(0.5);
  EXPECT_TRUE(writer->EffectStatus());
  // The text may be transparent at this point, so the second call must not take its present colour
  // for the one to restore.
  writer->ShowWord("Twenty letters again", 0.05f);  // while the first still types
  // Twenty letters at two frames each are 40 frames, or 1.33 s, so 1.6 s is enough.
  StepSeconds(1.6);                                 // a wait of 0.05 s takes two frames of 1/30 s
  EXPECT_FALSE(writer->EffectStatus());
  EXPECT_EQ(text->GetColor(), ink);
  EXPECT_EQ(text->GetText(), "Twenty letters again");
}

}  // namespace
}  // namespace test
