/*
 * Covers two separate behaviours of the UI root and its text: which key events reach the root's
 * key handler, and how far text grows under the global text scale. The key test sends events
 * straight to the root, with and without a focused input. The scale test lays out each text at
 * scale 1, then again at 1.25, and compares the measurements.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/InputEvent.h"
#include "engine/ui/Settings.h"
#include "engine/ui/Text.h"
#include "tests/unit/uitoolkit/UiFixture.h"

namespace {

using engine::ui::AutoSize;
using engine::ui::Key;
using engine::ui::KeyEvent;
using engine::ui::TextField;
using engine::ui::TextInput;

class KeysAndTextScaleTest : public UiFixture {
protected:
    void TearDown() override {
        // The scale is a global setting and would otherwise carry over into later tests.
        engine::ui::Settings().textScale = 1;
        UiFixture::TearDown();
    }
    TextField& AddText(const std::string& text, float w, float h, bool single, AutoSize autoSize) {
        auto field = std::make_unique<TextField>();
        field->SetSize(w, h);
        field->SetFontSize(30);
        field->SetSingleLine(single);
        field->SetAutoSize(autoSize);
        field->SetText(text);
        // The root takes ownership, so the reference stays usable only while the field remains its
        // child.
        return static_cast<TextField&>(root->AddChild(std::move(field)));
    }
};

TEST_F(KeysAndTextScaleTest, KeysNoInputTakesGoToTheKeyHandler) {
    std::vector<Key> handled;
    root->SetKeyHandler([&](const KeyEvent& e) {
        if (e.down)
            handled.push_back(e.key);
        // Refusing F1 alone shows that the root passes on the handler's answer and not a fixed
        // true.
        return e.key != Key::F1;
    });
    EXPECT_TRUE(root->OnKey({Key::Tab, true, false, false}));
    EXPECT_FALSE(root->OnKey({Key::F1, true, false, false})) << "the handler's answer is the root's";
    auto input = std::make_unique<TextInput>();
    input->SetSize(400, 80);
    TextInput& in = static_cast<TextInput&>(root->AddChild(std::move(input)));
    root->Click(in);
    ASSERT_TRUE(root->WantsTextInput());
    // The focused input uses up this first Escape, so the handler sees only the second one and the
    // list holds a single Escape.
    EXPECT_TRUE(root->OnKey({Key::Escape, true, false, false}));
    EXPECT_FALSE(root->WantsTextInput()) << "Escape left the input first";
    EXPECT_TRUE(root->OnKey({Key::Escape, true, false, false}));
    EXPECT_EQ(handled, (std::vector<Key>{Key::Tab, Key::F1, Key::Escape}));
    // The handler refers to a local vector, so it is cleared before that goes out of scope;
    // without it, Tab finds no taker.
    root->SetKeyHandler(nullptr);
    EXPECT_FALSE(root->OnKey({Key::Tab, true, false, false}));
}

// A larger text size grows a text as far as its box allows, never below its own size.
TEST_F(KeysAndTextScaleTest, ScaledTextGrowsOnlyAsFarAsItsBoxAllows) {
    struct Case {
        const char* name;
        std::string text;
        float w, h;
        bool single;
        AutoSize autoSize;
        bool grows;
    } cases[] = {
        {"short line, roomy box", "Ark", 600, 80, true, AutoSize::None, true},
        {"line that just fits", "The ark sails on past the last star", 0, 80, true, AutoSize::None, false},
        {"wrapping text sized to it", "The ark sails on past the last star of the map", 300, 40, false,
         AutoSize::Height, true},
    };
    for (Case& c : cases) {
        engine::ui::Settings().textScale = 1;
        // A width of 0 stands for "fit to the text": the field starts 1000 wide so the line can be
        // measured, and is then narrowed.
        TextField& t = AddText(c.text, c.w > 0 ? c.w : 1000, c.h, c.single, c.autoSize);
        if (c.w == 0)
            t.SetSize(std::ceil(t.TextWidth()) + 2, c.h);  // a box just as wide as the text
        const float w = t.TextWidth(), h = t.TextHeight(), box = t.height();
        engine::ui::Settings().textScale = 1.25f;
        // The text is laid out again under the new scale before it is measured.
        t.Relayout();
        // Growth in either direction counts, by more than one pixel so that rounding does not pass
        // for it; wrapped text may gain lines rather than width.
        EXPECT_EQ(t.TextWidth() > w + 1 || t.TextHeight() > h + 1, c.grows) << c.name;
        EXPECT_GE(t.TextWidth(), w - 0.5f) << c.name << ": never smaller than at its own size";
        if (c.single) {
            EXPECT_LE(t.TextWidth(), t.width() + 0.5f) << c.name;
        }
        if (c.autoSize == AutoSize::Height) {
            EXPECT_GT(t.height(), box) << c.name << ": the box follows the text";
        }
    }
}

}  // namespace
