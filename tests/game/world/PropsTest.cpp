// Props that dress the house: one-shot animations, opening and finishing animations, rotators and
// localized inscriptions.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/localization/Localization.h"
#include "game/world/AnimatedObject.h"
#include "game/world/InOutAnimatedObject.h"
#include "game/world/Inscription.h"
#include "game/world/Rotators.h"
#include "tests/game/world/WorldScene.h"

namespace world_test {
namespace {

// Checks the moving and written props by setting off their effect and reading back the animator,
// the rotation, the material or the object's existence. Components whose fields matter on waking
// are set up between the deferred-awake calls; the others are configured right after being added.
// Frames run at sixty a second, and the physics steps within them are counted separately. Triggers
// stay readable on the animator after being sent, which is how the tests see them.
class PropsTest : public WorldTest {};

TEST_F(PropsTest, AOneShotAnimationPlaysOnceAndGoes) {
  GameObject* plank = Prop("Plank");
  auto* animated = plank->AddComponent<game::AnimatedObject>();
  animated->_trigger = "Destroy";
  animated->_playOnce = true;
  // Two clips, so a second Play that was not ignored would bring the count to 4 instead of 2.
  animated->_audioClips = {Clip("Creak"), Clip("Thud")};
  animated->Play();
  animated->Play();
  EXPECT_EQ(plank->GetComponent<engine::AudioSource>()->oneShotCount(), 2) << "each clip once, the second Play ignored";
  EXPECT_TRUE(plank->GetComponent<engine::Animator>()->IsTriggerSet("Destroy"));
  engine::Ref<GameObject> ref(plank);
  // 140 frames are about 2.33 s and 20 more make about 2.67 s, one check on each side of the 2.5
  // s.
  Frames(140);
  EXPECT_TRUE(ref.alive());
  Frames(20);
  EXPECT_FALSE(ref.alive()) << "gone 2.5 seconds after the first play";
}

TEST_F(PropsTest, OpeningAndFinishingTriggersAlternate) {
  GameObject* hatch = Prop("Hatch");
  auto* inOut = hatch->AddComponent<game::InOutAnimatedObject>();
  Frames(1);
  auto* animator = hatch->GetComponent<engine::Animator>();
  inOut->SendOpeningTrigger("Open");
  EXPECT_TRUE(animator->IsTriggerSet("Open"));
  // Cleared by hand, so that a repeated send would show up as the trigger being set again.
  animator->ResetTrigger("Open");
  inOut->SendOpeningTrigger("Open");
  EXPECT_FALSE(animator->IsTriggerSet("Open")) << "sent once until the finishing one";
  // Sending the finishing trigger is what allows the next opening one.
  inOut->SendFinishingTrigger("Close");
  inOut->SendOpeningTrigger("Open");
  EXPECT_TRUE(animator->IsTriggerSet("Open"));

  GameObject::Create("Bare")->AddComponent<game::InOutAnimatedObject>();
  // A frame is run before looking for the error, just as one is run above before the hatch is
  // used.
  Frames(1);
  EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "InOutAnimatedObject could not find animator"));
}

TEST_F(PropsTest, RotatorsTurnOnlyAboutTheirAxes) {
  engine().BeginDeferredAwake();
  auto* still = GameObject::Create("Still")->AddComponent<game::ObjectRotator>();
  // With all three axes off the rotation must remain exactly the identity.
  still->_x = still->_y = still->_z = false;
  auto* fan = GameObject::Create("Fan")->AddComponent<game::ObjectRotator>();
  // A random start would add an unknown angle to the 15 degrees expected below. It is switched off
  // before the component wakes.
  fan->_randomizeStartRotation = false;
  fan->_rotationSpeed = 3.0f;
  auto* wheel = GameObject::Create("Wheel")->AddComponent<game::SimpleRotater>();
  wheel->ZSpeed = 1.0f;
  engine().EndDeferredAwake();
  Frames(30);
  EXPECT_FLOAT_EQ(engine::Quat::Angle(still->transform().localRotation(), engine::Quat::identity), 0.0f);
  EXPECT_NEAR(fan->transform().localEulerAngles().y, 15.0f, 0.1f) << "3 × 0.5 s × 10 degrees";
  // 30 frames are 0.5 s, which holds 25 physics steps of 0.02 s. The tolerance of 1.01 allows one
  // step more or less, depending on how steps fall within the frames.
  EXPECT_NEAR(wheel->transform().localEulerAngles().z, 25.0f, 1.01f) << "one degree per physics step";
}

TEST_F(PropsTest, AnInscriptionFollowsTheLanguageAtOnce) {
  auto* localization = game::Localization::Instance();
  localization->ChangeLanguage(true);
  GameObject* sign = GameObject::Create("Sign");
  // Both signs get the same material, so writing the picture into it would change the other sign
  // too.
  auto shared = engine::Material::Create("Paint");
  sign->AddComponent<engine::MeshRenderer>(engine::Mesh::Plane(), shared);
  GameObject* other = GameObject::Create("OtherSign");
  other->AddComponent<engine::MeshRenderer>(engine::Mesh::Plane(), shared);
  // Makes a sprite whose texture has only a path; the path is what the checks read back.
  auto picture = [](const std::string& path) {
    auto texture = std::make_shared<engine::Texture>();
    texture->path = path;
    return engine::Sprite::Create(path, texture);
  };
  engine().BeginDeferredAwake();
  auto* inscription = sign->AddComponent<game::Inscription>();
  // Russian comes first and English second, as with the localized texts.
  inscription->_localizatedSprite = game::LocalizatedSprite(picture("exit_ru.png"), picture("exit_en.png"));
  engine().EndDeferredAwake();
  Frames(1);
  auto* renderer = sign->GetComponent<engine::MeshRenderer>();
  EXPECT_EQ(renderer->sharedMaterial()->texturePath(), "exit_en.png");
  // No frame runs after this call, so the picture has to change inside it.
  localization->ChangeLanguage(false);
  EXPECT_EQ(renderer->sharedMaterial()->texturePath(), "exit_ru.png");
  // The shared material still has no texture, so the sign must have been given one of its own.
  EXPECT_EQ(shared->texturePath(), "") << "other objects keep their look";
}

}  // namespace
}  // namespace world_test
