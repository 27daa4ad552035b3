#pragma once

#include <any>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/prelude.h"
#include "game/sim/kernel/element_pool.h"
#include "game/sim/sim_fwd.h"

namespace game::sim {

// An element of a state. It is made disabled, enabled by joining, and disabled for good by `Destory`; a later tick
// takes it out of the state. As an Object it lasts until its last holder lets go, so a Ref to it is a weak link.
class GObject : public Object, public std::enable_shared_from_this<GObject> {
 public:
  // Takes the next index of the controllor's state.
  explicit GObject(GControllor& controllor);
  ~GObject() override;

  int32_t Index() const { return index_; }
  // The character that this element is, if it is one: the controllors ask on every tick, where a `dynamic_cast` would
  // cost more than the character's own work.
  virtual Character* AsCharacter() { return nullptr; }
  const Ref<GControllor>& Controllor() const { return controllor_; }
  void SetControllor(GControllor& controllor);

  bool Enable() const { return enable_; }
  bool IsAliveAble() const { return !had_been_destory_; }
  // Whether it may leave the state now.
  bool CanDestory() const;

  // Values that others keep on the element. An absent key reads as empty, and writing an empty value removes the key.
  const std::any& Item(std::string_view key) const;
  void SetItem(std::string_view key, std::any value);

  static void JoinState(GObject& element);
  static void ExitState(GObject& element) { element.OnExitState(); }
  // The element stays in the state, disabled, for `seconds` of the wall clock.
  static void Destory(GObject& element, float seconds = 0);

 protected:
  // The state passes the element over in its next `ticks` ticks, without asking its controllor: it needs nothing of
  // them. Outside a state, or once destroyed, it is never passed over. `Wake`, `Destory` and `SetControllor` end the
  // rest early.
  void RestFor(uint32_t ticks);
  // The same until something wakes it, for an element that has nothing to do before then. These ticks are not counted
  // among those rested.
  void RestUntilWoken() { RestFor(kUntilWoken); }
  void Wake();
  // Ends any rest, and gives how many ticks were passed over since the last call.
  uint32_t TakeRestedTicks();

  // The second step of MakeElement, when the object is whole and shared.
  virtual void OnMade() {}
  virtual void OnJoinState() {}
  virtual void OnExitState() {}
  virtual void OnChangedControllor(GControllor& /*old*/, GControllor& /*current*/) {}

 private:
  template <std::derived_from<GObject> T, class... Args>
  friend Shared<T> MakeElement(Args&&... args);
  friend class GState;
  friend class GControllor;

  // A rest that only a wake ends: so many ticks pass in some four years of play.
  static constexpr uint32_t kUntilWoken = std::numeric_limits<uint32_t>::max();

  // What every tick reads comes first, so that it shares the cache lines of the object's start.
  int32_t index_;
  bool had_been_destory_ = false;
  bool enable_ = false;
  Ref<GControllor> controllor_;
  std::optional<int64_t> destory_time_;  // wall-clock milliseconds
  // Made with the first value; most elements have none.
  std::unique_ptr<std::map<std::string, std::any, std::less<>>> values_;
  // Where it stands in the list of the state that ticks it, if any.
  GState* state_ = nullptr;
  uint32_t entry_ = 0;
  // Ticks of the rest that was asked for last, and those of earlier rests that were passed over.
  uint32_t rest_asked_ = 0;
  uint32_t rested_ = 0;
};

template <std::derived_from<GObject> T, class... Args>
Shared<T> MakeElement(Args&&... args) {
  Shared<T> element = std::allocate_shared<T>(ElementAllocator<T>(), std::forward<Args>(args)...);
  static_cast<GObject&>(*element).OnMade();
  return element;
}

template <std::derived_from<GObject> T>
Shared<T> Share(T& element) {
  return Shared<T>(element.shared_from_this(), &element);
}

// Whether a pointer of any kind holds an element that is enabled.
bool IsEnabled(const auto& element) { return element && element->Enable(); }

}  // namespace game::sim
