#pragma once

#include "engine/base/registry.h"
#include "engine/tween/tween.h"
#include "game/ui/base/uui_element.h"

namespace game {

class UUIManager;

// Something small that is pinned over the scene. It lives for as long as it is drawn in every frame: see
// `UUITipDrawer`. Its nodes are used again by later tips of its class, so it sets all that it may have changed.
class UUITip : public UUIElement {
 public:
  // Normal tips are hidden behind dialogs and during cutscenes.
  enum class ShowLayerType { Normal, Top };

  int InstanceID() const { return id_; }
  // Puts the pivot just above a viewport point, whose z is its distance from the camera.
  void Update(Vec3 view_point, bool tween = false);
  // Keeps it for another frame.
  void Update();
  void SetCanvasOrder(int order);
  // Hides or greys the parts of locked features.
  bool CheckShowCondition();

  // For a constructor to set.
  ShowLayerType Layer = ShowLayerType::Normal;

 protected:
  // Each time that it is drawn.
  virtual void OnUpdate() {}
  // One that the player is working with, as the buttons over a chosen building, stands in front of all the others.
  virtual bool StandsInFront() const { return false; }
  void OnDestory() override;

 private:
  friend class UUIManager;

  bool Init(std::string_view class_name, Ref<Node> root, bool is_pooled);

  int id_ = 0;
  bool last_update_ = false;
  bool is_pooled_ = false;
  // From the camera, as last drawn.
  float distance_ = 0;
  Tween glide_;
};

class UUIAutoGenTip : public UUITip {
 protected:
  // As for `UUIAutoGenWindow`.
  virtual void InitTemplate() {}
  virtual void InitModel() {}

  void OnCreate() override {
    InitTemplate();
    InitModel();
  }
};

struct TipClass {
  Owned<UUITip> (*make)();
  // Below UITips/.
  std::string_view template_name;
  bool is_pooled;
};

template <std::derived_from<UUITip> T>
void RegisterTip(std::string_view template_name, bool is_pooled) {
  Registry<TipClass>::Add(ClassNameOf<T>(),
                          {[]() -> Owned<UUITip> { return MakeOwned<T>(); }, template_name, is_pooled});
}

}  // namespace game

// One of these in the .cpp file of every tip.
#define REGISTER_TIP(Class, template_name) AT_STARTUP(::game::RegisterTip<Class>(template_name, true))
#define REGISTER_UNPOOLED_TIP(Class, template_name) AT_STARTUP(::game::RegisterTip<Class>(template_name, false))
