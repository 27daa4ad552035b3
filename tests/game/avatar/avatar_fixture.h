/*
 * Sets up figures on a test stage from rows of the test tables, for tests of how they are dressed,
 * drawn and moved. A test makes a figure with Person, dresses it with Wear, and then looks up its
 * merged mesh or the model of one part at a detail level.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/avatar/figure/avatar_manager.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/avatar_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/data/models/risker_info_data.h"
#include "support/engine/stage.h"
#include "support/game/test_tables.h"

namespace test {

// With the starter cast's rows and models.
class AvatarTest : public StageTest {
 protected:
  // kKnightLooks is a row of AvatarGroup, a whole set of looks, while Wear takes single Avatar
  // rows such as kCroppedHair.
  static constexpr int kKnightLooks = 1, kCroppedHair = 101, kBobbedHair = 105, kDarkSkin = 205, kBlondHair = 223;
  static constexpr int kBlueEyes = 242, kFreckles = 261, kJollyFace = 283;
  static constexpr int kKnightCoat = 301, kMageCoat = 303, kHelmet = 321, kSword = 341;

  static game::AvatarManager& Avatars() { return game::AvatarManager::S(); }

  static engine::Ref<game::AvatarScene> Person(engine::Ref<engine::Node> parent = {}) {
    return Avatars().GAvatarScene(proto::RT_Human, proto::ST_Male, parent, {}, {}, engine::Vec3(1), "Avatar");
  }

  static void Wear(game::AvatarCharacter& avatar, std::initializer_list<int> looks) {
    // The looks are all set before one ApplyChange puts them on together.
    for (const int id : looks) avatar.SetAvatar(game::FindRow<game::row::Avatar>(id));
    avatar.ApplyChange(true);
  }

  static engine::Ref<engine::SkinnedMeshRenderer> Merged(const game::Avatar& avatar, int level = 0) {
    // Each level has a child node of its own: level 1 is "mesh1".
    return avatar.GetNode().Find(fmt::format("mesh{}", level))->Get<engine::SkinnedMeshRenderer>();
  }

  // The model of the first part of that type.
  static engine::Ref<engine::Node> ModelOf(const game::Avatar& avatar, proto::AvatarParts part, int level = 0) {
    // The figure must have such a part, with a model at that level.
    return avatar.GetPart(part).at(0).GOs.at(level);
  }

  TestTables tables;
};

}  // namespace test
