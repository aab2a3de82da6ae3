#pragma once
// The kinds of each subsystem. A subsystem with kinds of its own adds its Register function here
// and in kAll; its kinds live in kinds/<Subsystem>Kinds.cpp.

namespace content::level {
class KindRegistry;
}

namespace content::level::kinds {

using RegisterFunction = void (*)(KindRegistry&);

void RegisterEngineKinds(KindRegistry& kinds);    // lights, colliders, meshes, sounds, navigation
void RegisterBuildingKinds(KindRegistry& kinds);  // floors, walls, ramps, doorways, rooms
void RegisterPlayerKinds(KindRegistry& kinds);    // the player, the HUD, hiding places, fear zones
void RegisterEnemyKinds(KindRegistry& kinds);     // the Butcher
void RegisterWorldKinds(KindRegistry& kinds);     // pick-ups, interactables, doors, keypads, props, effects
void RegisterMenuKinds(KindRegistry& kinds);      // the start point, menus, loading screen, achievements
void RegisterQuestKinds(KindRegistry& kinds);     // the sequencer, chapters as data, story triggers, the hint
void RegisterChapterKinds(KindRegistry& kinds);   // the five chapters
void RegisterSceneKinds(KindRegistry& kinds);     // cut-scenes, tutorial, scares, sound volumes
void RegisterStoryKinds(KindRegistry& kinds);     // the camera of the story's stills

inline constexpr RegisterFunction kAll[] = {
    RegisterEngineKinds,
    RegisterBuildingKinds,
    RegisterPlayerKinds,
    RegisterEnemyKinds,
    RegisterWorldKinds,
    RegisterQuestKinds,
    RegisterChapterKinds,
    RegisterSceneKinds,
    RegisterMenuKinds,
    RegisterStoryKinds,
};

}  // namespace content::level::kinds
