// Components that set the drawing order of a branch of a window (`isUI`), or of the models below them.
#pragma once

#include "engine/scene/component.h"
#include "game/core/prelude.h"

namespace game {

// Only when code asks.
class SetSpecialUIDepth : public Component {
 public:
  void SetOrder(int sorting_order);

  int order = 0;
  bool isUI = true;
  FIELDS(order, isUI)
};

// At its start.
class UIDepth : public SetSpecialUIDepth {
 public:
  void OnStart() override { SetOrder(order); }
};

// At its start and on every change. It leaves renderers that have one of their own, and for them an order of 0 and a
// queue of -1 change nothing.
class SetUIOrder : public Component {
 public:
  int Order() const { return order_; }
  void SetOrder(int order);
  void SetOrder();
  void OnStart() override { SetOrder(); }

  bool isUI = false;
  int renderQueue = -1;
  FIELDS(order_, isUI, renderQueue)

 private:
  int order_ = 0;
};

// Gives a branch of a canvas a sorting order of its own.
void SortBranch(Node& branch, int order);

// The figures in a window are drawn just after its canvas. Over their window's order, the marks on a card stand this
// much higher, on a branch of their own, and the tip that a card opens higher still, so that it covers the figures and
// marks of the cards beside it.
inline constexpr int kCardMarkOrder = 1, kCardTipOrder = 2;

}  // namespace game
