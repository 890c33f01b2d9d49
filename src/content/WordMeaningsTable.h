#pragma once
// The meanings dictionary ("Data/word_meanings"): word → its meanings, as
// published by the meanings worker.
//
// The file holds some 13 000 words and 44 000 meanings, of which a player
// opens a handful. So the table keeps the parsed document and an index of
// views into it, and reads a word's meanings into strings the first time they
// are asked for. Building the index checks the document's shape down to each
// entry's word; an entry's meanings are checked when they are read, so one
// damaged entry costs that word its meanings (with a log line), not the rest.
#include <simdjson.h>

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "content/PartOfSpeechMeanings.h"

namespace letterfall {

class WordMeaningsTable {
 public:
  struct Entry {
    std::string_view word;          // as spelled in the file (lower case)
    simdjson::dom::array meanings;  // its "PartOfSpeechMeanings" when present
    bool hasMeanings = false;
    size_t position = 0;  // in the file's array, for messages
  };

  // A JSON array of {"Word", "PartOfSpeechMeanings": [{"PartOfSpeech", "MeaningList"}]};
  // a document of another shape throws JsonFormatError naming `document`.
  // A repeated word keeps its first entry.
  static WordMeaningsTable Parse(std::string_view text,
                                 std::string_view document = "word_meanings");

  // The meanings of `word` (any case), or null when it has none or they are
  // damaged. The result lives as long as the table.
  const PartOfSpeechMeanings* Find(std::string_view word) const;

  // Reads every entry's meanings; the first damaged one throws JsonFormatError.
  // For content checks, which must see the whole file.
  void CheckEveryEntry() const;

  // Every word once, in byte order.
  const std::vector<Entry>& AllWordDictionary() const { return index_; }
  size_t size() const { return index_.size(); }
  bool empty() const { return index_.empty(); }

 private:
  WordMeaningsTable() = default;
  // The entry's meanings, read once; throws JsonFormatError when damaged.
  const PartOfSpeechMeanings& ReadEntry(size_t at) const;

  std::string documentName_;
  // The parsed document the index points into; held by pointer so that the
  // views survive a move of the table.
  std::unique_ptr<simdjson::dom::document> document_;
  std::vector<Entry> index_;
  // Entries already read, by index position; a damaged one stays empty and refused.
  struct ReadCache {
    std::mutex lock;
    std::vector<std::unique_ptr<PartOfSpeechMeanings>> entries;
    std::vector<bool> refused;
  };
  std::unique_ptr<ReadCache> read_;
};

}  // namespace letterfall
