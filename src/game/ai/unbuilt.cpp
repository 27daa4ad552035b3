/*
 * Defines functions that make trees and the methods of `AITreeRoot`, nearly all of which pass
 * straight to `Unbuilt` with their return type as its template argument.
 */
#include "engine/base/unbuilt.h"

#include "game/ai/ai_tree_parse.h"
#include "game/ai/ai_tree_root.h"
#include "game/ai/data/tree_node.h"

namespace game::ai {

std::string NewGuidText() { return Unbuilt<std::string>(); }
Shared<TreeNode> MakeEmptyTree() { return Unbuilt<Shared<TreeNode>>(); }
// Both arguments are unnamed and unused: neither the tree data nor the loader is consulted.
std::unique_ptr<Composite> AITreeParse::CreateFrom(const Shared<TreeNode>&, ITreeLoader&) {
  return Unbuilt<std::unique_ptr<Composite>>();
}

// Takes up only the clock. The composite arrives by value in a `unique_ptr` that is not moved on,
// so it is destroyed when the call ends.
AITreeRoot::AITreeRoot(Ptr<IAIDebuger>, sim::ITimeSimulater& clock, const Shared<sim::Character>&,
                       std::unique_ptr<Composite>, Shared<TreeNode>, std::string)
    : clock_(clock) {}
AITreeRoot::~AITreeRoot() = default;
void AITreeRoot::Tick() { Unbuilt(); }
void AITreeRoot::Stop() { Unbuilt(); }
float AITreeRoot::Time() const { return Unbuilt<float>(); }
void AITreeRoot::Chanage(Composite&, bool) { Unbuilt(); }
void AITreeRoot::Break() { Unbuilt(); }
void AITreeRoot::RemoveKey(std::string_view) { Unbuilt(); }
void AITreeRoot::SetInt(std::string_view, int32_t, bool) { Unbuilt(); }
int32_t AITreeRoot::GetInt(std::string_view) const { return Unbuilt<int32_t>(); }
std::optional<AITreeRoot::Value> AITreeRoot::Get(std::string_view) const { return Unbuilt<std::optional<Value>>(); }
Ptr<ITreeDebuger> AITreeRoot::GetDebuger() const { return Unbuilt<Ptr<ITreeDebuger>>(); }

}  // namespace game::ai
