#pragma once
// The single bonus-word dictionary: answers whether a swiped word is a bonus
// word of the current level, keeps the bonus words found in the level being
// played, and holds the English meanings. Both tables are built on their own
// worker threads, each under its own lock, and published in one step when
// complete: readers on the main thread see either nothing or a whole table.
// A language change drops the bonus table at once and builds the new
// language's table from scratch. Destruction stops and joins the workers.
// Everything except the workers runs on the main thread.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "content/BonusWordTable.h"
#include "content/ContentArchive.h"
#include "content/LanguageType.h"
#include "content/WordMeaningsTable.h"

namespace letterfall {

// What the dictionary needs from the layers above it (the level in play, the
// progress store, the event hub). Any hook may be left empty.
struct WordDictionaryHooks {
  std::function<LanguageType()> currentLanguage;
  std::function<bool()> isShowClueGameMode;
  // Tray letters (`words`) of the level in play.
  std::function<std::string()> currentTrayLetters;
  // The bonus-words key of the current language and mode, as a word list.
  std::function<std::vector<std::string>()> loadFoundWords;
  // Stores the list; an empty list deletes the key.
  std::function<void(const std::vector<std::string>&)> saveFoundWords;
  std::function<void(const std::string&)> onBonusWordReveal;
};

class WordDictionary {
 public:
  static constexpr std::string_view kBonusArchive = "Data/bonus_word";
  static constexpr std::string_view kMeaningsResource = "Data/word_meanings";

  WordDictionary(const ContentArchive& archive, WordDictionaryHooks hooks);
  ~WordDictionary();
  WordDictionary(const WordDictionary&) = delete;
  WordDictionary& operator=(const WordDictionary&) = delete;

  // Reads the bonus entry of the current language and mode and the meanings
  // text, then starts both workers. An archive failure throws ContentReadError.
  void Start();
  // Drops the bonus table, reads the new language's entry and rebuilds it off
  // the main thread. The meanings are not reloaded.
  void OnLanguageChanged();

  bool Match(std::string_view word) const;
  bool Match(std::string_view word, std::string_view trayLetters) const;
  bool isNewMatchWord(std::string_view word) const;
  void AddWord(const std::string& word);
  void FetchLastRecordBonusWord();
  void SaveLastRecordBonusWord();

  // The published tables; null until their worker has finished.
  std::shared_ptr<const BonusWordTable> BonusTable() const { return bonus_.Load(); }
  std::shared_ptr<const WordMeaningsTable> MeaningsTable() const { return meanings_.Load(); }
  // The meanings of `word`, or null (also while the table is not published).
  // The pointer stays valid while the returned owner is held.
  std::shared_ptr<const PartOfSpeechMeanings> FindMeaning(std::string_view word) const;

  const std::vector<std::string>& playerDiscoveredBonusWord() const { return found_; }

  // Blocks until both workers have finished (command-line tools, benchmarks).
  void WaitForTables();

 private:
  void StartBonusWorker(std::string text, bool clue, uint64_t generation);

  const ContentArchive& archive_;
  WordDictionaryHooks hooks_;
  std::vector<std::string> found_;

  // A table pointer swapped in one step. Its own small lock is held only for
  // a copy or a swap, never while a table is built, so readers never wait for
  // a parse. Each build carries the generation it was started for; a build
  // overtaken by a later Invalidate() is never published.
  template <typename Table>
  class Published {
   public:
    std::shared_ptr<const Table> Load() const {
      std::scoped_lock lock(mutex_);
      return table_;
    }
    // Drops the table; builds started before this call will not publish.
    uint64_t Invalidate() {
      std::scoped_lock lock(mutex_);
      table_.reset();
      return ++generation_;
    }
    bool IsCurrent(uint64_t generation) const {
      std::scoped_lock lock(mutex_);
      return generation == generation_;
    }
    void Publish(std::shared_ptr<const Table> table, uint64_t generation) {
      std::scoped_lock lock(mutex_);
      if (generation == generation_) table_.swap(table);
    }

   private:
    mutable std::mutex mutex_;
    std::shared_ptr<const Table> table_;
    uint64_t generation_ = 0;
  };

  Published<BonusWordTable> bonus_;
  Published<WordMeaningsTable> meanings_;
  // Held by a worker for its whole parse, so two builds of a table never interleave.
  std::mutex bonusLock_;
  std::mutex meaningsLock_;
  engine::JThread bonusWorker_;
  engine::JThread meaningsWorker_;
};

}  // namespace letterfall
