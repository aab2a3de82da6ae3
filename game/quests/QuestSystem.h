#pragma once
// The per-level sequencer of the chapters. When the level starts it reads which chapters are
// already done, puts their part of the world into its completed state (EndQuest), prepares the
// others (Init), wakes the player in the right room and starts the first unfinished chapter. It
// forwards the player's events to the current chapter, shows its task lines, saves progress when
// a chapter is done (in the enemy's normal mode only), starts the next one, and after the last
// clears the chapter keys and opens the next difficulty.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/core/SceneSingelton.h"
#include "game/localization/LocalizatedText.h"
#include "game/quests/Quest.h"
#include "game/player/PlayerController.h"
#include "game/progress/MidChapterSaveStorage.h"

namespace engine {
class AudioClip;
}

namespace game {

class QuestSystem : public SceneSingelton<QuestSystem> {
 public:
  using Quest = QuestSystems::Quest;

  // The level starts on the sequencer's first update, before anyone else's: by then every
  // object of the scene has been created and started.
  int ExecutionOrder() const override { return -400; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  Quest* CurrentQuest() const { return _currentQuest.get(); }
  // 1 to 5 for "ChapterOne" to "ChapterFive", 0 otherwise.
  int CurrentChapterNumber() const;
  // The quest's position in the play order, -1 when it is not there.
  int IndexOf(const Quest* quest) const;
  bool Started() const { return _started; }

  void UseSecondSight();
  void SaveProgress();
  void ResetQuestsProgress();
  void StartQuest(Quest* quest);
  void StartGame();

  void OnPickUp(PickUpComponent* pickUp);
  void OnInvolve(InvolveComponent* involve);
  void OnHide(HideComponent* hide);
  void OnEventTriggerEnter(EventTrigger* eventTrigger);
  void OnEventTriggerExit(EventTrigger* eventTrigger);

  MidChapterSaveStorage* SaveStorage() const { return _saveStorage.get(); }
  const std::vector<engine::Ref<Quest>>& Quests() const { return _quests; }

  engine::Event<> OnGameDone;

  // Scene data.
  engine::Ref<PlayerController> _playerController;
  std::vector<engine::Ref<Quest>> _quests;
  std::shared_ptr<const engine::AudioClip> _doneChapter;
  LocalizatedText _questTargetText;

 private:
  void OnQuestDone();
  void GameDone();
  void Unsubscribe(Quest* quest);
  // The title waits longer on a fresh level, while the player wakes.
  float TitleDelay() const;

  engine::Ref<Quest> _currentQuest;
  engine::Ref<MidChapterSaveStorage> _saveStorage;
  bool _restart = true;
  bool _started = false;
};

}  // namespace game
