#pragma once
#include <string>
#include <string_view>

// The language a new game starts in, from the device's language.
struct StartLanguage {
    int Language;          // PlatLanguage value
    std::string ShipName;  // the ship's first name in that language
};

// `locale` is a POSIX locale or language tag ("zh_CN.UTF-8", "zh-Hant", "en_US"):
// Chinese or simplified Chinese give 0 and "空想级MKIII", traditional Chinese
// (zh_TW, zh_HK, zh_MO, Hant) 1 and "空想級MKIII", anything else 2 and "ARK_MKIII".
StartLanguage StartLanguageFor(std::string_view locale);
// The device's language: the first set of LC_ALL, LC_MESSAGES, LANG.
std::string DeviceLocale();
