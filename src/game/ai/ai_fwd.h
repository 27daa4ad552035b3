// For headers that only pass trees on.
#pragma once

#include <cstdint>

namespace game::ai {

class AITreeRoot;
class BuiltTree;
class Composite;
class IAIDebuger;
struct TreeNode;

enum class RunStatus : uint8_t { Success, Failure, Running };

}  // namespace game::ai
