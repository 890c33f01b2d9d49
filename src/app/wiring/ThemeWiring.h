#pragma once
// The theme test is chosen at launch: the loading screen's start-up
// controller asks for it on its first frame, before the main screens exist.
#include <memory>

#include "engine/KeyValueStore.h"
#include "services/GameConfig.h"

namespace letterfall {
class FlurryManager;
class ThemeManager;
}  // namespace letterfall

namespace letterfall::app {

// Makes the run's theme manager (its first-start report goes to
// `analytics`); the start-up controller's steps initialise it.
std::unique_ptr<ThemeManager> CreateTheme(engine::KeyValueStore& store, FlurryManager* analytics);

}  // namespace letterfall::app
