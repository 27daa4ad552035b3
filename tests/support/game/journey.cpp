/*
 * Plays the game through its own screens and sets up what such a play needs. The harness prepares
 * config, assets and tables, which have to be in place before a launch, since Start hands the
 * config over and loads the first scene. From then on each action of the player runs frames until
 * its control is there and input is free, acts, and for taps runs on until the replies are in.
 * Waits that must succeed throw through WaitUntil, while those for input and replies just run out.
 * Expected words are English and are matched through the game's text tables when another language
 * is played.
 */
#include "support/game/journey.h"

#include <fstream>
#include <numeric>

#include "engine/canvas/canvas.h"
#include "engine/canvas/drawing/canvas_tree.h"
#include "engine/canvas/graphics/graphic.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/canvas/text/text.h"
#include "engine/platform/device.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "game/avatar/figure/avatar_ui.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/core/app/framework/text_table.h"
#include "game/core/time/timer_manager.h"
#include "game/data/models/building_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/ui/tips/uui_notify.h"
#include "game/ui/uui_manager.h"

namespace test {
namespace {

using namespace engine;

// A window has stopped moving by then.
constexpr double kOpeningSeconds = 0.5;
// A request that is not answered within this time is one that the test holds back.
constexpr double kReplySeconds = 0.5;

// The same on every machine, and good enough for the highest quality level.
void UseTestDevice() {
  Device& device = Global<Device>();
  device.memory_megabytes = 8192;
  device.processor_count = 8;
}

// A format's words between the places that it fills in.
std::vector<std::string_view> Fragments(std::string_view format) {
  std::vector<std::string_view> fragments;
  // "Lv {0} of {1}" gives "Lv ", " of " and an empty last fragment. There is at least one
  // fragment, so front() and back() are valid for callers, and a single one means that nothing is
  // filled in. A '{' that is not closed stays in the last fragment as plain text.
  for (size_t at = 0;;) {
    const size_t open = format.find('{', at);
    const size_t close = open == std::string_view::npos ? open : format.find('}', open);
    fragments.push_back(format.substr(at, close == std::string_view::npos ? close : open - at));
    if (close == std::string_view::npos) return fragments;
    at = close + 1;
  }
}

// Whether a text, filled in as it may be, has the words of a format in it so.
bool FitsFormat(std::string_view text, std::string_view format, Player::Wording wording) {
  const std::vector<std::string_view> fragments = Fragments(format);
  if (wording != Player::Wording::kPart && !text.starts_with(fragments.front())) return false;
  if (wording == Player::Wording::kWhole && !text.ends_with(fragments.back())) return false;
  size_t at = 0;
  for (const std::string_view fragment : fragments) {
    // Each fragment is looked for after the end of the one before, so they must come in order and
    // cannot overlap: "aba" does not fit "ab{}ba", though it starts and ends right. Taking the
    // earliest place leaves the most room for the rest. An empty fragment is found at once.
    if ((at = text.find(fragment, at)) == std::string_view::npos) return false;
    at += fragment.size();
  }
  return true;
}

// Figures, as a test spells them, stand for whatever a format fills in.
std::string WithPlacesForFigures(std::string_view text) {
  constexpr std::string_view kPlace = "{}";
  std::string plain;
  for (size_t at = 0; at < text.size(); ++at) {
    const size_t close = text[at] == '{' ? text.find('}', at) : std::string_view::npos;
    // The cast matters for texts beyond ASCII, whose bytes may be negative as char, which
    // std::isdigit does not allow. A '{' without its '}' is copied like any other character.
    if (close == std::string_view::npos && !std::isdigit(static_cast<unsigned char>(text[at]))) {
      plain += text[at];
      continue;
    }
    // A run of digits or places becomes one place: in "Lv 12" the 1 adds "{}" and the 2 finds it
    // there already. "Lv {0}" also becomes "Lv {}", so the two compare equal.
    if (!plain.ends_with(kPlace)) plain += kPlace;
    if (close != std::string_view::npos) at = close;
  }
  return plain;
}

bool Has(std::string_view text, std::string_view words, Player::Wording wording) {
  switch (wording) {
    case Player::Wording::kWhole:
      return text == words;
    case Player::Wording::kStart:
      return text.starts_with(words);
    case Player::Wording::kPart:
      return text.find(words) != std::string_view::npos;
  }
  return false;
}

// Whether a format, filled in, may read as these words: they are in it, or it is in them with what it fills in.
bool Says(std::string_view format, std::string_view words, Player::Wording wording) {
  if (Has(format, words, wording)) return true;
  const std::vector<std::string_view> fragments = Fragments(format);
  // Counts the characters that the format itself brings. They must make up at least half of the
  // words, or a format that is nearly all places would match almost anything. "Hire {}" brings 5,
  // enough for "Hire Bob" with 8 but not for "Hire Bartholomew" with 16.
  const size_t literal = std::accumulate(fragments.begin(), fragments.end(), size_t{0},
                                         [](size_t sum, std::string_view fragment) { return sum + fragment.size(); });
  return fragments.size() > 1 && 2 * literal >= words.size() && FitsFormat(words, format, Player::Wording::kWhole);
}

}  // namespace

Player::Player(JourneyHarness& game) : UiDriver(game), game_(game) {}

void Player::Launch(std::string account) { Start(std::move(account), "Start"); }

void Player::LaunchScene(std::string first_scene) { Start({}, std::move(first_scene)); }

void Player::Start(std::string account, std::string first_scene) {
  // Empty only before the first launch, so each later one restarts the engine first.
  if (come_back_) game_.RestartEngine();
  // Set before the scene is loaded. LogIn and EnterCastle put their own step in its place once
  // this call has returned, so the outermost one is what Restart repeats. The strings are captured
  // by value, as they must outlive this call.
  come_back_ = [=, this] { Start(account, first_scene); };
  // The next launch may be in another language, so Translations has to load both tables anew.
  english_.reset();
  played_.reset();
  UseTestDevice();
  // Handed over at each launch, so what a test changes in the harness's config holds from the next
  // launch on.
  Global<game::AppConfig>() = game_.config;
  PlatformServices::Install(std::make_unique<DesktopServices>(account, "test"));
  if (!Scenes::LoadNow(first_scene)) throw std::runtime_error("the first scene cannot be loaded");
  game_.Step();
}

void Player::LogIn(std::string account) {
  Launch(account);
  // Must come after Launch, which has just set a step that leads only to the first scene.
  come_back_ = [=, this] { LogIn(account); };
  WaitUntil("the login", [] { return JourneyHarness::Net().HaveAdmission && JourneyHarness::Root().GetGate(); });
}

void Player::EnterCastle(std::string account) {
  LogIn(account);
  come_back_ = [=, this] { EnterCastle(account); };
  WaitForCastle();
}

void Player::WaitForCastle() {
  WaitUntil("the castle", [] {
    // Looked up again in each frame, as the castle's gate takes its place only some time after the
    // login. The castle counts as there when its set-up is complete and the loading window has
    // gone.
    const Ref<game::CastleGate> castle = game::UAppliaction::Get<game::CastleGate>();
    return castle && castle->InitCompleted() && !game::UUIManager::S().GetUIWindowByName("UUILoading");
  });
  WaitForInput();
  WaitForReplies();
}

// Needs an earlier launch, since calling an empty std::function throws. The copy keeps the closure
// and its captured account alive while Start assigns a new one to the member.
void Player::Restart() {
  const auto come_back = come_back_;  // it replaces itself
  come_back();
}

void Player::Tap(std::string_view path) {
  WaitFor(path);
  WaitForInput();
  // Found anew, because the frames that passed while waiting for input may have replaced the node.
  Tap(Find(path));
}

void Player::Tap(Node& node) {
  // Keeps the node alive through the frames that run before the tap.
  const Ref<Node> target = node;
  WaitForInput();
  UiDriver::Tap(*target);
  WaitForReplies();
}

void Player::ChooseCandidate(std::string_view name) {
  WaitFor("UIAssignRisker/Candidate_0000");
  game_.StepSeconds(0.5f);
  for (int row = 0;; ++row) {
    const std::string path = fmt::format("UIAssignRisker/Candidate_{:04}", row);
    // Rows are numbered from 0000 without a gap, so the first that is not shown ends the list.
    if (!IsShown(path)) throw std::runtime_error(fmt::format("{} is not a candidate", name));
    // A prefix is enough, so "Ann" also takes an "Anna" who stands higher in the list.
    if (Reads(Text(path + "/TextName"), name, Wording::kStart)) return Tap(path + "/SelectRiskerBtn");
  }
}

bool Player::FigureClippedTo(std::string_view portrait) const {
  engine::Node& frame = Find(portrait);
  const std::vector<Ref<game::AvatarUI>> figures = frame.GetAllInTree<game::AvatarUI>();
  if (figures.size() != 1) throw std::runtime_error(fmt::format("{} figures in {}", figures.size(), portrait));
  const engine::Box2 box = frame.Get<engine::UiRect>()->ScreenBox();
  const engine::Vec4 clip = figures[0]->RectClip;  // left, bottom, right, top
  // The clip must contain the whole box, and equal edges pass. For a portrait from 100 to 200
  // across, a clip from 90 to 200 will do, while one from 110 cuts its left side.
  return clip.x <= box.min.x && clip.y <= box.min.y && clip.z >= box.max.x && clip.w >= box.max.y;
}

void Player::TapBuilding(int64_t building_id) {
  const Ref<game::CastleBuildingView> view = game::CastlePerceptionView::S().FindBuilding(building_id);
  const Ref<game::CastleGate> gate = game::UAppliaction::Get<game::CastleGate>();
  if (!view || !gate) throw std::runtime_error(fmt::format("no building {} in the castle", building_id));
  // Worked out at each call, since every drag moves the camera and with it the building's place on
  // the screen.
  const auto on_screen = [&] {
    return Vec2(gate->CameraControllor()->CastleCamera->WorldToScreen(view->WorldCenter()));
  };
  const Vec2 middle = Vec2(engine::Screen::Size()) * 0.5f;
  constexpr int kMostDrags = 6;
  constexpr float kNear = 120, kLongestDrag = 300;
  for (int drag = 0; drag < kMostDrags && glm::distance(on_screen(), middle) > kNear; ++drag) {
    // Held to 300 pixels on each axis, so a building further off takes several drags.
    const Vec2 shift = glm::clamp(middle - on_screen(), Vec2(-kLongestDrag), Vec2(kLongestDrag));
    WaitForInput();
    // The pointer moves by half of the shift, evenly about the middle. With the building 400
    // pixels left of it, the shift is 300 and the drag runs from 75 left to 75 right. What remains
    // is measured again in the next round, until it is within 120 pixels or six drags are done.
    game_.Drag(middle - shift * 0.25f, middle + shift * 0.25f, 12);
    game_.StepSeconds(1);
  }
  WaitForInput();
  game_.TapAt(on_screen());
  WaitForReplies();
  game_.StepSeconds(1);
}

void Player::TapRisker(int64_t risker_id) {
  constexpr int kMostTries = 10;
  // A figure may walk out from under a tap, so the tap is repeated, and after ten tries this
  // returns whether or not the panel has come. With the panel already open nothing is tapped.
  for (int attempt = 0; attempt < kMostTries && !IsShown("UIRiskerMonsterFightInfo"); ++attempt) {
    // Looked up in each try, as frames have run since the last one.
    const Ref<game::CastleRiskerView> view = game::CastlePerceptionView::S().FindOne<game::CastleRiskerView>(
        [&](const game::CastleRiskerView& each) { return each.Id() == risker_id; });
    const Ref<game::CastleGate> gate = game::UAppliaction::Get<game::CastleGate>();
    if (!view || !gate) throw std::runtime_error(fmt::format("no adventurer {} in the castle", risker_id));
    const Ref<Node> body = view->GetBone(game::BoneType::BODY);
    // Without a body bone the node's own position has to do.
    const Vec3 place = body ? body->Position() : view->GetNode().Position();
    WaitForInput();
    game_.TapAt(Vec2(gate->CameraControllor()->CastleCamera->WorldToScreen(place)));
    WaitForReplies();
    game_.StepSeconds(1);
  }
}

Ref<Node> Player::WaitForThePromotionStar() {
  Ref<Node> star;
  WaitUntil("the star over the town hall", [&] {
    // The search below needs the canvas to be there, so until then the answer is simply no.
    if (!IsShown("CanvasTip")) return false;
    for (const Ref<Image>& image : Find("CanvasTip").GetAllInTree<Image>()) {
      // The sprite decides, since the node's name alone does not tell the star from another icon.
      // If several match, the last one found is returned.
      if (image->GetNode().Name() == "ItemIcon" && image->GetSprite() && image->GetSprite()->Name() == "🌟") {
        star = Ref<Node>(&image->GetNode());
      }
    }
    return bool(star);
  });
  return star;
}

// Unlike Tap, this does not wait for the server afterwards.
void Player::TypeInto(std::string_view path, std::string_view text) {
  WaitFor(path);
  WaitForInput();
  UiDriver::TypeInto(path, text);
}

std::string Player::Text(std::string_view path) {
  WaitFor(path);
  return TextOf(path);
}

Node& Player::WaitFor(std::string_view path, double seconds) {
  WaitUntil(fmt::format("\"{}\" to be shown", path), [&] { return IsShown(path); }, seconds);
  // The plain reference does not keep the node alive; a caller that runs more frames should hold
  // it in a Ref, as Tap does.
  return Find(path);
}

void Player::WaitUntilGone(std::string_view path, double seconds) {
  WaitUntil(fmt::format("\"{}\" to go", path), [&] { return !IsShown(path); }, seconds);
}

void Player::WaitForText(std::string_view words, double seconds) {
  WaitUntil(fmt::format("the words \"{}\"", words), [&] { return ShowsText(words); }, seconds);
}

bool Player::ShowsText(std::string_view words) const {
  // Worked out once for all the texts on the screen, because it goes through the whole language
  // table.
  const std::vector<std::string> translations = Translations(words, Wording::kPart);
  return std::ranges::any_of(FindComponents<engine::Text>(), [&](const Ref<engine::Text>& text) {
    const std::string& shown = text->GetText();
    return shown.find(words) != std::string::npos || std::ranges::any_of(translations, [&](const std::string& format) {
             return FitsFormat(shown, format, Wording::kPart);
           });
  });
}

bool Player::Reads(std::string_view shown, std::string_view english, Wording wording) const {
  // The English words are tried as they stand first, so names and the like that are in no table
  // can still match in another language.
  return Has(shown, english, wording) || std::ranges::any_of(Translations(english, wording), [&](const auto& format) {
           return FitsFormat(shown, format, wording);
         });
}

std::vector<std::string> Player::Translations(std::string_view english, Wording wording) const {
  game::UAppliaction& game = JourneyHarness::Root();
  if (game.Language == "en") return {};
  // Loaded at the first need and kept until the next launch, which is why a const method can fill
  // them.
  if (!english_) {
    english_ = std::make_unique<game::TextTable>();
    english_->Load(game.Configs().Item("Language"), "en");
    played_ = std::make_unique<game::TextTable>();
    played_->Load(game.Configs().Item("Language"), game.Language);
  }
  // Both sides get the same places, so the words "Lv 3" meet a table text "Lv {0}".
  const std::string words = WithPlacesForFigures(english);
  std::vector<std::string> translations;
  for (const auto& [key, text] : english_->All()) {
    const auto translation = played_->Find(key);
    // The tables write a line break as a backslash and an n, which must become a real one to
    // compare with shown text. Several keys may share the same English, and each adds its
    // translation. A key without one in the played language is passed over.
    if (translation && Says(WithPlacesForFigures(ReplaceAll(text, "\\n", "\n")), words, wording)) {
      translations.push_back(ReplaceAll(*translation, "\\n", "\n"));
    }
  }
  return translations;
}

std::vector<engine::Box2> Player::TopBar() const {
  std::vector<engine::Box2> parts;
  for (const std::string_view group :
       {"UIPlayerInfo/ObjPlayerInfo", "UIPlayerInfo/Internship", "UIPlayerInfo/PlayerBaseInfo", "UIPlayerInfo/Wealth",
        "UIPlayerInfo/ObjDayTime"}) {
    if (IsShown(group)) parts.push_back(Find(group).Get<engine::UiRect>()->ScreenBox());
  }
  return parts;
}

std::vector<engine::Box2> Player::NoticePlates() const {
  std::vector<engine::Box2> plates;
  for (const Ref<game::UUINotify>& notice : game::UUIManager::S().LiveTips<game::UUINotify>()) {
    const Ref<Node> plate = notice->Root()->FindBelow("Image");
    // A notice can still be live while it is wholly faded out.
    if (plate->Get<engine::CanvasGroup>()->Alpha() > 0) plates.push_back(plate->Get<engine::UiRect>()->ScreenBox());
  }
  return plates;
}

std::vector<std::string> Player::DrawnOver(std::string_view path) {
  const Node& below = Find(path);
  const Box2 box = JourneyHarness::ShownBox(Find(path));
  // The first part of the path names the node that has the canvas; a path without a slash is that
  // node itself.
  engine::CanvasTree& tree = Find(path.substr(0, path.find('/'))).Get<engine::Canvas>()->Tree();
  // Brings the entries up to date before they are walked in their order of drawing.
  tree.Refresh();
  std::vector<std::string> over;
  std::optional<int> after;
  for (int index = 0; index < std::ssize(tree.Entries()); ++index) {
    const engine::CanvasEntry& entry = tree.Entries()[index];
    // The node's own parts are not over it. If it stands at index 4 and its end is 7, then 5 and 6
    // are passed over and counting begins at 7. A node that is not among the entries leaves the
    // result empty.
    if (entry.node.get() == &below) after = entry.end;
    if (!after || index < *after || !entry.graphic || !entry.rect || entry.graphic.As<engine::HitArea>()) continue;
    if (entry.tint.a <= 0 || !entry.graphic->IsEnabled()) continue;
    if (entry.rect->ScreenBox().Overlaps(box)) over.push_back(entry.node->Path());
  }
  return over;
}

void Player::WaitUntil(std::string_view what, const std::function<bool()>& condition, double seconds) {
  if (!game_.StepUntil(condition, seconds)) throw std::runtime_error(fmt::format("waited in vain for {}", what));
}

// A block that stays is left for the tap to run into, since the tutorial lets some taps through.
// A tap that closed its window guards its spot for as long as a double tap takes; a person's next move comes after.
void Player::WaitForInput() {
  // Null when there is no such node, and then only the input block counts.
  const Ref<Node> guard = game::UUIManager::S().GetNode().FindBelow("TapGuard");
  std::ignore = game_.StepUntil(
      [&] { return !game::UUIManager::S().IsInputBlocked() && !(guard && guard->IsActive()); }, kPatience);
}

void Player::WaitForReplies() {
  // A tap's request goes out in a frame, so without this one nothing might be pending yet and the
  // wait would end too soon.
  game_.Step();
  std::ignore = game_.StepUntil([] { return !JourneyHarness::Net().HasPendingRequests(); }, kReplySeconds);
  // Gives the windows a frame to take in what was answered.
  game_.Step();
}

void Player::Screenshot(std::string_view name) {
  game_.StepSeconds(kOpeningSeconds);
  game_.EngineHarness::Screenshot(name);
  // Checked after the picture is saved, so a failure has its picture to look at, and the test goes
  // on.
  EXPECT_THAT(TextFaults(), testing::IsEmpty()) << "in the screenshot " << name;
}

engine::Vec2 JourneyHarness::OnScreen(engine::Vec3 world) {
  const Ref<game::CastleCameraControllor> camera = game::CastleCameraControllor::CurrentControllor();
  if (!camera) throw std::runtime_error("no castle or map is up");
  const engine::Vec3 seen = camera->CastleCamera->WorldToScreen(world);
  // A point behind the camera gets screen coordinates too; only its depth tells it apart.
  EXPECT_GT(seen.z, 0) << "in front of the camera";
  return {seen.x, seen.y};
}

engine::Box2 JourneyHarness::ShownBox(engine::Node& root) {
  std::optional<Box2> seen;
  for (const Ref<Graphic>& part : root.GetAllInTree<Graphic>(Search::kActive)) {
    Box2 box = part->Rect().ScreenBox();
    // What an enabled clip mask above it cuts away, such as the rows of a list scrolled out of its view, is not shown.
    for (Ref<engine::Node> above = part->GetNode().Parent(); above; above = above->Parent()) {
      const Ref<engine::ClipMask> mask = above->Get<engine::ClipMask>();
      if (!mask || !mask->IsEnabled()) continue;
      const Box2 clip = mask->Rect().ScreenBox();
      // Keeps what both boxes share: a row from 0 to 100 under a mask from 40 to 300 leaves 40 to
      // 100. The walk goes on past the root, since a mask above it cuts as well.
      box = {glm::max(box.min, clip.min), glm::min(box.max, clip.max)};
    }
    // A part wholly outside a mask comes out with its ends crossed, as 150 to 100 for a row from 0
    // to 100 under a mask from 150, and would spoil the union.
    if (box.max.x <= box.min.x || box.max.y <= box.min.y) continue;
    // The first part sets the box; starting from a zero box would draw the screen's origin into
    // it.
    seen = seen ? Box2{glm::min(seen->min, box.min), glm::max(seen->max, box.max)} : box;
  }
  return seen.value_or(Box2{});
}

void JourneyHarness::PutOneLineAtWork(int64_t building, int64_t risker, int32_t item, double seconds_left) {
  const Shared<game::BuildingInfoData> record = game::PlayerDataManager::S().GetBuildingById(building);
  if (!record) throw std::runtime_error("the store has no such building");
  record->MutableInfo().set_production_risker_id(risker);
  game::Records<proto::BuildingProductionInfo> lines;
  proto::BuildingProductionInfo& line = *lines.Add();
  line.set_building_id(building);
  line.set_index(1);
  line.set_item_id(item);
  line.set_building_producter_status(proto::PRODUCTER);
  // In milliseconds on the server's clock, so 1.5 seconds left adds 1500.
  line.set_end_time(game::TimerManager::S().ServerTick().TotalMilliseconds() +
                    static_cast<int64_t>(seconds_left * 1000));
  record->SetProduceList(lines);
}

JourneyHarness::JourneyHarness()
    : config(game::AppConfig::Read(SourceFolder() / "content" / game::AppConfig::kFileName)),
      key_listener_([this](LogLevel, std::string_view message) {
        // The key is whatever follows the note in the log message, and the set keeps it once
        // however often it is missed. The listener is declared after the set and so is destroyed
        // before it.
        constexpr std::string_view kNote = game::TextTable::kMissingKeyNote;
        if (message.starts_with(kNote)) missing_keys_.emplace(message.substr(kNote.size()));
      }) {
  // The server belongs to the base class and so already exists here, with its addresses known.
  config.SetServer(server.Address(), server.ServerListUrl(), server.ChatUrl());
  // The shipped lessons would lead every new player by the hand; a journey that plays them asks for them.
  WriteAsset(kLessonList, R"([{"files": []}])");
  // For a look at every screen in another language: the game starts in it, and the shots go to a folder of their own.
  if (const char* language = std::getenv(kShotsLanguageVariable); language && *language) {
    game::UAppliaction::SetKey(game::UAppliaction::kLanguageCodeKey, language);
    shots_folder_ /= language;
  }
}

void JourneyHarness::WithTheShippedLessons() {
  std::ifstream shipped(SourceFolder() / "content" / kLessonList);
  WriteAsset(kLessonList, std::string(std::istreambuf_iterator<char>(shipped), {}));
}

// Both ends may be reading `tables_`, whose own end touches a global.
JourneyHarness::~JourneyHarness() {
  StopEngine();
  server.Stop();
  tables_.reset();
  DestroyGlobals();
  // Looked at last, so keys missed while things shut down count too. A test that expects some
  // takes them out with TakeMissingKeys.
  EXPECT_THAT(missing_keys_, testing::IsEmpty()) << "these keys have no text";
}

void JourneyHarness::SetTableFile(std::string_view name, std::string json) {
  // The client reads the table as an asset and the server gets it from `tables_`, so both must
  // have the same text. This line copies it, and so has to come before the move below.
  WriteAsset(fmt::format("Configs/{}", name), json);
  if (!tables_) tables_.emplace();
  server.UseTables(tables_->SetFile(name, std::move(json)));
}

}  // namespace test
