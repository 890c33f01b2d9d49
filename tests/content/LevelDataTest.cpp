/*
 * Checks how level lists are read from the archives and what each kind of failure leaves behind.
 * LevelData asks its callbacks for the language and clue mode, forms the entry name, has the text
 * parsed by LevelFileBean and, outside English, lays the special words over the levels by
 * position. This can run in one call or be split into StartReading and FinishReading. A missing
 * entry gives an empty list, a malformed one also a LoadError, and a wrong password an exception.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ContentFixture.h"
#include "content/ContentReadError.h"
#include "content/JsonFields.h"
#include "content/LanguageType.h"
#include "content/LevelData.h"
#include "content/LevelFileBean.h"
#include "engine/Log.h"

namespace letterfall {
namespace {

using testing::LevelFile;
using testing::TaggedLevelFile;
using testing::TempResources;

TEST(LanguageType, CodesAndEntryNames) {
  struct Case {
    int value;
    const char* code;
  } cases[] = {{0, "en"},  {1, "de"},  {6, "da"},  {9, "se"},  {10, "cs"},
               {12, "jp"}, {15, "ru"}, {-1, "en"}, {16, "en"}, {1000, "en"}};
  // The codes become part of the entry names in the archives, so a changed code would make its
  // files impossible to find. Numbers outside the known languages, here -1, 16 and 1000, fall back
  // to en.
  for (const auto& c : cases) EXPECT_EQ(LanguageCode(c.value), c.code) << c.value;
  EXPECT_EQ(EntryName("{0}_levels_clue.txt", LanguageType::EN), "en_levels_clue.txt");
  EXPECT_EQ(EntryName("chapters_{0}.json", LanguageType::NO), "chapters_no.json");
}

class LevelDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each entry holds a word that names it, and the level counts differ between the languages (1,
    // 3 and 2), so the tests can tell from either one which file was read.
    dir_.WriteZip("Data/levels_word.zip", {{"en_levels.txt", TaggedLevelFile("ENNORMAL")},
                                           {"en_levels_clue.txt", TaggedLevelFile("ENCLUE")},
                                           {"de_levels.txt", TaggedLevelFile("DENORMAL", 3)},
                                           {"fr_levels.txt", TaggedLevelFile("FRNORMAL", 2)}});
    dir_.WriteZip("Data/special_words.zip",
                  {{"de_special_words.txt", "x-EINS\r\n\r\nx-ZWEI-DREI\n"},
                   {"en_special_words.txt", "x-NEVER"}});
  }

  // The callbacks copy their argument, because they are called after this function has returned
  // and its parameters are gone.
  LevelData Store(LanguageType language, bool clue) {
    return LevelData(
        archive_, [language] { return language; }, [clue] { return clue; });
  }

  TempResources dir_;
  engine::Resources resources_{dir_.Root()};
  ContentArchive archive_{resources_, testing::kPassword};
};

TEST_F(LevelDataTest, ChoosesTheEntryByLanguageAndClueMode) {
  struct Case {
    LanguageType language;
    bool clue;
    const char* word;
    size_t count;
  } cases[] = {
      {LanguageType::EN, false, "ENNORMAL", 1},
      {LanguageType::EN, true, "ENCLUE", 1},
      {LanguageType::DE, false, "DENORMAL", 3},
      // The clue switch is only asked; the owner passes false outside English,
      // but a store asked for clue in German reads "de_levels_clue.txt": missing.
      {LanguageType::DE, true, nullptr, 0},
  };
  // ASSERT guards the size because the next line indexes the list. The last case expects an empty
  // list and has no word to compare.
  for (const auto& c : cases) {
    auto store = Store(c.language, c.clue);
    store.CreateWordLevelArray();
    ASSERT_EQ(store.allLevelsData().size(), c.count) << LanguageCode(c.language) << c.clue;
    if (c.word) EXPECT_EQ(store.allLevelsData()[0]->PuzzleItems.at(0).puzzle, c.word);
  }
}

TEST_F(LevelDataTest, MissingEntryGivesAnEmptyListWithoutError) {
  auto store = Store(LanguageType::RU, false);
  EXPECT_NO_THROW(store.CreateWordLevelArray());
  EXPECT_TRUE(store.allLevelsData().empty());
  // An absent entry is not treated as an error: LoadError stays empty, unlike for a file that
  // exists but cannot be parsed.
  EXPECT_TRUE(store.LoadError().empty());
}

TEST_F(LevelDataTest, WrongPasswordRaisesTheReadersError) {
  // The archive file is the same as in the other tests and only the password differs. The store
  // lets the reader's exception through, so callers of CreateWordLevelArray must be ready for it.
  ContentArchive wrong(resources_, "not-the-password");
  LevelData store(
      wrong, [] { return LanguageType::EN; }, [] { return false; });
  try {
    store.CreateWordLevelArray();
    FAIL() << "no error";
  } catch (const ContentReadError& error) {
    EXPECT_STREQ(error.what(), "文件读取发生错误");
  }
}

// The start-up reads the list on a worker: the language is the one asked at
// the start, and the list on show stays until the new one is installed.
TEST_F(LevelDataTest, AListReadOnAWorkerReplacesTheOldOneWhenInstalled) {
  LanguageType language = LanguageType::EN;
  // The language is captured by reference, so the test can change the answer while the store
  // lives.
  LevelData store(
      archive_, [&language] { return language; }, [] { return false; });
  store.CreateWordLevelArray();
  language = LanguageType::DE;
  store.StartReading();
  // The store must have asked for the language before this line. A later call from the worker
  // would race with this write and could read FR, which would give 2 levels and not the 3 German
  // ones.
  language = LanguageType::FR;
  // Still the single English level: the new list is not shown before FinishReading installs it, so
  // code that uses the old list is not disturbed.
  EXPECT_EQ(store.allLevelsData().size(), 1u);
  store.FinishReading();
  EXPECT_TRUE(store.ReadingDone());
  ASSERT_EQ(store.allLevelsData().size(), 3u);
  EXPECT_EQ(store.allLevelsData()[0]->specialWord, "EINS");
}

TEST_F(LevelDataTest, SpecialWordsApplyOutsideEnglishOnly) {
  auto german = Store(LanguageType::DE, false);
  german.CreateWordLevelArray();
  ASSERT_EQ(german.allLevelsData().size(), 3u);
  // The German text has the lines x-EINS, an empty one and x-ZWEI-DREI. The empty line takes no
  // level, so ZWEI goes to the second level, and of its three pieces only the middle one is used.
  EXPECT_EQ(german.allLevelsData()[0]->specialWord, "EINS");
  EXPECT_EQ(german.allLevelsData()[1]->specialWord, "ZWEI");  // the empty line is skipped
  EXPECT_EQ(german.allLevelsData()[2]->specialWord, "");      // fewer lines than levels

  dir_.WriteZip("Data/levels_word.zip",
                {{"en_levels.txt", LevelFile({{"AB", 1, 2, {{"AB", 0, 0, 0}}, "OWN"}})}});
  // The English archive has a special-words entry with NEVER in its first line. Seeing OWN from
  // the level file proves that the entry is not applied.
  auto english = Store(LanguageType::EN, false);
  english.CreateWordLevelArray();
  EXPECT_EQ(english.allLevelsData()[0]->specialWord, "OWN");
}

TEST(SpecialWords, LinesAndPieces) {
  struct Case {
    const char* text;
    std::vector<std::string> expected;  // special word per level after applying
  } cases[] = {
      {"a-ONE\nb-TWO", {"ONE", "TWO", "keep"}},  // fewer lines: the rest keep theirs
      {"a-ONE\nb-TWO\nc-THREE\nd-FOUR", {"ONE", "TWO", "THREE"}},  // surplus ignored
      {"a-ONE-EXTRA", {"ONE", "keep", "keep"}},                    // three pieces: the second
      {"nodash\nb-TWO", {"", "TWO", "keep"}},                      // no second piece: empty
      {"\n\r\na-ONE\r\rb-TWO\n", {"ONE", "TWO", "keep"}},          // empty lines dropped
      {"a-\nb-TWO", {"", "TWO", "keep"}},
      {"", {"keep", "keep", "keep"}},
  };
  for (const auto& c : cases) {
    std::vector<std::shared_ptr<WordLevel>> levels;
    // The start value keep separates two outcomes: a level without a line keeps its word, while a
    // line without a second piece sets it to an empty string.
    for (int i = 0; i < 3; ++i) {
      levels.push_back(std::make_shared<WordLevel>());
      levels.back()->specialWord = "keep";
    }
    // Both line-break characters separate lines, alone or paired. The text with \r\r between ONE
    // and TWO therefore has an empty line in the middle, which is dropped, and TWO still reaches
    // the second level.
    LevelData::ApplySpecialWords(c.text, levels);
    for (size_t i = 0; i < 3; ++i)
      EXPECT_EQ(levels[i]->specialWord, c.expected[i]) << c.text << " " << i;
  }
}

TEST_F(LevelDataTest, RebuildKeepsTheListObjectAndOldRecordsStayWithTheirHolders) {
  LanguageType language = LanguageType::DE;
  LevelData store(
      archive_, [&] { return language; }, [] { return false; });
  store.CreateWordLevelArray();
  // The reference is taken once and used again after the rebuild, so CreateWordLevelArray has to
  // refill the same list object. The copied pointer held keeps its old German record alive after
  // the list has let it go.
  const auto& list = store.allLevelsData();
  auto held = list[0];
  language = LanguageType::FR;
  store.CreateWordLevelArray();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->PuzzleItems[0].puzzle, "FRNORMAL");
  EXPECT_EQ(list[1]->order, 2);
  EXPECT_EQ(held->PuzzleItems[0].puzzle, "DENORMAL");
}

TEST(LevelFileBean, FieldsByNameDefaultsAndTypeErrors) {
  // Unknown keys at the root and inside a level are skipped. Missing numbers read as 0 and missing
  // texts as empty, and direction 1 means vertical.
  auto bean = LevelFileBean::Parse(
      R"({"extra":1,"LevelItems":[{"words":"TAC","order":1,"unknown":[1,2],
          "PuzzleItems":[{"puzzle":"CAT","row":2,"column":1,"direction":1}]}]})");
  ASSERT_EQ(bean.LevelItems.size(), 1u);
  const auto& level = *bean.LevelItems[0];
  EXPECT_EQ(level.words, "TAC");
  EXPECT_EQ(level.rowLength, 0);
  EXPECT_EQ(level.specialWord, "");
  EXPECT_EQ(level.PuzzleItems[0].Direction(), PuzzleDirection::Vertical);
  EXPECT_EQ(level.PuzzleItems[0].wordclue, "");
  EXPECT_TRUE(LevelFileBean::Parse("{}").LevelItems.empty());

  struct Bad {
    const char* text;
    const char* field;
  } bad[] = {
      {R"({"LevelItems":[{"order":"1"}]})", "LevelItems[0].order"},
      {R"({"LevelItems":[{},{"PuzzleItems":[{"row":1.5}]}]})", "LevelItems[1].PuzzleItems[0].row"},
      {R"({"LevelItems":{"a":1}})", "LevelItems"},
      {R"({"LevelItems":[{"order":99999999999}]})", "LevelItems[0].order"},
      {R"([1,2])", "the root"},
      {R"({"LevelItems":[)", "not valid JSON"},
      {"", "not valid JSON"},
  };
  // The message has to give the path to the bad field, with indexes from 0: the fraction in the
  // second level is reported under LevelItems[1]. The order 99999999999 is refused because it
  // exceeds a 32-bit int, whose largest value is 2147483647. The file name passed to Parse must
  // appear as well.
  for (const auto& b : bad) {
    try {
      LevelFileBean::Parse(b.text, "en_levels.txt");
      // ADD_FAILURE records the miss and lets the loop go on, so one accepted text does not hide
      // the results of the others.
      ADD_FAILURE() << b.text;
    } catch (const JsonFormatError& error) {
      EXPECT_NE(std::string(error.what()).find(b.field), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find("en_levels.txt"), std::string::npos);
    }
  }
}

// A hostile or broken record must not stall a level start with a huge board.
TEST(LevelFileBean, RecordsBeyondTheBoundsAreRefusedByField) {
  std::string manyWords = R"({"LevelItems":[{"PuzzleItems":[)";
  // The loop runs from 0 to 60 inclusive and so writes 61 words, which is more than one level may
  // have.
  for (int i = 0; i <= 60; ++i) manyWords += std::string(i ? "," : "") + R"({"puzzle":"A"})";
  manyWords += "]}]}";
  const std::pair<std::string, std::string> bad[] = {
      {R"({"LevelItems":[{"rowLength":100000,"columnLength":100000}]})", "LevelItems[0].rowLength"},
      {R"({"LevelItems":[{"rowLength":5,"columnLength":-1}]})", "LevelItems[0].columnLength"},
      {R"({"LevelItems":[{"PuzzleItems":[{"puzzle":"CAT","row":41}]}]})",
       "LevelItems[0].PuzzleItems[0].row"},
      {R"({"LevelItems":[{"words":")" + std::string(200, 'A') + R"("}]})", "LevelItems[0].words"},
      {manyWords, "LevelItems[0].PuzzleItems"},
  };
  // Where both lengths are too large the first one, rowLength, is reported. A row of 41 is just
  // past the bound of 40, and a negative length is refused like one that is too large.
  for (const auto& [text, field] : bad) {
    try {
      LevelFileBean::Parse(text, "en_levels.txt");
      ADD_FAILURE() << field;
    } catch (const JsonFormatError& error) {
      EXPECT_NE(std::string(error.what()).find(field), std::string::npos) << error.what();
    }
  }
  auto level = LevelFileBean::Parse(R"({"LevelItems":[{"rowLength":40,"columnLength":40}]})");
  EXPECT_EQ(level.LevelItems[0]->rowLength, 40) << "the bound itself is allowed";

  // The null for words is accepted without an error. Of the repeated keys, order keeps 3 and not
  // 4, and row keeps 1 and not 9.
  auto repeated = LevelFileBean::Parse(
      R"({"LevelItems":[{"order":3,"words":null,"order":4,"PuzzleItems":[{"row":1,"row":9}]}]})");
  EXPECT_EQ(repeated.LevelItems[0]->order, 3) << "the first of a repeated key counts";
  EXPECT_EQ(repeated.LevelItems[0]->PuzzleItems[0].row, 1);
}

TEST_F(LevelDataTest, AMalformedLevelFileLeavesTheListEmptyAndSaysWhy) {
  dir_.WriteZip("Data/levels_word.zip", {{"en_levels.txt", R"({"LevelItems":[{"order":"one"}]})"}});
  engine::Log::SetEchoToStderr(false);
  auto store = Store(LanguageType::EN, false);
  store.CreateWordLevelArray();
  // Switched back before the checks, since the setting is global and this fixture has no TearDown
  // that would restore it.
  engine::Log::SetEchoToStderr(true);
  EXPECT_TRUE(store.allLevelsData().empty());
  // LoadError carries the same field path as the parser's exception. The exception itself does not
  // reach the caller, who has to look at LoadError to tell a broken file from a missing one.
  EXPECT_NE(store.LoadError().find("LevelItems[0].order"), std::string::npos);
}

// A build that ships each entry as an archive of its own (the browser's),
// fetched only when read: the whole archive wins where it is shipped, and a
// language whose entry archive cannot be had reads as missing.
TEST(LevelDataEntryArchives, EachEntryReadsFromItsOwnArchiveFetchedOnFirstRead) {
  TempResources dir;
  struct Fetcher : engine::ResourceFetcher {
    const TempResources& dir;
    std::vector<std::string> asked;
    explicit Fetcher(const TempResources& d) : dir(d) {}
    bool Fetch(const std::string& file) override {
      // Refused requests are recorded too, so the list shows what was asked for and not just what
      // was delivered.
      asked.push_back(file);
      // German is the only entry this fetcher can deliver. French is refused, and its read has to
      // end in an empty list.
      if (file != "Data/levels_word/de_levels.txt.zip") return false;
      // The file is written to the place where the resources look for it, and true tells them to
      // look there again.
      dir.WriteZip(file, {{"de_levels.txt", TaggedLevelFile("FETCHED", 2)}});
      return true;
    }
  } fetcher(dir);
  dir.WriteZip("Data/levels_word/en_levels.txt.zip", {{"en_levels.txt", TaggedLevelFile("ENOWN")}});
  engine::Resources resources(dir.Root());
  resources.SetFetcher(&fetcher);
  ContentArchive archive(resources, testing::kPassword);
  // Each call builds a new store, so a repeated read cannot be answered from the list of an
  // earlier one and has to go back to the archive.
  auto read = [&](LanguageType language) {
    LevelData store(
        archive, [language] { return language; }, [] { return false; });
    store.CreateWordLevelArray();
    return store.allLevelsData().empty() ? std::string()
                                         : store.allLevelsData()[0]->PuzzleItems.at(0).puzzle;
  };
  engine::Log::SetEchoToStderr(false);
  EXPECT_EQ(read(LanguageType::EN), "ENOWN");
  // The whole archive is tried first and is missing on disk, hence the one request. The entry's
  // own archive is already there for English and needs no fetching.
  EXPECT_EQ(fetcher.asked, std::vector<std::string>{"Data/levels_word.zip"});
  EXPECT_EQ(read(LanguageType::DE), "FETCHED");
  EXPECT_EQ(read(LanguageType::DE), "FETCHED");  // fetched once, then read where it landed
  // Two German reads must lead to one request for this file. Counting a single name keeps other
  // requests, such as those for the whole archive, out of the result.
  EXPECT_EQ(
      std::count(fetcher.asked.begin(), fetcher.asked.end(), "Data/levels_word/de_levels.txt.zip"),
      1);
  EXPECT_EQ(read(LanguageType::FR), "");
  dir.WriteZip("Data/levels_word.zip", {{"en_levels.txt", TaggedLevelFile("WHOLE")}});
  // The English entry archive still exists, yet WHOLE is read. The whole archive is therefore
  // looked for again on each read, and its earlier absence is not remembered.
  EXPECT_EQ(read(LanguageType::EN), "WHOLE");
  engine::Log::SetEchoToStderr(true);
}

}  // namespace
}  // namespace letterfall
