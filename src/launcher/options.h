#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/engine.h"

namespace launcher {

struct Options {
  engine::EngineOptions engine;
  engine::FilePath config;
  std::string account;
  std::optional<int> frames;
  engine::FilePath screenshot;
  // The game's own, or one of the developers' scenes that --start names.
  std::string first_scene = "Start";
};

// The options, or else the exit code of a run that has nothing more to do: after --help, --version or a mistake.
std::variant<Options, int> ParseOptions(int argc, const char* const* argv);

}  // namespace launcher
