// The `letterfall content` commands, run as a player's tools would run them,
// on archives made by Info-ZIP (`zip -P`), not by our own writer.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "ContentFixture.h"
#include "content/LanguageType.h"

namespace letterfall {
namespace {

using testing::ChapterFile;
using testing::LevelFile;
using testing::TempResources;

// A status of -1 stands for a run without a normal exit code, so it cannot be mistaken for a code
// the tests expect.
struct CommandRun {
  int status = -1;
  std::string out;
  std::string err;
};

class ContentCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The program takes the archive password from this file, so it must agree with the one Zip
    // uses by default.
    dir_.Write("assets/settings.json", R"({"archive_password": "7590317246qx"})");
    // Level 1: tray "OOBK" spells BOOK (two O keys); level 2 crosses CAT and ACT.
    Zip("levels_word",
        {{"en_levels.txt", LevelFile({{"OOBK", 1, 4, {{"BOOK", 0, 0, 0}}},
                                      {"TAC", 3, 3, {{"CAT", 0, 0, 0}, {"ACT", 0, 1, 1}}}})},
         {"en_levels_clue.txt", LevelFile({{"TAC", 1, 3, {{"CAT", 0, 0, 0}}}})},
         {"de_levels.txt", LevelFile({{"AB", 1, 2, {{"AB", 0, 0, 0}}}})}});
    // Each line belongs to one level in order, and the part after the dash is the special word.
    // The single German level therefore gets AB.
    Zip("special_words", {{"de_special_words.txt", "x-AB\n"}});
    // The quotes in the chapter name force the printed JSON to escape them. Two series of one
    // level each put levels 1 and 2 in different series.
    Zip("chapters", {{"chapters_en.json", ChapterFile({{"Start \"quoted\"", {1, 1}}})},
                     {"chapters_de.json", ChapterFile({{"Anfang", {1}}})}});
    // The normal lists tie bonus words to tray letters, written before the dash, while the clue
    // list has bare words, one to a line.
    Zip("bonus_word", {{"en_bonus_words.txt", "OOBK-BOO;KOB\nTAC-TA\n"},
                       {"en_bonus_words_clue.txt", "AT\nTAC\n"},
                       {"de_bonus_words.txt", "AB-BA\n"}});
    dir_.Write(
        "assets/Data/word_meanings.json",
        R"([{"Word":"book","PartOfSpeechMeanings":[{"PartOfSpeech":"n","MeaningList":["pages","a record"]},
                                                          {"PartOfSpeech":"v","MeaningList":["to reserve"]}]}])");
  }

  // Packs text entries into assets/Data/<name>.zip with Info-ZIP and the archive password.
  void Zip(const std::string& name, const std::vector<std::pair<std::string, std::string>>& entries,
           const std::string& password = testing::kPassword) {
    // Each archive has its own source folder, and zip runs inside it so that the entry names carry
    // no folder part.
    const auto src = dir_.Root() / ("src_" + name);
    std::string files;
    for (const auto& [entry, text] : entries) {
      dir_.Write("src_" + name + "/" + entry, text);
      files += " '" + entry + "'";
    }
    auto zip = dir_.Root() / "assets" / "Data" / (name + ".zip");
    std::filesystem::create_directories(zip.parent_path());
    // The zip tool adds to an archive that already exists. Without this removal, a test that packs
    // the same name again would keep the entries from SetUp.
    std::filesystem::remove(zip);
    std::string command =
        "cd '" + src.string() + "' && zip -q -P '" + password + "' '" + zip.string() + "'" + files;
    // A failed assertion here leaves only this helper; the calling test is marked as failed but
    // carries on.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }

  // Runs the built program through the shell with the given arguments. Standard output comes back
  // through the pipe and standard error goes to a file, so tests can check the two apart. The
  // arguments are pasted in as shell text, so paths in them need quotes.
  CommandRun Letterfall(const std::string& args) {
    auto errFile = dir_.Root() / "stderr.txt";
    std::string command = std::string(LETTERFALL_BINARY) + " " + args + " --data-dir '" +
                          (dir_.Root() / "data").string() + "' 2>'" + errFile.string() + "'";
    CommandRun run;
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 4096> buffer;
    size_t got;
    // The output may be longer than the buffer or arrive in pieces, so reading goes on until
    // nothing more comes.
    while ((got = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
      run.out.append(buffer.data(), got);
    // Closing the pipe waits for the program to finish, so the error file is complete when it is
    // read below. The exit code has a meaning only after a normal exit.
    int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(errFile);
    run.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
    return run;
  }
  std::string Resources() const {
    return "--resources '" + (dir_.Root() / "assets").string() + "'";
  }

  TempResources dir_;
};

TEST_F(ContentCommandsTest, LevelsPrintsOneObjectPerLevelWithItsSeriesAndChapter) {
  auto run = Letterfall("content levels --lang en " + Resources());
  ASSERT_EQ(run.status, 0) << run.err;
  // The whole output is compared, so key order, the empty specialWord and the newline after each
  // object are all part of the format that callers can rely on.
  EXPECT_EQ(
      run.out,
      R"({"order":1,"words":"OOBK","rowLength":1,"columnLength":4,"specialWord":"","series":"Series 1","chapter":"Start \"quoted\"","PuzzleItems":[{"puzzle":"BOOK","row":0,"column":0,"direction":0,"wordclue":"clue of BOOK"}]})"
      "\n"
      R"({"order":2,"words":"TAC","rowLength":3,"columnLength":3,"specialWord":"","series":"Series 2","chapter":"Start \"quoted\"","PuzzleItems":[{"puzzle":"CAT","row":0,"column":0,"direction":0,"wordclue":"clue of CAT"},{"puzzle":"ACT","row":0,"column":1,"direction":1,"wordclue":"clue of ACT"}]})"
      "\n");
  // Here the options come before the command, which must work as well. TAC has one row in the clue
  // file but three in the normal one, so rowLength shows which file was read.
  auto clue = Letterfall(Resources() + " content levels --clue --lang en");
  ASSERT_EQ(clue.status, 0) << clue.err;
  EXPECT_NE(clue.out.find(R"("words":"TAC","rowLength":1)"), std::string::npos) << clue.out;
  auto german = Letterfall("content levels --lang de " + Resources());
  EXPECT_NE(german.out.find(R"("specialWord":"AB","series":"Series 1","chapter":"Anfang")"),
            std::string::npos)
      << german.out;
}

TEST_F(ContentCommandsTest, ChaptersPrintsOneObjectPerSeries) {
  auto run = Letterfall("content chapters --lang en " + Resources());
  ASSERT_EQ(run.status, 0) << run.err;
  // Both lines repeat the chapter's range, 1 to 2, while each series has its own range of one
  // level. The chapter index counts from 0, the levels from 1.
  EXPECT_EQ(
      run.out,
      R"({"chapter":"Start \"quoted\"","chapterIndex":0,"firstLevelAtChapter":1,"lastLevelAtChapter":2,"series":"Series 1","firstLevelAtSet":1,"lastLevelAtSet":1,"levels":1,"fill_color":"FFFFFF","digit_color":"3A7BD5","bgimg":"bg1"})"
      "\n"
      R"({"chapter":"Start \"quoted\"","chapterIndex":0,"firstLevelAtChapter":1,"lastLevelAtChapter":2,"series":"Series 2","firstLevelAtSet":2,"lastLevelAtSet":2,"levels":1,"fill_color":"FFFFFF","digit_color":"3A7BD5","bgimg":"bg2"})"
      "\n");
}

TEST_F(ContentCommandsTest, MatchJudgesBoardBonusAndOtherWords) {
  auto run = Letterfall("content match --lang en --level 1 BOOK BOO kob TA NOPE " + Resources());
  ASSERT_EQ(run.status, 0) << run.err;
  // BOOK is on the board of level 1. BOO and KOB are bonus words for its tray OOBK, and case is
  // ignored in matching though the word is printed as typed. TA is a bonus word only for the tray
  // TAC, so it does not count here.
  EXPECT_EQ(run.out, "BOOK level\nBOO bonus\nkob bonus\nTA none\nNOPE none\n");
  auto clue = Letterfall("content match --lang en --clue --level 1 CAT TAC AT " + Resources());
  ASSERT_EQ(clue.status, 0) << clue.err;
  // TAC counts although the clue list names no tray. AT is in that list too, so only its length
  // can rule it out.
  EXPECT_EQ(clue.out,
            "CAT level\nTAC bonus\nAT none\n");  // two-letter words never match in clue mode
  // The list ends at level 2, so 9 is well-formed but has no level: that is a failure with exit
  // code 1, not a usage error.
  auto beyond = Letterfall("content match --lang en --level 9 CAT " + Resources());
  EXPECT_EQ(beyond.status, 1);
}

TEST_F(ContentCommandsTest, MeaningPrintsTheNumberedDescription) {
  auto run = Letterfall(Resources() + " content meaning BOOK");
  ASSERT_EQ(run.status, 0) << run.err;
  // Numbers run on across parts of speech, so the verb meaning is 3 and not 1. The entry is stored
  // as "book", so the lookup of BOOK also shows that case does not matter.
  EXPECT_EQ(run.out, "1.(n) pages\n\n2.(n) a record\n\n3.(v) to reserve\n\n");
  EXPECT_EQ(Letterfall(Resources() + " content meaning NOSUCHWORD").status, 1);
}

TEST_F(ContentCommandsTest, AnUnreadableArchiveExitsOneWithTheReadersErrorAndCause) {
  // Only the level archive gets a different password. The chapters command fails too, although its
  // own archive is unchanged, because it also depends on the level list.
  Zip("levels_word", {{"en_levels.txt", "{}"}}, "another-password");
  for (const char* command : {"content levels --lang en", "content chapters --lang en",
                              "content match --lang en --level 1 A"}) {
    auto run = Letterfall(std::string(command) + " " + Resources());
    EXPECT_EQ(run.status, 1) << command;
    const std::string prefix = "文件读取发生错误: ";
    size_t at = run.err.find(prefix);
    // This must stop the test when the prefix is absent, since its position is used below to cut
    // out the cause up to the end of the line.
    ASSERT_NE(at, std::string::npos) << command << ": " << run.err;
    // The cause follows: usually the wrong password; one key in 256 passes the
    // encryption header's check byte, and then the data fails its CRC.
    std::string cause =
        run.err.substr(at + prefix.size(), run.err.find('\n', at) - at - prefix.size());
    EXPECT_TRUE(cause.find("password") != std::string::npos ||
                cause.find("CRC") != std::string::npos ||
                cause.find("ompress") != std::string::npos)
        << command << ": " << run.err;
  }
  auto check = Letterfall("content check " + Resources());
  EXPECT_EQ(check.status, 1);
  EXPECT_NE(check.err.find("文件读取发生错误: "), std::string::npos) << check.err;
}

TEST_F(ContentCommandsTest, UnknownOptionsAndCommandsAreUsageErrors) {
  // Code 2 means the command line itself is wrong: an unknown option, an unknown command, no
  // command, no language, or a language that does not exist. The resources are valid, so nothing
  // else can cause it.
  for (const char* args : {"content levels --lang en --bogus", "content frobnicate", "content",
                           "content levels", "content levels --lang xx"}) {
    auto run = Letterfall(std::string(args) + " " + Resources());
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_NE(run.err.find("usage: letterfall content"), std::string::npos) << args;
  }
}

TEST_F(ContentCommandsTest, CheckListsEveryProblemOfEveryLanguage) {
  // A sound English set, then faults a checker must see.
  Zip("levels_word",
      {{"en_levels.txt", LevelFile({{"OBK", 1, 4, {{"BOOK", 0, 0, 0}}},
                                    {"TACX", 3, 3, {{"CAT", 0, 0, 0}, {"TAX", 0, 1, 1}}},
                                    {"AB", 1, 1, {{"AB", 0, 0, 0}, {"AB", 0, 0, 0}}}})}});
  // BOOOK needs three O keys and the tray OOBK has two. The levels above use the trays OBK, TACX
  // and AB, so no level can ever use this line.
  Zip("bonus_word", {{"en_bonus_words.txt", "OOBK-BOOK;BOOOK\n"}});
  auto run = Letterfall("content check " + Resources());
  EXPECT_EQ(run.status, 1);
  // OBK has one O where BOOK needs two. TAX runs down from column 1, where CAT already has its A,
  // so its T clashes. AB needs two columns on a board with one. Packing levels_word again dropped
  // the clue and German files, so those count as missing and the German special word has no level
  // left. The chapters still cover two levels against three in the list.
  for (const char* expected : {
           "en: en_levels.txt: level 1: tray letters OBK cannot spell BOOK",
           "en: en_levels.txt: level 2: board word TAX crosses another with A at row 0, column 1",
           "en: en_levels.txt: level 3: board word AB leaves the board",
           "en: en_levels.txt: level 3: board word AB appears twice",
           "en: en_levels_clue.txt is missing from Data/levels_word",
           "en: chapters_en.json covers 2 levels, the level list has 3",
           "en: en_bonus_words.txt: tray OOBK cannot spell BOOOK",
           "en: en_bonus_words.txt has no line for any level's tray letters",
           "de: de_levels.txt is missing from Data/levels_word",
           "de: de_special_words.txt has 1 lines for 0 levels",
           "fr: fr_levels.txt is missing from Data/levels_word",
           "LocalizationConfig.json is missing",
           "Data/ws_config.json is missing",
       }) {
    EXPECT_NE(run.out.find(expected), std::string::npos) << expected << "\n" << run.out;
  }
  // The leading newline requires the summary to begin a line of its own after at least one earlier
  // line.
  EXPECT_NE(run.out.find("\ncontent check: "), std::string::npos) << run.out;
}

TEST_F(ContentCommandsTest, ConvertWritesTheLevelFileOnce) {
  // The fields between the bars are row, column, word, clue and direction, where H becomes
  // direction 0; r and c become the board's rows and columns.
  dir_.Write("sections/section_1.json",
             R"({"Sections":[{"Sets":[{"Levels":[{"r":1,"c":4,"w":"0|0|BOOK|read it|H"}]}]}]})");
  const std::string out = (dir_.Root() / "levels_en.txt").string();
  const std::string args = "content convert --sections '" + (dir_.Root() / "sections").string() +
                           "' --out '" + out + "'";
  ASSERT_EQ(Letterfall(args).status, 0);
  std::ifstream in(out);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(
      text,
      R"({"LevelItems":[{"words":"BOOK","rowLength":1,"columnLength":4,"order":1,"PuzzleItems":[{"puzzle":"BOOK","row":0,"column":0,"direction":0,"wordclue":"read it"}]}]})");
  // The output file now exists, so the same command must fail and ask for it to be deleted.
  auto again = Letterfall(args);
  EXPECT_EQ(again.status, 1);
  EXPECT_NE(again.err.find("Level exists. Please delete it before exporting"), std::string::npos);
}

}  // namespace
}  // namespace letterfall
