/*
 * Holds the GLSL text from which the shaders' sources are put together. The vertex library renames
 * a shader's main to VertexMain, and the closing vertex piece undoes that and adds the real main
 * that calls it, so the library has to come before the shader's own code and the closing piece
 * after it. BONES, FLAT_FACES and SHADOWS choose variants, and must be defined ahead of the
 * libraries that test them.
 */
#include "engine/render/gpu/glsl.h"

namespace engine::glsl {

// GLSL wants this ahead of all other code, so a variant's defines can only follow it.
const std::string_view kVersion = "#version 300 es\n";

// Both libraries read uniforms from here. One that is used in both stages must have the same
// precision in each, which the precision lines ensure. A new uniform has to be a float, a vec4 or
// a mat4, or else a sampler, as Program::Use() sends nothing else.
const std::string_view kUniforms = R"(
precision highp float;
precision highp int;
precision highp sampler2D;
precision highp sampler2DShadow;
uniform mat4 uView, uProjection, uViewProjection;
uniform vec4 uCameraPosition, uTargetSize;
uniform float uTime;
uniform vec4 uSunDirection, uSunColor, uSkyAmbient, uEquatorAmbient, uGroundAmbient;
uniform vec4 uFogColor, uFogRamp;
uniform mat4 uToShadow;
uniform vec4 uShadow;  // strength, offset along the normal, and the ramp that fades it with depth
)";

// The painter's viewport reaches past its target all round, so that a triangle that crosses the target's edge need not
// be cut there; the program's own main is run first, and what it places in clip space is shrunk to the same pixels.
const std::string_view kVertexMain = R"(
#undef main
uniform vec4 uClipScale;
void main() {
  VertexMain();
  gl_Position.xy *= uClipScale.xy;
}
)";

// The locations must agree with engine::attribute: aToWorld takes three of them, 8 to 10, so aTint
// follows at 11. Bone() must agree with BonePalette's layout: bone 300 starts at texel (300 & 255)
// * 3 = 132 of row 300 >> 8 = 1. Matrices are held as rows, hence the vector stands on the left in
// products. The sign of the determinant turns normals back the right way under a mirroring matrix.
const std::string_view kVertexLibrary = R"(
#define VERTEX
#define main VertexMain
#define VARYING out
// What a vertex passes on of its face: flat where the triangles share their corners, each taking its last corner's.
#ifdef FLAT_FACES
#define FACE flat
#else
#define FACE
#endif
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aTangent;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aUv;
layout(location = 5) in vec2 aUv2;
layout(location = 6) in vec4 aJoints;
layout(location = 7) in vec4 aWeights;
layout(location = 8) in mat3x4 aToWorld;
layout(location = 11) in vec4 aTint;
layout(location = 12) in float aFirstBone;

#ifdef BONES
uniform sampler2D uBones;
mat3x4 Bone(float joint) {
  int bone = int(aFirstBone + joint);
  ivec2 place = ivec2((bone & 255) * 3, bone >> 8);
  return mat3x4(texelFetch(uBones, place, 0), texelFetch(uBones, place + ivec2(1, 0), 0),
                texelFetch(uBones, place + ivec2(2, 0), 0));
}
mat3x4 ToWorld() {
#if BONES == 1
  return Bone(aJoints.x);
#elif BONES == 2
  return Bone(aJoints.x) * aWeights.x + Bone(aJoints.y) * aWeights.y;
#else
  return Bone(aJoints.x) * aWeights.x + Bone(aJoints.y) * aWeights.y + Bone(aJoints.z) * aWeights.z +
         Bone(aJoints.w) * aWeights.w;
#endif
}
#else
mat3x4 ToWorld() { return aToWorld; }
#endif

struct Vertex {
  vec3 position;
  vec3 normal;
  vec4 color;
};

Vertex WorldVertex() {
  mat3x4 rows = ToWorld();
  // The cofactors keep a normal upright on a surface that is scaled unevenly.
  mat3 cofactors = mat3(cross(rows[1].xyz, rows[2].xyz), cross(rows[2].xyz, rows[0].xyz),
                        cross(rows[0].xyz, rows[1].xyz));
  vec3 normal = normalize(aNormal * cofactors) * sign(dot(rows[0].xyz, cofactors[0]));
  return Vertex(vec4(aPosition, 1.0) * rows, normal, aColor * aTint);
}

vec4 Project(vec3 position) { return uViewProjection * vec4(position, 1.0); }
float ViewDepth(vec3 position) { return (uView * vec4(position, 1.0)).z; }
float FogAmount(vec3 position) { return ViewDepth(position) * uFogRamp.x + uFogRamp.y; }
vec3 SunLight(vec3 normal) { return uSunColor.rgb * max(dot(normal, -uSunDirection.xyz), 0.0); }

vec3 AmbientLight(vec3 normal) {
  return mix(uEquatorAmbient.rgb, normal.y > 0.0 ? uSkyAmbient.rgb : uGroundAmbient.rgb, abs(normal.y));
}

vec4 ShadowPlace(vec3 position) {
  return vec4((uToShadow * vec4(position, 1.0)).xyz, ViewDepth(position) * uShadow.z + uShadow.w);
}
// What the place moves by along the normal, which keeps a surface out of its own shadow; the same over a face.
vec4 ShadowLift(vec3 normal) { return vec4(mat3(uToShadow) * (normal * uShadow.y), 0.0); }
)";

// SunShare() weakens a shadow by its strength and its fade with depth: fully shaded, with a fade
// of 0.5 and a strength of 0.8, 1 - 1 * 0.5 * 0.8 = 0.6 of the sun is left. Fogged() clamps here,
// per pixel, because FogAmount() leaves its ramp unclamped.
const std::string_view kFragmentLibrary = R"(
#define VARYING in
// What a vertex passes on of its face: flat where the triangles share their corners, each taking its last corner's.
#ifdef FLAT_FACES
#define FACE flat
#else
#define FACE
#endif
out vec4 oColor;

#ifdef SHADOWS
uniform sampler2DShadow uShadowMap;
float SunShare(vec4 place) {
  return 1.0 - (1.0 - textureLod(uShadowMap, place.xyz, 0.0)) * clamp(place.w, 0.0, 1.0) * uShadow.x;
}
#else
float SunShare(vec4 place) { return 1.0; }
#endif

vec3 Fogged(vec3 color, float amount) { return mix(color, uFogColor.rgb, clamp(amount, 0.0, 1.0)); }
)";

}  // namespace engine::glsl
