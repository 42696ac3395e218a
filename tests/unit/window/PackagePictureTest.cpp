/*
 * Checks that WritePackagePicture turns the address of an image into a PNG and refuses any other
 * address in the cases. The fixture registers a small package built from strings before the test
 * and removes all packages after it. The test writes each picture to a temporary directory, reads
 * it back and looks at its size and middle pixel.
 */
#include "backends/sdl/PackagePicture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "backends/sdl/PngFile.h"
#include "engine/ui/Package.h"
#include "tests/unit/engine/TempDir.h"

namespace {

class PackagePictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::map<std::string, std::string> files = {
            {"package.json", R"({"name": "SharePackage", "id": "shr00001"})"},
            {"images.json", R"({"images": [
                {"id": "img1", "name": "wide", "size": [64, 32], "shape": "rect", "fill": "#FF0000"},
                {"id": "img2", "name": "dot", "size": [32, 32], "shape": "circle", "fill": "#00FF00"}]})"},
            {"components/Card.json", R"({"id": "card1", "name": "Card", "size": [100, 100], "children": []})"},
        };
        std::string error;
        auto package = engine::ui::Package::Load(files, &error);
        ASSERT_TRUE(package) << error;
        // Addresses are resolved among the registered packages, so this has to come before any
        // picture is written.
        engine::ui::AddPackage(package);
    }
    void TearDown() override { engine::ui::RemoveAllPackages(); }

    TempDir dir;
};

TEST_F(PackagePictureTest, AnImageIsDrawnAtTheShareSizeAndAnythingElseIsNamedInTheError) {
    struct Case {
        const char* address;
        bool written;
        int width, height;
        const char* named;  // in the error
    };
    // An address is either the two ids run together or the two names with a slash. The longer side
    // gets kPicturePixels, so 64 x 32 comes out half as high as wide.
    const Case cases[] = {
        {"ui://shr00001img1", true, sdlbackend::kPicturePixels, sdlbackend::kPicturePixels / 2, nullptr},
        {"ui://SharePackage/dot", true, sdlbackend::kPicturePixels, sdlbackend::kPicturePixels, nullptr},
        {"ui://shr00001card1", false, 0, 0, "ui://shr00001card1"},
        {"ui://Elsewhere/dot", false, 0, 0, "ui://Elsewhere/dot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        // Each case has its own file, so an earlier picture cannot upset the check that a refused
        // address leaves none.
        const std::string path = dir.path() + "/" + std::to_string(&c - cases) + ".png";
        std::string error;
        ASSERT_EQ(sdlbackend::WritePackagePicture(c.address, path, &error), c.written) << error;
        if (!c.written) {
            EXPECT_NE(error.find(c.named), std::string::npos) << error;
            EXPECT_FALSE(std::filesystem::exists(path));
            continue;
        }
        sdlbackend::RgbaImage image;
        ASSERT_TRUE(sdlbackend::ReadPng(path, &image, &error)) << error;
        EXPECT_EQ(image.width, c.width);
        EXPECT_EQ(image.height, c.height);
        // The middle pixel carries the image's fill.
        const std::size_t middle = (std::size_t(image.height / 2) * image.width + image.width / 2) * 4;
        const bool red = std::string(c.address).find("img1") != std::string::npos;
        // Byte 0 of a pixel is red and byte 1 green; the fill sets one and leaves the other at 0.
        EXPECT_EQ(image.pixels[middle + (red ? 0 : 1)], 255);
        EXPECT_EQ(image.pixels[middle + (red ? 1 : 0)], 0);
        EXPECT_EQ(image.pixels[middle + 3], 255);
    }
}

}  // namespace
