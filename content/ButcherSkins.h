#pragma once
// The Butcher's seven skins, chosen in the shop and worn when the level starts: the plain
// butcher, and six more that add what they are known by (a clown's nose and wig, a pumpkin head, a
// plague doctor's hat and beak, Santa's hat and beard, Krampus's horns, Scrooge's top hat) and
// recolour his clothes and face. The templates wait, inactive, under "Skins"; the SkinController
// on "Model" dresses him in the one in use, hanging it from his "Body" so that it moves with him.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace content {

// Where his head is, in metres on his "Body" joint: what the skins' pieces are placed by. The
// defaults are the figure of primitive parts; the modelled body's come from its file (its head is
// smaller, and turned a little to the side).
struct ButcherHead {
  engine::Vector3 eyes{0.0f, 1.082f, 0.16f};  // the middle between his eyes
  engine::Vector3 facing{0.0f, 0.0f, 1.0f};   // where his face looks, level
  float eyeSpan = 0.12f;                      // from eye to eye
  float crown = 1.25f;                        // the top of his head, where a hat sits
  float chin = 0.89f;                         // the bottom of his chin
  bool modelled = false;                      // its cap and hair give way to hats and masks
};

void DressButcher(engine::GameObject& butcher, engine::GameObject& model, const ButcherHead& head = {});

}  // namespace content
