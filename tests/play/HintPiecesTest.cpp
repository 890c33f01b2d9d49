// The stored form of hinted letters: written in board order, read back by
// position, with whatever damage the store holds skipped.
#include <gtest/gtest.h>

#include "play/HintWordPieces.h"

namespace letterfall {
namespace {

using Entries = std::vector<HintWordPieces::Entry>;

TEST(HintPieces, WritesWordsAndGroupsInOrder) {
  // Commas separate words and also the positions within a group, while bars separate the groups.
  // Group n belongs to word n, so AB has position 0 and CAT has 0 and 2.
  const Entries entries = {{"AB", {0}}, {"CAT", {0, 2}}};
  EXPECT_EQ(HintWordPieces::EncodeWords(entries), "AB,CAT");
  EXPECT_EQ(HintWordPieces::EncodePositions(entries), "0|0,2");
  EXPECT_EQ(HintWordPieces::EncodeWords({{"CAT", {1}}}), "CAT");
  EXPECT_EQ(HintWordPieces::EncodePositions({{"CAT", {1}}}), "1");
}

struct DecodeCase {
  const char* words;
  const char* positions;
  Entries expected;
};

class HintPiecesDecode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(HintPiecesDecode, ReadsBackWhatItCanAndSkipsTheRest) {
  const auto decoded = HintWordPieces::Decode(GetParam().words, GetParam().positions);
  // Stops on a wrong count, since the loop uses the same index for both lists.
  ASSERT_EQ(decoded.size(), GetParam().expected.size());
  for (size_t i = 0; i < decoded.size(); ++i) {
    EXPECT_EQ(decoded[i].word, GetParam().expected[i].word);
    EXPECT_EQ(decoded[i].positions, GetParam().expected[i].positions) << decoded[i].word;
  }
}

// In the damaged group the text, the negative number, the gap, 99999 and 65 are dropped, while 2
// and 64 stay. Decode thus limits positions to 64 and not to the word's length, so its callers
// have to check them against the word's cells. Empty input gives one entry with an empty word, not
// an empty list.
INSTANTIATE_TEST_SUITE_P(
    Cases, HintPiecesDecode,
    ::testing::Values(DecodeCase{"AB,CAT", "0|0,2", {{"AB", {0}}, {"CAT", {0, 2}}}},
                      DecodeCase{"CAT", "1", {{"CAT", {1}}}},
                      DecodeCase{"AB,CAT", "0", {{"AB", {0}}, {"CAT", {}}}},  // group missing
                      DecodeCase{"CAT", "x,-1,,2,99999,65,64", {{"CAT", {2, 64}}}},
                      DecodeCase{"", "", {{"", {}}}}));

}  // namespace
}  // namespace letterfall
