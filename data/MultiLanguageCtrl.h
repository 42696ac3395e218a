#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/Singleton.h"
#include "data/LanguageTextDic.h"
#include "data/Util.h"

enum class PlatLanguage { zh_CN = 0, zh_TW = 1, en = 2, ja = 3, ko = 4, th = 5, none = 6 };

// The language in force and its text map. Created on first use, which loads
// the language table (and throws TableError when it is missing or damaged).
// The state belongs to the one instance, so a reset of the singletons starts
// again from simplified Chinese.
class MultiLanguageCtrl : public T_SingleTonBase<MultiLanguageCtrl> {
public:
    using ImageMap = std::unordered_map<std::string, std::string>;
    using Handler = std::function<void()>;

    MultiLanguageCtrl();

    // The text of `key` in the current language; none (and a debug-log line
    // "不存在文本键值：" + key) when the current map lacks it.
    std::optional<std::string> GetText(std::string_view key) const;
    // The image resource path of `key` in the current language; none (and
    // "不存在图片键值：" + key) when the image map lacks it. No language fills
    // the image map yet, so every lookup ends in that log line.
    std::optional<std::string> GetImg(std::string_view key) const;

    // Makes `language` current: zh_CN to ko switch the text map; th and none
    // keep the previous map. Then calls every registered handler in order of
    // registration.
    static void ChangeLanguagePack(PlatLanguage language);
    static PlatLanguage Sys_Language() { return Instance().sys_Language_; }

    // replace_Handler: the refresh callbacks of the label bindings.
    int AddReplaceHandler(Handler handler);
    void RemoveReplaceHandler(int id);

    const LanguageTexts& cur_languageTPack() const { return *cur_languageTPack_; }

private:
    void LoadData();

    PlatLanguage sys_Language_ = PlatLanguage::zh_CN;
    const LanguageTexts* cur_languageTPack_;
    ImageMap cur_languageIPack_;
    std::map<int, Handler> replace_Handler_;
    int nextHandlerId_ = 0;
};

namespace Util {
// The text of a language key in the current language, or none.
std::optional<std::string> ToLanguageText(CellView key);
// The image resource path of a language key in the current language, or none.
std::optional<std::string> ToLanguageImg(CellView key);
}  // namespace Util
