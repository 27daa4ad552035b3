// Values that change over time:
//
//   TweenScale(*icon, Vec3(1.2f), 0.3f).SetEase(Ease::kOutBack).SetLoops(2, LoopKind::kYoyo);
//   TweenNumber(*this, 0, gold, 0.7f, [this](int shown) { ShowGold(shown); }).OnComplete([this] { Sparkle(); });
//   co_await Sequence(*this).Append(TweenLocalPosition(*lid, open, 0.2f)).AppendInterval(1).Append(...);
//
// A tween plays from the next tween phase on, and takes its start value when its delay ends. It ends silently with
// its target. Where two set the same value, the younger wins. node_tweens.h has the shortcuts for nodes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/tween/ease.h"

namespace engine {

class Timeline;

enum class LoopKind { kRestart, kYoyo };

// A handle: dropping it does not stop the tween, and an empty or ended one ignores everything. Can be awaited.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  // Starts playing it.
  explicit Tween(std::shared_ptr<Timeline> timeline);

  // Out-quad unless set; a sequence is linear.
  Tween& SetEase(Ease ease);
  Tween& SetEase(std::function<float(float)> curve);
  Tween& SetDelay(float seconds);
  // How many times it plays in all.
  Tween& SetLoops(int count, LoopKind kind = LoopKind::kRestart);
  Tween& SetId(std::string id);
  // Ignores the time scale.
  Tween& Unscaled();
  // The given value is an offset from the start value.
  Tween& Relative();
  // Jumps to the given value now, and goes back to the present one. Comes after `Relative`.
  Tween& From();

  Tween& OnStart(std::function<void()> callback);
  // Each time that the value has been set.
  Tween& OnStep(std::function<void()> callback);
  Tween& OnComplete(std::function<void()> callback);

  // Completed, killed, or its target has gone.
  bool IsDone() const;
  // Leaves the value as it is, and calls nothing.
  void Kill();
  // Jumps to the end, with the callbacks. An endless tween ends where its first round does.
  void Complete();

 protected:
  friend class Sequence;
  std::shared_ptr<Timeline> timeline_;
};

// Plays tweens as one. Set them up fully before they are added, and add them before the sequence begins to play.
class Sequence : public Tween {
 public:
  explicit Sequence(const Object& target);

  Sequence& Append(const Tween& tween);
  // Together with the one that was appended last.
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float time, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float time, std::function<void()> callback);
};

// These also reach tweens inside sequences.
void KillTweens(const Object& target);
void KillTweens(std::string_view id);
void CompleteTweens(const Object& target);
void CompleteTweens(std::string_view id);
bool IsTweening(const Object& target);

// Calls `show` with the eased progress, from 0 to 1. `begin` is called before, when the delay ends.
Tween TweenProgress(const Object& target, float seconds, std::function<void(float)> show,
                    std::function<void()> begin = {});

namespace detail {
using TweenParts = glm::dvec4;

struct TweenedValue {
  std::function<TweenParts()> get;
  std::function<void(TweenParts)> set;
  TweenParts to;
  bool is_angles = false;  // each goes the shorter way round
};
Tween StartTween(const Object& target, TweenedValue value, float seconds);

template <class T>
TweenParts ToParts(const T& value) {
  TweenParts parts(0);
  if constexpr (std::is_arithmetic_v<T>) {
    parts.x = value;
  } else if constexpr (std::same_as<T, Color>) {
    parts = value.ToVec4();
  } else {
    for (int i = 0; i < T::length(); ++i) parts[i] = value[i];
  }
  return parts;
}

template <class T>
T FromParts(TweenParts parts) {
  if constexpr (std::is_integral_v<T>) {
    return ToInt<T>(std::round(parts.x));
  } else if constexpr (std::is_floating_point_v<T>) {
    return static_cast<T>(parts.x);
  } else if constexpr (std::same_as<T, Color>) {
    return {float(parts.x), float(parts.y), float(parts.z), float(parts.w)};
  } else {
    return T(parts);
  }
}

template <class Get, class Set, class T>
TweenedValue DescribeValue(Get get, Set set, const T& to) {
  return {[get] { return ToParts<T>(get()); }, [set](TweenParts parts) { set(FromParts<T>(parts)); }, ToParts(to)};
}
}  // namespace detail

// Any number, vector or colour that can be read and set. The two functions are only called while `target` lives.
template <std::invocable Get, class Set>
Tween TweenValue(const Object& target, Get get, Set set, std::decay_t<std::invoke_result_t<Get>> to, float seconds) {
  return detail::StartTween(target, detail::DescribeValue(std::move(get), std::move(set), to), seconds);
}

// The same from a given start.
template <class T, class Set>
Tween TweenNumber(const Object& target, std::type_identity_t<T> from, T to, float seconds, Set set) {
  return TweenValue(target, [from] { return from; }, std::move(set), to, seconds);
}

}  // namespace engine
