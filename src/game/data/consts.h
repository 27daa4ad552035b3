/*
 * Gathers tuning numbers, animation and file names, and storage keys as compile-time constants for
 * use across features. The two currency ids are functions instead, because their values come from
 * the config tables and are known only at run time.
 */
#pragma once

#include <array>
#include <cstdint>

namespace game {

// Constants that several features share.
struct Consts {
  // The item ids of the two currencies, from the constants table.
  static int32_t ID_DIAMOND();
  static int32_t ID_COIN();

  static constexpr float CameraMaxDistance = 55;
  static constexpr float CameraMinDistanceShowTips = 8;
  static constexpr int MAX_REGION_ID_NUM = 1000;
  static constexpr int MaxRecentCount = 15;
  static constexpr float TriggerTalkRate = 0.1f;
  static constexpr float TalkDuringTime = 2;
  static constexpr float AVATA_RISKER = 1.2f;
  static constexpr char LAYER_NPCMARK[] = "NpcMark";
  static constexpr char LevelScene[] = "LevelScene/Guanqia";

  // Equal to the female clip below, yet a separate constant: a change to one does not carry over
  // to the other.
  static constexpr char RiskerClickAnimation[] = "Ani_Waving";
  static constexpr char FemaleRiskerClickAnimation[] = "Ani_Waving";
  // The elements are plain character pointers, so compare them by content and not with ==.
  static constexpr std::array CommissionSuccessAnims = {"Ani_CommWaving", "Ani_CommHappy", "Ani_CommCheers"};
  static constexpr char CommissionFailAnim[] = "Ani_CommFail";
  static constexpr char RiskerLvUpAnimation[] = "Ani_CommLvUp";

  static constexpr char LevelDeadSkill[] = "Dead_linghun";
  static constexpr char BattleDeadSkill[] = "hun_battle";
  static constexpr char CommissionStateTree[] = "risker_state_commission.xml";
  static constexpr char CommissionCombatAlertTree[] = "Commission_CombatAlert.xml";
  static constexpr char FightingTree[] = "risker_state_fighting.xml";
  static constexpr char LevelActAttackTree[] = "Act_Level_Attack.xml";
  static constexpr char LifeAssemblyTree[] = "Commission_Life_Assembly.xml";
  static constexpr char LifePerformTree[] = "Commission_Life_Performance.xml";

  // Two ideographic spaces, U+3000, each as wide as a full-width character.
  static constexpr char Text_Indent[] = "\u3000\u3000";
  static constexpr char ButtonExtendTag[] = "MaskBg";
  static constexpr char ButtonExtendAnimatorPath[] = "AnimatorPrefab/ButtonAnimator";
  static constexpr float ButtonExtendAreaHeight = 60;

  // Keys of the player's saved data.
  static constexpr char NewRiskCommission[] = "NewRiskCommission";
  // The text is the key under which data is stored, so a changed text no longer finds what was
  // saved before.
  static constexpr char NewCityCommission[] = "NewCityCommission";

  // Preferences: 1, the default, shows the channel's messages.
  static constexpr char PrefsChatWorld[] = "PrefsChatWorld";
  // As with the other keys, changing the text leaves the player's earlier choice unread.
  static constexpr char PrefsChatLeague[] = "PrefsChatLeague";
  static constexpr char PrefsChatPrivate[] = "PrefsChatPrivate";
  static constexpr char PrefsChatSystem[] = "PrefsChatSystem";
  static constexpr int MyBubbleId = 2;
  static constexpr int OthersBubbleId = 3;
};

}  // namespace game
