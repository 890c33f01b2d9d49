/*
 * Builds the level list in two steps: a worker reads and parses the entry into a separate Reading,
 * and FinishReading moves the result into the store. The store's own list and error text are not
 * touched by the worker, so the old list stays usable in between. CreateWordLevelArray runs both
 * steps back to back, and special words are matched to levels by line position.
 */
#include "content/LevelData.h"

#include <atomic>

#include "content/JsonFields.h"
#include "content/LevelFileBean.h"
#include "engine/Log.h"

namespace letterfall {

LevelData::LevelData(const ContentArchive& archive, std::function<LanguageType()> currentLanguage,
                     std::function<bool()> isShowClueGameMode)
    : archive_(archive),
      currentLanguage_(std::move(currentLanguage)),
      isShowClueGameMode_(std::move(isShowClueGameMode)) {}

// Shared by the store and the worker. The worker fills the plain fields without a lock, so they
// may be read only after `done` is seen as true or the worker has been joined.
struct LevelData::Reading {
  std::atomic<bool> done{false};
  std::vector<std::shared_ptr<WordLevel>> levels;
  std::string loadError;
  std::exception_ptr failure;
};

void LevelData::CreateWordLevelArray() {
  StartReading();
  FinishReading();
}

void LevelData::StartReading() {
  // An earlier reading that is still running is waited for; its result is dropped when reading_ is
  // replaced below.
  if (worker_.joinable()) worker_.join();
  // Both callbacks are asked here, on the calling thread; the worker receives only the finished
  // entry names, such as "de_levels_clue.txt" for German with clues on.
  const LanguageType language = currentLanguage_();
  const bool clue = isShowClueGameMode_ && isShowClueGameMode_();
  std::string entry = EntryName(clue ? "{0}_levels_clue.txt" : "{0}_levels.txt", language);
  std::string specialEntry =
      language != LanguageType::EN ? EntryName("{0}_special_words.txt", language) : std::string();
  reading_ = std::make_shared<Reading>();
  // The worker reads the archive, which does not change while the game runs.
  worker_ = engine::JThread([reading = reading_, &archive = archive_, entry = std::move(entry),
                             specialEntry = std::move(specialEntry)] {
    try {
      auto text = archive.ReadEntry(kLevelArchive, entry);
      if (text && !text->empty()) {
        // A malformed file becomes a loadError, while anything else is kept by the outer catch,
        // because an exception leaving a thread function would end the program. A missing or empty
        // entry gives an empty list and no error.
        try {
          reading->levels = LevelFileBean::Parse(*text, entry).LevelItems;
        } catch (const JsonFormatError& error) {
          reading->loadError = error.what();
        }
        if (reading->loadError.empty() && !specialEntry.empty()) {
          if (auto special = archive.ReadEntry(kSpecialWordArchive, specialEntry))
            ApplySpecialWords(*special, reading->levels);
        }
      }
    } catch (...) {
      reading->failure = std::current_exception();
    }
    // Must stay the last step: the release store pairs with the acquire load in ReadingDone and
    // makes the fields written before it visible there.
    reading->done.store(true, std::memory_order_release);
  });
}

bool LevelData::ReadingDone() const {
  return !reading_ || reading_->done.load(std::memory_order_acquire);
}

void LevelData::FinishReading() {
  if (!reading_) return;
  if (worker_.joinable()) worker_.join();
  // The move leaves reading_ empty, so a second call returns at once and ReadingDone reports true.
  std::shared_ptr<Reading> reading = std::move(reading_);
  // Cleared before the rethrow, so a failed read leaves an empty list instead of the previous
  // language's levels.
  levels_.clear();
  loadError_.clear();
  if (reading->failure) std::rethrow_exception(reading->failure);
  if (!reading->loadError.empty()) {
    loadError_ = reading->loadError;
    engine::LogError("level file refused: " + loadError_);
    return;
  }
  levels_ = std::move(reading->levels);
}

void LevelData::InitSpecialWord() {
  auto text = archive_.ReadEntry(kSpecialWordArchive,
                                 EntryName("{0}_special_words.txt", currentLanguage_()));
  if (!text) return;
  ApplySpecialWords(*text, levels_);
}

std::shared_ptr<WordLevel> LevelData::Level(int order) const {
  if (order < 1 || static_cast<size_t>(order) > levels_.size()) return nullptr;
  return levels_[static_cast<size_t>(order - 1)];
}

std::vector<std::string_view> LevelData::SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    // The end of the text counts as a line end, so a last line without a newline is kept. "\r\n"
    // produces an empty line between its two characters, which the length test drops.
    if (i == text.size() || text[i] == '\r' || text[i] == '\n') {
      if (i > start) lines.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return lines;
}

void LevelData::ApplySpecialWords(std::string_view text,
                                  std::vector<std::shared_ptr<WordLevel>>& levels) {
  auto lines = SplitLines(text);
  // Line n belongs to level n, and levels beyond the last line keep what they had. Blank lines
  // were dropped by SplitLines, so a level without a special word needs a line with no '-' to hold
  // its place.
  for (size_t i = 0; i < lines.size() && i < levels.size(); ++i) {
    std::string_view line = lines[i];
    auto first = line.find('-');
    if (first == std::string_view::npos) {
      levels[i]->specialWord.clear();
      continue;
    }
    std::string_view rest = line.substr(first + 1);
    // Takes the text between the first and second '-': "7-APPLE-x" gives "APPLE". With no second
    // '-', find returns npos and the rest of the line is taken.
    levels[i]->specialWord = std::string(rest.substr(0, rest.find('-')));
  }
}

}  // namespace letterfall
