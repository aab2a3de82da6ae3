#pragma once
// The chapter panel's difficulty chooser: one state button per level. The stored level shows
// its active face (when it is open to the player); a press on another open level's face stores
// that level; a locked level ignores presses. The selector tells the main menu, which shows the
// same choice on its own buttons.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/core/Enums.h"
#include "game/ui/StateButton.h"

namespace game {

class QualityBtn : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  GameQuality Quality() const { return _quality; }
  bool unlockedQuality() const;
  void ChangeQuality();
  void ChangeGameQuality(GameQuality quality) { _quality = quality; }
  // The active face, only for an open level.
  void Activate();
  void Deactivate();

  GameQuality _quality = GameQuality::Normal;
  engine::Ref<StateButton> _stateButton;
  engine::Event<GameQuality> OnChangeQuality;
};

class QualitySelector : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  void UpdateStates();
  void OnChangeGameQuality(GameQuality quality);

  std::vector<engine::Ref<QualityBtn>> _btns;
  engine::Event<> OnChangeQuality;
};

}  // namespace game
