#include "app/wiring/ThemeWiring.h"

#include <string>

#include "clue/ClueGameModeStrategy.h"
#include "engine/HookAudit.h"
#include "presentation/ThemeManager.h"
#include "services/FlurryManager.h"

namespace letterfall::app {

std::unique_ptr<ThemeManager> CreateTheme(engine::KeyValueStore& store, FlurryManager* analytics) {
  ThemeManager::Sources sources;
  sources.store = &store;
  sources.report = [analytics](std::string_view event) {
    if (analytics && event == ThemeManager::kTestSkinPlayerEvent) analytics->ReportTestSkinPlayer();
  };
  // Leaving the clue theme leaves the clue mode too.
  sources.changeGameMode = [] { ClueGameModeStrategy::ChangeGameMode_2(); };
  engine::HookAudit::Check(sources);
  return std::make_unique<ThemeManager>(std::move(sources));
}

}  // namespace letterfall::app
