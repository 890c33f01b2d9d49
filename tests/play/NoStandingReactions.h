#pragma once
// For tests whose hub has no screens, guides or analytics around it: the
// standing reactions do nothing.
#include "play/GameEventController.h"

namespace letterfall::testing {

struct NoStandingReactions final : StandingReactions {
  void ShowBonusWordButton() override {}
  void GuideBonusWordReveal() override {}
  void OfferCoinsForHint() override {}
  void DisableButtonsOnGameComplete() override {}
  void ReportHintUse() override {}
  void SceneOnLevelCompleted() override {}
};

}  // namespace letterfall::testing
