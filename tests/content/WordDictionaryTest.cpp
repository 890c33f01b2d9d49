/*
 * Tests the bonus-word parsers, the meaning text and the WordDictionary that loads them in the
 * background. Start begins loading and WaitForTables blocks until the tables are published; before
 * that, lookups find nothing. OnLanguageChanged begins another load, so a wait is needed after it
 * too. Language, mode, tray letters and found words reach the dictionary through hooks that read
 * the fixture's members.
 */
#include <gtest/gtest.h>

#include "ContentFixture.h"
#include "content/PartOfSpeechMeanings.h"
#include "content/WordDictionary.h"

namespace letterfall {
namespace {

// A line is the tray letters, a dash and words separated by semicolons. A line with no dash, or
// with nothing behind it, still makes a key with an empty list, so the four keys are ABCDE, XYZ,
// QRS and TUV.
TEST(BonusWordTable, NormalLines) {
  auto table = BonusWordTable::ParseNormal("ABCDE-BAD;CAB;DAB\nABCDE-ZZZ\nXYZ\nQRS-\nTUV-WORD\n");
  const auto& map = table.AllLevelBonusWord;
  EXPECT_EQ(map.at("ABCDE"), (std::vector<std::string>{"BAD", "CAB", "DAB"}));  // first line wins
  EXPECT_TRUE(map.at("XYZ").empty());
  EXPECT_TRUE(map.at("QRS").empty());
  EXPECT_EQ(map.at("TUV"), std::vector<std::string>{"WORD"});
  EXPECT_EQ(map.size(), 4u);
}

TEST(BonusWordTable, ClueLinesDropEmptyOnes) {
  // \r\n, a lone \r and \n all end a line here.
  auto table = BonusWordTable::ParseClue("CAT\r\n\r\nDOG\rAT\n");
  EXPECT_EQ(table.AllLevelBonusWord_Clue, (std::unordered_set<std::string>{"CAT", "DOG", "AT"}));
}

// The number does not restart with a new part of speech: the noun takes 1 and 2, so the verb gets
// 3.
TEST(PartOfSpeechMeanings, DescriptionNumbersEveryMeaningAcrossItems) {
  PartOfSpeechMeanings meanings;
  meanings.meaningItems = {{"n", {"a small animal", "a person"}}, {"v", {"to move"}}};
  EXPECT_EQ(meanings.Description(), "1.(n) a small animal\n\n2.(n) a person\n\n3.(v) to move\n\n");
  EXPECT_EQ(PartOfSpeechMeanings().Description(), "");
}

class WordDictionaryTest : public ::testing::Test {
 protected:
  // CAB is only in the normal English table and CAT only in the clue list, which shows which one
  // was used. ABCDE has an English and a German line with different words, so a table left over
  // from the other language would give itself away.
  void SetUp() override {
    dir_.WriteZip("Data/bonus_word.zip",
                  {{"en_bonus_words.txt", "ABCDE-BAD;CAB;DAB\nABCDE-LATER\nTRAY-\n"},
                   {"en_bonus_words_clue.txt", "AT\nCAT\r\nDOG\n"},
                   {"de_bonus_words.txt", "ABCDE-ABC\nOTHER-WORT\n"}});
    dir_.Write(
        "Data/word_meanings.json",
        R"([{"Word":"cab","PartOfSpeechMeanings":[{"PartOfSpeech":"n","MeaningList":["a taxi"]}]},
                   {"Word":"cab","PartOfSpeechMeanings":[]}])");
  }

  // The hooks capture the fixture and read its members when called, so a test changes language or
  // tray by assigning to a member. The dictionary must not outlive the fixture; the tests keep it
  // in a local variable.
  std::unique_ptr<WordDictionary> Make() {
    WordDictionaryHooks hooks;
    hooks.currentLanguage = [this] { return language_; };
    hooks.isShowClueGameMode = [this] { return clue_; };
    hooks.currentTrayLetters = [this] { return tray_; };
    hooks.loadFoundWords = [this] { return stored_; };
    hooks.saveFoundWords = [this](const std::vector<std::string>& words) {
      stored_ = words;
      ++saves_;
    };
    hooks.onBonusWordReveal = [this](const std::string& word) { revealed_.push_back(word); };
    return std::make_unique<WordDictionary>(archive_, std::move(hooks));
  }

  testing::TempResources dir_;
  engine::Resources resources_{dir_.Root()};
  ContentArchive archive_{resources_, testing::kPassword};
  LanguageType language_ = LanguageType::EN;
  bool clue_ = false;
  std::string tray_ = "ABCDE";
  std::vector<std::string> stored_;
  std::vector<std::string> revealed_;
  int saves_ = 0;
};

TEST_F(WordDictionaryTest, NothingAnswersBeforeTheTablesArePublished) {
  auto dictionary = Make();
  EXPECT_FALSE(dictionary->Match("CAB"));
  EXPECT_EQ(dictionary->BonusTable(), nullptr);
  EXPECT_EQ(dictionary->FindMeaning("cab"), nullptr);
}

TEST_F(WordDictionaryTest, MatchesBonusWordsOfTheCurrentTray) {
  auto dictionary = Make();
  dictionary->Start();
  dictionary->WaitForTables();
  EXPECT_TRUE(dictionary->Match("CAB"));
  EXPECT_TRUE(dictionary->Match("DAB"));
  EXPECT_FALSE(dictionary->Match("ABC"));
  EXPECT_FALSE(dictionary->Match("LATER"));  // the second line of a tray is ignored
  EXPECT_FALSE(dictionary->Match("cab"));    // compared exactly
  // The tray letters are asked for on each match, so a new tray needs no reload. TRAY has an empty
  // list and NOSUCHTRAY has no entry, and both simply match nothing.
  tray_ = "TRAY";
  EXPECT_FALSE(dictionary->Match("CAB"));
  tray_ = "NOSUCHTRAY";
  EXPECT_FALSE(dictionary->Match("CAB"));
}

// AT is in the clue list and is still refused for its length. CAB is refused because the normal
// table plays no part in this mode.
TEST_F(WordDictionaryTest, ClueModeUsesTheClueSetAndNeverMatchesTwoLetterWords) {
  clue_ = true;
  auto dictionary = Make();
  dictionary->Start();
  dictionary->WaitForTables();
  EXPECT_TRUE(dictionary->Match("CAT"));
  EXPECT_TRUE(dictionary->Match("DOG"));
  EXPECT_FALSE(dictionary->Match("AT"));
  EXPECT_FALSE(dictionary->Match("CAB"));
}

TEST_F(WordDictionaryTest, LanguageChangeReplacesTheBonusTable) {
  auto dictionary = Make();
  dictionary->Start();
  dictionary->WaitForTables();
  ASSERT_TRUE(dictionary->Match("CAB"));
  language_ = LanguageType::DE;
  dictionary->OnLanguageChanged();
  // Until the German table is published nothing answers, never the English words.
  EXPECT_FALSE(dictionary->Match("CAB"));
  dictionary->WaitForTables();
  EXPECT_FALSE(dictionary->Match("CAB"));  // same tray letters, earlier language
  EXPECT_TRUE(dictionary->Match("ABC"));
  // TRAY exists only in the English entry, so its absence shows that the table was replaced and
  // not merged.
  EXPECT_EQ(dictionary->BonusTable()->AllLevelBonusWord.count("TRAY"), 0u);
  // A language without a bonus entry has no bonus words at all.
  language_ = LanguageType::FR;
  dictionary->OnLanguageChanged();
  dictionary->WaitForTables();
  EXPECT_FALSE(dictionary->Match("ABC"));
}

TEST_F(WordDictionaryTest, RapidLanguageChangesPublishOnlyTheLast) {
  auto dictionary = Make();
  dictionary->Start();
  for (int i = 0; i < 20; ++i) {
    // Even rounds pick German and odd ones English, so round 19 ends on English. A German load
    // that finishes late must not replace the result of the last request.
    language_ = i % 2 ? LanguageType::EN : LanguageType::DE;
    dictionary->OnLanguageChanged();
  }
  dictionary->WaitForTables();
  EXPECT_TRUE(dictionary->Match("CAB"));  // the last change was to English
  EXPECT_FALSE(dictionary->Match("ABC"));
}

TEST_F(WordDictionaryTest, FoundWordsAreStoredAndRevealedOnce) {
  auto dictionary = Make();
  dictionary->Start();
  dictionary->WaitForTables();
  ASSERT_TRUE(dictionary->isNewMatchWord("CAB"));
  // Adding a word updates the list in memory, hands the list to the save hook and reports the word
  // to the reveal hook.
  dictionary->AddWord("CAB");
  EXPECT_FALSE(dictionary->isNewMatchWord("CAB"));
  EXPECT_EQ(stored_, std::vector<std::string>{"CAB"});
  EXPECT_EQ(revealed_, std::vector<std::string>{"CAB"});

  // Changes the stored words behind the dictionary's back. Fetching takes them over in place of
  // the list in memory, so CAB, which is not among them, counts as new again.
  stored_ = {"BAD", "DAB"};
  dictionary->FetchLastRecordBonusWord();
  EXPECT_EQ(dictionary->playerDiscoveredBonusWord(), stored_);
  EXPECT_TRUE(dictionary->isNewMatchWord("CAB"));
}

// The file holds "cab" and the lookup asks for "CAB", so the query is lowered first. The second
// "cab" entry has no meanings and would give an empty description if it replaced the first.
TEST_F(WordDictionaryTest, MeaningsAreKeyedInLowerCaseAndTheFirstEntryWins) {
  auto dictionary = Make();
  dictionary->Start();
  dictionary->WaitForTables();
  auto meaning = dictionary->FindMeaning("CAB");
  ASSERT_NE(meaning, nullptr);
  EXPECT_EQ(meaning->Description(), "1.(n) a taxi\n\n");
  EXPECT_EQ(dictionary->FindMeaning("dab"), nullptr);
}

// 20000 lines make it likely that loading is still going on when the dictionary is destroyed,
// since there is no wait after Start. The destructor has to join the workers, because they would
// otherwise go on using an object that is gone; five rounds vary the timing.
TEST_F(WordDictionaryTest, DestroyingWhileWorkersRunJoinsThem) {
  std::string big;
  for (int i = 0; i < 20000; ++i) big += "T" + std::to_string(i) + "-A;B;C\n";
  dir_.WriteZip("Data/bonus_word.zip", {{"en_bonus_words.txt", big}});
  for (int i = 0; i < 5; ++i) {
    auto dictionary = Make();
    dictionary->Start();
  }  // no crash, no leak, no race under the sanitizers
}

}  // namespace
}  // namespace letterfall
