/*
 * Draws the two states of a switch and forwards taps without acting on them. The constructor
 * builds the labels and knob, then applies the initial on state; a tap only raises onTap, and the
 * picture changes when the owner calls SetButtonState.
 */
#include "presentation/UISwitchButton.h"

#include "engine/Palette.h"
#include "presentation/AFXButton.h"
namespace letterfall {

namespace {
const engine::Color kOn = engine::palette::kConfirm;
const engine::Color kOff = engine::palette::kSwitchOff;
}  // namespace

UISwitchButton::UISwitchButton(std::string name)
    : RoundedRect(std::move(name), engine::Paint::Solid(kOn), 45) {
  SetSize({200, 90});
  touchable = true;
  Build();
}

void UISwitchButton::Build() {
  onText = CreateChild<engine::Label>("OnText", "ON");
  onText->SetSize({100, 60});
  onText->anchoredPosition = {-40, 0};
  onText->style.fontSize = 34;
  onText->style.color = engine::Color::White();
  offText = CreateChild<engine::Label>("OffText", "OFF");
  offText->SetSize({100, 60});
  offText->anchoredPosition = {40, 0};
  offText->style.fontSize = 34;
  offText->style.color = engine::Color::White();
  knob = CreateChild<engine::Circle>("Knob", engine::Paint::Solid(engine::Color::White()));
  knob->SetSize({76, 76});
  onClick.Connect([this](const engine::PointerEvent&) { onTap.Raise(); }).Release();
  CreateChild<AFXButton>();
  SetButtonState(on_);
}

void UISwitchButton::SetButtonState(bool isOn) {
  on_ = isOn;
  paint = engine::Paint::Solid(isOn ? kOn : kOff);
  // Build creates the knob last, so a non-null knob means both labels exist too and need no checks
  // of their own.
  if (!knob) return;
  knob->anchoredPosition = isOn ? onPosition : offPosition;
  onText->SetActive(isOn);
  offText->SetActive(!isOn);
}

}  // namespace letterfall
