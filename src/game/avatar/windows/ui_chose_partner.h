#pragma once

#include <functional>
#include <vector>

#include "game/config/tables/rows/rows_fwd.h"
#include "game/ui/window.h"

namespace game {

class CharacterGate;

// The companion who comes along to the castle: one of the ready-made partners of the race, of either sex, with a name
// of the player's choosing. Its start sends the new role.
class UIChosePartner : public UUIAutoGenWindow {
 public:
  // One partner on offer: its picture, and its figure on the stand when chosen.
  struct PartnerPropertyTableModel : UITableItem {
    void OnCreate() override;
    void SetData(int32_t default_people_id, std::function<void(int32_t)> on_chosen);
    void IsOn();

    Control<Toggle> itemBG{this, "."};  // the row is the toggle "ItemBG"
    Control<Image> yushePicture{this, "YushePicture"};
    std::function<void(int32_t)> Action;
    int32_t looksGroupId = -1;
  };

  UIChosePartner();

  void ChangeSex(proto::SexType sex);
  void RandomName();
  void InitPreinstallData();
  void ShowCharacterUI();
  void RotationCharacter(DragState state, Vec2 pointer);
  void ClickCharacter(ClickState state);

  proto::SexType CurSexType() const { return curSexType_; }

 protected:
  void InitModel() override;
  void OnShow() override;

 private:
  void StartGame();
  void ChoosePartner(int32_t default_people_id, int32_t looks_group_id);

  proto::SexType curSexType_ = proto::ST_Max;
  Ref<CharacterGate> gate_;
  std::vector<Ptr<const row::DefaultPeople>> peopleCfgs_;
  float characterMoveX_ = 0;
  Vec3 characterRotation_{};
  float rotationRadio_ = 3.5f;
  int32_t shownLooks_ = -1;

  Control<Toggle> male_{this, "Male"}, female_{this, "Female"};
  Control<Button> back_{this, "Back"}, shaizi_{this, "Shaizi"}, starGame_{this, "StarGame"};
  Control<InputField> name_{this, "Name"};
  Control<Text> descText_{this, "DescText"}, titleText_{this, "TitleText"}, partnerText_{this, "PartnerText"};
  Control<Text> chosePartner_{this, "ChosePartner"};
  Control<Node> operate_{this, "Operate"};
  UITableManager<PartnerPropertyTableModel> PartnerPropertyTableManager{this, "PartnerProperty"};
};

}  // namespace game
