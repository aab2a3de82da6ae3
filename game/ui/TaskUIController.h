#pragma once
// The task list (the journal): one line per open task of the current chapter, a badge that tells
// of a line added since it was last opened, and the hint button. Opening it pauses the game.
#include <map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizatedSprite.h"
#include "game/localization/LocalizatedText.h"
#include "game/services/AdsHelp.h"

namespace game {

class TaskUIController : public engine::Component {
 public:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Show();
  void Hide();
  bool IsShown() const;

  // `text` is kept by address: the line shows this very object, and removing it needs the same.
  void AddQuestText(const LocalizatedText& text) { AddQuestText(&text); }
  void DeleteQuestText(const LocalizatedText& text) { DeleteQuestText(&text); }
  void AddQuestText(const LocalizatedText* text);
  void DeleteQuestText(const LocalizatedText* text);
  void DeleteTaskTexts();
  engine::Text* GetText(const LocalizatedText* text) const;

  void ActivateSecondSightButton();
  void DeactivateSecondSightButton();
  void SecondSightClick();
  void LocalisationUpdate();

  // The lines shown, top to bottom, as the player reads them.
  std::vector<std::string> Lines() const;
  bool SecondSightActive() const { return _secondSightBtnActive; }
  bool BadgeShown() const;

  engine::Event<> OnSecondSightClick;
  engine::Event<> OnBackButtonClick;

  engine::Ref<engine::GameObject> _screen;
  engine::Ref<engine::GameObject> _taskManager;
  engine::Ref<engine::GameObject> _questTextParent;
  engine::Prefab _questTextPrefab;  // one line: an object with a Text
  engine::Ref<engine::GameObject> _notification;
  engine::Ref<engine::Button> _backButton;
  engine::Ref<engine::Button> _secondSightButton;
  LocalizatedSprite _secondSightLocalizated;
  LocalizatedSprite _secondSightLocalizatedDeactivated;
  engine::Ref<engine::Text> Noadstext;
  engine::Ref<AdsHelp> _help;
  // The click the buttons make (the audio service plays it).
  std::shared_ptr<const engine::AudioClip> _buttonClick;

 private:
  engine::Routine RefreshSecondSight();
  void SetSecondSightSprite();

  bool _secondSightBtnActive = false;
  // Line object → the text it shows, in the order added.
  std::vector<std::pair<engine::Ref<engine::Text>, const LocalizatedText*>> _questTexts;
};

}  // namespace game
