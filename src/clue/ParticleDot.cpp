/*
 * Draws a moving dot as a soft head, a sparkle emitter and circles placed where the head stood on
 * earlier frames. Init gives a pooled dot its place and colours, SetDotAnimeType its kind of path,
 * and Show and Revert turn it on and off. OnUpdate feeds history_ while the dot is visible; Init,
 * Show and Revert empty it so that no trail spans two uses.
 */
#include "clue/ParticleDot.h"

namespace letterfall {

ParticleDot::ParticleDot() : Node("ParticleDot") {
  SetSize({kSize, kSize});
  // Made before the head, so the head draws over them; sizes shrink from 44.8 (0.8 of 56) for the
  // first piece to about 14.6 for the seventh.
  for (int i = 0; i < kTrailLength; ++i) {
    auto* piece = CreateChild<engine::Circle>("Trail");
    const float size = kSize * (0.8f - 0.09f * static_cast<float>(i));
    piece->SetSize({size, size});
    piece->softness = size * 0.4f;
    trail.push_back(piece);
  }
  head = CreateChild<engine::Circle>("Head");
  head->SetSize({kSize, kSize});
  head->softness = kSize * 0.35f;
  dotHeadPS_1 = CreateChild<engine::ParticleEmitter>("dotHeadPS_1");
  dotHeadPS_1->SetSize({kSize, kSize});
  dotHeadPS_1->rate = 24;
  dotHeadPS_1->lifetime = 0.45f;
  dotHeadPS_1->startSize = 18;
  dotHeadPS_1->endSize = 4;
  dotHeadPS_1->velocity = {0, 0};
  dotHeadPS_1->spread = {70, 70};
  dotHeadPS_1->maxParticles = 24;
  Revert();
}

void ParticleDot::Init(engine::Vector2 worldPosition, bool direction, engine::Color color) {
  SetWorldPosition(worldPosition);
  dotDiretion = direction;
  head->paint = engine::Paint::Gradient(engine::GradientKind::Radial, engine::Color::White(),
                                        color.WithAlpha(0.9f));
  for (size_t i = 0; i < trail.size(); ++i) {
    const float alpha = 0.55f * (1.0f - static_cast<float>(i) / static_cast<float>(trail.size()));
    trail[i]->paint = engine::Paint::Solid(color.WithAlpha(alpha));
  }
  dotHeadPS_1->startColor = engine::Color::Lerp(color, engine::Color::White(), 0.5f);
  dotHeadPS_1->endColor = color.WithAlpha(0);
  history_.clear();
}

void ParticleDot::SetDotAnimeType(bool flipped) {
  downOrUp = flipped;
  // Dots with dotDiretion set get 2 or 3, the others 0 or 1, odd when flipped; Init must have run
  // first.
  dotAnimType = dotDiretion ? (flipped ? 3 : 2) : (flipped ? 1 : 0);
}

void ParticleDot::Show() {
  visible = true;
  dotHeadPS_1->emitting = true;
  history_.clear();
}

void ParticleDot::Revert() {
  visible = false;
  dotHeadPS_1->emitting = false;
  dotHeadPS_1->Clear();
  history_.clear();
  for (engine::Circle* piece : trail) piece->visible = false;
}

void ParticleDot::OnUpdate(float) {
  if (!visible) return;
  // The trail pieces stand where the head was on the frames before.
  history_.push_front(WorldPosition());
  while (history_.size() > trail.size() + 1) history_.pop_back();
  // Entry 0 is this frame's place, so piece i takes entry i + 1. A piece standing exactly at the
  // head is hidden, which leaves a resting dot without a trail.
  for (size_t i = 0; i < trail.size(); ++i) {
    engine::Circle* piece = trail[i];
    const bool known = i + 1 < history_.size();
    piece->visible = known && history_[i + 1] != history_[0];
    if (known) piece->SetWorldPosition(history_[i + 1]);
  }
}

}  // namespace letterfall
