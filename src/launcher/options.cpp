#include "launcher/options.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <map>
#include <random>

#include "engine/base/text.h"
#include "engine/platform/platform_services.h"
#include "version.h"

namespace launcher {
namespace {

using engine::FilePath;

constexpr int kLargestSide = 16384;
constexpr int kUsageError = 2;

// The developers' start-up scenes, by the names that --start takes.
const std::map<std::string, std::string> kDeveloperScenes = {
    {"skill-editor", "MagicEditorStart"}, {"avatar-editor", "AvatarEditorStart"}, {"fight-test", "FightTest"}};

FilePath DefaultHome() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return FilePath(data) / "castellan";
  const char* home = std::getenv("HOME");
  return FilePath(home ? home : ".") / ".local/share/castellan";
}

engine::Int2 ParseSize(std::string_view text) {
  const std::vector<std::string_view> sides = engine::Split(text, 'x');
  const engine::Int2 size(engine::ParseNumber<int>(sides.front()).value_or(0),
                          engine::ParseNumber<int>(sides.back()).value_or(0));
  if (sides.size() != 2 || std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargestSide) {
    throw CLI::ValidationError("--size", "expected a width and a height, as in 1136x640");
  }
  return size;
}

std::string CheckAccount(const std::string& name) {
  constexpr char kSeparator = engine::DesktopServices::kSeparator;
  const bool is_good = !engine::Trim(name).empty() && name.find(kSeparator) == std::string::npos;
  return is_good ? "" : fmt::format("expected a name, not only spaces, and without \"{}\"", kSeparator);
}

void Declare(CLI::App& app, Options& options) {
  engine::Folders& folders = options.engine.folders;
  app.set_version_flag("--version", std::string("Castellan ") + game::kProgramVersion);
  app.add_option("--home", folders.home, "Where the player's files are kept")->type_name("DIR");
  app.add_option("--content", folders.content, "The game's content")->type_name("DIR");
  app.add_option("--config", options.config, "Another AppConfig.json")
      ->type_name("FILE")
      ->check(CLI::ExistingFile.description(""));
  app.add_option("--account", options.account, "Log this account in")->type_name("NAME")->check(CheckAccount);
  app.add_option_function<std::string>(
         "--size", [&](const std::string& text) { options.engine.size = ParseSize(text); }, "The window's size")
      ->type_name("WxH");
  app.add_option("--seed", options.engine.seed, "The seed of the random numbers")->type_name("N");
  app.add_flag("--headless", options.engine.headless, "Draw without a window");
  CLI::Option* frames = app.add_option("--frames", options.frames, "Quit after so many frames")->type_name("N");
  frames->check(CLI::Range(1, std::numeric_limits<int>::max()).description(""));
  app.add_option("--screenshot", options.screenshot, "Save the last frame as a PNG")->type_name("FILE");
  app.add_option("--start", options.first_scene,
                 "Start in a developers' scene: skill-editor, avatar-editor or fight-test")
      ->type_name("TOOL")
      ->transform(CLI::CheckedTransformer(kDeveloperScenes).description(""));
}

}  // namespace

std::variant<Options, int> ParseOptions(int argc, const char* const* argv) {
  Options options{.engine = {.title = "Castellan", .folders = {.home = DefaultHome()}, .seed = std::random_device()()}};
  CLI::App app("Castellan: build a castle for adventurers to live, work and fight in.", "castellan");
  Declare(app, options);
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& request) {
    return app.exit(request);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "castellan: {}\n", error.what());
    return kUsageError;
  }
  return options;
}

}  // namespace launcher
