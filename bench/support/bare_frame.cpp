/*
 * Draws a synthetic frame straight through GL, to set a real frame's time against. The constructor
 * links three programs and makes the grids, the shadow map and, for anti-aliasing, an offscreen
 * picture. Each Draw then fills the shadow map, draws the scene that reads it, smooths the picture
 * onto framebuffer 0 if asked, and reads the result back. The passes lean on GL state that the
 * earlier ones set, so their order matters. Construction, drawing and destruction all need the
 * same GL context to be current.
 */
#include "bench/support/bare_frame.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/picture.h"

namespace bench {
namespace {

// The same reads and varyings as the game's lit shader where it matters on a software rasteriser: a colour and a
// light from each vertex, and one filtered read of the shadow map for each pixel.
constexpr const char* kSceneVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
out vec4 vShade;
out vec3 vSun;
out vec4 vShadow;
void main() {
  vShade = vec4(0.35, 0.45, 0.25, 1.0) * (0.8 + 0.2 * aPosition.z);
  vSun = vec3(0.55, 0.76, 0.40);
  vShadow = vec4(aPosition.xy * 0.5 + 0.5, aPosition.z * 0.5 + 0.49, 1.0);
  gl_Position = vec4(aPosition, 1.0);
}
)";
// A fully lit read leaves the sun at 1 and a fully shadowed one at 1 - 0.6 = 0.4. The vertex
// shader sets vShadow.w to 1, so the clamp changes nothing.
constexpr const char* kSceneFragment = R"(#version 300 es
precision highp float;
uniform highp sampler2DShadow uShadowMap;
in vec4 vShade;
in vec3 vSun;
in vec4 vShadow;
out vec4 oColor;
void main() {
  float sun = 1.0 - (1.0 - textureLod(uShadowMap, vShadow.xyz, 0.0)) * clamp(vShadow.w, 0.0, 1.0) * 0.6;
  oColor = vShade + vec4(vSun * sun, 0.0);
}
)";
// This stores a depth of 0.45z + 0.5, while the scene compares 0.5z + 0.49 against it. The two
// meet at z = 0.2, so of a surface that both grids share, the parts above 0.2 are in shadow and
// the rest are lit: at z = 0.3, 0.64 is beyond the stored 0.635.
constexpr const char* kShadowVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
void main() { gl_Position = vec4(aPosition.xy, aPosition.z * 0.9, 1.0); }
)";
constexpr const char* kShadowFragment = R"(#version 300 es
precision mediump float;
out vec4 oColor;
void main() { oColor = vec4(1.0); }
)";
// The game's anti-aliasing pass, read for read.
constexpr const char* kSmoothVertex = R"(#version 300 es
out vec2 vUv;
void main() {
  vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vUv = corner * 0.5 + 0.5;
  gl_Position = vec4(corner, 0.0, 1.0);
}
)";
constexpr const char* kSmoothFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uPicture;
uniform vec4 uTargetSize;
in vec2 vUv;
out vec4 oColor;
vec4 At(vec2 pixels) { return textureLod(uPicture, vUv + pixels * uTargetSize.zw, 0.0); }
float Brightness(float x, float y) { return dot(At(vec2(x, y)), vec4(0.3, 0.5, 0.2, 0.3)); }
void main() {
  float rising = Brightness(0.5, 0.5) - Brightness(-0.5, -0.5);
  float falling = Brightness(0.5, -0.5) - Brightness(-0.5, 0.5);
  vec2 along = vec2(falling - rising, falling + rising);
  along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.02), -4.0, 4.0) * 0.3;
  oColor = (At(along) + At(-along)) * 0.5;
}
)";

// The game's quick anti-aliasing filter, read for read.
constexpr const char* kQuickSmoothFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uPicture;
out vec4 oColor;
const vec4 kBrightness = vec4(0.3, 0.5, 0.2, 0.3);
vec4 Pixel(ivec2 place) { return texelFetch(uPicture, clamp(place, ivec2(0), textureSize(uPicture, 0) - 1), 0); }
void main() {
  ivec2 here = ivec2(gl_FragCoord.xy);
  vec4 middle = Pixel(here);
  vec4 north = Pixel(here + ivec2(0, 1)), south = Pixel(here - ivec2(0, 1));
  vec4 east = Pixel(here + ivec2(1, 0)), west = Pixel(here - ivec2(1, 0));
  float rising = abs(dot(north - south, kBrightness)), running = abs(dot(east - west, kBrightness));
  vec4 along = rising > running ? east + west : north + south;
  float share = clamp(max(rising, running) * 8.0, 0.0, 1.0) * 0.667;
  oColor = mix(middle, along * 0.5, share);
}
)";

// Throws with the driver's log if the source does not compile. The caller owns the shader that it
// returns.
GLuint Stage(GLenum kind, const char* source) {
  const GLuint stage = glCreateShader(kind);
  glShaderSource(stage, 1, &source, nullptr);
  glCompileShader(stage);
  GLint is_compiled = GL_FALSE;
  glGetShaderiv(stage, GL_COMPILE_STATUS, &is_compiled);
  if (!is_compiled) {
    std::string log(2048, '\0');
    glGetShaderInfoLog(stage, log.size(), nullptr, log.data());
    throw std::runtime_error("the bare program's shader does not compile: " + log);
  }
  return stage;
}

GLuint Link(const char* vertex, const char* fragment) {
  const GLuint program = glCreateProgram();
  const GLuint stages[] = {Stage(GL_VERTEX_SHADER, vertex), Stage(GL_FRAGMENT_SHADER, fragment)};
  for (const GLuint stage : stages) glAttachShader(program, stage);
  glLinkProgram(program);
  // A shader that is still attached is only marked here, and goes when its program is deleted.
  for (const GLuint stage : stages) glDeleteShader(stage);
  GLint is_linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &is_linked);
  if (!is_linked) throw std::runtime_error("the bare program does not link");
  return program;
}

// Two triangles to a cell, none facing away and none hidden by another, on a gently rolling surface.
void FillGrid(int triangles, std::vector<float>& positions, std::vector<uint32_t>& indices) {
  // An odd count rounds up to a whole cell: 5 triangles take 3 cells, in 2 columns and 2 rows.
  const int cells = std::max(1, (triangles + 1) / 2);
  // Keeps cells about square on a 16:9 target: 900 cells give 40 columns and 23 rows, the last of
  // them half filled.
  const int columns = std::max(1, static_cast<int>(std::lround(std::sqrt(cells * 16.0 / 9))));
  const int rows = (cells + columns - 1) / columns;
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const float x = -1 + 2.f * column / columns, y = -1 + 2.f * row / rows;
      positions.insert(positions.end(), {x, y, 0.3f * std::sin(x * 7) * std::cos(y * 5)});
    }
  }
  for (int cell = 0; cell < cells; ++cell) {
    // A row has one more vertex than it has cells. With 2 columns, cell 2 starts the second row at
    // vertex 3, and the vertex above it is 6.
    const uint32_t corner = cell / columns * (columns + 1) + cell % columns, above = corner + columns + 1;
    indices.insert(indices.end(), {corner, above, corner + 1, corner + 1, above, above + 1});
  }
  // Drops the second triangle of the last cell when the count is odd: 3 cells give 18 indices, of
  // which 5 triangles keep 15.
  indices.resize(static_cast<size_t>(triangles) * 3);
}

}  // namespace

BareFrame::BareFrame(const Asks& asks) : asks_(asks) {
  scene_program_ = Link(kSceneVertex, kSceneFragment);
  shadow_program_ = Link(kShadowVertex, kShadowFragment);
  smooth_program_ = Link(kSmoothVertex, asks.quick_antialias ? kQuickSmoothFragment : kSmoothFragment);
  glGenVertexArrays(1, &arrays_);
  MakeGrid(asks.triangles, scene_vertices_, scene_indices_, scene_index_count_);
  MakeGrid(asks.shadow_triangles, shadow_vertices_, shadow_indices_, shadow_index_count_);

  glGenTextures(1, &shadow_map_);
  glBindTexture(GL_TEXTURE_2D, shadow_map_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, asks.shadow_map_size, asks.shadow_map_size, 0,
               GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // The scene reads this map through a sampler2DShadow, which needs the comparison switched on. A
  // read then gives the share of texels that pass, not a depth.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &shadow_target_);
  glBindFramebuffer(GL_FRAMEBUFFER, shadow_target_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadow_map_, 0);

  // Without anti-aliasing these names stay 0, and DrawScene draws straight to framebuffer 0.
  if (asks.antialias) {
    glGenTextures(1, &picture_);
    glBindTexture(GL_TEXTURE_2D, picture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, asks.size.x, asks.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glGenRenderbuffers(1, &picture_depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, picture_depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, asks.size.x, asks.size.y);
    glGenFramebuffers(1, &picture_target_);
    glBindFramebuffer(GL_FRAMEBUFFER, picture_target_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, picture_depth_);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// GL ignores the name 0 when deleting, so the picture's objects need no check when they were not
// made.
BareFrame::~BareFrame() {
  for (const GLuint program : {scene_program_, shadow_program_, smooth_program_}) glDeleteProgram(program);
  const GLuint buffers[] = {scene_vertices_, scene_indices_, shadow_vertices_, shadow_indices_};
  glDeleteBuffers(std::size(buffers), buffers);
  glDeleteVertexArrays(1, &arrays_);
  const GLuint textures[] = {shadow_map_, picture_};
  glDeleteTextures(std::size(textures), textures);
  const GLuint targets[] = {shadow_target_, picture_target_};
  glDeleteFramebuffers(std::size(targets), targets);
  glDeleteRenderbuffers(1, &picture_depth_);
}

// For no triangles the buffers are made empty and the index count is 0, on which DrawGrid draws
// nothing.
void BareFrame::MakeGrid(int triangles, uint32_t& vertices, uint32_t& indices, int& index_count) {
  std::vector<float> positions;
  std::vector<uint32_t> corners;
  if (triangles > 0) FillGrid(triangles, positions, corners);
  index_count = static_cast<int>(corners.size());
  glGenBuffers(1, &vertices);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  glBufferData(GL_ARRAY_BUFFER, positions.size() * sizeof(float), positions.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &indices);
  // The element array binding belongs to the bound vertex array, which may be another's here.
  // Filling the indices through GL_ARRAY_BUFFER leaves that alone.
  glBindBuffer(GL_ARRAY_BUFFER, indices);
  glBufferData(GL_ARRAY_BUFFER, corners.size() * sizeof(uint32_t), corners.data(), GL_STATIC_DRAW);
}

// The context is shared with the engine, so the state that could spoil a pass is set anew. The
// masks matter to glClear as well as to drawing.
void BareFrame::Draw() {
  glBindVertexArray(arrays_);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_CULL_FACE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  DrawShadowMap();
  DrawScene();
  if (asks_.antialias) Smooth();
  // Reading the pixels back makes the CPU wait until the frame is drawn, so the time of Draw
  // includes the rendering.
  benchmark::DoNotOptimize(engine::ReadFramebuffer(asks_.size, true));
  glBindVertexArray(0);
}

namespace {

void DrawGrid(GLuint vertices, GLuint indices, int index_count) {
  if (index_count == 0) return;
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  // The attribute takes the buffer bound to GL_ARRAY_BUFFER at this call, so the bind must come
  // first. The null pointer is an offset of 0 into it.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
  glEnableVertexAttribArray(0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  glDrawElements(GL_TRIANGLES, index_count, GL_UNSIGNED_INT, nullptr);
}

}  // namespace

void BareFrame::DrawShadowMap() {
  glBindFramebuffer(GL_FRAMEBUFFER, shadow_target_);
  glViewport(0, 0, asks_.shadow_map_size, asks_.shadow_map_size);
  // DrawScene relies on this depth test and function, and does not set them itself. Smooth
  // switches the test off, so each Draw has to switch it on again.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glUseProgram(shadow_program_);
  DrawGrid(shadow_vertices_, shadow_indices_, shadow_index_count_);
  // Must come before DrawScene, whose colour clear the mask would otherwise block.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void BareFrame::DrawScene() {
  glBindFramebuffer(GL_FRAMEBUFFER, asks_.antialias ? picture_target_ : 0);
  glViewport(0, 0, asks_.size.x, asks_.size.y);
  glClearColor(0.36f, 0.72f, 0.87f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glUseProgram(scene_program_);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, shadow_map_);
  glUniform1i(glGetUniformLocation(scene_program_, "uShadowMap"), 0);
  DrawGrid(scene_vertices_, scene_indices_, scene_index_count_);
}

void BareFrame::Smooth() {
  // The picture is read in this pass, so it must no longer be the target. The viewport is still
  // the one that DrawScene set.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDisable(GL_DEPTH_TEST);
  glUseProgram(smooth_program_);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, picture_);
  glUniform1i(glGetUniformLocation(smooth_program_, "uPicture"), 0);
  // Floats, so that 1 / size below is a pixel's share of the picture and not an integer division.
  const engine::Vec2 size(asks_.size);
  // The quick filter has no such uniform. Its location is then -1, which GL ignores.
  glUniform4f(glGetUniformLocation(smooth_program_, "uTargetSize"), size.x, size.y, 1 / size.x, 1 / size.y);
  // Needs no vertex buffer: the shader makes the corners (-1, -1), (3, -1) and (-1, 3) from
  // gl_VertexID, one triangle that covers the whole target.
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace bench
