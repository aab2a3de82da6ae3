#pragma once
// The item viewer: the item's description and its 3D object turning slowly in the middle of the
// panel. Opening it pauses the game; its cancel button resumes it.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/ModelView.h"
#include "engine/ui/Text.h"
#include "game/world/Item.h"

namespace game {

// A copy of an object's meshes under `parent`, its renderers switched off (a model view draws
// them), without colliders or behaviour.
engine::GameObject* CopyVisuals(const engine::GameObject& original, engine::Transform* parent);

class ItemDescriptionUIController : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void Shown(const ItemPtr& item);
  void Cancel();

  engine::GameObject* Instantiated() const { return _instantiated.get(); }
  // The item on view (null when closed).
  const ItemPtr& ShownItem() const { return _item; }
  bool IsShown() const;

  engine::Event<> OnCancelBtnClick;

  engine::Ref<engine::GameObject> _gameObjectPlace;
  engine::Ref<engine::Text> _descriptionTxt;
  engine::Ref<engine::Button> _cancelBtn;
  // The panel itself, shown while an item is viewed.
  engine::Ref<engine::GameObject> _screen;
  // Draws the shown copy inside the panel.
  engine::Ref<engine::ModelView> _modelView;
  // Degrees per real second the shown object turns about the vertical.
  float turnSpeed = 40.0f;

 private:
  engine::Ref<engine::GameObject> _instantiated;
  ItemPtr _item;
};

}  // namespace game
