#pragma once
// Process-wide settings of the UI toolkit. Main thread only.
#include <string>

namespace engine::ui {

struct UiSettings {
    // Font of texts that name none. "Zpix" maps to Noto Sans with WenQuanYi Micro Hei for CJK.
    std::string defaultFont = "Zpix";
    // Sound played by every button click (a sound name for the root's sound player); empty: none.
    std::string clickSound = "Click_Button";
    // Volume of button click sounds (0..1).
    float buttonSoundVolumeScale = 1;
    // Volume of clicks on clickable components that are not buttons (list items), 0..1.
    float clickSoundVolumeScale = 1;
    // Units of one scroll step (ScrollDown(1)).
    float scrollStep = 25;
    // Length of animated scrolls in seconds.
    float scrollSeconds = 0.3f;
    // Pointer travel in units before a press turns into a drag.
    float dragThreshold = 12;
    // Factor on every text's font size (the player's text-size choice). A text in a fixed box
    // grows only as far as it still fits the box, and never below its own size.
    float textScale = 1;
};

UiSettings& Settings();

}  // namespace engine::ui
