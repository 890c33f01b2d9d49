/*
 * Builds the home backdrop and switches its layers as the screen comes and goes. OnCreate makes
 * the art first, then the button manager, then the mode button that hangs under the manager. A
 * plain gradient covers the fades, and the chosen waterfall with its shade replaces it once the
 * fade-in time has passed. The title and the manager share waitForPresentObjects, the list that
 * both view methods walk to show or hide them together. The clue mode itself lives in the shared
 * context; the mode button steps it and redraws from it.
 */
#include "progression/HomeViewController.h"

#include "engine/Circle.h"
#include "engine/Label.h"
#include "engine/Palette.h"
#include "engine/RoundedRect.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "presentation/CanvasCover.h"
#include "screens/ApplicationSceneManager.h"
#include "screens/UIViewController.h"
#include "services/GameConfig.h"

namespace letterfall {

HomeViewController::HomeViewController(const Needs& needs)
    : SingleInstance("HomeViewController"), needs_(needs), context_(needs.manager.context) {}

void HomeViewController::BuildArt() {
  engine::Node* canvas = CanvasObject();
  BgImageObj = canvas->CreateChild<engine::RoundedRect>(
      "BgImage",
      engine::Paint::Gradient(engine::GradientKind::Vertical, engine::palette::kHomeSkyTop,
                              engine::palette::kHomeSkyBottom));
  BgImageObj->StretchToParent();
  BgImageObj->CreateChild<CanvasCover>();
  // Both variants are built here, since the screen's shape is read only afterwards in OnCreate.
  for (int i = 0; i < 2; ++i) {
    auto* fall = canvas->CreateChild<engine::Node>(i == 0 ? "WaterfallTall" : "WaterfallWide");
    fall->StretchToParent();
    fall->CreateChild<CanvasCover>();
    auto* sky = fall->CreateChild<engine::RoundedRect>(
        "Sky",
        engine::Paint::Gradient(engine::GradientKind::Vertical, engine::palette::kHomeFallSkyTop,
                                engine::palette::kHomeFallSkyBottom));
    sky->StretchToParent();
    float width = i == 0 ? 260 : 420;
    auto* water = fall->CreateChild<engine::RoundedRect>(
        "Water",
        engine::Paint::Gradient(engine::GradientKind::Vertical, engine::palette::kHomeFallTop,
                                engine::palette::kHomeFallBottom),
        40);
    water->SetSize({width, 1500});
    water->anchoredPosition = {0, -150};
    water->softness = 30;
    for (int hill = 0; hill < 3; ++hill) {
      auto* rock = fall->CreateChild<engine::Circle>(
          "Rock", engine::Paint::Solid(
                      engine::Color::FromBytes(28 + hill * 14, 70 + hill * 16, 80 + hill * 10)));
      // Each hill is smaller and set higher than the last: 900 x 700 at y -900, 780 x 610 at -860,
      // then 660 x 520 at -820, on the left, right and left.
      rock->SetSize({900.0f - hill * 120, 700.0f - hill * 90});
      rock->anchoredPosition = {hill % 2 == 0 ? -520.0f + hill * 60 : 520.0f, -900.0f + hill * 40};
    }
    waterFall[i] = fall;
  }
  MaskObj = canvas->CreateChild<engine::RoundedRect>(
      "Mask", engine::Paint::Gradient(engine::GradientKind::Vertical, engine::palette::kHomeShade,
                                      engine::Color::Clear()));
  MaskObj->StretchToParent();
  MaskObj->CreateChild<CanvasCover>();
  auto* title = canvas->CreateChild<engine::Label>("Title", "LETTERFALL");
  title->SetSize({1000, 200});
  title->anchoredPosition = {0, 520};
  title->style.face = engine::FontFace::Display;
  title->style.fontSize = 130;
  title->style.color = engine::Color::White();
  waitForPresentObjects.push_back(title);
}

void HomeViewController::OnCreate() {
  BuildArt();
  float aspect = needs_.host.ScreenAspect();
  // An aspect of exactly 0.5625 (9:16) still takes the tall variant; 0.75 takes the wide one.
  waterFallIndex = aspect > 0.5625f ? 1 : 0;
  // The view methods switch just waterFall[waterFallIndex], so the other variant stays off from
  // here on.
  waterFall[1 - waterFallIndex]->SetActive(false);
  manager_ = CanvasObject()->CreateChild<HomeViewManager>(needs_.manager);
  waitForPresentObjects.push_back(manager_);
  BuildModeButton();
  engine::KeyValueStore& store = needs_.store;
  // Moving the stored value from 1 to 2 keeps later starts from reporting the first home visit
  // again.
  if (GameConfig::IsInstallPlay && store.GetInt(GameConfig::IsFirstIn) == 1) {
    store.SetInt(GameConfig::IsFirstIn, 2);
    needs_.manager.analytics.FirstHome();
  }
}

void HomeViewController::OnStart() {
  // When the reminder shows, launchScheduled_ stays false and this start queues no popup.
  if (needs_.update && needs_.update->IsShowUpdateDialog()) return;
  launchScheduled_ = true;
  Invoke("TryShowPopupViewOnLaunch", kLaunchPopupDelay,
         [this] { needs_.manager.launch.TryShowPopupViewOnLaunch(&context_.views); });
}

void HomeViewController::ViewWillAppear() {
  BgImageObj->SetActive(true);
  FadeIn();
  engine::World* world = GetWorld();
  if (world) {
    // The tween has an empty setter and serves as a timer: the gradient gives way to the waterfall
    // only after fadeInDuration. Without a world there is no timer, and the gradient stays.
    world->Tweens().Float(0, 1, fadeInDuration, [](float) {}).OnComplete([this] {
      BgImageObj->SetActive(false);
      waterFall[waterFallIndex]->SetActive(true);
      MaskObj->SetActive(true);
    });
  }
  context_.scenes.HideBackgroundCanvas();
  // Switching off and on again makes the manager's OnEnable run even if it was still active. That
  // clears its tap flags and refreshes the play label.
  for (engine::Node* node : waitForPresentObjects) {
    node->SetActive(false);
    node->SetActive(true);
  }
  manager_->UpdatePadlock();
  // The manager's OnEnable does not touch the mode button, so it is brought up to date separately.
  UpdateModeButton();
  onViewWillAppear.Raise();
}

void HomeViewController::ViewWillDisappear() {
  waterFall[waterFallIndex]->SetActive(false);
  MaskObj->SetActive(false);
  BgImageObj->SetActive(true);
  // The title and buttons are switched off in the callback, after the fade, so they fade out with
  // the screen instead of vanishing at its start.
  FadeOut([this] {
    for (engine::Node* node : waitForPresentObjects) node->SetActive(false);
  });
  onViewWillDisAppear.Raise();
}

void HomeViewController::OnLanguageChanged() {
  manager_->OnLanguageChanged();
  UpdateModeButton();
}

void HomeViewController::BuildModeButton() {
  modeBtn_ = manager_->CreateChild<UIViewButton>("ModeButton", engine::Vector2{420, 110},
                                                 engine::palette::kModeButton, "");
  modeBtn_->anchoredPosition = {0, -710};
  modeBtn_->cornerRadius = 55;
  modeBtn_->iconLabel()->style.fontSize = 44;
  modeBtn_->onTap.Connect([this] { ChangeMode(); }).Release();
  if (context_.language)
    modeLanguage_ =
        context_.language->ChangeLanguageEvent().Connect([this] { UpdateModeButton(); });
  UpdateModeButton();
}

int HomeViewController::ChangeMode() {
  // The mode must step before UpdateModeButton, which reads the new state back through the
  // context.
  const int mode = context_.clue.ChangeMode();
  context_.Play("click");
  UpdateModeButton();
  return mode;
}

void HomeViewController::UpdateModeButton() {
  if (!modeBtn_) return;
  const ScreensContext& ctx = context_;
  // The clue levels are English: elsewhere the game plays normally.
  const bool english = !ctx.language || ctx.language->CurrentLanguage() == LanguageType::EN;
  modeBtn_->SetActive(english);
  const bool clue = ctx.Clue();
  // Label and colour are set even while the button is hidden, so they are right when English comes
  // back.
  modeBtn_->iconLabel()->text =
      clue ? ctx.Text("ClueModeOn", "CLUES: ON") : ctx.Text("ClueModeOff", "CLUES: OFF");
  const engine::Color face = clue ? engine::palette::kModeButtonOn : engine::palette::kModeButton;
  // One base colour yields both ends of the gradient: 18% towards black and 20% towards white.
  modeBtn_->paint = engine::Paint::Gradient(
      engine::GradientKind::Vertical, engine::Color::Lerp(face, engine::Color::Black(), 0.18f),
      engine::Color::Lerp(face, engine::Color::White(), 0.2f));
}

}  // namespace letterfall
