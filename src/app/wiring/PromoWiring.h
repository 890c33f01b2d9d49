#pragma once
// The cross-promotion is made at launch with the loading screen, so that
// its configuration and tiles load while the game starts; the main screens
// connect to it later (PromoWiring in WiringUnits.h).
#include "app/hosts/GameHost.h"
#include "engine/KeyValueStore.h"

namespace letterfall {
class FlurryManager;
class PushManager;
}  // namespace letterfall

namespace letterfall::app {

// Makes the manager under the World's root, over the game server of the
// settings (none: the cached or built-in configuration and cached tiles),
// the desktop's installed-apps list and store pages; it lives for the run.
// Its reports go to `analytics`.
PushManager* CreateCrossPromotion(GameHost& host, engine::KeyValueStore& store,
                                  FlurryManager& analytics);

}  // namespace letterfall::app
