#pragma once
// BackgroundControl: the full-screen background of the series in play behind
// the play, level-selection and completion screens. On a phone with memory to
// spare it shows the animated version of the background (scenery with
// drifting clouds and birds), otherwise the still picture. Changes only when
// the background word changes. One instance, registered as
// BackgroundControl::Instance; owns the background nodes it shows.
#include <functional>
#include <memory>
#include <string>

#include "engine/Node.h"
#include "engine/SingleInstance.h"

namespace letterfall {

class BackgroundControl : public engine::SingleInstance<BackgroundControl> {
 public:
  static constexpr const char* kAnimatedPrefix = "DynamicBG/Templates/";
  static constexpr const char* kPicturePrefix = "bg/";

  struct Sources {
    // "bgimg" of the series in play ("PINE.jpg"); empty when none.
    std::function<std::string()> currentBackground;
    // More than 2048 MB of memory; empty counts as true (desktops).
    std::function<bool()> isDeviceHighPerformance;
    // The animated background of a resource name, or null when there is
    // none; empty uses the built-in animated sceneries.
    std::function<std::unique_ptr<engine::Node>(const std::string&)> animatedTemplate;
    // The still picture of a resource name; empty uses the built-in sceneries.
    std::function<std::unique_ptr<engine::Node>(const std::string&)> picture;
  };

  BackgroundControl();
  explicit BackgroundControl(Sources sources);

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

  Sources sources_;
  engine::Node* picture_ = nullptr;
};

}  // namespace letterfall
