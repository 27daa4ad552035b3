#pragma once

#include <functional>

#include "game/ui/ext/nodes.h"

namespace game {

// Hands the pointer, selection and drag events of its node, and its frames, to callbacks that code sets. Whoever sets
// one clears it before it goes.
class UIEventListener : public Component,
                        public PointerClickHandler,
                        public PointerDownHandler,
                        public PointerUpHandler,
                        public PointerEnterHandler,
                        public PointerExitHandler,
                        public DragHandler,
                        public SelectHandler {
 public:
  using VoidDelegate = std::function<void(Node&)>;
  using DragDelegate = std::function<void(PointerEvent&)>;

  // The node's listener, made when it has none.
  static Ref<UIEventListener> Get(AnyNode go);

  VoidDelegate onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect;
  DragDelegate onBeginDrag, onDrag, onEndDrag;
  std::function<void()> onUpdate;

  void OnPointerClick(PointerEvent& event) override { Raise(onClick); }
  void OnPointerDown(PointerEvent& event) override { Raise(onDown); }
  void OnPointerUp(PointerEvent& event) override { Raise(onUp); }
  void OnPointerEnter(PointerEvent& event) override { Raise(onEnter); }
  void OnPointerExit(PointerEvent& event) override { Raise(onExit); }
  void OnSelected() override { Raise(onSelect); }
  void OnBeginDrag(PointerEvent& event) override { Raise(onBeginDrag, event); }
  void OnDrag(PointerEvent& event) override { Raise(onDrag, event); }
  void OnEndDrag(PointerEvent& event) override { Raise(onEndDrag, event); }
  void OnUpdate() override;

 private:
  void Raise(const VoidDelegate& callback) {
    if (callback) callback(GetNode());
  }
  static void Raise(const DragDelegate& callback, PointerEvent& event) {
    if (callback) callback(event);
  }
};

}  // namespace game
