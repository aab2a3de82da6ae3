#pragma once
// Sounds of the menus, from the assets folder when it is there, else silent placeholders of the
// same length (tests, headless runs).
#include <memory>
#include <string>

#include "content/menu/MenuScenes.h"
#include "engine/audio/AudioClip.h"

namespace content::menu {

std::shared_ptr<const engine::AudioClip> MenuClip(const MenuSceneOptions& options, const std::string& file,
                                                  float placeholderSeconds);
std::shared_ptr<const engine::AudioClip> ClickClip(const MenuSceneOptions& options);

}  // namespace content::menu
