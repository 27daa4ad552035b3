// Interface graphics that make their own shape, and images that switch between the sprites listed on them.
#pragma once

#include <array>
#include <vector>

#include "game/ui/ext/nodes.h"

namespace game {

// A hexagonal radar chart of six values, the first pointing up and the others following clockwise.
class ChartHEX : public Graphic {
 public:
  ChartHEX();

  // Taken at the next rebuild of the mesh, as before.
  void SetHexValue(float a, float b, float c, float d, float e, float f);
  void SetHexValue(const std::vector<float>& values);

  std::vector<float> hexVlaue = std::vector<float>(6, 1.f);
  FIELDS_AFTER(Graphic, hexVlaue)

 public:
  Shared<Texture> FillMesh(MeshData& mesh) override;
};

// A twelve-pointed star whose six tips follow six values, with points half as far between them.
class SixRhombusImage : public Graphic {
 public:
  SixRhombusImage();

  // Logs an error for a list that is not six long.
  void SetSixValue(const std::vector<float>& values);

  std::vector<float> hexVlaue;
  FIELDS_AFTER(Graphic, hexVlaue)

 public:
  Shared<Texture> FillMesh(MeshData& mesh) override;
};

// Switches the image on its node between the sprites listed here, by name or by index.
class UUISpriteSelection : public Component {
 public:
  void SetSpriteByName(std::string_view name);
  // One past the end takes the last.
  void SetSpriteByIndex(int index);

  std::vector<Shared<Sprite>> spites;
  FIELDS(spites)

 private:
  Ref<Image> ImageOf();

  Ref<Image> image_;
};

// The same, with the image found when it is made.
class UUISpriteSelectionV2 : public Component {
 public:
  void OnCreated() override { image_ = GetNode().Get<Image>(); }
  void SetSpriteByName(std::string_view name);
  void SetSpriteByIndex(int index);

  std::vector<Shared<Sprite>> SpriteArray;
  FIELDS(SpriteArray)

 private:
  Ref<Image> image_;
};

}  // namespace game
