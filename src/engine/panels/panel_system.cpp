/*
 * Runs one Dear ImGui frame per engine frame, in two steps. Show feeds the input, lets the
 * listeners add their controls inside a window as large as the screen, and finishes the draw
 * lists; Draw later copies those lists into a mesh and paints them command by command. was_shown_
 * ties the two together. Letters asked for while panels are shown only mark the font as stale, and
 * the next Show bakes it before its frame begins.
 */
#include "engine/panels/panel_system.h"

#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/canvas/text/fonts.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"
#include "engine/scene/frame.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr ImWchar kFirstLetter = ' ', kLastAscii = '~';

// Used both to tell Dear ImGui our key numbers and to report which are down, so a key missing here
// does not reach it. The letters serve its shortcuts, such as copy and paste; typed text comes
// from the keystrokes.
constexpr std::pair<ImGuiKey, Key> kEditingKeys[] = {{ImGuiKey_Tab, Key::kTab},
                                                     {ImGuiKey_LeftArrow, Key::kLeft},
                                                     {ImGuiKey_RightArrow, Key::kRight},
                                                     {ImGuiKey_UpArrow, Key::kUp},
                                                     {ImGuiKey_DownArrow, Key::kDown},
                                                     {ImGuiKey_Home, Key::kHome},
                                                     {ImGuiKey_End, Key::kEnd},
                                                     {ImGuiKey_Delete, Key::kDelete},
                                                     {ImGuiKey_Insert, Key::kInsert},
                                                     {ImGuiKey_Backspace, Key::kBackspace},
                                                     {ImGuiKey_Enter, Key::kEnter},
                                                     {ImGuiKey_Escape, Key::kEscape},
                                                     {ImGuiKey_A, Key::kA},
                                                     {ImGuiKey_C, Key::kC},
                                                     {ImGuiKey_V, Key::kV},
                                                     {ImGuiKey_X, Key::kX},
                                                     {ImGuiKey_Z, Key::kZ}};

// Dear ImGui reads the text after this returns, so it is kept in a string that outlives the call,
// the system's clipboard_.
const char* ReadClipboard(void* kept) { return (*static_cast<std::string*>(kept) = Input::Clipboard()).c_str(); }

}  // namespace

PanelSystem::PanelSystem() {
  OnPhase(Phase::kEffects).Connect(*this, [this] { Show(); });
  OnPhase(Phase::kDrawPanels).Connect(*this, [this] { Draw(); });
}

PanelSystem::~PanelSystem() {
  if (context_) ImGui::DestroyContext(context_);
}

void PanelSystem::NeedLetters(std::string_view text) {
  // ASCII up to '~' is always baked, so most calls can end before decoding anything.
  if (std::ranges::all_of(text, [](unsigned char byte) { return byte <= kLastAscii; })) return;
  for (const char32_t letter : DecodeUtf8(text)) {
    // Letters above the limit are left out, as they would not fit an ImWchar. The flag is only
    // ever added to here, so a known letter cannot take back the request of a new one.
    if (letter > kLastAscii && letter <= IM_UNICODE_CODEPOINT_MAX) font_is_stale_ |= letters_.insert(letter).second;
  }
}

void PanelSystem::Show() {
  has_pointer = false;
  was_shown_ = showing.HasListeners();
  if (!was_shown_) return;
  if (!context_) CreateContext();
  // The atlas must not change during a frame, so this comes before NewFrame. The flag starts out
  // true, which bakes the first font.
  if (std::exchange(font_is_stale_, false)) BakeFont();
  FeedInput();
  ImGui::NewFrame();
  ImGui::SetNextWindowPos({});
  ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
  // It starts at the corner and has no padding, so places in it are pixels of the screen. Not
  // coming to the front on a click keeps it behind the panels' windows.
  ImGui::Begin("Screen", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoBringToFrontOnFocus);
  // Begin has read the padding by now; popping it here gives windows opened inside their usual
  // padding.
  ImGui::PopStyleVar();
  // New in each frame, so that the numbering starts from 0 and the controls get the same names
  // again.
  Panel panel(*this);
  showing.Emit(panel);
  ImGui::End();
  ImGui::Render();
}

void PanelSystem::CreateContext() {
  context_ = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  // Promises that each command's VtxOffset is respected, which CopyToMesh does; lists may then
  // hold more vertices than a 16-bit index can reach.
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  io.ConfigWindowsMoveFromTitleBarOnly = true;
  io.ClipboardUserData = &clipboard_;
  io.GetClipboardTextFn = ReadClipboard;
  io.SetClipboardTextFn = [](void*, const char* text) { Input::SetClipboard(text); };
  for (const auto& [theirs, ours] : kEditingKeys) io.KeyMap[theirs] = int(ours);

  // Solid enough to be read over any scene.
  ImGuiStyle& style = ImGui::GetStyle();
  style.FrameRounding = style.WindowRounding = 4;
  style.WindowBorderSize = 0;
  style.Colors[ImGuiCol_Button] = {0.2f, 0.27f, 0.38f, 0.92f};
  style.Colors[ImGuiCol_FrameBg] = {0.1f, 0.13f, 0.18f, 0.88f};
  font_file_ = ReadFile(Fonts::FileOf(FontFace::kChinese)).value_or("");
}

void PanelSystem::BakeFont() {
  // Pairs of first and last letter, ended by a 0; a single letter is a pair of itself. Dear ImGui
  // keeps only the pointer, so the list must live until the atlas is built below.
  std::vector<ImWchar> ranges = {kFirstLetter, kLastAscii};
  for (const ImWchar letter : letters_) ranges.insert(ranges.end(), {letter, letter});
  ranges.push_back(0);
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  atlas.Clear();
  ImFontConfig config;
  // The bytes belong to font_file_ and are used for each baking; an atlas that owned them would
  // free them.
  config.FontDataOwnedByAtlas = false;
  // Without a file no font is added, and Dear ImGui builds the atlas with its built-in one.
  if (!font_file_.empty()) {
    atlas.AddFontFromMemoryTTF(font_file_.data(), font_file_.size(), PanelStyle().font_size, &config, ranges.data());
  }
  unsigned char* pixels = nullptr;
  Picture picture;
  atlas.GetTexDataAsRGBA32(&pixels, &picture.size.x, &picture.size.y);
  // The pixels belong to the atlas, so they are copied, at 4 bytes each.
  picture.bytes.assign(pixels, pixels + 4 * picture.size.x * picture.size.y);
  font_texture_ = MakeShared<Texture>(std::move(picture));
}

void PanelSystem::FeedInput() {
  constexpr float kShortestFrame = 1e-4f;
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(Screen::Size().x, Screen::Size().y);
  // Dear ImGui needs a time step above zero, also when no time has passed.
  io.DeltaTime = std::max(Time::UnscaledDelta(), kShortestFrame);
  const std::span<const Touch> touches = Input::Touches();
  const Vec2 pointer = touches.empty() ? Input::MousePosition() : touches[0].position;
  // The input counts y upwards and Dear ImGui downwards: 1000 on a screen 1080 high becomes 80.
  io.MousePos = {pointer.x, io.DisplaySize.y - pointer.y};
  // A touch that has ended still gives the position above, so the release lands on the control
  // under it.
  io.MouseDown[0] = !touches.empty() && touches[0].phase != Touch::Phase::kEnded;
  io.MouseWheel = Input::Wheel();
  io.KeyCtrl = Input::IsDown(Key::kControl);
  io.KeyShift = Input::IsDown(Key::kShift);
  for (const auto& [theirs, ours] : kEditingKeys) io.KeysDown[int(ours)] = Input::IsDown(ours);
  for (const Keystroke& stroke : Input::Keystrokes()) io.AddInputCharactersUTF8(stroke.text.c_str());
}

void PanelSystem::Draw() {
  // was_shown_ is asked first, since without a Show there may be no context to ask for draw data.
  if (!was_shown_ || ImGui::GetDrawData()->TotalVtxCount == 0) return;
  if (!material_) material_ = MakeShared<Material>("UnlitTransparent");
  const Vec2 screen = Screen::Size();
  // Bottom and top are swapped to let y grow downwards, as in the draw lists.
  Painter painter(nullptr, {.projection = glm::ortho(0.f, screen.x, screen.y, 0.f, -1.f, 1.f)});
  painter.ClearDepthAndStencil();
  const ImDrawData& data = *ImGui::GetDrawData();
  for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
    CopyToMesh(*list);
    for (int i = 0; i < list->CmdBuffer.Size; ++i) {
      const ImDrawCmd& command = list->CmdBuffer[i];
      const ImVec4 clip = command.ClipRect;
      // Set by the Panel::Line that takes a material; null stands for the panels' own.
      const Material* theirs = static_cast<const Material*>(command.TextureId);
      painter.Draw(
          mesh_, i, theirs ? *theirs : *material_, Mat4(1),
          {.texture = font_texture_.get(), .clip = Box2{{clip.x, screen.y - clip.w}, {clip.z, screen.y - clip.y}}});
    }
  }
}

void PanelSystem::CopyToMesh(const ImDrawList& list) {
  MeshData& mesh = mesh_.Edit();
  mesh.Clear();
  for (const ImDrawVert& vertex : list.VtxBuffer) {
    const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
    mesh.positions.emplace_back(vertex.pos.x, vertex.pos.y, 0);
    mesh.uv.emplace_back(vertex.uv.x, vertex.uv.y);
    mesh.colors.push_back({color.x, color.y, color.z, color.w});
  }
  for (const ImDrawCmd& command : list.CmdBuffer) {
    // One part per command, in the same order, so that Draw can pick it by the command's index.
    mesh.sub_meshes.push_back({uint32_t(mesh.indices.size()), command.ElemCount});
    for (const ImDrawIdx index : std::span(list.IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
      // Indices count from their command's first vertex: 10 with an offset of 65536 means vertex
      // 65546.
      mesh.indices.push_back(command.VtxOffset + index);
    }
  }
}

}  // namespace engine
