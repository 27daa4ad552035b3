/*
 * Turns a target description into a node to point at, a position in the arrow window's canvas and
 * a reaction to a tap. GenerateGuideArrowArgs comes first: it takes the arguments from the
 * generator, copies the target text to SpecialInfo, finds the node and then measures it; Show
 * hands the result to the window. Finders keep what they found in members that GetObjPos and
 * OnClick read, so GetObjTran has to run before those two. The callbacks in the arguments capture
 * this object, which must therefore outlive their use.
 */
#include "game/guide/visuals/guide_arrow_to_obj.h"

#include "game/avatar/utils.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/tips/click_unlock_tips.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/characters/npc_view.h"
#include "game/commission/explore_views.h"
#include "game/config/rules/system_open_manager.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/risker/windows/recruit/ui_recruit_risker.h"
#include "game/ui/uui_manager.h"

namespace game::guide {
namespace {

// Only the first mark cuts, and it is dropped: "a/b/c" cut at '/' gives "a" and "b/c", and text
// without the mark gives the whole text and an empty rest. Both results are views into the
// argument's memory, so that string must outlive them.
std::pair<std::string_view, std::string_view> CutAt(std::string_view text, char mark) {
  const size_t cut = text.find(mark);
  if (cut == std::string_view::npos) return {text, {}};
  return {text.substr(0, cut), text.substr(cut + 1)};
}

Ref<UiRect> ArrowCanvas() {
  const Ref<UIGuideArrow> window = UUIManager::S().GetUIWindow<UIGuideArrow>();
  return window ? window->Root()->Get<UiRect>() : nullptr;
}

class GuideArrowToUI : public GuideArrowToObj {
 public:
  Ref<Node> GetObjTran() override {
    // Without a target text there is no search and no warning.
    if (SpecialInfo.empty()) return nullptr;
    const auto [window, path] = CutAt(SpecialInfo, '/');
    const Ref<Node> found = UUIManager::S().GetTranByNamePath(window, path, false, false);
    if (!found) Debuger::LogWaring(fmt::format("GuideArrowToUI No found:{}", path.empty() ? SpecialInfo : path));
    return found;
  }
  Vec2 GetObjPos() override { return InterfacePosition(); }
  void OnClick() override { ClickControl(true); }
};

class GuideArrowToBuilding : public GuideArrowToObj {
 public:
  Ref<Node> GetObjTran() override {
    // Cleared first, so that a failed search does not leave the building of an earlier one for
    // OnClick to tap.
    m_Building = nullptr;
    // Only the part before the first ';' counts: "12;3" searches for level id 12. Text that is no
    // number skips the search and ends in the error below.
    if (const auto level = ParseScriptNumber<int32_t>(CutAt(SpecialInfo, ';').first)) {
      const auto buildings = CastlePerceptionView::S().GetBuildingListByBuildLevelId(*level);
      // When several buildings share the level id, the last in the list is taken.
      if (!buildings.empty()) m_Building = buildings.back();
    }
    if (!m_Building) {
      Debuger::LogError("GuideArrowToBuilding:GetObjTran building can not found!SpecialInfo is " + SpecialInfo);
      return nullptr;
    }
    return Ref(&m_Building->GetNode());
  }
  Vec2 GetObjPos() override { return m_Building && ObjTran ? ScenePosition(m_Building->WorldCenter()) : Vec2(0); }
  void OnClick() override {
    if (const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>(); gate && m_Building) {
      gate->OnTapBuilding(*m_Building, false);
    }
  }

  Ref<CastleBuildingView> m_Building;
};

class GuideArrowToQuest : public GuideArrowToObj {
 public:
  Vec2 GetObjPos() override { return InterfacePosition(); }
  void OnClick() override { ClickControl(false); }
};

class GuideArrowToHarp : public GuideArrowToObj {
 public:
  Ref<Node> GetObjTran() override {
    m_Harp = SystemOpenManager::S().GetHarpUnlockTips();
    if (!m_Harp) Debuger::LogError("No found Harp Unlock!");
    return m_Harp;
  }
  Vec2 GetObjPos() override { return ObjTran ? ScenePosition(ObjTran->Position()) : Vec2(0); }
  void OnClick() override {
    if (!m_Harp) return;
    if (const Ref<ClickUnlockTips> tips = m_Harp->Get<ClickUnlockTips>()) tips->OnTipsClick();
  }

  Ref<Node> m_Harp;
};

class GuideArrowToChar : public GuideArrowToObj {
 public:
  Ref<Node> GetObjTran() override {
    const auto [kind, condition] = CutAt(SpecialInfo, ';');
    // Copied into a string, because kind is only a view into SpecialInfo, while OnClick needs the
    // value later.
    m_CharType = kind;
    m_Char = Utils::FindCharacterViewByCondition(kind, condition);
    if (!m_Char) {
      Debuger::LogError("GuideInvokeBehavierTree CharacterView");
      return nullptr;
    }
    return Ref(&m_Char->GetNode());
  }
  Vec2 GetObjPos() override { return m_Char && ObjTran ? ScenePosition(m_Char->GetNode().Position()) : Vec2(0); }
  void OnClick() override {
    const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>();
    // The character is tapped only if the arguments ask for it with InvokeClickEvent. HandleClick
    // runs OnClickCallback either way.
    if (!m_Args.InvokeClickEvent || !gate || !m_Char) return;
    // The kind is compared as text, and "1" alone leads to the NPC branch; any other kind is tried
    // as a CharacterView. If the view is not of the type its branch needs, nothing is tapped.
    if (m_CharType == "1") {
      if (const Ref<NPCView> npc = m_Char.As<NPCView>()) gate->OnTapNpc(*npc);
    } else if (const Ref<CharacterView> risker = m_Char.As<CharacterView>()) {
      gate->OnTapRisker(*risker);
    }
  }

  Ref<VisableElementView> m_Char;
  std::string m_CharType;
};

class GuideArrowToFeatureRisker : public GuideArrowToObj {
 public:
  Ref<Node> GetObjTran() override {
    const auto [name, kind] = CutAt(SpecialInfo, ';');
    proto::RiskerPropertyType property{};
    const Ref<UIRecruitRisker> shop = UUIManager::S().GetUIWindow<UIRecruitRisker>();
    // A closed shop window or a name that is no RiskerPropertyType gives no target, without a log
    // entry. The callbacks set in GenerateGuideArrowArgs search again later, so the window may
    // still open in the meantime.
    if (!shop || !proto::RiskerPropertyType_Parse(std::string(name), &property)) return nullptr;
    // A missing or unreadable number after the ';' counts as 0.
    return shop->GetFeatureRiskerLifeTag(property, ParseScriptNumber<int32_t>(kind).value_or(0));
  }
  Vec2 GetObjPos() override { return InterfacePosition(); }
  void OnClick() override { ClickControl(false); }
};

// Has no OnClick of its own, so a tap runs the base's empty one and then just OnClickCallback, if
// that is set.
class GuideArrowToBox : public GuideArrowToObj {
 public:
  Ref<Node> GetObjTran() override {
    const Ref<Node> root = CastlePerceptionView::S().GetRoot<ExploreBoxView>();
    const Ref<Node> box = root ? root->Find(CastlePerceptionView::EXPLORE_BOX) : nullptr;
    if (!box) return nullptr;
    m_Box = box->Get<ExploreBoxView>();
    if (!m_Box) {
      Debuger::LogError("GuideInvokeBehavierTree BoxView");
      return nullptr;
    }
    return box;
  }
  Vec2 GetObjPos() override { return ObjTran ? ScenePosition(ObjTran->Position()) : Vec2(0); }

  Ref<ExploreBoxView> m_Box;
};

}  // namespace

std::unique_ptr<GuideArrowToObj> GuideArrowToObj::CreateGuideArrowToObj(GuideArrowToObjType kind) {
  using enum GuideArrowToObjType;
  switch (kind) {
    case GuideArrowToUI:
      // The word class is needed: using enum brings in enumerators with the same names as the
      // finders, and they hide the classes in this function.
      return std::make_unique<class GuideArrowToUI>();
    case GuideArrowToBuilding:
      return std::make_unique<class GuideArrowToBuilding>();
    case GuideArrowToQuest:
      return std::make_unique<class GuideArrowToQuest>();
    case GuideArrowToHarp:
      return std::make_unique<class GuideArrowToHarp>();
    case GuideArrowToChar:
      return std::make_unique<class GuideArrowToChar>();
    case GuideArrowToFeatureRisker:
      return std::make_unique<class GuideArrowToFeatureRisker>();
    case GuideArrowToBox:
      return std::make_unique<class GuideArrowToBox>();
    case GuideArrowInvalid:
      break;
  }
  // GuideArrowInvalid arrives here, and so does a number cast to the enum that matches no case.
  // Callers have to handle the null result.
  Debuger::LogError("GuideArrowToObj:CreateGuideArrowToObj is error!GuideArrowToObjType:GuideArrowInvalid");
  return nullptr;
}

void GuideArrowToObj::GenerateGuideArrowArgs() {
  // Without a generator m_Args, SpecialInfo and ObjTran all stay as they were.
  if (!m_Generator) return;
  m_Args = m_Generator->Generate();
  // Must be set before GetObjTran, since several finders read their target from it.
  SpecialInfo = m_Args.targetPath;
  m_Args.BtnClickCallBack = [this] { HandleClick(); };
  ObjTran = GetObjTran();
  // Needs ObjTran from the step before: the finders' positions fall back to zero while it is null.
  m_Args.ObjPos = GetObjPos();
  // The position follows what is found now, so that a target that turns up late is pointed at where it is.
  m_Args.GetPosCallBack = [this] {
    // The search repeats on each call only while ObjTran is null; once found, the node is kept.
    if (!ObjTran) ObjTran = GetObjTran();
    return GetObjPos();
  };
  // Stores what it finds as well as returning it, so that the next position request uses the same
  // node.
  m_Args.GetObjTranCallBack = [this] { return ObjTran ? ObjTran : (ObjTran = GetObjTran()); };
  // Can still be null here, in which case GetObjTranCallBack is the way to a target found later.
  m_Args.m_Target = ObjTran;
}

void GuideArrowToObj::HandleClick() {
  // Goes first, so that OnClickCallback runs after the target has received its click.
  OnClick();
  if (OnClickCallback) OnClickCallback();
}

void GuideArrowToObj::Show() {
  const Ref<UIGuideArrow> window = UUIManager::S().TryToCreateWindow<UIGuideArrow>();
  if (!window) return;
  // Passes m_Args as they stand, so GenerateGuideArrowArgs must have filled them by now.
  window->SetData(m_Args);
  // The background panel catches the taps beside the circle, so nothing closes the arrow but its own circle.
  window->ShowAsConfirm(/*auto_close=*/false);
  window->SetModal();
}

// Takes the centre of the target's box on the screen into the arrow canvas. The result {0, 0} also
// stands for a missing window, a target without a UiRect and a failed conversion, so a caller
// cannot tell these from a target at the canvas origin.
Vec2 GuideArrowToObj::InterfacePosition() const {
  const Ref<UiRect> canvas = ArrowCanvas();
  const Ref<UiRect> target = ObjTran ? ObjTran->Get<UiRect>() : nullptr;
  if (!canvas || !target) return {0, 0};
  return canvas->ScreenToLocal(target->ScreenBox().Center()).value_or(Vec2(0));
}

Vec2 GuideArrowToObj::ScenePosition(Vec3 world) const {
  const Ref<UiRect> canvas = ArrowCanvas();
  const Ref<Camera> camera = CastleCameraControllor::MainCamera();
  if (!canvas || !camera) return {0, 0};
  return canvas->ScreenToLocal(Vec2(camera->WorldToScreen(world))).value_or(Vec2(0));
}

// The controls are checked one by one and not as alternatives: a node with both a Button and a
// Toggle gets both effects.
void GuideArrowToObj::ClickControl(bool single) const {
  if (!ObjTran) return;
  if (const Ref<Button> button = ObjTran->Get<Button>()) button->clicked.Emit();
  // Switches on instead of flipping, so a toggle that is already on stays on.
  if (const Ref<Toggle> toggle = ObjTran->Get<Toggle>()) toggle->SetOn(true);
  if (single) {
    if (const Ref<OnSingleClick> click = ObjTran->Get<OnSingleClick>()) click->CallClick();
  }
  // A button that tells a hard press from a tap gets a tap: a press and its release.
  if (const Ref<UI3DTouchBtn> touch = ObjTran->Get<UI3DTouchBtn>()) {
    PointerEvent tap;
    touch->OnPointerDown(tap);
    touch->OnPointerUp(tap);
  }
}

}  // namespace game::guide
