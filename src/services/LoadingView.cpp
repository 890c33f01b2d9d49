/*
 * Builds the loading screen once, in the constructor, as a tree of engine nodes; after that this
 * code changes just the bar's fill, through SetProgress. Siblings are created from back to front,
 * as a later one is drawn over an earlier one, so moving a creation call changes what covers what.
 * The pointers kept as members refer to nodes in that tree.
 */
#include "services/LoadingView.h"

#include <algorithm>

#include "engine/Circle.h"
#include "engine/DrawLayers.h"
#include "engine/Palette.h"

namespace letterfall {

LoadingView::LoadingView(float screenAspect) : Node("LoadingScreen") {
  StretchToParent();
  overrideSorting = true;
  sortingOrder = engine::layers::kLoading;
  touchable = true;  // nothing below takes touches while loading
  auto* sky = CreateChild<engine::RoundedRect>(
      "Sky",
      engine::Paint::Gradient(engine::GradientKind::Vertical, engine::palette::kLoadingSkyTop,
                              engine::palette::kLoadingSkyBottom));
  sky->StretchToParent();
  // Both strips are built and one is switched off below, so both entries of waterFall and
  // waterDrops are set whatever the screen.
  for (int i = 0; i < 2; ++i) {
    auto* fall = CreateChild<engine::RoundedRect>(
        i == 0 ? "WaterfallTall" : "WaterfallWide",
        engine::Paint::Gradient(engine::GradientKind::Vertical, engine::palette::kLoadingFallTop,
                                engine::palette::kLoadingFallBottom),
        40);
    fall->SetSize({i == 0 ? 260.0f : 420.0f, 1400});
    fall->anchoredPosition = {0, -160};
    fall->softness = 30;
    waterFall[i] = fall;
    auto* drops = fall->CreateChild<engine::ParticleEmitter>("WaterDrops");
    drops->SetAnchors({0, 1}, {1, 1});
    drops->sizeDelta = {-60, 40};
    drops->rate = 24;
    // At 720 units a second for 1.9 seconds a drop falls about 1368 units, close to the strip's
    // height of 1400, so the three values go together.
    drops->lifetime = 1.9f;
    drops->velocity = {0, -720};
    drops->spread = {6, 60};
    drops->startSize = 18;
    drops->endSize = 30;
    drops->startColor = engine::palette::kLoadingDrop;
    drops->endColor = engine::palette::kLoadingDropFade;
    waterDrops[i] = drops;
  }
  // 1080 x 1920 gives exactly 0.5625, which is not greater, so the 260-wide strip stays; 1536 x
  // 2048 gives 0.75 and leaves the 420-wide one.
  waterFall[screenAspect > 0.5625f ? 0 : 1]->SetActive(false);
  spray = CreateChild<engine::ParticleEmitter>("Spray");
  spray->SetSize({460, 60});
  spray->anchoredPosition = {0, -650};
  spray->rate = 30;
  spray->lifetime = 0.9f;
  spray->velocity = {0, 160};
  spray->spread = {140, 80};
  spray->startSize = 26;
  spray->endSize = 70;
  spray->startColor = engine::palette::kLoadingSpray;
  spray->endColor = engine::palette::kClearWhite;
  auto* hill =
      CreateChild<engine::Circle>("Hill", engine::Paint::Solid(engine::palette::kLoadingHill));
  hill->SetSize({1500, 700});
  hill->anchoredPosition = {0, -980};
  // Done before the title and the bar exist, so those still end up above the spray.
  spray->SetAsLastSibling();  // the pool foams over the hill
  auto* title = CreateChild<engine::Label>("Title", "LETTERFALL");
  title->SetSize({1000, 200});
  title->anchoredPosition = {0, 480};
  title->style.face = engine::FontFace::Display;
  title->style.fontSize = 130;
  title->style.color = engine::Color::White();
  auto* track = CreateChild<engine::RoundedRect>(
      "BarTrack", engine::Paint::Solid(engine::palette::kLoadingTrack), 24);
  track->SetSize({700, 48});
  track->anchoredPosition = {0, -640};
  fill_ = track->CreateChild<engine::RoundedRect>(
      "Bar",
      engine::Paint::Gradient(engine::GradientKind::Vertical, engine::palette::kBarLight,
                              engine::palette::kBarDeep),
      24);
  fill_->StretchToParent();
  SetProgress(0.1f);
}

void LoadingView::SetProgress(float progress) {
  // Out-of-range progress is pinned to the nearer end: 1.2 fills the bar, -0.5 empties it.
  fill_->fillAmount = std::clamp(progress, 0.0f, 1.0f);
}

}  // namespace letterfall
