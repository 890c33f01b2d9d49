/*
 * Checks how DecryptLevelDataTool takes one named entry out of a zip held in memory. A found entry
 * gives its text, a missing one gives nothing, and an archive that cannot be read gives a
 * ContentReadError with one fixed message and a separate cause. Nearly all archives come from
 * MakeZip, which can write false headers, and the last test uses the zip program. Read fills in
 * the usual password and size cap, and ExpectReadError catches the error for inspection.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "TestZip.h"
#include "content/ContentReadError.h"
#include "content/DecryptLevelDataTool.h"

namespace letterfall {
namespace {

using testing::kPassword;
using testing::MakeZip;
using testing::ZipEntry;

std::optional<std::string> Read(const std::vector<uint8_t>& zip, const std::string& name,
                                const std::string& password = kPassword,
                                size_t cap = DecryptLevelDataTool::kMaxEntryBytes) {
  return DecryptLevelDataTool::DecryptFile(zip, name, password, cap);
}

// Runs `read` and returns the reader's error, failing the test if there is none.
template <typename F>
ContentReadError ExpectReadError(F read) {
  // Only the reader's own error is caught. An exception of another type passes through and fails
  // the test, so no library error may leak out of the reader.
  try {
    read();
  } catch (const ContentReadError& error) {
    return error;
  }
  // Recording a failure does not stop the test, so a stand-alone error is still returned for the
  // caller's checks.
  ADD_FAILURE() << "no ContentReadError";
  return ContentReadError("none");
}

TEST(DecryptLevelDataTool, ReadsTheNamedEntryStoredOrDeflatedWithOrWithoutPassword) {
  const std::string text = "{\"LevelItems\":[]} ünïcødé";
  for (bool deflate : {false, true}) {
    // Read passes the usual password in both rounds, so an archive without encryption must open
    // even when a password is given.
    for (std::string password : {std::string(kPassword), std::string()}) {
      // The wanted entry comes second, so a reader that just took the first one would return
      // "other".
      auto zip = MakeZip({{"de_levels.txt", "other", deflate}, {"en_levels.txt", text, deflate}},
                         password);
      EXPECT_EQ(Read(zip, "en_levels.txt"), text) << deflate << " '" << password << "'";
    }
  }
}

TEST(DecryptLevelDataTool, NamesCompareExactlyAndTheFirstMatchWins) {
  auto zip = MakeZip(
      {{"EN_levels.txt", "upper"}, {"en_levels.txt", "first"}, {"en_levels.txt", "second"}});
  EXPECT_EQ(Read(zip, "en_levels.txt"), "first");
  EXPECT_EQ(Read(zip, "en_levels"), std::nullopt);
}

TEST(DecryptLevelDataTool, MissingEntryGivesNothingRatherThanEmptyText) {
  auto zip = MakeZip({{"en_levels.txt", "x"}, {"empty.txt", ""}});
  EXPECT_FALSE(Read(zip, "fr_levels.txt").has_value());
  // Callers can tell an entry that exists but is empty from one that is absent, which gives no
  // value at all.
  EXPECT_EQ(Read(zip, "empty.txt"), std::string());
}

TEST(DecryptLevelDataTool, FailuresBecomeTheReadersErrorWithACause) {
  auto good = MakeZip({{"en_levels.txt", std::string(4000, 'a')}}, kPassword);
  // A zip keeps its directory at the end, so cutting off the second half removes the list of
  // entries as well as data.
  std::vector<uint8_t> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
  std::vector<uint8_t> corrupted = good;
  // The local header takes 30 bytes, the name 13 and the encryption header 12, so without extra
  // fields the data starts at offset 55 and byte 60 lies within it.
  corrupted[60] ^= 0xff;  // inside the compressed data
  auto strong = MakeZip({{"en_levels.txt", "x", false, std::nullopt, uint16_t{0x41}}}, kPassword);
  auto bzip = MakeZip({{"en_levels.txt", "x", false, std::nullopt, std::nullopt, uint16_t{99}}});
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    std::string password;
  } cases[] = {
      {"strong encryption", strong, kPassword},
      {"unknown compression", bzip, kPassword},
      {"wrong password", good, "wrong-password"},
      {"no password", good, ""},
      {"empty input", {}, kPassword},
      {"not a zip", {'h', 'e', 'l', 'l', 'o'}, kPassword},
      {"truncated", truncated, kPassword},
      {"corrupted data", corrupted, kPassword},
  };
  for (const auto& c : cases) {
    // The trace names the case when ExpectReadError itself reports a failure, as that helper does
    // not know which case is running.
    SCOPED_TRACE(c.what);
    auto error = ExpectReadError([&] { Read(c.bytes, "en_levels.txt", c.password); });
    EXPECT_STREQ(error.what(), "文件读取发生错误") << c.what;
    EXPECT_FALSE(error.Cause().empty()) << c.what;
  }
}

TEST(DecryptLevelDataTool, StopsAnEntryThatInflatesBeyondTheCap) {
  const std::string big(3 << 20, '\0');  // compresses to a few kilobytes
  // The content is 3,145,728 zero bytes and the cap 1,048,576, so reading must stop about a third
  // of the way at the latest.
  const size_t cap = 1 << 20;
  struct Case {
    const char* what;
    // Without a value the header gives the true size, which already exceeds the cap. With 10 it
    // looks harmless, so the limit must also hold for the bytes that really come out.
    std::optional<uint32_t> claimed;
  } cases[] = {{"honest header", std::nullopt}, {"header claims 10 bytes", 10u}};
  for (const auto& c : cases) {
    auto zip = MakeZip({{"en_bonus_words.txt", big, true, c.claimed}});
    auto error = ExpectReadError([&] { Read(zip, "en_bonus_words.txt", kPassword, cap); });
    EXPECT_STREQ(error.what(), "文件读取发生错误") << c.what;
  }
}

TEST(DecryptLevelDataTool, AHeaderClaimingAHugeSizeIsNeverTrustedForAllocation) {
  auto zip = MakeZip({{"en_levels.txt", "small", true, 0xfffffff0u}});
  // The real content is small: either it reads as is or the reader reports the
  // inconsistency; it never tries to allocate four gigabytes.
  try {
    auto text = Read(zip, "en_levels.txt");
    EXPECT_EQ(text, "small");
  } catch (const ContentReadError& error) {
    // A failed huge allocation would throw another type, which is not caught here and so fails the
    // test.
    EXPECT_STREQ(error.what(), "文件读取发生错误");
  }
}

// MakeZip and the reader could share a mistake about the format; an archive from an independent
// program rules that out.
TEST(DecryptLevelDataTool, ReadsArchivesMadeByInfoZip) {
  testing::TempResources dir;
  dir.Write("src/en_levels.txt", "made by zip -P\n");
  const std::string command = "cd '" + (dir.Root() / "src").string() + "' && zip -q -P " +
                              kPassword + " ../levels_word.zip en_levels.txt";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(dir.Root() / "levels_word.zip", std::ios::binary);
  // The extra parentheses keep this from being read as a function declaration.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  EXPECT_EQ(Read(bytes, "en_levels.txt"), "made by zip -P\n");
  // The password differs in its last character only. The cause can vary with a wrong password, so
  // just the fixed message is compared.
  auto error = ExpectReadError([&] { Read(bytes, "en_levels.txt", "7590317246qy"); });
  EXPECT_STREQ(error.what(), "文件读取发生错误");
}

}  // namespace
}  // namespace letterfall
