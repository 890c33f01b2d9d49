/*
 * Walks the languages one by one and turns disagreements in their content into lines of text.
 * Control starts in CheckAll, which parses a language's level list first, because its size and
 * tray letters are what the special words, bonus words and chapters are measured against. Archive
 * entries come through Read, which reports a missing or failed one, so the calling check only has
 * to return on an empty result. Lines gather in problems_, and read failures in readErrors_ as
 * well. CheckLevel and TraySpells are static and touch none of that state.
 */
#include "content/ContentChecker.h"

#include <map>
#include <set>

#include "content/BonusWordTable.h"
#include "content/ChapterData.h"
#include "content/ContentReadError.h"
#include "content/JsonFields.h"
#include "content/LanguageService.h"
#include "content/LanguageType.h"
#include "content/LevelData.h"
#include "content/LevelFileBean.h"
#include "content/Utf8Text.h"
#include "content/WordDictionary.h"
#include "content/WordMeaningsTable.h"

namespace letterfall {

namespace {

// Keys are strings rather than chars because a letter outside ASCII takes several bytes in UTF-8.
// Case is folded first, so "Anna" counts A twice and N twice.
std::map<std::string, size_t> CountLetters(const std::string& text) {
  std::map<std::string, size_t> counts;
  for (auto& letter : SplitCharacters(ToUpperUtf8(text))) ++counts[letter];
  return counts;
}

}  // namespace

// Compares counts, not order: spare tray letters are fine, but "TEASE" fails on the tray "SEAT",
// needing E twice where the tray has one. An empty word needs nothing and passes, so callers sort
// empty words out beforehand.
bool ContentChecker::TraySpells(const std::string& trayLetters, const std::string& word) {
  auto tray = CountLetters(trayLetters);
  for (auto& [letter, need] : CountLetters(word)) {
    auto it = tray.find(letter);
    if (it == tray.end() || it->second < need) return false;
  }
  return true;
}

// Goes on after a failed check, so one level can yield several lines.
std::vector<std::string> ContentChecker::CheckLevel(const WordLevel& level, size_t position) {
  std::vector<std::string> out;
  auto problem = [&](const std::string& text) {
    out.push_back("level " + std::to_string(position + 1) + ": " + text);
  };
  // `position` counts from 0 while `order` and the reported number count from 1: position 2 must
  // have order 3 and is reported as "level 3".
  if (level.order != static_cast<int>(position + 1))
    problem("order is " + std::to_string(level.order));
  if (level.rowLength <= 0 || level.columnLength <= 0) problem("board size is not positive");
  if (level.rowLength > WordLevel::kMaxBoardSide || level.columnLength > WordLevel::kMaxBoardSide)
    problem("board of " + std::to_string(level.rowLength) + " x " +
            std::to_string(level.columnLength) + " is larger than " +
            std::to_string(WordLevel::kMaxBoardSide) + " on a side");
  if (level.PuzzleItems.size() > WordLevel::kMaxBoardWords)
    problem(std::to_string(level.PuzzleItems.size()) + " board words, more than " +
            std::to_string(WordLevel::kMaxBoardWords));
  // size() counts bytes, so a tray of non-ASCII letters reaches the limit with fewer letters than
  // an ASCII one.
  if (level.words.size() > WordLevel::kMaxTextBytes) problem("tray letters too long");
  if (level.words.empty()) problem("no tray letters");
  if (level.PuzzleItems.empty()) problem("no board words");
  // The letter first placed on each (row, column). It is shared by all words of the level, so that
  // a later word is compared with the earlier ones it crosses.
  std::map<std::pair<int, int>, std::string> cells;
  std::set<std::string> seen;
  for (const auto& item : level.PuzzleItems) {
    const std::string& word = item.puzzle;
    if (word.empty()) {
      problem("an empty board word");
      // Skipped before `seen` is touched, so two empty words are not also reported as a repeat.
      continue;
    }
    if (!seen.insert(word).second) problem("board word " + word + " appears twice");
    if (ToUpperUtf8(word) != word) problem("board word " + word + " is not upper case");
    // A bad direction does not end the word's checks: below, anything but 1 is laid out along the
    // columns like 0.
    if (item.direction != 0 && item.direction != 1)
      problem("board word " + word + " has direction " + std::to_string(item.direction));
    // Both sides are upper-cased in there, so a lower-case word is not reported again for its
    // case.
    if (!TraySpells(level.words, word))
      problem("tray letters " + level.words + " cannot spell " + word);
    // Split into letters, since a byte index would give a multi-byte letter several cells.
    auto letters = SplitCharacters(word);
    for (size_t k = 0; k < letters.size(); ++k) {
      // Direction 1 runs down and 0 runs across: from row 2, column 1, the letter k = 3 lands on
      // row 5, column 1 when down, and on row 2, column 4 when across.
      int row = item.row + (item.direction == 1 ? static_cast<int>(k) : 0);
      int column = item.column + (item.direction == 1 ? 0 : static_cast<int>(k));
      // rowLength bounds the row index, so a value of 5 allows rows 0 to 4. The break reports a
      // word once however many letters stick out; letters placed before that stay in `cells`.
      if (row < 0 || column < 0 || row >= level.rowLength || column >= level.columnLength) {
        problem("board word " + word + " leaves the board");
        break;
      }
      // try_emplace keeps a letter that is already there, so `it` shows the earlier word's letter.
      // Sharing a cell is a proper crossing when both letters are equal; the comparison is exact,
      // case included.
      auto [it, fresh] = cells.try_emplace({row, column}, letters[k]);
      if (!fresh && it->second != letters[k]) {
        problem("board word " + word + " crosses another with " + it->second + " at row " +
                std::to_string(row) + ", column " + std::to_string(column));
      }
    }
  }
  return out;
}

// With `required` false, a missing archive or entry passes silently, but a read error is still
// reported.
std::optional<std::string> ContentChecker::Read(const std::string& code, std::string_view archive,
                                                const std::string& entry, bool required) {
  if (!archive_.HasArchive(archive)) {
    if (required) Problem(code + ": archive " + std::string(archive) + " is missing");
    return std::nullopt;
  }
  try {
    auto text = archive_.ReadEntry(archive, entry);
    if (!text && required)
      Problem(code + ": " + entry + " is missing from " + std::string(archive));
    return text;
  } catch (const ContentReadError& error) {
    // Kept without the language code here, and with it in the problem line.
    readErrors_.push_back(std::string(archive) + ": " + error.Describe());
    Problem(code + ": " + std::string(archive) + ": " + error.Describe());
    return std::nullopt;
  }
}

// Returns the parsed levels even when some have problems, since the caller needs their count and
// trays. A failed read or parse gives an empty list; the later checks then compare against 0
// levels, so one broken list can bring further lines with it.
std::vector<std::shared_ptr<WordLevel>> ContentChecker::CheckLevels(const std::string& code,
                                                                    const std::string& entry) {
  auto text = Read(code, LevelData::kLevelArchive, entry);
  if (!text) return {};
  std::vector<std::shared_ptr<WordLevel>> levels;
  try {
    levels = LevelFileBean::Parse(*text, entry).LevelItems;
  } catch (const JsonFormatError& error) {
    Problem(code + ": " + error.what());
    return {};
  }
  if (levels.empty()) Problem(code + ": " + entry + " holds no levels");
  for (size_t i = 0; i < levels.size(); ++i)
    for (auto& p : CheckLevel(*levels[i], i)) Problem(code + ": " + entry + ": " + p);
  return levels;
}

void ContentChecker::CheckSpecialWords(const std::string& code, size_t levelCount) {
  LanguageType language = LanguageType::EN;
  // CheckAll made the code with LanguageCode; this turns it back into the enum value that
  // EntryName takes.
  LanguageFromCode(code, language);
  const std::string entry = EntryName("{0}_special_words.txt", language);
  auto text = Read(code, LevelData::kSpecialWordArchive, entry);
  if (!text) return;
  size_t lines = LevelData::SplitLines(*text).size();
  if (lines != levelCount)
    Problem(code + ": " + entry + " has " + std::to_string(lines) + " lines for " +
            std::to_string(levelCount) + " levels");
}

void ContentChecker::CheckChapters(const std::string& code, size_t levelCount,
                                   std::optional<size_t> clueLevelCount) {
  const std::string entry = "chapters_" + code + ".json";
  auto text = Read(code, ChapterData::kChapterArchive, entry);
  if (!text) return;
  std::vector<std::shared_ptr<WordChapter>> chapters;
  try {
    chapters = ChapterData::Parse(*text, entry);
  } catch (const JsonFormatError& error) {
    Problem(code + ": " + error.what());
    return;
  }
  // The empty() test must come first, as front() on an empty vector is undefined.
  if (chapters.empty() || chapters.front()->wordSeriesInChapter.empty())
    Problem(code + ": " + entry + ": the first chapter has no series");
  std::set<std::string> names;
  for (const auto& chapter : chapters) {
    // Names are compared across the whole chapter file.
    if (!names.insert(chapter->package_name).second)
      Problem(code + ": " + entry + ": chapter name " + chapter->package_name + " appears twice");
    for (const auto& series : chapter->wordSeriesInChapter) {
      if (series->levels <= 0)
        Problem(code + ": " + entry + ": series " + series->name + " has no levels");
      if (!ParseSeriesColor(series->fill_color) || !ParseSeriesColor(series->digit_color))
        Problem(code + ": " + entry + ": series " + series->name + " has a bad colour");
    }
  }
  // The last chapter's end level is taken as the total of all chapters, so it has to be a running
  // count, not a count within that chapter.
  int total = chapters.empty() ? 0 : chapters.back()->lastLevelAtChapter;
  if (static_cast<size_t>(total) != levelCount)
    Problem(code + ": " + entry + " covers " + std::to_string(total) +
            " levels, the level list has " + std::to_string(levelCount));
  // Only an upper limit: with 300 levels in the chapters, 120 clue levels pass and 301 do not. An
  // empty count skips the test.
  if (clueLevelCount && *clueLevelCount > static_cast<size_t>(total))
    Problem(code + ": " + entry + " covers " + std::to_string(total) +
            " levels, the clue level list has " + std::to_string(*clueLevelCount));
}

// The clue table is only tested for being empty; the normal one is matched against the trays of
// `levels`.
void ContentChecker::CheckBonus(const std::string& code, const std::string& entry, bool clue,
                                const std::vector<std::shared_ptr<WordLevel>>& levels) {
  auto text = Read(code, WordDictionary::kBonusArchive, entry);
  if (!text) return;
  if (clue) {
    auto table = BonusWordTable::ParseClue(*text);
    if (table.AllLevelBonusWord_Clue.empty()) Problem(code + ": " + entry + " holds no words");
    return;
  }
  auto table = BonusWordTable::ParseNormal(*text);
  std::set<std::string> trays;
  for (const auto& level : levels) trays.insert(level->words);
  size_t covered = 0;
  for (const auto& [tray, words] : table.AllLevelBonusWord) {
    // An exact string match: the same letters in another order count as a different tray.
    if (trays.count(tray)) ++covered;
    for (const auto& word : words) {
      if (word.empty()) {
        Problem(code + ": " + entry + ": tray " + tray + " lists an empty word");
        // TraySpells would accept an empty word, so it must not get that far.
        continue;
      }
      if (!TraySpells(tray, word))
        Problem(code + ": " + entry + ": tray " + tray + " cannot spell " + word);
    }
  }
  // One matching tray is enough. An empty level list is passed over because CheckLevels has
  // already reported why it is empty.
  if (!levels.empty() && covered == 0)
    Problem(code + ": " + entry + " has no line for any level's tray letters");
}

// The meanings are a plain resource, not an archive entry, so Read is bypassed and the missing
// file is reported here. CheckAll runs this once, outside the language loop, hence the fixed "en".
void ContentChecker::CheckMeanings() {
  auto text = archive_.Resources().ReadText(WordDictionary::kMeaningsResource, ".json");
  if (!text) {
    Problem("en: " + std::string(WordDictionary::kMeaningsResource) + ".json is missing");
    return;
  }
  try {
    auto table = WordMeaningsTable::Parse(*text);
    if (table.empty()) Problem("en: word_meanings holds no words");
    // Inside the try so that a format error in a single entry is reported like one from Parse.
    table.CheckEveryEntry();
  } catch (const JsonFormatError& error) {
    Problem(std::string("en: ") + error.what());
  }
}

void ContentChecker::CheckLocalization() {
  const auto& resources = archive_.Resources();
  auto config = resources.ReadText("LocalizationConfig", ".json");
  if (!config) {
    Problem("LocalizationConfig.json is missing");
    return;
  }
  std::vector<std::string> folders;
  try {
    folders = LanguageService::ParseLanguageConfig(*config);
  } catch (const JsonFormatError& error) {
    Problem(error.what());
    return;
  }
  if (folders.size() < static_cast<size_t>(kLanguageCount))
    Problem("LocalizationConfig names " + std::to_string(folders.size()) + " folders for " +
            std::to_string(kLanguageCount) + " languages");
  // Folder i belongs to language i. The loop ends with the shorter of the two, so surplus folders
  // are ignored and a shortage, reported above, cannot index past the end.
  for (size_t i = 0; i < folders.size() && i < static_cast<size_t>(kLanguageCount); ++i) {
    const std::string code(LanguageCode(static_cast<int>(i)));
    const std::string folder = "Localization/" + folders[i];
    auto files = resources.ListFolder(folder, ".json");
    if (files.empty()) Problem(code + ": " + folder + " has no text files");
    for (const auto& file : files) {
      auto text = resources.ReadText(folder + "/" + file, ".json");
      // The try sits inside the loop so one malformed file does not hide the others. The parsed
      // entries are dropped; only the exception matters.
      try {
        if (text) LanguageService::ParseTextFile(*text, folder + "/" + file + ".json");
      } catch (const JsonFormatError& error) {
        Problem(code + ": " + error.what());
      }
    }
  }
}

// Clears the results of an earlier run, so the checker can be used again; ReadErrors then holds
// this run's errors until the next call.
std::vector<std::string> ContentChecker::CheckAll() {
  problems_.clear();
  readErrors_.clear();
  for (int i = 0; i < kLanguageCount; ++i) {
    const auto language = static_cast<LanguageType>(i);
    const std::string code(LanguageCode(language));
    auto levels = CheckLevels(code, EntryName("{0}_levels.txt", language));
    // Stays empty except for English, the one language with a clue list here, and so switches off
    // the clue test in CheckChapters.
    std::optional<size_t> clueCount;
    if (language != LanguageType::EN) CheckSpecialWords(code, levels.size());
    CheckBonus(code, EntryName("{0}_bonus_words.txt", language), false, levels);
    if (language == LanguageType::EN) {
      auto clueLevels = CheckLevels(code, EntryName("{0}_levels_clue.txt", language));
      clueCount = clueLevels.size();
      CheckBonus(code, EntryName("{0}_bonus_words_clue.txt", language), true, clueLevels);
    }
    // Comes after both level lists because it needs both counts.
    CheckChapters(code, levels.size(), clueCount);
  }
  CheckMeanings();
  CheckLocalization();
  return problems_;
}

}  // namespace letterfall
