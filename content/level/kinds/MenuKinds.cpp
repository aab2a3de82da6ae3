// Kinds for the scenes around the game: the start point, the menus, the loading screen and the
// achievement list with its achievements. The screens are built in code and placed by a kind.
#include <array>

#include "content/level/GameFields.h"
#include "content/level/KindRegistry.h"
#include "content/level/kinds/Kinds.h"
#include "content/menu/MenuScenes.h"
#include "game/achievements/Achievement.h"
#include "game/core/EnemyBehaviourController.h"
#include "game/scenes/ApplicationStartPoint.h"
#include "game/ui/UIController.h"

namespace content::level {

// The achievement names a level may write in "id". They come from the catalogue's NameOf instead
// of being typed again here, so a renamed achievement is renamed in level files too.
template <>
struct EnumNames<game::Achievements::AchievementID> {
  static inline const auto values = [] {
    // The table keeps views, not copies, of the names, so the text behind NameOf's result has to
    // outlive it. The 25 here and in the loop must change together.
    std::array<std::pair<std::string_view, game::Achievements::AchievementID>, 25> out{};
    for (int i = 0; i < 25; ++i) {
      // Identifiers start at 1 and array positions at 0, so position 0 holds identifier 1 and
      // position 24 holds identifier 25. This relies on the identifiers running from 1 to 25
      // without a gap.
      const auto id = static_cast<game::Achievements::AchievementID>(i + 1);
      out[static_cast<std::size_t>(i)] = {game::Achievements::NameOf(id), id};
    }
    return out;
  }();
};

}  // namespace content::level

namespace content::level::kinds {

namespace {

// An empty spec for the screens that take nothing from the level; Figure still needs a type to
// read into.
struct NoFields {};

// The HUD is held as a reference to another object's component, which Build resolves with get()
// when it makes the panel.
struct LevelOptionsSpec {
  engine::Ref<game::UIController> hud;
};

// Both links are optional and stay empty strings when the level leaves them out; Build copies them
// on as they are.
struct MainMenuSpec {
  std::string storePage;
  std::string website;
};

// Shared by the main menu and the level's options panel, so that both follow the same rule about
// sound. The asset directory is filled in only when the build has sounds; otherwise the options
// keep their default.
menu::MenuSceneOptions MenuOptions(BuildContext& build) {
  menu::MenuSceneOptions options;
  if (build.sounds()) options.assetDirectory = build.AssetPath("");
  return options;
}

// An achievement as the catalogue has it; a level may change its threshold, texts and icon.
game::Achievement* MakeAchievement(engine::GameObject& go, const Args& args) {
  // The catalogue entry is taken as soon as the component exists, before it is returned. The
  // kind's setters work on the returned component, so a threshold, text or icon from the level
  // replaces the catalogue's value rather than being overwritten by it.
  auto* achievement = go.AddComponent<game::Achievement>();
  achievement->model().TakeCatalogEntry(args.Get<game::Achievements::AchievementID>("id"));
  return achievement;
}

}  // namespace

// Screens are Figures that hand their object to a builder in the menu code, while the start point,
// the enemy's mode and the achievements are plain components. The names in each Children list
// belong to objects made by those builders, so a rename there has to be repeated here.
void RegisterMenuKinds(KindRegistry& kinds) {
  kinds.Component<game::ApplicationStartPoint>(
      "ApplicationStartPoint", "The start of the game: lets the rating prompt come once more, remembers the start "
                               "scene and replaces everything with the main menu.");
  kinds.Component<game::EnemyBehaviourController>(
      "EnemyBehaviourController", "The enemy's mode for the run (normal or ghost); it survives every scene change.");

  kinds.Figure<MainMenuSpec>("MainMenuScreen",
                             "The main menu, built in code on its object (a canvas): the menu's lines, the "
                             "difficulty, the chapter panel, the options panel, the story, the privacy notice, the "
                             "fear-ward introduction, the rating prompt and the game's links.")
      .Field("storePage", &MainMenuSpec::storePage, "the game's store page (https), opened after a good rating")
      .Field("website", &MainMenuSpec::website, "the game's web site (https), opened by its link")
      .Children({"MainMenu", "Options", "Story", "ChapterPanel", "PrivacyPopup", "FearWardIntro"})
      .Build([](engine::GameObject& go, const MainMenuSpec& s, BuildContext& build) {
        // Starts from the shared options and adds the two links, which only the main menu has.
        // They must be set before BuildMainMenu, which receives the finished options.
        menu::MenuSceneOptions options = MenuOptions(build);
        options.storePage = s.storePage;
        options.website = s.website;
        menu::BuildMainMenu(go, options);
      });

  kinds.Figure<NoFields>("LoadingScreen",
                         "The loading screen, built in code on its object (a canvas above every other): it loads the "
                         "game level under a frozen clock and waits for a tap.")
      .Children({"LoadingScreen", "LoadingController"})
      .Build([](engine::GameObject& go, const NoFields&, BuildContext&) { menu::BuildLoadingScreen(go); });

  kinds.Figure<NoFields>("AchievementList",
                         "The achievement list screen, built in code on its object (a canvas over the main menu); it "
                         "shows the achievements of the scene's AchievementsContainer.")
      .Children({"AchievementList"})
      .Build([](engine::GameObject& go, const NoFields&, BuildContext&) { menu::BuildAchievementList(go); });

  // The panel depends on the level's UIController, so "hud" is required, unlike the optional one
  // of PlayerRig. It uses the same MenuOptions as the main menu but sets no links.
  kinds.Figure<LevelOptionsSpec>("LevelOptions",
                                 "The game level's options panel on a canvas of its own, the options of the level's "
                                 "hub: its options button, Esc and the pad's Start open it; it pauses the game and "
                                 "leads back to the main menu.")
      .Required("hud", &LevelOptionsSpec::hud, "the object with the level's UIController (a GameHud)")
      .Children({"Options"})
      .Build([](engine::GameObject& go, const LevelOptionsSpec& s, BuildContext& build) {
        menu::BuildLevelOptions(go, s.hud.get(), MenuOptions(build));
      });

  // Takes no fields. Which achievements it holds, and their order, follow from the child objects
  // in the level.
  kinds.Component<game::AchievementsMonoBehaviourContainer>(
      "AchievementsContainer", "The parent of the scene's achievements: its Achievement children, in list order.");

  // Made through MakeAchievement because the catalogue entry depends on "id", which has to be
  // known before anything else is set. The setters then each change one value of the model, so a
  // level can alter the threshold alone and keep the catalogue's texts and icon.
  kinds.Component<game::Achievement>("Achievement",
                                     "One achievement, with the threshold, texts and icon of the game's catalogue unless "
                                     "given here.")
      .Arg<game::Achievements::AchievementID>("id", game::Achievements::AchievementID::None, "which achievement", true)
      .Make(MakeAchievement)
      .Setter<float>("completeProgress",
                     [](game::Achievement& a, float&& v) { a.model()._completeProgress = v; }, "the threshold")
      .Setter<game::LocalizatedText>("name", [](game::Achievement& a, game::LocalizatedText&& v) { a.model()._name = v; })
      .Setter<game::LocalizatedText>("description",
                                     [](game::Achievement& a, game::LocalizatedText&& v) { a.model()._description = v; })
      .Setter<std::string>("idAndroid", [](game::Achievement& a, std::string&& v) { a.model()._idAndroid = v; },
                           "its identifier in the Android game-service configuration")
      .Setter<AssetFile>("icon", [](game::Achievement& a, AssetFile&& f) {
        // Loads the picture while the level is being built and names the sprite by the
        // achievement's IdIos, which is why the catalogue entry must already be in the model.
        a.model()._icon = engine::Sprite::Create(a.model().IdIos(), engine::Texture::FromFile(f.path));
      }, "a picture under assets/");
}

}  // namespace content::level::kinds
