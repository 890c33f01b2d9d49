// The meanings table: an index of views into the parsed file, each entry read
// on first request, a damaged entry costing only its own word.
#include <gtest/gtest.h>

#include <string>

#include "content/JsonFields.h"
#include "content/WordMeaningsTable.h"
#include "engine/Log.h"

namespace letterfall {
namespace {

// Each test writes a small JSON array in memory, parses it into a table and compares lookups or
// error texts with what is expected. Entry joins its two arguments without escaping, so the word
// must hold no quotes and the meanings must already be JSON. Faults in the outer shape make Parse
// throw; faults deeper inside an entry show up later, as a null from Find with a logged error, or
// as an exception from CheckEveryEntry.
std::string Entry(const std::string& word, const std::string& meanings) {
  return R"({"Word":")" + word + R"(","PartOfSpeechMeanings":)" + meanings + "}";
}

TEST(WordMeaningsTable, FindsAnyCaseInAnUnsortedFileAndKeepsTheFirstOfARepeatedWord) {
  // Five entries, out of order: "dog" comes twice, "bare" has no meanings key and "ant" has a null
  // there, which Parse accepts too.
  const std::string text =
      "[" + Entry("dog", R"([{"PartOfSpeech":"n","MeaningList":["a pet","a wretch"]}])") + "," +
      Entry("cab", R"([{"PartOfSpeech":"n","MeaningList":["a taxi"]}])") + "," +
      Entry("dog", R"([{"PartOfSpeech":"v","MeaningList":["to follow"]}])") + "," +
      R"({"Word":"bare"},{"Word":"ant","PartOfSpeechMeanings":null})" + "]";
  auto table = WordMeaningsTable::Parse(text);
  ASSERT_EQ(table.size(), 4u);
  // "ant" stands last in the text, so the list is in word order rather than file order.
  EXPECT_EQ(table.AllWordDictionary().front().word, "ant");

  const auto* dog = table.Find("DOG");
  ASSERT_NE(dog, nullptr);
  // The numbering runs on within the part of speech, and "to follow" is absent because the second
  // "dog" entry lost.
  EXPECT_EQ(dog->Description(), "1.(n) a pet\n\n2.(n) a wretch\n\n");
  EXPECT_EQ(table.Find("dog"), dog) << "read once, then the same entry";
  ASSERT_NE(table.Find("Cab"), nullptr);
  EXPECT_EQ(table.Find("cab")->Description(), "1.(n) a taxi\n\n");
  ASSERT_NE(table.Find("bare"), nullptr);
  EXPECT_EQ(table.Find("bare")->Description(), "");
  // A prefix, a longer word and a word sorting after all the others: a near hit in the search must
  // not pass for a match.
  EXPECT_EQ(table.Find("do"), nullptr);
  EXPECT_EQ(table.Find("dogs"), nullptr);
  EXPECT_EQ(table.Find("zebra"), nullptr);
}

TEST(WordMeaningsTable, TheTableOutlivesTheTextItWasParsedFrom) {
  // Held on the heap so that reset really frees the characters; views into the caller's string
  // would dangle from then on.
  auto text = std::make_unique<std::string>(
      "[" + Entry("cab", R"([{"PartOfSpeech":"n","MeaningList":["a taxi"]}])") + "]");
  auto table = WordMeaningsTable::Parse(*text);
  text.reset();
  // Moved before any lookup, so the entry is first read through the new object and its views must
  // still hold after the move.
  auto moved = std::move(table);
  ASSERT_NE(moved.Find("cab"), nullptr);
  EXPECT_EQ(moved.Find("cab")->Description(), "1.(n) a taxi\n\n");
}

TEST(WordMeaningsTable, ADocumentOfAnotherShapeIsRefusedNamingWhere) {
  const struct {
    std::string text;
    std::string where;
  } cases[] = {
      {"", "not valid JSON"},
      {"[{\"Word\":\"cab\"", "not valid JSON"},
      {R"({"Word":"cab"})", "the root should be an array"},
      {R"([{"Word":"cab"},7])", "[1] should be an object"},
      {R"([{"Word":3}])", "[0].Word should be a string"},
      {R"([{"Word":"cab","PartOfSpeechMeanings":{}}])",
       "[0].PartOfSpeechMeanings should be an array"},
  };
  // ADD_FAILURE does not throw, so a text wrongly accepted is reported and the remaining cases
  // still run.
  for (const auto& c : cases) {
    try {
      WordMeaningsTable::Parse(c.text, "meanings");
      ADD_FAILURE() << c.text << " was accepted";
    } catch (const JsonFormatError& error) {
      EXPECT_NE(std::string(error.what()).find(c.where), std::string::npos)
          << c.text << ": " << error.what();
    }
  }
}

TEST(WordMeaningsTable, ADamagedEntryCostsOnlyItsOwnWordAndTheCheckNamesIt) {
  // Both damaged entries still hold an array under PartOfSpeechMeanings, so Parse lets them
  // through; the 5 and the 7 lie one level or more below that.
  const std::string text =
      "[" + Entry("cab", R"([{"PartOfSpeech":"n","MeaningList":["a taxi"]}])") + "," +
      Entry("dab", R"([{"PartOfSpeech":"n","MeaningList":["a touch",5]}])") + "," +
      Entry("ebb", R"([7])") + "]";
  auto table = WordMeaningsTable::Parse(text, "meanings");

  std::vector<std::string> errors;
  // Only EXPECTs follow until the observer is removed: an ASSERT would return early and leave an
  // observer that refers to the dead errors vector.
  engine::Log::SetEchoToStderr(false);
  const int observer =
      engine::Log::AddObserver([&](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Error) errors.push_back(line);
      });
  EXPECT_EQ(table.Find("dab"), nullptr);
  EXPECT_EQ(table.Find("dab"), nullptr) << "refused once, then remembered";
  EXPECT_EQ(table.Find("ebb"), nullptr);
  EXPECT_NE(table.Find("cab"), nullptr);
  engine::Log::RemoveObserver(observer);
  engine::Log::SetEchoToStderr(true);
  // Three failed lookups but two lines, since the second request for "dab" logs nothing. The size
  // must be right before the elements are indexed.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("[1].PartOfSpeechMeanings[0].MeaningList[1] should be a string"),
            std::string::npos)
      << errors[0];
  EXPECT_NE(errors[1].find("[2].PartOfSpeechMeanings[0] should be an object"), std::string::npos)
      << errors[1];

  try {
    // The check throws at "dab", the earlier of the two damaged entries, even though Find has
    // already refused it.
    table.CheckEveryEntry();
    ADD_FAILURE() << "the damaged entries passed the check";
  } catch (const JsonFormatError& error) {
    EXPECT_NE(std::string(error.what()).find("[1].PartOfSpeechMeanings"), std::string::npos)
        << error.what();
  }
}

}  // namespace
}  // namespace letterfall
