/*
 * Loads the two word tables on worker threads and answers the game's questions about bonus words
 * and meanings from whichever table is published. Start reads both texts on the calling thread,
 * and each worker only parses its text and publishes the result. Match asks for the game mode on
 * every call, but the parser was picked by the mode at the last OnLanguageChanged, so a change of
 * mode needs that call too. The found words are a separate list, filled through AddWord or the
 * load hook, that no worker touches.
 */
#include "content/WordDictionary.h"

#include <algorithm>

#include "content/JsonFields.h"
#include "content/Utf8Text.h"
#include "engine/Log.h"

namespace letterfall {

WordDictionary::WordDictionary(const ContentArchive& archive, WordDictionaryHooks hooks)
    : archive_(archive), hooks_(std::move(hooks)) {}

WordDictionary::~WordDictionary() {
  // jthread requests stop and joins; the workers check the stop token while parsing.
  bonusWorker_ = {};
  meaningsWorker_ = {};
}

void WordDictionary::Start() {
  auto meaningsText = archive_.Resources().ReadText(kMeaningsResource, ".json");
  if (!meaningsText)
    engine::LogWarning("meanings file not found: " + std::string(kMeaningsResource));
  OnLanguageChanged();
  meaningsWorker_ = engine::JThread(
      [this, jsonString = std::move(meaningsText).value_or(std::string())](engine::StopToken stop) {
        std::scoped_lock lock(meaningsLock_);
        if (jsonString.empty() || stop.stop_requested()) return;
        try {
          auto table = std::make_shared<const WordMeaningsTable>(
              WordMeaningsTable::Parse(jsonString, std::string(kMeaningsResource)));
          // Generation 0 is the starting value, and nothing here invalidates the meanings, so this
          // build counts as current.
          if (!stop.stop_requested()) meanings_.Publish(std::move(table), 0);
        } catch (const JsonFormatError& error) {
          engine::LogError(std::string("meanings refused: ") + error.what());
        }
      });
}

void WordDictionary::OnLanguageChanged() {
  const bool clue = hooks_.isShowClueGameMode && hooks_.isShowClueGameMode();
  const LanguageType language =
      hooks_.currentLanguage ? hooks_.currentLanguage() : LanguageType::EN;
  // Until the new table is complete nothing answers, never the previous language.
  const uint64_t generation = bonus_.Invalidate();
  // Comes after Invalidate: should the read throw, the dictionary is left without a table instead
  // of with the old one.
  auto text = archive_.ReadEntry(
      kBonusArchive,
      EntryName(clue ? "{0}_bonus_words_clue.txt" : "{0}_bonus_words.txt", language));
  if (!text) engine::LogWarning("bonus words not found for " + std::string(LanguageCode(language)));
  StartBonusWorker(std::move(text).value_or(std::string()), clue, generation);
}

void WordDictionary::StartBonusWorker(std::string text, bool clue, uint64_t generation) {
  // The new thread starts before the assignment stops and joins the old worker, so it may first
  // wait on bonusLock_ until the old parse ends.
  bonusWorker_ = engine::JThread(
      [this, generation, clue, bonusWordString = std::move(text)](engine::StopToken stop) {
        std::scoped_lock lock(bonusLock_);
        if (stop.stop_requested() || !bonus_.IsCurrent(generation)) return;
        auto table = std::make_shared<const BonusWordTable>(
            clue ? BonusWordTable::ParseClue(bonusWordString, stop)
                 : BonusWordTable::ParseNormal(bonusWordString, stop));
        // The parse may have been cut short by the stop token, so a stopped build is dropped;
        // Publish then compares the generation again under its own lock.
        if (!stop.stop_requested()) bonus_.Publish(std::move(table), generation);
      });
}

bool WordDictionary::Match(std::string_view word) const {
  std::string tray = hooks_.currentTrayLetters ? hooks_.currentTrayLetters() : std::string();
  return Match(word, tray);
}

bool WordDictionary::Match(std::string_view word, std::string_view trayLetters) const {
  auto table = bonus_.Load();
  if (!table) {
    engine::LogDebug("bonus words not ready");
    return false;
  }
  if (hooks_.isShowClueGameMode && hooks_.isShowClueGameMode()) {
    // Counts characters, not bytes: "ÄÖ" takes four bytes but is two characters, so it is refused.
    if (SplitCharacters(word).size() < 3) return false;
    return table->AllLevelBonusWord_Clue.count(std::string(word)) > 0;
  }
  // The tray string is the key exactly as passed in; letters are neither sorted nor changed in
  // case here.
  auto it = table->AllLevelBonusWord.find(std::string(trayLetters));
  if (it == table->AllLevelBonusWord.end()) {
    engine::LogDebug("no bonus words for tray " + std::string(trayLetters));
    return false;
  }
  return std::find(it->second.begin(), it->second.end(), word) != it->second.end();
}

bool WordDictionary::isNewMatchWord(std::string_view word) const {
  return std::find(found_.begin(), found_.end(), word) == found_.end();
}

// Appends without looking for a duplicate, so callers ask isNewMatchWord first. The list is saved
// before the reveal hook runs, so a listener finds the word already stored.
void WordDictionary::AddWord(const std::string& word) {
  found_.push_back(word);
  SaveLastRecordBonusWord();
  if (hooks_.onBonusWordReveal) hooks_.onBonusWordReveal(word);
}

void WordDictionary::FetchLastRecordBonusWord() {
  found_ = hooks_.loadFoundWords ? hooks_.loadFoundWords() : std::vector<std::string>();
}

void WordDictionary::SaveLastRecordBonusWord() {
  if (hooks_.saveFoundWords) hooks_.saveFoundWords(found_);
}

std::shared_ptr<const PartOfSpeechMeanings> WordDictionary::FindMeaning(
    std::string_view word) const {
  auto table = meanings_.Load();
  if (!table) return nullptr;
  const PartOfSpeechMeanings* found = table->Find(word);
  if (!found) return nullptr;
  // Points at the entry but shares ownership of the whole table, which keeps the entry alive.
  return std::shared_ptr<const PartOfSpeechMeanings>(table, found);
}

// Joins without requesting a stop, so both parses run to their end; a second call returns at once.
void WordDictionary::WaitForTables() {
  if (bonusWorker_.joinable()) bonusWorker_.join();
  if (meaningsWorker_.joinable()) meaningsWorker_.join();
}

}  // namespace letterfall
