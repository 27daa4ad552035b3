// The tips that a character carries, and the component that draws them.
#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "game/core/prelude.h"

namespace game {

enum class CommonTipType { eName, eTalkWord, eSkillName, eMind };

// A tip that is to be drawn at a bone until it ends. Times are real seconds, unless they are the server's.
struct RiskerTip {
  virtual ~RiskerTip() = default;
  virtual bool HasEnded() const = 0;
  // Gives the next `tipID`.
  virtual int Draw(Vec3 view_point) const = 0;

  int tipID = -1;
  Ref<Node> parent;
};

struct RiskerCommonTip : RiskerTip {
  static constexpr float kEndless = -1;
  bool HasEnded() const override;
  int Draw(Vec3 view_point) const override;

  std::string txt;
  CommonTipType type = CommonTipType::eName;
  double endTime = kEndless;
};

struct RiskerHPTip : RiskerTip {
  bool HasEnded() const override;
  int Draw(Vec3 view_point) const override;

  int32_t hp = 0, maxHp = 0, campType = 0;
  double endTime = 0;
};

struct RiskerCollectTip : RiskerTip {
  bool HasEnded() const override;
  int Draw(Vec3 view_point) const override;

  int64_t startServerTime = 0, endSeverTime = 0;
};

struct RiskerExpUpTip : RiskerTip {
  bool HasEnded() const override;
  int Draw(Vec3 view_point) const override;

  int64_t exp = 0;
  bool isLevelUp = false;
  double startTime = 0, endTime = 0;
};

// Joins a character's node with its first tip, and draws those that are on the screen.
class CastleRiskerShowTip : public Component {
 public:
  // New speech, and a new skill name, take the place of the old.
  static Shared<RiskerTip> AddCommonTip(Node& character, Ref<Node> parent, std::string_view text, CommonTipType type,
                                        float seconds);
  // There is one bar to a bone.
  static Shared<RiskerTip> AddHPTip(Node& character, Ref<Node> parent, int32_t hp, int32_t max, int32_t camp,
                                    float seconds);
  static Shared<RiskerTip> AddCollectTip(Node& character, Ref<Node> parent, int64_t start_time, int64_t end_time);
  static Shared<RiskerTip> AddExpUpTip(Node& character, Ref<Node> parent, int64_t exp, bool is_level_up, float seconds);
  static void RemoveTip(Node& character, const Shared<RiskerTip>& tip);
  // A hidden character, as one asleep in its room, shows none of its tips, which wait until it is shown again.
  static void SetShown(Node& character, bool shown);

  // Where an anchor is in the viewport; none when it is off the screen, or too far away for a tip.
  static std::optional<Vec3> CheckBox(const Ref<Node>& anchor);

  void OnUpdate() override;

 private:
  template <class Tip>
  static Shared<Tip> Add(Node& character, Ref<Node> parent);
  template <class Tip, class Matches>
  static Shared<Tip> FindOrAdd(Node& character, Ref<Node> parent, Matches matches);

  std::vector<std::shared_ptr<RiskerTip>> tips_;
  bool shown_ = true;
};

}  // namespace game
