/*
 * Checks the conversion of numbered section texts into one level file. ConvertLevels asks a
 * callback for each section and numbers the levels in one run, and Serialise writes them in the
 * form LevelFileBean::Parse reads back. ParseWords and TrayLetters are also tested alone, and Run
 * does the whole job on disk.
 */
#include <gtest/gtest.h>

#include <map>

#include "TestZip.h"
#include "content/LevelConvertTool.h"
#include "content/LevelFileBean.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace letterfall {
namespace {

// Builds one section: each inner list is a set, each string the words of one level. An entry reads
// row|column|word|clue|H or V, and # separates entries. The strings are pasted in unescaped, so
// they must not contain quotes or backslashes.
std::string Section(const std::vector<std::vector<std::string>>& sets) {
  std::string text = R"({"Sections":[{"Sets":[)";
  for (size_t s = 0; s < sets.size(); ++s) {
    text += s ? ",{\"Levels\":[" : "{\"Levels\":[";
    for (size_t l = 0; l < sets[s].size(); ++l)
      text += (l ? "," : "") + std::string(R"({"r":3,"c":4,"w":")") + sets[s][l] + "\"}";
    text += "]}";
  }
  return text + "]}]}";
}

TEST(LevelConvertTool, NumbersLevelsAcrossSectionsAndReadsEntries) {
  std::map<int, std::string> sections = {
      {1, Section({{"0|2|CAT|a pet|H", "0|0|AB|x|V"}})},
      {3, Section({{"1|0|DOG|barks|V#0|0|GOD|deity|H"}, {"0|0|AX|a|H", "0|0|OX|b|H"}})},
      {4, ""},
  };
  // Section 2 does not exist and gives nullopt, yet section 3 is still converted, so a gap does
  // not end the run. Section 4 exists but is empty and adds no levels.
  auto levels = LevelConvertTool::ConvertLevels([&](int n) -> std::optional<std::string> {
    auto it = sections.find(n);
    if (it == sections.end()) return std::nullopt;
    return it->second;
  });
  ASSERT_EQ(levels.size(), 5u);
  // Two levels come from section 1 and three from the two sets of section 3, and order runs from 1
  // to 5 without restarting.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(levels[static_cast<size_t>(i)].order, i + 1);
  const auto& cat = levels[0].PuzzleItems.at(0);
  EXPECT_EQ(cat.puzzle, "CAT");
  EXPECT_EQ(cat.row, 0);
  EXPECT_EQ(cat.column, 2);
  EXPECT_EQ(cat.wordclue, "a pet");
  EXPECT_EQ(cat.Direction(), PuzzleDirection::Horizontal);
  EXPECT_EQ(levels[1].PuzzleItems.at(0).Direction(), PuzzleDirection::Vertical);
  EXPECT_EQ(levels[0].rowLength, 3);
  EXPECT_EQ(levels[0].columnLength, 4);
  EXPECT_EQ(levels[2].PuzzleItems.size(), 2u);

  auto file = LevelFileBean::Parse(LevelConvertTool::Serialise(levels));
  ASSERT_EQ(file.LevelItems.size(), 5u);
  EXPECT_EQ(file.LevelItems[2]->PuzzleItems[1].puzzle, "GOD");
  // DOG and GOD use the same letters once each, so the tray holds three letters, in the order of
  // the first word.
  EXPECT_EQ(file.LevelItems[2]->words, "DOG");
}

TEST(LevelConvertTool, TrayLettersHoldEveryLetterAsOftenAsOneWordNeedsIt) {
  auto tray = [](std::vector<std::string> words) {
    std::vector<WordPuzzleItem> items;
    for (auto& w : words) items.push_back({w, 0, 0, 0, ""});
    return LevelConvertTool::TrayLetters(items);
  };
  // Each letter gets the highest count that a single word needs, not the sum over the words. TO
  // needs one T and one O, OTTO two of each, so the tray is TTOO, with T first because TO is read
  // first.
  EXPECT_EQ(tray({"CAT", "ACT"}), "CAT");
  EXPECT_EQ(tray({"BOOK", "BOK"}), "BOOK");
  EXPECT_EQ(tray({"TO", "OTTO"}), "TTOO");  // order of first appearance
  EXPECT_EQ(tray({"ÄRA", "RAR"}), "ÄRRA");
  EXPECT_EQ(tray({}), "");
}

TEST(LevelConvertTool, BadWordEntriesAreRefused) {
  // In turn: four fields where five are needed, a row that is no number, and a column that is a
  // fraction.
  for (const char* w : {"0|2|CAT|clue", "x|2|CAT|clue|H", "0|2.5|CAT|clue|H"})
    EXPECT_THROW(LevelConvertTool::ParseWords(w), std::invalid_argument) << w;
  EXPECT_TRUE(LevelConvertTool::ParseWords("").empty());
}

TEST(LevelConvertTool, RunWritesOnceAndNeverOverwrites) {
  testing::TempResources dir;
  dir.Write("sections/section_1.json", Section({{"0|0|CAT|c|H"}}));
  auto out = dir.Root() / "levels_en.txt";
  engine::Log::SetEchoToStderr(false);
  ASSERT_TRUE(LevelConvertTool::Run(dir.Root() / "sections", out));
  auto first = engine::ReadFileText(out);
  // A second section changes what a new export would contain. Without it, an overwritten file
  // would look the same as an untouched one.
  dir.Write("sections/section_2.json", Section({{"0|0|DOG|d|H"}}));
  std::string error;
  EXPECT_FALSE(LevelConvertTool::Run(dir.Root() / "sections", out, &error));
  engine::Log::SetEchoToStderr(true);
  EXPECT_EQ(error, "Level exists. Please delete it before exporting");
  EXPECT_EQ(engine::ReadFileText(out), first);
}

}  // namespace
}  // namespace letterfall
