/*
 * Lays out text with real fonts and checks the resulting lines, sizes and glyph vertices. Field
 * adds a TextField to the fixture's own Root. The wrapping tests read the lines back and compare
 * or rejoin them, which shows that no character was lost, while the drawing tests send a field
 * through a Painter into a DrawList and look at the vertices. Width limits allow half a unit for
 * rounding.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Root.h"
#include "engine/ui/Text.h"

using namespace engine::ui;

namespace {

class TextTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so a machine without the fonts
    // gets this one message instead of a string of wrong measurements.
    void SetUp() override { ASSERT_TRUE(FontSystem::Get().HasFaces()) << "fonts missing: run scripts/install-deps.sh"; }

    // The root owns the field, so the reference holds while the fixture's root keeps it, and a
    // test may ask for several. The font size of 34 is what later checks such as 34 * 6 are built
    // on.
    TextField& Field(float width, float height, std::string text) {
        auto f = std::make_unique<TextField>();
        f->SetSize(width, height);
        f->SetFontSize(34);
        f->SetText(std::move(text));
        return static_cast<TextField&>(root.AddChild(std::move(f)));
    }

    Root root;
};

TEST_F(TextTest, LatinWrapsAtSpacesAndKeepsEveryWord) {
    TextField& t = Field(300, 400, "The ark turns slowly through the dark");
    ASSERT_GT(t.LineCount(), 1);
    std::string joined;
    for (int i = 0; i < t.LineCount(); ++i) {
        const std::string line = t.LineText(i);
        EXPECT_FALSE(line.empty());
        EXPECT_NE(line.front(), ' ') << "line " << i << " starts with a space";
        EXPECT_NE(line.back(), ' ') << "line " << i << " ends with a space";
        // The space at a break belongs to neither line, so one is put back between lines before
        // the result is compared with the source.
        joined += (i ? " " : "") + line;
    }
    EXPECT_EQ(joined, "The ark turns slowly through the dark");
    EXPECT_LE(t.TextWidth(), 300.5f);
}

TEST_F(TextTest, CjkWrapsBetweenCharactersButNotBeforeClosingPunctuation) {
    TextField& t = Field(200, 800, "来自外环的信号已经收到，正在解码");
    ASSERT_GT(t.LineCount(), 2);
    std::string joined;
    for (int i = 0; i < t.LineCount(); ++i) {
        const std::string line = t.LineText(i);
        EXPECT_FALSE(line.starts_with("，")) << "line " << i << " starts with a comma";
        // Chinese has no spaces at its breaks, so the lines are joined with nothing between them.
        joined += line;
    }
    EXPECT_EQ(joined, "来自外环的信号已经收到，正在解码");
    EXPECT_LE(t.TextWidth(), 200.5f);
}

// A wrapped Chinese or Japanese paragraph never ends with one character alone on its last line:
// the line above hands down one more. Korean and Latin text, which break at spaces, keep their
// lines; so does a paragraph that never wrapped.
TEST_F(TextTest, CjkParagraphsDoNotEndWithALoneCharacter) {
    // In the comma case, plain filling gives "一二三四，", "五六七八，" and a lone "九". Handing down only
    // the comma would start a line with it, so "八" goes along and the last line becomes "八，九".
    struct Case {
        const char* name;
        std::string text;
        const char* widthOf;  // the field is as wide as this text, plus half a character
        std::vector<std::string> lines;
    } cases[] = {
        // Five a line would leave "百" alone.
        {"eleven characters, five a line", "一二三四五六七八九十百", "一二三四五", {"一二三四五", "六七八九", "十百"}},
        {"the lone character before a full stop", "あいうえおかきくけこさ。", "あいうえお",
         {"あいうえお", "かきくけ", "こさ。"}},
        {"a comma goes down with the character before it", "一二三四，五六七八，九", "一二三四，",
         {"一二三四，", "五六七", "八，九"}},
        {"each paragraph on its own", "一二三四五六\n七八", "一二三四五", {"一二三四", "五六", "七八"}},
        {"a paragraph that never wrapped", "一", "一二三四五", {"一"}},
        {"Korean keeps its words", "가나다라 마바사아 자", "가나다라 마바사아", {"가나다라 마바사아", "자"}},
    };
    // Half a character of slack lets a line hold the text of widthOf despite rounding, while one
    // more full-width character still does not fit.
    const float half = Field(2000, 100, "一").TextWidth() / 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The text is measured in a field 2000 wide, where it cannot wrap, so TextWidth gives the
        // length of the whole string.
        const float width = Field(2000, 100, c.widthOf).TextWidth() + half;
        TextField& t = Field(width, 2000, c.text);
        std::vector<std::string> lines;
        for (int i = 0; i < t.LineCount(); ++i) lines.push_back(t.LineText(i));
        EXPECT_EQ(lines, c.lines);
        EXPECT_LE(t.TextWidth(), width + 0.5f);
    }
}

// Korean breaks between words, never inside one (a word longer than the line is the
// only exception).
TEST_F(TextTest, KoreanWrapsAtSpacesNotInsideWords) {
    const std::string text = "베스퍼가 방주의 생산량을 에너지로 바꾸었습니다";
    TextField& t = Field(300, 800, text);
    ASSERT_GT(t.LineCount(), 1);
    std::string joined;
    for (int i = 0; i < t.LineCount(); ++i) {
        const std::string line = t.LineText(i);
        EXPECT_FALSE(line.starts_with(" ") || line.ends_with(" ")) << "line " << i << ": '" << line << "'";
        // Joining with a space restores the source only if each break fell on a space; a break
        // inside a word would add one that was never there.
        joined += (i ? " " : "") + line;
    }
    EXPECT_EQ(joined, text) << "every line ends at a space";
    EXPECT_LE(t.TextWidth(), 300.5f);
}

TEST_F(TextTest, MixedScriptsUseBothFacesAndBreakAtLineFeeds) {
    TextField& t = Field(1000, 400, "Power 能量\n\n日本語 한국어");
    // Two line feeds in a row enclose an empty line, and it counts: three lines, the middle one
    // empty.
    EXPECT_EQ(t.LineCount(), 3);
    EXPECT_EQ(t.LineText(0), "Power 能量");
    EXPECT_EQ(t.LineText(1), "");
    EXPECT_EQ(t.LineText(2), "日本語 한국어");
    // CJK glyphs come from the fallback face: the line is about as wide as its characters.
    EXPECT_GT(t.TextWidth(), 34 * 6.0f);
}

TEST_F(TextTest, SingleLineEllipsisCutsToTheWidth) {
    TextField& t = Field(260, 50, "A very long title that cannot fit 一个很长的标题");
    // Both settings change after the text is in place, so the field has to lay it out again. The
    // same holds for SetText further down, which must also clear the truncated state.
    t.SetSingleLine(true);
    t.SetEllipsis(true);
    EXPECT_EQ(t.LineCount(), 1);
    EXPECT_TRUE(t.Truncated());
    EXPECT_TRUE(t.LineText(0).ends_with("…"));
    EXPECT_LE(t.TextWidth(), 260.5f);

    t.SetText("Short");
    EXPECT_FALSE(t.Truncated());
    EXPECT_EQ(t.LineText(0), "Short");
}

TEST_F(TextTest, MultiLineEllipsisEndsTheLastLineThatFits) {
    // A height of 95 has room for two lines at size 34 but not for a third, so the ellipsis
    // belongs on the line with index 1.
    TextField& t = Field(240, 95, "第一行文字很长很长。第二行也很长很长。第三行不会显示出来的。");
    t.SetEllipsis(true);
    EXPECT_TRUE(t.Truncated());
    EXPECT_EQ(t.LineCount(), 2);
    EXPECT_TRUE(t.LineText(1).ends_with("…"));
    EXPECT_LE(t.TextHeight(), 95.5f);
}

TEST_F(TextTest, AutoSizeFollowsTheText) {
    TextField& both = Field(10, 10, "Hello");
    // The field starts at 10 by 10, far too narrow for the text. Its width has to grow with the
    // text, which therefore stays on one line.
    both.SetAutoSize(AutoSize::Both);
    both.SetText("Hello there");
    EXPECT_GT(both.width(), 100);
    EXPECT_EQ(both.LineCount(), 1);

    TextField& height = Field(200, 10, "");
    // Here the width of 200 is kept and decides where the text wraps; only the height grows, to
    // more than twice the font size.
    height.SetAutoSize(AutoSize::Height);
    height.SetText("one two three four five six seven eight nine ten");
    EXPECT_EQ(height.width(), 200);
    EXPECT_GT(height.height(), 34 * 2.0f);
}

TEST_F(TextTest, GlyphsAreRasterisedAtThePixelSizeOfTheContentScale) {
    TextField& t = Field(400, 60, "Ag");
    DrawList list;
    {
        // The inner scope destroys the painter before the vertices are read and before the list is
        // cleared and handed to a second painter.
        Painter p(list, 1.0f);
        t.Draw(p);
    }
    ASSERT_FALSE(list.vertices.empty());
    // Vertex 0 lies at the top of the first glyph and vertex 2 at its bottom, so the difference is
    // the glyph's height in pixels.
    const float h1 = list.vertices[2].y - list.vertices[0].y;

    root.SetViewport(2160, 3840);  // content scale 2
    ASSERT_FLOAT_EQ(root.contentScale(), 2.0f);
    list.Clear();
    {
        Painter p(list, 2.0f);
        t.Draw(p);
    }
    ASSERT_FALSE(list.vertices.empty());
    const float h2 = list.vertices[2].y - list.vertices[0].y;
    // Twice the pixels, and whole pixels: the glyph was drawn from a bitmap of its final size.
    EXPECT_NEAR(h2, 2 * h1, 2.0f);
    EXPECT_EQ(list.vertices[0].x, std::round(list.vertices[0].x));
    EXPECT_EQ(list.vertices[0].y, std::round(list.vertices[0].y));
}

TEST_F(TextTest, TextFollowsTheScaleOfItsOwnRootWhenSeveralExist) {
    TextField& t = Field(400, 60, "Ag");
    const float width = t.TextWidth();
    Root other;
    other.SetViewport(2160, 3840);  // a newer root at content scale 2
    // This forces a new layout while the second root exists. If the field took its scale from the
    // newest root instead of the one that owns it, its width or its glyphs could change.
    t.InvalidateLayout();
    EXPECT_NEAR(t.TextWidth(), width, 0.5f);
    DrawList list;
    Painter p(list, 1.0f);
    t.Draw(p);
    ASSERT_FALSE(list.vertices.empty());
    EXPECT_LT(list.vertices[2].y - list.vertices[0].y, 34) << "glyphs at this root's pixel size, not twice it";
}

TEST_F(TextTest, GradientMarkupColoursGlyphTopAndBottom) {
    TextField& t = Field(400, 60, "[color=#ff0000,#0000ff]A[/color]");
    DrawList list;
    Painter p(list, 1.0f);
    t.Draw(p);
    // One glyph makes one quad of four vertices, so the indexes read below surely belong to the
    // letter A and not to a neighbour.
    ASSERT_EQ(list.vertices.size(), 4u);
    EXPECT_EQ(list.vertices[0].rgba, 0xFF0000FFu);  // top: red (0xAABBGGRR)
    EXPECT_EQ(list.vertices[3].rgba, 0xFFFF0000u);  // bottom: blue
}

TEST_F(TextTest, InputKeepsToItsLimitAndShowsThePromptWhenEmpty) {
    auto in = std::make_unique<TextInput>();
    TextInput& input = static_cast<TextInput&>(root.AddChild(std::move(in)));
    input.SetSize(400, 60);
    input.SetPrompt("Name");
    input.SetMaxLength(4);
    EXPECT_FALSE(input.InsertText("x")) << "typing without the focus";
    input.SetFocused(true);
    // The prompt is read through LineText, that is, as laid out, and it shows even while the input
    // holds the focus.
    EXPECT_EQ(input.LineText(0), "Name");
    EXPECT_TRUE(input.InsertText("星舰"));
    // The limit of 4 counts characters, not bytes: "星舰" is six bytes in UTF-8 but takes two
    // places. A and B fill the other two, C is dropped, and the call still returns true because
    // some of the text went in.
    EXPECT_TRUE(input.InsertText("ABC"));
    EXPECT_EQ(input.text(), "星舰AB");
    EXPECT_TRUE(input.Backspace());
    EXPECT_EQ(input.text(), "星舰A");
    input.SetText("");
    EXPECT_EQ(input.LineText(0), "Name");
}

}  // namespace
