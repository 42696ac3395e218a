/*
 * Draws the simple visual components in their own local coordinates and keeps optional child parts
 * in step with a value. Image and Loader share DrawImage, which picks nine-slice or plain drawing
 * from the item. A bar's value changes through SetValue and SetMax, and both end in Refresh, which
 * pushes the ratio to the children named bar, grip and title. Where bar or grip is absent,
 * DrawSelf paints that part from the same value. A slider turns touch positions into SetValue
 * calls.
 */
#include "engine/ui/Widgets.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/ui/Package.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Text.h"

namespace engine::ui {

// ---------------------------------------------------------------- Image

Image::Image() : Component(ComponentKind::Image) {}

void Image::SetSource(const std::string& url) {
    source_ = url;
    item_ = url.empty() ? nullptr : FindImageItem(url);
}

namespace {

void DrawImage(Painter& painter, const ImageItem& item, Rect box, Color color) {
    if (item.nineSlice) {
        // Design units per image pixel: an item 200 wide with designWidth 100 gives 0.5. A width
        // of 0 falls back to 1 instead of dividing by zero.
        const float borderScale = item.width > 0 ? item.designWidth / static_cast<float>(item.width) : 1.0f;
        painter.NineSlice(box, item.Texture(), item.width, item.height, item.border, borderScale, color);
    } else {
        painter.Quad(box, item.Texture(), {0, 0, 1, 1}, color);
    }
}

}  // namespace

void Image::DrawSelf(Painter& painter) const {
    if (item_)
        DrawImage(painter, *item_, {0, 0, width(), height()}, color());
}

// ---------------------------------------------------------------- Graph

Graph::Graph() : Component(ComponentKind::Graph) {}

void Graph::DrawSelf(Painter& painter) const {
    const Rect box{0, 0, width(), height()};
    const Color fill = color();
    auto shape = [&](Rect r, float radius, Color c) {
        switch (shape_) {
        case GraphShape::Empty: break;
        case GraphShape::Rect: painter.Quad(r, 0, {0, 0, 1, 1}, c); break;
        case GraphShape::RoundRect: painter.RoundRect(r, radius, c); break;
        case GraphShape::Ellipse: painter.Ellipse(r, c); break;
        }
    };
    // An outline is the shape in the line colour with the fill inset over it.
    if (lineWidth_ > 0) {
        const float w = lineWidth_;
        shape(box, radius_, lineColor_);
        shape({w, w, box.w - 2 * w, box.h - 2 * w}, std::max(0.0f, radius_ - w), fill);
        return;
    }
    shape(box, radius_, fill);
}

// ---------------------------------------------------------------- Loader

Loader::Loader() : Component(ComponentKind::Loader) {}

Loader::~Loader() = default;

void Loader::SetURL(const std::string& url) {
    if (url == url_)
        return;
    // Stored before the lookup, so setting the same address again returns early even when nothing
    // was found.
    url_ = url;
    image_ = nullptr;
    if (content_) {
        RemoveChild(*content_);
        content_ = nullptr;
    }
    if (url.empty())
        return;
    if ((image_ = FindImageItem(url)))
        return;
    std::unique_ptr<Component> made = CreateObjectFromURL(url);
    if (!made) {
        engine::Log::Debug("loader " + Name() + ": nothing at " + url);
        return;
    }
    made->SetPosition((width() - made->width()) / 2, (height() - made->height()) / 2);
    // Ownership moves into AddChild; content_ is a plain pointer and has to be cleared whenever
    // this child is removed, as happens further up.
    content_ = &AddChild(std::move(made));
}

Component* Loader::HitTest(Vec2 local) {
    if (!content_ || !visible() || alpha() <= 0 || !touchable())
        return nullptr;
    return content_->HitTest({local.x - content_->x(), local.y - content_->y()});
}

void Loader::DrawSelf(Painter& painter) const {
    if (!image_)
        return;
    Rect box{0, 0, width(), height()};
    if (fill_ == LoaderFill::None || fill_ == LoaderFill::Scale) {
        float w = image_->designWidth, h = image_->designHeight;
        if (fill_ == LoaderFill::Scale && w > 0 && h > 0) {
            // The smaller ratio keeps the whole image inside: 50 x 50 in a 200 x 100 box gives
            // min(4, 2) = 2, so 100 x 100 at (50, 0).
            const float k = std::min(box.w / w, box.h / h);
            w *= k;
            h *= k;
        }
        box = {(box.w - w) / 2, (box.h - h) / 2, w, h};
    }
    DrawImage(painter, *image_, box, color());
}

// ---------------------------------------------------------------- ProgressBar

ProgressBar::ProgressBar() : ProgressBar(ComponentKind::ProgressBar) {}

ProgressBar::ProgressBar(ComponentKind kind) : Component(kind) {
    SetColor(Color::Rgb(0x4FD1FF));
}

void ProgressBar::SetValue(double value) {
    value_ = std::clamp(value, 0.0, max_);
    Refresh();
}

void ProgressBar::SetMax(double max) {
    // Keeps max_ at 0 or above, which std::clamp in SetValue needs, since its lower bound must not
    // exceed the upper one. Lowering the maximum pulls the value along: 80 with a new maximum of
    // 50 becomes 50.
    max_ = std::max(0.0, max);
    value_ = std::min(value_, max_);
    Refresh();
}

void ProgressBar::Refresh() {
    const double ratio = max_ > 0 ? value_ / max_ : 0;
    if (Component* bar = GetChild("bar")) {
        // Measured once, before the first resize; -1 marks it as not yet taken. Reading the
        // current width each time would shrink a bar already shrunk: 300 at 50% gives 150, and the
        // next 50% would give 75.
        if (barFullWidth_ < 0)
            barFullWidth_ = bar->width();
        bar->SetSize(static_cast<float>(barFullWidth_ * ratio), bar->height());
    }
    if (Component* grip = GetChild("grip"))
        grip->SetX(static_cast<float>(ratio) * (width() - grip->width()));
    if (auto* title = Get<TextField>("title"))
        title->SetText(std::to_string(static_cast<int>(std::lround(ratio * 100))) + "%");
}

void ProgressBar::DrawSelf(Painter& painter) const {
    if (GetChild("bar"))
        return;
    const float r = height() / 2;
    painter.RoundRect({0, 0, width(), height()}, r, track_);
    const float ratio = max_ > 0 ? static_cast<float>(value_ / max_) : 0;
    // The fill is at least as wide as it is high, so its round ends keep their shape: 5% of a 200
    // x 20 bar would be 10 wide and is drawn 20 wide.
    if (ratio > 0)
        painter.RoundRect({0, 0, std::max(height(), width() * ratio), height()}, r, color());
}

// ---------------------------------------------------------------- Slider

Slider::Slider() : ProgressBar(ComponentKind::Slider) {}

Component* Slider::HitTest(Vec2 local) {
    if (!visible() || alpha() <= 0 || !touchable())
        return nullptr;
    // Returns the slider itself and never a child, so a touch on the grip or title counts as one
    // on the slider.
    return local.x >= 0 && local.y >= 0 && local.x < width() && local.y < height() ? this : nullptr;
}

void Slider::SetFromGlobal(Vec2 global) {
    const Vec2 local = GlobalToLocal(global);
    const Component* grip = GetChild("grip");
    const float gw = grip ? grip->width() : 0;
    const float track = width() - gw;
    // Inverse of the grip placement in Refresh, with the touch taken as the grip's centre: width
    // 220 and grip 20 leave a track of 200, and x = 60 gives (60 - 10) / 200 = 0.25.
    const double ratio = track > 0 ? std::clamp((local.x - gw / 2) / track, 0.0f, 1.0f) : 0.0;
    const double before = value_;
    SetValue(ratio * max_);
    // Compared after SetValue has clamped, so dragging on beyond either end does not call back
    // again and again.
    if (value_ != before && onChanged_)
        onChanged_(*this);
}

void Slider::OnPressed(bool down, Vec2 global) {
    if (down)
        SetFromGlobal(global);
}

bool Slider::OnDrag(Vec2 start, Vec2 now) {
    (void)start;
    SetFromGlobal(now);
    return true;
}

void Slider::DrawSelf(Painter& painter) const {
    ProgressBar::DrawSelf(painter);
    if (!GetChild("grip")) {
        const float ratio = max_ > 0 ? static_cast<float>(value_ / max_) : 0;
        const float d = height() * 1.6f;
        painter.Ellipse({ratio * (width() - d), (height() - d) / 2, d, d}, Color::Rgb(0xE8EEF9));
    }
}

}  // namespace engine::ui
