#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "game/ui/window.h"

namespace game {

class AvatarScene;
class AvatarUI;
class CharacterGate;

// The first window of creation: the people of the valley go about their day behind it, and the player picks a race.
// Only the humans are open.
class UIChoseRace : public UUIAutoGenWindow {
 public:
  static constexpr float moveDuration = 0.3f;
  static constexpr int32_t HumanManID = 29, HumanWomanID = 30;
  static constexpr std::string_view kBackground = "Cutscene/xuanzhongzu";

  void ChangeRace();
  void ShowCharacterUI();
  static void Set3DBGVisible(bool visible);
  static void SetLightEnable(bool enabled);
  // The background and its figures outlive the window, as long as the creation gate.
  static void ReleaseBackground();

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override;
  void OnUpdateLanaguage() override;

 private:
  void InitBackground();
  void PlaceEffect(bool at_human, float seconds);
  // The panel's state for the race chosen: "ChoseRaceHuman" or "ChoseRaceFairy".
  void PlayChoice(std::string_view state);

  Ref<CharacterGate> gate_;
  Shared<Material> humanMat_;
  float leftEffetPos_ = -393;
  float rightEffectPos_ = 752;
  float LeftRange_ = 360;
  float RightRange_ = -2000;
  float time_ = 0;
  std::vector<int32_t> lookGroupIDList_{102, 103, 104, 36, 1};
  std::vector<Ref<Node>> models_;
  Ref<Animator> choseAnimator_;

  Control<Node> panel_{this, "Panel"};
  Control<Image> humanRawImage_{this, "HumanRawImage"};
  Control<Image> effect_{this, "Effect"};
  Control<Button> btnHumanUnChose_{this, "BtnHumanUnChose"};
  Control<Node> humanManTransform_{this, "HumanManTransform"};
  Control<Node> humanFemanTransform_{this, "HumanFemanTransform"};
  Control<Node> humanNameTag_{this, "HumanNameTag"};
  Control<Text> humanTF_{this, "humanTF"};
  Control<Button> btnFairyChose_{this, "BtnFairyChose"};
  Control<Text> textFairyChose_{this, "TextFairyChose"};
  Control<Button> btnHumanChose_{this, "BtnHumanChose"};
  Control<Text> textHumanChose_{this, "TextHumanChose"};
  Control<Node> rightDown_{this, "RightDown"};
  Control<Button> btnFairyUnChose_{this, "BtnFairyUnChose"};
  Control<Node> fairyManTransform_{this, "FairyManTransform"};
  Control<Node> fairyFemanTransform_{this, "FairyFemanTransform"};
  Control<Text> fairyUnChoseNameTag_{this, "FairyUnChoseNameTag"};
  Control<Text> jlTF_{this, "jlTF"};
};

}  // namespace game
