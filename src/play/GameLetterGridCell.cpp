/*
 * Draws one board square as a stack of parts under an inner view node and changes its look by
 * switching visibility, colours and tweens on those parts. SetViewToOrigin loads a letter and
 * hides it, and SetViewToFillLetter then shows it once, guarded by isReveal. Movement, scaling and
 * fading act on the inner view or its parts, so the cell node keeps the place it was given. The
 * board pointer supplies theme, clue selection, coin target and sounds and may be null; tweens
 * start only when the cell has a world.
 */
#include "play/GameLetterGridCell.h"

#include <algorithm>

#include "engine/DrawLayers.h"
#include "engine/GUIBezierPathTool.h"
#include "engine/Palette.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "play/LetterGridLayout.h"

namespace letterfall {
namespace {

using engine::Color;
using engine::Vector2;

constexpr float kLetterFontSize = 104.0f;

engine::Paint SquarePaint(Color base) {
  // A see-through tint is laid on the tile's own backing: the tile stays opaque.
  if (base.a < 1) {
    const Color backing = engine::palette::kCellBacking;
    // Linear blend by alpha: at 2/3, a black base leaves one third of the backing in each channel.
    // The result has alpha 1, so the shadow behind the square cannot darken it.
    base =
        Color(backing.r + (base.r - backing.r) * base.a, backing.g + (base.g - backing.g) * base.a,
              backing.b + (base.b - backing.b) * base.a, 1);
  }
  // A touch lighter at the top: the square reads as a soft raised tile.
  Color top = Color::Lerp(base, Color(1, 1, 1, base.a), 0.18f);
  // A channel of 0.5 runs from 0.45 at the bottom to 0.59 at the top.
  Color bottom = Color(base.r * 0.9f, base.g * 0.9f, base.b * 0.9f, base.a);
  return engine::Paint::Gradient(engine::GradientKind::Vertical, bottom, top);
}

}  // namespace

GameLetterGridCell::GameLetterGridCell() : Node("GameLetterGridCell") {
  anchorMin = anchorMax = {0, 1};
  pivot = {0, 1};
  sizeDelta = {kTemplateSize, kTemplateSize};

  viewRect = CreateChild<engine::Node>("View");
  viewRect->StretchToParent();

  shadowImage = viewRect->CreateChild<engine::RoundedRect>(
      "Shadow", engine::Paint::Solid(Color(0, 0, 0, 0.28f)), 30.0f);
  shadowImage->StretchToParent();
  shadowImage->anchoredPosition = {0, -8};
  shadowImage->softness = 12.0f;

  GridImage =
      viewRect->CreateChild<engine::RoundedRect>("GridImage", SquarePaint(originColor), 26.0f);
  GridImage->StretchToParent();
  // Taken off the stretched size, so the 158-unit template gives a 150-unit square and leaves a
  // margin for the shadow.
  GridImage->sizeDelta = {-8, -8};

  glossImage = viewRect->CreateChild<engine::RoundedRect>(
      "Gloss",
      engine::Paint::Gradient(engine::GradientKind::Vertical, Color(1, 1, 1, 0),
                              Color(1, 1, 1, 0.22f)),
      22.0f);
  // Anchored to the upper half of the cell: 158 x 79 units, less 20 and 14, gives 138 x 65.
  glossImage->SetAnchors({0, 0.5f}, {1, 1});
  glossImage->sizeDelta = {-20, -14};
  glossImage->anchoredPosition = {0, -3};
  glossImage->visible = false;

  TipsFrameImage = viewRect->CreateChild<CellFrame>("TipsFrameImage");
  TipsFrameImage->StretchToParent();
  TipsFrameImage->visible = false;

  engine::TextStyle style;
  style.face = engine::FontFace::Bold;
  style.fontSize = kLetterFontSize;
  style.color = Color::White();
  LetterText = viewRect->CreateChild<engine::Label>("LetterText", "", style);
  LetterText->StretchToParent();
  LetterText->anchoredPosition = {0, 4};
  LetterText->visible = false;

  StarBonusImage = viewRect->CreateChild<engine::Star>(
      "StarBonusImage",
      engine::Paint::Gradient(engine::GradientKind::Radial, engine::palette::kCellStarLight,
                              engine::palette::kCellStarDark));
  StarBonusImage->SetAnchors({1, 1}, {1, 1});
  StarBonusImage->sizeDelta = {58, 58};
  StarBonusImage->anchoredPosition = {-30, -30};
  StarBonusImage->visible = false;
  // The flight moves the star node itself, so its resting place is kept here for every later
  // reset.
  starHome_ = StarBonusImage->anchoredPosition;

  // The button hangs on the cell and not on the view, so scaling the view to zero or sliding it
  // away does not change the touch area.
  btn = CreateChild<engine::Node>("CellButton");
  btn->StretchToParent();
  tap_ = btn->onClick.Connect([this](const engine::PointerEvent&) {
    if (btn->touchable) ShowWordExplanationAcrossThisGrid();
  });
}

bool GameLetterGridCell::ClueMode() const { return board && board->IsClueMode(); }

// Keeps the flat colour beside the paint, because the paint is a gradient and SquareColor() must
// report the colour that was asked for, with its alpha.
void GameLetterGridCell::SetSquareColor(Color color) {
  squareColor_ = color;
  GridImage->paint = SquarePaint(color);
}

// Leaves the view at scale zero, so nothing shows until ViewWillAppear scales it up.
// SetViewToOrigin does not touch the view's scale, opacity or position, so it does not replace
// this call.
void GameLetterGridCell::Reset() {
  viewRect->localScale = {0, 0};
  viewRect->opacity = 1.0f;
  viewRect->anchoredPosition = {0, 0};
}

// Set the board first: the letter colour and the clue-mode touch state are read through it, and
// without one the letter is white and the button off. belongList is not touched here and stays the
// caller's to fill.
void GameLetterGridCell::SetViewToOrigin(const std::string& letter, Color fillColor, bool isBonus) {
  Letter = letter;
  filledColor = fillColor;
  isStarWord = isBonus;
  SetSquareColor(originColor);
  glossImage->visible = false;
  TipsFrameImage->visible = false;
  StarBonusImage->color = Color::White();
  StarBonusImage->visible = isBonus;
  // A pooled cell may come back from a flight or a guide cut short.
  StarBonusImage->anchoredPosition = starHome_;
  StarBonusImage->opacity = 1.0f;
  StarBonusImage->overrideSorting = false;
  StarBonusImage->sortingOrder = engine::layers::kBase;
  TipsFrameImage->localScale = {1, 1};
  TipsFrameImage->opacity = 1.0f;
  overrideSorting = false;
  sortingOrder = engine::layers::kBase;
  LetterText->text = letter;
  LetterText->style.color =
      board && board->textColorIsDeepBlue ? board->SpecialYellowFontColor() : Color::White();
  LetterText->visible = false;
  LetterText->localScale = {1, 1};
  btn->touchable = ClueMode();
  // Stop the shake before straightening the view, or its next step would turn it again.
  shake_.Kill();
  viewRect->localRotation = 0;
  isReveal = false;
  isAboutToReveal = false;
}

// A second call does nothing, so a letter shared by two words pops in only once.
void GameLetterGridCell::SetViewToFillLetter() {
  if (isReveal) return;
  TipsFrameImage->visible = false;
  isReveal = true;
  isAboutToReveal = false;
  SetSquareColor(filledColor);
  glossImage->visible = true;
  LetterText->visible = true;
  // In clue mode a revealed cell of one word stops taking taps, while a cell of two words still
  // does, as it can lead to the other word. Outside clue mode the reveal is what turns the button
  // on.
  btn->touchable = !(ClueMode() && belongList.size() == 1);
  // A star in flight stays visible; the end of its flight hides it.
  if (!starDuringAnimation) StarBonusImage->visible = false;
  // The letter pops in; the square itself keeps its scale.
  if (GetWorld() && ActiveInHierarchy()) {
    // Shrink only when the tween can run; otherwise the letter would stay at 0.35 instead of full
    // size.
    LetterText->localScale = {0.35f, 0.35f};
    GetWorld()->Tweens().Scale(LetterText, 1.0f, 0.22).SetEase(engine::Ease::OutBack);
  }
}

// A revealed cell pulses without the outline. On a hidden one the outline stays after the 0.4 s
// pulse, until the reveal or another look removes it.
void GameLetterGridCell::SetViewToAttention() {
  if (!isReveal) TipsFrameImage->visible = true;
  if (!GetWorld()) return;
  auto& tweens = GetWorld()->Tweens();
  tweens.NewSequence()
      .Append(tweens.Scale(viewRect, 1.35f, 0.25))
      .Append(tweens.Scale(viewRect, 1.0f, 0.15));
}

void GameLetterGridCell::SetIsStarWord() {
  isStarWord = true;
  StarBonusImage->visible = true;
}

void GameLetterGridCell::MarkAsRevealBeforeAnimationComplete() { isAboutToReveal = true; }

// The board is told first, while the cell still has its old state; the reveal follows at once and
// does not wait for any animation.
void GameLetterGridCell::Hint() {
  PlayHintAnimation();
  SetViewToFillLetter();
}

void GameLetterGridCell::PlayHintAnimation() {
  if (board) board->HintOnCell(this);
}

void GameLetterGridCell::AnimateStar(float delay) {
  // Set before the flight starts, so a reveal during the delay or the flight does not hide the
  // star.
  starDuringAnimation = true;
  StarBonusImage->visible = true;
  if (!GetWorld() || !board) return;
  auto& tweens = GetWorld()->Tweens();
  starFlight_.Kill();
  starFade_.Kill();

  const Vector2 s = StarBonusImage->WorldPosition();
  const Vector2 t = board->CoinTargetWorld();
  // The path bulges to the left of both ends. From s (300, 200) to t (100, 600): x = 42, y = 200,
  // m = (200, 400), so p1 = (42, 300), p2 = (42, 400) and p3 = (97.3, 270).
  const float x = std::min(s.x, t.x) - kStarSwing;
  const float y = std::min(s.y, t.y);
  const Vector2 m{(s.x + t.x) * 0.5f, (s.y + t.y) * 0.5f};
  const Vector2 p1{x, (s.y + m.y) * 0.5f};
  const Vector2 p2{x, m.y};
  const Vector2 p3{x + (m.x - x) * 0.35f, y + (m.y - y) * 0.35f};
  const std::vector<Vector2> path =
      engine::GUIBezierPathTool::bezierPathForPoints({s, p1, p2, p3, t}, 5);

  StarBonusImage->overrideSorting = true;
  StarBonusImage->sortingOrder = engine::layers::kBonusStarFlight;
  engine::Sequence flight = tweens.NewSequence();
  // Each point gets an equal share of the time: 26 points in 0.65 s would take 0.025 s each.
  // Linear easing keeps the star from slowing at every point.
  const double leg = animateDuration / static_cast<double>(path.size());
  for (const Vector2& point : path)
    flight.Append(tweens.Move(StarBonusImage, point, leg).SetEase(engine::Ease::Linear));
  flight.SetDelay(delay);
  flight.SetLink(this);
  flight.OnComplete([this] {
    starFade_.Kill(true);  // it ends on the same frame: let it not undo the reset
    StarBonusImage->anchoredPosition = starHome_;
    StarBonusImage->opacity = 1.0f;
    StarBonusImage->visible = false;
    StarBonusImage->overrideSorting = false;
    StarBonusImage->sortingOrder = engine::layers::kBase;
    starDuringAnimation = false;
    if (board) board->PlayCoinLandedSound();
  });
  starFlight_ = flight;
  board->PlayCoinSound(delay);
  // Fades over the last tenth of the flight: with a delay of 0.2 it starts at 0.785 s and ends at
  // 0.85 s, together with the flight.
  starFade_ = tweens.Fade(StarBonusImage, 0.3f, 0.1 * animateDuration)
                  .SetDelay(0.9 * animateDuration + delay);
}

// Five turns of 0.06 s, the last one back to zero. A repeated call starts again from upright, so
// angles do not add up.
void GameLetterGridCell::shakeAnimation() {
  if (!GetWorld()) return;
  auto& tweens = GetWorld()->Tweens();
  shake_.Kill();
  viewRect->localRotation = 0;
  engine::Sequence shake = tweens.NewSequence();
  for (float angle : {-9.0f, 8.0f, -6.0f, 4.0f, 0.0f})
    shake.Append(tweens.Rotate(viewRect, angle, 0.06));
  shake_ = shake;
}

// Scene colour 1 gives a white square with a black outline; any other value, or no board, gives
// the reverse.
void GameLetterGridCell::ApplyEmptyLookForTheme() {
  const bool light = board && board->SceneColor() == 1;
  SetSquareColor(light ? Color(1, 1, 1, 2.0f / 3.0f) : Color(0, 0, 0, 2.0f / 3.0f));
  TipsFrameImage->lineColor = light ? Color::Black() : Color::White();
}

void GameLetterGridCell::ViewWillAppear() {
  if (isReveal) {
    SetSquareColor(filledColor);
  } else {
    ApplyEmptyLookForTheme();
  }
  viewRect->opacity = 1.0f;
  viewRect->localScale = {0, 0};
  if (!GetWorld()) return;
  // Each cell draws its own delay, so the board fills in unevenly and is complete after at most
  // 0.55 s.
  const float delay = engine::Random::Current().Range(0.0f, 0.3f);
  GetWorld()->Tweens().Scale(viewRect, 1.0f, 0.25).SetDelay(delay);
}

void GameLetterGridCell::ViewWillDisappear() {
  btn->touchable = false;
  StarBonusImage->visible = false;
  if (ClueMode() || !GetWorld()) return;
  auto& tweens = GetWorld()->Tweens();
  // The position is put back after the slide, but opacity stays 0 until ViewWillAppear or Reset
  // restores it.
  tweens.AnchorPos(viewRect, {0, -200}, 0.3).OnComplete([this] {
    viewRect->anchoredPosition = {0, 0};
  });
  tweens.Fade(viewRect, 0.0f, 0.3);
}

void GameLetterGridCell::SetViewForGuideAppear() {
  SetSquareColor(isReveal ? filledColor : Color(1, 1, 1, 2.0f / 3.0f));
  if (StarBonusImage->visible) {
    StarBonusImage->overrideSorting = true;
    StarBonusImage->sortingOrder = engine::layers::kGuideLiftedTop;
  }
  overrideSorting = true;
  sortingOrder = engine::layers::kGuideLifted;
}

// Undoes the guide look, including the white empty square, which ignores the theme.
void GameLetterGridCell::SetViewForGuideDismiss() {
  if (isReveal) {
    SetSquareColor(filledColor);
  } else {
    ApplyEmptyLookForTheme();
  }
  StarBonusImage->overrideSorting = false;
  StarBonusImage->sortingOrder = engine::layers::kBase;
  overrideSorting = false;
  sortingOrder = engine::layers::kBase;
}

void GameLetterGridCell::ShowWordExplanationAcrossThisGrid() {
  if (board) board->ShowWordExplanationAcrossThisGrid(this);
}

// Finds the word a tap should switch to: with belongList {2, 5} and word 2 selected it returns 5
// if that is unfound. The selected word is never returned; -1 means there is nothing to switch to.
int GameLetterGridCell::GetSelectIndex() const {
  if (!board) return -1;
  const int selected = board->SelectedClueIndex();
  for (int index : belongList) {
    if (index == selected) continue;
    if (board->IsUnfoundWordIndex(index)) return index;
  }
  return -1;
}

void GameLetterGridCell::SetViewToSelectAnim() {
  if (!isReveal) TipsFrameImage->visible = true;
  if (!GetWorld()) return;
  auto& tweens = GetWorld()->Tweens();
  // Finish the previous pulse first, so the new one does not start from a half-scaled view.
  selectSq.Kill(true);
  TipsFrameImage->lineColor = board ? board->CurrentSeriesColor() : Color::White();
  selectSq = tweens.NewSequence()
                 .Append(tweens.Scale(viewRect, 1.02f, 0.2))
                 .Join(tweens.Scale(TipsFrameImage, 1.12f, 0.2))
                 .Append(tweens.Scale(viewRect, 1.0f, 0.1))
                 .Join(tweens.Scale(TipsFrameImage, 1.0f, 0.1));
}

void GameLetterGridCell::SetViewToUnSelectAnim(int lastIndex, int selectIndex) {
  auto has = [this](int i) {
    return std::find(belongList.begin(), belongList.end(), i) != belongList.end();
  };
  // With belongList {1, 4} and a change from 1 to 4 the cell is in both words. Its outline goes at
  // once, as a late fade would hide the one the new selection shows; so call this before
  // SetViewToSelectAnim.
  if (belongList.size() > 1 && has(lastIndex) && has(selectIndex)) {
    TipsFrameImage->visible = false;
    return;
  }
  if (!GetWorld()) {
    TipsFrameImage->visible = false;
    return;
  }
  auto& tweens = GetWorld()->Tweens();
  unSelectSq.Kill(true);
  unSelectSq = tweens.NewSequence()
                   .Append(tweens.Scale(TipsFrameImage, 1.1f, 0.1))
                   .Join(tweens.Fade(TipsFrameImage, 0.2f, 0.2))
                   .Append(tweens.Scale(TipsFrameImage, 1.0f, 0.1))
                   .OnComplete([this] {
                     TipsFrameImage->visible = false;
                     // Restored while hidden, so the next outline appears at full strength.
                     TipsFrameImage->opacity = 1.0f;
                   });
}

// Clearing the flag lets the next reveal hide the star even when the flight was cut short.
void GameLetterGridCell::OnDisable() {
  shake_.Kill();
  viewRect->localRotation = 0;
  starDuringAnimation = false;
}

}  // namespace letterfall
