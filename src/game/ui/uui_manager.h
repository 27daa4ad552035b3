#pragma once

#include <string_view>

#include "engine/base/unbuilt.h"
#include "game/core/singleton.h"
#include "game/ui/base/window_types.h"

namespace game {

// Owns every window and tip.
class UUIManager : public XSingleton<UUIManager> {
 public:
  template <class T>
  Ref<T> GetUIWindow() const {
    return Unbuilt<Ref<T>>();
  }
  template <class T>
  void UpdateUIData() {
    Unbuilt();
  }
  template <class T>
  void ShowWindowsAsync(std::function<void(T&)> callback = {}, ShowWindowParams params = {}) {
    Unbuilt();
  }

  // Input is blocked while more masks have been raised than lowered. A change shows after its delay in seconds.
  void MaskEvent(float delay_time, std::string_view mask_tag);
  void UnMaskEvent(float delay_time);
  int MaskCount() const { return mask_count_; }

 private:
  int mask_count_ = 0;
};

}  // namespace game
