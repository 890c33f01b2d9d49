#include "services/LoadingView.h"

#include <algorithm>

#include "engine/Circle.h"
#include "engine/DrawLayers.h"

namespace letterfall {

LoadingView::LoadingView(float screenAspect) : Node("LoadingScreen") {
  StretchToParent();
  overrideSorting = true;
  sortingOrder = engine::layers::kLoading;
  touchable = true;  // nothing below takes touches while loading
  auto* sky = CreateChild<engine::RoundedRect>(
      "Sky",
      engine::Paint::Gradient(engine::GradientKind::Vertical, engine::Color::FromBytes(14, 30, 70),
                              engine::Color::FromBytes(90, 160, 210)));
  sky->StretchToParent();
  for (int i = 0; i < 2; ++i) {
    auto* fall = CreateChild<engine::RoundedRect>(
        i == 0 ? "WaterfallTall" : "WaterfallWide",
        engine::Paint::Gradient(engine::GradientKind::Vertical,
                                engine::Color::FromBytes(160, 225, 255, 150),
                                engine::Color::FromBytes(235, 250, 255, 230)),
        40);
    fall->SetSize({i == 0 ? 260.0f : 420.0f, 1400});
    fall->anchoredPosition = {0, -160};
    fall->softness = 30;
    waterFall[i] = fall;
    auto* drops = fall->CreateChild<engine::ParticleEmitter>("WaterDrops");
    drops->SetAnchors({0, 1}, {1, 1});
    drops->sizeDelta = {-60, 40};
    drops->rate = 24;
    drops->lifetime = 1.9f;
    drops->velocity = {0, -720};
    drops->spread = {6, 60};
    drops->startSize = 18;
    drops->endSize = 30;
    drops->startColor = engine::Color::FromBytes(255, 255, 255, 200);
    drops->endColor = engine::Color::FromBytes(220, 245, 255, 40);
    waterDrops[i] = drops;
  }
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
  spray->startColor = engine::Color::FromBytes(255, 255, 255, 150);
  spray->endColor = engine::Color::FromBytes(255, 255, 255, 0);
  auto* hill = CreateChild<engine::Circle>(
      "Hill", engine::Paint::Solid(engine::Color::FromBytes(24, 60, 70)));
  hill->SetSize({1500, 700});
  hill->anchoredPosition = {0, -980};
  spray->SetAsLastSibling();  // the pool foams over the hill
  auto* title = CreateChild<engine::Label>("Title", "LETTERFALL");
  title->SetSize({1000, 200});
  title->anchoredPosition = {0, 480};
  title->style.face = engine::FontFace::Display;
  title->style.fontSize = 130;
  title->style.color = engine::Color::White();
  auto* track = CreateChild<engine::RoundedRect>(
      "BarTrack", engine::Paint::Solid(engine::Color::FromBytes(0, 0, 0, 110)), 24);
  track->SetSize({700, 48});
  track->anchoredPosition = {0, -640};
  fill_ = track->CreateChild<engine::RoundedRect>(
      "Bar",
      engine::Paint::Gradient(engine::GradientKind::Vertical,
                              engine::Color::FromBytes(255, 220, 100),
                              engine::Color::FromBytes(250, 160, 30)),
      24);
  fill_->StretchToParent();
  SetProgress(0.1f);
}

void LoadingView::SetProgress(float progress) {
  fill_->fillAmount = std::clamp(progress, 0.0f, 1.0f);
}

}  // namespace letterfall
