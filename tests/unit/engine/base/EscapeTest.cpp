/*
 * Runs the same inputs through the Json, Quoted and Line escape styles and checks that
 * UnescapeLine undoes Line exactly.
 */
#include "engine/base/Escape.h"

#include <gtest/gtest.h>

namespace {

using engine::Escape::Style;

TEST(Escape, EachStyleEscapesItsOwnSet) {
    struct Case {
        std::string text;
        std::string json, quoted, line;
    };
    // The styles part ways on quotes, control characters and broken UTF-8. Json replaces a stray
    // C3 with U+FFFD, so that byte is lost, while Quoted and Line keep it; 7F is escaped by Quoted
    // alone.
    const Case cases[] = {
        {"plain text", "plain text", "plain text", "plain text"},
        {"a\\b", "a\\\\b", "a\\\\b", "a\\\\b"},
        {"tab\tnl\ncr\r", "tab\\tnl\\ncr\\r", "tab\\tnl\\ncr\\r", "tab\\tnl\\ncr\\r"},
        {"say \"hi\"", "say \\\"hi\\\"", "say \\\"hi\\\"", "say \"hi\""},
        {"\b\f", "\\b\\f", "\\x08\\x0c", "\b\f"},
        {std::string("\x01\x1f\x7f", 3), "\\u0001\\u001f\x7f", "\\x01\\x1f\\x7f",
         std::string("\x01\x1f\x7f", 3)},
        {"空想级", "空想级", "空想级", "空想级"},
        {"bad \xC3 byte", "bad \xEF\xBF\xBD byte", "bad \xC3 byte", "bad \xC3 byte"},
        {std::string("nul\0x", 5), "nul\\u0000x", "nul\\x00x", std::string("nul\0x", 5)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::Escape::Escaped(c.text, Style::Json), c.json) << c.text;
        EXPECT_EQ(engine::Escape::Escaped(c.text, Style::Quoted), c.quoted) << c.text;
        EXPECT_EQ(engine::Escape::Escaped(c.text, Style::Line), c.line) << c.text;
        EXPECT_EQ(engine::Escape::UnescapeLine(c.line), c.text) << c.text;
    }
}

TEST(Escape, UnescapeLineRefusesWhatLineNeverWrites) {
    // Line writes escapes just for backslash, tab, line feed and carriage return, so any other
    // escape, or a backslash at the end, gives no result.
    for (const char* text : {"ends with \\", "\\x41", "\\\"", "\\u0041"}) {
        EXPECT_EQ(engine::Escape::UnescapeLine(text), std::nullopt) << text;
    }
}

}  // namespace
