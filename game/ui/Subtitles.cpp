/*
 * Shows the words of a voice line while it plays, with an arrow toward a speaker who is out of
 * view. A started line reaches Say, which looks up the caption by clip name, works out the side
 * and starts a timer that clears it. The current caption and direction are the only display state,
 * and Redraw rebuilds the whole display from them, also when the language changes.
 */
#include "game/ui/Subtitles.h"

#include <cmath>
#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/store/SettingsStore.h"
#include "game/audio/AudioVoices.h"
#include "game/localization/Localization.h"
#include "game/progress/Keys.h"

namespace game {

// Only the stored Off value disables captions; a missing key falls back to On.
bool Subtitles::Enabled() { return engine::Prefs::GetString(kKey, keys::OptionOn) != keys::OptionOff; }

void Subtitles::SetEnabled(bool enabled) { engine::Prefs::SetString(kKey, enabled ? keys::OptionOn : keys::OptionOff); }

// The table is built on the first call and never changes afterwards, so pointers into it stay
// valid for the rest of the program. The transparent comparator lets Find search with a
// string_view without building a string.
const std::map<std::string, Subtitles::Caption, std::less<>>& Subtitles::Captions() {
  // The words of tools/make-assets.sh's voice lines, Russian first as texts are written.
  static const std::map<std::string, Caption, std::less<>> captions = [] {
    const LocalizatedText butcher("Мясник", "The Butcher"), you("Вы", "You");
    std::map<std::string, Caption, std::less<>> c;
    // These two helpers differ only in the speaker they attach. The first argument is the key and
    // must equal the audio clip's name exactly; repeating a name would replace the earlier entry.
    auto b = [&](const char* name, const char* ru, const char* en) { c[name] = {butcher, LocalizatedText(ru, en)}; };
    auto p = [&](const char* name, const char* ru, const char* en) { c[name] = {you, LocalizatedText(ru, en)}; };
    b("butcher_detect_1", "Я тебя вижу!", "I see you!");
    b("butcher_detect_2", "Вот ты где.", "There you are.");
    b("butcher_detect_3", "Иди сюда!", "Come here!");
    b("butcher_attack_1", "Попался!", "Gotcha!");
    b("butcher_attack_2", "Умри!", "Die!");
    b("butcher_getout_1", "Вылезай!", "Get out!");
    b("butcher_getout_2", "Нашёл тебя.", "Found you.");
    b("butcher_trap_1", "А-а-ах!", "Argh!");
    b("butcher_idle_1", "Где ты?", "Where are you?");
    b("butcher_idle_2", "Хм-м-м...", "Hmmm...");
    p("player_pickup_1", "Есть.", "Got it.");
    p("player_pickup_2", "Это пригодится.", "This could help.");
    p("player_locked_1", "Заперто.", "It's locked.");
    p("player_locked_2", "Нужен ключ.", "I need a key.");
    p("player_stuck_1", "Заело.", "It's stuck.");
    p("player_stuck_2", "Не поддаётся.", "It won't budge.");
    // The house's chapters: frights in the dark, waking, falling, getting out, and what the
    // player says at each lock that wants something not found yet.
    p("player_fright_1", "Кто здесь?", "Who's there?");
    p("player_fright_2", "Кто-то на меня смотрит.", "Something is watching me.");
    p("player_fright_3", "Мне нужен свет. Сейчас же!", "I need light. Now!");
    p("player_wake_1", "Где... где я?", "Where... where am I?");
    p("player_wake_2", "Голова... Он был здесь.", "My head... He was here.");
    p("player_fall_1", "Нет, нет, нет!", "No, no, no!");
    // The Russian words match those of butcher_attack_1 while the English differs, which works
    // because entries are keyed by clip and not by text.
    p("player_trap_1", "Попался!", "Got him!");
    p("player_ending_1", "Открыто. Я вышел... Я свободен.", "It's open. I'm out... I'm free.");
    p("player_need_code", "Кодовый замок. Нужен код.", "A keypad. I need the code.");
    p("player_need_card", "Считыватель. Нужна ключ-карта.", "A card reader. I need a key card.");
    p("player_need_code_card", "Сюда нужна кодовая карта.", "It takes a code card.");
    p("player_need_padlock_key", "Навесной замок. Где от него ключ?", "A padlock. Where is its key?");
    p("player_need_cutting", "Слишком большой замок. Придётся его срезать.", "This padlock is too big. I'll have to cut through it.");
    p("player_need_hand", "Замок в форме ладони. Сюда что-то вставляется.", "A lock shaped like a hand. Something fits in here.");
    p("player_need_heavy", "Проржавел насквозь. Нужно что-то тяжёлое.", "Rusted shut. I need something heavy.");
    p("player_need_crowbar", "Заколочено. Эти доски можно отодрать.", "Boarded up. I could prise these off.");
    p("player_need_bucket", "Кислота. Руку туда я не суну.", "Acid. I'm not putting my hand in there.");
    p("player_need_nippers", "Провода под током. Нужно чем-то их перекусить.", "Live wires. I need something to cut them.");
    p("player_need_extinguisher", "Через огонь не пройти.", "I can't get past the fire.");
    p("player_need_hammer", "Если бы чем-то разбить стекло...", "If I had something to break the glass...");
    p("player_need_statue", "Пустой постамент. Здесь что-то стояло.", "An empty pedestal. Something stood here.");
    p("player_need_symbol", "Пять замков. Каждому нужен свой знак.", "Five locks. Each one needs its sign.");
    p("player_need_code_key", "Замок с прорезями. Нужен особый ключ.", "A lock with notches. It needs a special key.");
    p("player_need_kerosene", "В лампе почти нет керосина. Нужно топливо.", "The lamp is almost dry. I need fuel.");
    p("player_safe_powered", "Сейф заперт. Его замок питается от тока.", "The safe is locked. Its lock runs on the power.");
    b("butcher_trap_2", "Моя нога!", "My leg!");
    b("butcher_idle_3", "Свежее мясо...", "Fresh meat...");
    b("butcher_search_1", "Я знаю, что ты здесь.", "I know you're here.");
    b("butcher_search_2", "Выходи, выходи...", "Come out, come out...");
    b("butcher_angry_1", "Ты никуда не уйдёшь!", "You will never leave!");
    return c;
  }();
  return captions;
}

// Returns null for a clip that has no entry, which is how Say passes over sounds without words.
const Subtitles::Caption* Subtitles::Find(std::string_view clipName) {
  const auto& captions = Captions();
  auto it = captions.find(clipName);
  return it == captions.end() ? nullptr : &it->second;
}

void SubtitleController::Awake() {
  AudioVoices::OnLineStarted().Subscribe(
      [this](const engine::AudioClip& clip, const engine::AudioSource& source) { Say(clip, source); }, this);
  // The instance is remembered so that OnDestroy unsubscribes from the same object, and only if it
  // still exists. Without a Localization the captions still work but are not redrawn on a language
  // change.
  if (auto* localization = Localization::Instance()) {
    localization->OnChangeLocalization.Subscribe([this] { Redraw(); }, this);
    _localization = engine::Ref<Localization>(localization);
  }
  // Starts with the caption and both arrows hidden, whatever the scene had active.
  Clear();
}

void SubtitleController::OnDestroy() {
  AudioVoices::OnLineStarted().UnsubscribeOwner(this);
  if (auto* localization = _localization.get()) localization->OnChangeLocalization.UnsubscribeOwner(this);
}

void SubtitleController::Say(const engine::AudioClip& clip, const engine::AudioSource& source) {
  const Subtitles::Caption* caption = Subtitles::Find(clip.name());
  // All the tests come before any state is touched, so a rejected line leaves the caption on
  // screen and its hide timer as they were.
  if (!caption || !Subtitles::Enabled() || !gameObject().activeInHierarchy()) return;
  _caption = caption;
  _direction = 0;
  auto* camera = _camera.get();
  // A source under the same root object as the camera gets no arrow, and neither does any line
  // when no camera is set.
  if (camera && !source.gameObject().transform().IsChildOf(*camera->transform().root())) {
    // Off to the side when the voice comes from more than 50° away from the view, in the floor's
    // plane; from behind it counts as the nearer side.
    engine::Vector3 to = source.transform().position() - camera->transform().position();
    engine::Vector3 forward = camera->transform().forward();
    to.y = forward.y = 0.0f;
    // Flattening to the floor can leave almost nothing, as with a source straight overhead or a
    // camera looking straight down. No angle can be taken from such a vector, so the direction
    // stays 0.
    if (engine::Length(to) > 0.01f && engine::Length(forward) > 0.01f) {
      const float angle = engine::Angle(forward, to);
      // The sign of the vertical part tells the side. Facing (0, 0, 1) with the voice toward (1,
      // 0, 0), the angle is 90° and the cross product's y is 1, giving -1, the left arrow. A voice
      // exactly behind gives 0 and so the right arrow.
      const float side = glm::cross(forward, to).y;
      if (angle > 50.0f) _direction = side > 0.0f ? -1 : 1;
    }
  }
  Redraw();
  // The previous line's timer must go first, or it would clear the new caption too early. The new
  // one runs for at least 2 s: a 0.4 s clip counts as 1 s plus 1, a 3 s clip gives 4 s.
  StopRoutine(_hide);
  // Captions stay a little longer than the line itself, and in real time: a paused game keeps
  // nothing on screen for ever.
  _hide = StartRoutine(HideAfter(std::max(clip.length(), 1.0f) + 1.0f));
}

// Speaker and words are turned into strings here rather than in Say, so calling this again after a
// language change is enough to translate the caption on screen. With no caption the text is
// emptied and everything is hidden.
void SubtitleController::Redraw() {
  const bool shown = _caption != nullptr;
  if (auto* s = _screen.get()) s->SetActive(shown);
  if (auto* t = _text.get())
    t->text = shown ? "<b>" + _caption->speaker.ToString() + ":</b> " + _caption->words.ToString() : std::string();
  if (auto* a = _leftArrow.get()) a->SetActive(shown && _direction < 0);
  if (auto* a = _rightArrow.get()) a->SetActive(shown && _direction > 0);
}

void SubtitleController::Clear() {
  _caption = nullptr;
  _direction = 0;
  Redraw();
}

std::string SubtitleController::Shown() const {
  auto* t = _text.get();
  return _caption && t ? engine::StripRichText(t->text) : std::string();
}

engine::Routine SubtitleController::HideAfter(float seconds) {
  co_await engine::WaitRealtime(seconds);
  Clear();
}

}  // namespace game
