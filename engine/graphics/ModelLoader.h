#pragma once
// Reads glTF 2.0 binary files (.glb) into Models. No drawing here: the meshes, bounds and
// material fields are all a headless run needs, and the window loads the textures they name.
//
// Textures are taken from image files beside the model (the file's image uris); their paths come
// out as the model's own path's folder joined with the uri, so a model named relative to the
// asset folder names its textures relative to it too. A uri that is absolute, has a scheme or
// climbs out of that folder is refused (the material keeps its colour). Images stored inside the
// file are not read; the material keeps its colour and a warning says so.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/graphics/Model.h"

namespace engine {

struct ModelLoadResult {
  SharedModel model;                  // null when the file could not be read
  std::string error;                  // why not, naming the file
  std::vector<std::string> warnings;  // what was read only in part
  explicit operator bool() const { return model != nullptr; }
};

// Reads `root / file` (`root` empty: `file` as it stands). `file` names the model in messages and
// is the base of its texture paths.
ModelLoadResult LoadModel(const std::filesystem::path& file, const std::filesystem::path& root = {});
// The same from bytes already in memory.
ModelLoadResult LoadModelFromMemory(const std::vector<unsigned char>& bytes, const std::filesystem::path& file);

// LoadModel once per (root, file) for the life of the process: levels that place the same model
// many times, and scenes loaded again and again, read it once. A file that failed is tried again
// on the next call. Warnings and errors go to the log.
SharedModel LoadModelCached(const std::filesystem::path& file, const std::filesystem::path& root = {});

}  // namespace engine
