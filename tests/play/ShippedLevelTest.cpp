// Plays the first shipped English level through the puzzle rules alone (the
// words reach the judge as a swipe hands them over), on the real SQLite store,
// then reads the store file with SQL.
#include <gtest/gtest.h>
#include <simdjson.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "NoStandingReactions.h"
#include "PlayFixture.h"
#include "content/ContentStores.h"
#include "content/Utf8Text.h"
#include "engine/LocalClock.h"
#include "engine/Resources.h"
#include "engine/SqliteStore.h"
#include "engine/World.h"
#include "play/BonusWordBtn.h"
#include "play/CoinSoundControl.h"
#include "play/GameController.h"
#include "play/GameEventController.h"
#include "play/GameInfoHolder.h"
#include "play/MatchedWordHandler.h"
#include "play/PickedUpLetterHandler.h"
#include "play/PuzzleHooks.h"
#include "progress/GameData.h"
#include "progress/PlayerCoinManager.h"
#include "services/ConfigClass.h"

namespace letterfall {
namespace {

namespace fs = std::filesystem;

// One row of the prefs table, read back with SQL.
struct Row {
  // The stored type's name, such as "int" or "float", kept apart from the value so that a test can
  // check both.
  std::string kind;
  std::string value;
};

// Reads through a connection of its own, so it sees what has reached the file and not what the
// store holds in memory. An empty result means either that the file could not be opened or that
// the key has no row, so a check for absence means something only once another key has been read
// successfully.
std::optional<Row> ReadRow(const fs::path& file, const std::string& key) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    // SQLite usually hands out a handle even when opening fails, and that handle has to be closed
    // too.
    sqlite3_close(db);
    return std::nullopt;
  }
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "SELECT kind, CAST(value AS TEXT) FROM prefs WHERE key = ?1", -1,
                     &statement, nullptr);
  sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  std::optional<Row> row;
  if (sqlite3_step(statement) == SQLITE_ROW) {
    // The column pointers belong to the statement, so both texts are copied into strings before it
    // is finalized.
    row = Row{reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
              reinterpret_cast<const char*>(sqlite3_column_text(statement, 1))};
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return row;
}

// The archive password setting of the shipped resources.
std::string ArchivePassword(const fs::path& assets) {
  auto text = engine::ReadFileText(assets / "settings.json");
  if (!text) return {};
  simdjson::dom::parser parser;
  simdjson::dom::element root;
  std::string_view value;
  // Each get returns an error code that is true on failure, and the second is tried only if
  // parsing succeeded. Unreadable text, an absent setting and one that is not a string all give an
  // empty result.
  if (parser.parse(*text).get(root) || root["archive_password"].get_string().get(value)) return {};
  // The view points into the parser's memory, which ends with this function, so the text is copied
  // out.
  return std::string(value);
}

class ShippedLevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping here keeps the test body from running, but TearDown still runs; the path is then
    // empty and nothing is deleted.
    if (!fs::exists(fs::path(LETTERFALL_SOURCE_DIR) / "assets" / "Data" / "levels_word.zip")) {
      GTEST_SKIP() << "no shipped levels";
    }
    // The process id keeps test processes running at the same time out of each other's store.
    // Removing the folder first clears anything left by an earlier process that had the same id.
    dataDir_ = fs::temp_directory_path() / ("letterfall-shipped-" + std::to_string(getpid()));
    fs::remove_all(dataDir_);
    fs::create_directories(dataDir_);
  }
  void TearDown() override {
    if (!dataDir_.empty()) fs::remove_all(dataDir_);
  }
  fs::path dataDir_;
};

// Plays level `order` of the shipped English levels as the newest level; 0
// picks the first level whose tray has bonus words.
void PlayShippedLevel(const fs::path& dataDir, int order) {
  const fs::path assets = fs::path(LETTERFALL_SOURCE_DIR) / "assets";

  engine::World world;
  engine::LocalClock clock;
  // The clock starts at a fixed moment and advances with the world's time, so the outcome does not
  // depend on the day the test runs.
  clock.StartAt(*engine::DateTime::FromParts(2026, 12, 23, 13, 0, 0), [&] { return world.Time(); });
  engine::Resources resources(assets);
  const std::string password = ArchivePassword(assets);
  auto store = std::make_unique<engine::SqliteStore>(dataDir);
  const ConfigClass config =
      ConfigClass::Parse(*resources.ReadText("Data/ws_config", ".json"), "ws_config");

  ContentStores content(
      resources, password, *store, "English", [] { return false; }, PuzzleHooks::ForDictionary());
  content.Load();
  // The bonus table is read below, both to pick a level and to list its words, so loading has to
  // be finished first.
  content.Dictionary().WaitForTables();
  ASSERT_FALSE(content.Levels().allLevelsData().empty());
  if (order == 0) {
    const auto table = content.Dictionary().BonusTable();
    ASSERT_TRUE(table);
    for (const auto& candidate : content.Levels().allLevelsData()) {
      // The table is keyed by the level's tray letters. A level whose entry is there but empty is
      // passed over as well; if none fits, order stays 0 and the assertion after the loop stops
      // the test.
      auto found = table->AllLevelBonusWord.find(candidate->words);
      if (found != table->AllLevelBonusWord.end() && !found->second.empty()) {
        order = candidate->order;
        break;
      }
    }
    ASSERT_GT(order, 0) << "no shipped level has bonus words";
  }
  // Both keys are written before GameData and the holder are created, so these start on the chosen
  // level. Equal values make it the newest unlocked level, which is why finishing it must move
  // both on by one.
  store->SetInt("last_playing_order", order);
  store->SetInt("current_unlock_level", order);

  FixedProgressContext progress;
  progress.language = std::string(content.Language().GetLanguageName());
  progress.lastLevel = content.Chapters().TotalLevels();
  progress.levelCount = static_cast<int>(content.Levels().allLevelsData().size());
  GameData* data = world.Root().CreateChild<GameData>(*store, config, clock, progress);
  testing::NoStandingReactions standing;
  auto* hub = world.Root().CreateChild<GameEventController>(standing);
  auto* coins = world.Root().CreateChild<PlayerCoinManager>(*data, config, progress);
  const bool backFromDaily = false;
  StoredPlayContent playContent(content);
  auto* holder =
      world.Root().CreateChild<GameInfoHolder>(*data, *hub, *coins, backFromDaily, playContent);
  std::vector<std::string> sounds;
  int completionScreens = 0;
  const bool clueMode = false;
  testing::FixtureLevelEnd end(clueMode, completionScreens);
  auto* controller = world.Root().CreateChild<GameController>(
      *hub, end, [&](std::string_view s) { sounds.emplace_back(s); });
  world.StepFrames(1);
  ASSERT_EQ(holder->currentLevel()->order, order);
  // A copy, because finishing the level advances the progress while the loop below is still
  // walking through its items.
  const WordLevel level = *holder->currentLevel();

  auto* screen = world.Root().CreateChild<engine::Node>("PlayScreen");
  content.Dictionary().FetchLastRecordBonusWord();
  testing::PlainBoardClue plain;
  testing::PlainBoardFill unfilled;
  auto* record =
      screen->CreateChild<MatchedWordHandler>(*data, *hub, *holder, *controller, plain, unfilled);
  DictionaryBonusWords dictionaryBonus(content.Dictionary());
  auto* judge = screen->CreateChild<PickedUpLetterHandler>(
      *data, *hub, *holder, *record, dictionaryBonus,
      [&](std::string_view s) { sounds.emplace_back(s); });
  std::vector<double> coinFlights;
  testing::RecordingBonusFlights flights(coinFlights);
  auto* picture = screen->CreateChild<engine::Node>("BonusWordButton");
  // The empty sound function keeps coin sounds out of the recorded list, so the last entry there
  // comes from the judge or the game controller.
  auto* coinSounds = screen->CreateChild<CoinSoundControl>(PlaySound{}, [] { return false; });
  auto* bonusButton = screen->CreateChild<BonusWordBtn>(
      *picture, content.Dictionary().playerDiscoveredBonusWord(), flights, *coinSounds, *coins);
  // Links the holder's signal to the button, so the credit for bonus words is started by the
  // game's own flow and not by the test.
  auto bonusCredit = holder->BonusCreditDue().Connect([&] { bonusButton->PayBonusCredit(); });
  world.StepSeconds(0.5);

  // The tray's bonus words first (all new), then every board word in board order.
  std::vector<std::string> bonusWords;
  // With no table or no entry for this tray the list stays empty, and the balance is then expected
  // not to change.
  if (auto table = content.Dictionary().BonusTable()) {
    auto found = table->AllLevelBonusWord.find(level.words);
    if (found != table->AllLevelBonusWord.end()) bonusWords = found->second;
  }
  const float startCoins = data->CoinBalance();
  int expectedPoints = 0;
  int combo = 0;
  // Works out the expected points independently of the game. Each word in an unbroken run earns
  // the next entry of the list, and once the list is used up its last entry repeats: with three
  // entries, the fifth word takes index min(4, 2) = 2. The list needs at least one entry. Bonus
  // and board words share one run, so the order of the two loops matters to the sum.
  auto earn = [&] {
    ++combo;
    const auto& points = config.brilliance_number;
    expectedPoints += points[std::min<size_t>(combo - 1, points.size() - 1)];
  };
  for (const std::string& word : bonusWords) {
    // The word is lowered and then split by character, not by byte, so a letter of several bytes
    // stays whole.
    judge->JudgePickedLetters(SplitCharacters(ToLowerUtf8(word)));
    earn();
  }
  for (const WordPuzzleItem& item : level.PuzzleItems) {
    judge->JudgePickedLetters(SplitCharacters(ToLowerUtf8(item.puzzle)));
    earn();
    // No flying-word controller exists in this world, so the test itself sends the signal that
    // normally ends a word's flight.
    hub->InvokeAfterAddWordAnimation();  // the word's letters have landed
  }
  EXPECT_TRUE(record->levelCompleted());
  EXPECT_EQ(sounds.back(), "win");
  // The completion screen opens after a delay, not in the call that judged the last word.
  world.StepSeconds(0.6);
  EXPECT_EQ(completionScreens, 1);

  // What the completion screen does next: pay the bonus words, bank the points.
  bonusButton->DeliverBonusCredit();
  world.StepSeconds(1.5);
  // Moves the level's points into the lasting total; the two keys for points in play must read 0
  // afterwards.
  data->UpdateBrilliancePointAfterPlayingANewLevel();

  // The store is still open when the file is read, so the checks also show that changes are
  // written without waiting for it to close.
  const fs::path file = store->FilePath();
  auto unlock = ReadRow(file, "current_unlock_level");
  auto last = ReadRow(file, "last_playing_order");
  ASSERT_TRUE(unlock && last);
  EXPECT_EQ(unlock->kind, "int");
  EXPECT_EQ(unlock->value, std::to_string(order + 1));
  EXPECT_EQ(last->value, std::to_string(order + 1));
  for (const char* key :
       {"matched_level_word", "bonus_Dictionary_Word", "save_hint_word", "hint_word_index"}) {
    // The level's record must be gone as rows; a row with an empty value would fail here.
    EXPECT_FALSE(ReadRow(file, key)) << key;
  }
  auto points = ReadRow(file, "brilliance_point");
  ASSERT_TRUE(points);
  EXPECT_EQ(points->value, std::to_string(expectedPoints));
  EXPECT_EQ(ReadRow(file, "playing_Game_Brilliance_Point_Key")->value, "0");
  EXPECT_EQ(ReadRow(file, "temp_Playing_BrilliancePointKey")->value, "0");
  auto balance = ReadRow(file, "player_own_coins");
  ASSERT_TRUE(balance);
  EXPECT_EQ(balance->kind, "float");
  // Each bonus word pays bonus_coins once: two words must leave the starting balance plus twice
  // that amount, and board words add nothing.
  EXPECT_DOUBLE_EQ(std::stod(balance->value),
                   startCoins + config.bonus_coins * static_cast<float>(bonusWords.size()));
  EXPECT_FLOAT_EQ(startCoins, config.init_coins);
  EXPECT_EQ(ReadRow(file, "Complete_Game_Count")->value, "1");
}

TEST_F(ShippedLevelTest, FirstEnglishLevelAdvancesProgressAndClearsItsRecord) {
  // The level is named directly, so this test also holds if its tray has no bonus words.
  PlayShippedLevel(dataDir_, 1);
}

TEST_F(ShippedLevelTest, LevelWithBonusWordsPaysThemAfterCompletion) {
  // Passing 0 makes the helper search for a level with bonus words, so the payment is checked with
  // at least one word.
  PlayShippedLevel(dataDir_, 0);
}

}  // namespace
}  // namespace letterfall
