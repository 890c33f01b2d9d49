/*
 * Draws one series button and moves it between its locked, playing and complete looks. setView
 * sets a look at once from the data, while the two update methods animate a change and end in the
 * same state as the direct setters. Where no world is there to run tweens, they jump straight to
 * those setters. Since a button is reused for other series, setView and disableAnimationObject put
 * back what an animation may have moved or turned. A tap stores the series in the holder and opens
 * level selection.
 */
#include "progression/WordSetBtn.h"

#include "engine/Palette.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "play/GameInfoHolder.h"
#include "screens/ApplicationSceneManager.h"

namespace letterfall {

WordSetBtn::WordSetBtn(const ScreensContext* context) : Node("WordSetBtn"), context_(context) {
  SetSize({180, 230});
  Build();
}

void WordSetBtn::Build() {
  shadow = CreateChild<engine::Circle>("Shadow", engine::Paint::Solid(engine::palette::kShadow));
  shadow->softness = 10;
  shadow->anchoredPosition = {0, 16};
  AnimateCircle =
      CreateChild<engine::Ring>("Ring", engine::Paint::Solid(engine::Color::White()), 7);
  AnimateCircle->SetSize({196, 196});
  circleImage = CreateChild<engine::Circle>("Series");
  circleImage->anchoredPosition = {0, 25};
  lockImage = circleImage->CreateChild<engine::Label>("Lock", "\xEF\x80\xA3");
  lockImage->StretchToParent();
  lockImage->style.face = engine::FontFace::Icons;
  lockImage->style.fontSize = 54;
  lockImage->style.color = engine::palette::kLockIcon;
  wordSetNameText = CreateChild<engine::Label>("Name");
  wordSetNameText->SetSize({200, 50});
  wordSetNameText->anchoredPosition = {0, -90};
  wordSetNameText->style.fontSize = 34;
  // Only the circle takes the tap, so switching its touchable flag is enough to make a button dead
  // or live.
  circleImage->onClick.Connect([this](const engine::PointerEvent&) { GoToThisSet(); }).Release();
}

void WordSetBtn::StartPulse() {
  engine::World* world = GetWorld();
  if (!world) return;
  // An earlier pulse is ended and the scale put back to 1 first, so the endless swing runs between
  // 1 and 1.1 and not from wherever the old one stopped.
  pulse_.Kill();
  AnimateCircle->localScale = {1, 1};
  pulse_ = world->Tweens().Scale(AnimateCircle, 1.1f, 0.6).SetLoops(-1, engine::LoopType::Yoyo);
}

void WordSetBtn::setView(std::shared_ptr<WordSeries> series, WordSetState newState) {
  data = std::move(series);
  state = newState;
  // Without a series the state is stored but the look stays as it was.
  if (!data) return;
  circleImage->SetName("Series_" + std::to_string(data->firstLevelAtSet));
  fillColor = ParseSeriesColor(data->fill_color).value_or(engine::Color::White());
  // Two colours are kept: fillColor tints the name while playing, circleColor_ fills the circle
  // when locked or complete.
  circleColor_ = context_->ColorOf(*data);
  wordSetNameText->text = data->name;
  // A padlock shake that was cut short could have left the icon tilted.
  lockImage->localRotation = 0;
  switch (state) {
    case WordSetState::Lock:
      shadow->SetActive(true);
      circleImage->touchable = false;
      wordSetNameText->SetActive(false);
      AnimateCircle->SetActive(false);
      lockImage->SetActive(true);
      circleImage->paint = engine::Paint::Solid(circleColor_);
      circleImage->SetSize(lockedCircleSize);
      break;
    case WordSetState::Playing:
      AnimateCircle->anchoredPosition = {0, 25};
      AnimateCircle->SetActive(true);
      StartPulse();
      shadow->SetActive(false);
      circleImage->touchable = true;
      wordSetNameText->SetActive(true);
      wordSetNameText->style.color = fillColor;
      lockImage->SetActive(false);
      circleImage->SetSize(playingCircleSize);
      circleImage->paint = engine::Paint::Solid(engine::Color::White());
      break;
    case WordSetState::Complete:
      SetToComplete();
      break;
  }
  // Comes after the switch, because the circle's size depends on the state: 130 locked, 170
  // playing, 150 complete.
  shadow->SetSize(circleImage->Size());
}

void WordSetBtn::SetToComplete() {
  state = WordSetState::Complete;
  shadow->SetActive(true);
  circleImage->touchable = true;
  wordSetNameText->SetActive(true);
  AnimateCircle->SetActive(false);
  lockImage->SetActive(false);
  circleImage->SetSize(completeCircleSize);
  circleImage->paint = engine::Paint::Solid(circleColor_);
  wordSetNameText->style.color = engine::Color::White();
}

void WordSetBtn::updateViewFromPlayingToComplete() {
  engine::World* world = GetWorld();
  if (!world) return SetToComplete();
  auto& tweens = world->Tweens();
  // The state changes at once, while the look follows over 0.6 s.
  state = WordSetState::Complete;
  engine::Label* name = wordSetNameText;
  tweens.To([name] { return name->style.color; },
            [name](engine::Color c) { name->style.color = c; }, engine::Color::White(),
            kUnlockDuration);
  engine::Circle* circle = circleImage;
  tweens.To([circle] { return circle->paint.color; },
            [circle](engine::Color c) { circle->paint = engine::Paint::Solid(c); }, circleColor_,
            kUnlockDuration);
  tweens.Size(circleImage, completeCircleSize, kUnlockDuration);
  pulse_.Kill();
  // The ring slides 190 to the right from where it stands and is then hidden there; setView and
  // unlockThisSet bring it back to x 0 when it is next needed.
  tweens.AnchorPos(AnimateCircle, {AnimateCircle->anchoredPosition.x + 190, 25}, kUnlockDuration)
      .OnComplete([this] {
        shadow->SetActive(true);
        AnimateCircle->SetActive(false);
      });
}

void WordSetBtn::updateViewFromLockedToPlaying() {
  engine::World* world = GetWorld();
  if (!world) return unlockThisSet();
  auto& tweens = world->Tweens();
  // The padlock's shake.
  tweens.NewSequence()
      .Append(tweens.Rotate(lockImage, 18, 0.1))
      .Append(tweens.Rotate(lockImage, -18, 0.2))
      .Append(tweens.Rotate(lockImage, 0, 0.1));
  shadow->SetActive(false);
  engine::Circle* circle = circleImage;
  tweens.To([circle] { return circle->paint.color; },
            [circle](engine::Color c) { circle->paint = engine::Paint::Solid(c); },
            engine::Color::White(), kUnlockDuration);
  tweens.Size(circleImage, playingCircleSize, kUnlockDuration);
  Invoke("ShowSetName", 0.5, [this] { ShowSetName(); });
  // Timed to the end of the 0.6 s colour and size tweens. Until then the state is still Lock, so
  // GoToThisSet ignores calls.
  Invoke("unlockThisSet", 0.6, [this] { unlockThisSet(); });
}

void WordSetBtn::ShowSetName() {
  if (data) wordSetNameText->text = data->name;
  wordSetNameText->SetActive(true);
  // Starts in white, the colour the circle is turning to, and tints to the series' fill colour in
  // 0.3 s.
  wordSetNameText->style.color = engine::Color::White();
  if (engine::World* world = GetWorld()) {
    engine::Label* name = wordSetNameText;
    world->Tweens().To([name] { return name->style.color; },
                       [name](engine::Color c) { name->style.color = c; }, fillColor, 0.3);
  }
}

// Sets every final value itself, so it gives the playing look both after the animation and when
// called directly.
void WordSetBtn::unlockThisSet() {
  state = WordSetState::Playing;
  wordSetNameText->SetActive(true);
  AnimateCircle->anchoredPosition = {0, 25};
  AnimateCircle->SetActive(true);
  StartPulse();
  lockImage->SetActive(false);
  lockImage->localRotation = 0;
  circleImage->SetSize(playingCircleSize);
  circleImage->paint = engine::Paint::Solid(engine::Color::White());
  circleImage->touchable = true;
}

void WordSetBtn::disableAnimationObject() {
  pulse_.Kill();
  if (engine::World* world = GetWorld()) {
    world->Tweens().KillTweensOf(AnimateCircle);
    world->Tweens().KillTweensOf(lockImage);
  }
  // Drops a pending ShowSetName or unlockThisSet, which would otherwise change the button after
  // its animation was called off.
  CancelAllInvokes();
  AnimateCircle->anchoredPosition = {0, 25};
  AnimateCircle->localScale = {1, 1};
}

void WordSetBtn::GoToThisSet() {
  // buttonCanResponse is static, so clearing it silences all series buttons together.
  if (!buttonCanResponse || state == WordSetState::Lock || !data) return;
  GameInfoHolder& holder = context_->holder;
  // Must be set before the scene switch, as level selection reads the current series when it
  // appears.
  holder.currentSeries = data;
  // Without the chapter data currentChapter keeps its earlier value.
  if (context_->chapters) holder.currentChapter = data->Chapter(*context_->chapters);
  context_->Play("click");
  context_->scenes.SwitchToSelectLevelScene();
}

}  // namespace letterfall
