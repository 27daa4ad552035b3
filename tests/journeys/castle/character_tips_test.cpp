/*
 * Draws each kind of tip with the fullest content it is given, takes a picture of it and checks
 * its words. A coroutine redraws the tip in every frame and shares its id with the test, which
 * reads the texts through that id. Clearing the shared flag ends the drawing, and the tip must
 * then vanish by itself.
 */
#include "game/castle/tips/character_tips.h"

#include "engine/canvas/ui.h"
#include "engine/scene/coroutine.h"
#include "game/castle/tips/screen_tips.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/time/timer_manager.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/ui/tips/uui_tip_npc_mark.h"
#include "game/ui/uui_manager.h"
#include "game/ui/uui_tip_drawer.h"
#include "support/game/journey.h"

namespace test {
namespace {

using namespace game;
using CharacterTips = Journey;
using Drawing = std::function<int(int id, Vec3 view_point)>;

// A tip lives only while it is drawn in every frame, as the views over people draw theirs. The people of the castle
// draw tips of their own meanwhile; `id` tells this one apart.
engine::Coroutine DrawEachFrame(Drawing draw, std::shared_ptr<bool> drawing, std::shared_ptr<int> id) {
  // The id starts at -1, for no tip yet, and what draw returns is passed in again on the next
  // frame, so one tip lives on instead of a new one each time.
  for (*id = -1; *drawing; co_await engine::NextFrame()) *id = draw(*id, {0.5f, 0.5f, 10});
}

// Gives the active texts only. The list is empty when the tip is gone or is not of type T.
template <class T>
std::vector<std::string> TextsOfTip(int id) {
  std::vector<std::string> texts;
  if (const Ref<T> tip = UUIManager::S().TryToGetTip<T>(id)) {
    for (const Ref<Text>& text : tip->Root()->template GetAllInTree<Text>()) {
      if (text->GetNode().IsActive()) texts.push_back(text->GetText());
    }
  }
  return texts;
}

// Length is measured in bytes, and the result is empty when there are no riskers.
std::string LongestName() {
  std::string longest;
  for (const auto& risker : PlayerDataManager::S().AllRisker()) {
    if (risker->Name.size() > longest.size()) longest = risker->Name;
  }
  return longest;
}

// The tips that stand over the people of the castle, each at its fullest, fit their frames in the player's language
// and show no key in place of words.
TEST_F(CharacterTips, EachFitsInThePlayersLanguage) {
  player.EnterCastle("ada");
  const std::string name = LongestName();
  ASSERT_FALSE(name.empty());
  // Milliseconds since the epoch by the server's clock, as the collecting tip takes its start and
  // end.
  const int64_t now = (TimerManager::S().ServerTime() - DateTime::Epoch()).Ticks / TimeSpan::kTicksPerMillisecond;
  const int64_t hours = 10LL * 60 * 60 * 1000;
  UAppliaction& app = UAppliaction::S();
  // An empty `expected` means that the words are not compared and the picture alone shows the tip.
  // The drawings refer to locals of this test, so each must have ended before the test returns.
  struct Case {
    const char* shot;
    Drawing draw;
    std::function<std::vector<std::string>(int id)> texts;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"tip_name_bar",
       [&](int id, Vec3 at) { return UUITipDrawer::S().DrawNameBar(id, name, at); },
       TextsOfTip<UUITipNameBar>,
       {name}},
      {"tip_skill_name",
       [](int id, Vec3 at) { return UUITipDrawer::S().DrawReleaseSkillName(id, "Skill_FireRing_Name", at); },
       TextsOfTip<UUITipRelaseSkillName>,
       {app.Item("Skill_FireRing_Name")}},
      {"tip_collecting",
       [&](int id, Vec3 at) { return UUITipDrawer::S().DrawCollect(id, now, now + hours, at, true); },
       TextsOfTip<UUITipCollect>,
       {}},
      {"tip_damage",
       [](int id, Vec3 at) { return UUITipDrawer::S().DrawDamage(id, 999'999, at); },
       TextsOfTip<UUITipDamage>,
       {"999,999"}},
      {"tip_npc_mark",
       [](int id, Vec3 at) { return UUITipDrawer::S().DrawNpcTip(id, NpcMark::EMarkState::QuestionSuccess, at); },
       TextsOfTip<UUITipNpcMark>,
       {}},
      {"tip_mind",
       [](int id, Vec3 at) { return UUITipDrawer::S().DrawMind(id, "Life_Muse_Bold", Vec2(at)); },
       TextsOfTip<UUIReadingMind>,
       {app.Item("Life_Muse_Bold")}},
      {"tip_new_world",
       [](int id, Vec3 at) { return UUITipDrawer::S().DrawUUITipGuideBtn(id, at); },
       TextsOfTip<UUITipGuideBtn>,
       {app.Item("UI_NewWorld_Open")}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.shot);
    const auto drawing = std::make_shared<bool>(true);
    const auto id = std::make_shared<int>(-1);
    app.StartWork(DrawEachFrame(each.draw, drawing, id));
    // The coroutine has to run before the id names a real tip.
    Step(2);
    if (!each.expected.empty()) EXPECT_EQ(each.texts(*id), each.expected);
    player.Screenshot(each.shot);
    *drawing = false;
    // Lets the coroutine see the cleared flag and finish, and gives the undrawn tip a frame to be
    // removed.
    Step(2);
    EXPECT_FALSE(UUIManager::S().TryToGetTip<UUITip>(*id)) << "gone once it is no longer drawn";
  }
}

}  // namespace
}  // namespace test
