#pragma once
// The puzzle core without its screens: a World with the progress store, the
// event hub, the level holder, the completion controller and the coin
// manager, plus a play-screen node holding the word record, the judge and the
// bonus button. Levels and chapters are small fixtures; the bonus dictionary
// is a table per tray. Sounds, scene switches and the screen-level standing
// handlers are recorded.
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "PlainBoardParts.h"
#include "content/ChapterData.h"
#include "content/ContentArchive.h"
#include "content/Utf8Text.h"
#include "engine/LocalClock.h"
#include "engine/MemoryStore.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "play/BonusWordBtn.h"
#include "play/CoinSoundControl.h"
#include "play/GameController.h"
#include "play/GameEventController.h"
#include "play/GameInfoHolder.h"
#include "play/MatchedWordHandler.h"
#include "play/PickedUpLetterHandler.h"
#include "progress/GameData.h"
#include "progress/PlayerCoinManager.h"
#include "services/ConfigClass.h"

namespace letterfall::testing {

// Two chapters: C1 = S1 (levels 1-3), S2 (4-10); C2 = S3 (11-20).
inline constexpr const char* kChapters =
    R"([{"package_name":"C1","chapters":[{"name":"S1","levels":3},{"name":"S2","levels":7}]},)"
    R"({"package_name":"C2","chapters":[{"name":"S3","levels":10}]}])";

// Builds a level whose items get rows 0, 1, 2 and so on in the order of the given words. The
// strings are moved out of the by-value parameters, so the caller's list is untouched.
inline std::shared_ptr<WordLevel> MakeLevel(int order, std::string tray,
                                            std::vector<std::string> words) {
  auto level = std::make_shared<WordLevel>();
  level->order = order;
  // The field called words holds the tray's letters; the answers go into PuzzleItems. The tray
  // string is also the key into bonusByTray.
  level->words = std::move(tray);
  int row = 0;
  for (auto& word : words) {
    WordPuzzleItem item;
    item.puzzle = std::move(word);
    item.row = row++;
    level->PuzzleItems.push_back(std::move(item));
  }
  return level;
}

inline std::vector<std::string> Letters(const std::string& word) { return SplitCharacters(word); }

// The bonus button's pictures: the word lands at once, coin flights are recorded.
struct RecordingBonusFlights : BonusWordFlights {
  explicit RecordingBonusFlights(std::vector<double>& coinFlights) : coinFlights(coinFlights) {}
  void FlyWordIntoButton(const std::string&, std::function<void()> landed) override { landed(); }
  void FlyCoinToCounter(double delay) override { coinFlights.push_back(delay); }
  std::vector<double>& coinFlights;
};

// The fixture's level list and chapters, in a language that never changes.
struct FixtureContent final : PlayContent {
  FixtureContent(const std::vector<std::shared_ptr<WordLevel>>& levels, ChapterData& chapters)
      : levels(levels), chapters(chapters) {}
  const std::vector<std::shared_ptr<WordLevel>>& Levels() const override { return levels; }
  ChapterData& Chapters() const override { return chapters; }
  engine::Sink<void()> LanguageChanged() override { return languageChanged.AsSink(); }
  const std::vector<std::shared_ptr<WordLevel>>& levels;
  ChapterData& chapters;
  engine::Signal<void()> languageChanged;
};

// The level's end as the fixture sets it: the clue switch; the switches
// to the completion screen are counted.
struct FixtureLevelEnd final : LevelEnd {
  FixtureLevelEnd(const bool& clueMode, int& switches) : clueMode(clueMode), switches(switches) {}
  bool ClueMode() const override { return clueMode; }
  void SwitchToCompleteScene() override { ++switches; }
  const bool& clueMode;
  int& switches;
};

struct PlayFixture {
  engine::World world;
  engine::MemoryStore memoryStore;
  engine::KeyValueStore* store;
  engine::LocalClock clock;
  engine::Resources resources{std::filesystem::path("tests/play")};
  ContentArchive archive{resources, ""};
  ChapterData chapters{archive, [] { return LanguageType::EN; }};
  std::vector<std::shared_ptr<WordLevel>> levels;
  FixtureContent content{levels, chapters};
  ConfigClass config;
  FixedProgressContext progress;  // "en"; the level counts are set at the start
  bool clueMode = false;
  bool backFromDaily = false;

  std::map<std::string, std::set<std::string>> bonusByTray;
  std::vector<std::string> foundBonus;
  // The judge's bonus words: bonusByTray for the level's letters, found in foundBonus.
  struct FixtureBonusWords final : BonusWords {
    explicit FixtureBonusWords(PlayFixture& f) : f(f) {}
    bool Match(const std::string& word) override {
      const auto& level = f.holder->currentLevel();
      auto table = f.bonusByTray.find(level ? level->words : std::string());
      return table != f.bonusByTray.end() && table->second.count(word) > 0;
    }
    bool isNewMatchWord(const std::string& word) override {
      return std::find(f.foundBonus.begin(), f.foundBonus.end(), word) == f.foundBonus.end();
    }
    void AddWord(const std::string& word) override {
      f.foundBonus.push_back(word);
      f.data->SetBonusDictionaryWordString(GameData::arrayToString(f.foundBonus));
      f.hub->BonusWordReveal();
    }
    PlayFixture& f;
  };
  FixtureBonusWords bonusWords{*this};

  std::vector<std::string> sounds;
  std::vector<std::string> calls;  // standing reactions and screen hooks, in order
  // The hub's standing reactions, recorded in `calls`.
  struct RecordedReactions final : StandingReactions {
    explicit RecordedReactions(PlayFixture& f) : f(f) {}
    void ShowBonusWordButton() override { f.calls.push_back("ShowBonusWordBtn"); }
    void GuideBonusWordReveal() override { f.calls.push_back("Guide"); }
    void OfferCoinsForHint() override { f.calls.push_back("ShowIAPView"); }
    void DisableButtonsOnGameComplete() override { f.calls.push_back("DisableButtons"); }
    void ReportHintUse() override {
      f.calls.push_back("HintReport:" + std::to_string(f.data->HintTimes()));
    }
    void SceneOnLevelCompleted() override { f.calls.push_back("SceneLevelCompleted"); }
    PlayFixture& f;
  };
  RecordedReactions standing{*this};
  int sceneSwitches = 0;
  FixtureLevelEnd levelEnd{clueMode, sceneSwitches};
  PlainBoardClue boardClue{clueMode};
  PlainBoardFill boardFill;
  int dailyStars = 0;
  std::vector<double> coinFlights;
  RecordingBonusFlights bonusFlights{coinFlights};
  float paidBonusWords = -1;

  GameData* data = nullptr;
  GameEventController* hub = nullptr;
  GameInfoHolder* holder = nullptr;
  GameController* controller = nullptr;
  PlayerCoinManager* coins = nullptr;
  engine::Node* playScreen = nullptr;
  MatchedWordHandler* record = nullptr;
  PickedUpLetterHandler* judge = nullptr;
  BonusWordBtn* bonusButton = nullptr;
  engine::ScopedConnections links;       // what the wiring connects
  engine::Node* bonusPicture = nullptr;  // the button on the screen
  CoinSoundControl* coinSounds = nullptr;

  explicit PlayFixture(engine::KeyValueStore* useStore = nullptr)
      : store(useStore ? useStore : &memoryStore) {
    config.init_coins = 100;
    config.hint_coins = 100;
    config.bonus_coins = 3;
    // The first word of a run earns 1 point; the second and later ones earn 2.
    config.brilliance_number = {1, 2};
    chapters.Replace(ChapterData::Parse(kChapters));
    // Twenty levels to match the chapters, 3 + 7 + 10. They share one tray and one set of words,
    // so a test can change the level without changing its swipes. Level n is at levels[n - 1].
    for (int order = 1; order <= 20; ++order) {
      levels.push_back(MakeLevel(order, "CATS", {"CAT", "ACT", "CATS"}));
    }
    // None of these is a board word, so a match here means a bonus word. They are in upper case
    // because the lookup compares exactly.
    bonusByTray["CATS"] = {"AT", "TA", "SAT", "ACTS", "SCAT", "CAST", "TAS", "AS"};
    // The clock starts at a fixed moment and runs on the world's time, so it moves only as frames
    // are stepped and tests do not depend on the real date.
    clock.StartAt(*engine::DateTime::FromParts(2026, 12, 23, 13, 0, 0),
                  [this] { return world.Time(); });
  }

  // The run-wide objects, then one frame so they start.
  void StartGame() {
    progress.lastLevel = chapters.TotalLevels();
    progress.levelCount = static_cast<int>(levels.size());
    data = world.Root().CreateChild<GameData>(*store, config, clock, progress);

    hub = world.Root().CreateChild<GameEventController>(standing);

    coins = world.Root().CreateChild<PlayerCoinManager>(*data, config, progress);

    holder = world.Root().CreateChild<GameInfoHolder>(*data, *hub, *coins, backFromDaily, content);
    links += holder->DailyStarDue().Connect([this] { ++dailyStars; });

    controller = world.Root().CreateChild<GameController>(
        *hub, levelEnd, [this](std::string_view s) { sounds.emplace_back(s); });
    world.StepFrames(1);
  }

  // The play screen's record, judge and bonus button.
  void OpenPlayScreen() {
    playScreen = world.Root().CreateChild<engine::Node>("PlayScreen");
    record = playScreen->CreateChild<MatchedWordHandler>(*data, *hub, *holder, *controller,
                                                         boardClue, boardFill);
    links += record->LastWordDue().Connect([this] { calls.push_back("HintLastWord"); });

    judge = playScreen->CreateChild<PickedUpLetterHandler>(
        *data, *hub, *holder, *record, bonusWords,
        [this](std::string_view s) { sounds.emplace_back(s); });

    bonusPicture = playScreen->CreateChild<engine::Node>("BonusWordButton");
    coinSounds = playScreen->CreateChild<CoinSoundControl>(PlaySound{}, [] { return false; });
    bonusButton = playScreen->CreateChild<BonusWordBtn>(*bonusPicture, foundBonus, bonusFlights,
                                                        *coinSounds, *coins);
    links += holder->BonusCreditDue().Connect([this] { bonusButton->PayBonusCredit(); });
    links += judge->onPickupExistedDictionaryWord.Connect(
        [this](const std::string& word) { bonusButton->BonusWordAlreadyExist(word); });
  }

  // Skips the tray's touch handling and hands the letters straight to the judge.
  void Swipe(const std::string& word) { judge->JudgePickedLetters(Letters(word)); }
  // What the word flight does when its last letter lands.
  void Land() { hub->InvokeAfterAddWordAnimation(); }
  // For words that should be finished at once. Level completion hangs on the landing event, so
  // Swipe alone does not bring it about.
  void SwipeAndLand(const std::string& word) {
    Swipe(word);
    Land();
  }
  // Calling back() on an empty vector is undefined, hence the check. An empty result means that no
  // sound was played.
  std::string LastSound() const { return sounds.empty() ? std::string() : sounds.back(); }
  // Compares the whole entry, so a hint report has to be asked for with its number.
  bool Called(const std::string& name) const {
    return std::find(calls.begin(), calls.end(), name) != calls.end();
  }
};

}  // namespace letterfall::testing
