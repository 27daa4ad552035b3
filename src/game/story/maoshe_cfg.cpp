/*
 * Sends three books flying into the cat house room, each of which opens the story of one chapter.
 * OpenBooks launches the first, and MaosheCfg::OnUpdate launches the next as soon as the one
 * before is past half its flight. From then on each MaoSheBoxView moves itself every frame
 * according to its state. It accepts a tap or a Close only when idle, and an opened book returns
 * to idle before its story is shown. All times are measured with Time::SinceSceneLoad().
 */
#include "game/story/maoshe_cfg.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/render/camera/camera.h"
#include "engine/render/renderers/renderer.h"
#include "engine/render/text/text_quad.h"
#include "engine/scene/component_type.h"
#include "engine/scene/layers.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates/template.h"
#include "engine/scene/time.h"
#include "game/castle/buildings/roads/bezier_curve.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/story_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/story/story_data.h"
#include "game/story/story_manager.h"
#include "game/story/windows/ui_story.h"
#include "game/ui/uui_manager.h"
#include "game/ui/uui_tip_drawer.h"

namespace game {

REGISTER_COMPONENT(MaosheCfg);
REGISTER_COMPONENT(MaoSheBoxView);

namespace {

constexpr const char* kRoomScene = "maoshe";
constexpr const char* kBookTemplate = "LevelScene/maoshe_shu";
constexpr const char* kGreyMaterial = "Materials/maoshe_shu_quse";
constexpr const char* kLockTips = "UI_Story_lockTips";
constexpr float kBookScale = 0.75f;
// Kept off 0, which means that a book is not flying.
constexpr float kStartOffset = 0.0001f;
constexpr int kBooks = 3;

Ptr<const row::QuestBase> FirstSection(int chapter, int section) {
  return FindRow<row::QuestBase>(
      [&](const row::QuestBase& quest) { return quest.Chapter == chapter && quest.Sections == section; });
}

}  // namespace

void MaosheCfg::CamToMaoShe() { Scenes::SetActive(kRoomScene); }

void MaosheCfg::CamToMainCastle() {
  Scenes::Unload(kRoomScene);
  Scenes::SetActive(UAppliaction::S().GetMySceneName());
}

void MaosheCfg::OpenBooks() {
  // currentbook is set only while launches are under way, so a second call during them does
  // nothing.
  if (currentbook) return;
  currentbook = LaunchBook(0);
  index = 0;
  if (BackMask) BackMask->SetActive(true);
}

Ref<MaoSheBoxView> MaosheCfg::LaunchBook(int which) {
  const Ref<MaoSheBoxView> book = CreateBook(which);
  if (book) {
    book->StartFlight(FlyTimeTotal);
    books.push_back(book);
  }
  return book;
}

void MaosheCfg::OnUpdate() {
  if (!currentbook) return;
  // index goes from 0 to 1 to 2, one launch for each step. With a FlyTimeTotal of 2, the next book
  // would leave about one second after the one before.
  if (currentbook->Progress() > 0.5f && index <= 1) {
    ++index;
    currentbook = LaunchBook(index);
    if (currentbook && currentbook->IsLock()) {
      currentbook->DisableEffect();
    } else {
      // Ends as the last unlocked of the two later books. The first book is not tested, and if
      // both later ones are locked, unlock keeps its earlier value.
      unlock = index;
    }
  }
  // After the third launch one book, the one at unlock, gets its effect switched on. Clearing
  // currentbook then ends this work until OpenBooks is called again.
  if (index >= kBooks - 1) {
    if (unlock >= 0 && unlock < static_cast<int>(books.size()) && books[unlock] && books[unlock]->effect) {
      books[unlock]->effect->SetActive(true);
    }
    currentbook = nullptr;
  }
}

void MaosheCfg::OnLateUpdate() {
  // Each listed animator has its click flag turned off once and is then forgotten.
  for (const Ref<Animator>& animator : animList) {
    if (animator) animator->SetBool("click", false);
  }
  animList.clear();
}

void MaosheCfg::closeAllBooks() {
  for (const Ref<MaoSheBoxView>& book : books) {
    if (book) book->Close();
  }
  // Closing books destroy their own nodes later, so the list need not wait for them. AllBooksIdle
  // is false from here until three books are launched again.
  books.clear();
  if (BackMask) BackMask->SetActive(false);
}

bool MaosheCfg::AllBooksIdle() const {
  if (books.size() < kBooks) return false;
  return std::ranges::all_of(
      books, [](const Ref<MaoSheBoxView>& book) { return book && book->state == MaoSheBoxView::kIdle; });
}

Ref<MaoSheBoxView> MaosheCfg::CreateBook(int which) {
  const Ref<Node> holder = Node::Create("maoSheBook", BookBorn);
  if (const Shared<Template> source = ResourcesManager::S().TryLoad<Template>(kBookTemplate)) {
    if (const Ref<Node> model = source->Instantiate()) model->SetParent(holder);
  } else {
    // A missing template is only logged: the book goes on as an empty holder, and its parts stay
    // null, which the methods using them check for.
    Debuger::LogError(std::string("The cat house's book is missing: ") + kBookTemplate);
  }
  const Ref<MaoSheBoxView> book = holder->Add<MaoSheBoxView>();
  if (BookBorn) holder->SetPosition(BookBorn->Position());
  // Set after the model is attached, so that the layer reaches the model's nodes too.
  holder->SetLayerOfTree(kDefaultLayer);
  holder->SetLocalScale(Vec3(kBookScale));
  book->index = which;
  if (const Ref<Node> cover = holder->FindBelow("Bone039")) {
    const auto title = [&](std::string_view name) {
      const Ref<Node> found = cover->Find(name);
      return found ? found->Get<TextQuad>() : nullptr;
    };
    book->text = title("Text");
    book->verticalText = title("VerticalText");
    book->effect = cover->Find("maoshe_shu_changtai");
  }
  // Stays off during the launches; MaosheCfg::OnUpdate switches it on for the chosen book.
  if (book->effect) book->effect->SetActive(false);
  book->render = holder->GetInTree<MeshRenderer>();
  book->anim = holder->GetInTree<Animator>();
  const Ref<Node> places[kBooks] = {Book1, Book2, Book3};
  book->target = which >= 0 && which < kBooks ? places[which] : nullptr;
  book->openTarget = BookDakai;
  // The flight path belongs to the target place, not to the book. Without a target there is no
  // curve, and the book's OnUpdate leaves it where it is.
  book->curve = book->target ? book->target->Get<BezierCurve>() : nullptr;
  book->SetWords("Roman_Num_" + std::to_string(which));
  return book;
}

void MaoSheBoxView::SetWords(std::string_view key) {
  const std::string& language = UAppliaction::S().Language;
  // In another language both titles stay as the template has them.
  if (language != "zh" && language != "en") return;
  const bool zh = language == "zh";
  const Ref<TextQuad> shown = zh ? text : verticalText, hidden = zh ? verticalText : text;
  if (shown) {
    shown->SetText(UAppliaction::S().Item(key));
    shown->GetNode().SetActive(true);
  }
  if (hidden) hidden->GetNode().SetActive(false);
}

// Greys the mesh and both titles, and leaves the `effect` node alone. If the grey material cannot
// be loaded, only the titles change.
void MaoSheBoxView::DisableEffect() {
  if (render) {
    if (const Shared<Material> grey = ResourcesManager::S().TryLoad<Material>(kGreyMaterial)) {
      render->SetSharedMaterials({grey});
    }
  }
  for (const Ref<TextQuad>& title : {text, verticalText}) {
    if (title) title->SetColor(kGrey);
  }
}

bool MaoSheBoxView::IsLock() const {
  // Books count from 0 and chapters from 1, so book 0 stands for chapter 1, section 1. A chapter
  // without such a row counts as locked.
  const Ptr<const row::QuestBase> quest = FirstSection(index + 1, 1);
  return !quest || StoryManager::S().IsLock(*quest);
}

void MaoSheBoxView::OnTap() {
  AudioMgr::S().PlaySound(SoundID::S_Vidoz_Open);
  const Ptr<const row::QuestBase> quest = FirstSection(index + 1, 1);
  if (!quest) return;
  // Tested before the state, so a locked book shows its tip even while it is still flying.
  if (StoryManager::S().IsLock(*quest)) return UUITipDrawer::S().ShowNotifyWord(kLockTips);
  if (state != kIdle) return;
  SetAnimState(kOpening);
  state = kOpening;
  closeTime = Time::SinceSceneLoad() + OPENTIME;
  // The starting point for the move towards openTarget in OnUpdate.
  oldPos = GetNode().Position();
}

bool MaoSheBoxView::Close() {
  // A flying, opening or already closing book refuses, so the destruction is not scheduled twice.
  if (state != kIdle) return false;
  distoryTime = Time::SinceSceneLoad() + CLOSETIME;
  state = kClosing;
  SetAnimState(kClosing);
  GetNode().Destroy(CLOSETIME);
  return true;
}

void MaoSheBoxView::OpenStory(int chapter, int section) {
  const Ptr<const row::QuestBase> quest = FirstSection(chapter, section);
  if (!quest) return;
  StoryManager& stories = StoryManager::S();
  if (stories.IsLock(*quest)) return UUITipDrawer::S().ShowNotifyWord(kLockTips);
  Shared<StoryData> data;
  // The first listed story of the same chapter is taken, whatever its section; only when none is
  // listed is the data asked for by quest.
  for (const Shared<StoryData>& each : stories.GetStoryDataList()) {
    if (each && each->Config() && each->Config()->Chapter == quest->Chapter) {
      data = each;
      break;
    }
  }
  if (!data) data = stories.GetStoryData(*quest);
  const Ref<UIStory> window = UUIManager::S().TryToCreateWindow<UIStory>();
  window->RefreshView(data);
  // Over the room, not as a page of its own: a page would hide the cat house, which unloads the room under it.
  window->ShowAsDialog();
}

void MaoSheBoxView::StartFlight(float seconds) {
  totalTime = seconds;
  startTime = Time::SinceSceneLoad() + kStartOffset;
}

float MaoSheBoxView::Progress() const {
  // A book that has not started, or has no flight time, reports 0. The result is not capped and
  // passes 1 after the landing.
  if (startTime == 0 || totalTime <= 0) return 0;
  return (Time::SinceSceneLoad() - startTime) / totalTime;
}

Vec3 MaoSheBoxView::PointAt(float t) const {
  // Without a curve t has no effect, and the book goes straight to its target.
  if (curve) return curve->GetPointAt(t);
  return target ? target->Position() : GetNode().Position();
}

void MaoSheBoxView::SetAnimState(int value) {
  if (anim) anim->SetInt("state", value);
}

void MaoSheBoxView::OnUpdate() {
  if (startTime == 0 || !target) return;
  const float now = Time::SinceSceneLoad();
  Node& node = GetNode();
  if (state == kClosing) {
    // The fraction falls from 1 to 0, so the book flies its path backwards; with half of CLOSETIME
    // left it is 0.5.
    node.SetPosition(PointAt((distoryTime - now) / CLOSETIME));
    return;
  }
  if (state == kOpening && closeTime > 0) {
    // The share of the way is 1 minus the seconds left: 0.25 seconds before closeTime it is 0.75.
    if (openTarget) node.SetPosition(Lerp(oldPos, openTarget->Position(), 1 - (closeTime - now)));
    if (now > closeTime) {
      closeTime = 0;
      // Idle again before the story opens, so that the book can be closed or tapped afterwards.
      state = kIdle;
      SetAnimState(kIdle);
      OpenStory(index + 1, 1);
    }
    return;
  }
  const float t = (now - startTime) / totalTime;
  if (t < 1) {
    // Each frame turns from the rotation reached so far, not from the first one, so the turn is
    // not even over time.
    node.SetRotation(Slerp(node.Rotation(), target->Rotation(), t));
  } else if (state != kIdle) {
    state = kIdle;
  }
  node.SetPosition(PointAt(t));
}

}  // namespace game
