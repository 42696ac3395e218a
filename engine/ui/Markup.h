#pragma once
// Markup of texts: the toolkit's bracket tags.
//
//   [color=#rrggbb]…[/color]          colour ("#rrggbbaa" too)
//   [color=#rrggbb,#rrggbb]…[/color]  vertical gradient, top colour then bottom colour
//   [size=N]…[/size]                  font size N (design units)
//   [b]…[/b]                          bold
//   "\n"                              line break
//
// Tags nest. Anything in brackets that is not one of these tags (or a closing tag
// without its opening one) is kept as text, so "[1]" and "[x]" show as typed.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Types.h"

namespace engine::ui {

struct TextRun {
    std::string text;
    std::optional<Color> color;     // none: the field's colour
    std::optional<Color> gradientBottom;  // set for gradients (color is then the top)
    std::optional<float> size;      // none: the field's size
    bool bold = false;
};

// The runs of `markup`, in order; runs with the same style are merged.
std::vector<TextRun> ParseMarkup(std::string_view markup);

// The text without its tags.
std::string StripMarkup(std::string_view markup);

}  // namespace engine::ui
