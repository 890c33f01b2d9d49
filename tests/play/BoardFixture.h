#pragma once
// The crossword board on the puzzle core: the play fixture's run-wide objects
// and play screen, plus a LetterGridLayout of 1000 x 610 units (so the cells
// get 1000 x 600) under the play screen. Word flights, dictionary opening,
// coin sounds and the completion switch are recorded.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "PlayFixture.h"
#include "engine/Random.h"
#include "play/LetterGridLayout.h"

namespace letterfall::testing {

struct PlacedWord {
  std::string word;
  int column = 0;
  int row = 0;
  bool vertical = false;
};

inline std::shared_ptr<WordLevel> MakeBoard(int order, int rows, int columns,
                                            const std::vector<PlacedWord>& words,
                                            std::string special = {}) {
  auto level = std::make_shared<WordLevel>();
  level->order = order;
  level->rowLength = rows;
  level->columnLength = columns;
  level->specialWord = std::move(special);
  for (const auto& placed : words) {
    WordPuzzleItem item;
    item.puzzle = placed.word;
    item.column = placed.column;
    item.row = placed.row;
    item.direction = placed.vertical ? 1 : 0;
    level->PuzzleItems.push_back(item);
    level->words += placed.word;
  }
  return level;
}

// The board's word flight: the letters land at once, as after a flight.
struct InstantWordFlight : BoardWordFlight {
  explicit InstantWordFlight(GameEventController*& hub) : hub(hub) {}
  void FlyWordToCells(const std::vector<GameLetterGridCell*>& cells) override {
    for (GameLetterGridCell* cell : cells) cell->SetViewToFillLetter();
    hub->InvokeAfterAddWordAnimation();
  }
  GameEventController*& hub;
};

// The board's surroundings are the fixture's: the language, the clue
// switch and selected word as the test sets them; what the board asks of
// them is recorded.
struct BoardFixture : BoardScreen, BoardClue {
  PlayFixture play;
  engine::Random random{12345};
  LetterGridLayout* board = nullptr;
  int language = 0;
  std::vector<std::vector<std::string>> dictionaryOpened;
  std::vector<double> coinSoundDelays;
  int coinLanded = 0;
  int completeSwitches = 0;
  int clueSelected = -1;  // the clue board's selected word, clue mode only
  int clueCardUpdates = 0;
  std::vector<std::string> sounds;
  InstantWordFlight wordFlight{play.hub};
  engine::ScopedConnections connections;

  explicit BoardFixture(engine::KeyValueStore* store = nullptr) : play(store) {
    engine::Random::SetCurrent(&random);
    play.config.star_coins = 2;
  }
  ~BoardFixture() { engine::Random::SetCurrent(nullptr); }

  int LanguageType() const override { return language; }
  void PlayCoinSound(double delay) override { coinSoundDelays.push_back(delay); }
  void PlayCoinLandedSound() override { ++coinLanded; }
  void SwitchToCompleteScene() override { ++completeSwitches; }
  bool ClueMode() const override { return play.clueMode; }
  int SelectedClueIndex() const override { return clueSelected; }
  void MatchWordByOtherWay(const std::vector<std::string>&) override {}
  void UpdateClueCards() override { ++clueCardUpdates; }
  void SetDotPanelSize(float, float, float) override {}
  void CreateParticleDot(engine::Vector2, float, int) override {}
  bool Animating() const override { return false; }

  // Level 1 of the game is `level`; the play screen opens on it.
  void Open(std::shared_ptr<WordLevel> level) {
    level->order = 1;
    play.levels[0] = level;
    play.StartGame();
    play.OpenPlayScreen();
    board = MakeBoardNode(*this);
    connections += board->WordsToExplain().Connect(
        [this](const std::vector<std::string>& words) { dictionaryOpened.push_back(words); });
    board->sizeDelta = {1000, 610};
    play.world.StepFrames(1);
  }

  // A board on the fixture's puzzle core, under the play screen.
  LetterGridLayout* MakeBoardNode(BoardClue& boardClue) {
    return play.playScreen->CreateChild<LetterGridLayout>(
        *play.data, *play.hub, *play.record, *play.judge, *play.coins, wordFlight,
        LetterGridLayout::Surroundings{
            .screen = *this,
            .clue = boardClue,
            .playSound = [this](std::string_view s) { sounds.emplace_back(s); },
            .overlay = {}});
  }

  void Layout() { board->SetSubviewLayout(play.holder->currentLevel()); }

  GameLetterGridCell* Cell(int x, int y) const { return board->CellAt({x, y}); }
  const LetterGridLayout::CellList& Cells(const std::string& word) const {
    return *board->CellsOf(word);
  }
  // Letters shown of a word, '.' for hidden ones.
  std::string Shown(const std::string& word) const {
    std::string shown;
    for (auto* cell : Cells(word)) shown += cell->isReveal ? cell->Letter : ".";
    return shown;
  }
  std::vector<std::string> StarWords() const {
    std::vector<std::string> words;
    for (const auto& [word, cells] : board->LevelPuzzle_CellDictionary) {
      bool all = true;
      for (auto* cell : cells) all = all && cell->isStarWord;
      if (all) words.push_back(word);
    }
    return words;
  }
  int StarCellCount() const {
    int n = 0;
    for (const auto& [position, cell] : board->levelCellDic) n += cell->isStarWord ? 1 : 0;
    return n;
  }
  float Coins() { return play.data->CoinBalance(); }
};

}  // namespace letterfall::testing
