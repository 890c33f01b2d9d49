#pragma once
// The analytics catalogue is made at launch, before the loading screen's
// start-up controller, whose first-run and network events it records.
#include "app/hosts/GameHost.h"
#include "engine/KeyValueStore.h"

namespace letterfall {
class FlurryManager;
}

namespace letterfall::app {

// Makes the catalogue under the World's root over the desktop analytics
// service ("analytics.jsonl" in the data folder); it lives for the run.
FlurryManager* CreateAnalytics(GameHost& host, engine::KeyValueStore& store);

}  // namespace letterfall::app
