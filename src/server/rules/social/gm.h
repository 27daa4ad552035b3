// Commands for developers, over the same rules as play. The server takes them only when it was started with
// `ServerOptions::gm_commands`.
#pragma once

#include <string>

namespace server {

// The commands as the client's GM tool lists them: one JSON menu whose entries name their words and arguments.
std::string GmCommandTree();

}  // namespace server
