#pragma once

namespace game {

// What somebody has for the player: a quest to hand in or under way, one to take, or something to tell.
struct NpcMark {
  enum class EMarkState { Null, QuestionSuccess, QuestionFail, Bang, Dots };
};

}  // namespace game
