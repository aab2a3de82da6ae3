/*
 * Constructs and destroys scenes here, where unique_ptr sees the complete GameObject.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {
Scene::Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}
Scene::~Scene() = default;
}  // namespace engine
