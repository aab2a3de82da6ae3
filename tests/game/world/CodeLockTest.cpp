// Generated codes, the slices that notes and pick-ups show, and the keypad's entry rules.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/localization/Localization.h"
#include "game/ui/ItemDescriptionUIController.h"
#include "game/ui/UIController.h"
#include "game/world/CodeFetchers.h"
#include "game/world/CodeLock.h"
#include "game/world/CodeSetuper.h"
#include "game/world/Handwriting.h"
#include "game/world/InvolveCodeLockButton.h"
#include "game/world/Note.h"
#include "game/world/NumbericCodeGenerator.h"
#include "tests/game/world/WorldScene.h"

namespace world_test {
namespace {

using game::CodeLock;
using game::NumbericCodeGenerator;

// A generator draws the code when it wakes; a setuper gives it to the keypad, and fetchers copy
// slices of it onto notes and pick-ups. The tests build that chain piece by piece, generator
// first, and type entries one character at a time. The fixture counts the keypad's three outcomes,
// right, wrong and used while open, so a test can tell how often an entry was checked as well as
// how it ended.
class CodeLockTest : public WorldTest {
 protected:
  NumbericCodeGenerator* Generator(int digits = 6) {
    GameObject* go = GameObject::Create("Generator");
    // Waking is held back until the length is set, because the code is drawn on waking; otherwise
    // it would be drawn with the default length. Once the deferral ends the code can be read
    // without waiting for a frame.
    engine().BeginDeferredAwake();
    auto* generator = go->AddComponent<NumbericCodeGenerator>();
    generator->numbersCount = digits;
    engine().EndDeferredAwake();
    return generator;
  }
  // Builds a keypad with its own display, subscribes the counters and links it to the generator.
  // The generator must already exist. The closing frame lets the setuper, whose references are
  // filled in only after it is added, hand the code over before anyone types.
  CodeLock* Keypad(NumbericCodeGenerator* generator) {
    GameObject* go = GameObject::Create("Keypad");
    auto* lock = go->AddComponent<CodeLock>();
    lock->codeText = engine::Ref<engine::Text>(GameObject::Create("Display", &go->transform())->AddComponent<engine::Text>());
    lock->OnSuccess.Subscribe([this] { ++successes; });
    lock->OnFailure.Subscribe([this] { ++failures; });
    lock->OnUsingWhileOpened.Subscribe([this] { ++whileOpen; });
    auto* setuper = go->AddComponent<game::CodeSetuper>();
    setuper->lockToSetTo = engine::Ref<CodeLock>(lock);
    setuper->generator = engine::Ref<NumbericCodeGenerator>(generator);
    Frames(1);
    return lock;
  }
  // One click per character, so an entry that becomes full halfway through is checked there and
  // the remaining characters go on as new input.
  static void Type(CodeLock* lock, const std::string& digits) {
    for (char digit : digits) lock->OnButtonClick(std::string(1, digit));
  }

  // These start from zero for every test, since each test gets its own fixture object.
  int successes = 0;
  int failures = 0;
  int whileOpen = 0;
};

TEST_F(CodeLockTest, DigitsRunFromZeroToEightNeverNine) {
  bool seen[10] = {};
  // Forty fixed seeds of six digits give 240 draws, the same ones on every run: plenty for each of
  // the nine digits to turn up.
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    engine::Random::InitState(seed);
    NumbericCodeGenerator* generator = Generator();
    ASSERT_EQ(generator->GeneratedCode().size(), 6u);
    for (char digit : generator->GeneratedCode()) seen[digit - '0'] = true;
  }
  for (int digit = 0; digit <= 8; ++digit) EXPECT_TRUE(seen[digit]) << digit << " is drawn";
  EXPECT_FALSE(seen[9]);
  // A length of zero or below gives an empty code, not an error.
  EXPECT_EQ(Generator(0)->GeneratedCode(), "");
  EXPECT_EQ(Generator(-2)->GeneratedCode(), "");
}

TEST_F(CodeLockTest, TwoHalvesOnNotesOpenTheKeypadOnlyInTheirOrder) {
  NumbericCodeGenerator* generator = Generator();
  const std::string code = generator->GeneratedCode();
  std::string halves[2];
  for (int i = 0; i < 2; ++i) {
    GameObject* paper = Prop("Half" + std::to_string(i));
    auto* note = paper->AddComponent<game::Note>();
    auto* fetcher = paper->AddComponent<game::NoteCodeFetcher>();
    fetcher->generator = engine::Ref<NumbericCodeGenerator>(generator);
    fetcher->note = engine::Ref<game::Note>(note);
    // The first note takes characters 0 to 2, the second 3 to 5, so together they cover the six
    // digits without overlap.
    fetcher->startCharacter = 3 * i;
    fetcher->length = 3;
    fetcher->textToPasteTo = game::LocalizatedText("Цифры: {0}", "Digits: {0}");
    Frames(1);
    // The length is in bytes: five Cyrillic letters take two each in UTF-8, and the colon and the
    // space make 12.
    EXPECT_EQ(note->text.RusText().substr(0, 12), "Цифры: ");
    // "Digits: " is 8 characters long, so what remains is the bare slice.
    halves[i] = note->text.EngText().substr(8);
  }
  EXPECT_EQ(halves[0] + halves[1], code);
  CodeLock* lock = Keypad(generator);
  // With two equal halves, such as 123 and 123, the swapped entry would be the right code, so the
  // wrong order is tried only when they differ.
  if (halves[0] != halves[1]) {
    Type(lock, halves[1] + halves[0]);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(lock->Display(), "") << "a wrong entry clears the display";
  }
  // Also shows that a failed try does not lock the keypad: the right code works straight
  // afterwards.
  Type(lock, halves[0] + halves[1]);
  EXPECT_EQ(successes, 1);
  EXPECT_TRUE(lock->IsOpen());
}

TEST_F(CodeLockTest, AnEntryIsCheckedOnceWhenItReachesItsLength) {
  NumbericCodeGenerator* generator = Generator();
  CodeLock* lock = Keypad(generator);
  const std::string code = generator->GeneratedCode();
  // Five digits of six, so no check happens yet; erasing one leaves four and the last two complete
  // the entry.
  Type(lock, code.substr(0, 5));
  lock->Erase();
  EXPECT_EQ(lock->Display(), code.substr(0, 4));
  EXPECT_EQ(lock->codeText->text, code.substr(0, 4)) << "the keypad's display shows the entry";
  Type(lock, code.substr(4, 2));
  EXPECT_EQ(successes + failures, 1) << "checked exactly once";
  EXPECT_EQ(successes, 1);

  // Closed again, because a full entry on an open keypad raises the third event and neither
  // success nor failure.
  lock->SetIsOpen(false);
  lock->OnButtonClick("12345678");
  // The sum is compared and not the failures alone, since the cut entry, 123456, could by chance
  // be the code.
  EXPECT_EQ(successes + failures, 2) << "an overshooting button text is cut to the length and checked";
  Type(lock, "12");
  lock->Clear();
  EXPECT_EQ(lock->Display(), "");
}

TEST_F(CodeLockTest, AFullEntryOnAnOpenKeypadShowsErrorUntilReArmed) {
  NumbericCodeGenerator* generator = Generator();
  CodeLock* lock = Keypad(generator);
  Type(lock, generator->GeneratedCode());
  ASSERT_TRUE(lock->IsOpen());
  // Six zeros raise the event once, so the display was empty when they began: had the code still
  // stood there, the first zero would already have made a full entry.
  Type(lock, "000000");
  EXPECT_EQ(whileOpen, 1);
  EXPECT_EQ(lock->Display(), "Error");
  // "Error" stays in the entry as five characters, so a single digit brings it to six and it is
  // checked again.
  lock->OnButtonClick("4");
  EXPECT_EQ(whileOpen, 2) << "'Error' plus one digit is a full entry again";
  EXPECT_EQ(lock->Display(), "Error");
  EXPECT_EQ(successes, 1);
  lock->SetIsOpen(false);
  // Clearing is needed as well as closing: with "Error" still standing, the first digit of the
  // code would complete a wrong entry.
  lock->Clear();
  Type(lock, generator->GeneratedCode());
  EXPECT_EQ(successes, 2) << "re-armed by a script";
}

TEST_F(CodeLockTest, KeypadButtonsTypeEraseAndClear) {
  NumbericCodeGenerator* generator = Generator();
  CodeLock* lock = Keypad(generator);
  // Makes a button with the same text in both languages, so the result does not depend on the
  // current one.
  auto button = [&](const char* text, game::InvolveCodeLockButton::Command command) {
    auto* b = Prop(std::string("Button") + text)->AddComponent<game::InvolveCodeLockButton>();
    b->buttonText = game::LocalizatedText(text, text);
    b->_codeLock = engine::Ref<CodeLock>(lock);
    b->_command = command;
    return b;
  };
  auto* seven = button("7", game::InvolveCodeLockButton::Command::Type);
  // For erasing and clearing the text is only a label; neither "<" nor "C" ends up in the entry.
  auto* erase = button("<", game::InvolveCodeLockButton::Command::Erase);
  auto* clear = button("C", game::InvolveCodeLockButton::Command::Clear);
  int involved = 0;
  seven->OnInvolved.Subscribe([&] { ++involved; });
  seven->Involve(true, nullptr);
  seven->Involve(true, nullptr);
  EXPECT_EQ(lock->Display(), "77");
  erase->Involve(true, nullptr);
  EXPECT_EQ(lock->Display(), "7");
  clear->Involve(true, nullptr);
  EXPECT_EQ(lock->Display(), "");
  // Pressing a keypad button works the lock but does not raise the button's own event, and the
  // next check shows that it makes no noise either.
  EXPECT_EQ(involved, 0);
  EXPECT_EQ(noises, 0);
}

TEST_F(CodeLockTest, ASuccessOpensWhatTheKeypadGuardsAndTakesTheNote) {
  auto* controller = MakeUi();
  game::PickUpComponent* fullNote = PickUpAt("FullNote", game::ItemType::FullKeyNote);
  // The note has to be in the inventory first, so that the count of 0 at the end means the success
  // took it out.
  controller->AddInventoryItem(fullNote->GetItem());
  auto* obstacle = Prop("Grate")->AddComponent<game::InvolveCodeLockButton>();  // any interactable
  int used = 0;
  obstacle->OnClick.Subscribe([&](const std::string&) { ++used; });
  NumbericCodeGenerator* generator = Generator();
  CodeLock* lock = Keypad(generator);
  // The note and the guarded object are linked after the keypad is built; the lock needs them only
  // at the moment it opens.
  lock->_FullNote = engine::Ref<game::PickUpComponent>(fullNote);
  lock->_openOnSuccess.emplace_back(obstacle);
  Type(lock, generator->GeneratedCode());
  // The guarded object is used exactly once for one success.
  EXPECT_EQ(used, 1);
  EXPECT_EQ(controller->InventoryCount(), 0);
}

TEST_F(CodeLockTest, ASliceOrAKeypadPastTheCodeIsCutAndReported) {
  NumbericCodeGenerator* generator = Generator(4);
  game::PickUpComponent* part = PickUpAt("TornNote", game::ItemType::PartKeyNote);
  auto* digits = GameObject::Create("Digits", &part->transform())->AddComponent<engine::Text>();
  auto* fetcher = part->gameObject().AddComponent<game::PickupCodeFetcher>();
  fetcher->generator = engine::Ref<NumbericCodeGenerator>(generator);
  // Starting at 2 with length 3 the slice would end at 5, but the code has 4 digits, so only the
  // last two are left.
  fetcher->startCharacter = 2;
  fetcher->length = 3;
  Frames(1);
  EXPECT_EQ(digits->text, generator->GeneratedCode().substr(2)) << "cut at the end of the code";
  // The same cut slice goes to the item's description as well as to the text in the world, so the
  // two cannot disagree.
  ASSERT_EQ(part->GetItem()->descriptionFillers.size(), 1u);
  EXPECT_EQ(part->GetItem()->descriptionFillers[0].EngText(), generator->GeneratedCode().substr(2));
  EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error,
                                    "PickupCodeFetcher TornNote: its code slice (from 2, 3 digits) reaches past the 4-digit "
                                    "code of Generator"));

  CodeLock* lock = Keypad(generator);
  EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "Keypad Keypad takes 6 digits but its code from Generator has 4"));
  // Four digits are enough although the keypad was set for six: the entry is checked at the length
  // of the code it was given.
  Type(lock, generator->GeneratedCode());
  EXPECT_EQ(successes, 1) << "a keypad longer than its code still opens with the code";
}

// The digits a paper carries are written on it in the world: one inked picture per digit, left to
// right along the paper, shrunk to fit it, and redrawn when the text changes.
TEST_F(CodeLockTest, ACodeNoteWritesItsDigitsOnItsPaper) {
  NumbericCodeGenerator* generator = Generator(6);
  game::PickUpComponent* scrap = PickUpAt("Scrap", game::ItemType::PartKeyNote);
  GameObject* paper = GameObject::Create("Writing", &scrap->transform());
  auto* writing = paper->AddComponent<game::Handwriting>();
  writing->digitHeight = 0.05f;
  // Narrow on purpose: six digits at the full height would not fit this line, so they have to
  // shrink.
  writing->lineWidth = 0.1f;
  auto* fetcher = scrap->gameObject().AddComponent<game::PickupCodeFetcher>();
  fetcher->generator = engine::Ref<NumbericCodeGenerator>(generator);
  // The slice covers the whole code, so the writing can be compared with it directly.
  fetcher->length = 6;
  Frames(2);
  EXPECT_FALSE(engine::Log::Contains(engine::LogLevel::Warning, "found no text widget"));
  const std::string code = generator->GeneratedCode();
  ASSERT_EQ(writing->written(), code);

  // Collects the drawn digits in child order, each with the x of its right edge along the paper
  // and the picture on its material. The edge is the glyph's local position plus its furthest
  // vertex, which holds as long as the glyphs are neither turned nor scaled. Children without a
  // renderer are skipped.
  const auto glyphs = [&] {
    std::vector<std::pair<float, std::string>> out;  // x, picture
    for (std::size_t i = 0; i < paper->transform().childCount(); ++i) {
      GameObject& glyph = paper->transform().GetChild(i)->gameObject();
      auto* r = glyph.GetComponent<engine::MeshRenderer>();
      if (!r) continue;
      float right = 0.0f;
      for (const auto& p : r->mesh()->positions) right = std::max(right, p.x);
      out.emplace_back(glyph.transform().localPosition().x + right, r->sharedMaterial()->texturePath());
    }
    return out;
  };
  auto drawn = glyphs();
  ASSERT_EQ(drawn.size(), code.size());
  for (std::size_t i = 0; i < code.size(); ++i) {
    EXPECT_EQ(drawn[i].second, game::Handwriting::DigitPicture(code[i])) << i;
    if (i > 0) {
      EXPECT_GT(drawn[i].first, drawn[i - 1].first) << "digits run along the paper's right";
    }
  }
  // The line is centred on the paper, so its right end lies at half the width, 0.05; the small
  // extra allows for rounding.
  EXPECT_LE(drawn.back().first, writing->lineWidth * 0.5f + 1e-4f) << "six digits are shrunk to the line";

  // The text is changed directly, past the fetcher, to show that the ink follows the text itself.
  paper->GetComponent<engine::Text>()->text = "7 1";
  Frames(2);
  // Collected again, since the earlier list describes the digits that have been replaced.
  drawn = glyphs();
  ASSERT_EQ(drawn.size(), 2u) << "the old digits are gone; a space leaves a gap";
  EXPECT_EQ(drawn[0].second, game::Handwriting::DigitPicture('7'));
  EXPECT_EQ(drawn[1].second, game::Handwriting::DigitPicture('1'));

  // The item viewer's copy leaves the ink out: its flat drawing would show each digit as a blank card.
  GameObject* look = game::CopyVisuals(scrap->gameObject(), nullptr);
  EXPECT_TRUE(look->GetComponentsInChildren<engine::MeshRenderer>(true).empty());
}

}  // namespace
}  // namespace world_test
