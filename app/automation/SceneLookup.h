#pragma once
// Scene objects as scripts name them.
#include <string_view>

namespace engine {
class GameObject;
}

namespace automation {

// The first active object of that name in scene order; when none is active, the first inactive
// one (a script may walk to a marker that is switched off). A name with slashes is a path from a
// named object through its children ("OfficeDoor/Hinge/Leaf"). Null when no loaded scene has it.
engine::GameObject* FindNamedObject(std::string_view name);

}  // namespace automation
