// castellan-server: the local game server on its own, until it is interrupted.
#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdio>
#include <random>

#include "engine/base/files.h"
#include "server/server.h"
#include "version.h"

namespace {

// Beside the players: the address and credentials of the translation stand-in, as a client's configuration takes them.
constexpr std::string_view kTranslatorSettings = "translator.json";

// Only its owner may read it, for it holds the key.
void WriteTranslatorSettings(const server::Server& server, const engine::FilePath& file) {
  // Doubled braces stand for single ones in a format string. The values go in without JSON
  // escaping, so they must hold no quotes or backslashes.
  const std::string settings = fmt::format(R"({{"ChatTranslate": true, "TranslateURL": "{}", "TranslateAppID": "{}", )"
                                           R"("TranslateAppKey": "{}"}})",
                                           server.TranslatorUrl(), server.TranslatorAppId(), server.TranslatorKey());
  engine::MakePrivateFolders(file.parent_path());
  // The mask denies group and others from the moment a file is created, before its permissions are
  // set below. It belongs to the whole process, so it is put back before a failure is thrown.
  const mode_t before = umask(077);
  const bool saved = engine::SaveFile(file, settings);
  umask(before);
  if (!saved) throw std::runtime_error(fmt::format("{} cannot be written", file.string()));
  // A mask can only take permissions away from new files; this sets exactly read and write for the
  // owner, whatever mode the file ended up with.
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

int ServeUntilInterrupted(const server::ServerOptions& options) {
  // Blocked signals stay pending instead of killing the process, so sigwait below also gets one
  // that arrives while the server is still starting.
  sigset_t ending;
  sigemptyset(&ending);
  sigaddset(&ending, SIGINT);
  sigaddset(&ending, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &ending, nullptr);  // before the server's thread starts, which inherits the mask

  // Lives until this function returns, so an interrupt ends the server through its destructor.
  const server::Server server(options);
  fmt::print("listening on {}, with the server list at {} and the chat service at {}\n", server.Address(),
             server.ServerListUrl(), server.ChatUrl());
  if (options.gm_commands) fmt::print("GM commands are taken, with their menu at {}\n", server.GmToolUrl());
  if (options.translator) {
    const engine::FilePath settings = options.home / kTranslatorSettings;
    WriteTranslatorSettings(server, settings);
    fmt::print("a stand-in translates chat at {}; the settings that a client needs are in {}\n", server.TranslatorUrl(),
               settings.string());
  }
  // Output to a pipe is buffered, and this thread is about to sleep; without the flush, a program
  // that waits for the addresses would not see them.
  std::fflush(stdout);
  int signal = 0;
  // Gives 0 once either signal has come, which becomes the exit status: being interrupted is the
  // normal end.
  return sigwait(&ending, &signal);
}

}  // namespace

int main(int argc, char** argv) {
  // The random seed is only the default; `--seed` replaces it during parsing.
  server::ServerOptions options{.seed = std::random_device()()};
  CLI::App app("The local game server of Castellan. It listens on loopback only.", "castellan-server");
  app.add_option("--port", options.port, "The game's port; by default any free one");
  app.add_option("--http-port", options.http_port, "The port of the server list; by default any free one");
  app.add_option("--chat-port", options.chat_port, "The chat service's port; by default any free one");
  app.add_option("--home", options.home, "The folder in which players are saved")->required();
  app.add_option("--content", options.content, "The game's content folder")->check(CLI::ExistingDirectory);
  app.add_option("--seed", options.seed, "The seed of the server's random numbers");
  app.add_flag("--gm", options.gm_commands, "Take the developers' GM commands, and serve their menu");
  app.add_flag("--translator", options.translator,
               "Stand in for the chat's translation service, with the clients' settings in translator.json");
  app.set_version_flag("--version", std::string(game::kProgramVersion));
  app.failure_message([](const CLI::App*, const CLI::Error& error) { return fmt::format("{}\n", error.what()); });
  // Returns from main on a bad option, and also after `--help` or `--version`, so no server starts
  // in those cases.
  CLI11_PARSE(app, argc, argv);

  try {
    return ServeUntilInterrupted(options);
  } catch (const std::exception& error) {
    // Reached when the server cannot start or the translator's settings cannot be written.
    // Catching here also makes sure that the stack is unwound and a server already running is
    // destroyed.
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
