/*
 * Each of these EditorGate members only calls Unbuilt, and the constructor ignores its argument.
 */
#include "engine/base/unbuilt.h"

#include "game/devtools/editor_gate.h"

namespace game {

void EditorGate::JoinGate() { Unbuilt(); }
void EditorGate::ExitGate() { Unbuilt(); }
void EditorGate::Tick() { Unbuilt(); }
EditorGate::EditorGate(int32_t) { Unbuilt(); }

}  // namespace game
