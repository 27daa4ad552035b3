/*
 * Checks the city report, the tips that lead to it and the stored choice of the phrase that judges
 * the city. The tests set up the account on the server, enter the castle, open the report through
 * the city's tip and read its rows by path. Seeds and replaced tables come before the castle is
 * entered; a language changed later needs a restart to reach the texts. The phrase is carried from
 * one opening to the next in Preferences, so some tests plant or read those keys directly.
 */
#include "engine/base/files.h"
#include "engine/canvas/ui.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/city_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/data/level_up_data.h"
#include "game/ui/tips/uui_simple_item_info.h"
#include "server/rules/riskers/riskers.h"
#include "support/game/journey.h"
#include "support/server/starter_ids.h"

namespace test {
namespace {

using namespace game;

// Holds the seeded account and the two ways in that the tests share: entering with a given
// satisfaction, and opening the report as a player does.
class CityInfo : public Journey {
 protected:
  // Gives all the adventurers the same value, so the city's figure equals it however the single
  // ones are combined: 50 for each shows as 50%. It is written on the server before the castle is
  // entered, so the client loads it with the rest.
  void EnterWithSatisfaction(int32_t satisfaction) {
    seed.With([satisfaction](server::Context& context) {
      for (proto::RiskerInfo& risker : *context.player.mutable_riskers()) {
        server::SetValue(risker, proto::RiskerSatisfaction, satisfaction);
      }
    });
    player.EnterCastle("ada");
  }

  // As a player comes to it: from the city's tip under its plate, which gives way to the report.
  void OpenReport(std::string_view tip_shot = {}) {
    // The report is reached from inside the tip, so the tip has to open first. An empty tip_shot
    // takes no picture of it.
    player.Tap("UIPlayerInfo/BtnShowCityInfoTip");
    if (!tip_shot.empty()) player.Screenshot(tip_shot);
    player.Tap("UIPlayerInfo/BtnCityReport");
    // The rows are filled as the report opens. Waiting for the first one keeps the callers from
    // reading a row that is not there yet.
    player.WaitFor("UICityInfo/LeftRow_0000");
    EXPECT_FALSE(player.IsShown("UIPlayerInfo/CityInfoTip")) << "the tip stays open beside the report";
    StepSeconds(0.5);
  }

  // Row("LeftRow_0000", "TextName") reads UICityInfo/LeftRow_0000/TextName. Rows are numbered from
  // 0 with four digits, in the order they are shown.
  std::string Row(std::string_view row, std::string_view part) {
    return player.Text(fmt::format("UICityInfo/{}/{}", row, part));
  }

  // Made with the fixture, after the base class has set up its server, so the account exists
  // before a test body starts.
  PlayerSeed seed = server.Seed("ada");
};

// Walks through the whole report once for a city at 50%: the plain figures, the marked rows, the
// tip of a pressed row and a second opening.
TEST_F(CityInfo, TheReportShowsTheCityAndAMarkedRowExplainsItselfWhilePressed) {
  // The food row of "no food at all", which the starter game does without.
  std::string foods = ReadFile(SourceFolder() / "content/Configs/Food.json").value_or("[]");
  // The last bracket in the text closes the table itself, as lists inside rows close before it.
  // The new row goes in just ahead of it, after the rows already there.
  foods.insert(foods.rfind(']'), R"(, {"ID": 9999, "QualityDesc": "Food_Quality_0", "FoodLevel": 0, "FoodPoint": 0})");
  // Done before the castle is entered, so that the report already finds the row for food level 0.
  SetTable<row::Food>(foods);
  EnterWithSatisfaction(50);
  OpenReport();
  EXPECT_EQ(Row("MidRow_0000", "TextName"), "City level");
  EXPECT_EQ(Row("MidRow_0000", "TextValue"), "1");
  EXPECT_EQ(Row("MidRow_0001", "TextValue"), "0/60") << "towards the next level";
  EXPECT_EQ(Row("RightRow_0001", "TextValue"), "Home valley only");

  EXPECT_EQ(Row("LeftRow_0000", "TextName"), "Satisfaction");
  // 50 is the highest value tested that is still marked; 51 in a later test is blue and has no
  // flag, so the limit lies between the two.
  EXPECT_EQ(Row("LeftRow_0000", "TextValue"), "<color=#FF0000FF>50%</color>") << "50 needs attention";
  EXPECT_TRUE(player.IsShown("UICityInfo/LeftRow_0000/ImgFlg"));
  // This name comes from the row added above. Without it the same line reads "Food supply", as the
  // test with 51 shows.
  EXPECT_EQ(Row("LeftRow_0001", "TextName"), "The kitchen is idle") << "the bakery stands, and cooks nothing";
  EXPECT_EQ(Row("LeftRow_0001", "TextValue"), "<color=#FF0000FF>None</color>");
  EXPECT_EQ(Row("LeftRow_0002", "TextValue"), "<color=#FF0000FF>Nothing cooking</color>");
  EXPECT_EQ(Row("LeftRow_0003", "TextName"), "Housing");
  EXPECT_FALSE(player.IsShown("UICityInfo/LeftRow_0003/ImgFlg"));
  // Kept to be compared with the phrase of the second opening.
  const std::string said = player.Text("UICityInfo/TextSatis");
  EXPECT_TRUE(said.starts_with("The people say: ")) << said;

  EXPECT_FALSE(player.IsShown("UICityInfo/ImgTip"));
  // Presses without letting go, because the tip stands just as long as the finger is down.
  PressAt(player.Reach("UICityInfo/LeftRow_0000/BtnItem"));
  ASSERT_TRUE(player.IsShown("UICityInfo/ImgTip"));
  EXPECT_EQ(player.Text("UICityInfo/TextTipTitle"), "Satisfaction");
  EXPECT_TRUE(player.Text("UICityInfo/TextTipDesc").starts_with("The people are restless\n"));
  player.Screenshot("city_info_tip");
  // An empty list means that nothing is drawn on top of the tip, which opens among rows and a
  // title that could cover it.
  EXPECT_THAT(player.DrawnOver("UICityInfo/ImgTip"), testing::IsEmpty())
      << "the tip stands over the title and the rows";
  Release();
  Step(2);
  EXPECT_FALSE(player.IsShown("UICityInfo/ImgTip"));

  // The press is real, so the missing tip is the row's doing. The flag was missing from this row
  // as well.
  PressAt(player.Reach("UICityInfo/LeftRow_0003/BtnItem"));
  EXPECT_FALSE(player.IsShown("UICityInfo/ImgTip")) << "housing has no tip";
  Release();

  player.Tap("UICityInfo/Close");
  player.WaitUntilGone("UICityInfo");
  OpenReport();
  EXPECT_EQ(player.Text("UICityInfo/TextSatis"), said) << "the same judgement keeps its phrase";
  // The stored number stands for the judgement: 2 at 50%, and 3 at 51% in a later test. While it
  // stays the same, the stored phrase is used again.
  EXPECT_EQ(Preferences::GetInt("lastEvaluateConfigKey"), 2);
}

// A Chinese sentence that just fills the tip keeps its last words with it: its full stop hangs at the end of the line.
TEST_F(CityInfo, AJudgementThatFillsTheTipInChineseStaysOnOneLine) {
  // Set before the castle is entered, so the first start already reads Chinese and no restart is
  // needed.
  UAppliaction::SetKey("languageCode", "zh");
  EnterWithSatisfaction(50);
  OpenReport();
  PressAt(player.Reach("UICityInfo/LeftRow_0000/BtnItem"));
  ASSERT_TRUE(player.IsShown("UICityInfo/ImgTip"));
  // One line for the judgement and one for its sentence. A full stop pushed onto a line of its own
  // would make a third.
  EXPECT_EQ(player.Get<Text>("UICityInfo/TextTipDesc").Lines().lines.size(), 2) << "the judgement and its sentence";
  player.Screenshot("city_info_tip_zh");
  Release();
}

// The other side of the limit: 51 against the 50 of the first test, with a remembered phrase that
// must not be kept.
TEST_F(CityInfo, ContentPeopleNeedNoAttentionAndANewJudgementChoosesAPhraseOfItsOwn) {
  EnterWithSatisfaction(51);
  // Plants what an earlier opening at 50% could have left. The phrase 7 lies outside the 0 to 3
  // accepted below, so keeping it by mistake would show.
  Preferences::SetInt("lastEvaluateConfigKey", 2);
  Preferences::SetInt("lastEvaluateStrKey", 7);
  OpenReport();
  EXPECT_EQ(Row("LeftRow_0000", "TextValue"), "<color=#00B4FFFF>51%</color>");
  EXPECT_FALSE(player.IsShown("UICityInfo/LeftRow_0000/ImgFlg"));
  EXPECT_EQ(Row("LeftRow_0001", "TextName"), "Food supply") << "no food row of \"none\", so no food level";
  EXPECT_EQ(Preferences::GetInt("lastEvaluateConfigKey"), 3);
  const int phrase = Preferences::GetInt("lastEvaluateStrKey");
  EXPECT_TRUE(phrase >= 0 && phrase < 4) << phrase;
  player.Screenshot("city_info");

  player.Tap("UICityInfo/Close");
  player.WaitUntilGone("UICityInfo");
  // The judgement stays at 3 and just the phrase is lost. This shows that a new phrase is chosen
  // for a missing one too, not just for a changed judgement.
  Preferences::SetInt("lastEvaluateStrKey", -1);
  OpenReport();
  EXPECT_GE(Preferences::GetInt("lastEvaluateStrKey"), 0) << "a lost phrase is chosen again";
  EXPECT_TRUE(player.Text("UICityInfo/TextSatis").starts_with("The people say: "));
}

// The top bar's tip and the city report show the same two figures of the adventurers and the city, and call each by
// one name in either language.
TEST_F(CityInfo, TheTopBarAndTheReportNameSatisfactionAndReputationAlike) {
  // The names in English and then in Chinese, each pair in the order in which the bar is read
  // below.
  const std::pair<std::string, std::string> names[] = {{"Satisfaction", "Reputation"}, {"满意度", "声望"}};
  EnterWithSatisfaction(60);
  for (const char* language : {"en", "zh"}) {
    UAppliaction::SetKey("languageCode", language);
    // The castle was entered in another language, or in the default one, so the game is started
    // again for its texts to be read anew.
    player.Restart();
    player.Tap("UIPlayerInfo/BtnProsperityTip");
    player.WaitFor("UIPlayerInfo/ObjProspeityTip");
    // Copied while the tip is open, since it is closed before the report is opened.
    const std::pair<std::string, std::string> bar{player.Text("UIPlayerInfo/TextTipSatisfaction"),
                                                  player.Text("UIPlayerInfo/TextTipReputation")};
    PressKey(Key::kBack);
    player.WaitUntilGone("UIPlayerInfo/ObjProspeityTip");
    OpenReport();
    EXPECT_EQ(bar, std::pair(Row("LeftRow_0000", "TextName"), Row("RightRow_0000", "TextName"))) << language;
    // The comparison gives false or true, which picks entry 0 for "en" and 1 for "zh".
    EXPECT_EQ(bar, names[std::string_view(language) == "zh"]) << language;
    player.Screenshot(fmt::format("city_info_beside_the_bar_tip_{}", language));
    player.Tap("UICityInfo/Close");
    player.WaitUntilGone("UICityInfo");
  }
}

// Each icon of what the next city level opens, a building or a product, is named in a tip when it is tapped, a tip
// that stands on the screen, leaves the icon to be seen and goes by the back key; a raw good has no tip to show.
TEST_F(CityInfo, EachIconOfWhatTheNextLevelOpensIsNamedWhenTapped) {
  player.EnterCastle("ada");
  player.Tap("UIPlayerInfo/BtnShowCityInfoTip");
  // The starter city has level 1, so these are the changes from 1 to 2. They come from the game's
  // own generator, and the test takes icon number row to belong to change number row.
  const std::vector<LevelUpData> changes = InstituteLevelUpChangeDataGenerator::GenerateChangeData(1, 2);
  const auto is_product = [](const LevelUpData& change) {
    return change.itemData && change.itemData->Type == proto::IT_PRODUCT;
  };
  // Without a building and a product among the changes, the loop could pass without having tried
  // one of the two kinds of tip.
  ASSERT_TRUE(std::ranges::any_of(changes, [](const LevelUpData& change) { return bool(change.buildingData); }));
  ASSERT_TRUE(std::ranges::any_of(changes, is_product));
  const Box2 screen({0, 0}, Vec2(Screen::Size()));
  for (size_t row = 0; row < changes.size(); ++row) {
    const LevelUpData& change = changes[row];
    const std::string icon = fmt::format("UIPlayerInfo/Unlock_{:04}/ImgBuilding", row);
    player.Tap(icon);
    if (!change.buildingData && !is_product(change)) {
      // A tip could come a little after the tap, so its absence is checked after half a second and
      // not at once.
      StepSeconds(0.5);
      EXPECT_FALSE(player.IsShown("UUISimpleItemInfo/Tip")) << icon;
      continue;
    }
    player.WaitFor("UUISimpleItemInfo/Tip");
    // A change carries a building or an item. The name is a key, which Item turns into the text
    // that the tip has to show.
    const std::string name = change.buildingData ? change.buildingData->Name : change.itemData->Name;
    EXPECT_EQ(player.Text("UUISimpleItemInfo/Tip/Title"), UAppliaction::S().Item(name)) << icon;
    const Box2 tip = player.Get<UiRect>("UUISimpleItemInfo/Tip").ScreenBox();
    EXPECT_TRUE(screen.Contains(tip)) << icon;
    // A tip lying over its own icon would hide what it names.
    EXPECT_FALSE(tip.Overlaps(player.Get<UiRect>(icon).ScreenBox())) << icon;
    if (row == 0) player.Screenshot("city_tip_names_what_the_next_level_opens");
    // The back key closes the icon's tip and leaves the city's tip open under it.
    PressKey(Key::kBack);
    // The next icon stands in the city's tip, so this tip has to go while that one stays.
    player.WaitUntilGone("UUISimpleItemInfo/Tip");
    EXPECT_TRUE(player.IsShown("UIPlayerInfo/CityInfoTip")) << icon;
  }
}

// Measures the boxes of the report's parts on the screen at three shapes in both languages, and
// leaves pictures for what a box cannot tell.
TEST_F(CityInfo, TheReportFitsFromFourThirdsToTwentyOneNinthsInBothLanguages) {
  // 20 is well under the limit of 50, so at least the satisfaction row carries a flag for the
  // overlap check below to measure.
  EnterWithSatisfaction(20);
  for (const char* language : {"zh", "en"}) {
    UAppliaction::SetKey("languageCode", language);
    player.Restart();
    OpenReport(fmt::format("city_tip_leads_to_the_report_{}", language));
    // Width to height is about 2.37, 1.33 and 1.78: a very wide screen, a nearly square one and a
    // common phone between them.
    for (const Int2 size : {Int2(2560, 1080), Int2(1024, 768), Int2(1136, 640)}) {
      Screen::SetSize(size);
      player.Screenshot(fmt::format("city_info_{}_{}", language, size.x));
      const Box2 close = player.Get<UiRect>("UICityInfo/Close").ScreenBox();
      for (const Box2& part : player.TopBar()) EXPECT_FALSE(close.Overlaps(part)) << "the bar, at " << size.x;
      // The main screen's buttons below the bar, with their names.
      for (const char* group : {"UICastle/ObjTopBtnGroup", "UICastle/Bt_Setting"}) {
        // Takes just the active graphics, because a hidden one covers nothing even where the boxes
        // cross.
        for (const Ref<Graphic>& part : player.Find(group).GetAllInTree<Graphic>(Search::kActive)) {
          EXPECT_FALSE(close.Overlaps(part->Rect().ScreenBox())) << part->GetNode().Name() << " at " << size.x;
        }
      }
      // The number of rows is not fixed, so the loop runs until the first number that is not
      // shown. Rows without a flag are passed over.
      for (int row = 0; player.IsShown(fmt::format("UICityInfo/LeftRow_{:04}", row)); ++row) {
        const std::string path = fmt::format("UICityInfo/LeftRow_{:04}", row);
        if (!player.IsShown(path + "/ImgFlg")) continue;
        const Box2 flag = player.Get<UiRect>(path + "/ImgFlg").ScreenBox();
        EXPECT_FALSE(flag.Overlaps(player.Get<UiRect>(path + "/TextValue").ScreenBox())) << "the flag covers " << path;
      }
    }
    // The size belongs to the screen and not to the report, so it would otherwise carry over into
    // the next language.
    Screen::SetSize(Screen::kDefaultSize);
    player.Tap("UICityInfo/Close");
    player.WaitUntilGone("UICityInfo");
  }
}

}  // namespace
}  // namespace test
