// The actions that play dialogs, cutscenes and sounds, or move the tutorial on.
#pragma once

#include "game/guide/guide_script.h"

namespace game::guide {

struct CompletedGuildeAction : GuideAction {
  // Starts at -1 while the other numeric fields in this header start at 0, so a record left unset
  // differs from record 0.
  int32_t GuideRecordID = -1;
  FIELDS_AFTER(GuideAction, GuideRecordID)
};

struct FightComissionIsStartAction : GuideAction {
  int32_t comissionID = 0;
  FIELDS_AFTER(GuideAction, comissionID)
};

struct GuideCutsceneAction : GuideAction {
  std::string CutsceneId;
  FIELDS_AFTER(GuideAction, CutsceneId)
};

struct PlaySoundAction : GuideAction {
  enum class SoundID { EGuide_QuestGet, EGuide_QuestComplete };
  // Boost.Describe reports only the enumerators listed here, so one added to the enum has to be
  // added to this list too.
  BOOST_DESCRIBE_NESTED_ENUM(SoundID, EGuide_QuestGet, EGuide_QuestComplete)

  SoundID eSoundId{};
  FIELDS_AFTER(GuideAction, eSoundId)
};

struct RecruitRiskerAction : GuideAction {};

struct SetTimerAction : GuideAction {
  int32_t timeInMilliseconds = 0;
  FIELDS_AFTER(GuideAction, timeInMilliseconds)
};

struct ShowDialogAction : GuideAction {
  int32_t ConfigID = 0;
  FIELDS_AFTER(GuideAction, ConfigID)
};

}  // namespace game::guide
