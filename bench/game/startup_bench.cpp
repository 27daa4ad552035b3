/*
 * Times whole runs of the game as a separate process, from launch until it exits after a set
 * number of frames. RunGame builds one command line and runs it once per iteration; the two
 * benchmarks differ in the content folder and the frame count they hand to it.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/base/log.h"
#include "support/engine/temp_folder.h"

namespace bench {
namespace {

using engine::FilePath;

// The server list has its rows by then.
constexpr int kFramesToServerList = 6;

void RunGame(benchmark::State& state, const FilePath& content, int frames) {
  // Shared by all iterations, so whatever the first run leaves there is found by the later ones.
  const test::TempFolder home;
  const std::string command =
      fmt::format("'{}/castellan' --headless --home '{}' --content '{}' --frames {}", engine::ProgramFolder().string(),
                  home.Path().string(), content.string(), frames);
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) return state.SkipWithError("the game failed");
  }
}

// The same program with nothing to show and no local server.
void StartToEmptyWindow(benchmark::State& state) {
  const test::TempFolder content;
  engine::SaveFile(content.Path() / "Scenes/Start.xml", "<Scene/>");
  engine::SaveFile(content.Path() / "AppConfig.json", R"({"IsDebug": false, "Platform": 0, "ServerHost": "none:1"})");
  RunGame(state, content.Path(), 1);
}
// Measured in real time, because the work is done in a child process, whose CPU time does not
// count as the benchmark's own.
BENCHMARK(StartToEmptyWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void StartToServerList(benchmark::State& state) {
  RunGame(state, engine::SourceFolder() / "content", kFramesToServerList);
}
BENCHMARK(StartToServerList)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
}  // namespace bench
