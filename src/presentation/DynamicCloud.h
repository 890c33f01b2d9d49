#pragma once
// DynamicCloud: a cloud that drifts across its parent (an animated
// background) at a share of the parent's width per second, entering from
// outside one edge and wrapping round when it has left by the other. It fades
// in over its first second and starts moving one second after it started;
// it moves on the scenery's beat (SceneryBeat).
// Draws itself as a few soft white puffs; owned by its background.
#include "engine/Node.h"
#include "presentation/SceneryBeat.h"

namespace letterfall {

class DynamicCloud : public engine::Node {
 public:
  explicit DynamicCloud(float speedPercent, float height = 0.0f);

  float cloudSpeedPercent = 0.0f;  // share of the parent's width per second; sign = direction
  float cloudSpeed = 0.0f;         // x units per second
  float width = 0.0f;              // the parent's width
  double startTime = 0.0;

  void Draw(engine::DrawContext& context) const override;

 protected:
  void OnStart() override;
  void OnUpdate(float dt) override;

 private:
  float EdgeX() const;

  SceneryBeat beat_;
};

}  // namespace letterfall
