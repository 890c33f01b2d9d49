// Every screen a first session reaches, in every shipped language, at the
// design size and at the smallest window the desktop allows: no text may
// overflow its box or run under a button, no two touch areas may overlap.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "RealGame.h"
#include "app/hosts/WindowPlacement.h"
#include "app/tools/LayoutCheck.h"
#include "app/tools/ScriptDriver.h"
#include "content/LanguageType.h"
#include "content/Utf8Text.h"
#include "play/LetterGridLayout.h"
#include "progress/ProgressKeys.h"

namespace letterfall::app {
namespace {

struct Shape {
  const char* name;
  int width, height;
};

// In LanguageType's order.
const char* const kLanguages[] = {
    "English", "German",  "French", "Spanish",   "Italian",  "Dutch",   "Danish",    "Portuguese",
    "Polish",  "Swedish", "Czech",  "Hungarian", "Japanese", "Finnish", "Norwegian", "Russian"};
const Shape kShapes[] = {{"Design", 1080, 1920},
                         {"Smallest", WindowPlacement::kMinWidth, WindowPlacement::kMinHeight}};

class LayoutCheckTest : public testing::TestWithParam<std::tuple<const char*, Shape>> {
 protected:
  LayoutCheckTest()
      : game_(std::string("layout-") + std::get<0>(GetParam()) + std::get<1>(GetParam()).name,
              std::get<0>(GetParam()), std::get<1>(GetParam()).width,
              std::get<1>(GetParam()).height) {}

  // Runs script lines; false (with the driver's message) when one fails.
  bool Run(const std::string& lines) {
    std::istringstream script(lines);
    if (driver_->Run(script) == 0) return true;
    ADD_FAILURE() << std::get<0>(GetParam()) << " " << std::get<1>(GetParam()).name << ": "
                  << driver_->Error();
    return false;
  }
  // The screen as it stands, checked under the name `screen`.
  void Check(const std::string& screen) {
    std::vector<const engine::Node*> obstacles;
    for (const LayoutPart& part : game_.game->LayoutParts())
      if (part.name == "CoinCounter") obstacles = part.nodes;
    for (const std::string& problem :
         LayoutCheck::Problems(game_.host.GetWorld().Root(), game_.host.Mapping(), obstacles))
      ADD_FAILURE() << std::get<0>(GetParam()) << " " << std::get<1>(GetParam()).name << " "
                    << screen << ": " << problem;
  }
  // Swipes every word of the level on the board.
  bool SolveLevel() {
    LetterGridLayout* board = LetterGridLayout::Instance;
    if (!board) return false;
    std::vector<std::string> words;
    for (const auto& [word, cells] : board->LevelPuzzle_CellDictionary)
      words.push_back(ToUpperUtf8(word));
    for (const std::string& word : words)
      if (!Run("swipe " + word + "\nframes 40\n")) return false;
    return true;
  }

  // Starts the game, for a player who has reached `level` when it is above 1.
  void Start(int level = 1) {
    if (level > 1) {
      // The languages in LanguageType's order, so the index gives the code.
      const auto* at = std::find_if(std::begin(kLanguages), std::end(kLanguages),
                                    [&](const char* l) { return l == std::get<0>(GetParam()); });
      const std::string_view code = LanguageCode(static_cast<int>(at - std::begin(kLanguages)));
      game_.store.SetInt(ProgressKeys::PerLanguage(code, ProgressKeys::kUnlockLevel), level);
      game_.store.SetInt(ProgressKeys::PerLanguage(code, ProgressKeys::kLastPlayingOrder), level);
    }
    std::string error;
    ASSERT_TRUE(game_.Start(&error)) << error;
    driver_ = std::make_unique<ScriptDriver>(game_.host, game_.game.get());
  }

  RealGame game_;
  std::unique_ptr<ScriptDriver> driver_;
};

TEST_P(LayoutCheckTest, EveryScreenOfAFirstSessionFits) {
  Start();
  // The gift popup comes in with an animation: it is checked once it stands.
  ASSERT_TRUE(Run("frames 130\nexpect scene == Home\nwait 1\n"));
  Check("daily gift");
  ASSERT_TRUE(Run("tap CloseButton\nwait 2\n"));
  Check("home");
  ASSERT_TRUE(Run("tap SettingsButton\nframes 40\n"));
  Check("settings");
  ASSERT_TRUE(
      Run("tap CloseButton\nframes 40\ntap PlayButton\nframes 60\nexpect scene == GamePlay\n"));
  Check("play, level 1 with its guide");
  ASSERT_TRUE(SolveLevel());
  ASSERT_TRUE(Run("frames 300\nexpect scene == GameComplete\n"));
  Check("completion");
  ASSERT_TRUE(Run("tap ContinueButton\nframes 90\nexpect scene == GamePlay\n"));
  Check("play, level 2");
  ASSERT_TRUE(Run("tap ChapterButton\nframes 90\n"));
  Check("chapters");
}

// Four-digit level titles beside the counters, and the quit dialog.
TEST_P(LayoutCheckTest, ScreensOfALongTimePlayerFit) {
  Start(1000);
  ASSERT_TRUE(Run("frames 130\nexpect scene == Home\nwait 1\ntap CloseButton\nwait 2\n"));
  ASSERT_TRUE(Run("tap PlayButton\nframes 60\nexpect scene == GamePlay\nexpect level == 1000\n"));
  Check("play, level 1000");
  ASSERT_TRUE(Run("back\nframes 90\nexpect scene == Home\nback\nframes 40\n"));
  Check("quit dialog");
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, LayoutCheckTest,
                         testing::Combine(testing::ValuesIn(kLanguages),
                                          testing::ValuesIn(kShapes)),
                         [](const testing::TestParamInfo<LayoutCheckTest::ParamType>& info) {
                           return std::string(std::get<0>(info.param)) + "_" +
                                  std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace letterfall::app
