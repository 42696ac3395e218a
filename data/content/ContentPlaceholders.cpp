/*
 * Holds each translated text against the Chinese text of the same row and reports any placeholder
 * fault as complete, whatever the scope says.
 */
#include "data/content/ContentRules.h"
#include "data/content/Translation.h"

namespace content {

void CheckPlaceholders(Checker& c) {
    const TableView dic = c.Table("LanguageTextDic");
    for (int r = 0; r < dic.Rows(); ++r) {
        const std::string key = dic.Cell(r, "keyName");
        // Skips the same rows as Sheet does when it builds the key lookup.
        if (key.empty() || key.find("//") != std::string::npos)
            continue;
        const std::string source = dic.Cell(r, "CN_content");
        for (const char* language : {"TW", "EN", "JA", "KO"}) {
            const std::string text = dic.Cell(r, std::string(language) + "_content");
            // A blank translation has nothing to compare; CheckTexts reports it if the key is in
            // use.
            if (text.empty())
                continue;
            if (const std::string fault = translation::PlaceholderFault(source, text); !fault.empty())
                c.Report(dic, -1, "placeholder", "\"" + key + "\" in " + language + ": " + fault, true);
        }
    }
}

}  // namespace content
