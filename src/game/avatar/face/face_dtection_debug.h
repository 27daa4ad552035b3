#pragma once

#include "engine/panels/panel.h"
#include "game/core/singleton.h"

namespace game {

// The developers' panel of the rates that turn landmarks into face values, beside the photo choice window. It shows
// only in a debug set-up, never to a player.
class FaceDtectionDebug : public XSingleton<FaceDtectionDebug> {
 public:
  static void SetShown(bool shown);

  void OnCreated() override;

  bool Show = true;
  float height = 30;

 private:
  Vec2 m_currentScrollPos_{};
  PanelRect place_{16, 16, 300, 480};
};

}  // namespace game
