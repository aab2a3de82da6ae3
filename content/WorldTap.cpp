/*
 * Puts a click handler on a screen area that turns each click's position into a ray from the
 * camera and hands it to the player's probe.
 */
#include "content/WorldTap.h"

#include "content/PlayerRig.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/PointerEvents.h"

namespace content {

namespace {

class WorldTap : public engine::Component, public engine::IPointerClickHandler {
 public:
  void OnPointerClick(engine::PointerEventData& data) override {
    auto* camera = _camera.get();
    auto* player = _player.get();
    // A tap does nothing while either reference is empty.
    if (!camera || !player) return;
    const engine::Ray ray = camera->ScreenPointToRay(data.position);
    TapProbe(*player, ray.origin, ray.direction);
  }

  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::GameObject> _player;
};

}  // namespace

void AddWorldTap(engine::GameObject& area, engine::GameObject& camera, engine::GameObject& player) {
  auto* tap = area.AddComponent<WorldTap>();
  // If the `camera` object has no Camera component, this stays null and taps are ignored.
  tap->_camera = camera.GetComponent<engine::Camera>();
  tap->_player = &player;
}

}  // namespace content
