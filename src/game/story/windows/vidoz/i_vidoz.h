// What the pages of the diary book and the book ask of each other.
#pragma once

#include <functional>

#include "engine/scene/coroutine.h"
#include "engine/scene/node.h"
#include "game/core/prelude.h"

namespace game {

// The book, as a page sees it.
class IVidoz {
 public:
  // The page area, under which pages stand.
  virtual Ref<Node> GetParent() = 0;
  // Turns a leaf, and calls back half-way through the turn.
  virtual void WaitForTurnEnd(bool bFromRightToLeft, std::function<void()> onTurnEnd) = 0;
  virtual void ShowReddot(int32_t index, bool bshow) = 0;

 protected:
  ~IVidoz() = default;
};

// A page of the book, in one of its three slots.
class IVidozPage {
 public:
  virtual int32_t Index() const = 0;
  virtual Coroutine Show() = 0;
  virtual Coroutine Hide() = 0;
  virtual void HideImmediately() = 0;
  virtual void Tick(float dt) = 0;
  virtual void SetParent(IVidoz& parent) = 0;
  virtual void RemoveFromParent(Node& page_area) = 0;
  virtual void OnUpdateUIData() = 0;

 protected:
  ~IVidozPage() = default;
};

}  // namespace game
