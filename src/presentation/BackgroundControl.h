#pragma once
// BackgroundControl: the full-screen background of the series in play behind
// the play, level-selection and completion screens. On a phone with memory to
// spare it shows the animated version of the background (scenery with
// drifting clouds and birds), otherwise the still picture. Changes only when
// the background word changes. One instance, registered as
// BackgroundControl::Instance; owns the background nodes it shows.
#include <memory>
#include <string>

#include "engine/Node.h"
#include "engine/SingleInstance.h"
#include "presentation/SeriesInPlay.h"

namespace letterfall {

class BackgroundControl : public engine::SingleInstance<BackgroundControl> {
 public:
  static constexpr const char* kAnimatedPrefix = "DynamicBG/Templates/";
  static constexpr const char* kPicturePrefix = "bg/";

  // Shows the background ("bgimg") of `series`' series, which outlives it.
  explicit BackgroundControl(const SeriesInPlay& series);

  // More than 2048 MB of memory: the animated scenery; desktops count as high.
  bool highPerformance = true;

  // The full-screen image; its tint is opaque white with a picture and
  // transparent white while an animated background plays inside it.
  engine::Node* backgroundImage = nullptr;
  std::string lastSeriesName;
  engine::Node* lastSeriesBackgroundObject = nullptr;
  // Resource name of the still picture shown, empty while animated.
  std::string pictureName;

  void SetBackgroundImage();

  // The built-in animated background of a word: its scenery, clouds and birds.
  static std::unique_ptr<engine::Node> MakeAnimatedBackground(const std::string& word);

 protected:
  void OnCreate() override;

 private:
  void ClearPicture();

  const SeriesInPlay& series_;
  engine::Node* picture_ = nullptr;
};

}  // namespace letterfall
