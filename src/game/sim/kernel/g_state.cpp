#include "game/sim/kernel/g_state.h"

#include <stdexcept>

#include "game/sim/kernel/g_controllor.h"

namespace game::sim {

// An element that somebody else still holds must not pass for a live one.
GState::~GState() {
  DestroyElements();
  for (const Shared<GObject>& element : element_list_) {
    if (element) element->state_ = nullptr;
  }
}

void GState::Start(GState& state, GTime now) {
  state.enable_ = true;
  state.RunTick(now);
}

void GState::Tick(GState& state, GTime now) {
  if (!state.enable_) throw std::logic_error("You can't tick a state before you start it.");
  state.RunTick(now);
}

void GState::Stop(GState& state, GTime now) {
  state.DestroyElements();
  state.is_stop_pending_ = state.is_ticking_;
  if (state.is_stop_pending_) return;
  state.RunTick(now);
  state.enable_ = false;
}

Shared<GObject> GState::Item(int32_t index) const {
  const auto found = place_by_index_.find(index);
  if (found == place_by_index_.end() || !places_[found->second]->Enable()) return nullptr;
  return Share(*places_[found->second]);
}

bool GState::AddElement(const Shared<GObject>& element) {
  if (place_by_index_.contains(element->Index())) return false;
  if (free_places_.empty()) {
    free_places_.push_back(places_.size());
    places_.push_back(nullptr);
  }
  const size_t place = free_places_.back();
  free_places_.pop_back();
  places_[place] = element.get();
  ++places_version_;
  place_by_index_[element->Index()] = place;
  element->state_ = this;
  element->entry_ = static_cast<uint32_t>(element_list_.size());
  element_list_.push_back(element);
  rests_.push_back(0);
  GObject::JoinState(*element);
  return true;
}

void GState::RemoveElement(size_t position) {
  const Shared<GObject> element = std::move(element_list_[position]);
  ++gaps_;
  element->Wake();
  element->state_ = nullptr;
  const size_t place = place_by_index_.extract(element->Index()).mapped();
  places_[place] = nullptr;
  ++places_version_;
  free_places_.push_back(place);
  GObject::ExitState(*element);
}

void GState::DestroyElements() {
  for (GObject* element : places_) {
    if (element) GObject::Destory(*element);
  }
}

void GState::RunTick(GTime time) {
  if (!enable_ || is_ticking_) return;
  is_ticking_ = true;
  try {
    HandleElements(time);
  } catch (...) {
    is_ticking_ = false;
    throw;
  }
  is_ticking_ = false;
  if (is_stop_pending_) Stop(*this, time);
}

// A tick does little with each element, so that with thousands of them it would mostly wait for memory. While it
// handles one, it asks for the first lines of the one a few places ahead, which are those that an idle character's
// tick reads; one that rests then is not read at all.
void GState::PrefetchElement(size_t position) const {
  constexpr size_t kLine = 64;
  constexpr size_t kLines = 3;
  if (position >= element_list_.size() || rests_[position] > 0) return;
  const auto* start = reinterpret_cast<const char*>(element_list_[position].get());
  if (!start) return;  // one that left
  for (size_t line = 0; line < kLines; ++line) __builtin_prefetch(start + line * kLine);
}

// Closing a gap moves the later elements, which must learn their new places; so a few gaps wait for more.
void GState::CloseGaps() {
  size_t kept = 0;
  for (size_t position = 0; position < element_list_.size(); ++position) {
    if (!element_list_[position]) continue;
    if (position != kept) {
      element_list_[kept] = std::move(element_list_[position]);
      rests_[kept] = rests_[position];
      element_list_[kept]->entry_ = static_cast<uint32_t>(kept);
    }
    ++kept;
  }
  element_list_.resize(kept);
  rests_.resize(kept);
  gaps_ = 0;
}

// An element that joins while the last one is handled waits for the next tick.
void GState::HandleElements(GTime time) {
  constexpr size_t kAhead = 6;
  constexpr size_t kGapsPerClosing = 8;
  if (gaps_ > 0 && gaps_ * kGapsPerClosing >= element_list_.size()) CloseGaps();
  for (size_t position = 0; position < kAhead; ++position) PrefetchElement(position);
  bool has_next = !element_list_.empty();
  for (size_t position = 0; has_next; ++position) {
    has_next = position + 1 < element_list_.size();
    PrefetchElement(position + kAhead);
    if (rests_[position] > 0) {  // and so present and enabled, since leaving and `Destory` wake it
      --rests_[position];
      continue;
    }
    if (!element_list_[position]) continue;
    GObject& element = *element_list_[position];  // the list may move: what the element does can make others join
    if (element.Enable()) element.Controllor()->GetAction(time, element).Execute(time, element);
    if (element.CanDestory()) RemoveElement(position);
  }
}

}  // namespace game::sim
