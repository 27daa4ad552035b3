#pragma once

#include <deque>
#include <set>

#include "art/kit/catalogue.h"
#include "art/kit/clip.h"
#include "art/kit/face_set.h"
#include "art/kit/palette.h"
#include "engine/base/random.h"

namespace art {

using engine::Random;

struct ModelNode {
  std::string name;
  int parent = kNone;
  Vec3 position;  // in the model's space; at rest only a socket is turned, and no node is scaled
  bool is_bone = false;
  Vec3 turn{0};
};

struct ModelMaterial {
  std::string name;
  Color tint;  // multiplies the faces' colours; see-through if its alpha is below 1
  Color glow = engine::colors::kBlack;
  // Its faces share one normal at each corner where they meet, so that a ball of it is shaded round, as a puff of mist.
  bool smooth = false;
};

// A flat-shaded model under construction, in the engine's space: Y up, front towards +Z, its own right hand at +X.
// Shapes stand on the origin, centred over it, unless their comment says otherwise.
class Model {
 public:
  explicit Model(uint64_t seed) : random(seed) {}

  FaceSet Box(Vec3 size, Color color);
  // A box whose top has another width and depth: a battered wall, or with a top of no depth a hipped roof.
  FaceSet Taper(Vec3 size, Vec2 top, Color color);
  // A box with its edges cut off, its upright sides in as many bands, one above the other.
  FaceSet Rounded(Vec3 size, float bevel, Color color, int bands = 1);
  FaceSet Cylinder(float radius, float height, Color color, int sides = 8);
  FaceSet Cone(float radius, float height, Color color, int sides = 8);
  // Turns a profile of {radius, height} points, from the bottom up, round the Y axis.
  FaceSet Lathe(const std::vector<Vec2>& profile, Color color, int sides = 8);
  FaceSet Dome(float radius, Color color, int sides = 8);
  // Centred on the origin. It has 20 faces, and four times as many for each level of detail.
  FaceSet Ball(float radius, Color color, int detail = 1);
  // A rod from one point to another.
  FaceSet Limb(Vec3 from, Vec3 to, float from_radius, float to_radius, Color color, int sides = 6);
  // A square one.
  FaceSet Beam(Vec3 from, Vec3 to, float thickness, Color color);
  // An outline of {x, y} points, which may be concave, given a depth along Z.
  FaceSet Prism(std::vector<Vec2> outline, float depth, Color color);
  // A box with a round top, as for a door.
  FaceSet Arch(Vec3 size, Color color);

  // One convex face that shows on the side from which its points run clockwise.
  FaceSet Polygon(const std::vector<Vec3>& points, Color color);
  // A rectangle that faces +Z: the cheapest way to put a detail on a wall.
  FaceSet Panel(Vec2 size, Color color);
  // A circle that faces up.
  FaceSet Disc(float radius, Color color, int sides = 12);
  // A band that faces up and curves through the {x, z} points.
  FaceSet Ribbon(const std::vector<Vec2>& points, float width, Color color);
  // Land over that {x, z} area. `color` is given the middle and the normal of each triangle.
  FaceSet Terrain(engine::Box2 area, float cell, const std::function<float(Vec2)>& height,
                  const std::function<Color(Vec3, Vec3)>& color);

  // All that `describe` adds, as one piece.
  FaceSet Group(const std::function<void()>& describe);

  // A named place: for a piece that moves or hides by itself, or for the game to hang something on.
  void Node(std::string name, Vec3 position = {}, std::string_view parent = {});
  // The node of the square of land, `size` on a side, that an {x, z} place lies in, made when first asked for: what
  // is put into it is not drawn while the square is out of sight.
  std::string Patch(Vec2 place, float size);
  void Bone(std::string name, Vec3 position, std::string_view parent = {});
  // `limb`_L at `left`, and `limb`_R across from it. A parent that is such a pair too is named without its ending.
  void BonePair(const std::string& limb, Vec3 left, const std::string& parent);
  // A node without children that is turned by these angles, and with it what the game hangs there.
  void Socket(std::string name, Vec3 position, Vec3 turn, std::string_view parent);
  void Material(ModelMaterial material);
  Clip& Loop(std::string name, float seconds);
  Clip& Once(std::string name, float seconds);

  // Scales all that there is so far: faces, nodes and the moves of clips.
  void Scale(float factor);

  float Between(float min, float max) { return random.Range(min, max); }

  // These throw for an unknown name, except that a shape is made by naming it.
  int NodeIndex(std::string_view name) const;
  int MaterialIndex(std::string_view name) const;
  int ShapeIndex(std::string_view name);

  // For the levels of detail: 1 far, where round shapes are made with fewer sides and balls a level coarser; 2 the
  // least, for a crowd seen from afar, with fewer sides still and balls two levels coarser.
  int coarseness = 0;
  Random random;
  std::vector<Face> faces;
  std::vector<ModelNode> nodes;
  std::vector<ModelMaterial> materials = {{"Main"}};
  std::vector<std::string> shapes;
  // The shapes that are held at half weight (FaceSet::Slider), by index.
  std::set<int> sliders;
  std::deque<Clip> clips;
  // The path of an .animator file to play, in place of the model's own clips.
  std::string animator;

 private:
  // As many as a shape asked for, or fewer if the model is coarse: never fewer than four where it asked for more at
  // the far level, nor than three at the least.
  int Sides(int asked) const;
  // Joins rings of equally many points, from the bottom up, and closes both ends.
  FaceSet Loft(const std::vector<std::vector<Vec3>>& rings, Color color);
};

// Smooth hills: between -1 and 1, changing over about one unit.
float Noise(Vec2 point);

}  // namespace art
