/*
 * Loads a package from JSON held in memory, creates its Frame and resizes the group inside,
 * comparing the children's geometry before and after.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/ui/Package.h"

namespace {

// A group's members keep the sizes the package gives them, and follow the group from there.
TEST(GroupRelationsTest, MembersOfAGroupStartAtTheirOwnSizeAndFollowTheGroup) {
    const std::map<std::string, std::string> files = {
        {"package.json", R"({"name": "GroupPackage", "id": "gpkg0001"})"},
        {"images.json", R"({"images": []})"},
        {"components/Frame.json", R"({"id": "frm1", "name": "Frame", "size": [400, 400], "children": [
            {"type": "group", "name": "ring", "xy": [10, 10], "size": [160, 100], "children": [
              {"type": "graph", "name": "top", "xy": [0, 0], "size": [160, 5], "relations": "width"},
              {"type": "graph", "name": "right", "xy": [155, 0], "size": [5, 100], "relations": "right,height"}]}]})"},
    };
    std::string error;
    auto package = engine::ui::Package::Load(files, &error);
    ASSERT_TRUE(package) << error;
    auto frame = package->CreateObject("Frame");
    engine::ui::Component* ring = frame->GetChild("ring");
    ASSERT_NE(ring, nullptr);
    engine::ui::Component* top = ring->GetChild("top");
    engine::ui::Component* right = ring->GetChild("right");
    // Taken before any resize: if relations already ran while the group received its own size,
    // these values would be off.
    EXPECT_FLOAT_EQ(top->width(), 160);
    EXPECT_FLOAT_EQ(right->x(), 155);
    EXPECT_FLOAT_EQ(right->height(), 100);
    // The group goes from 160x100 to 300x60. The width grows by 140, so top becomes 300 wide and
    // right moves from 155 to 295, its 5 pixels still ending at the edge; its height drops by 40
    // to 60.
    ring->SetSize(300, 60);
    EXPECT_FLOAT_EQ(top->width(), 300);
    EXPECT_FLOAT_EQ(right->x(), 295);
    EXPECT_FLOAT_EQ(right->height(), 60);
}

}  // namespace
