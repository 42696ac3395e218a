#pragma once
#include <span>
#include <string_view>

// The text keys the game's code looks up by name (fixed labels of the main
// panel, system messages, notifications, windows), as opposed to the keys the
// tables name. Each needs a text in all five languages.
std::span<const std::string_view> CodeTextKeys();
