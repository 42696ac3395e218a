#pragma once
// Text fields and text inputs.
//
// Every text parses the toolkit's markup (see Markup.h): [color=#rrggbb]…[/color],
// gradients [color=#top,#bottom]…[/color], [size=N]…[/size], [b]…[/b], and "\n"
// line breaks. Text that is not markup shows as it stands. Text is shaped with
// HarfBuzz and rasterised by FreeType at the final pixel size (font size × the
// root's content scale), so it stays crisp at any scale.
//
// Sizing: AutoSize::None keeps the field's size and wraps inside its width
// (or, single-line, cuts with "…" when `ellipsis` is on); Both makes the field
// as big as its text on one line (no wrapping unless "\n"); Height keeps the
// width, wraps, and sets the height to the text; Shrink lowers the font size
// until the text fits the box.
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Component.h"

namespace engine::ui {

struct TextLayout;

enum class AutoSize { None, Both, Height, Shrink };

struct TextFormat {
    std::string font;  // empty: the toolkit's default font
    float size = 34;
    Color color = Color::Rgb(0xE8EEF9);
    AlignH align = AlignH::Left;
    AlignV valign = AlignV::Top;
    bool bold = false;
    float lineSpacing = 1.3f;  // line height as a factor of the font size
};

class TextField : public Component {
public:
    TextField();
    ~TextField() override;

    const std::string& text() const { return text_; }
    virtual void SetText(std::string text);
    // The text with the markup removed, as a reader sees it.
    std::string PlainText() const;

    const TextFormat& format() const { return format_; }
    void SetFormat(const TextFormat& format);
    void SetFontSize(float size);
    Color color() const override { return format_.color; }
    void SetColor(Color color) override;
    void SetAlign(AlignH align);
    void SetVerticalAlign(AlignV valign);

    AutoSize autoSize() const { return autoSize_; }
    void SetAutoSize(AutoSize autoSize);
    bool singleLine() const { return singleLine_; }
    void SetSingleLine(bool singleLine);
    bool ellipsis() const { return ellipsis_; }
    void SetEllipsis(bool ellipsis);

    // Result of the last layout (done on demand): the number of lines, the size of the
    // text in units, whether an ellipsis cut it, and each line's text (markup removed).
    int LineCount() const;
    float TextWidth() const;
    float TextHeight() const;
    bool Truncated() const;
    std::string LineText(int line) const;

    void DrawSelf(Painter& painter) const override;
    void SetGearText(const std::string& text) override { SetText(text); }
    // Forces the layout to be made again (the content scale or default font changed).
    void InvalidateLayout() { layoutDirty_ = true; }
    // Lays the text out again now and, for the auto-sizing modes, sizes the field to it
    // (after a change of Settings().textScale).
    void Relayout();

protected:
    explicit TextField(ComponentKind kind);
    void OnSizeChanged(float oldWidth, float oldHeight) override;
    const TextLayout& Layout() const;
    // Sizes the field to its text (auto-size Both and Height); nothing for the other modes.
    void Fit();
    // The text that is laid out (inputs show their prompt when empty).
    virtual const std::string& DisplayText() const { return text_; }

private:
    std::string text_;
    TextFormat format_;
    AutoSize autoSize_ = AutoSize::None;
    bool singleLine_ = false;
    bool ellipsis_ = false;
    mutable bool layoutDirty_ = true;
    mutable float layoutScale_ = 0;
    mutable float layoutTextScale_ = 1;
    mutable std::unique_ptr<TextLayout> layout_;
};

// A single- or multi-line input. Takes typed text while it has the focus (a click
// gives it the focus, Enter or a click elsewhere takes it away), Backspace removes
// the last character. The prompt shows, in the prompt colour, while the text is empty.
class TextInput : public TextField {
public:
    TextInput();

    const std::string& prompt() const { return prompt_; }
    void SetPrompt(std::string prompt);
    Color promptColor() const { return promptColor_; }
    void SetPromptColor(Color color) { promptColor_ = color; }
    // Characters (code points) the text may hold; 0 = no limit. Longer texts are cut.
    int maxLength() const { return maxLength_; }
    void SetMaxLength(int maxLength);
    void SetText(std::string text) override;

    bool focused() const { return focused_; }
    void SetFocused(bool focused) { focused_ = focused; }
    // Typed text (inserted at the end) and editing keys; return true when taken.
    bool InsertText(const std::string& utf8);
    bool Backspace();
    // Called after every change by typing; replaces the earlier callback.
    void SetOnChanged(std::function<void(TextInput&)> callback) { onChanged_ = std::move(callback); }

    void DrawSelf(Painter& painter) const override;

protected:
    const std::string& DisplayText() const override;

private:
    std::string prompt_;
    Color promptColor_ = Color::Rgb(0x5A6680);
    int maxLength_ = 0;
    bool focused_ = false;
    std::function<void(TextInput&)> onChanged_;
};

}  // namespace engine::ui
