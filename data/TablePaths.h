#pragma once
#include <string>
#include <string_view>

// Where the packed tables are read from: the streaming-assets folder and the
// three sub-folders by kind of model.
namespace TablePaths {

inline constexpr std::string_view kRowTables = "/AutoCreate/";
inline constexpr std::string_view kConfigs = "/AutoConfig/";
inline constexpr std::string_view kLanguages = "/AutoLanguage/";

// The streaming-assets folder: "StreamingAssets" beside the running program
// unless set at start-up (or by a test).
const std::string& StreamingAssets();
void SetStreamingAssets(std::string folder);
void ResetStreamingAssets();

// StreamingAssets() + subFolder + fileName.
std::string PathOf(std::string_view subFolder, std::string_view fileName);

}  // namespace TablePaths
