// Parts of a scene that change with the time of day.
#pragma once

#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "game/core/prelude.h"

namespace game {

BOOST_DEFINE_ENUM_CLASS(RegisterEnum, eMorning, eDayTime, eDusk, eNight, eActiveDayAndNight, eEnd)

// Shows its node only in one part of the day, or as a night light.
class RegisterObj : public Component {
 public:
  void OnCreated() override;
  void OnDestroyed() override;

  RegisterEnum eType = RegisterEnum::eActiveDayAndNight;
  FIELDS(eType)
};

// Gives its renderer one shader by day and another by night.
class RegisterMat : public Component {
 public:
  void Switch(bool is_night);

  void OnCreated() override;
  void OnDestroyed() override;

  Shared<Shader> DayShader, NightShader;
  FIELDS(DayShader, NightShader)

 private:
  Shared<Material> mat_;
};

// On a scene's "sceneobj": its waterfalls, and their materials by day, at dusk and at night.
class PuBuRefrence : public Component {
 public:
  Shared<Material> Wenli_001_2, Wenli_001_castle03, Wenli_001_castle04;
  std::vector<Ref<Node>> PuBuArray;
  FIELDS(Wenli_001_2, Wenli_001_castle03, Wenli_001_castle04, PuBuArray)
};

}  // namespace game
