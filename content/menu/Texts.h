/*
 * Supplies the menus' wording as Russian and English pairs, built afresh and returned by value on
 * each call. Nothing here knows which language is in use: callers pass the pair on, as the shop
 * screen does with its labels and buttons. Most functions return one fixed pair, while ActionName,
 * SkinName and Chapter choose theirs by argument. There is no shared state and no call order to
 * respect.
 */
#pragma once
// The menus' words in both languages (Russian first, as the localized texts take them).
#include "engine/platform/InputBindings.h"
#include "game/localization/LocalizatedText.h"
#include "game/progress/ItemId.h"

namespace content::menu::words {

using game::LocalizatedText;

inline LocalizatedText Play() { return {"Играть", "Play"}; }
inline LocalizatedText Options() { return {"Настройки", "Options"}; }
inline LocalizatedText Achievements() { return {"Достижения", "Achievements"}; }
inline LocalizatedText Story() { return {"История", "Story"}; }
// The heading of the screen BuildShop makes; the player reads "Skins", not "Shop".
inline LocalizatedText Shop() { return {"Облики", "Skins"}; }
inline LocalizatedText Exit() { return {"Выход", "Exit"}; }
// Leaves a screen. The movement key in ActionName has the same words today but its own entry, so
// either can be reworded alone.
inline LocalizatedText Back() { return {"Назад", "Back"}; }
inline LocalizatedText MainMenu() { return {"Главное меню", "Main menu"}; }
inline LocalizatedText Normal() { return {"Нормально", "Normal"}; }
// The locked and open forms are separate whole texts. The caller picks between them; no progress
// is checked here.
inline LocalizatedText HardLocked() { return {"Сложно (закрыто)", "Hard (locked)"}; }
inline LocalizatedText Hard() { return {"Сложно", "Hard"}; }
inline LocalizatedText InsaneLocked() { return {"Безумие (закрыто)", "Insane (locked)"}; }
inline LocalizatedText Insane() { return {"Безумие", "Insane"}; }
// The capitals are part of the text itself, in both languages.
inline LocalizatedText Title() { return {"ПЯТЬ ЗАМКОВ", "FIVE LOCKS"}; }
inline LocalizatedText Tagline() { return {"Он слышит каждый шаг.", "He hears every step."}; }

inline LocalizatedText Music() { return {"Музыка", "Music"}; }
inline LocalizatedText Sounds() { return {"Звуки", "Sounds"}; }
inline LocalizatedText Vibration() { return {"Вибрация", "Vibration"}; }
inline LocalizatedText Brightness() { return {"Яркость", "Brightness"}; }
inline LocalizatedText Sensitivity() { return {"Чувствительность", "Look sensitivity"}; }
inline LocalizatedText Language() { return {"Язык", "Language"}; }
// Not a translation: each side names its own language, so the text shown always names the language
// it is shown in.
inline LocalizatedText LanguageName() { return {"Русский", "English"}; }
inline LocalizatedText GameTab() { return {"Игра", "Game"}; }
inline LocalizatedText SoundTab() { return {"Звук", "Sound"}; }
inline LocalizatedText DisplayTab() { return {"Экран", "Display"}; }
inline LocalizatedText InvertLook() { return {"Инверсия взгляда", "Invert look"}; }
inline LocalizatedText ToggleSprint() { return {"Бег нажатием", "Toggle sprint"}; }
inline LocalizatedText FieldOfView() { return {"Угол обзора", "Field of view"}; }
inline LocalizatedText HeadBob() { return {"Покачивание головы", "Head-bob"}; }
inline LocalizatedText Subtitles() { return {"Субтитры", "Subtitles"}; }
// The full caption for a volume, where Music() is the bare noun. SoundsVolume() and Sounds()
// differ in the same way.
inline LocalizatedText MusicVolume() { return {"Громкость музыки", "Music volume"}; }
inline LocalizatedText SoundsVolume() { return {"Громкость звуков", "Sound volume"}; }
inline LocalizatedText FullScreen() { return {"Во весь экран", "Full screen"}; }
inline LocalizatedText Resolution() { return {"Разрешение", "Resolution"}; }
inline LocalizatedText ControlsTab() { return {"Управление", "Controls"}; }
inline LocalizatedText Keyboard() { return {"Клавиатура", "Keyboard"}; }
inline LocalizatedText Pad() { return {"Геймпад", "Pad"}; }
// Keyboard and pad have separate prompts because the noun differs, in Russian as in English.
inline LocalizatedText PressAKey() { return {"Нажмите клавишу", "Press a key"}; }
inline LocalizatedText PressAButton() { return {"Нажмите кнопку", "Press a button"}; }
inline LocalizatedText LeftStick() { return {"левый стик", "left stick"}; }
inline LocalizatedText ResetControls() { return {"Вернуть как было", "Reset to defaults"}; }
// Names a bindable action for display. The switch has no default, so a compiler that warns about
// unhandled enumerators can point out an action added without a name.
inline LocalizatedText ActionName(engine::BindableAction action) {
  switch (action) {
    case engine::BindableAction::Forward: return {"Вперёд", "Forward"};
    case engine::BindableAction::Back: return {"Назад", "Back"};
    case engine::BindableAction::Left: return {"Влево", "Left"};
    case engine::BindableAction::Right: return {"Вправо", "Right"};
    case engine::BindableAction::Sprint: return {"Бег", "Sprint"};
    case engine::BindableAction::Interact: return {"Действие", "Interact"};
    case engine::BindableAction::Lamp: return {"Лампа", "Lamp"};
    case engine::BindableAction::Journal: return {"Дневник", "Journal"};
    case engine::BindableAction::FearWard: return {"Оберег", "Fear ward"};
  }
  // Reached only by a value with no case above, which gets an empty text instead of running off
  // the end of the function.
  return {};
}
// The keys that stay as they are.
inline LocalizatedText ItemsAction() { return {"Предметы", "Items"}; }
// Items and pause have no case in ActionName, hence functions of their own.
inline LocalizatedText PauseAction() { return {"Пауза", "Pause"}; }
// This promises the player that a skin changes nothing but looks; reword it if a skin ever affects
// play.
inline LocalizatedText ShopHint() {
  return {"Каким Мясник встретит вас в доме? Облик меняет только вид.",
          "How will the Butcher meet you in the house? A skin changes only his looks."};
}
// Wear() is the command and Worn() the state. The shop draws both at size 38 in boxes 220 wide, so
// a new wording has to fit there in either language.
inline LocalizatedText Wear() { return {"Надеть", "Wear"}; }
inline LocalizatedText Worn() { return {"Надет", "Worn"}; }
// Covers the seven skins the shop lists. A skin added to kSkins needs a case here too, or its
// label is built from the empty text at the end.
inline LocalizatedText SkinName(game::ItemId id) {
  switch (id) {
    case game::ItemId::Main: return {"Мясник", "The Butcher"};
    case game::ItemId::EvilClown: return {"Злой клоун", "Evil Clown"};
    case game::ItemId::JackOLantern: return {"Тыквоголовый", "Jack-o'-Lantern"};
    case game::ItemId::PlagueDoctor: return {"Чумной доктор", "Plague Doctor"};
    case game::ItemId::EvilSanta: return {"Злой Санта", "Evil Santa"};
    case game::ItemId::Krampus: return {"Крампус", "Krampus"};
    case game::ItemId::Scrooge: return {"Скрудж", "Scrooge"};
  }
  return {};
}
inline LocalizatedText AutoResolution() { return {"Разрешение само", "Automatic resolution"}; }

inline LocalizatedText PrivacyTitle() { return {"Конфиденциальность", "Privacy"}; }
// Adjacent literals are joined into one, so the space closing a piece is what separates the words
// across the break. The only comma between literals divides Russian from English. The text is also
// a statement of fact about the game and has to change if storage, network use or advertising
// does.
inline LocalizatedText PrivacyBody() {
  return {"Игра хранит настройки и прогресс только на этом компьютере. Она ничего не отправляет в сеть, не "
          "показывает рекламу и не собирает сведений о вас.",
          "The game keeps its settings and progress on this computer only. It sends nothing over the network, "
          "shows no advertising and collects nothing about you."};
}
inline LocalizatedText Website() { return {"Сайт игры", "The game's site"}; }
inline LocalizatedText Accept() { return {"Понятно", "I understand"}; }
inline LocalizatedText ResumeTitle() { return {"Начать заново?", "Start again?"}; }
// Describes saving as happening after finished chapters, and its question offers two ways on;
// StartAgain() words the first.
inline LocalizatedText ResumeBody() {
  return {"Ваша игра сохранена после пройденных глав. Начать заново с первой главы или продолжить с того места, где вы остановились?",
          "Your game is saved after the chapters you have finished. Start again from chapter one, or go on where you left off?"};
}
inline LocalizatedText StartAgain() { return {"Заново", "Start again"}; }
inline LocalizatedText Cancel() { return {"Отмена", "Cancel"}; }
inline LocalizatedText RateTitle() { return {"Оцените игру", "Rate the game"}; }
inline LocalizatedText RateBody() {
  return {"Если дом не дал вам уснуть, оставьте пару слов в магазине: это очень помогает нам.",
          "If the house kept you awake, a few words in the store help us a lot."};
}
inline LocalizatedText Rate() { return {"Оценить", "Rate"}; }
inline LocalizatedText Later() { return {"Позже", "Later"}; }

inline LocalizatedText FearWardTitle() { return {"Обереги от страха", "Fear wards"}; }
// The five seconds are spelled out in both languages and not taken from a setting, so a different
// freeze time means editing both by hand.
inline LocalizatedText FearWardBody() {
  return {"Когда Мясник рядом, нажмите кнопку оберега: он застынет на пять секунд. Обереги кончаются - берегите их.",
          "When the Butcher is close, press the fear-ward button: he freezes for five seconds. Wards run out, so "
          "keep them for when it counts."};
}
inline LocalizatedText GotIt() { return {"Ясно", "Got it"}; }

inline LocalizatedText Skip() { return {"Пропустить", "Skip"}; }
// Despite the name, the words speak of keys and buttons, not of touch.
inline LocalizatedText TapToContinue() {
  return {"Нажмите любую клавишу или кнопку, чтобы продолжить", "Press any key or button to continue"};
}
inline LocalizatedText Loading() { return {"Загрузка", "Loading"}; }
// The full notice, including the warning that nothing is saved; GhostModeButton() is the short
// caption.
inline LocalizatedText GhostMode() {
  return {"Режим призрака: Мясник вас не видит и не слышит. Прогресс не сохраняется.",
          "Ghost mode: the Butcher neither sees nor hears you. Nothing is saved."};
}
inline LocalizatedText Close() { return {"Закрыть", "Close"}; }

inline LocalizatedText ContinueGame() { return {"Продолжить", "Continue"}; }
inline LocalizatedText NewGame() { return {"Новая игра", "New game"}; }
// n counts from zero and must be 0 to 4, since it indexes the arrays directly: Chapter(0) is
// "Chapter one" and Chapter(4) is "Chapter five".
inline LocalizatedText Chapter(int n) {
  // The two arrays are read with the same index, so they must keep the same length and order.
  static const char* ru[] = {"Глава первая", "Глава вторая", "Глава третья", "Глава четвёртая", "Глава пятая"};
  static const char* en[] = {"Chapter one", "Chapter two", "Chapter three", "Chapter four", "Chapter five"};
  return {ru[n], en[n]};
}
inline LocalizatedText GhostModeButton() { return {"Режим призрака", "Ghost mode"}; }
// The Russian form is feminine to agree with "глава", the noun in Chapter(); it would not suit a
// masculine noun.
inline LocalizatedText Reached() { return {"пройдена", "reached"}; }
inline LocalizatedText Difficulty() { return {"Сложность", "Difficulty"}; }

}  // namespace content::menu::words
