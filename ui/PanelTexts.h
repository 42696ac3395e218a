#pragma once
// The texts the main panel shows, built from records and language keys.
//
// Every function here is pure apart from reading the language table in force
// (Util::ToLanguageText); a key the table lacks reads as an empty text. The
// numeric forms follow the game's number format: "N0" groups thousands
// without decimals, "N1"/"N2" keep one or two decimals.
#include <cstdint>
#include <string>
#include <string_view>

class Item_Project;
class Item_SystemImport;

namespace PanelTexts {

// The text of a language key in the current language; empty when the table lacks it.
std::string Text(std::string_view key);

// A project's price: "1,234 power", or the "no price" text for a negative cost.
std::string PriceText(int64_t cost);
// A building's price; a building at its maximum shows five black squares unless it has no price.
std::string BuildPriceText(const Item_Project& build);
// The info line of a building: its content and per-unit rate, and its share of the building rate.
std::string BuildInfoText(const Item_Project& build, float unitRate, float facilityRate, float buildRates);
// The share in per cent that BuildInfoText shows: a share above 0 but not above 0.01 reads 0.01.
double BuildShare(float facilityRate, float buildRates);

// A system row of the chat: earnings, a culture's tag, an obituary, a culture, or the plain text.
std::string SystemImportText(const Item_SystemImport& row);
// The news ticker's line for a system message: its first paragraph, as the chat shows it.
std::string SystemNewsText(const Item_SystemImport& row);
// A player row repeats the chosen answer without its marker ("1.", "A.", "2、"); a line
// of the player's own without a marker shows whole.
std::string PlayerImportText(std::string_view answer);

// Whole seconds of `seconds` as "HH:MM:SS".
std::string CountDownText(float seconds);
// The in-game date "YYYY.MM.DD".
std::string CalendarText(int year, int month, int day);

std::string PowerText(double power);
std::string RateText(float rate);
std::string MultipleText(float multiple);

// Star and tip texts get a smaller type for the Latin-script languages (English, Japanese, Korean).
std::string StarInfoMarkup(const std::string& text, int language);
std::string TipInfoMarkup(const std::string& text, int language);

}  // namespace PanelTexts
