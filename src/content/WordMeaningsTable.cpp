/*
 * Turns the meanings JSON into a sorted index of words and reads the meanings of a word on demand.
 * Parse builds the index and sizes a cache with one slot per index position; Find does a binary
 * search, then fills the slot through ReadEntry under the cache lock. Both lean on the index
 * keeping its order and size once Parse returns.
 */
#include "content/WordMeaningsTable.h"

#include <algorithm>

#include "content/JsonFields.h"
#include "content/Utf8Text.h"
#include "engine/Log.h"

namespace letterfall {

namespace {

std::unique_ptr<PartOfSpeechMeanings> ReadMeanings(const WordMeaningsTable::Entry& entry,
                                                   std::string_view doc) {
  auto meanings = std::make_unique<PartOfSpeechMeanings>();
  // A word listed without the field gets an object with no items, so Find returns a non-null
  // pointer for it.
  if (!entry.hasMeanings) return meanings;
  const JsonPath root;
  const JsonPath word = root.Item(entry.position);
  const JsonPath here = word.Field("PartOfSpeechMeanings");
  size_t k = 0;
  for (auto item : entry.meanings) {
    const JsonPath at = here.Item(k++);
    auto fields = json::AsObject(item, at, doc);
    PartOfSpeechMeaningItem read;
    json::Read(fields, "PartOfSpeech", read.PartOfSpeech, at, doc);
    json::Read(fields, "MeaningList", read.MeaningList, at, doc);
    meanings->meaningItems.push_back(std::move(read));
  }
  return meanings;
}

}  // namespace

WordMeaningsTable WordMeaningsTable::Parse(std::string_view text, std::string_view doc) {
  WordMeaningsTable table;
  table.documentName_ = std::string(doc);
  table.document_ = std::make_unique<simdjson::dom::document>();
  const JsonPath root;
  auto& index = table.index_;
  auto entries = json::AsArray(json::ParseInto(*table.document_, text, doc), root, doc);
  index.reserve(entries.size());
  for (auto value : entries) {
    const JsonPath at = root.Item(index.size());
    Entry entry;
    // The place in the file, kept through the sort below so that error messages still point at the
    // right element.
    entry.position = index.size();
    json::FirstOnly first;
    for (auto field : json::AsObject(value, at, doc)) {
      // A null field counts as absent, and skipping it before Take leaves room for a later field
      // of the same name.
      if (field.value.is_null()) continue;
      if (field.key == "Word" && first.Take(0)) {
        entry.word = json::AsStringView(field.value, at.Field(field.key), doc);
      } else if (field.key == "PartOfSpeechMeanings" && first.Take(1)) {
        entry.meanings = json::AsArray(field.value, at.Field(field.key), doc);
        entry.hasMeanings = true;
      }
    }
    index.push_back(entry);
  }
  // The shipped file is written in order; sort only one that is not, keeping
  // the first of a repeated word.
  auto byWord = [](const Entry& a, const Entry& b) { return a.word < b.word; };
  if (!std::is_sorted(index.begin(), index.end(), byWord))
    std::stable_sort(index.begin(), index.end(), byWord);
  // Equal words are neighbours by now, in file order. For "b", "a", "b" the sort gives a(1), b(0),
  // b(2), and b(2) is dropped.
  index.erase(std::unique(index.begin(), index.end(),
                          [](const Entry& a, const Entry& b) { return a.word == b.word; }),
              index.end());
  // Sized only after duplicates are gone, so slots match index positions. It sits on the heap
  // because a mutex can't be moved and the table is.
  table.read_ = std::make_unique<ReadCache>();
  table.read_->entries.resize(index.size());
  table.read_->refused.resize(index.size());
  return table;
}

// The caller must hold the cache lock. A throw happens before the assignment, so the slot stays
// empty.
const PartOfSpeechMeanings& WordMeaningsTable::ReadEntry(size_t at) const {
  auto& entry = read_->entries[at];
  if (!entry) entry = ReadMeanings(index_[at], documentName_);
  return *entry;
}

const PartOfSpeechMeanings* WordMeaningsTable::Find(std::string_view word) const {
  const std::string key = ToLowerUtf8(word);
  auto it = std::lower_bound(index_.begin(), index_.end(), std::string_view(key),
                             [](const Entry& entry, std::string_view w) { return entry.word < w; });
  if (it == index_.end() || it->word != key) return nullptr;
  const size_t at = static_cast<size_t>(it - index_.begin());
  std::scoped_lock lock(read_->lock);
  if (read_->refused[at]) return nullptr;
  try {
    // The object has its own heap allocation that is never replaced once read, so the pointer
    // remains good after the lock is released.
    return &ReadEntry(at);
  } catch (const JsonFormatError& error) {
    // Remembered so that later lookups neither read the entry again nor repeat the log line.
    read_->refused[at] = true;
    engine::LogError("meanings of \"" + key + "\" refused: " + error.what());
    return nullptr;
  }
}

// Lets the exception out and marks nothing as refused; entries read before it stay in the cache.
void WordMeaningsTable::CheckEveryEntry() const {
  std::scoped_lock lock(read_->lock);
  for (size_t at = 0; at < index_.size(); ++at) ReadEntry(at);
}

}  // namespace letterfall
