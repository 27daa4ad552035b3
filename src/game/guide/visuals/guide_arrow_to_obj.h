#pragma once

#include "game/guide/visuals/ui_guide_arrow.h"

namespace game {
class CastleBuildingView;
class VisableElementView;
class ExploreBoxView;
}  // namespace game

namespace game::guide {

enum class GuideArrowToObjType {
  GuideArrowInvalid = -1,
  GuideArrowToUI,
  GuideArrowToBuilding,
  GuideArrowToQuest,
  GuideArrowToHarp,
  GuideArrowToChar,
  GuideArrowToFeatureRisker,
  GuideArrowToBox
};

class IGuideArrowArgsGenerator {
 public:
  virtual ~IGuideArrowArgsGenerator() = default;
  virtual GuideArrowArgs Generate() = 0;
};

// Finds what an arrow points at, where it is on the screen, and what a tap on it does.
class GuideArrowToObj {
 public:
  virtual ~GuideArrowToObj() = default;

  // None, with an error logged, for a kind that has no finder.
  static std::unique_ptr<GuideArrowToObj> CreateGuideArrowToObj(GuideArrowToObjType kind);

  void Init(std::unique_ptr<IGuideArrowArgsGenerator> generator) { m_Generator = std::move(generator); }
  void SetArrowInfo() { GenerateGuideArrowArgs(); }
  void GenerateGuideArrowArgs();
  void HandleClick();
  void Show();

  virtual Ref<Node> GetObjTran() { return nullptr; }
  virtual Vec2 GetObjPos() { return {0, 0}; }
  virtual void OnClick() {}

  std::function<void()> OnClickCallback;
  GuideArrowArgs m_Args;
  std::unique_ptr<IGuideArrowArgsGenerator> m_Generator;
  Ref<Node> ObjTran;
  std::string SpecialInfo;

 protected:
  // Where the node is in the arrow window's canvas, through the interface camera or the scene's.
  Vec2 InterfacePosition() const;
  Vec2 ScenePosition(Vec3 world) const;
  // A button's click, a toggle switched on, with `single` a single click, and a touch button's tap.
  void ClickControl(bool single) const;
};

}  // namespace game::guide
