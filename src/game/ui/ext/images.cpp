/*
 * Puts sprites and models on images and fits pictures to the screen. LoadSprite picks by path
 * prefix between ShowIcon and ShowModel, which tell it by their result whether the asset was
 * found, and it logs a miss. The other functions stand alone and work on the image's current
 * sprite or rectangle.
 */
#include "game/ui/ext/images.h"

#include "engine/platform/screen.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_manager.h"

namespace game {
namespace {

constexpr float kIconObjectSize = 72;

// Nothing on the image changes until the sprite has loaded, so a bad path leaves the old picture
// standing.
bool ShowIcon(Image& image, std::string_view path) {
  const Shared<Sprite> sprite = ResourcesManager::S().LoadSprite(path);
  if (!sprite) return false;
  image.SetSprite(sprite);
  image.SetEnabled(true);
  image.GetNode().SetActive(true);
  return true;
}

bool ShowModel(Image& image, std::string_view path, float scale) {
  const Shared<Template> source = ResourcesManager::S().Load<Template>(path);
  if (!source) return false;
  // Comes after the load check, so that a missing model does not cost the image the child it has.
  DestoryFirstChild(image);
  const Ref<Node> model = source->Instantiate(image.GetNode());
  model->MoveToFirst();
  model->SetLayerOfTree(image.GetNode().Layer());
  model->SetLocalTransform(Vec3(0), Quat(), Vec3(scale));
  if (const Ref<Graphic> graphic = model->Get<Graphic>()) graphic->SetTakesHits(false);
  return true;
}

}  // namespace

Ref<Node> ToCreateImageObj(Shared<Sprite> sprite, AnyNode parent) {
  const Ref<UiRect> rect = UiRect::Create(sprite->Name(), parent);
  rect->SetSize(Vec2(kIconObjectSize));
  // Moving the sprite has to wait until here, since its name is read above.
  rect->GetNode().Add<Image>()->SetSprite(std::move(sprite));
  return rect->GetNode();
}

void LoadSprite(Ref<Image> image, std::string_view path, float scale) {
  // A path with neither prefix does nothing and logs nothing.
  const bool is_missing = (path.starts_with("SpritePrefab/") && !ShowIcon(*image, path)) ||
                          (path.starts_with("Models/") && !ShowModel(*image, path, scale));
  if (is_missing) Debuger::LogErrorFormat("NotFoundIcon: Icon path is {0}", path);
}

void SetBuildIconRes(Ref<Image> image, const row::BuildingData& building) {
  image->SetSprite(ResourcesManager::S().LoadBuildIcon(building));
}

void UpdateLanguage(Ref<Image> image) {
  if (!image || !image->GetSprite()) return;
  const std::string language = UAppliaction::S().Language;
  const std::string& name = image->GetSprite()->Name();
  // With language "en" a sprite "title" is looked up as "SpritePrefab/UILanguage/title_en"; a name
  // that already ends so is left alone.
  if (language == "zh" || name.ends_with("_en")) return;
  const std::string path = fmt::format("SpritePrefab/UILanguage/{}_{}", name, language);
  if (Shared<Sprite> variant = ResourcesManager::S().TryLoad<Sprite>(path)) image->SetSprite(std::move(variant));
}

void ScaleByScreenSize(Ref<Image> image, CanvasScaler& scaler, bool anchor_lr) {
  const Vec2 screen = Screen::Size();
  const Vec2 picture = image->GetSprite()->Size();
  const float screen_aspect = screen.x / screen.y;
  // Picks the axis on which the picture must match the screen so that the other one overflows. A
  // 2000 by 1000 screen has aspect 2, a 1000 by 800 picture 1.25: the x axis wins, and the size
  // becomes 1136 by 908.8.
  const int axis = screen_aspect > picture.x / picture.y ? kAxisX : kAxisY;
  const Vec2 size = picture * kReferenceSize[axis] / picture[axis];
  scaler.SetMatch(axis == kAxisX ? 0 : 1);
  image->Rect().SetSize(size);
  // Never positive here, as the picture is at least as wide as the screen: at aspect 1.5 and width
  // 1136 it is (960 - 1136) / 2 = -88.
  if (axis == kAxisY && anchor_lr) SetLocalPosX(image, (screen_aspect * kReferenceSize.y - size.x) * 0.5f);
}

Vec4 CalcRect(AnyNode element) {
  const Box2 box = element->Get<UiRect>()->ScreenBox();
  return {box.min, box.max};
}

}  // namespace game
