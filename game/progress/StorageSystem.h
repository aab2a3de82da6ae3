#pragma once
// The service the game calls to keep achievement progress and skin choices in record files. It
// lives for the whole run (a cross-scene service) and forwards to its installed back end.
#include <memory>
#include <optional>
#include <string_view>

#include "game/core/CrossSceneSingelton.h"
#include "game/progress/IStorageController.h"

namespace game {

class StorageSystem : public CrossSceneSingelton<StorageSystem> {
 public:
  // Installs the usual back end, placing files under the data directory.
  void Awake() override;

  // Installs a back end and calls its Init().
  void Init(std::unique_ptr<IStorageController> storageController);

  template <class T>
  bool SaveToFile(std::string_view name, const T& obj) {
    return _storageController && _storageController->SaveToFile(name, obj);
  }
  template <class T>
  std::optional<T> GetFromFile(std::string_view name) {
    if (!_storageController) return std::nullopt;
    return _storageController->GetFromFile<T>(name);
  }

 private:
  std::unique_ptr<IStorageController> _storageController;
};

}  // namespace game
