#pragma once
// A 3D object shown inside a UI rectangle (the item viewer): the renderer draws the meshes of
// `model`'s hierarchy, fitted to the rectangle and lit from the front, over what is below it. The
// model's own renderers stay switched off so that the scene does not draw them in the world.
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

class ModelView : public Graphic {
 public:
  ModelView() { raycastTarget = false; }

  Ref<GameObject> model;
  // Degrees about the vertical, added to the model's own turn (the viewer spins it).
  float yawDegrees = 0.0f;
  // Degrees the view looks down at the model.
  float pitchDegrees = 20.0f;
};

}  // namespace engine
