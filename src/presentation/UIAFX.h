#pragma once
// The kinds of button click sound (values as stored in screen layouts).
namespace letterfall {

enum class UIAFX { buy_click = 0, close_click = 1, ui_click = 2, play_click = 3, next_click = 4 };

}  // namespace letterfall
