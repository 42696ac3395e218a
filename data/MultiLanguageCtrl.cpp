/*
 * Points at the text set of the current language and serves lookups from it. ChangeLanguagePack
 * records the language, lets LoadData move the pointer and then calls the registered handlers, so
 * a handler that asks for a text already gets the new set.
 */
#include "data/MultiLanguageCtrl.h"

#include "engine/base/Log.h"

namespace {
// Stands in until a language is chosen, so the pointer is not null and GetText needs no check;
// Find on it returns null.
const LanguageTexts kEmpty;
}

MultiLanguageCtrl::MultiLanguageCtrl() : cur_languageTPack_(&kEmpty) {
    LoadData();
}

void MultiLanguageCtrl::LoadData() {
    const LanguageTextDic& dic = LanguageTextDic::Instance();
    switch (sys_Language_) {
        case PlatLanguage::zh_CN:
            cur_languageTPack_ = &dic.CN_content;
            break;
        case PlatLanguage::zh_TW:
            cur_languageTPack_ = &dic.TW_content;
            break;
        case PlatLanguage::en:
            cur_languageTPack_ = &dic.EN_content;
            break;
        case PlatLanguage::ja:
            cur_languageTPack_ = &dic.JA_content;
            break;
        case PlatLanguage::ko:
            cur_languageTPack_ = &dic.KO_content;
            break;
        // These have no text set, so the pointer stays: going from en to th keeps the English
        // texts.
        case PlatLanguage::th:
        case PlatLanguage::none:
            break;
    }
}

std::optional<std::string> MultiLanguageCtrl::GetText(std::string_view key) const {
    if (const std::string_view* text = cur_languageTPack_->Find(key))
        return std::string(*text);
    engine::Log::Debug("不存在文本键值：" + std::string(key));
    return std::nullopt;
}

std::optional<std::string> MultiLanguageCtrl::GetImg(std::string_view key) const {
    const auto it = cur_languageIPack_.find(std::string(key));
    if (it != cur_languageIPack_.end())
        return it->second;
    engine::Log::Debug("不存在图片键值：" + std::string(key));
    return std::nullopt;
}

void MultiLanguageCtrl::ChangeLanguagePack(PlatLanguage language) {
    MultiLanguageCtrl& ctrl = Instance();
    ctrl.sys_Language_ = language;
    ctrl.LoadData();
    // A handler may add or drop handlers; walk a copy.
    const auto handlers = ctrl.replace_Handler_;
    // Because of the copy, a handler removed during this pass is still called, and one added waits
    // for the next change.
    for (const auto& entry : handlers) entry.second();
}

int MultiLanguageCtrl::AddReplaceHandler(Handler handler) {
    replace_Handler_.emplace(nextHandlerId_, std::move(handler));
    // Returns the id just used as the map key, then advances, so a removed id is not handed out
    // again.
    return nextHandlerId_++;
}

void MultiLanguageCtrl::RemoveReplaceHandler(int id) {
    // An unknown id is ignored.
    replace_Handler_.erase(id);
}

namespace Util {

std::optional<std::string> ToLanguageText(CellView key) {
    // A key of none is looked up as empty text; the dictionary stores no empty key, so the result
    // is none and a log line.
    return MultiLanguageCtrl::Instance().GetText(key.value_or(std::string_view()));
}

std::optional<std::string> ToLanguageImg(CellView key) {
    return MultiLanguageCtrl::Instance().GetImg(key.value_or(std::string_view()));
}

}  // namespace Util
