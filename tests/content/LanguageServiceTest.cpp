/*
 * Drives LanguageService from files in a temporary folder, an in-memory store and a captured log.
 * The services are built inside the tests, after SetUp has written the files, because the starting
 * language and its texts are settled at construction. From then on a language change swaps the
 * loaded texts, stores the number and raises an event. LanguageText sits on top of that event and
 * writes the new text into a label through two callbacks.
 */
#include <gtest/gtest.h>

#include "TestZip.h"
#include "content/LanguageService.h"
#include "content/LanguageText.h"
#include "engine/Log.h"
#include "engine/MemoryStore.h"

namespace letterfall {
namespace {

class LanguageServiceTest : public ::testing::Test {
 protected:
  // The data is uneven on purpose. "shared" stands in both English files with different values,
  // and "title" is in b_home for English but in a_common for German. French is in the config but
  // gets no folder, which the fallback test needs.
  void SetUp() override {
    dir_.Write("LocalizationConfig.json",
               R"({"a":"English","b":"German","c":"French","d":"Spanish","e":"Italian","f":"Dutch",
                   "g":"Danish","h":"Portuguese"})");
    dir_.Write("Localization/English/a_common.json", R"({"play":"Play","shared":"from common"})");
    dir_.Write("Localization/English/b_home.json", R"({"shared":"from home","title":"Welcome"})");
    dir_.Write("Localization/German/a_common.json", R"({"play":"Spielen","title":"Willkommen"})");
    engine::Log::SetEchoToStderr(false);
    observer_ = engine::Log::AddObserver(
        [this](engine::LogLevel, const std::string& line) { log_.push_back(line); });
  }
  void TearDown() override {
    // The observer captures this, so it must go before the fixture does; a later log line would
    // otherwise be pushed into a destroyed vector. The echo switch is static as well and is put
    // back for the tests that follow.
    engine::Log::RemoveObserver(observer_);
    engine::Log::SetEchoToStderr(true);
  }
  bool Logged(const std::string& text) const {
    for (const auto& line : log_)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  testing::TempResources dir_;
  // Declared after dir_ because its initialiser reads dir_.Root(), and members are initialised in
  // order of declaration.
  engine::Resources resources_{dir_.Root()};
  engine::MemoryStore store_;
  std::vector<std::string> log_;
  int observer_ = 0;
};

// A stored number beats coins, and coins beat the device: a German device with coins gives EN, but
// with 2 stored it gives FR. Korean falls back to EN, while Swedish and Czech are accepted
// although the config above does not list them.
TEST_F(LanguageServiceTest, FirstStartChoosesFromStoreCoinsOrDevice) {
  struct Case {
    const char* device;
    int storedLanguage;  // -1: absent
    bool hasCoins;
    LanguageType expected;
  } cases[] = {
      {"Portuguese", -1, false, LanguageType::PT}, {"Korean", -1, false, LanguageType::EN},
      {"German", -1, true, LanguageType::EN},      {"German", 2, true, LanguageType::FR},
      {"Swedish", -1, false, LanguageType::SE},    {"Czech", -1, false, LanguageType::CS},
      {"English", 99, false, LanguageType::EN},
  };
  for (const auto& c : cases) {
    engine::MemoryStore store;
    // With -1 the key is left unset instead of being stored as -1, so the absent case is really
    // absent.
    if (c.storedLanguage >= 0) store.SetInt("language", c.storedLanguage);
    if (c.hasCoins) store.SetFloat("player_own_coins", 100);
    LanguageService service(resources_, store, c.device);
    EXPECT_EQ(service.CurrentLanguage(), c.expected) << c.device;
    // The choice is written back at construction, which also replaces the unusable 99 with the
    // number of EN.
    EXPECT_EQ(store.GetInt("language", -1), static_cast<int>(c.expected)) << c.device;
    EXPECT_FALSE(service.isFirstIn());
  }
}

TEST_F(LanguageServiceTest, ChangingLanguageStoresReloadsAndNotifiesOnce) {
  LanguageService service(resources_, store_, "English");
  int raised = 0;
  auto connection = service.ChangeLanguageEvent().Connect([&] { ++raised; });
  service.SetCurrentLanguage(LanguageType::DE);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(store_.GetInt("language"), 1);
  EXPECT_EQ(service.GetLanguageName(), "de");
  EXPECT_EQ(service.GetStringByKey("play", "?"), "Spielen");
  EXPECT_EQ(service.GetStringByKey("shared", "fallback"), "fallback");  // English texts are gone
  // Setting the language that is already current raises no second event, so the count stays at 1.
  service.SetCurrentLanguage(LanguageType::DE);
  EXPECT_EQ(raised, 1);
}

TEST_F(LanguageServiceTest, FirstFileWinsADuplicateKeyAndEachFileKeepsItsOwn) {
  LanguageService service(resources_, store_, "English");
  // The files come in name order without their extension. That order decides the flat lookup:
  // a_common is read first and keeps "shared", and the log line names the later file, b_home.
  EXPECT_EQ(service.Files(), (std::vector<std::string>{"a_common", "b_home"}));
  EXPECT_EQ(service.GetStringByKey("shared", "?"), "from common");
  EXPECT_EQ(service.GetFromFile("a_common", "shared", "?"), "from common");
  EXPECT_EQ(service.GetFromFile("b_home", "shared", "?"), "from home");
  EXPECT_TRUE(Logged("Duplicate string : b_home : shared"));
}

// The three kinds of miss log different lines: the flat lookup names the language, the lookup by
// file names only the key, and an unknown file is reported by its own name. The caller's fallback
// comes back in all three.
TEST_F(LanguageServiceTest, MissingKeysGroupsAndFoldersFallBackAndLog) {
  LanguageService service(resources_, store_, "English");
  EXPECT_EQ(service.GetStringByKey("nope", "fb"), "fb");
  EXPECT_TRUE(Logged("Localization Key Not Found English : nope"));
  EXPECT_EQ(service.GetFromFile("b_home", "nope", "fb2"), "fb2");
  EXPECT_TRUE(Logged("Localization Key Not Found : nope"));
  EXPECT_EQ(service.GetFromFile("missing_group", "play", "fb3"), "fb3");
  EXPECT_TRUE(Logged("Localization File Not Found : missing_group"));
  service.SetCurrentLanguage(LanguageType::FR);  // a folder without files
  EXPECT_TRUE(Logged("Localization Files Not Found : French"));
  EXPECT_EQ(service.GetStringByKey("play", "fb4"), "fb4");
}

TEST_F(LanguageServiceTest, ATextFileWithANonTextValueIsRefusedWhole) {
  dir_.Write("Localization/English/c_bad.json", R"({"ok":"fine","count":3})");
  LanguageService service(resources_, store_, "English");
  // "ok" is a valid string, yet it is not served, because the number under "count" rejects the
  // file it shares.
  EXPECT_EQ(service.GetFromFile("c_bad", "ok", "fb"), "fb");
  EXPECT_TRUE(Logged("c_bad.json: count should be a string"));
}

TEST_F(LanguageServiceTest, LanguageTextFollowsChangesAndKeepsItsLabelAsFallback) {
  LanguageService service(resources_, store_, "English");
  std::string label = "Original";
  // Held by pointer so that it can be destroyed in mid-test while the service lives on and changes
  // language again.
  auto text = std::make_unique<LanguageText>(
      service, "a_common", "title", true,
      LanguageText::Label{[&] { return label; }, [&](const std::string& t) { label = t; }});
  text->Start();
  EXPECT_EQ(label, "ORIGINAL");  // no "title" in English a_common: the label, upper-cased
  service.SetCurrentLanguage(LanguageType::DE);
  EXPECT_EQ(label, "WILLKOMMEN");
  text.reset();
  service.SetCurrentLanguage(LanguageType::EN);  // a destroyed text is not called
  EXPECT_EQ(label, "WILLKOMMEN");
}

}  // namespace
}  // namespace letterfall
