/*
 * Gathers the avatar library's path prefixes, the node, shader and material property names it
 * looks up by text, and the two factories that pick its storage and serializer. The names are
 * plain strings, so a misspelt one still compiles.
 */
#pragma once

#include <string_view>

namespace game {
namespace storage {
// Declaring the interfaces is enough here, as the factories only return pointers; whoever deletes
// one needs the full type.
class IStorage;
}
namespace serializer {
class ISerializer;
}

namespace lib_avatar {

// The avatar library's settings: where its documents live, and the names it shares with the art.
struct Configure {
  // The length of both prefixes below, `doc:` and `res:`. Cutting 4 characters from
  // `doc:makerdata` leaves `makerdata`, so a prefix of another length would need this changed too.
  static constexpr int PathFixLength = 4;
  static constexpr std::string_view DocumentPathFix = "doc:";
  static constexpr std::string_view ResourcePathFix = "res:";
  static constexpr std::string_view StoragePath = "doc:makerdata";
  static constexpr std::string_view ConfigurePath = "res:";

  static constexpr std::string_view HAIR = "A_HAIR";
  static constexpr std::string_view BROWN_MAT_FLAG = "toufa";
  static constexpr std::string_view SHADER_FACE_SKIN_MASK = "_SkinMask";
  static constexpr std::string_view SHADER_FACE_SKIN_COLOR = "_SkinColor";
  static constexpr std::string_view SHADER_HAIR_COLOR = "_HairColor";
  static constexpr std::string_view SHADER_MID_COLOR = "_MColor";
  static constexpr std::string_view SHADER_HAIR_BLEND = "_Blend";
  static constexpr std::string_view SHADER_FACE_TATTO_TEXTURE = "_TattooTex";
  static constexpr std::string_view SHADER_FACE_TATTO_OFFSET_X = "_OffsetX";
  static constexpr std::string_view SHADER_FACE_TATTO_OFFSET_Y = "_OffsetY";
  static constexpr std::string_view SHADER_FACE_TATTO_SCALE = "_Scale";
  static constexpr std::string_view SHADER_FACE_MOUTH_COLOR = "_MouthColor";
  static constexpr std::string_view FACE_ROOT_NAME = "Bip001 Head";
  static constexpr std::string_view WEAPON_ROOT_NAME = "hand_R";
  static constexpr std::string_view SHADER_FACE_EYE_TEX = "_EyeTex";
  // `AvatarScene::SetRender` and `AvatarUI::SetRender` spell these shader names out for
  // themselves, so a renamed shader must be changed there as well.
  static constexpr std::string_view SHADER_NAME_FACE = "Game/Face";
  static constexpr std::string_view SHADER_NAME_HAIR = "Game/Hair";
  static constexpr std::string_view SHADER_NAME_AVATAR = "Game/Avatar";
  static constexpr std::string_view SHADER_NAME_UIFACE = "Game/UIFace";
  static constexpr std::string_view SHADER_NAME_UIHAIR = "Game/UIHair";
  static constexpr std::string_view SHADER_NAME_UIAVATAR = "Game/UIAvatar";
  static constexpr std::string_view SHADER_MESH_ID = "_MeshHintID";
  static constexpr std::string_view SHADER_MESH_ENABLE = "_MeshHintEnable";
  static constexpr std::string_view SHADER_MESH_MASK_TEXTURE = "_MeshHintTex";
  static constexpr std::string_view SHADER_MESH_TWINKLE_ENABLE = "_MeshHintTwinkleEnable";
  static constexpr std::string_view SHADER_MESH_COLOR = "_MeshHintColor";
  static constexpr std::string_view AVATAR_IDLE = "Ani_Idle";
  // The role light in avatar_scene.cpp writes this property and the next by the same literal
  // names, the second without a leading underscore.
  static constexpr std::string_view SHADER_LIGHTCOLOR = "_CustomLightColor";
  static constexpr std::string_view SHADER_LIGHTINTENSITY = "CustomLightInAtten";
  static constexpr std::string_view SHADER_GRAY = "_GrayScale";

  // Both factories return a new object at each call. `Serializer::Instance` keeps the one it gets
  // in a `unique_ptr`.
  static storage::IStorage* StorageInstance();
  static serializer::ISerializer* SerializerInstance();
};

}  // namespace lib_avatar
}  // namespace game
