/*
 * Draws a panel in which each listed rate of the current face detection settings can be edited as
 * text, so a change affects the next conversion made with those settings.
 */
#include "game/avatar/face/face_dtection_debug.h"

#include "engine/base/text.h"
#include "engine/panels/panel.h"
#include "engine/scene/component_type.h"
#include "game/avatar/face/face_detection.h"
#include "game/core/app/u_appliaction.h"

namespace game {

REGISTER_COMPONENT(FaceDtectionDebug);

void FaceDtectionDebug::SetShown(bool shown) {
  // Hiding stops here when there is no instance, so S() is not called merely to hide.
  if (!shown && !IsSingletonAvailable()) return;
  if (shown && !UAppliaction::IsDebug()) return;
  S().Show = shown;
}

void FaceDtectionDebug::OnCreated() {
  Panel::Showing().Connect(*this, [this](Panel& panel) {
    // Both are checked on each drawing, so turning Show off hides the panel without disconnecting
    // it.
    if (!Show || !UAppliaction::IsDebug()) return;
    panel.Window("FaceDetection", place_, [&] {
      panel.ScrollView(m_currentScrollPos_, [&] {
        for (const auto& [key, rate] : FaceDectionCfg::Current().TunedRates()) {
          panel.Label(key);
          std::string text = fmt::format("{}", *rate);
          // Text that is no number leaves the rate as it was.
          if (panel.TextField(text)) *rate = ParseNumber<float>(text).value_or(*rate);
        }
      });
    });
  });
}

}  // namespace game
