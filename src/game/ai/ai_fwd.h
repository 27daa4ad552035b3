// For headers that only pass trees on.
#pragma once

namespace game::ai {

class AITreeRoot;
class Composite;
class IAIDebuger;
struct TreeNode;

enum class RunStatus { Success, Failure, Running };

}  // namespace game::ai
