/*
 * Turns a POSIX locale or language tag into a new game's language number and ship name, and reads
 * that locale from the environment.
 */
#include "state/SystemLanguage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

StartLanguage StartLanguageFor(std::string_view locale) {
    std::string tag(locale.substr(0, locale.find_first_of(".@")));
    std::transform(tag.begin(), tag.end(), tag.begin(),
                   [](unsigned char c) { return c == '-' ? '_' : static_cast<char>(std::tolower(c)); });
    if (tag == "zh" || tag.rfind("zh_", 0) == 0) {
        const bool traditional =
            tag.find("hant") != std::string::npos || tag == "zh_tw" || tag == "zh_hk" || tag == "zh_mo";
        if (traditional)
            return {1, "空想級MKIII"};
        return {0, "空想级MKIII"};
    }
    return {2, "ARK_MKIII"};
}

std::string DeviceLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable that is set but empty counts as unset, so the next name is tried.
        const char* value = std::getenv(name);
        if (value && *value)
            return value;
    }
    return {};
}
