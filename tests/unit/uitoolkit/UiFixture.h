/*
 * Gives the widget and animation tests a ready package and root. TestPackageFiles returns the
 * package as a map from path to JSON text; SetUp loads and registers it and creates the root,
 * Screen puts a component from it on the root, and Frames moves time on. Tests step time by hand
 * this way, which makes values in the middle of an animation predictable.
 */
#pragma once
// A small UI package written inline, registered for the test, and a root of 1080×1920.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/ui/Package.h"
#include "engine/ui/Root.h"

inline std::map<std::string, std::string> TestPackageFiles() {
    return {
        {"package.json", R"({"name": "TestPackage", "id": "tpkg0001"})"},
        {"images.json", R"({"images": [
            {"id": "img1", "name": "card", "size": [32, 32], "shape": "roundrect", "radius": 8,
             "fill": "#131A2B", "scale9": [8, 8, 8, 8]},
            {"id": "img2", "name": "dot", "size": [32, 32], "shape": "circle", "fill": "#FFFFFF"}]})"},
        {"components/Row.json", R"({"id": "row1", "name": "Row", "size": [1000, 80], "children": [
            {"type": "text", "name": "txt", "xy": [0, 0], "size": [1000, 80], "fontSize": 30, "text": ""}]})"},
        {"components/TallRow.json", R"({"id": "row2", "name": "TallRow", "size": [1000, 200], "children": [
            {"type": "text", "name": "txt", "xy": [0, 0], "size": [1000, 200], "text": ""}]})"},
        {"components/Page.json", R"({"id": "page1", "name": "Page", "size": [1080, 1600], "children": [
            {"type": "text", "name": "title", "xy": [0, 0], "size": [1080, 80], "text": "page"}]})"},
        {"components/Btn.json", R"({"id": "btn1", "name": "Btn", "extends": "button", "size": [300, 100],
            "children": [{"type": "graph", "name": "bg", "size": [300, 100], "relations": "size", "color": "#1B2438",
                          "gear": [{"controller": "button", "pages": {"1": {"color": "#4FD1FF"}}}]},
                         {"type": "text", "name": "title", "size": [300, 100], "relations": "size", "text": ""}]})"},
        {"components/Popup.json", R"({"id": "pop1", "name": "Popup", "size": [600, 400], "children": [
            {"type": "graph", "name": "bg", "size": [600, 400], "color": "#131A2B"},
            {"type": "component", "name": "btn_Close", "src": "Btn", "xy": [150, 250], "title": "Close"}]})"},
        {"components/Screen.json", R"({"id": "scr1", "name": "Screen", "size": [1080, 1920],
            "controllers": [{"name": "ctr_Mode", "pages": ["a", "b", "c"], "selected": 0}],
            "children": [
              {"type": "component", "name": "btn_Under", "src": "Btn", "xy": [390, 760], "title": "Under"},
              {"type": "list", "name": "list_Rows", "xy": [40, 0], "size": [1000, 700], "item": "ui://tpkg0001row1"},
              {"type": "list", "name": "list_Pages", "layout": "pages", "xy": [0, 900], "size": [1080, 1000],
               "item": "Page"},
              {"type": "component", "name": "win_Popup", "src": "Popup", "visible": false},
              {"type": "text", "name": "txt_Mode", "xy": [0, 1880], "size": [500, 40], "text": "a",
               "gear": [{"controller": "ctr_Mode", "visible": [0, 1], "pages": {"1": {"text": "b", "alpha": 0.5}}}]}
            ],
            "transitions": [
              {"name": "trs_Show", "labels": {"Back": 0.5, "End": 1.0},
               "frames": [{"target": "txt_Mode", "prop": "alpha", "time": 0, "duration": 1, "from": 0, "to": 1,
                           "ease": "linear"},
                          {"target": "win_Popup", "prop": "visible", "time": 0.25, "value": true},
                          {"target": "btn_Under", "prop": "xy", "time": 0, "duration": 1, "to": [0, 0], "ease": "linear"}]},
              {"name": "trs_Loop", "times": -1, "frames": [
                {"target": "txt_Mode", "prop": "x", "time": 0, "duration": 0.5, "from": 0, "to": 100, "ease": "linear"}]}
            ]})"},
    };
}

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        package = engine::ui::Package::Load(TestPackageFiles(), &error);
        // A null package means that Load failed; the text then says why.
        ASSERT_TRUE(package) << error;
        engine::ui::AddPackage(package);
        root = std::make_unique<engine::ui::Root>();
    }
    void TearDown() override {
        // The components go before the packages they were created from are unregistered.
        root.reset();
        engine::ui::RemoveAllPackages();
    }
    // A new "Screen" on the root.
    engine::ui::Component& Screen() {
        // Makes another instance on each call; the root owns it, and the reference ends with its
        // removal.
        return root->AddChild(package->CreateObject("Screen"));
    }
    // Advances the root count times by dt seconds. Frames(1, 5.0f) is one long frame in which
    // several points of a time line can be crossed at once, which many short frames would not
    // test.
    void Frames(int count, float dt = 1.0f / 45) {
        for (int i = 0; i < count; ++i) root->Advance(dt);
    }

    std::shared_ptr<engine::ui::Package> package;
    std::unique_ptr<engine::ui::Root> root;
};
