#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/models/risker_info_data.h"
#include "game/ui/window.h"

namespace game {

// What an adventurer is, as its sheet and the detail window show it: its main figures (fight or work), the best of
// its working abilities, its personality, needs and skills, every attribute, and what it did of late. Each page has
// a tab of its own; every value is read from the adventurer.
class AdventurerDetailsPanel : public ControlOwner {
 public:
  // A tab and the page it shows.
  struct Page {
    std::string_view toggle, label, panel;
  };

  // The text that explains a property.
  static std::string GetPropertyTips(proto::RiskerPropertyType type);
  // The one or two working abilities an adventurer is best at, in the order of the list.
  static std::vector<proto::RiskerPropertyType> SetLifeRiskerAbility(const RiskerInfoData& risker);
  // The words of a food level: the food and its kind, or nothing for a level outside 1 to 6.
  static std::string NeedText(int32_t food_level);

  // The first page is shown; tips open over `window`.
  void Init(Ref<Node> root, std::vector<Page> pages, Ref<Node> window);
  void SetRiskerData(const Shared<RiskerInfoData>& risker);
  void SelectPage(size_t page);
  // The needs are not told on the sheet.
  void HideNeed();

 private:
  // A row that tells of itself when tapped.
  struct TipRow : UITableItem {
    void OnCreate() override;

    Control<Button> button{this, "."};
    Ref<Node> tipParent;
    std::string tipTitle, tipDesc;
  };
  struct AbilityRow : TipRow {
    Control<Image> icon{this, "IconAbility"};
    Control<Text> name{this, "TxtAbilityName"}, value{this, "TxtAbilityVal"};
  };
  struct PropertyRow : TipRow {
    Control<Image> icon{this, "IconProperty"};
    Control<Text> name{this, "ItemTxtProperty"}, value{this, "TxtValue"};
  };
  template <typename Row>
  void FillPropertyRow(Row& row, proto::RiskerPropertyType type);
  struct PersonalityRow : TipRow {
    Control<Text> text{this, "TxtPersonality"};
  };
  struct NeedRow : TipRow {
    Control<Text> text{this, "Text"};
  };
  struct SkillRow : TipRow {
    Control<Image> icon{this, "IconSkill"};
  };

  void SetBaseProperties();
  void SetPersonality();
  void SetNeed();
  void SetSecondProperty();
  void SetSkill();
  void SetDetailsRecent();
  void BindTip(Ref<Button> button, std::function<std::string()> title, std::function<std::string()> desc);

  Shared<RiskerInfoData> risker_;
  std::vector<Page> pages_;
  Ref<Node> window_;

  Control<Node> fight_{this, "ObjFightRiskerProerties"}, life_{this, "ObjLifeRiskerProerties"};
  Control<Text> max_hp_name_{this, "TxtMaxHpName"}, max_hp_{this, "TxtMaxHp"};
  Control<Text> max_mp_name_{this, "TxtMaxMpName"}, max_mp_{this, "TxtMaxMp"};
  Control<Text> atk_name_{this, "TxtAtkName"}, atk_{this, "TxtAtk"};
  Control<Text> def_name_{this, "TxtDefName"}, def_{this, "TxtDef"};
  Control<Button> max_hp_item_{this, "MaxHpItem"}, max_mp_item_{this, "MaxMpItem"};
  Control<Button> atk_item_{this, "AtkItem"}, def_item_{this, "DefItem"};
  UITableManager<AbilityRow> abilities_{this, "GridAbility"};
  Control<Node> specialty_title_{this, "TxtSpecialtyTitle"}, no_specialty_{this, "TxtNoSpecialty"};
  Control<Node> specialty_{this, "GridSpecialty"}, details_specialty_{this, "GridDetailsSpecialty"};
  Control<Button> personality_title_{this, "PersonalityTf"};
  UITableManager<PersonalityRow> personalities_{this, "GridPersonality"};
  Control<Node> need_title_{this, "NeedTf"};
  UITableManager<NeedRow> needs_{this, "GridNeed"};
  UITableManager<PropertyRow> properties_{this, "GridProperty"};
  Control<Node> skill_title_{this, "SkillTitle"}, no_skill_{this, "TxtNoSkill"};
  UITableManager<SkillRow> skills_{this, "GridSkill"};
  Control<Node> level_skill_title_{this, "LevelSkillTitle"}, level_skills_{this, "GridLevelSkill"};
};

}  // namespace game
