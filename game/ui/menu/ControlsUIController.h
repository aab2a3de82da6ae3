#pragma once
// The options' page of the player's keys and pad buttons: a row per action with its key and its
// button. Pressing one waits for the key or button to bind to it (Esc or the pad's Start gives
// up); a key another action had is swapped with it. A reset puts every default back.
#include <vector>

#include "engine/core/Component.h"
#include "engine/platform/InputBindings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizatedText.h"

namespace game {

class ControlsUIController : public engine::Component {
 public:
  struct Row {
    engine::BindableAction action = engine::BindableAction::Interact;
    engine::Ref<engine::Button> key;
    engine::Ref<engine::Text> keyText;
    engine::Ref<engine::Button> pad;
    engine::Ref<engine::Text> padText;
  };

  // A key and a button that cannot be bound again (the items strip, the pause), shown for the
  // player to know them; a fixed one taken by an action shows a dash.
  struct FixedRow {
    int key = 0;
    int button = 0;
    engine::Ref<engine::Text> keyText;
    engine::Ref<engine::Text> padText;
  };

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // Follows bindings changed elsewhere (another panel, the stored ones loading).
  void Update() override;

  void Listen(std::size_t row, engine::BindingDevice device);
  void Refresh();

  std::vector<Row> _rows;
  std::vector<FixedRow> _fixedRows;
  engine::Ref<engine::Button> _resetBtn;
  // What a row shows while it waits, and for an action the pad's stick does.
  LocalizatedText _waitingKey, _waitingButton, _stick;

 private:
  unsigned _seen = ~0u;
};

}  // namespace game
