/*
 * Checks how game records are kept as files: where they go, which bytes they hold, and what
 * happens when one is missing, damaged, unreadable or badly named. A record passes from the
 * StorageSystem service to a back end, which by default writes a .dat file under GameData, and the
 * tests look at that directory as well as at the answers. The data directory must be installed
 * before the service is created, because the service makes GameData under it as it starts. The
 * last two tests use a controller without the service, and put a recording back end behind the
 * service.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/DataDirectory.h"
#include "game/progress/AchievementData.h"
#include "game/progress/BinarySave.h"
#include "game/progress/ItemInfo.h"
#include "game/progress/StorageController.h"
#include "game/progress/StorageSystem.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using game::AchievementData;
using game::ItemId;
using game::ItemInfo;

std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  // Directory iteration gives no fixed order, and the tests compare whole lists.
  std::sort(names.begin(), names.end());
  return names;
}

class Storage : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::DataDirectory::Install(engine::DataDirectory(data.path()));
    storage = engine::GameObject::Create("(singleton) game::StorageSystem")->AddComponent<game::StorageSystem>();
  }
  fs::path GameData() const { return data / "GameData"; }

  testing_support::TempDir data;
  game::StorageSystem* storage = nullptr;
};

TEST_F(Storage, AFreshStartCreatesOnlyTheRecordsDirectory) {
  EXPECT_EQ(Names(data.path()), std::vector<std::string>{"GameData"});
  EXPECT_TRUE(Names(GameData()).empty());
}

TEST_F(Storage, ReadingARecordNeverWrittenAnswersNothingAndCreatesNothing) {
  EXPECT_FALSE(storage->GetFromFile<AchievementData>("DuckAndCover"));
  EXPECT_FALSE(storage->GetFromFile<ItemInfo>("Main"));
  EXPECT_TRUE(Names(GameData()).empty());
}

TEST_F(Storage, SavingTwiceLeavesOneFileWithTheSecondContent) {
  ASSERT_TRUE(storage->SaveToFile("MeatStew", AchievementData{"MeatStew", 3, 50, false}));
  ASSERT_TRUE(storage->SaveToFile("MeatStew", AchievementData{"MeatStew", 50, 50, true}));
  // A single name also shows that writing leaves no temporary file beside the record.
  EXPECT_EQ(Names(GameData()), std::vector<std::string>{"MeatStew.dat"});
  EXPECT_EQ(storage->GetFromFile<AchievementData>("MeatStew"), (AchievementData{"MeatStew", 50, 50, true}));
}

TEST_F(Storage, RecordsAreWrittenExactlyAsTheDotNetWriterWritesThem) {
  ASSERT_TRUE(storage->SaveToFile("EvilClown", ItemInfo{ItemId::EvilClown, true}));
  ASSERT_TRUE(storage->SaveToFile("DuckAndCover", AchievementData{"DuckAndCover", 0.5, 1.0, false}));
  for (const char* name : {"EvilClown", "DuckAndCover"}) {
    const auto ours = engine::ReadWholeFile(GameData() / (std::string(name) + ".dat"));
    const auto reference = engine::ReadWholeFile(fs::path(FIVELOCKS_FIXTURE_DIR) / (std::string(name) + ".dat"));
    ASSERT_TRUE(ours && reference) << name;
    // Compared byte for byte for both record classes, since a round trip through our own reader
    // would also pass if writer and reader shared the same mistake.
    EXPECT_EQ(*ours, *reference) << name;
  }
}

TEST_F(Storage, ReadsTheDotNetFixtures) {
  // The service finds records by name in its own directory, so the fixtures are copied there
  // first. One holds an ItemInfo and the other an AchievementData.
  for (const char* name : {"Scrooge", "MeatStew"})
    fs::copy_file(fs::path(FIVELOCKS_FIXTURE_DIR) / (std::string(name) + ".dat"),
                  GameData() / (std::string(name) + ".dat"));
  EXPECT_EQ(storage->GetFromFile<ItemInfo>("Scrooge"), (ItemInfo{ItemId::Scrooge, false}));
  EXPECT_EQ(storage->GetFromFile<AchievementData>("MeatStew"), (AchievementData{"MeatStew", 50, 50, true}));
}

TEST_F(Storage, ADamagedRecordReadsAsNothingAndIsKeptAside) {
  // Each row makes a file that can be opened and read but does not decode as the class asked for.
  const struct {
    const char* what;
    std::function<void(const fs::path&)> make;
  } cases[] = {
      {"garbage", [](const fs::path& f) { std::ofstream(f, std::ios::binary) << "\x00\x01garbage"; }},
      {"empty", [](const fs::path& f) { std::ofstream{f}; }},
      {"a record of another class",
       [](const fs::path& f) { ASSERT_TRUE(game::BinarySave::Save(f, ItemInfo{ItemId::Krampus, true})); }},
      {"a skin the game does not know",
       [](const fs::path& f) {
         auto record = ItemInfo{}.ToRecord();
         // The change is made to the record's file form, below ItemInfo, so the encoding stays
         // valid and only the skin number, 42, is unknown.
         record.members[0].value = engine::nrbf::EnumValue{"ItemId", 42};
         ASSERT_TRUE(game::BinarySave::SaveRecord(f, record));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the renamed copy and the fresh record of the row before, so that the one file counted
    // below belongs to this row.
    for (const auto& e : fs::directory_iterator(GameData())) fs::remove(e.path());
    const fs::path file = GameData() / "Legend.dat";
    c.make(file);
    // Taken before the read, because the read renames the file; the renamed copy must still hold
    // these bytes.
    const std::string before = [&] {
      std::ifstream in(file, std::ios::binary);
      return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    engine::Log::ClearRecent();
    // Only the row whose text contains "skin" is read as ItemInfo, so that text matters. The
    // others ask for AchievementData, which is what makes a well-formed ItemInfo a record of
    // another class.
    const bool isItem = std::string_view(c.what).find("skin") != std::string_view::npos;
    EXPECT_FALSE(isItem ? storage->GetFromFile<ItemInfo>("Legend").has_value()
                        : storage->GetFromFile<AchievementData>("Legend").has_value());
    const auto names = Names(GameData());
    ASSERT_EQ(names.size(), 1u);
    // rfind with position 0 tests for a prefix; what follows the dash is not checked.
    EXPECT_EQ(names[0].rfind("Legend.dat.damaged-", 0), 0u);
    std::ifstream kept(GameData() / names[0], std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), before);
    ASSERT_FALSE(engine::Log::Recent().empty());
    EXPECT_EQ(engine::Log::Recent().back().level, engine::LogLevel::Warning);
    // The game goes on: the next save writes a fresh record.
    ASSERT_TRUE(storage->SaveToFile("Legend", AchievementData{"Legend", 1, 2, false}));
    // The new record takes the old name and reads back although the damaged copy lies beside it.
    EXPECT_EQ(storage->GetFromFile<AchievementData>("Legend"), (AchievementData{"Legend", 1, 2, false}));
  }
}

// Only a file that was read and failed to decode is damaged. One that cannot be read at all says
// nothing of the progress in it: it is left where it is, with a warning, and reads as nothing.
TEST_F(Storage, ARecordThatCannotBeReadIsLeftAlone) {
  const struct {
    const char* what;
    std::function<void(const fs::path&)> make;
    bool needsUser;  // permissions do not stop root
  } cases[] = {
      {"a directory by its name", [](const fs::path& f) { fs::create_directory(f); }, false},
      {"a named pipe by its name", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, false},
      {"no permission to read it",
       [](const fs::path& f) {
         // A complete record is written before the permissions go, so there is real progress in
         // the file, 3 of 5, that a rename would put out of reach.
         ASSERT_TRUE(game::BinarySave::Save(f, AchievementData{"Legend", 3, 5, false}));
         fs::permissions(f, fs::perms::none);
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Root could read the file in spite of its permissions, and the record would then be found, so
    // this row is left out for root.
    if (c.needsUser && ::geteuid() == 0) continue;
    for (const auto& e : fs::directory_iterator(GameData())) fs::remove_all(e.path());
    const fs::path file = GameData() / "Legend.dat";
    c.make(file);
    engine::Log::ClearRecent();
    // For the named pipe this call must also return at all: an ordinary open for reading waits
    // until some process opens the pipe for writing.
    EXPECT_FALSE(storage->GetFromFile<AchievementData>("Legend").has_value());
    EXPECT_EQ(Names(GameData()), std::vector<std::string>{"Legend.dat"}) << "nothing renamed aside";
    ASSERT_FALSE(engine::Log::Recent().empty());
    const engine::LogLine line = engine::Log::Recent().back();
    EXPECT_EQ(line.level, engine::LogLevel::Warning);
    EXPECT_NE(line.text.find("cannot be read"), std::string::npos) << line.text;
    fs::permissions(file, fs::perms::owner_all);
  }
}

TEST_F(Storage, NamesThatWouldLeaveTheDirectoryAreRefused) {
  // Covers the empty name, steps to the parent, both kinds of separator, an absolute path and a
  // zero byte inside the name. The last needs its length of 3 given, as the string would otherwise
  // end at the zero.
  const std::vector<std::string> names = {"", "..", "../settings", "a/b", "/tmp/x", "a\\b", std::string("a\0b", 3)};
  for (const std::string& name : names) {
    engine::Log::ClearRecent();
    EXPECT_FALSE(storage->SaveToFile(name, ItemInfo{ItemId::Main, true})) << name;
    EXPECT_FALSE(storage->GetFromFile<ItemInfo>(name)) << name;
    // One line for the refused save and one for the refused read; clearing the log at the start of
    // each round keeps the count exact.
    ASSERT_EQ(engine::Log::Recent().size(), 2u);
    EXPECT_NE(engine::Log::Recent()[0].text.find("Refused record name"), std::string::npos);
  }
  EXPECT_TRUE(Names(GameData()).empty());
  // The parent is looked at too, because "../settings" would have landed there.
  EXPECT_EQ(Names(data.path()), std::vector<std::string>{"GameData"});
}

TEST_F(Storage, AControllerPlacesFilesUnderItsBaseAndBinarySaveDeletes) {
  testing_support::TempDir other;
  game::StorageController controller(other.path());
  controller.Init();
  // The path ends in a slash, so a file name can be appended to it directly.
  EXPECT_EQ(controller.dataPath(), (other / "GameData").string() + "/");
  ASSERT_TRUE(controller.SaveToFile("Krampus", ItemInfo{ItemId::Krampus, true}));
  const fs::path file = other / "GameData" / "Krampus.dat";
  // Read through BinarySave at the expected path, which checks both the directory and the .dat
  // ending that the controller adds.
  EXPECT_EQ(game::BinarySave::GetSave<ItemInfo>(file), (ItemInfo{ItemId::Krampus, true}));
  EXPECT_TRUE(game::BinarySave::Delete(file));
  // Deleting a file that is already gone answers false and does not fail.
  EXPECT_FALSE(game::BinarySave::Delete(file));
  EXPECT_FALSE(controller.GetFromFile<ItemInfo>("Krampus"));
}

// A back end that records what reaches it, to show the service forwards unchanged.
class RecordingController : public game::IStorageController {
 public:
  void Init() override { ++inits; }
  bool SaveRecord(std::string_view name, const engine::nrbf::ClassRecord& record) override {
    saved.emplace_back(name, record);
    return true;
  }
  // Answers with the last record saved, whatever name is asked for, and passes on the decoder's
  // verdict. With nothing saved the decoder is not called.
  bool GetRecord(std::string_view, const game::RecordDecoder& decode) override {
    return !saved.empty() && decode(saved.back().second);
  }
  int inits = 0;
  std::vector<std::pair<std::string, engine::nrbf::ClassRecord>> saved;
};

TEST_F(Storage, InitInstallsABackEndAndTheServiceForwardsToIt) {
  auto owned = std::make_unique<RecordingController>();
  // Taken before the move: from Init on the service owns the back end, and the test only looks at
  // it through this pointer.
  RecordingController* backend = owned.get();
  storage->Init(std::move(owned));
  EXPECT_EQ(backend->inits, 1);
  ASSERT_TRUE(storage->SaveToFile("Main", ItemInfo{ItemId::Main, true}));
  ASSERT_EQ(backend->saved.size(), 1u);
  EXPECT_EQ(backend->saved[0].first, "Main");
  EXPECT_EQ(storage->GetFromFile<ItemInfo>("Main"), (ItemInfo{ItemId::Main, true}));
  // The back end offers the same ItemInfo record again; it is the decoder that turns it down as an
  // AchievementData.
  EXPECT_FALSE(storage->GetFromFile<AchievementData>("Main"));
  // The new back end takes the place of the file one, so nothing is written to the directory.
  EXPECT_TRUE(Names(GameData()).empty());
}

}  // namespace
