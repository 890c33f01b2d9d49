/*
 * Lists the start-up steps as rows of function pointers, whose order decides which objects a unit
 * finds ready. Engagement has two rows because its guides come before the play screen and its
 * connections after the clue unit.
 */
#include "app/wiring/WiringUnits.h"

namespace letterfall::app {

namespace {

// In build order: a unit may use what the units above it built.
constexpr WiringUnit kWiringUnits[] = {
    {"core", nullptr, CoreWiring::Build},
    {"engagement", nullptr, EngagementWiring::BuildGuides},
    {"play", nullptr, PlayWiring::Build},
    {"progression", nullptr, ProgressionWiring::Build},
    {"settings", nullptr, SettingsWiring::Build},
    {"dictionary", nullptr, DictionaryWiring::Build},
    {"daily", nullptr, DailyWiring::Build},
    {"clue", ClueWiring::Hooks, ClueWiring::Build},
    {"engagement-connect", nullptr, EngagementWiring::Connect},
    {"analytics", nullptr, AnalyticsWiring::Connect},
    {"promo", PromoWiring::Hooks, PromoWiring::Build},
    {"monetisation", MonetisationWiring::Hooks, MonetisationWiring::Build},
};

}  // namespace

// The span views a constant table, so it stays valid for the whole run.
std::span<const WiringUnit> WiringUnits() { return kWiringUnits; }

}  // namespace letterfall::app
