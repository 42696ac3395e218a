#pragma once
// Images, graphs, loaders, progress bars and sliders.
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Component.h"

namespace engine::ui {

struct ImageItem;

// A package image, stretched to the component's box; nine-slice images keep their
// corners and stretch their middle. The colour tints it.
class Image : public Component {
public:
    Image();
    // A "ui://…" address of an image item; empty or unknown shows nothing.
    void SetSource(const std::string& url);
    // The same with the item already found (by the package that builds the image).
    void SetSource(const std::string& url, const ImageItem* item) {
        source_ = url;
        item_ = item;
    }
    const std::string& source() const { return source_; }
    void DrawSelf(Painter& painter) const override;

private:
    std::string source_;
    const ImageItem* item_ = nullptr;
};

enum class GraphShape { Empty, Rect, RoundRect, Ellipse };

// A filled shape drawn from its description; the colour is its fill.
class Graph : public Component {
public:
    Graph();
    GraphShape shape() const { return shape_; }
    void SetShape(GraphShape shape) { shape_ = shape; }
    float cornerRadius() const { return radius_; }
    void SetCornerRadius(float radius) { radius_ = radius; }
    // Outline: width 0 draws none.
    void SetLine(float width, Color color) {
        lineWidth_ = width;
        lineColor_ = color;
    }
    void DrawSelf(Painter& painter) const override;

private:
    GraphShape shape_ = GraphShape::Rect;
    float radius_ = 0;
    float lineWidth_ = 0;
    Color lineColor_;
};

enum class LoaderFill { None, Scale, ScaleFree };

// Shows the package item at an address: an image item is drawn into the box (by `fill`),
// a component item is created and becomes the loader's content. An empty or unknown
// address shows nothing (unknown ones log at debug level). The colour tints images.
class Loader : public Component {
public:
    Loader();
    ~Loader() override;
    const std::string& url() const { return url_; }
    void SetURL(const std::string& url);
    LoaderFill fill() const { return fill_; }
    void SetFill(LoaderFill fill) { fill_ = fill; }
    // The component shown, when the address is of a component item.
    Component* content() const { return content_; }
    // Loaders let touches through, except to the component they show.
    Component* HitTest(Vec2 local) override;
    void DrawSelf(Painter& painter) const override;

private:
    std::string url_;
    LoaderFill fill_ = LoaderFill::Scale;
    const ImageItem* image_ = nullptr;
    Component* content_ = nullptr;
};

// A value 0..max shown as a bar. The child "bar" (if the package has one) is sized to the
// fraction of its authored width; without it the bar draws a track and a fill itself.
// A child text "title" shows the value as a percentage.
class ProgressBar : public Component {
public:
    ProgressBar();
    double value() const { return value_; }
    void SetValue(double value);
    double max() const { return max_; }
    void SetMax(double max);
    Color trackColor() const { return track_; }
    void SetTrackColor(Color color) { track_ = color; }
    void DrawSelf(Painter& painter) const override;

protected:
    explicit ProgressBar(ComponentKind kind);
    void Refresh();
    double value_ = 0;
    double max_ = 100;
    Color track_ = Color::Rgb(0x26314A);
    float barFullWidth_ = -1;
};

// A progress bar the player drags: a touch on the slider moves the value to the touch
// point and dragging follows it. The child "grip" (if any) sits at the value.
class Slider : public ProgressBar {
public:
    Slider();
    // Called after every change by dragging (not by SetValue); replaces the earlier one.
    void SetOnChanged(std::function<void(Slider&)> callback) { onChanged_ = std::move(callback); }
    bool OnDrag(Vec2 start, Vec2 now) override;
    void OnPressed(bool down, Vec2 global) override;
    Component* HitTest(Vec2 local) override;
    void DrawSelf(Painter& painter) const override;

private:
    void SetFromGlobal(Vec2 global);
    std::function<void(Slider&)> onChanged_;
};

}  // namespace engine::ui
