/*
 * Turns the meanings JSON into a hash table and looks words up in it. Parse carries a JsonPath
 * down through the arrays, so each read is given the position of its item.
 */
#include "content/WordMeaningsTable.h"

#include "content/JsonFields.h"
#include "content/Utf8Text.h"

namespace letterfall {

WordMeaningsTable WordMeaningsTable::Parse(std::string_view text, std::string_view doc) {
  // Owns the memory behind the parsed elements, so it must outlive the loop.
  simdjson::dom::parser parser;
  JsonPath root;
  WordMeaningsTable table;
  size_t i = 0;
  for (auto value : json::AsArray(json::Parse(parser, text, doc), root, doc)) {
    JsonPath at = root.Item(i++);
    auto object = json::AsObject(value, at, doc);
    std::string word;
    json::Read(object, "Word", word, at, doc);
    PartOfSpeechMeanings meanings;
    json::element items;
    // A word without this list is still stored, with no meaning items.
    if (json::Find(object, "PartOfSpeechMeanings", items)) {
      JsonPath here = at.Field("PartOfSpeechMeanings");
      size_t k = 0;
      for (auto item : json::AsArray(items, here, doc)) {
        JsonPath iat = here.Item(k++);
        auto fields = json::AsObject(item, iat, doc);
        PartOfSpeechMeaningItem entry;
        json::Read(fields, "PartOfSpeech", entry.PartOfSpeech, iat, doc);
        json::Read(fields, "MeaningList", entry.MeaningList, iat, doc);
        meanings.meaningItems.push_back(std::move(entry));
      }
    }
    // The key is stored as written while Find lower-cases its query, so the file must supply
    // lower-case words.
    table.AllWordDictionary.try_emplace(std::move(word), std::move(meanings));
  }
  return table;
}

const PartOfSpeechMeanings* WordMeaningsTable::Find(std::string_view word) const {
  auto it = AllWordDictionary.find(ToLowerUtf8(word));
  return it == AllWordDictionary.end() ? nullptr : &it->second;
}

}  // namespace letterfall
