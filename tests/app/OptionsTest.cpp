/*
 * Runs command lines through ParseOptions and checks the options or the exit code it returns. An
 * empty exitCode means the program goes on to run, so tests of parsed values assert that first; a
 * set one ends it, with zero for help and nonzero for bad input. Parse drops the output and error
 * text, so only the result is checked.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/Options.h"

namespace {

app::ParseResult Parse(std::vector<const char*> args) {
  // Arguments start after the program's name, as in main's argv.
  args.insert(args.begin(), "fivelocks");
  std::ostringstream out, err;
  return app::ParseOptions(static_cast<int>(args.size()), args.data(), out, err);
}

TEST(Options, KeepsEverythingTheCommandLineSaid) {
  const auto r = Parse({"--data-dir", "/d", "--lang", "uk", "--seed", "42", "--headless", "--frames", "600", "--scene",
                        "MainMenu", "--render-scale", "0.75"});
  ASSERT_FALSE(r.exitCode);
  const app::Options& o = r.options;
  EXPECT_EQ(o.command, app::Command::Play);
  EXPECT_EQ(o.dataDir, "/d");
  EXPECT_EQ(o.lang, "uk");
  EXPECT_EQ(o.seed, 42u);
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 600);
  EXPECT_EQ(o.scene, "MainMenu");
  EXPECT_FALSE(o.script);
  // 0.75 is exact in binary, so plain equality holds for the float.
  EXPECT_EQ(o.renderScale, 0.75f);
}

TEST(Options, DefaultsAndTheDataSubcommand) {
  const auto plain = Parse({});
  ASSERT_FALSE(plain.exitCode);
  EXPECT_EQ(plain.options.seed, 1u);
  EXPECT_FALSE(plain.options.headless || plain.options.frames || plain.options.dataDir || plain.options.lang ||
               plain.options.renderScale);
  const auto data = Parse({"data", "--data-dir", "/x"});
  ASSERT_FALSE(data.exitCode);
  EXPECT_EQ(data.options.command, app::Command::Data);
  EXPECT_EQ(data.options.dataDir, "/x");
}

TEST(Options, BadValuesEndTheProgramWithAnError) {
  for (const auto& args : std::vector<std::vector<const char*>>{
           {"--frames", "-1"}, {"--frames", "many"}, {"--seed", "x"}, {"--script", "/no/such/file"}, {"--bogus"},
           {"--render-scale", "0.4"}, {"--render-scale", "1.5"}}) {
    const auto r = Parse(args);
    ASSERT_TRUE(r.exitCode) << args[0];
    EXPECT_NE(*r.exitCode, 0) << args[0];
  }
  const auto help = Parse({"--help"});
  ASSERT_TRUE(help.exitCode);
  EXPECT_EQ(*help.exitCode, 0);
}

}  // namespace
