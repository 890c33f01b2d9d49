#include "app/wiring/ThemeWiring.h"

#include <string>

#include "clue/ClueGameModeStrategy.h"
#include "presentation/ThemeManager.h"
#include "services/FlurryManager.h"

namespace letterfall::app {

namespace {

// The theme test's first-start report goes to analytics; leaving the new
// theme leaves the clue mode too.
class ThemeEventsOfTheGame : public ThemeEvents {
 public:
  explicit ThemeEventsOfTheGame(FlurryManager* analytics) : analytics_(analytics) {}
  void TestSkinPlayerJoined() override {
    if (analytics_) analytics_->ReportTestSkinPlayer();
  }
  void LeftNewTheme() override { ClueGameModeStrategy::ChangeGameMode_2(); }

 private:
  FlurryManager* analytics_;  // null: a run without analytics
};

}  // namespace

std::unique_ptr<ThemeManager> CreateTheme(engine::KeyValueStore& store, FlurryManager* analytics) {
  return std::make_unique<ThemeManager>(store, std::make_unique<ThemeEventsOfTheGame>(analytics));
}

}  // namespace letterfall::app
