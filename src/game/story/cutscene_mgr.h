#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/coroutine.h"
#include "game/core/singleton.h"

namespace game {

class Cutscene;
class RiskerInfoData;

// Plays the scripted cutscenes: loads one by name, puts the player's characters into it, hides the castle camera
// while it runs, and on its end clears all it made and calls the caller back.
class CutsceneMgr : public XSingleton<CutsceneMgr> {
 public:
  static constexpr std::string_view CutscenePath = "Cutscene/{0}";
  static constexpr std::string_view PlayerKey = "Player";
  static constexpr std::string_view PlayerSelfKey = "Self";
  static constexpr std::string_view GroupKey = "Group";
  static constexpr std::string_view PartnerKey = "Partner";
  static constexpr std::string_view RiskerKey = "Risker";
  static constexpr std::string_view DynamicRiskerKey = "DynamicRisker";
  static constexpr std::string_view Firstdengdao = "Firstdengdao";
  static constexpr float kHideCameraDelay = 3.5f;
  static constexpr float kCutsceneShadowDistance = 20;
  static constexpr int kMostEndsBeforePlay = 8;

  void OnCreated() override { GetNode().KeepAcrossScenes(); }

  bool InCutscene() const { return inCutscene_; }
  // `finished` runs once, when the cutscene ends in any way; also when it cannot be loaded.
  void PlayCutscene(std::string_view name, std::function<void()> finished);
  // Resumes a paused cutscene.
  void PlayCutscene();
  void StopCutscene();
  void PauseCutscene();
  void SkipCutscene();
  void SetRunningTime(float time);
  void SetRunningTimeEnd(float time);
  void SetDynamicRisker(const Shared<RiskerInfoData>& risker);
  Ref<Node> LoadCutscene(std::string_view name);
  Ref<Cutscene> CurCutscene() const { return curCutscene_; }

 private:
  void PrepareData();
  void CutsceneFinished(Cutscene& sender);
  void EndCurrent();
  Coroutine LateHideCamera();

  bool inCutscene_ = false;
  std::function<void()> finishCallBack_;
  Ref<Cutscene> curCutscene_;
  Ref<Node> curInstance_;
};

}  // namespace game
