#pragma once

namespace engine {

class Camera;

// Draws all that the camera sees, with shadows, sky and screen effects, into its target. Needs a context.
void DrawCamera(const Camera& camera);

}  // namespace engine
