// Kinds for the story's stills.
#include "content/PlayerCamera.h"
#include "content/level/KindRegistry.h"
#include "content/level/kinds/Kinds.h"
#include "content/story/StoryShots.h"
#include "engine/graphics/Camera.h"

namespace content::level::kinds {

namespace {

// Builds the camera for the story's stills from one data record: the registry fills a
// StoryCameraSpec, and the Build step then sets up the object's camera and hands the lists to a
// StoryShots component. The spec merely carries values, and its defaults of 1 second and 55
// degrees stand when the data omits them.
struct StoryCameraSpec {
  std::vector<engine::Transform*> shots;
  std::vector<engine::Transform*> sets;
  float seconds = 1.0f;
  float fieldOfView = 55.0f;
};

}  // namespace

void RegisterStoryKinds(KindRegistry& kinds) {
  kinds.Figure<StoryCameraSpec>("StoryCamera",
                                "The camera of the story's stills: it stands at each shot in turn, `seconds` of real "
                                "time each, with only that shot's set active.")
      .Required("shots", &StoryCameraSpec::shots, "where it stands, in order")
      .Field("sets", &StoryCameraSpec::sets, "what is there in each shot only (lights, figures, props), in the same order")
      .Field("seconds", &StoryCameraSpec::seconds, "real seconds per shot")
      .Field("fieldOfView", &StoryCameraSpec::fieldOfView, "vertical, degrees")
      .Build([](engine::GameObject& go, const StoryCameraSpec& s, BuildContext&) {
        AddPlayerCamera(go);
        // Has to follow AddPlayerCamera: the result is used without a null test, so the object
        // must already carry an engine::Camera.
        go.GetComponent<engine::Camera>()->fieldOfView = s.fieldOfView;
        auto* shots = go.AddComponent<StoryShots>();
        shots->shots = s.shots;
        shots->sets = s.sets;
        shots->seconds = s.seconds;
      });
}

}  // namespace content::level::kinds
