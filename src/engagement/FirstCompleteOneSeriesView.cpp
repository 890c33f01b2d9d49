/*
 * Sets up a note that a tap elsewhere does not close, and routes its button through DisposeAndGo
 * to the action handed in.
 */
#include "engagement/FirstCompleteOneSeriesView.h"

#include "engine/Icons.h"

namespace letterfall {

FirstCompleteOneSeriesView::FirstCompleteOneSeriesView(const std::string& text,
                                                       const std::string& go,
                                                       std::function<void()> goToSecondSeries)
    : GuideNoteView({.name = kName,
                     .type = kType,
                     .icon = engine::icons::kTrophy,
                     .text = text,
                     .buttonName = "GoButton",
                     .buttonText = go,
                     .tapAnywhereCloses = false}),
      go_(std::move(goToSecondSeries)) {
  onButton = [this] { DisposeAndGo(); };
}

void FirstCompleteOneSeriesView::DisposeAndGo() {
  // The local copy keeps the action usable after Remove, when this object and its go_ should no
  // longer be relied on. An empty action only removes the note.
  auto go = go_;
  Remove();
  if (go) go();
}

}  // namespace letterfall
