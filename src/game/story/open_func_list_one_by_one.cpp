/*
 * Shows unlocked features in popups, one id at a time. StartNext starts a coroutine that waits
 * until no unlock window is up, takes the front id and gives the new window a reference back to
 * this queue.
 */
#include "game/story/open_func_list_one_by_one.h"

#include "engine/scene/component_type.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/ui/uui_manager.h"
#include "game/ui/windows/uui_func_unlock.h"

namespace game {

REGISTER_COMPONENT(OpenFuncListOneByOne);

void OpenFuncListOneByOne::StartNext() { StartCoroutine(*this, ShowNext(Ref(this))); }

Coroutine OpenFuncListOneByOne::ShowNext(Ref<OpenFuncListOneByOne> queue) {
  while (UUIManager::S().GetUIWindow<UUIFuncUnlock>()) co_await NextFrame();
  // The wait can span frames in which this component was destroyed, so the reference is tested
  // again before use.
  if (!queue) co_return;
  if (queue->openIDs.empty()) co_return queue->GetNode().Destroy();
  const int32_t id = queue->openIDs.front();
  queue->openIDs.erase(queue->openIDs.begin());
  const Ref<UUIFuncUnlock> window = UUIManager::S().TryToCreateWindow<UUIFuncUnlock>();
  if (!window) co_return;
  window->openFuncListOneByOne = queue;
  window->SetUnlockInfo(FindRow<row::Open>(id));
  window->ShowAsNotify(/*auto_close=*/true);
}

}  // namespace game
