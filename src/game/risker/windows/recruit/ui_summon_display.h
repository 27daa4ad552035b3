#pragma once

#include <array>

#include "game/config/tables/rows/rows_fwd.h"
#include "game/ui/window.h"

namespace game {

class AvatarUI;

// What the harp of the player's race can give: the gifts of its drops, the chance of each grade, and six adventurers
// that may answer, each of which opens in detail. Reads tables only.
class UISummonDisplay : public UUIAutoGenWindow {
 public:
  static constexpr int kRewardNodes = 9, kRatioTags = 12, kModelSlots = 6;
  // The slots fill from the middle of the row outwards.
  static constexpr std::array<std::string_view, kModelSlots> kSlotOrder{"ImgRoleRotation2", "ImgRoleRotation3",
                                                                        "ImgRoleRotation1", "ImgRoleRotation4",
                                                                        "ImgRoleRotation0", "ImgRoleRotation5"};

  // The `DefaultPeople` ids of the samples, as the constant lists them.
  static std::vector<int32_t> SampleIds();

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdateLanaguage() override;

 private:
  void ShowRewards(const row::PeopleRecruitPay& pool);
  void ShowRates();
  void ShowSamples();
  void DestroyModels();

  Control<Button> close_{this, "Close"};
  Control<Text> desc_{this, "TextDes"};
  Control<Text> tag0_{this, "TextTag0"}, tag1_{this, "TextTag1"}, tag2_{this, "TextTag2"};
  std::array<Ref<Node>, kRewardNodes> rewards_;
  std::array<Ref<Node>, kRatioTags> tags_;
  std::array<Ref<Node>, kModelSlots> slots_;
  std::array<Ref<AvatarUI>, kModelSlots> models_;
  std::array<int32_t, kModelSlots> slot_people_{};
  // What each reward node shows, for its tip.
  std::array<int32_t, kRewardNodes> reward_items_{};
};

// One sample adventurer of the harp: its name, figure, profession, description, first personality and the power it
// would start with.
class UISummonDetail : public UUIAutoGenWindow {
 public:
  // The `DefaultPeople` row shown; set before showing.
  int32_t defaultId = 0;

  // The power that a newcomer of that `PeopleBaseGenerate` row would start with, by the tables alone. 0 when a row
  // that it needs is missing.
  static int32_t CalcPower(int32_t people_base_generate_id);

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdateLanaguage() override;

 private:
  void DestroyModel();

  Control<Button> close_{this, "Close"};
  Control<Text> job_label_{this, "TextJobLabel"}, personality_label_{this, "TextPersonalityLabel"};
  Control<Text> power_label_{this, "TextPowerLabel"}, des_label_{this, "TextDesLabel"};
  Control<Text> name_{this, "TextName"}, job_{this, "TextJob"}, personality_{this, "TextPersonality"};
  Control<Text> power_{this, "TextPower"}, des_{this, "TextDes"};
  Control<Image> profession_{this, "ImgProfession"};
  Control<Node> model_slot_{this, "ImgRoleRotation"};
  Ref<AvatarUI> model_;
};

// Builds the figure of a generated adventurer into a slot of either window, weapons put away.
Ref<AvatarUI> SetModel(int32_t people_base_generate_id, Ref<Node> slot);

}  // namespace game
