#pragma once
// The Butcher's seven skins, chosen in the shop and worn when the level starts: the plain
// butcher, and six more that add what they are known by (a clown's nose and wig, a pumpkin head, a
// plague doctor's hat and beak, Santa's hat and beard, Krampus's horns, Scrooge's top hat) and
// recolour his clothes and face. The templates wait, inactive, under "Skins"; the SkinController
// on "Model" dresses him in the one in use, hanging it from his "Body" so that it moves with him.
#include "engine/core/GameObject.h"

namespace content {

void DressButcher(engine::GameObject& butcher, engine::GameObject& model);

}  // namespace content
