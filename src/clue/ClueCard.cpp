/*
 * Builds one clue card and runs its looks: a gradient background, the clue text, a centred row of
 * letter boxes and a corner tick. InitCard fills a blank card, UpdataCardLetterState opens single
 * letters, ClueMatchWordAnim plays the found look and ClueCardFlyAnime sends the card away. Revert
 * must come between two uses, because InitCard only switches boxes on and resets neither tick,
 * rotation nor opacity. Where there is no world to run tweens, the animated methods set their end
 * state at once.
 */
#include "clue/ClueCard.h"

#include "content/Utf8Text.h"
#include "engine/Circle.h"
#include "engine/Icons.h"
#include "engine/Palette.h"
#include "engine/World.h"

namespace letterfall {

const engine::Color ClueCard::originColor{0.9137255f, 0.9137255f, 0.94509804f, 1};
const engine::Color ClueCard::matchColor{0.627451f, 0.78431374f, 0.7058824f, 1};

namespace {
constexpr float kLetterGap = 10;
constexpr float kLettersY = -70;

engine::Paint CardPaint(engine::Color color) {
  return engine::Paint::Gradient(engine::GradientKind::Vertical,
                                 engine::Color::Lerp(color, engine::Color::Black(), 0.05f),
                                 engine::Color::Lerp(color, engine::Color::White(), 0.45f));
}
}  // namespace

ClueCard::ClueCard() : Node("ClueCard") {
  SetSize({kWidth, kHeight});
  auto* shadow = CreateChild<engine::RoundedRect>(
      "Shadow", engine::Paint::Solid(engine::Color(0.05f, 0.06f, 0.2f, 0.32f)), 40);
  shadow->StretchToParent();
  shadow->anchoredPosition = {0, -10};
  shadow->softness = 22;
  cardBgImage = CreateChild<engine::RoundedRect>("CardBg", CardPaint(originColor), 40);
  cardBgImage->StretchToParent();
  // The card takes the taps.
  touchable = true;

  engine::TextStyle clue;
  clue.face = engine::FontFace::Bold;
  clue.fontSize = 46;
  clue.color = CardLetter::textOriginColor;
  clue.wrap = true;
  clue.bestFit = true;
  clue.minFontSize = 28;
  clueText = CreateChild<engine::Label>("ClueText", "", clue);
  clueText->SetSize({kWidth - 150, 132});
  clueText->anchoredPosition = {0, 48};

  letterOpacityGroup = CreateChild<engine::Node>("Letters");
  letterOpacityGroup->SetSize({kWidth, CardLetter::kBoxSize});
  letterOpacityGroup->anchoredPosition = {0, kLettersY};
  // The boxes are made once and stay with the card, so a new word only switches on as many as it
  // needs.
  for (int i = 0; i < kMaxLetters; ++i) {
    auto* box = letterOpacityGroup->CreateChild<CardLetter>();
    box->SetActive(false);
    letterList.push_back(box);
  }

  auto* tick =
      CreateChild<engine::Circle>("Tick", engine::Paint::Gradient(engine::GradientKind::Radial,
                                                                  engine::palette::kClueBadgeLight,
                                                                  engine::palette::kClueBadgeDeep));
  tick->SetSize({84, 84});
  tick->SetAnchors({1, 1}, {1, 1});
  tick->anchoredPosition = {-56, -52};
  engine::TextStyle icon;
  icon.face = engine::FontFace::Icons;
  icon.fontSize = 46;
  icon.color = engine::Color::White();
  auto* glyph = tick->CreateChild<engine::Label>("Icon", engine::icons::kCheck, icon);
  glyph->StretchToParent();
  rightImage = tick;
  rightImage->visible = false;

  // Connected once at construction. onTap_ is looked up at the moment of the tap, so a card
  // without a handler ignores it.
  onClick
      .Connect([this](const engine::PointerEvent&) {
        if (onTap_) onTap_();
      })
      .Release();
}

// The card moves itself, pops the tick and has its letter group faded, so each of these three
// nodes is cleared by its own call.
void ClueCard::KillTweens() {
  if (engine::World* world = GetWorld()) {
    world->Tweens().KillTweensOf(this);
    world->Tweens().KillTweensOf(rightImage);
    world->Tweens().KillTweensOf(letterOpacityGroup);
  }
}

void ClueCard::Revert() {
  // Tweens end first; one left running would write over the values reset below.
  KillTweens();
  localRotation = 0;
  localScale = {1, 1};
  cardBgImage->paint = CardPaint(originColor);
  rightImage->visible = false;
  opacity = 1;
  letterOpacityGroup->opacity = 1;
  for (CardLetter* box : letterList) {
    box->Revert();
    box->SetActive(false);
  }
  // With no used letters, the index checks in LetterShown and UpdataCardLetterState refuse every
  // index. The tap handler and hasAddEvent are kept, so a reused card needs no second handler.
  usedLetters_ = 0;
  myWord.clear();
  wordIndex = -1;
}

void ClueCard::InitCard(int index, const std::string& word, const std::string& wordClue,
                        engine::Color seriesColor) {
  wordIndex = index;
  myWord = word;
  clueText->text = wordClue;
  fillColor = seriesColor;
  const std::vector<std::string> letters = SplitCharacters(ToUpperUtf8(word));
  // A longer word keeps only its first kMaxLetters characters, which keeps the loop below inside
  // letterList.
  usedLetters_ = std::min(static_cast<int>(letters.size()), kMaxLetters);
  const float step = CardLetter::kBoxSize + kLetterGap;
  // Centres the row on x = 0. The step is 76 + 10 = 86, so five letters start at -(4 * 86) / 2 =
  // -172 and their centres lie at -172, -86, 0, 86 and 172.
  const float left = -(static_cast<float>(usedLetters_ - 1) * step) * 0.5f;
  for (int i = 0; i < usedLetters_; ++i) {
    CardLetter* box = letterList[static_cast<size_t>(i)];
    box->SetActive(true);
    box->anchoredPosition = {left + static_cast<float>(i) * step, 0};
    box->Init(letters[static_cast<size_t>(i)], seriesColor);
  }
}

void ClueCard::AddButtonEvent(std::function<void()> handler) {
  onTap_ = std::move(handler);
  hasAddEvent = true;
}

void ClueCard::SetCardTrans(engine::Vector2 pos, engine::Vector2 scale) {
  anchoredPosition = pos;
  localScale = scale;
}

void ClueCard::UpdataCardLetterState(int letterIndex) {
  // The board may hold more cells for a word than the card has boxes; an index outside the used
  // ones is ignored.
  if (letterIndex < 0 || letterIndex >= usedLetters_) return;
  letterList[static_cast<size_t>(letterIndex)]->SetRevertState();
}

bool ClueCard::LetterShown(int i) const {
  return i >= 0 && i < usedLetters_ && letterList[static_cast<size_t>(i)]->LetterShown();
}

engine::Tween ClueCard::ClueCardInAnim(engine::Vector2 pos) {
  engine::World* world = GetWorld();
  if (!world) {
    anchoredPosition = pos;
    return {};
  }
  return world->Tweens().AnchorPos(this, pos, kInDuration);
}

void ClueCard::SelectClueCardAnim(engine::Vector2 pos, engine::Vector2 scale) {
  // The start position is set outright, so the card jumps 5 units below its slot and then rises
  // into it.
  anchoredPosition = pos - engine::Vector2{0, kSettleDrop};
  localScale = {1, 1};
  engine::World* world = GetWorld();
  if (!world) {
    SetCardTrans(pos, scale);
    return;
  }
  world->Tweens().AnchorPos(this, pos, kSettleDuration);
  world->Tweens().Scale(this, scale, kSettleDuration);
}

void ClueCard::ClueMatchWordAnim() {
  // Matched() reads this flag, so the card counts as matched from the start of the animation, not
  // from its end.
  rightImage->visible = true;
  for (int i = 0; i < usedLetters_; ++i)
    letterList[static_cast<size_t>(i)]->MatchWordAnim(kMatchDuration);
  engine::World* world = GetWorld();
  if (!world) {
    cardBgImage->paint = CardPaint(matchColor);
    return;
  }
  // The tick pops in over a few frames.
  rightImage->localScale = {0.2f, 0.2f};
  // OutBack runs past full size before it settles, which gives the pop.
  world->Tweens().Scale(rightImage, 1.0f, 0.25).SetEase(engine::Ease::OutBack);
  // The blend starts from originColor, not from the paint now on the card, so it expects a card
  // that has not turned green yet.
  world->Tweens()
      .Float(0, 1, kMatchDuration,
             [this](float t) {
               cardBgImage->paint = CardPaint(engine::Color::Lerp(originColor, matchColor, t));
             })
      .SetEase(engine::Ease::Linear)
      .SetLink(this);
}

// Moves, turns and fades the card over the same time. The card is not freed here; the caller waits
// for `time` and then returns it.
void ClueCard::ClueCardFlyAnime(double time) {
  engine::World* world = GetWorld();
  if (!world) {
    anchoredPosition = matchMovePos;
    localRotation = matchRotation;
    opacity = 0;
    return;
  }
  world->Tweens().AnchorPos(this, matchMovePos, time);
  world->Tweens().Rotate(this, matchRotation, time);
  world->Tweens().Fade(this, 0.0f, time);
}

}  // namespace letterfall
