/*
 * Keeps the journal's lines in step with the open tasks, and the hint button in step with the ad
 * service. Tasks come and go by the address of their LocalizatedText, which is also read again
 * after a language change, so that object must outlive its line. Show freezes game time and clears
 * the badge; Hide lets time run. A hint is paid for with a completed rewarded video, after which
 * OnSecondSightClick fires.
 */
#include "game/ui/TaskUIController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/store/SettingsStore.h"
#include "game/achievements/AchievementsSystem.h"
#include "game/audio/UIClickAudio.h"
#include "game/progress/Keys.h"
#include "game/services/AdService.h"
#include "game/ui/ButtonPicture.h"

namespace game {

namespace {
// A text reading "Find the key" becomes "- Find the key". New lines and language switches both
// come through here, so the dash survives a switch.
std::string LineText(const LocalizatedText& text) { return "- " + text.ToString(); }
}  // namespace

void TaskUIController::Awake() {
  if (auto* b = _backButton.get()) {
    b->onClick.Subscribe([this] { OnBackButtonClick.Invoke(); }, this);
    UIClickAudio::Attach(*b, _buttonClick);
  }
  if (auto* b = _secondSightButton.get()) b->onClick.Subscribe([this] { SecondSightClick(); }, this);
  if (auto* s = _screen.get()) s->SetActive(false);
  if (auto* n = _notification.get()) n->SetActive(false);
  // Each visit to the level starts without it.
  if (engine::Prefs::HasKey(keys::OpenDiary)) engine::Prefs::DeleteKey(keys::OpenDiary);
}

void TaskUIController::Start() { StartRoutine(RefreshSecondSight()); }

void TaskUIController::OnDestroy() {
  if (auto* b = _backButton.get()) b->onClick.UnsubscribeOwner(this);
  if (auto* b = _secondSightButton.get()) b->onClick.UnsubscribeOwner(this);
}

// The hint button asks again twice a second of game time whether a hint can be offered.
engine::Routine TaskUIController::RefreshSecondSight() {
  // The first check comes before the first wait, so the button is set as soon as the routine
  // starts.
  for (;;) {
    ActivateSecondSightButton();
    co_await engine::Wait(0.5);
  }
}

void TaskUIController::Show() {
  // Checked here because the half-second refresh runs on game time, which stops on the next line.
  ActivateSecondSightButton();
  engine::Time::SetTimeScale(0.0f);
  if (auto* s = _screen.get()) s->SetActive(true);
  if (auto* n = _notification.get()) n->SetActive(false);
  auto* achievements = AchievementsSystem::Instance();
  // The OpenDiary mark is stored only while KnowItAll is still to be earned.
  if (achievements && !achievements->GetAchiementCompletness(Achievements::AchievementID::KnowItAll))
    engine::Prefs::SetInt(keys::OpenDiary, 1);
  if (auto* help = _help.get()) help->Show();
}

void TaskUIController::Hide() {
  // Sets full speed whatever the scale was before Show, so a call with the list closed also ends a
  // freeze.
  engine::Time::SetTimeScale(1.0f);
  if (auto* s = _screen.get()) s->SetActive(false);
}

bool TaskUIController::IsShown() const {
  auto* s = _screen.get();
  return s && s->activeInHierarchy();
}

bool TaskUIController::BadgeShown() const {
  auto* n = _notification.get();
  // activeSelf, unlike the check in IsShown, still counts the badge as on while a parent object is
  // hidden.
  return n && n->activeSelf();
}

void TaskUIController::AddQuestText(const LocalizatedText* text) {
  // A text whose line is still alive is refused, so a task has one line; null ends in the same
  // log.
  const bool shown = text && GetText(text) != nullptr;
  if (!text || shown) {
    engine::Log::Info("Cant add task text in task manager!");
    return;
  }
  // The badge lights before the prefab and parent are checked, so it tells of a task even when no
  // line can be built.
  if (auto* n = _notification.get()) n->SetActive(true);
  auto* parent = _questTextParent.get();
  if (!_questTextPrefab || !parent) return;
  engine::GameObject* line = engine::Instantiate(_questTextPrefab, &parent->transform());
  if (!line) return;
  line->transform().SetLocalRotation(engine::Quat::identity);
  line->transform().SetLocalScale(engine::Vec3::one);
  line->transform().SetLocalPosition(engine::Vec3::zero);
  auto* label = line->GetComponent<engine::Text>();
  if (!label) label = line->GetComponentInChildren<engine::Text>(true);
  if (!label) return;
  label->text = LineText(*text);
  _questTexts.emplace_back(engine::Ref<engine::Text>(label), text);
}

engine::Text* TaskUIController::GetText(const LocalizatedText* text) const {
  // Compares addresses, not words: two objects with equal words are two tasks. An entry whose line
  // is gone does not count, so its text can be added again.
  for (const auto& [line, shown] : _questTexts)
    if (shown == text && line) return line.get();
  return nullptr;
}

void TaskUIController::DeleteQuestText(const LocalizatedText* text) {
  auto it = std::find_if(_questTexts.begin(), _questTexts.end(),
                         [text](const auto& entry) { return entry.second == text && entry.first; });
  if (it == _questTexts.end()) {
    engine::Log::Info("Cant found same text to destroy!");
    return;
  }
  // Taken out before the erase, which leaves `it` invalid.
  engine::Text* line = it->first.get();
  _questTexts.erase(it);
  engine::Destroy(&line->gameObject());
}

void TaskUIController::DeleteTaskTexts() {
  for (auto& [line, text] : _questTexts)
    if (auto* l = line.get()) engine::Destroy(&l->gameObject());
  _questTexts.clear();
}

std::vector<std::string> TaskUIController::Lines() const {
  std::vector<std::string> out;
  for (const auto& [line, text] : _questTexts)
    if (auto* l = line.get()) out.push_back(l->text);
  return out;
}

void TaskUIController::SetSecondSightSprite() {
  auto* button = _secondSightButton.get();
  if (!button) return;
  if (auto* image = ButtonPicture(button))
    image->sprite = _secondSightBtnActive ? _secondSightLocalizated.Sprite() : _secondSightLocalizatedDeactivated.Sprite();
}

void TaskUIController::ActivateSecondSightButton() {
  auto* button = _secondSightButton.get();
  if (AdService::IsRewardedVideoAvailable()) {
    _secondSightBtnActive = true;
    if (button) button->SetInteractable(true);
    SetSecondSightSprite();
    return;
  }
  if (button) button->SetInteractable(false);
  if (auto* t = Noadstext.get()) t->text = "No ads please check you internet to use Hint";
}

void TaskUIController::DeactivateSecondSightButton() {
  _secondSightBtnActive = false;
  SetSecondSightSprite();
}

void TaskUIController::SecondSightClick() {
  AdService::ShowRewardedVideo([this](bool completed, const std::string&) {
    // A video broken off early gives no hint and leaves the help as it is.
    if (!completed) return;
    OnSecondSightClick.Invoke();
    if (auto* help = _help.get()) {
      help->Use();
      help->Hide();
    }
  });
}

void TaskUIController::LocalisationUpdate() {
  for (auto& [line, text] : _questTexts)
    if (auto* l = line.get(); l && text) l->text = LineText(*text);
  SetSecondSightSprite();
}

}  // namespace game
