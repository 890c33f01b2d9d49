#pragma once
// The wiring units of the game, one per feature, run by the bootstrap in
// the order of kWiringUnits (WiringUnits.cpp): every unit's Hooks step
// first (it hands over what later units need, nothing is built yet), then
// every unit's Build step. A feature adds its own unit (a `namespace XWiring`
// here, its file src/app/wiring/XWiring.cpp, one row in the list); the
// objects it builds take their collaborators at construction, so a missing
// one does not compile.
#include <span>

#include "app/tools/DumpValue.h"
#include "app/wiring/Wiring.h"
#include "engine/LocalClock.h"
#include "services/GameConfig.h"

namespace letterfall {
class ThemeManager;
}

namespace letterfall::app {

struct WiringUnit {
  const char* feature;
  void (*hooks)(Wiring&);  // may be null
  void (*build)(Wiring&);  // may be null
};

std::span<const WiringUnit> WiringUnits();

// Progress, the puzzle core, the scene manager, the top-level view
// controller with its screen buttons, the background and the popup layer.
namespace CoreWiring {
void Build(Wiring& wiring);
}

// The play screen: board, tray, swipe input, word judging, bonus words.
namespace PlayWiring {
void Build(Wiring& wiring);
}

// Home, chapter and level selection, completion, settings and language popups.
namespace ProgressionWiring {
void Build(Wiring& wiring);
}

// The sound and music switches, heard at once.
namespace SettingsWiring {
void Build(Wiring& wiring);
}

// The word dictionary popups, the cell-tap dictionary and the dictionary buttons.
namespace DictionaryWiring {
void Build(Wiring& wiring);
}  // namespace DictionaryWiring

// Guides, the message banner, rating and support mail, store pages and
// reminders: hooks of the core, play and progression objects; the guide
// controller before the play screen; popups and play-screen reactions last.
namespace EngagementWiring {
void BuildGuides(Wiring& wiring);
void Connect(Wiring& wiring);
// The dump's "guide" and "banner".
void FillDump(DumpValue& dump);
}  // namespace EngagementWiring

// The reports of the main screens to the analytics catalogue.
namespace AnalyticsWiring {
void Connect(Wiring& wiring);
}  // namespace AnalyticsWiring

// The cross-promotion strip on the completion screen: the strip follows the
// screen shown; the bottom area rises out of its way.
namespace PromoWiring {
void Hooks(Wiring& wiring);
void Build(Wiring& wiring);
// The dump's "promo": the strip's tiles and whether the bottom area is lifted.
void FillDump(DumpValue& dump);
}  // namespace PromoWiring

// The daily challenge: the calendar save and screen, today's level, the
// daily star and its flight to the calendar, the new-day test and the gift.
namespace DailyWiring {
void Build(Wiring& wiring);
// GameConfig's day-change step (the start-up runs it before the main screens).
std::function<void()> DayChangeStep(engine::KeyValueStore& store, engine::LocalClock& clock);
// The "daily" (gift) and "calendar" groups of the script driver's dump.
void FillDump(DumpValue& dump);
}  // namespace DailyWiring

// The clue mode: its switch at start-up and on the home screen, the clue
// branches of the other screens' objects, and the clue pieces of the play
// screen (card board, clue tray, completion dots, clue dictionary page).
namespace ClueWiring {
void Hooks(Wiring& wiring);
void Build(Wiring& wiring);
// The code the progress keys are kept under: the clue mode's own, else the
// language's.
std::string ProgressLanguage(ContentStores& content);
// GameConfig's clue-switch step (the start-up runs it before the main screens);
// entering the clue mode moves `theme` to the clue theme.
std::function<void(bool isInstallPlay)> InitStep(engine::KeyValueStore& store, ThemeManager& theme);
// The "clue" group of the script driver's dump.
void FillDump(DumpValue& dump);
}  // namespace ClueWiring
// Adverts and the coin store: the desktop ad network, the advert policy and
// its bridge, the banner's room in the layouts, the video payout.
namespace MonetisationWiring {
void Hooks(Wiring& wiring);
void Build(Wiring& wiring);
// The advert policy and GameConfig's app-open advert over it (the start-up
// builds them before the units run).
struct LaunchAdverts {
  ADClient& client;
  std::unique_ptr<OpenAdvert> openAd;
};
LaunchAdverts OpenAd(GameHost& host);
// The dump's "ads".
void FillDump(DumpValue& dump);
}  // namespace MonetisationWiring

}  // namespace letterfall::app
