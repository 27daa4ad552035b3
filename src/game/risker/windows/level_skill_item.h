#pragma once

#include "game/ui/window.h"

namespace game {

// A level skill, trait or threat shown as an icon on an item of a window: grey until it is matched, then bright, with
// its mark and effect; a tap on it tells its name and description.
class LevelSkillItem : public ControlOwner {
 public:
  void Init(Ref<Node> item);
  void ActiveItem(bool active);
  void SetIcon(std::string_view path);
  // Keys; an empty one leaves its text as it was.
  void SetInfo(std::string_view name_key, std::string_view desc_key);
  void MatchItem(bool match);
  // A set flag opens no tip.
  void ShowTip(bool flag) { showTip = flag; }
  // Where the tip opens; the item itself without one.
  void SetTipParent(Ref<Node> tip_parent) { parent = tip_parent; }

  bool HasMatch = false;
  bool IsTerrainOrRace = false;

 private:
  void OpenTip();

  Ref<Node> objItem, parent;
  Ref<Image> bgSkill;
  Ref<Node> selected, objMatchEffect, firstImg, secondImg, objEffect;
  std::string name, desc;
  bool showTip = false;
  Control<Image> iconSkill{this, "IconSkill"};
};

}  // namespace game
