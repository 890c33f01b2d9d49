/*
 * Builds the calendar screen's sky and title around a CalendarViewManager and drives that manager
 * through the screen's appear and disappear hooks. The manager's signals come back through
 * connections_: leaving for play hides the backdrop at once, and a daily tap is passed on through
 * this screen's own signal. OnCreate has to run before the other hooks, as they use Background and
 * manager_ without a null check.
 */
#include "daily/CalendarViewController.h"
#include "presentation/CanvasCover.h"

#include "engine/Circle.h"
#include "engine/Icons.h"
#include "engine/Palette.h"
#include "engine/RoundedRect.h"
#include "screens/ApplicationSceneManager.h"

namespace letterfall {

CalendarViewController::CalendarViewController(CalendarViewManager::Month month,
                                               CalendarViewManager::Play play)
    : SingleInstance("CalendarViewController"), month_(month), play_(play) {}

void CalendarViewController::OnCreate() {
  engine::Node* canvas = CanvasObject();
  Background = canvas->CreateChild<engine::RoundedRect>(
      "Background",
      engine::Paint::Gradient(engine::GradientKind::Vertical, engine::palette::kCalendarSkyTop,
                              engine::palette::kCalendarSkyBottom));
  Background->StretchToParent();
  Background->CreateChild<CanvasCover>();
  // Soft glows give the sky some depth behind the month card.
  const engine::Vector2 glows[] = {{-380, 640}, {420, -260}, {-300, -760}};
  for (int i = 0; i < 3; ++i) {
    auto* glow = Background->CreateChild<engine::Circle>(
        "Glow",
        engine::Paint::Gradient(engine::GradientKind::Radial, engine::palette::kCalendarGlow,
                                engine::palette::kClearWhite));
    // The three glows shrink by 120 a step: 700, 580 and 460 units across.
    glow->SetSize({700.0f - i * 120, 700.0f - i * 120});
    glow->anchoredPosition = glows[i];
  }
  auto* title = canvas->CreateChild<engine::Label>("Title");
  title->SetSize({700, 120});
  title->anchoredPosition = {0, 800};
  title->style.face = engine::FontFace::Display;
  title->style.fontSize = 96;
  title->style.color = engine::Color::White();
  title->text = month_.context.Text("Daily", "DAILY");
  manager_ = canvas->CreateChild<CalendarViewManager>(month_, play_);
  connections_ += manager_->LeftForPlay().Connect([this] { Background->SetActive(false); });
  connections_ += manager_->DailyTapped().Connect([this] { dailyTapped_.Raise(); });
  manager_->calendarPanel->SetWeekdayNames(month_.context.Text("DailyWeekdays", "S,M,T,W,T,F,S"));
}

void CalendarViewController::ViewWillAppear() {
  // Both the fade-out callback and LeftForPlay leave the backdrop inactive, so it has to be
  // switched back on at each appearance.
  Background->SetActive(true);
  play_.scenes.HideBackgroundCanvas();
  onViewWillAppear.Raise();
  manager_->OnViewWillAppear();
  FadeIn();
}

void CalendarViewController::ViewWillDisappear() {
  onViewWillDisAppear.Raise();
  manager_->OnViewWillDisAppear();
  FadeOut([this] { Background->SetActive(false); });
  month_.save.Save();
}

void CalendarViewController::OnLanguageChanged() {
  // The title is not kept in a field but looked up by the name given in OnCreate, so the two names
  // must stay equal. The cast relies on that node being a Label.
  if (engine::Node* title = CanvasObject()->FindChild("Title"))
    static_cast<engine::Label*>(title)->text = month_.context.Text("Daily", "DAILY");
  manager_->calendarPanel->SetWeekdayNames(month_.context.Text("DailyWeekdays", "S,M,T,W,T,F,S"));
}

}  // namespace letterfall
