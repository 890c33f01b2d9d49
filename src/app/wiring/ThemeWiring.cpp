#include "app/wiring/ThemeWiring.h"

#include <string>

#include "clue/ClueGameModeStrategy.h"
#include "engine/HookAudit.h"
#include "presentation/ThemeManager.h"
#include "services/FlurryManager.h"

namespace letterfall::app {

std::unique_ptr<ThemeManager> CreateTheme(engine::KeyValueStore& store, FlurryManager* analytics,
                                          GameConfig::Sources& startup) {
  ThemeManager::Sources sources;
  sources.store = &store;
  sources.report = [analytics](std::string_view event) {
    if (analytics && event == ThemeManager::kTestSkinPlayerEvent) analytics->ReportTestSkinPlayer();
  };
  // Leaving the clue theme leaves the clue mode too.
  sources.changeGameMode = [] { ClueGameModeStrategy::ChangeGameMode_2(); };
  engine::HookAudit::Check(sources);
  auto theme = std::make_unique<ThemeManager>(std::move(sources));
  ThemeManager* chosen = theme.get();
  startup.initTheme = [chosen](bool isInstallPlay) { chosen->Init(isInstallPlay); };
  startup.themeSceneName = [chosen](const std::string& scene) {
    return chosen->GetThemeString(scene);
  };
  return theme;
}

}  // namespace letterfall::app
