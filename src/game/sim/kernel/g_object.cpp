/*
 * Carries an element through joining, resting and destruction. Its flags tell the state whether to
 * run or drop it, while the rest counter lives in the state's list at entry_, so each change that
 * needs the element ticked again goes through Wake first.
 */
#include "game/sim/kernel/g_object.h"

#include "engine/scene/time.h"
#include "game/sim/kernel/g_controllor.h"
#include "game/sim/kernel/g_state.h"

namespace game::sim {

GObject::GObject(GControllor& controllor)
    : index_(controllor.Perception().State().NextElementID()), controllor_(controllor) {}

GObject::~GObject() = default;

void GObject::SetControllor(GControllor& controllor) {
  Wake();  // the new one may want every tick
  OnChangedControllor(*controllor_, controllor);
  controllor_ = controllor;
}

bool GObject::CanDestory() const { return !enable_ && (!destory_time_ || *destory_time_ < Time::WallMilliseconds()); }

// The reference points into the map, or to a static empty value, so it holds only until that key
// is overwritten or removed.
const std::any& GObject::Item(std::string_view key) const {
  static const std::any kNone;
  if (!values_) return kNone;
  const auto found = values_->find(key);
  return found == values_->end() ? kNone : found->second;
}

void GObject::SetItem(std::string_view key, std::any value) {
  if (value.has_value()) {
    if (!values_) values_ = std::make_unique<std::map<std::string, std::any, std::less<>>>();
    values_->insert_or_assign(std::string(key), std::move(value));
  } else if (values_) {
    values_->erase(std::string(key));
  }
}

void GObject::JoinState(GObject& element) {
  // One destroyed before it joined stays disabled, and a later tick takes it out.
  element.enable_ = !element.had_been_destory_;
  element.OnJoinState();
}

void GObject::Destory(GObject& element, float seconds) {
  element.Wake();
  if (seconds > 0) element.destory_time_ = Time::WallMilliseconds() + RoundToInt(seconds * 1000.0);
  element.had_been_destory_ = true;
  element.enable_ = false;
}

void GObject::RestFor(uint32_t ticks) {
  // Settles the earlier rest first, so that its passed ticks are counted before the counter is
  // overwritten.
  Wake();
  if (!state_ || !enable_ || ticks == 0) return;
  state_->rests_[entry_] = ticks;
  rest_asked_ = ticks;
}

void GObject::Wake() {
  if (rest_asked_ == 0) return;
  uint32_t& left = state_->rests_[entry_];
  // The state counts the rest down: after RestFor(10) and three passed ticks, left is 7 and 3 are
  // added.
  if (rest_asked_ != kUntilWoken) rested_ += rest_asked_ - left;
  rest_asked_ = left = 0;
}

uint32_t GObject::TakeRestedTicks() {
  Wake();
  return std::exchange(rested_, 0);
}

}  // namespace game::sim
