#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

#include "data/AbstractDBModel.h"

enum class ChannelConfigType {
    appId = 0,
    codeId = 1,
    channel = 2,
    sd_appid = 3,
    app_name = 4,
    version_url = 5,
    notice_url = 6,
    update_url = 7,
    analytics_appid = 8,
    crashreport_appid = 9,
    deal_url = 10,
    clause_url = 11,
    iosappid = 12,
    CMID = 13,
    CMKEY = 14,
    CUID = 15,
    CUKEY = 16,
    CTID = 17,
    CTKEY = 18,
};

// The channel settings: "keyName" (a ChannelConfigType name) to
// "config_content". Comment rows (empty key or one containing "//") and keys
// that name no setting are skipped; a key that occurs twice stops the loading
// with a TableError.
class ChannelConfig : public AbstractConfig<ChannelConfig> {
public:
    static constexpr std::string_view FileName = "ChannelConfig.data";

    ChannelConfig() { LoadData(); }
    void MakeDic(const GameDataTableParser& parse);

    // Loading happens when Instance() is first read; Init itself does nothing.
    void Init() {}
    // The text for the setting, or the empty text when the file lacks it.
    std::string Get(ChannelConfigType type) const;

    std::unordered_map<ChannelConfigType, std::string> config_content;
};
