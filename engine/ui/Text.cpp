/*
 * Turns marked-up strings into laid-out glyphs, sizes fields to them and draws them; the input
 * class adds typing, a length limit, a prompt and a caret. Setters that affect the layout mark it
 * dirty and, where the size may follow, call Fit, while Layout rebuilds the cached result when
 * something asks for it. That result is in pixels at layoutScale_, so the measuring methods divide
 * by it to get units. Inputs reuse all of this by overriding DisplayText, which picks the text or
 * the prompt.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/base/Utf8.h"
#include "engine/ui/Font.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Root.h"
#include "engine/ui/Settings.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

namespace {

// The content scale of the root the field is on; of the newest root while it is on none.
float ScaleOf(const Component& c) {
    const Component* top = &c;
    while (top->Parent()) top = top->Parent();
    if (const auto* root = dynamic_cast<const Root*>(top))
        return root->contentScale();
    const Root* current = Root::Current();
    return current ? current->contentScale() : 1.0f;
}

}  // namespace

// ---------------------------------------------------------------- TextField

TextField::TextField() : TextField(ComponentKind::Text) {}

TextField::TextField(ComponentKind kind) : Component(kind) {
    SetTouchable(false);
}

// Defaulted here rather than in the header because destroying layout_ needs the complete
// TextLayout type.
TextField::~TextField() = default;

void TextField::SetText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    layoutDirty_ = true;
    Fit();
}

std::string TextField::PlainText() const {
    return StripMarkup(text_);
}

void TextField::SetFormat(const TextFormat& format) {
    format_ = format;
    layoutDirty_ = true;
    Fit();
}

void TextField::SetFontSize(float size) {
    format_.size = size;
    layoutDirty_ = true;
    Fit();
}

void TextField::SetColor(Color color) {
    if (color == format_.color)
        return;
    format_.color = color;
    layoutDirty_ = true;
}

void TextField::SetAlign(AlignH align) {
    // Alignment is applied in DrawSelf, so the layout stays valid.
    format_.align = align;
}

void TextField::SetVerticalAlign(AlignV valign) {
    format_.valign = valign;
}

void TextField::SetAutoSize(AutoSize autoSize) {
    autoSize_ = autoSize;
    layoutDirty_ = true;
    Fit();
}

void TextField::SetSingleLine(bool singleLine) {
    singleLine_ = singleLine;
    layoutDirty_ = true;
    Fit();
}

void TextField::SetEllipsis(bool ellipsis) {
    ellipsis_ = ellipsis;
    layoutDirty_ = true;
    Fit();
}

void TextField::OnSizeChanged(float oldWidth, float oldHeight) {
    Component::OnSizeChanged(oldWidth, oldHeight);
    // A Both field takes its width from the text, so its own width is no input to the layout.
    if (autoSize_ != AutoSize::Both && oldWidth != width()) {
        layoutDirty_ = true;
        if (autoSize_ == AutoSize::Height)
            Fit();  // a new width wraps differently: the height follows
    }
    if (autoSize_ == AutoSize::None && ellipsis_ && oldHeight != height())
        layoutDirty_ = true;
}

void TextField::Fit() {
    if (autoSize_ != AutoSize::Both && autoSize_ != AutoSize::Height)
        return;
    const TextLayout& l = Layout();
    // Layout() has to run first because it also sets layoutScale_. Rounding up keeps the box from
    // being narrower than the text: 301 pixels at scale 1.5 are 200.67 units and give 201.
    const float w = autoSize_ == AutoSize::Both ? std::ceil(l.width / layoutScale_) : width();
    SetSize(w, std::ceil(l.height / layoutScale_));
}

void TextField::Relayout() {
    layoutDirty_ = true;
    Fit();
}

const TextLayout& TextField::Layout() const {
    const float scale = ScaleOf(*this);
    const float textScale = std::clamp(Settings().textScale, 0.5f, 2.0f);
    // Root scale, text scale and atlas generation can change without a setter call, so they are
    // compared on each use. A rebuild replaces layout_, so a reference returned earlier must not
    // be kept across it.
    if (!layout_ || layoutDirty_ || scale != layoutScale_ || textScale != layoutTextScale_ ||
        layout_->atlasGeneration != FontSystem::Get().AtlasGeneration()) {
        layoutDirty_ = false;
        layoutScale_ = scale;
        layoutTextScale_ = textScale;
        const std::vector<TextRun> runs = ParseMarkup(DisplayText());
        LayoutRequest req;
        req.font = format_.font.empty() ? Settings().defaultFont : format_.font;
        req.bold = format_.bold;
        req.fontSize = format_.size * textScale;
        req.scale = scale;
        req.lineSpacing = format_.lineSpacing;
        req.color = format_.color;
        const bool wraps = !singleLine_ && autoSize_ != AutoSize::Both;
        req.wrap = wraps;
        req.maxWidth = (wraps || ellipsis_) && autoSize_ != AutoSize::Both ? width() * scale : 0;
        req.ellipsis = ellipsis_ && autoSize_ == AutoSize::None;
        req.maxHeight = req.ellipsis && !singleLine_ ? height() * scale : 0;
        TextLayout result = LayoutText(runs, req);
        if (autoSize_ == AutoSize::None && textScale > 1) {
            // A larger text in a fixed box: back towards its own size until it fits again.
            const auto overflows = [&] {
                return result.truncated || (!singleLine_ && result.height > height() * scale + 0.5f) ||
                       (singleLine_ && result.width > width() * scale + 0.5f);
            };
            // Size 34 with a text scale of 1.5 starts at 51 and goes through 46.9, 43.2, 39.7 and
            // 36.5 to 34, where the loop ends even if the text still overflows.
            while (overflows() && req.fontSize > format_.size) {
                req.fontSize = std::max(format_.size, req.fontSize * 0.92f);
                result = LayoutText(runs, req);
            }
        }
        if (autoSize_ == AutoSize::Shrink) {
            // Smaller sizes until the text fits the box (at most ten steps, down to 30 %).
            for (int step = 0; step < 10 && (result.height > height() * scale + 0.5f ||
                                             (singleLine_ && result.width > width() * scale + 0.5f));
                 ++step) {
                req.fontSize *= 0.88f;
                result = LayoutText(runs, req);
            }
        }
        layout_ = std::make_unique<TextLayout>(std::move(result));
    }
    return *layout_;
}

int TextField::LineCount() const {
    return static_cast<int>(Layout().lines.size());
}

float TextField::TextWidth() const {
    return Layout().width / layoutScale_;
}

float TextField::TextHeight() const {
    return Layout().height / layoutScale_;
}

bool TextField::Truncated() const {
    return Layout().truncated;
}

std::string TextField::LineText(int line) const {
    const TextLayout& l = Layout();
    return line >= 0 && line < static_cast<int>(l.lines.size()) ? l.lines[static_cast<size_t>(line)].text : "";
}

void TextField::DrawSelf(Painter& painter) const {
    const TextLayout& layout = Layout();
    if (layout.glyphs.empty())
        return;
    FontSystem& fonts = FontSystem::Get();
    // The box is converted to pixels to match the layout. Text taller than the box gets a negative
    // offset when centred or bottom aligned.
    const float boxW = width() * painter.scale(), boxH = height() * painter.scale();
    float y = 0;
    if (format_.valign == AlignV::Middle)
        y = (boxH - layout.height) / 2;
    else if (format_.valign == AlignV::Bottom)
        y = boxH - layout.height;
    const Vec2 origin = painter.origin();
    // The origin is rounded to whole pixels, as fractional positions could blur the glyph bitmaps.
    const float ox = std::round(origin.x), oy = std::round(origin.y + y);
    const uint32_t atlas = fonts.AtlasTexture();
    for (const TextLine& line : layout.lines) {
        float x = 0;
        if (format_.align == AlignH::Center)
            x = std::round((boxW - line.width) / 2);
        else if (format_.align == AlignH::Right)
            x = std::round(boxW - line.width);
        for (size_t i = line.firstGlyph; i < line.firstGlyph + line.glyphCount; ++i) {
            const LaidGlyph& g = layout.glyphs[i];
            const AtlasGlyph* a = fonts.Glyph(g.face, g.glyph, g.pixelSize);
            if (!a)
                continue;
            const float aw = static_cast<float>(fonts.AtlasWidth()), ah = static_cast<float>(fonts.AtlasHeight());
            // The left offset is added and the top offset subtracted, because y points down while
            // a glyph rises above its g.y.
            const Rect px{ox + x + std::round(g.x) + static_cast<float>(a->left), oy + g.y - static_cast<float>(a->top),
                          static_cast<float>(a->w), static_cast<float>(a->h)};
            const Rect uv{static_cast<float>(a->x) / aw, static_cast<float>(a->y) / ah, static_cast<float>(a->w) / aw,
                          static_cast<float>(a->h) / ah};
            painter.PixelQuad(px, atlas, uv, g.top, g.bottom);
        }
    }
}

// ---------------------------------------------------------------- TextInput

TextInput::TextInput() : TextField(ComponentKind::Input) {
    // The base constructor turns touch off; an input needs it on to be clicked.
    SetTouchable(true);
    SetSingleLine(true);
}

void TextInput::SetPrompt(std::string prompt) {
    prompt_ = std::move(prompt);
    InvalidateLayout();
    Fit();
}

namespace {

// The first `limit` code points of `text`.
std::string Cut(const std::string& text, int limit) {
    if (limit <= 0)
        return text;
    size_t i = 0;
    int count = 0;
    while (i < text.size() && count < limit) {
        char32_t cp = 0;
        size_t n = engine::Utf8::Decode(text, i, cp);
        // A decode length of 0 still advances one byte, so malformed text cannot stall the loop.
        // Whole code points are kept: a limit of 2 on "aéb" returns the 3 bytes of "aé".
        i += n == 0 ? 1 : n;
        ++count;
    }
    return text.substr(0, i);
}

int CodePoints(const std::string& text) {
    int count = 0;
    for (size_t i = 0; i < text.size(); ++count) {
        char32_t cp = 0;
        size_t n = engine::Utf8::Decode(text, i, cp);
        i += n == 0 ? 1 : n;
    }
    return count;
}

}  // namespace

void TextInput::SetMaxLength(int maxLength) {
    maxLength_ = std::max(0, maxLength);
    // Cuts through the base class, so onChanged_ is not called; that callback is for typing.
    if (maxLength_ > 0 && CodePoints(text()) > maxLength_)
        TextField::SetText(Cut(text(), maxLength_));
}

void TextInput::SetText(std::string text) {
    TextField::SetText(Cut(text, maxLength_));
}

bool TextInput::InsertText(const std::string& utf8) {
    if (!focused_ || utf8.empty())
        return false;
    // The joined text is checked before the cut, and a refusal leaves the field as it was. With a
    // limit of 5, "abcd" plus "xy" becomes "abcdx"; once full, further typing is still taken but
    // triggers no callback.
    std::string next = text() + utf8;
    if (engine::Utf8::FindInvalid(next) != std::string::npos)
        return false;
    next = Cut(next, maxLength_);
    if (next != text()) {
        TextField::SetText(std::move(next));
        if (onChanged_)
            onChanged_(*this);
    }
    return true;
}

bool TextInput::Backspace() {
    if (!focused_)
        return false;
    std::string t = text();
    if (t.empty())
        return true;
    // Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte, so a whole code point
    // goes: for C3 A9 the first byte tested is A9, and C3 stops the loop. A letter with a separate
    // combining accent takes two presses.
    size_t i = t.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) --i;
    t.resize(i);
    TextField::SetText(std::move(t));
    if (onChanged_)
        onChanged_(*this);
    return true;
}

const std::string& TextInput::DisplayText() const {
    if (!text().empty() || prompt_.empty())
        return text();
    // The buffer is shared by all inputs on the thread and outlives the call, since a reference is
    // returned; the next prompt overwrites it. Layout parses it at once, before that can happen.
    static thread_local std::string shown;
    char hex[16];
    // Packed is 0xAABBGGRR; the tag wants RRGGBB.
    const uint32_t p = promptColor_.Packed();
    // A packed 0xFF80665A gives #5a6680.
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", p & 0xFF, (p >> 8) & 0xFF, (p >> 16) & 0xFF);
    shown = std::string("[color=") + hex + "]" + prompt_ + "[/color]";
    return shown;
}

void TextInput::DrawSelf(Painter& painter) const {
    TextField::DrawSelf(painter);
    if (!focused_)
        return;
    // With no text, TextWidth would measure the prompt, so the caret goes to the start. Text wider
    // than the box holds it at the right edge: 300 units in a width of 200 puts it at 198.
    const float w = text().empty() ? 0 : TextWidth();
    painter.Quad({std::min(w + 2, width() - 2), 4, 2, height() - 8}, 0, {0, 0, 1, 1}, format().color);
}

}  // namespace engine::ui
