/*
 * Feeds markup strings to ParseMarkup and compares the styled runs it returns, field by field,
 * with a table of expected runs; one more test checks the plain text that StripMarkup leaves. Each
 * table row becomes its own test through the parameterised fixture, so a new case needs only a new
 * RunCase. The rows cover nesting, unclosed tags and text that merely looks like a tag, which has
 * to come back as typed.
 */
#include <gtest/gtest.h>

#include "engine/ui/Markup.h"

using engine::ui::Color;
using engine::ui::ParseMarkup;
using engine::ui::StripMarkup;

namespace {

struct RunCase {
    const char* markup;
    // Expected runs: text, top colour (0 = none), bottom colour (0 = none), size (0 = none), bold.
    struct Run {
        const char* text;
        // Zero stands for "no colour" here, so a row cannot ask for pure black, 0x000000.
        uint32_t color, bottom;
        float size;
        bool bold;
    };
    std::vector<Run> runs;
};

class MarkupCases : public ::testing::TestWithParam<RunCase> {};

TEST_P(MarkupCases, ParsesIntoStyledRuns) {
    const RunCase& c = GetParam();
    auto runs = ParseMarkup(c.markup);
    // The loop below indexes both vectors with one counter, so a differing length has to end the
    // test before c.runs[i] is read.
    ASSERT_EQ(runs.size(), c.runs.size()) << c.markup;
    for (size_t i = 0; i < runs.size(); ++i) {
        const auto& want = c.runs[i];
        SCOPED_TRACE(std::string(c.markup) + " run " + std::to_string(i));
        EXPECT_EQ(runs[i].text, want.text);
        // Presence is compared as well as value, so a colour that the parser sets where the row
        // wants none fails the case too.
        EXPECT_EQ(runs[i].color.has_value(), want.color != 0);
        if (want.color) {
            EXPECT_EQ(*runs[i].color, Color::Rgb(want.color));
        }
        EXPECT_EQ(runs[i].gradientBottom.has_value(), want.bottom != 0);
        if (want.bottom) {
            EXPECT_EQ(*runs[i].gradientBottom, Color::Rgb(want.bottom));
        }
        // A run without a size counts as 0, the table's mark for none. In the nested row, "b" must
        // still carry 30 from the outer tag beside its own colour.
        EXPECT_EQ(runs[i].size.value_or(0), want.size);
        EXPECT_EQ(runs[i].bold, want.bold);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Markup, MarkupCases,
    ::testing::Values(
        RunCase{"plain text", {{"plain text", 0, 0, 0, false}}},
        RunCase{"[color=#25dafd,#3ab6fa]Threat[/color]", {{"Threat", 0x25dafd, 0x3ab6fa, 0, false}}},
        RunCase{"Cost [color=#20D980]×3[/color] now",
                {{"Cost ", 0, 0, 0, false}, {"×3", 0x20D980, 0, 0, false}, {" now", 0, 0, 0, false}}},
        RunCase{"[size=24]small[/size][size=25]big[/size]", {{"small", 0, 0, 24, false}, {"big", 0, 0, 25, false}}},
        // Nesting: the inner colour inside a size; closing the size ends both styles' scope in order.
        RunCase{"[size=30]a[color=#ff0000]b[/color]c[/size]d",
                {{"a", 0, 0, 30, false}, {"b", 0xff0000, 0, 30, false}, {"c", 0, 0, 30, false}, {"d", 0, 0, 0, false}}},
        RunCase{"[b]bold[/b] 粗体", {{"bold", 0, 0, 0, true}, {" 粗体", 0, 0, 0, false}}},
        // Line breaks stay in the text.
        RunCase{"one\n\ntwo", {{"one\n\ntwo", 0, 0, 0, false}}},
        // Not tags: kept as typed.
        RunCase{"[1] and [x] and [color=red]", {{"[1] and [x] and [color=red]", 0, 0, 0, false}}},
        RunCase{"stray [/color] close", {{"stray [/color] close", 0, 0, 0, false}}},
        RunCase{"[size=abc]x", {{"[size=abc]x", 0, 0, 0, false}}},
        RunCase{"[color=#12345]bad", {{"[color=#12345]bad", 0, 0, 0, false}}},
        // An unclosed tag styles the rest of the text.
        RunCase{"[color=#00ff00]open", {{"open", 0x00ff00, 0, 0, false}}},
        RunCase{"unfinished [color=#00ff00", {{"unfinished [color=#00ff00", 0, 0, 0, false}}},
        RunCase{"", {}}));

TEST(Markup, StripKeepsTheReadableText) {
    // Only the tags go: the space between the two tagged parts and the percent sign after them are
    // plain text and stay.
    EXPECT_EQ(StripMarkup("[color=#9b41ee,#e71578]星[/color] [size=24]10[/size]%"), "星 10%");
}

}  // namespace
