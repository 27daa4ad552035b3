/*
 * Small components that move or show what is on their nodes: a looping swing of a model, a choice
 * among listed nodes at random or by language, and a sweep to and fro. The swing is handed to a
 * tween sequence at the start, while the sweep is stepped in each update once SetData has given
 * its width.
 */
#include "game/ui/widgets/motion/small_animations.h"

#include "engine/base/random.h"
#include "engine/scene/component_type.h"
#include "engine/tween/node_tweens.h"
#include "game/core/app/u_appliaction.h"
#include "game/ui/ext/nodes.h"
#include "game/ui/widgets/motion/uui_mesh.h"

namespace game {

REGISTER_COMPONENT(UIModelAnimation);
REGISTER_COMPONENT(UIQuestAni);
REGISTER_COMPONENT(PlayHarpSure);
REGISTER_COMPONENT(RandomShowChild);
REGISTER_COMPONENT(JobTreeEffectMove);
REGISTER_COMPONENT(LanguageControl);

void UIModelAnimation::OnStart() {
  m_uimesh = GetNode().GetInTree<UUIMesh>();
  if (!m_uimesh) return;
  m_uimesh->translate = Vec3(0);
  Node& model = m_uimesh->GetNode();
  // The model is first turned to the end where the second tween stops, so that the loop joins up
  // without a jump.
  model.SetLocalRotation(model.LocalRotation() * FromEuler(m_TweenRotation));
  Sequence swing(model);
  swing.Append(TweenLocalRotation(model, -m_TweenRotation, m_DurationTime).SetEase(m_easeType))
      .Append(TweenLocalRotation(model, m_TweenRotation, m_DurationTime).SetEase(m_easeType));
  swing.SetLoops(Tween::kForever);
}

void RandomShowChild::OnCreated() {
  if (childs.empty()) return;
  for (const Ref<Node>& child : childs) ActiveSelfObject(child, false);
  ActiveSelfObject(childs[Global<Random>().Range(0, static_cast<int>(childs.size()))], true);
}

void JobTreeEffectMove::OnStart() { pos = GetNode().LocalPosition(); }

void JobTreeEffectMove::SetData(float new_width, int) {
  width = new_width;
  startPosX = -width / 2;
  endPosX = width / 2;
  isStart = true;
}

// A step a frame, whatever the frame rate.
void JobTreeEffectMove::OnUpdate() {
  if (!isStart) return;
  time += speed;
  // PingPong runs from 0 up to the width and back, and half the width is taken off to centre the
  // sweep: with a width of 300, a time of 450 gives 150 and so an x of 0.
  GetNode().SetLocalPosition({PingPong(time, width) - width / 2, pos.y, pos.z});
}

void LanguageControl::OnCreated() {
  const std::string& language = UAppliaction::S().Language;
  if (language != "zh" && language != "en") return;
  ActiveSelfObject(zh, language == "zh");
  ActiveSelfObject(en, language == "en");
}

}  // namespace game
