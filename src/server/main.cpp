// castellan-server: the local game server on its own, until it is interrupted.
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>
#include <cstdio>
#include <random>

#include "server/server.h"
#include "version.h"

namespace {

int ServeUntilInterrupted(const server::ServerOptions& options) {
  sigset_t ending;
  sigemptyset(&ending);
  sigaddset(&ending, SIGINT);
  sigaddset(&ending, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &ending, nullptr);  // before the server's thread starts, which inherits the mask

  const server::Server server(options);
  fmt::print("listening on {}, with the server list at {} and the chat service at {}\n", server.Address(),
             server.ServerListUrl(), server.ChatUrl());
  if (options.gm_commands) fmt::print("GM commands are taken, with their menu at {}\n", server.GmToolUrl());
  std::fflush(stdout);
  int signal = 0;
  return sigwait(&ending, &signal);
}

}  // namespace

int main(int argc, char** argv) {
  server::ServerOptions options{.seed = std::random_device()()};
  CLI::App app("The local game server of Castellan. It listens on loopback only.", "castellan-server");
  app.add_option("--port", options.port, "The game's port; by default any free one");
  app.add_option("--http-port", options.http_port, "The port of the server list; by default any free one");
  app.add_option("--chat-port", options.chat_port, "The chat service's port; by default any free one");
  app.add_option("--home", options.home, "The folder in which players are saved")->required();
  app.add_option("--content", options.content, "The game's content folder")->check(CLI::ExistingDirectory);
  app.add_option("--seed", options.seed, "The seed of the server's random numbers");
  app.add_flag("--gm", options.gm_commands, "Take the developers' GM commands, and serve their menu");
  app.set_version_flag("--version", std::string(game::kProgramVersion));
  app.failure_message([](const CLI::App*, const CLI::Error& error) { return fmt::format("{}\n", error.what()); });
  CLI11_PARSE(app, argc, argv);

  try {
    return ServeUntilInterrupted(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
