#pragma once

#include "game/env/audio/audio_mgr.h"
#include "game/ui/window.h"

namespace game {

class CharacterView;
class RiskerInfoData;

enum class UIRiskerMonsterFightType : uint8_t { eRikser = 1, eMonster = 2 };

// The panel over the castle while the player follows an adventurer: its name, level, profession, what it does and
// what it did last, marks on its figure, a patter of steps while it walks, and the way to its sheet. It can also
// describe a monster by its row.
class UIRiskerMonsterFightInfo : public UUIAutoGenWindow {
 public:
  static constexpr float PlayInterval = 0.4f;

  void SetRiskerView(CharacterView& view);
  void SetRiskerData(const Shared<RiskerInfoData>& risker);
  void SetMonsterDate(const proto::Monster& monster);
  void RefData();

  UIRiskerMonsterFightType type = UIRiskerMonsterFightType::eRikser;

 protected:
  void InitModel() override;
  void OnUpdate() override;
  void OnHide() override;
  void OnUpdateLanaguage() override;

 private:
  void UpdateRiskerData();
  void RefMonsterData();
  void ShowFigureParts(bool visible);
  void PlaceSelectionMarks();
  void DropSelectionMarks();
  void OpenDetails();

  Ref<CharacterView> _riskerView;
  Shared<RiskerInfoData> _riskerData;
  proto::Monster _monsterData;
  Ref<Node> _goSelBottom, _goSelTop;
  bool _isvisible = false;
  float _runTime = 0;
  SoundHandle _soundEvent;

  Control<Node> panel_{this, "Panel"};
  Control<Text> name_{this, "TxtName"}, job_{this, "TxtJob"}, dialog_{this, "TextDialog"}, level_{this, "TextLv"};
  Control<Text> status_{this, "TxtStatus"};
  Control<Image> job_icon_{this, "ImgJob"};
  Control<Button> details_{this, "BtnDetails"};
};

}  // namespace game
