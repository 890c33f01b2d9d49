// The command line of the game and the dump value the script driver checks.
#include <gtest/gtest.h>

#include "app/tools/DumpValue.h"
#include "app/hosts/GameOptions.h"

namespace letterfall::app {
namespace {

TEST(GameOptions, ParsesEveryOptionTogether) {
  GameOptions o;
  std::string error;
  // The assertion ends the test on a failed parse, before the values below are dereferenced.
  // --headless takes no value, so the --script after it has to be read as the next option.
  ASSERT_TRUE(GameOptions::Parse({"--data-dir", "d", "--resources", "r", "--seed", "42", "--now",
                                  "2026-01-02T03:04:05", "--device-language", "Portuguese",
                                  "--headless", "--script", "s.txt", "--window", "720x1280"},
                                 &o, &error))
      << error;
  EXPECT_EQ(*o.dataDir, "d");
  EXPECT_EQ(*o.resources, "r");
  EXPECT_EQ(*o.seed, 42u);
  EXPECT_EQ(*o.now, "2026-01-02T03:04:05");
  EXPECT_EQ(*o.deviceLanguage, "Portuguese");
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(*o.script, "s.txt");
  EXPECT_EQ(o.windowWidth, 720);
  EXPECT_EQ(o.windowHeight, 1280);
}

TEST(GameOptions, DefaultsToAPortraitWindow) {
  GameOptions o;
  std::string error;
  ASSERT_TRUE(GameOptions::Parse({}, &o, &error));
  EXPECT_FALSE(o.headless);
  EXPECT_EQ(o.windowWidth, 540);
  EXPECT_EQ(o.windowHeight, 960);
}

// Each bad command line must fail with a message that names the option at fault.
TEST(GameOptions, RejectsUnknownOptionsAndBadValues) {
  // Some values have the right form but are out of range: month 13, and a window 0 wide. The -3
  // has to be taken as the value of --seed, not as another option, to get the integer message.
  const std::vector<std::pair<Args, std::string>> cases = {
      {{"--fullscreen"}, "unknown option \"--fullscreen\""},
      {{"--seed"}, "option --seed needs a value"},
      {{"--seed", "-3"}, "--seed needs a non-negative integer"},
      {{"--now", "2026-13-01T00:00:00"}, "--now needs YYYY-MM-DDTHH:MM:SS"},
      {{"--window", "540"}, "--window needs WIDTHxHEIGHT"},
      {{"--window", "0x960"}, "--window needs WIDTHxHEIGHT"},
  };
  for (const auto& [args, message] : cases) {
    GameOptions o;
    std::string error;
    EXPECT_FALSE(GameOptions::Parse(args, &o, &error)) << args[0];
    // A substring match, so the parser may put more text around the message.
    EXPECT_NE(error.find(message), std::string::npos) << error;
  }
}

// A path is split at its dots: a name picks a field, a number picks an array element, and length
// gives the element count.
TEST(DumpValue, FindsNestedFieldsIndexesAndLengths) {
  DumpValue dump = DumpValue::Object();
  dump["scene"] = "GamePlay";
  dump["level"] = 2;
  dump["board"]["rows"] = 5;
  DumpValue cell = DumpValue::Object();
  cell["letter"] = "A";
  // The first Push makes the untouched cells value an array, as the JSON below shows.
  dump["board"]["cells"].Push(cell);
  dump["tray"] = DumpValue::ArrayOf({"W", "O"});
  EXPECT_EQ(dump.Find("scene")->ToText(), "GamePlay");
  EXPECT_EQ(dump.Find("board.rows")->ToText(), "5");
  EXPECT_EQ(dump.Find("board.cells.0.letter")->ToText(), "A");
  EXPECT_EQ(dump.Find("tray.1")->ToText(), "O");
  EXPECT_EQ(dump.Find("tray.length")->ToText(), "2");
  // The tray holds two elements, so index 2 is one past the end and finds nothing, just like an
  // unknown field.
  EXPECT_FALSE(dump.Find("tray.2"));
  EXPECT_FALSE(dump.Find("board.missing"));
  EXPECT_EQ(
      dump.ToJson(),
      "{\"scene\":\"GamePlay\",\"level\":2,\"board\":{\"rows\":5,\"cells\":[{\"letter\":\"A\"}]},"
      "\"tray\":[\"W\",\"O\"]}");
}

// Quotes, the newline and the backslash must each come out as a two-character escape, while 2.5 is
// written without padding zeros.
TEST(DumpValue, EscapesTextAndWritesFractions) {
  DumpValue v = DumpValue::Object();
  v["log"] = "say \"hi\"\n\\";
  v["coins"] = 2.5;
  EXPECT_EQ(v.ToJson(), "{\"log\":\"say \\\"hi\\\"\\n\\\\\",\"coins\":2.5}");
}

}  // namespace
}  // namespace letterfall::app
