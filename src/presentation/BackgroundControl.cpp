/*
 * Turns the series' bgimg into a word and swaps the nodes under backgroundImage to match it.
 * SetBackgroundImage is the way in: with highPerformance it builds a tree of scenery, clouds and
 * birds; for a word without a style, or on a smaller phone, it shows a plain BackgroundScenery. At
 * most one of the two is held at a time, and each raw pointer is cleared as its node is destroyed.
 */
#include "presentation/BackgroundControl.h"

#include "presentation/BackgroundScenery.h"
#include "presentation/BirdFlock.h"
#include "presentation/DynamicBirdController.h"
#include "presentation/DynamicCloud.h"

namespace letterfall {
namespace {

// Cuts at the first dot, so "PINE.png" gives "PINE". Without a dot find returns npos and substr
// keeps the whole string; an empty name stays empty.
std::string BackgroundWord(const std::string& bgimg) { return bgimg.substr(0, bgimg.find('.')); }

std::string WordOf(const std::string& resource, const char* prefix) {
  std::string p(prefix);
  return resource.rfind(p, 0) == 0 ? resource.substr(p.size()) : resource;
}

}  // namespace

BackgroundControl::BackgroundControl(const SeriesInPlay& series)
    : SingleInstance("BackgroundControl"), series_(series) {
  StretchToParent();
}

void BackgroundControl::OnCreate() {
  if (backgroundImage) return;
  backgroundImage = CreateChild<engine::Node>("BackgroundImage");
  backgroundImage->StretchToParent();
}

std::unique_ptr<engine::Node> BackgroundControl::MakeAnimatedBackground(const std::string& word) {
  if (!BackgroundScenery::HasStyle(word)) return nullptr;
  auto root = std::make_unique<engine::Node>("DynamicBG_" + word);
  root->StretchToParent();
  root->AddChild(std::make_unique<BackgroundScenery>(word));
  // Three clouds at different heights and speeds: the slower ones seem farther.
  root->AddChild(std::make_unique<DynamicCloud>(0.035f, 620.0f));
  auto* slow =
      static_cast<DynamicCloud*>(root->AddChild(std::make_unique<DynamicCloud>(-0.02f, 300.0f)));
  slow->localScale = {0.7f, 0.7f};
  slow->color = engine::Color(1, 1, 1, 0.8f);
  root->AddChild(std::make_unique<DynamicCloud>(0.05f, 820.0f));
  auto* birds = root->CreateChild<DynamicBirdController>();
  // Folding the word's letters into a number gives the flocks the same start value on every run;
  // the second flock multiplies it by 7 to get its own.
  uint32_t seed = 7;
  for (char ch : word) seed = seed * 31u + static_cast<unsigned char>(ch);
  birds->crowd.push_back(root->CreateChild<BirdFlock>(5, true, 1380.0f, seed));
  birds->crowd.push_back(root->CreateChild<BirdFlock>(3, false, 1180.0f, seed * 7u));
  return root;
}

void BackgroundControl::ClearPicture() {
  if (picture_) picture_->Destroy();
  picture_ = nullptr;
  pictureName.clear();
}

void BackgroundControl::SetBackgroundImage() {
  // A call may come before the node is created; the guard in OnCreate keeps the later regular call
  // from making a second image.
  if (!backgroundImage) OnCreate();
  const std::shared_ptr<WordSeries> series = series_.CurrentSeries();
  const std::string word = BackgroundWord(series ? series->bgimg : std::string());
  if (word == lastSeriesName) return;
  if (highPerformance) {
    // Stored before the style is checked, so a word that falls through to the still picture is not
    // rebuilt on the next call either.
    lastSeriesName = word;
    if (lastSeriesBackgroundObject) lastSeriesBackgroundObject->Destroy();
    lastSeriesBackgroundObject = nullptr;
    const std::string resource = kAnimatedPrefix + word;
    auto animated = MakeAnimatedBackground(WordOf(resource, kAnimatedPrefix));
    if (animated) {
      ClearPicture();
      backgroundImage->color = engine::Color(1, 1, 1, 0);
      animated->localScale = {1, 1};
      animated->StretchToParent();
      lastSeriesBackgroundObject = backgroundImage->AddChild(std::move(animated));
      return;
    }
  }
  // Only the animated branch remembers the word: a smaller phone asks again
  // on the next layout, which finds the same picture.
  if (lastSeriesBackgroundObject) lastSeriesBackgroundObject->Destroy();
  lastSeriesBackgroundObject = nullptr;
  backgroundImage->color = engine::Color::White();
  ClearPicture();
  pictureName = kPicturePrefix + word;
  picture_ = backgroundImage->AddChild(std::make_unique<BackgroundScenery>(word));
}

}  // namespace letterfall
