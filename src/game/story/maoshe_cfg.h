#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "game/core/prelude.h"

namespace engine {
class Animator;
class Camera;
class MeshRenderer;
class TextQuad;
}  // namespace engine

namespace game {

class BezierCurve;
class MaoSheBoxView;

// The cat house: a room with the cat and the stand from which three chapter books fly out.
class MaosheCfg : public Component {
 public:
  static constexpr float kFlyTime = 1;

  FIELDS(RoomCamera, CatPos, BookBorn, Book1, Book2, Book3, BookDakai, DianJiEffect, BackMask)

  // Makes the room the active scene.
  void CamToMaoShe();
  // Unloads the room and makes the player's own scene active again.
  void CamToMainCastle();
  // Ignored while books are still flying out.
  void OpenBooks();
  void closeAllBooks();
  // Whether all three books are out and resting.
  bool AllBooksIdle() const;
  Ref<MaoSheBoxView> CreateBook(int index);

  Ref<Camera> RoomCamera;
  Ref<Node> CatPos, BookBorn, Book1, Book2, Book3, BookDakai, DianJiEffect, BackMask;

  int index = 0;
  std::vector<Ref<MaoSheBoxView>> books;
  float FlyTimeTotal = kFlyTime;
  Ref<MaoSheBoxView> currentbook;
  int unlock = 0;
  std::vector<Ref<Animator>> animList;

  void OnUpdate() override;
  void OnLateUpdate() override;

 private:
  Ref<MaoSheBoxView> LaunchBook(int which);
};

// One chapter book of the cat house, flying between the stand, its resting place and the reading position.
class MaoSheBoxView : public Component {
 public:
  static constexpr float CLOSETIME = 0.7f, OPENTIME = 0.5f;
  static constexpr int kFlying = -1, kIdle = 0, kOpening = 1, kClosing = 2;
  static constexpr Color kGrey = Color::Hex(0x838383);

  void SetWords(std::string_view key);
  bool IsLock() const;
  void OnTap();
  // Only a resting book closes.
  bool Close();
  // Greys a locked book.
  void DisableEffect();
  void OpenStory(int chapter, int section);
  void StartFlight(float seconds);

  Ref<TextQuad> text, verticalText;
  Ref<Node> effect;
  Ref<MeshRenderer> render;
  Ref<Animator> anim;
  int state = kFlying;
  int index = 0;
  float closeTime = 0;
  Vec3 oldPos{0};
  Ref<Node> openTarget, target;
  float totalTime = 0, startTime = 0;
  float distoryTime = 0;
  Ref<BezierCurve> curve;

  void OnUpdate() override;
  // How far the flight out has gone, from 0 to 1.
  float Progress() const;

 private:
  void SetAnimState(int value);
  Vec3 PointAt(float t) const;
};

}  // namespace game
