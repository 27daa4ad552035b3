// The adventurers' half at its largest, each drawn at the phone's size against the bare program that draws the same:
// the roster of 2,000 adventurers scrolls at 30 frames a second; a cutscene of the story plays at 30; the chat window,
// with 10,000 messages come and more arriving, stays at 30. A commission's fight of 20 adventurers against 20 monsters
// costs the main thread at most a quarter of the 1/30 s frame, its simulation and its stage, drawing aside.
#include <benchmark/benchmark.h>

#include "bench/support/frames.h"
#include "bench/support/ratios.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/commission/commission_controllers.h"
#include "game/commission/commission_info_data.h"
#include "game/commission/commission_manager.h"
#include "game/core/json/json_tool.h"
#include "game/risker/windows/roster/ui_adventurer_list.h"
#include "game/social/chat/chat_data_manager.h"
#include "game/social/chat/chat_manager.h"
#include "game/story/cutscene_mgr.h"
#include "game/ui/uui_manager.h"
#include "server/rules/commissions/commission_kinds.h"
#include "server/rules/riskers/riskers.h"
#include "support/game/journey.h"
#include "support/server/chat_socket.h"
#include "support/server/starter_ids.h"
#include "support/server/test_client.h"

namespace bench {
namespace {

constexpr int kFounders = 8;

// Takes what the harness collected and the benchmark does not judge, so that nothing fails on leaving.
void Forget(test::JourneyHarness& game) {
  std::ignore = game.log.TakeErrors();
  std::ignore = game.TakeMissingKeys();
}

// The heroes' window over a castle of 2,000 adventurers, scrolled as far down as a finger moves it in a frame, every
// frame, and from the bottom back to the top: each frame lines come into sight and others are recycled. Held still, it
// shows what the castle behind it costs, which lives on while the window is open.
void ScrollTheRoster(benchmark::State& state) {
  const int people = static_cast<int>(state.range(0));
  const bool scrolling = state.range(1) != 0;
  test::JourneyHarness game;
  game.server.Seed("ada").With([&](server::Context& context) {
    for (int i = context.player.riskers_size(); i < people; ++i) server::AddRisker(context, i % kFounders + 1);
  });
  game.player.EnterCastle("ada");
  game.player.Tap("UICastle/BtnNav");
  game.player.WaitFor("UICastle/BtnFuncRisker");
  game.player.Tap("UICastle/BtnFuncRisker");
  game.player.WaitFor("UIAdventurerList/AdventurerListItem/BtnDetails");
  game.player.WaitForInput();
  const engine::Ref<game::UIAdventurerList> list = game::UUIManager::S().GetUIWindow<game::UIAdventurerList>();
  auto& scroll = game.player.Get<engine::ScrollView>("UIAdventurerList/ListScroll");
  constexpr float kFingerPerFrame = 60;
  const float range = scroll.Content()->Height() - scroll.Viewport()->Height();
  const float step = !scrolling ? 0 : range > 0 ? kFingerPerFrame / range : 1;
  float position = 1;
  DrawAgainstBare(state, [&] {
    position = position - step < 0 ? 1 : position - step;
    scroll.SetNormalizedPosition(engine::kAxisY, position);
    benchmark::DoNotOptimize(game.Capture());
  });
  state.counters["listed"] = static_cast<double>(list->Listed().size());
  state.counters["scrolled_px"] = range;
  Forget(game);
}
BENCHMARK(ScrollTheRoster)
    ->ArgNames({"people", "scrolling"})
    ->Args({2000, 0})
    ->Args({2000, 1})
    ->UseManualTime()
    ->MinTime(3)
    ->Unit(benchmark::kMillisecond);

// The founders' wolves, sent out with 20 fighters against 20 wolves.
constexpr int32_t kWolves = 1001;
constexpr int kSide = 20;

void SeedTheFight(test::PlayerSeed& seed, bool sent_out) {
  seed.Feature(test::kCommissionFeature).With([sent_out](server::Context& context) {
    std::vector<int64_t> fighters;
    for (const auto& risker : context.player.riskers()) {
      if (risker.risker_job() == proto::FightRisker) fighters.push_back(risker.risker_id());
    }
    for (int kind = 1; fighters.size() < kSide; kind = kind % kFounders + 1) {
      const proto::RiskerInfo& added = server::AddRisker(context, kind);
      if (added.risker_job() == proto::FightRisker) fighters.push_back(added.risker_id());
    }
    if (!sent_out) return;
    const auto wolves =
        std::ranges::find(*context.player.mutable_commissions(), kWolves, &proto::CommissionInfo::config_id);
    if (wolves == context.player.mutable_commissions()->end()) throw std::runtime_error("no wolves are offered");
    for (const int64_t id : fighters) wolves->add_risker_id(id);
    server::StartBattle(context, *wolves);
    if (wolves->monsters().empty() || wolves->monsters(0).monster_group().empty())
      throw std::runtime_error("the wolves have no pack");
    proto::MonsterGroup& pack = *wolves->mutable_monsters(0);
    for (int i = pack.monster_group_size(); i < kSide; ++i) {
      proto::Monster& more = *pack.add_monster_group() = pack.monster_group(i % pack.monster_group_size());
      more.set_id(context.NewId());
    }
  });
}

const game::BattleGroundData* TheFight() {
  if (!game::BattleCommissionController::IsSingletonAvailable()) return nullptr;
  const auto commission = game::CommissionManager::S().GetCommission(kWolves, proto::CT_Battle_Commission);
  return commission ? game::BattleCommissionController::S().GetBattleGroundByCommissionId(commission->Id()).get()
                    : nullptr;
}

// The castle of the founders and 20 fighters: at peace, or with the 20 gathered against the 20 wolves and fighting.
// Both cases live the same five game seconds undrawn, so that what the fighting case costs more is the fight's:
// its simulation, its stage and what the server answers to it.
void CommissionFight(benchmark::State& state) {
  const bool fighting = state.range(0) != 0;
  test::JourneyHarness game;
  test::PlayerSeed seed = game.server.Seed("ada");
  SeedTheFight(seed, fighting);
  game.player.EnterCastle("ada");
  if (fighting) {
    game.player.WaitUntil(
        "the wolves come and the team stands against them",
        [] {
          const auto* fight = TheFight();
          return fight && fight->Commission->Info().end_time() > 0 && !fight->Monsters.empty();
        },
        120);
  } else {
    constexpr double kAsLongAsAGathering = 20;
    game.StepSeconds(kAsLongAsAGathering);
  }
  const auto alive = [](const auto& side) {
    return static_cast<double>(std::ranges::count_if(side, [](const auto& one) { return one && !one->Dead(); }));
  };
  const game::BattleGroundData* fight = TheFight();
  state.counters["fighters_at_start"] = fight ? alive(fight->Riskers) : 0;
  state.counters["monsters_at_start"] = fight ? alive(fight->Monsters) : 0;
  state.counters["monsters_staged"] = fight ? static_cast<double>(fight->Monsters.size()) : 0;
  for (auto _ : state) game.Step();
  fight = TheFight();
  state.counters["monsters_at_end"] = fight ? alive(fight->Monsters) : 0;
  Forget(game);
}
BENCHMARK(CommissionFight)
    ->ArgName("fighting")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Apply([](benchmark::internal::Benchmark* benchmark) {
      constexpr int kFiveGameSeconds = 150;
      AsRatioOfLongSetUps(benchmark, kFiveGameSeconds);
    });

// The guard's welcome at the gate, the story's first cutscene, drawn from its start to its end and again: its camera
// sweeps the village, its windows come and go and its lines are spoken. Its dialog holds it until a tap, which the
// player gives a second after each line has come. Fifteen game seconds see it through and begin it again.
void PlayACutscene(benchmark::State& state) {
  test::JourneyHarness game;
  game.server.Seed("ada");
  game.player.EnterCastle("ada");
  int plays = 0, frames_on_the_line = 0;
  const auto play_on = [&] {
    if (game::CutsceneMgr::S().InCutscene()) return;
    ++plays;
    game::CutsceneMgr::S().PlayCutscene("GateWelcome", [] {});
  };
  const auto read_on = [&] {
    constexpr int kReading = 30;
    if (engine::Input::IsDown(engine::Key::kMouseLeft)) {
      engine::Input::Post(engine::KeyEvent{engine::Key::kMouseLeft, false});
    } else if (!game.player.IsShown("UUIDailog/TapAnywhere")) {
      frames_on_the_line = 0;
    } else if (++frames_on_the_line == kReading) {
      frames_on_the_line = 0;
      engine::Input::Post(engine::MouseMoveEvent{engine::Vec2(engine::Screen::Size()) / 2.0f});
      engine::Input::Post(engine::KeyEvent{engine::Key::kMouseLeft, true});
    }
  };
  play_on();
  DrawAgainstBare(state, [&] {
    play_on();
    read_on();
    benchmark::DoNotOptimize(game.Capture());
  });
  state.counters["plays"] = plays;
  // Which renderer drew it: the machines that run the benchmarks draw in software.
  state.SetLabel(engine::Global<engine::Device>().graphics);
  Forget(game);
}
BENCHMARK(PlayACutscene)->UseManualTime()->Iterations(450)->Unit(benchmark::kMillisecond);

// Bo, a second client on the same chat service, sends Ada private messages as his own client would.
class Talker {
 public:
  Talker(test::JourneyHarness& game, int64_t self, int64_t to) : self_(self), to_(to) {
    game_ = std::make_unique<test::TestClient>(game.server.LogIn("bo"));
    game_->Ask(proto::C2S_RequestChatLoginToken());
    chat_ = std::make_unique<test::ChatSocket>(game.server.ChatPort());
    chat_->LogIn(self_, game_->Pushes<proto::Task_ChatLoginToken>().back().token());
  }

  // Sends one; the service's echo of it to the sender is read later with `TakeEchoes`.
  void Say(int n) {
    game::JsonValue message(game::JsonType::Object);
    message.SetItem("chatType", static_cast<int>(game::ChatType::Private));
    message.SetItem("chatContent", fmt::format("message {}: the wolves are back at the north gate", n));
    message.SetItem("sourceId", self_);
    message.SetItem("sourceName", "Bo");
    message.SetItem("destGuid", to_);
    message.SetItem("level", 2);
    game::JsonValue receivers(game::JsonType::Array);
    receivers.Append(std::to_string(to_));
    chat_->Send(test::ChatPacket("say_playerlist",
                                 {{"player_list", receivers}, {"chat_info", game::JsonWriter::Write(message)}}));
    ++unechoed_;
  }
  void TakeEchoes() {
    for (; unechoed_ > 0; --unechoed_) {
      if (!chat_->Next()) throw std::runtime_error("the chat service does not answer Bo");
    }
  }

 private:
  int64_t self_, to_;
  int unechoed_ = 0;
  std::unique_ptr<test::TestClient> game_;
  std::unique_ptr<test::ChatSocket> chat_;
};

int64_t SeedNamed(test::JourneyHarness& game, const std::string& account, const std::string& name) {
  return game.server.Seed(account)
      .Level(2)
      .With([name](server::Context& context) { context.player.mutable_role()->set_name(name); })
      .Id();
}

// Ada's conversation with Bo open in the chat window, after he has sent her 10,000 messages, and one more arriving
// every third frame while it is drawn: the window shows the newest as the oldest leave.
void ChatOfManyMessages(benchmark::State& state) {
  const int messages = static_cast<int>(state.range(0));
  test::JourneyHarness game;
  const int64_t bo = SeedNamed(game, "bo", "Bo"), ada = SeedNamed(game, "ada", "Ada");
  game.player.EnterCastle("ada");
  Talker talker(game, bo, ada);
  game.player.WaitFor("UICastle/BtnChat");
  game.player.WaitUntil("the chat is logged in", [] { return game::ChatDataManager::S().IsLoggedIn(); });
  talker.Say(0);
  talker.TakeEchoes();
  game.player.Tap("UICastle/BtnChat");
  game.player.WaitFor("UIChat/InputBg");
  game.player.Tap("UIChat/TogRoot_0001");
  game.player.WaitFor("UIChat/Head_0000");
  game.player.Tap("UIChat/Head_0000/HeadEntry");
  game.player.WaitFor("UIChat/ChatItem_0000");
  // In batches, with frames between them, so that neither side's socket fills while the other waits.
  constexpr int kBatch = 50;
  int sent = 1;
  while (sent < messages) {
    for (int i = 0; i < kBatch && sent < messages; ++i) talker.Say(sent++);
    talker.TakeEchoes();
    game.Step(2);
  }
  // The client hands on one message each 150 ms and keeps the newest of a conversation: drawing begins once the
  // conversation is full.
  const auto held = [bo] { return game::ChatManager::S().GetChatListByChannel2(game::ChatType::Private, bo).size(); };
  game.player.WaitUntil(
      "the conversation is full", [&] { return held() == game::ChatManager::PRIVATE_MAX_CHAT_SIZE; }, 60);
  int frame = 0;
  DrawAgainstBare(state, [&] {
    if (++frame % 3 == 0) talker.Say(sent++);
    benchmark::DoNotOptimize(game.Capture());
  });
  talker.TakeEchoes();
  state.counters["sent"] = sent;
  state.counters["held"] =
      static_cast<double>(game::ChatManager::S().GetChatListByChannel2(game::ChatType::Private, bo).size());
  Forget(game);
}
BENCHMARK(ChatOfManyMessages)->Arg(10000)->UseManualTime()->MinTime(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
