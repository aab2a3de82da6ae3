/*
 * Runs the chapters of a level in list order, one current at a time. The first Update calls
 * StartGame, which restores finished chapters, prepares the rest and hands the first unfinished
 * one to StartQuest. Player events then flow through the subscriptions made in Awake to
 * _currentQuest, and the chapter answers with its own events for task lines and completion.
 * OnQuestDone saves, detaches the finished chapter and starts the next, or ends the game.
 * _currentQuest must be set before StartQuest, which does nothing without it and reads it for the
 * title delay.
 */
#include "game/quests/QuestSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/achievements/AchievementsSystem.h"
#include "game/audio/AudioController.h"
#include "game/core/ComplexityController.h"
#include "game/core/EnemyBehaviourController.h"
#include "game/player/PlayerController.h"
#include "game/player/SecondSight.h"
#include "game/progress/Keys.h"
#include "game/progress/MidChapterSaveStorage.h"
#include "game/quests/GameActions.h"
#include "game/ui/UIController.h"

namespace game {

using engine::Prefs;

namespace {

UIController* UI() { return UIController::Instance(); }

// A level without a behaviour controller counts as normal, so its progress is saved.
bool NormalMode() {
  auto* mode = EnemyBehaviourController::instance();
  return !mode || mode->CurrentState() == ButcherBehaviourEnum::Normal;
}

}  // namespace

void QuestSystem::Awake() {
  InitSingelton();
  _saveStorage = engine::Ref<MidChapterSaveStorage>(GetComponent<MidChapterSaveStorage>());
  if (!_saveStorage) _saveStorage = engine::Ref<MidChapterSaveStorage>(gameObject().AddComponent<MidChapterSaveStorage>());
  if (auto* player = _playerController.get()) {
    // Each subscription names this object as owner, which is what lets OnDestroy remove them
    // without keeping handles.
    player->OnInvolve.Subscribe([this](InvolveComponent* c) { OnInvolve(c); }, this);
    player->OnPickUp.Subscribe([this](PickUpComponent* c) { OnPickUp(c); }, this);
    player->OnHide.Subscribe([this](HideComponent* c) { OnHide(c); }, this);
    player->OnEventTriggerEnter.Subscribe([this](EventTrigger* t) { OnEventTriggerEnter(t); }, this);
    player->OnEventTriggerExit.Subscribe([this](EventTrigger* t) { OnEventTriggerExit(t); }, this);
  } else {
    engine::Log::Error("QuestSystem " + gameObject().name() + " has no player controller: no quest will hear the player");
  }
}

void QuestSystem::OnDestroy() {
  if (auto* player = _playerController.get()) {
    player->OnInvolve.UnsubscribeOwner(this);
    player->OnPickUp.UnsubscribeOwner(this);
    player->OnHide.UnsubscribeOwner(this);
    player->OnEventTriggerEnter.UnsubscribeOwner(this);
    player->OnEventTriggerExit.UnsubscribeOwner(this);
  }
  // Only the current chapter can still be subscribed: OnQuestDone detaches each finished one
  // before moving on.
  if (Quest* quest = _currentQuest.get()) Unsubscribe(quest);
}

void QuestSystem::Update() {
  if (!_started) StartGame();
}

int QuestSystem::IndexOf(const Quest* quest) const {
  // Without this test a null quest would match an empty slot in _quests and get a valid position.
  if (!quest) return -1;
  for (std::size_t i = 0; i < _quests.size(); ++i)
    if (_quests[i].get() == quest) return static_cast<int>(i);
  return -1;
}

int QuestSystem::CurrentChapterNumber() const {
  const Quest* quest = _currentQuest.get();
  if (!quest) return 0;
  for (int i = 0; i < 5; ++i)
    if (quest->ID() == keys::ChapterKeys[i]) return i + 1;
  return 0;
}

void QuestSystem::StartGame() {
  _started = true;
  for (const auto& ref : _quests) {
    Quest* quest = ref.get();
    if (!quest) continue;
    // Labels come before Init, because Init may already log a step with missing references.
    quest->LabelSteps();
    if (Prefs::HasKey(quest->ID())) {
      quest->EndQuest();
    } else {
      quest->Init();
      // The loop goes on after the current chapter is found, so later ones are set up too. With
      // chapters 1 and 2 done, both get EndQuest, 3 becomes current, and 3, 4 and 5 get Init.
      if (!_currentQuest) _currentQuest = ref;
    }
  }
  if (!_currentQuest) {
    engine::Log::Error("QuestSystem: every chapter is marked done; nothing to play");
    _restart = false;
    return;
  }
  const int index = IndexOf(_currentQuest.get());
  if (auto* actions = GameActions::Instance()) {
    if (index == 0)
      actions->UnsleepPlayerFirstRoom(true);
    else if (index == 4)
      actions->UnsleepPlayerSecondRoom();
    else
      actions->UnsleepMainHole();
  }
  // Also true for 0, a chapter whose id is not among the five keys; chapters 4 and 5 go without
  // this line.
  if (CurrentChapterNumber() <= 3)
    if (auto* ui = UI()) ui->AddTaskText(_questTargetText);
  // _restart is cleared after this call because TitleDelay reads it: the first chapter at index 0
  // waits 6 seconds for its title, later ones 0.1.
  StartQuest(_currentQuest.get());
  _restart = false;
}

float QuestSystem::TitleDelay() const {
  if (!_restart) return 0.1f;
  switch (IndexOf(_currentQuest.get())) {
    case 0: return 6.0f;
    case 4: return 3.0f;
    default: return 1.0f;
  }
}

void QuestSystem::StartQuest(Quest* quest) {
  if (!_currentQuest || !quest) return;
  // Subscribing comes before Starting, otherwise task lines that the chapter adds while starting
  // would not reach the UI.
  quest->OnQuestDone.Subscribe([this] { OnQuestDone(); }, this);
  quest->OnAddTaskText.Subscribe(
      [](const LocalizatedText& text) {
        if (auto* ui = UI()) ui->AddTaskText(text);
      },
      this);
  quest->OnDeleteTaskText.Subscribe(
      [](const LocalizatedText& text) {
        if (auto* ui = UI()) ui->DeleteTaskText(text);
      },
      this);
  quest->Starting();
  const std::string& title = quest->QuestName().ToString();
  if (auto* ui = UI()) ui->ShownMassage(title, TitleDelay());
  engine::Log::Info(title);
}

void QuestSystem::Unsubscribe(Quest* quest) {
  quest->OnQuestDone.UnsubscribeOwner(this);
  quest->OnAddTaskText.UnsubscribeOwner(this);
  quest->OnDeleteTaskText.UnsubscribeOwner(this);
}

void QuestSystem::OnQuestDone() {
  Quest* done = _currentQuest.get();
  if (!done) return;
  if (_doneChapter)
    if (auto* audio = AudioController::Instance()) audio->PlaySound(_doneChapter);
  // Saving reads _currentQuest, so it must happen before the next chapter replaces it.
  if (NormalMode()) SaveProgress();
  auto* ui = UI();
  if (ui) ui->DeleteTaskTexts();
  // Goes after DeleteTaskTexts, which would otherwise wipe the line. The number is that of the
  // chapter just finished.
  if (CurrentChapterNumber() <= 3 && ui) ui->AddTaskText(_questTargetText);
  engine::Log::Warning("Saving IV done.");
  Unsubscribe(done);
  const int index = IndexOf(done);
  engine::Log::Warning("Current Quest: " + done->QuestName().ToString());
  engine::Log::Warning("Current Quest Index " + std::to_string(index + 1));
  engine::Log::Warning("Quests length " + std::to_string(_quests.size()));
  Quest* next = nullptr;
  // Takes the next filled slot: after index 1 with slot 2 empty, it picks 3. An index of -1 stops
  // the loop at once, leaving next null, which leads to GameDone.
  for (std::size_t i = static_cast<std::size_t>(index + 1); index >= 0 && i < _quests.size() && !next; ++i)
    next = _quests[i].get();
  if (next) {
    _currentQuest = engine::Ref<Quest>(next);
    StartQuest(next);
    if (ui) {
      ui->ShownSaveIndecator(true, 3.0f);
      ui->ShownTaskManager();
    }
  } else {
    engine::Log::Info("All quests done!");
    GameDone();
  }
}

// StartGame tests only that the chapter's key exists, not its value. The Reached key is kept per
// chapter and difficulty, and neither ResetQuestsProgress nor GameDone deletes it.
void QuestSystem::SaveProgress() {
  const Quest* quest = _currentQuest.get();
  if (!quest) return;
  const GameQuality level = ComplexityController::Complexity();
  Prefs::SetString(quest->ID(), keys::ChapterDone);
  Prefs::SetString(keys::ContinueQuality, NameOf(level));
  Prefs::SetString(keys::Reached(quest->ID(), level), keys::ReachedValue);
}

void QuestSystem::ResetQuestsProgress() {
  for (const auto& ref : _quests)
    if (const Quest* quest = ref.get()) Prefs::DeleteKey(quest->ID());
  Prefs::DeleteKey(keys::ShownChaperBtn);
}

// Clears the five fixed chapter keys, whatever _quests holds, so the next run starts from the
// first chapter. Listeners are told last, when the keys are gone and the new difficulty is set.
void QuestSystem::GameDone() {
  const GameQuality next = ComplexityController::UnlockComplexity();
  for (std::string_view chapter : keys::ChapterKeys) Prefs::DeleteKey(chapter);
  Prefs::DeleteKey(keys::ShownChaperBtn);
  ComplexityController::SetComplexity(next);
  if (auto* achievements = AchievementsSystem::Instance())
    if (!achievements->GetAchiementCompletness(Achievements::AchievementID::KnowItAll) && !Prefs::HasKey(keys::OpenDiary))
      achievements->SetCompleted(Achievements::AchievementID::KnowItAll);
  OnGameDone.Invoke();
}

void QuestSystem::UseSecondSight() {
  const Quest* quest = _currentQuest.get();
  // The list pointer is null until the chapter sets a target, so there is nothing to outline
  // before that.
  if (!quest || !quest->CurrentFindingObjs()) return;
  if (auto* sight = SecondSight::Instance()) sight->AddOutlineObj(*quest->CurrentFindingObjs());
}

// Before StartGame has chosen a chapter there is no current quest, and this event, like the others
// below, is dropped.
void QuestSystem::OnPickUp(PickUpComponent* pickUp) {
  if (Quest* quest = _currentQuest.get()) quest->OnPickUp(pickUp);
}
void QuestSystem::OnInvolve(InvolveComponent* involve) {
  if (Quest* quest = _currentQuest.get()) quest->OnInvolve(involve);
}
void QuestSystem::OnHide(HideComponent* hide) {
  if (Quest* quest = _currentQuest.get()) quest->OnHide(hide);
}
void QuestSystem::OnEventTriggerEnter(EventTrigger* eventTrigger) {
  if (Quest* quest = _currentQuest.get()) quest->OnEventTriggerEnter(eventTrigger);
}
void QuestSystem::OnEventTriggerExit(EventTrigger* eventTrigger) {
  if (Quest* quest = _currentQuest.get()) quest->OnEventTriggerExit(eventTrigger);
}

}  // namespace game
