/*
 * Plays the celebration for a newly opened feature or mineral mountain as two timed coroutines,
 * one that brings the parts in and one that takes them out. The caller fills the window through
 * `SetUnlockInfo` or `SetMineralData`, and `OnShow` then starts `ShowSteps`. For a feature,
 * `ShowSteps` ends in `FindTargetButton`, which stores the button's position and its switched-off
 * graphics, and `CloseSteps` uses both for the flight. `open_config_` tells the two cases apart:
 * without it the window just hides, and no button is sought.
 */
#include "game/ui/windows/uui_func_unlock.h"

#include "engine/animation/animator.h"
#include "engine/canvas/layout/layout.h"
#include "engine/scene/templates/template.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/config/rows.h"
#include "game/config/rules/system_open_manager.h"
#include "game/config/tables/rows/city_rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_manager.h"
#include "game/guide/guide_events.h"
#include "game/guide/visuals/ui_guide_arrow.h"
#include "game/story/open_func_list_one_by_one.h"
#include "game/ui/ext/nodes.h"
#include "game/ui/widgets/graphics/sorting.h"

namespace game {
namespace {

// Values of `ShowTye` in a feature's row. With any other value `SetUnlockInfo` sets the texts but
// touches neither model nor icon.
constexpr int kModelShow = 1, kIconShow = 2;
constexpr float kTextFadeIn = 0.4f, kTextFadeOut = 0.2f;
constexpr float kFlightSeconds = 0.8f, kFlightTurn = 45;
constexpr float kEffectRise = 20;

// A part without an animator is passed over, so the steps can trigger it all the same.
void Trigger(AnyNode node, std::string_view name) {
  if (const Ref<Animator> animator = node->Get<Animator>()) animator->SetTrigger(name);
}

// Icons drawn from emoji are small of their own; the celebration shows them as large as its frame.
void FitIntoFrame(Image& icon, Vec2 frame) {
  // The smaller ratio wins, so the icon keeps its proportions and stays inside the frame. A 50 x
  // 40 icon in a 200 x 100 frame has ratios 4 and 2.5 and becomes 125 x 100. An icon that already
  // fills the frame or exceeds it keeps its size.
  const Vec2 size = icon.Rect().Size();
  // An empty icon would divide by zero below.
  if (size.x <= 0 || size.y <= 0) return;
  const float grow = std::min(frame.x / size.x, frame.y / size.y);
  if (grow > 1) icon.Rect().SetSize(size * grow);
}

// The starting alpha is set outright, so the fade does not depend on what an earlier one left
// behind.
void FadeText(Ref<Text> text, float from, float to, float seconds) {
  Color color = text->GetColor();
  color.a = from;
  text->SetColor(color);
  TweenAlpha(*text, to, seconds);
}

}  // namespace

REGISTER_WINDOW(UUIFuncUnlock);

void UUIFuncUnlock::InitModel() {
  OnClick(close_btn_, [this] { CloseWindows(); });
  // A tap must not start `CloseSteps` while `ShowSteps` still runs; the button comes alive in the
  // last step there.
  close_btn_->SetInteractable(false);
  for (const AnyNode part :
       {AnyNode(close_panel_tip_), AnyNode(fly_in_), AnyNode(sys_ui_root_), AnyNode(background_white_),
        AnyNode(ribbon_), AnyNode(banner_), AnyNode(name_), AnyNode(describe_), AnyNode(effect_pos_)}) {
    ActiveSelfObject(part, false);
  }
}

void UUIFuncUnlock::OnUpdateLanaguage() {
  UUIAutoGenWindow::OnUpdateLanaguage();
  SetWord(close_panel_tip_, "UI_citylevelup_str4");
}

// The banner's picture says whether a feature or a place has opened, and its words say it in the player's language.
void UUIFuncUnlock::SetBanner(std::string_view sprite) {
  selection_->SetSpriteByName(sprite);
  UpdateLanguage(banner_);
  SetWord(banner_text_, sprite == "IconNewfeatures" ? "UI_FuncUnlock_NewFeature" : "UI_FuncUnlock_NewPlace");
}

void UUIFuncUnlock::SetUnlockInfo(Ptr<const row::Open> feature) {
  // Stored before the null check, so a null feature also clears the last one and closing then
  // skips the flight.
  open_config_ = feature;
  if (!feature) return;
  SetBanner("IconNewfeatures");
  // A row with too few parameters yields empty text instead of a read past the end.
  const auto param = [&](size_t index) { return index < feature->ShowParams.size() ? feature->ShowParams[index] : ""; };
  // The table puts the description before the name.
  SetWord(name_, param(2));
  SetWord(describe_, param(1));
  if (feature->ShowTye == kModelShow) {
    const auto model = ResourcesManager::S().TryLoad<Template>(fmt::format("Models/{}", param(0)));
    // The banner and both texts are already set when a model fails to load; only the picture is
    // missing.
    if (!model) return Debuger::LogError(fmt::format("[LOG] SysOpen Model is null, path:{}", param(0)));
    // A window filled twice would otherwise show both models at once.
    if (unlock_model_) unlock_model_->Destroy();
    unlock_model_ = model->Instantiate(sys_ui_root_->GetNode());
    unlock_model_->SetLocalPosition(Vec3(0));
    unlock_model_->SetLocalScale(Vec3(1));
    unlock_model_->SetLayerOfTree(sys_ui_root_->GetNode().Layer());
    // The model stands in for the icon until the flight has landed, where `CloseSteps` turns the
    // icon on again.
    ActiveSelfObject(sys_icon_, false);
  } else if (feature->ShowTye == kIconShow) {
    sys_icon_->SetSprite(ResourcesManager::S().LoadIcon(param(0)));
    // The native size has to come first, because it would overwrite the enlarged one.
    sys_icon_->SetNativeSize();
    FitIntoFrame(*sys_icon_, sys_ui_root_->Size());
  }
}

void UUIFuncUnlock::SetMineralData(int32_t mountain_id) {
  SetBanner("IconNewunlock");
  const auto mountain = FindRow<row::MineralMountain>(mountain_id);
  if (mountain) {
    sys_icon_->SetSprite(ResourcesManager::S().LoadIconByPath(mountain->Icon));
    SetWord(name_, mountain->Name);
    SetWord(describe_, mountain->Desc);
  } else {
    // An unknown id leaves the icon and the texts as they were.
    Debuger::LogErrorFormat("MineralMountain {0} dont exit!", mountain_id);
  }
  AudioMgr::S().PlaySound(SoundID::S_OpenFuncUnlock);
}

void UUIFuncUnlock::OnShow() {
  UUIAutoGenWindow::OnShow();
  // "Tap anywhere to close" holds also while a lesson's arrow is up.
  if (guide::UIGuideArrow::HoldsTheScreen()) guide::UIGuideArrow::LiftOver(*this, 1);
  // The layers are stacked downwards from the window's own order: at 10, the effects get 9 and the
  // mask 8.
  const int order = GetRootCanvas()->SortingOrder();
  ResourcesManager::S().LoadUIEffect("UIEffect_ShengJi_TongYong", effect_pos_->GetNode(), Vec3(0), order - 1);
  ResourcesManager::S().LoadUIEffect("UIEffect_ShengJi_TongYong_1", effect_pos_->GetNode(), Vec3(0, kEffectRise, 0),
                                     order - 1);
  mask_bg_->GetNode().GetOrAdd<SetUIOrder>()->SetOrder(order - 2);
  StartCoroutine(*this, ShowSteps());
  AudioMgr::S().PlaySound(SoundID::S_OpenFuncUnlock);
}

void UUIFuncUnlock::OnHide() {
  UUIAutoGenWindow::OnHide();
  if (openFuncListOneByOne) openFuncListOneByOne->StartNext();
  // A level may open several features at once, and they are shown one at a time: the next one's turn comes now.
  if (open_config_) SystemOpenManager::S().OnUnlockWindowClosed();
}

// The waits add up to 1.5 seconds before the texts start to fade in, and to 1.9 before a tap can
// close the window.
Coroutine UUIFuncUnlock::ShowSteps() {
  ActiveSelfObject(fly_in_, true);
  co_await Seconds(0.5f);
  ActiveSelfObject(sys_ui_root_, true);
  ActiveSelfObject(effect_pos_, true);
  co_await Seconds(0.1f);
  ActiveSelfObject(fly_in_, false);
  co_await Seconds(0.1f);
  ActiveSelfObject(ribbon_, true);
  co_await Seconds(0.2f);
  ActiveSelfObject(banner_, true);
  co_await Seconds(0.5f);
  ActiveSelfObject(background_white_, true);
  co_await Seconds(0.1f);
  for (const Ref<Text>& text : {Ref<Text>(name_), Ref<Text>(describe_)}) {
    ActiveSelfObject(text, true);
    FadeText(text, 0, 1, kTextFadeIn);
  }
  co_await Seconds(kTextFadeIn);
  ActiveSelfObject(close_panel_tip_, true);
  // No wait lies between this and `FindTargetButton`, so a tap cannot begin the closing before the
  // target is known.
  close_btn_->SetInteractable(true);
  if (open_config_) FindTargetButton();
}

// The feature's button, in the window that holds it, is hidden until the icon has flown there.
void UUIFuncUnlock::FindTargetButton() {
  const auto windows = UUIManager::S().GetUIWindows(open_config_->FlyToName);
  if (windows.empty() || open_config_->FlyToPath.empty()) return;
  target_window_ = windows.front();
  const Ref<Node> button = game::FindChild<Node>(target_window_->Root(), open_config_->FlyToPath);
  if (!button) return;
  if (const Ref<UICastle> castle = target_window_.As<UICastle>()) {
    // The groups' own layouts stand between them and their buttons.
    const auto is_under = [&](std::string_view name) {
      // Goes up from the button's parent and stops short of the window's root, so a group is found
      // at whatever depth it holds the button.
      for (Ref<Node> above = button->Parent(); above && above != target_window_->Root(); above = above->Parent()) {
        if (above->Name() == name) return true;
      }
      return false;
    };
    // The groups are switched before the rebuild and before the position is read, so both take the
    // change into account.
    if (is_under("ObjFunc")) castle->ShowObjFunc();
    if (is_under("RightDownLayout")) castle->HideObjFunc();
  }
  button->SetActive(true);
  // Its row makes room for it now, so that the icon flies to where it will stand.
  RebuildLayoutNow(*target_window_->Root());
  graphics_.clear();
  // Only the drawing is switched off. An inactive node would give up its place in the row, and the
  // icon needs that place to aim at.
  for (const Ref<Graphic>& graphic : button->GetAllInTree<Graphic>()) {
    graphic->SetEnabled(false);
    graphics_.push_back(graphic);
  }
  // Read after the rebuild, since the button may have moved in it.
  target_pos_ = button->Position();
}

void UUIFuncUnlock::CloseWindows() { StartCoroutine(*this, CloseSteps()); }

Coroutine UUIFuncUnlock::CloseSteps() {
  AudioMgr::S().PlaySound(SoundID::S_UNLOCK_Jiesuogongneng_Guan);
  // A second tap would start a second run of these steps.
  close_btn_->SetInteractable(false);
  ActiveSelfObject(close_panel_tip_, false);
  for (const Ref<Text>& text : {Ref<Text>(name_), Ref<Text>(describe_)}) FadeText(text, 1, 0, kTextFadeOut);
  // Each "hide" trigger gets some time to play before its node is switched off: 0.2 seconds for
  // the white background, 0.3 each for the ribbon and the banner.
  Trigger(background_white_, "hide");
  co_await Seconds(0.2f);
  ActiveSelfObject(background_white_, false);
  Trigger(ribbon_, "hide");
  co_await Seconds(0.2f);
  Trigger(banner_, "hide");
  Trigger(sys_ui_root_, "hide");
  co_await Seconds(0.1f);
  ActiveSelfObject(ribbon_, false);
  co_await Seconds(0.1f);
  ActiveSelfObject(effect_pos_, false);
  co_await Seconds(0.1f);
  ActiveSelfObject(banner_, false);
  // An animator left on could keep writing the transform that the tweens below drive.
  if (const Ref<Animator> animator = sys_ui_root_->GetNode().Get<Animator>()) animator->SetEnabled(false);
  if (!open_config_) {
    HideWindow();
    co_return;
  }
  Node& icon = sys_ui_root_->GetNode();
  const Vec3 start = icon.Position();
  // The path bends through a point half the distance away, turned 45 degrees about z. From (0, 0)
  // to (100, 0) the half is (50, 0), and the middle lands near (35.4, 35.4).
  const Vec3 middle = start + glm::angleAxis(glm::radians(kFlightTurn), Vec3(0, 0, 1)) * ((target_pos_ - start) / 2.0f);
  // `Scale` is a percentage: 60 shrinks the icon to 0.6 while it flies.
  TweenScale(icon, Vec3(static_cast<float>(open_config_->Scale) / 100), kFlightSeconds);
  TweenPath(icon, {middle, target_pos_}, kFlightSeconds);
  co_await Seconds(kFlightSeconds);
  SystemOpenManager::S().RecoverUI(*open_config_, false);
  ResourcesManager::S().LoadUIEffect("UIEffect_GongNengJieSuo_TouXiang", icon, Vec3(0, -kEffectRise, 0),
                                     GetRootCanvas()->SortingOrder() + 1);
  ActiveSelfObject(sys_icon_, true);
  for (const Ref<Graphic>& graphic : graphics_) {
    // Several waits have passed since the graphics were collected, so each reference is tested
    // before use.
    if (graphic) graphic->SetEnabled(true);
  }
  co_await Seconds(kFlightSeconds);
  // Sent before the window hides, and so before `OnHide` lets the next feature have its turn.
  guide::FireGuideEvent(guide::TGuideEventType::SystemOpenRecoverUI, {open_config_->ID});
  HideWindow();
}

}  // namespace game
