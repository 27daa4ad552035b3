#pragma once

#include <vector>

#include "game/avatar/creation/character_gate.h"
#include "game/avatar/windows/figure_drag.h"
#include "game/config/tables/rows/rows_fwd.h"
#include "game/ui/window.h"

namespace game {

// The face up close, with sliders for each part of it. The face as it was on opening can be had back, and leaving with
// changes asks first.
class UIExquisiteCharacter : public UUIAutoGenWindow {
 public:
  using Group = std::vector<Ptr<const row::MorpherGroup>>;

  void SwithOrgan(proto::AvatarParts organ);
  void UpdateMorpherData();
  void RememberMorpher();
  bool CompareMorper() const;
  void ResetMorhper();
  void SaveMorpher();
  void BackToCharacter();

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnHide() override;

 private:
  // The tile of one slider group, captioned with the group's name.
  struct MorpherGroupGridTableModel : UITableItem {
    void OnCreate() override;
    void Init(const Group& group, std::function<void()> on_select);
    void Selected(bool on);

    Control<Toggle> toggle{this, "."};
    Control<Text> text{this, "MorpherGroupText"};
    std::function<void()> action;
    bool selected = false;
  };
  // One slider, over the range of its row.
  struct WuguanMeticulous_ContentTableModel : UITableItem {
    void OnCreate() override;
    void Init(const row::MorpherGroup& group, float value, std::function<void(float)> on_change);
    Control<Text> name{this, "TextMorpherName"};
    Control<Slider> slider{this, "AvatarSlider"};
    float min = 0, max = 1;
    std::function<void(float)> action;
  };

  // Drags over the figure turn it, as in the creation window.
  void CharacterOperate();
  void RotationCharacter(DragState state, Vec2 pointer);
  void SelectGroup(const Group& group);
  void Leave();
  void Zoom();
  void MoveSlider(const row::MorpherGroup& group, float value);
  float ValueOf(const row::MorpherGroup& group) const;

  Ref<CharacterGate> gate_;
  std::vector<std::pair<int32_t, Group>> organMorphers_;
  CharacterGate::CameraState FaceScalecamera_ = CharacterGate::State_Face_Head;
  FigureDrag drag_;
  proto::AvatarMorpher morpherData_;
  Group curMorpherGroup_;
  proto::AvatarParts curAvatarType_ = proto::A_NON;
  std::vector<proto::AvatarParts> removeAvatarIDs_;

  Control<Node> operateRole_{this, "OperateRole"};
  Control<Button> back_{this, "Back"}, save_{this, "Save"}, scale_{this, "ScaleBtn"}, adjustment_{this, "Adjustment"};
  Control<Text> saveText_{this, "SaveText"};
  Control<Toggle> face_{this, "Face"}, eye_{this, "Eye"}, eyebrows_{this, "Eyebrows"}, nose_{this, "Nose"};
  Control<Toggle> ear_{this, "Ear"}, lip_{this, "Lip"};
  Control<Node> arrow_{this, "arrow"};
  UITableManager<MorpherGroupGridTableModel> MorpherGroupGridTableManager{this, "MorpherGroupGrid"};
  UITableManager<WuguanMeticulous_ContentTableModel> WuguanMeticulous_ContentTableManager{this,
                                                                                          "WuguanMeticulous_Content"};
};

}  // namespace game
