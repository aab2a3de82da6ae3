#pragma once
// Where the game asks for its named scenes: forwards to the installed loader (a ScenesLoader
// unless a test installs another for its engine run). Loading screens and callbacks may be empty.
#include <cstdint>
#include <memory>

#include "game/scenes/IScenesLoader.h"

namespace game {

class ScenesService {
 public:
  using Callback = IScenesLoader::Callback;

  static void Init(std::shared_ptr<IScenesLoader> scenesLoader);

  static void LoadScene(ScenesName scene, std::shared_ptr<ILoadingScreen> loadingScreen = nullptr,
                        Callback onLoadedCallback = nullptr);
  static void ReLoadScene(ScenesName scene, std::shared_ptr<ILoadingScreen> loadingScreen = nullptr,
                          Callback onLoadedCallback = nullptr);
  static void UnLoadScene(ScenesName scene, std::shared_ptr<ILoadingScreen> loadingScreen = nullptr,
                          Callback onLoadedCallback = nullptr);

  // Back to the menu: "MainMenu" replaces everything loaded.
  static void OpenMainMenu();

 private:
  static IScenesLoader& Loader();
  static inline std::shared_ptr<IScenesLoader> _scenesLoader;
  // An installed loader serves the engine run it was installed in.
  static inline std::uint64_t _generation = 0;
};

}  // namespace game
