// The particle emitter on a virtual clock with a seeded random source.
#include <gtest/gtest.h>

#include "engine/ParticleEmitter.h"
#include "engine/Random.h"
#include "engine/World.h"

namespace {

class ParticleEmitterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    random.Seed(7);
    engine::Random::SetCurrent(&random);
    emitter->SetSize({100, 40});
    emitter->rate = 30;
    emitter->lifetime = 0.5f;
    emitter->velocity = {0, -100};
    emitter->spread = {0, 0};
  }
  void TearDown() override { engine::Random::SetCurrent(nullptr); }

  engine::Random random;
  engine::World world;
  engine::ParticleEmitter* emitter = world.Root().CreateChild<engine::ParticleEmitter>();
};

TEST_F(ParticleEmitterTest, BirthsFollowTheRateAndParticlesDieAtTheirLifetime) {
  world.StepFrames(15);  // 0.25 s at 30 per second
  EXPECT_EQ(emitter->Particles().size(), 7u);
  world.StepFrames(45);  // 1 s in all: only the last 0.5 s of births are alive
  EXPECT_EQ(emitter->Particles().size(), 15u);
  for (const auto& p : emitter->Particles()) {
    EXPECT_LT(p.age, emitter->lifetime);
    EXPECT_GE(p.position.x, emitter->GetRect().x);
    EXPECT_LE(p.position.x, emitter->GetRect().x + 100);
  }
}

TEST_F(ParticleEmitterTest, StoppedOrPausedEmitterBirthsNothingAndCapHolds) {
  emitter->emitting = false;
  world.StepFrames(60);
  EXPECT_TRUE(emitter->Particles().empty());

  emitter->emitting = true;
  emitter->maxParticles = 5;
  emitter->lifetime = 10;
  world.StepFrames(60);
  EXPECT_EQ(emitter->Particles().size(), 5u);

  emitter->SetActive(false);  // a hidden emitter is not updated: frozen, not cleared
  world.StepFrames(60);
  EXPECT_EQ(emitter->Particles().size(), 5u);
  emitter->Clear();
  EXPECT_TRUE(emitter->Particles().empty());
}

}  // namespace
