#include "game/progress/StorageSystem.h"

#include "game/progress/StorageController.h"

namespace game {

void StorageSystem::Awake() {
  // A back end installed before the object woke (tests, tools) is kept.
  if (!_storageController) Init(std::make_unique<StorageController>());
}

void StorageSystem::Init(std::unique_ptr<IStorageController> storageController) {
  _storageController = std::move(storageController);
  if (_storageController) _storageController->Init();
}

}  // namespace game
