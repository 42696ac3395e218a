/*
 * Tests loaders, progress bars, nine-slice images and button titles. Add places a widget and hands
 * it to the root, which owns it from then on; Draw runs a single component through a painter into
 * a fresh list, whose commands and vertices the tests then measure. Images and components come
 * from the fixture's package by address.
 */
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"

using namespace engine::ui;

namespace {

class WidgetsTest : public UiFixture {
protected:
    template <class T>
    T& Add(std::unique_ptr<T> c, Rect r) {
        c->SetPosition(r.x, r.y);
        c->SetSize(r.w, r.h);
        return static_cast<T&>(root->AddChild(std::move(c)));
    }
    // The vertices include the component's own position, so a loader at x 100 gives coordinates
    // from 100 upwards.
    DrawList Draw(const Component& c) {
        DrawList list;
        Painter p(list, 1);
        c.Draw(p);
        return list;
    }
};

TEST_F(WidgetsTest, LoadersShowImagesAndComponentsByAddressAndNothingForUnknownOnes) {
    Loader& loader = Add(std::make_unique<Loader>(), {100, 100, 300, 120});
    loader.SetURL("ui://tpkg0001img2");
    loader.SetColor(Color::Rgb(0xFF0000));
    DrawList image = Draw(loader);
    ASSERT_EQ(image.commands.size(), 1u);
    EXPECT_NE(image.commands[0].texture, 0u);
    EXPECT_EQ(image.vertices[0].rgba, Color::Rgb(0xFF0000).Packed()) << "the tint";
    // Scaled to fit the box, keeping the square image square and centred.
    EXPECT_FLOAT_EQ(image.vertices[2].x - image.vertices[0].x, 120);
    // The 32 x 32 image grows to 120 x 120, limited by the height; (300 - 120) / 2 = 90 remains on
    // the left.
    EXPECT_FLOAT_EQ(image.vertices[0].x, 100 + 90);

    loader.SetURL("ui://tpkg0001btn1");
    ASSERT_NE(loader.content(), nullptr);
    EXPECT_EQ(loader.content()->Name(), "Btn");
    int clicks = 0;
    loader.content()->OnClick([&](Component&) { ++clicks; });
    EXPECT_TRUE(root->Click(*loader.content()));
    EXPECT_EQ(clicks, 1);

    // An address that can't be resolved also removes the former content, so the button from above
    // must not be used any more.
    loader.SetURL("ui://tpkg0001nothing");
    EXPECT_EQ(loader.content(), nullptr);
    EXPECT_TRUE(Draw(loader).commands.empty());
    loader.SetURL("");
    EXPECT_TRUE(Draw(loader).commands.empty());
}

TEST_F(WidgetsTest, ProgressBarsSizeTheirBarAndClampTheValue) {
    auto bar = std::make_unique<ProgressBar>();
    auto fill = std::make_unique<Graph>();
    // The progress bar finds its parts by the names bar and title.
    fill->SetName("bar");
    fill->SetSize(400, 20);
    bar->AddChild(std::move(fill));
    auto title = std::make_unique<TextField>();
    title->SetName("title");
    title->SetSize(100, 40);
    bar->AddChild(std::move(title));
    ProgressBar& p = Add(std::move(bar), {0, 0, 400, 20});
    p.SetValue(25);
    EXPECT_FLOAT_EQ(p.GetChild("bar")->width(), 100);
    EXPECT_EQ(p.Get<TextField>("title")->text(), "25%");
    p.SetValue(140);
    EXPECT_DOUBLE_EQ(p.value(), 100);
    // The bar was 100 wide after the step before, yet the full value gives 400: the share is taken
    // of the full width, not of the current one.
    EXPECT_FLOAT_EQ(p.GetChild("bar")->width(), 400);
    p.SetValue(-3);
    EXPECT_DOUBLE_EQ(p.value(), 0);
    EXPECT_FLOAT_EQ(p.GetChild("bar")->width(), 0);
}

TEST_F(WidgetsTest, NineSliceImagesKeepTheirCorners) {
    auto img = std::make_unique<Image>();
    img->SetSource("ui://tpkg0001img1");
    Image& image = Add(std::move(img), {0, 0, 300, 100});
    DrawList list = Draw(image);
    // Nine cells; the top-left one keeps the 8-unit border at any box size.
    ASSERT_EQ(list.vertices.size(), 9u * 4u);
    // The vertices run clockwise from the top left corner, so 0 to 1 is the cell's width and 1 to
    // 2 its height.
    EXPECT_FLOAT_EQ(list.vertices[1].x - list.vertices[0].x, 8);
    EXPECT_FLOAT_EQ(list.vertices[2].y - list.vertices[1].y, 8);
}

TEST_F(WidgetsTest, ButtonTitlesTakeMarkupAndTheirColour) {
    auto button = CreateObjectFromURL("ui://tpkg0001btn1");
    // The cast holds because Btn extends button in the package JSON.
    Button& b = static_cast<Button&>(root->AddChild(std::move(button)));
    b.SetTitle("[color=#20D980]×3[/color]");
    EXPECT_EQ(b.titleField()->PlainText(), "×3");
    b.SetColor(Color::Rgb(0x7D8599));
    EXPECT_EQ(b.titleField()->color(), Color::Rgb(0x7D8599));
    EXPECT_EQ(b.color(), Color::Rgb(0x7D8599));
    b.SetIcon("ui://tpkg0001img1");
    EXPECT_EQ(b.icon(), "ui://tpkg0001img1") << "kept even without an icon loader";
}

}  // namespace
