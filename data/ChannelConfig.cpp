/*
 * Fills the settings map from a table and answers lookups from it. The base's LoadData, run by the
 * constructor, hands each data row to MakeDic, which matches the key against a fixed name list and
 * stores the text; Get then reads the map and never touches the file.
 */
#include "data/ChannelConfig.h"

#include <array>
#include <optional>

#include "data/TableError.h"

namespace {

// The order must follow ChannelConfigType, because a name's index is cast straight to the enum:
// "channel" at index 2 becomes ChannelConfigType::channel.
constexpr std::array<std::string_view, 19> kNames = {"appId",
                                                     "codeId",
                                                     "channel",
                                                     "sd_appid",
                                                     "app_name",
                                                     "version_url",
                                                     "notice_url",
                                                     "update_url",
                                                     "analytics_appid",
                                                     "crashreport_appid",
                                                     "deal_url",
                                                     "clause_url",
                                                     "iosappid",
                                                     "CMID",
                                                     "CMKEY",
                                                     "CUID",
                                                     "CUKEY",
                                                     "CTID",
                                                     "CTKEY"};

// The match is exact, case included: "appId" gives index 0, while "appid" gives none.
std::optional<ChannelConfigType> TypeNamed(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name)
            return static_cast<ChannelConfigType>(i);
    }
    return std::nullopt;
}

}  // namespace

void ChannelConfig::MakeDic(const GameDataTableParser& p) {
    const CellView key = p.GetFieldValue("keyName");
    // The test for none comes first, as the other two dereference the key.
    if (!key || key->empty() || key->find("//") != std::string_view::npos)
        return;
    const std::optional<ChannelConfigType> type = TypeNamed(*key);
    if (!type)
        return;
    // Without a content cell the setting is stored with empty text, so it still counts when a
    // later row repeats the key.
    const std::string content(p.GetFieldValue("config_content").value_or(""));
    if (!config_content.emplace(*type, content).second) {
        throw TableError(TablePaths::PathOf(TablePaths::kConfigs, FileName),
                         "the setting \"" + std::string(*key) + "\" occurs twice");
    }
}

std::string ChannelConfig::Get(ChannelConfigType type) const {
    const auto it = config_content.find(type);
    return it == config_content.end() ? std::string() : it->second;
}
