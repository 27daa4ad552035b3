// The whole game, played as a person plays it. docs/testing.md says how to write a journey.
#pragma once

#include <optional>
#include <set>

#include "game/core/app/framework/app_config.h"
#include "game/core/app/framework/text_table.h"
#include "game/core/app/u_appliaction.h"
#include "support/engine/ui_driver.h"
#include "support/game/network_harness.h"
#include "support/game/test_tables.h"

namespace test {

class JourneyHarness;

// The person at the screen. Each action waits, as a person would, until its control has come and takes input, and
// afterwards until the server has answered. What cannot be done throws, which ends the test.
class Player : public UiDriver {
 public:
  explicit Player(JourneyHarness& game);

  // Starts the game as the launcher does; with an account, as its --account does.
  void Launch(std::string account = {});
  // Starts in another first scene, as the launcher's --start does.
  void LaunchScene(std::string first_scene);
  // Launches with that account, and waits until the login has been answered.
  void LogIn(std::string account);
  // The same, and on until the castle is there and takes input.
  void EnterCastle(std::string account);
  void WaitForCastle();
  // Quits and starts again on the same home folder. An account that was logged in is logged in again.
  void Restart();

  void Tap(std::string_view path);
  void Tap(engine::Node& node);
  // Drags the castle's ground until the building stands in the middle of the screen, and taps it.
  void TapBuilding(int64_t building_id);
  // Taps the adventurer's figure in the castle, where it is drawn, until its panel has come.
  void TapRisker(int64_t risker_id);
  // Taps a dialog that has opened through to its last line, until it has gone.
  void ReadTheDialog();
  // The star that shines over the town hall once the city can be promoted, when it has come.
  engine::Ref<engine::Node> WaitForThePromotionStar();
  // Chooses, in the assignment window, the first candidate whose name begins so.
  void ChooseCandidate(std::string_view name);
  // Whether the one figure drawn in a portrait is clipped to no less than the portrait where it is now.
  bool FigureClippedTo(std::string_view portrait) const;
  void TypeInto(std::string_view path, std::string_view text);
  std::string Text(std::string_view path);

  // Until the node is shown, or is gone.
  engine::Node& WaitFor(std::string_view path, double seconds = kPatience);
  void WaitUntilGone(std::string_view path, double seconds = kPatience);
  // Until a text that is shown anywhere, as in a notice, contains these words.
  void WaitForText(std::string_view words, double seconds = kPatience);
  bool ShowsText(std::string_view words) const;
  // How English words stand in a shown text: as the whole of it, at its start or anywhere in it.
  enum class Wording { kWhole, kStart, kPart };
  // Whether a shown text says these English words. When the game is played in another language, it may instead say
  // what a text of the game whose English is so says in that language, whatever it fills in.
  bool Reads(std::string_view shown, std::string_view english, Wording wording = Wording::kWhole) const;
  // The groups of controls of the bar at the top of the castle's screen, in pixels; none where it is not shown.
  std::vector<engine::Box2> TopBar() const;
  // The plates of the notices that can be seen, in pixels.
  std::vector<engine::Box2> NoticePlates() const;
  // The parts that the node's window draws after it and that can be seen over what it shows, by their paths.
  std::vector<std::string> DrawnOver(std::string_view path);
  void WaitUntil(std::string_view what, const std::function<bool()>& condition, double seconds = kPatience);
  // Until input is free, as a person's next move comes once the game takes it.
  void WaitForInput();

  // Saves build/shots/<name>.png once windows have had time to open, and fails for any text that does not fit.
  void Screenshot(std::string_view name);

 private:
  static constexpr double kPatience = 10;

  void Start(std::string account, std::string first_scene);
  void WaitForReplies();
  // The texts, in the language that is played, of those whose English text has these words so.
  std::vector<std::string> Translations(std::string_view english, Wording wording) const;

  JourneyHarness& game_;
  // Takes the player back to where the last launch led.
  std::function<void()> come_back_;
  // The English texts and those of the language that is played, while that is another.
  mutable std::unique_ptr<game::TextTable> english_;
  mutable std::unique_ptr<game::TextTable> played_;
};

class JourneyHarness : public NetworkHarness {
 public:
  // A language code, such as zh, in which every journey then starts, saving its shots to build/shots/<code>.
  static constexpr const char* kShotsLanguageVariable = "CASTELLAN_SHOTS_LANGUAGE";

  JourneyHarness();
  ~JourneyHarness() override;

  static game::UAppliaction& Root() { return game::UAppliaction::S(); }
  // Where a point of the world shows through the camera of the castle or map that is up.
  static engine::Vec2 OnScreen(engine::Vec3 world);
  // The box round all that a node and those below it show, in pixels, within their clip masks; empty where nothing
  // shows.
  static engine::Box2 ShownBox(engine::Node& root);
  // In the store only, as the server's records would have it: the production building works with that adventurer,
  // on one line that makes the item for so many seconds more.
  static void PutOneLineAtWork(int64_t building, int64_t risker, int32_t item, double seconds_left);

  // The tutorial as it is shipped; journeys play without it unless they call this before the launch.
  void WithTheShippedLessons();

  // Replaces a table for the client and the server. Before the launch.
  template <class Row>
  void SetTable(std::string json) {
    SetTableFile(game::TableStore::GetFileName<Row>(), std::move(json));
  }
  // The keys that were looked up and have no text. Any that a test does not take fail it.
  std::set<std::string> TakeMissingKeys() { return std::exchange(missing_keys_, {}); }

  // What the next launch reads: the shipped file, with the test server's addresses.
  game::AppConfig config;
  Player player{*this};

 private:
  static constexpr std::string_view kLessonList = "GuideConfigs/guide.json";

  void SetTableFile(std::string_view name, std::string json);

  std::optional<TestTables> tables_;
  std::set<std::string> missing_keys_;
  engine::LogListener key_listener_;
};

class Journey : public testing::Test, public JourneyHarness {};

}  // namespace test
