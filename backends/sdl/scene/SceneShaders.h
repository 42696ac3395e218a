#pragma once
// GLSL 3.30 sources of the scene renderer.
namespace sdlbackend::shaders {

// A program of the two sources; a shader that does not compile or link is logged.
unsigned Link(const char* vertex, const char* fragment);

// Meshes: lit from the star with a soft wrap, a cool rim light, emission, and for the
// additive kind a glow that is brightest where the surface faces the eye.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// Camera-facing sprites and ribbons of one colour with a soft edge (halos, beams, trails).
extern const char* const kGlowVertex;
extern const char* const kGlowFragment;
// Points: the star field, and particles moved by the vertex shader from their play time.
extern const char* const kPointVertex;
extern const char* const kPointFragment;
// Streaks made from the vertex number alone: a warp's rushing light, an explosion's sparks.
extern const char* const kStreakVertex;
extern const char* const kStreakFragment;

}  // namespace sdlbackend::shaders
