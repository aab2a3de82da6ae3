/*
 * Keeps the fixed table of achievements and answers lookups in it by identifier. The table is
 * built at compile time from string literals, so the views, spans and pointers handed out stay
 * valid for the whole run and nothing has to be loaded first. Rows are filled by position:
 * identifier, threshold, English and Russian name, English and Russian description, Android
 * identifier. Two texts swapped within a row still compile. The array size is written out, so a
 * row too many fails to compile, while a missing one leaves a last entry with empty texts.
 */
#include "game/achievements/AchievementCatalog.h"

#include <array>
#include <string>

namespace game {

using Achievements::AchievementID;

namespace {

// The Android identifiers are the game-service configuration's; the desktop uses the names.
constexpr std::array<AchievementDefinition, 25> kAchievements{{
    {AchievementID::DuckAndCover, 1, "Duck and Cover", "Пригнись и укройся",
     "Hide from the Butcher for the first time.", "Впервые спрячьтесь от Мясника.", "achievement_duck_and_cover"},
    {AchievementID::Literatemonster, 1, "Literate Monster", "Грамотный монстр",
     "Read one of the house's books.", "Прочитайте одну из книг в доме.", "achievement_literate_monster"},
    {AchievementID::WhoHere, 1, "Who's There?", "Кто здесь?",
     "Open the office door and let him hear you.", "Откройте дверь кабинета — и он вас услышит.",
     "achievement_who_here"},
    {AchievementID::FirstStep, 1, "First Step", "Первый шаг",
     "Open the first lock with the chapter's symbol.", "Откройте первый замок символом главы.",
     "achievement_first_step"},
    {AchievementID::RunAway, 1, "Run Away", "Беги без оглядки",
     "Get away from the Butcher.", "Убегите от Мясника.", "achievement_run_away"},
    {AchievementID::Survivor, 1, "Survivor", "Выживший",
     "Live through the night in the house.", "Переживите ночь в этом доме.", "achievement_survivor"},
    {AchievementID::Vanquisher, 1, "Vanquisher", "Покоритель",
     "Finish chapter four on Hard.", "Пройдите четвёртую главу на уровне «Сложно».", "achievement_vanquisher"},
    {AchievementID::Hero, 1, "Hero", "Герой",
     "Finish chapter four on Insane.", "Пройдите четвёртую главу на уровне «Безумие».", "achievement_hero"},
    {AchievementID::MrFreeman, 1, "Mr. Freeman", "Мистер Фримен",
     "Clear the way with the crowbar.", "Расчистите путь монтировкой.", "achievement_mr_freeman"},
    {AchievementID::Blackout, 1, "Blackout", "Затемнение",
     "Finish chapter four, the dark chapter.", "Пройдите четвёртую, тёмную главу.", "achievement_blackout"},
    {AchievementID::InvisibleMan, 3, "Invisible Man", "Человек-невидимка",
     "Hide in a bed, under a table and in a locker.", "Спрячьтесь в кровати, под столом и в шкафу.",
     "achievement_invisible_man"},
    {AchievementID::GoGoGo, 1, "Go Go Go", "Вперёд, вперёд!",
     "Die after the Butcher has stepped into a trap.", "Погибните после того, как Мясник попал в капкан.",
     "achievement_go_go_go"},
    {AchievementID::Pinkerton, 7, "Pinkerton", "Пинкертон",
     "Read seven books.", "Прочитайте семь книг.", "achievement_pinkerton"},
    {AchievementID::Collector, 10, "Collector", "Коллекционер",
     "Carry ten things at once.", "Носите с собой десять вещей сразу.", "achievement_collector"},
    {AchievementID::MissingPart, 1, "Missing Part", "Недостающая часть",
     "Find the key of the hand-locked door.", "Найдите ключ от двери с ручным замком.", "achievement_missing_part"},
    {AchievementID::LightSteps, 1, "Light Steps", "Лёгкая поступь",
     "Come within three metres of the Butcher and stay in the open for ten seconds.",
     "Подойдите к Мяснику ближе трёх метров и десять секунд не прячьтесь.", "achievement_light_steps"},
    {AchievementID::SaltAndPepper, 1, "Salt and Pepper", "Соль и перец",
     "A taste of the Butcher's kitchen.", "Отведайте кухни Мясника.", "achievement_salt_and_pepper"},
    {AchievementID::Shade, 1, "Shade", "Тень",
     "Finish chapter two without being seen.", "Пройдите вторую главу незамеченным.", "achievement_shade"},
    {AchievementID::Ghost, 1, "Ghost", "Призрак",
     "Clear the crowbar's way in chapter three without being seen.",
     "Расчистите путь монтировкой в третьей главе незамеченным.", "achievement_ghost"},
    {AchievementID::Spectre, 1, "Spectre", "Фантом",
     "Finish chapter four without being seen.", "Пройдите четвёртую главу незамеченным.", "achievement_spectre"},
    {AchievementID::DarkestDungeon, 1, "Darkest Dungeon", "Темнейшее подземелье",
     "Walk into a fear statue's darkness without light.", "Войдите во тьму статуи страха без света.",
     "achievement_darkest_dungeon"},
    {AchievementID::Survivalism, 30, "Survivalism", "Выживание",
     "Stay alive for 30 seconds in the Butcher's sight.", "Продержитесь 30 секунд на глазах у Мясника.",
     "achievement_survivalism"},
    {AchievementID::KnowItAll, 1, "Know-It-All", "Всезнайка",
     "Finish the last chapter without opening the journal.", "Пройдите последнюю главу, не открывая дневник.",
     "achievement_know_it_all"},
    {AchievementID::MeatStew, 50, "Meat Stew", "Мясное рагу",
     "Be caught by the Butcher 50 times.", "Попадитесь Мяснику 50 раз.", "achievement_meat_stew"},
    {AchievementID::Masochism, 1, "Masochism", "Мазохизм",
     "Go looking for pain.", "Ищите боль сами.", "achievement_masochism"},
}};

}  // namespace

// Hands out a view of the table itself, without copying. The rows come in the order they are
// written above, so moving a row changes what callers see when they walk the list; a new
// achievement needs both its row and a larger array size.
std::span<const AchievementDefinition> AchievementCatalog() { return kAchievements; }

// Scans the rows from the first and compares identifiers, so it does not depend on the table's
// order or on the numeric values of the identifiers. If an identifier were listed twice, the first
// row would win. The answer points into the table: callers must check it for null but never free
// it.
const AchievementDefinition* FindAchievementDefinition(AchievementID id) {
  for (const auto& d : kAchievements)
    if (d.id == id) return &d;
  return nullptr;
}

// Builds the path from the identifier's own name, not from the table's texts, so rewording a title
// leaves the icon file alone, while changing what NameOf answers means renaming the file too. The
// table is not consulted and the file is not looked for, so a path coming back does not show that
// the icon exists.
std::string AchievementIconPath(AchievementID id) {
  return "ui/achievements/" + std::string(Achievements::NameOf(id)) + ".png";
}

}  // namespace game
