/*
 * Draws one cell of the level grid and starts its level on a tap. The parts are built once in the
 * constructor; setView may then be called again and again, each time storing the level, choosing a
 * look from the saved progress and handing over to the matching setViewFor method. Those methods
 * rely on data, wordsetForView and look being set already. Play passes the stored level, series
 * and chapter to the shared GameInfoHolder before it asks for the play scene. Appear and Disappear
 * share one tween, so the later call takes over from the earlier.
 */
#include "progression/LevelSelectCell.h"

#include <algorithm>

#include "content/Utf8Text.h"
#include "engine/Palette.h"
#include "engine/RoundPositionCalculator.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "play/GameInfoHolder.h"
#include "presentation/AFXButton.h"
#include "progress/GameData.h"
#include "screens/ApplicationSceneManager.h"

namespace letterfall {

namespace {
const engine::Color kShadow = engine::palette::kShadow;
}

LevelSelectCell::LevelSelectCell(const ScreensContext* context)
    : Node("LevelCell"), context_(context) {
  SetSize({250, 250});
  Build();
}

// With unlock level 12, order 13 is locked, 12 is playing and 11 is completed. Once all levels are
// complete, 12 counts as completed too.
LevelCellLook LevelSelectCell::LookFor(int unlockLevel, int order, bool allLevelsComplete) {
  if (unlockLevel < order) return LevelCellLook::Locked;
  if (!allLevelsComplete && order >= unlockLevel) return LevelCellLook::Playing;
  return LevelCellLook::Completed;
}

// The size drops by 1.2 for each letter above three. Seven letters give 44 - 4.8 = 39.2, so 39,
// while playing, and 31.2, so 31, when completed. Nine letters while playing in clue mode count as
// seven and also give 39.
int LevelSelectCell::LetterFontSize(LevelCellLook look, int letters, bool clueMode) {
  if (look == LevelCellLook::Playing) {
    int n = clueMode ? std::min(letters, kClueLetters) : letters;
    return static_cast<int>(44 - 1.2 * (n - 3));
  }
  return static_cast<int>(36 - 1.2 * (letters - 3));
}

std::vector<std::string> LevelSelectCell::ShownLetters(const std::string& words, bool clueMode) {
  // Splits into characters, not bytes, so a letter of several bytes takes one slot.
  std::vector<std::string> letters = SplitCharacters(words);
  if (clueMode && letters.size() > kClueLetters) letters.resize(kClueLetters);
  return letters;
}

void LevelSelectCell::Build() {
  bgImageShadow = CreateChild<engine::Circle>("Shadow", engine::Paint::Solid(kShadow));
  bgImageShadow->softness = 12;
  animateRing = CreateChild<engine::Ring>("Ring", engine::Paint::Solid(engine::Color::White()), 8);
  animateRing->SetSize({270, 270});
  bgImage = CreateChild<engine::Circle>("Circle");
  bgImage->touchable = true;
  // Connected here, once per cell, and not in setView, where each reuse would add another handler
  // and one tap would call Play several times.
  bgImage->onClick.Connect([this](const engine::PointerEvent&) { Play(); }).Release();
  bgImage->CreateChild<AFXButton>(UIAFX::play_click);  // a tap starts the level
  // The labels are made up front and reused; letters beyond the ninth have no slot and are not
  // drawn.
  for (int i = 0; i < kLetterSlots; ++i) {
    auto* letter = bgImage->CreateChild<engine::Label>("Letter" + std::to_string(i));
    letter->SetSize({60, 60});
    alphabetText.push_back(letter);
  }
  levelIndexText = bgImage->CreateChild<engine::Label>("Number");
  levelIndexText->style.face = engine::FontFace::Display;
}

void LevelSelectCell::setView(std::shared_ptr<WordLevel> level, std::shared_ptr<WordSeries> series,
                              int idxAtSet) {
  data = std::move(level);
  wordsetForView = std::move(series);
  indexAtSet = idxAtSet;
  if (!data || !wordsetForView) return;
  // idxAtSet counts from the series' first level: index 2 in a series starting at 21 shows 23.
  int number = idxAtSet + wordsetForView->firstLevelAtSet;
  SetName("LevelCell_" + std::to_string(number));
  bgImage->SetName("Level_" + std::to_string(number));
  levelIndexText->text = std::to_string(number);
  // A digit colour that cannot be parsed falls back to white. The playing look later replaces it
  // with black, since its circle is white.
  levelIndexText->style.color =
      ParseSeriesColor(wordsetForView->digit_color).value_or(engine::Color::White());
  // Clears what an earlier look may have left on a reused cell. The playing and completed looks
  // switch touch back on, and the locked look leaves it off.
  animateRing->SetActive(false);
  bgImage->touchable = false;
  GameData& gameData = context_->data;
  int unlock = gameData.UnlockLevel();
  bool all = gameData.Store().HasKey(gameData.IsAllLevelComplete());
  // Stored before the switch because the font size and Play read look later.
  look = LookFor(unlock, data->order, all);
  switch (look) {
    case LevelCellLook::Locked:
      setViewForLocked();
      break;
    case LevelCellLook::Playing:
      setViewForPlaying();
      break;
    case LevelCellLook::Completed:
      setViewForCompleted();
      break;
  }
}

void LevelSelectCell::setViewForLocked() {
  engine::Color series = context_->ColorOf(*wordsetForView);
  bgImage->paint = engine::Paint::Solid(series);
  bgImage->SetSize(lockedCircleSize);
  bgImageShadow->SetSize(lockedCircleSize);
  bgImageShadow->SetActive(true);
  bgImageShadow->anchoredPosition = {0, -9};
  levelIndexText->SetSize({95, 60});
  levelIndexText->style.fontSize = 48;
  levelIndexText->anchoredPosition = {0, 0};
  HideAlphaBet();
}

void LevelSelectCell::setViewForCompleted() {
  engine::Color series = context_->ColorOf(*wordsetForView);
  bgImage->paint = engine::Paint::Solid(series);
  bgImage->SetSize(completeCircleSize);
  bgImage->touchable = true;
  bgImageShadow->SetSize(completeCircleSize);
  bgImageShadow->SetActive(true);
  bgImageShadow->anchoredPosition = {0, -5};
  levelIndexText->SetSize({95, 60});
  levelIndexText->style.fontSize = 48;
  // Must be set before SetAlphabetText, which multiplies the letter positions by it.
  YScale = completeScaleSize;
  SetAlphabetText();
  engine::Color text = context_->look.CurrentSeriesTextColor();
  // Passes the full letter count; LetterFontSize applies the clue mode limit itself where it is
  // needed.
  SetLetterLook(text, LetterFontSize(look, static_cast<int>(SplitCharacters(data->words).size()),
                                     context_->Clue()));
}

void LevelSelectCell::setViewForPlaying() {
  bgImage->paint = engine::Paint::Solid(engine::Color::White());
  bgImage->SetSize(playingCircleSize);
  bgImage->touchable = true;
  bgImageShadow->SetActive(false);
  animateRing->SetActive(true);
  levelIndexText->SetSize({110, 60});
  levelIndexText->style.fontSize = 58;
  levelIndexText->style.color = engine::Color::Black();
  YScale = playingScaleSize;
  SetAlphabetText();
  SetLetterLook(engine::Color::Black(),
                LetterFontSize(look, static_cast<int>(SplitCharacters(data->words).size()),
                               context_->Clue()));
  if (engine::World* world = GetWorld()) {
    // A reused cell may still be pulsing. Ending that tween and resetting the scale makes the new
    // pulse swing between 1 and 1.08 instead of starting from wherever the old one stopped.
    pulse_.Kill();
    animateRing->localScale = {1, 1};
    pulse_ = world->Tweens().Scale(animateRing, 1.08f, 0.6).SetLoops(-1, engine::LoopType::Yoyo);
  }
}

void LevelSelectCell::SetLetterLook(engine::Color color, int fontSize) {
  for (engine::Label* letter : alphabetText) {
    letter->style.color = color;
    letter->style.fontSize = static_cast<float>(fontSize);
  }
}

void LevelSelectCell::SetAlphabetText() {
  std::vector<std::string> letters = ShownLetters(data ? data->words : "", context_->Clue());
  auto positions =
      engine::RoundPositionCalculator::positionForItemCount(static_cast<int>(letters.size()));
  for (size_t j = 0; j < alphabetText.size(); ++j) {
    engine::Label* label = alphabetText[j];
    // A label needs both a letter and a position. With five letters, labels 0 to 4 show and 5 to 8
    // are hidden, so none remain from the cell's previous level.
    bool shown = j < letters.size() && j < positions.size();
    label->SetActive(shown);
    if (!shown) continue;
    label->text = letters[j];
    // The radius scales both axes and the whole circle sits 4 units lower: the point (0, 1) lands
    // at y 58 with radius 62 and at y 78 with radius 82.
    label->anchoredPosition = {YScale * positions[j].x, YScale * positions[j].y - 4};
  }
  // The number sits below the letter circle when letters show.
  levelIndexText->anchoredPosition = {0, 0};
  levelIndexText->SetActive(true);
}

void LevelSelectCell::HideAlphaBet() {
  for (engine::Label* label : alphabetText) label->SetActive(false);
}

void LevelSelectCell::Appear(double delay) {
  engine::World* world = GetWorld();
  if (!world) return;
  appear_.Kill();
  // Starts from nothing at once, so the cell stays invisible during the delay. OutBack then
  // overshoots fullScale a little before settling on it.
  localScale = {0, 0};
  appear_ =
      world->Tweens().Scale(this, fullScale, 0.3).SetEase(engine::Ease::OutBack).SetDelay(delay);
}

void LevelSelectCell::Disappear(double delay) {
  engine::World* world = GetWorld();
  if (!world) return;
  appear_.Kill();
  // Shrinks from the current scale without a reset, so a cell caught halfway through appearing
  // does not jump first.
  appear_ = world->Tweens().Scale(this, 0.0f, 0.2).SetDelay(delay);
}

void LevelSelectCell::Play() {
  // Guards direct calls as well as taps: a locked cell or one without a level does nothing.
  if (look == LevelCellLook::Locked || !data) return;
  GameInfoHolder* holder = &context_->holder;
  ApplicationSceneManager* scenes = &context_->scenes;
  holder->SetCurrentLevel(data);
  if (wordsetForView) holder->currentSeries = wordsetForView;
  // The chapter can be looked up only with both a chapter list and a series; otherwise the holder
  // keeps the chapter it had.
  if (context_->chapters && wordsetForView)
    holder->currentChapter = wordsetForView->Chapter(*context_->chapters);
  scenes->SwitchToPlayGameScene();
}

}  // namespace letterfall
