#pragma once

#include <vector>

#include "engine/base/files.h"

namespace engine {

// Where the game's files are: `Global<Folders>()`, set by the engine from its options.
struct Folders {
  // The packaged, read-only data.
  FilePath content = SourceFolder() / "content";
  // More folders of assets. An asset in `content` hides one of the same path here, so that an artist's file can
  // replace a generated one.
  std::vector<FilePath> extra_content = {ProgramFolder() / "art"};
  // Folders whose assets hide those of `content`.
  std::vector<FilePath> overrides;
  // Where the player's files are kept.
  FilePath home;
};

}  // namespace engine
