#pragma once

#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "game/sim/kernel/g_object.h"
#include "game/sim/kernel/g_time.h"

namespace game::sim {

// Holds elements, and ticks them in the order in which they joined. Hold it as Owned<>: what a tick calls may drop it.
class GState : public Object {
 public:
  ~GState() override;

  // Enables the state and runs its first tick.
  static void Start(GState& state, GTime now);
  // Throws for a state that is not enabled. An error of an element ends the tick there, and reaches the caller.
  static void Tick(GState& state, GTime now);
  // Destroys every element, lets them leave, and disables the state. From inside a tick, they leave when that ends.
  static void Stop(GState& state, GTime now);

  void Init() { OnInit(); }
  void Pause(bool is_pause) { enable_ = !is_pause; }
  bool IsEnable() const { return enable_; }
  int32_t NextElementID() { return ++last_index_; }

  // None unless the element is in the state and enabled.
  Shared<GObject> Item(int32_t index) const;
  // Those that are waiting to leave count too.
  size_t ElementCount() const { return place_by_index_.size(); }

  // Calls `condition(const Shared<T>&)` for the enabled elements that are a T, until it returns true. The order decides
  // ties between targets: it is that of joining, except that a newcomer takes the place that was freed last.
  template <class T>
  void Each(auto&& condition) const {
    EachOf<T>([&](T& element) { return condition(Share(element)); });
  }
  // The same with `condition(T&)`, which shares none of those that it passes over: a search of a crowd for one
  // character reads only what its test reads.
  template <class T>
  void EachOf(auto&& condition) const {
    for (size_t place = 0; place < places_.size(); ++place) {
      GObject* element = places_[place];
      T* match = element && element->Enable() ? As<T>(*element) : nullptr;
      if (match && condition(*match)) return;
    }
  }

  // Every element that is a T, enabled or not, with its place: those of lower places come first in `Each`.
  template <class T>
  void EachPlaceOf(auto&& visit) const {
    for (size_t place = 0; place < places_.size(); ++place) {
      if (T* match = places_[place] ? As<T>(*places_[place]) : nullptr) visit(place, *match);
    }
  }
  // Changes whenever an element joins or leaves, and so whenever a place is taken or freed.
  uint32_t PlacesVersion() const { return places_version_; }

  // The first of those for which `condition(const T&)` holds, and all of them.
  template <class T>
  Shared<T> FindOne(auto&& condition) const {
    Shared<T> found;
    Each<T>([&](const Shared<T>& element) { return condition(*element) && (found = element); });
    return found;
  }
  template <class T>
  std::vector<Shared<T>> Find(auto&& condition) const {
    std::vector<Shared<T>> found;
    Each<T>([&](const Shared<T>& element) {
      if (condition(*element)) found.push_back(element);
      return false;
    });
    return found;
  }

 protected:
  GState() = default;
  virtual void OnInit() {}

 private:
  friend class GPerception;
  friend class GObject;

  template <class T>
  static T* As(GObject& element) {
    if constexpr (std::is_same_v<T, Character>) {
      return element.AsCharacter();  // a virtual call costs less than a cast
    } else {
      return dynamic_cast<T*>(&element);
    }
  }

  bool AddElement(const Shared<GObject>& element);
  void RemoveElement(size_t position);
  void DestroyElements();
  void RunTick(GTime time);
  void HandleElements(GTime time);
  void CloseGaps();
  void PrefetchElement(size_t position) const;

  int32_t last_index_ = 0;
  // In the order of joining; none for one that has left. Those that left are gaps, until there are enough of them to
  // be worth closing.
  std::vector<Shared<GObject>> element_list_;
  // Beside each, the ticks in which it is passed over (`GObject::RestFor`), kept apart so that a tick in which most
  // rest reads four bytes of each and not the element, nor its place in the list.
  std::vector<uint32_t> rests_;
  size_t gaps_ = 0;
  // In the order of `Each`.
  std::vector<GObject*> places_;
  std::vector<size_t> free_places_;
  std::unordered_map<int32_t, size_t> place_by_index_;
  uint32_t places_version_ = 0;
  bool enable_ = false;
  bool is_ticking_ = false;
  bool is_stop_pending_ = false;
};

// How the elements of a state are made and find one another.
class GPerception : public Object {
 public:
  GState& State() const { return state_; }

  // None unless the element is enabled and a T.
  template <class T>
  Shared<T> GetElement(int32_t index) const {
    return state_.Item(index).As<T>();
  }

  // An element whose index the state already holds stays outside.
  template <class T>
  Shared<T> JoinElement(Shared<T> element) {
    state_.AddElement(element);
    return element;
  }

 protected:
  explicit GPerception(GState& state) : state_(state) {}

 private:
  GState& state_;
};

}  // namespace game::sim
