#pragma once

#include "engine/canvas/ui_rect.h"
#include "engine/scene/component.h"
#include "engine/scene/coroutine.h"
#include "engine/tween/ease.h"
#include "game/core/prelude.h"

namespace game {

class UUIMesh;

// Swings the model of a window to and fro about the upright axis.
class UIModelAnimation : public Component {
 public:
  void OnStart() override;

  Ref<UUIMesh> m_uimesh;
  Vec3 m_TweenRotation{0, 15, 0};
  float m_DurationTime = 2;
  Ease m_easeType = Ease::kInOutBack;
  FIELDS(m_TweenRotation, m_DurationTime, m_easeType)
};

// Holds the button that opens the quests, for the animations of its window.
class UIQuestAni : public Component {
 public:
  Ref<UiRect> ObjBtnOpen;
  FIELDS(ObjBtnOpen)
};

// The zither's animator and effects in the prize-pool room, which its view plays.
class PlayHarpSure : public Component {
 public:
  Ref<Node> animator, effect0, effect1, effect2;
  FIELDS(animator, effect0, effect1, effect2)
};

// Shows one of its listed children, chosen at random, and hides the others.
class RandomShowChild : public Component {
 public:
  void OnCreated() override;

  std::vector<Ref<Node>> childs;
  FIELDS(childs)
};

// Sweeps its node to and fro across a width, a fixed step in each frame.
class JobTreeEffectMove : public Component {
 public:
  void OnStart() override;
  void OnUpdate() override;
  // The stage is not used.
  void SetData(float new_width, int stage);

  float width = 0;
  Vec3 pos{0};
  bool isStart = false;
  float speed = 3, time = 0, startPosX = 0, endPosX = 0;
  FIELDS(width, speed)
};

// Shows the child of the game's language: `zh` or `en`. Under any other language both stay as they are.
class LanguageControl : public Component {
 public:
  void OnCreated() override;

  Ref<Node> zh, en;
  FIELDS(zh, en)
};

}  // namespace game
