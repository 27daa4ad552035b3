// Quests, stories, dialogs and conditions.
#pragma once

#include "game/config/tables/json_config_base.h"

namespace game::row {

// A quest: its texts, place in the story book, target, rewards and help steps.
struct QuestBase : JSONConfigBase {
  int32_t MapId{}, Chapter{}, Sections{}, Finale{}, DescType{}, Quility{}, TypeOrigin{}, Priority{}, CountType{};
  int32_t FinishPerformence{}, AcceptDialog{}, FinishDialog{};
  int32_t LevelRequire{}, PreQuest{};  // -1 for none
  std::string ChapterName, Name, Desc, DescDetail, StoryIcon, SectionEndText, SectionEndImg, Illustration, TypeFinish;
  std::string Target, BtnText, AcceptCutScene, FinishCutScene;
  IntList TargetParam, RewardParamA, RewardParamB, NextTo, HelpLogic;
  IntList RewardType;  // QuestRewardType
  TextList DescShort, TargetDesc;
  COLUMNS(ChapterName, Name, Desc, DescDetail, StoryIcon, MapId, Chapter, Sections, Finale, SectionEndText,
          SectionEndImg, Illustration, DescType, Quility, LevelRequire, PreQuest, TypeOrigin, TypeFinish, Priority,
          Target, CountType, FinishPerformence, AcceptDialog, FinishDialog, BtnText, AcceptCutScene, FinishCutScene,
          DescShort, TargetParam, TargetDesc, RewardType, RewardParamA, RewardParamB, NextTo, HelpLogic)
};

// One go-to help step of a quest (moves the camera, opens a window, selects a building and the like).
struct QuestHelp : JSONConfigBase {
  std::string HelpType;
  TextList HelpParam;
  COLUMNS(HelpType, HelpParam)
};

// One free story, started by the server for an adventurer.
struct TFreeStory : JSONConfigBase {
  int32_t StoryType{}, StoryQuality{}, Condition{}, DelayType{}, EventId{}, ExssId{};
  int32_t ExssTypes{};  // `ExssId` names 1 a Cutscene, 2 a DialogSequence, 3 a MailData
  IntList DelayParam, TriggerList, RewardType, RewardParamA, RewardParamB;
  TextList ExssParam, Option, StoryText, StoryTips;
  COLUMNS(StoryType, StoryQuality, Condition, DelayType, EventId, ExssTypes, ExssId, DelayParam, ExssParam, Option,
          TriggerList, StoryText, StoryTips, RewardType, RewardParamA, RewardParamB)
};

// Letters shown as free stories.
struct MailData : JSONConfigBase {
  std::string MailName, MailContent, MailUI, MailSign;
  COLUMNS(MailName, MailContent, MailUI, MailSign)
};

// Cutscenes that free stories play.
struct Cutscene : JSONConfigBase {
  std::string CutsceneName, ShortDesc;
  TextList OptionDesc;
  COLUMNS(CutsceneName, ShortDesc, OptionDesc)
};

// Lines spoken inside cutscenes.
struct CutsceneDialoge : JSONConfigBase {
  int32_t Speaker{}, PosType{};
  std::string Content, PosParam;
  COLUMNS(Content, Speaker, PosType, PosParam)
};

// One dialog: the lines shown in order and the options offered at its end.
struct DialogSequence : JSONConfigBase {
  int32_t Showtype{};
  std::string DialogName;
  IntList Dialog, OptionNextID;
  TextList Option;
  COLUMNS(DialogName, Showtype, Dialog, Option, OptionNextID)
};

// One line of a dialog.
struct DialogContent : JSONConfigBase {
  int32_t Speaker{}, LooksTime{}, AnimationTime{}, Site{}, SiteType{}, ShowTime{}, IsModal{}, Arrow{}, ModelScale{};
  std::string Dialog, Role, Looks, Animation, ContextPos, NpcPos, DialogBoxPos, Sound;
  COLUMNS(Dialog, Role, Speaker, Looks, LooksTime, Animation, AnimationTime, Site, SiteType, ShowTime, ContextPos,
          NpcPos, DialogBoxPos, IsModal, Arrow, ModelScale, Sound)
};

// Lines that windows show in a speech bubble.
struct DialogOnUI : JSONConfigBase {
  int32_t Content{};
  COLUMNS(Content)
};

// A formula or, when `Expression` is empty, a list of typed parts that must all hold.
struct Condition : JSONConfigBase {
  std::string Expression;
  IntList ConditionTypes, ParamA, ParamB, ParamC, ParamD, ParamE, ParamF;
  TextList ParamSA, ConditionTips;
  COLUMNS(Expression, ConditionTypes, ParamSA, ParamA, ParamB, ParamC, ParamD, ParamE, ParamF, ConditionTips)
};

}  // namespace game::row
