/*
 * Derives a factor from the screen size and uses it to fit two masks together.
 */
#include "presentation/MaskScale.h"

#include "engine/Device.h"

namespace letterfall {

float MaskScale::Factor(float width, float height) {
  if (width <= 0 || height <= 0) return 1.0f;
  // A 1536 x 2048 screen (0.75) gives 1080 / 1536 = 0.70; 1080 x 2400 (0.45) gives 2400 / 1920 =
  // 1.25.
  return width / height > 0.5625f ? 1080.0f / width : height / 1920.0f;
}

void MaskScale::OnStart() {
  engine::Vector2 screen{1080, 1920};
  if (engine::Device* device = engine::Device::Current()) screen = device->ScreenSize();
  float k = Factor(screen.x, screen.y);
  engine::Node* first = mask1.Get();
  if (!first) return;
  engine::Vector2 size = first->Size();
  float height = k * size.y;
  first->SetSize({size.x, height});
  if (engine::Node* second = mask2.Get())
    second->anchoredPosition = {second->anchoredPosition.x, height};
}

}  // namespace letterfall
