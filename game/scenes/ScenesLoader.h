#pragma once
// The usual scene loader: everything additive through SimpleSceneManager, the loading screen (when
// one is given) loaded first into its own scene, shown, and removed once the target is in.
#include "game/scenes/IScenesLoader.h"

namespace game {

class ScenesLoader final : public IScenesLoader {
 public:
  void LoadScene(ScenesName scene, std::shared_ptr<ILoadingScreen> loadingScreen, Callback onLoadedCallback) override;
  void ReLoadScene(ScenesName scene, std::shared_ptr<ILoadingScreen> loadingScreen, Callback onLoadedCallback) override;
  // The loading screen is not used.
  void UnLoadScene(ScenesName scene, std::shared_ptr<ILoadingScreen> loadingScreen, Callback onLoadedCallback) override;
};

}  // namespace game
