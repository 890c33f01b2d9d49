#pragma once
// Each feature's side of the progression screens (progression/ScreenPorts.h),
// made by the feature's own wiring unit from what its Hooks step set up. The
// progression unit asks for every one of them when it builds the screens and
// keeps them for the run, so a feature that stops providing its side breaks
// the build rather than a screen.
#include <memory>

#include "progression/ScreenPorts.h"

namespace letterfall::app {

struct Wiring;

namespace DailyWiring {
std::unique_ptr<ScreensDaily> ForScreens(Wiring& wiring);
}
namespace ClueWiring {
std::unique_ptr<ScreensClue> ForScreens(Wiring& wiring);
}
namespace MonetisationWiring {
std::unique_ptr<ScreensMonetisation> ForScreens(Wiring& wiring);
}
namespace PromoWiring {
std::unique_ptr<ScreensPromotion> ForScreens(Wiring& wiring);
}
namespace EngagementWiring {
std::unique_ptr<ScreensServices> ForScreens(Wiring& wiring);
}
namespace AnalyticsWiring {
std::unique_ptr<ScreensAnalytics> ForScreens(Wiring& wiring);
}

}  // namespace letterfall::app
