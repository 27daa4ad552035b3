#include <unistd.h>

#include <cstdlib>

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/platform/app.h"
#include "engine/platform/platform_services.h"
#include "engine/scene/scenes.h"
#include "game/core/app/framework/app_config.h"
#include "game/core/app/login/server_list.h"
#include "launcher/options.h"
#include "server/server.h"
#include "version.h"

namespace launcher {
namespace {

using namespace engine;

void CheckContent(const FilePath& content, const std::string& first_scene) {
  if (!std::filesystem::exists(content / "Scenes" / fmt::format("{}.xml", first_scene))) {
    throw std::runtime_error(fmt::format("the game's content is not in {}", content.string()));
  }
}

// Starts the local server, and supplies its addresses, unless the configuration names another. A debugging set-up
// may send it GM commands.
std::unique_ptr<server::Server> StartLocalServer(const EngineOptions& options, game::AppConfig& config) {
  if (config.NamesServer()) return nullptr;
  auto server = std::make_unique<server::Server>(server::ServerOptions{.home = options.folders.home / "server",
                                                                       .content = options.folders.content,
                                                                       .seed = options.seed,
                                                                       .gm_commands = config.IsDebug(),
                                                                       .translator = config.TranslatesChat()});
  config.SetServer(server->Address(), server->ServerListUrl(), server->ChatUrl());
  if (config.IsDebug()) config.Set(game::AppConfig::kGmToolUrl, server->GmToolUrl());
  if (config.TranslatesChat()) {
    config.Set(game::AppConfig::kTranslateUrl, server->TranslatorUrl());
    config.Set(game::AppConfig::kTranslateAppId, server->TranslatorAppId());
    config.Set(game::AppConfig::kTranslateAppKey, server->TranslatorKey());
  }
  return server;
}

void RunFrames(Engine& engine, const Options& options) {
  for (int64_t frame = 1; frame != options.frames && !App::WantsToQuit(); ++frame) {
    engine.WaitForNextFrame();
    engine.RunFrame();
  }
  engine.WaitForNextFrame();
  if (options.screenshot.empty()) return engine.RunFrame();
  if (!SaveFile(std::filesystem::absolute(options.screenshot), engine.RunFrameAndCapture().ToPng())) {
    throw std::runtime_error("the screenshot was not saved");
  }
}

// Returns whether the game has asked to be started again.
bool Play(const Options& options) {
  const FilePath& content = options.engine.folders.content;
  CheckContent(content, options.first_scene);
  auto config = game::AppConfig::Read(options.config.empty() ? content / game::AppConfig::kFileName : options.config);
  const auto local_server = StartLocalServer(options.engine, config);
  Engine engine(options.engine);
  Global<game::AppConfig>() = std::move(config);
  PlatformServices::Install(std::make_unique<DesktopServices>(options.account, game::kProgramVersion));
  if (local_server) game::RememberLocalServer(local_server->Address());
  if (!Scenes::LoadNow(options.first_scene)) throw std::runtime_error("the first scene cannot be loaded");
  RunFrames(engine, options);
  return App::WantsToRestart();
}

int Run(const Options& options, char** argv) {
  std::atomic<int> exceptions = 0;
  const LogListener counter([&](LogLevel level, std::string_view) { exceptions += level == LogLevel::kException; });
  if (Play(options)) {
    execv("/proc/self/exe", argv);
    throw std::runtime_error("cannot start again");
  }
  if (options.engine.headless && exceptions > 0) {
    throw std::runtime_error(fmt::format("the frame loop caught {} exceptions", exceptions.load()));
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace launcher

int main(int argc, char** argv) {
  const auto parsed = launcher::ParseOptions(argc, argv);
  if (const int* exit_code = std::get_if<int>(&parsed)) return *exit_code;
  try {
    return launcher::Run(std::get<launcher::Options>(parsed), argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "castellan: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
