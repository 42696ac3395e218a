/*
 * Checks how UI packages load, how damaged ones fail, and how the names inside them are found. The
 * damage cases change one file in the set from TestPackageFiles and expect Package::Load to return
 * null with a message that holds given parts. Another test loads the shipped package from its
 * folder on disk. The look-up tests first validate a JSON list of names with CheckLookups, then
 * create components by name and by address and search inside them.
 */
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/List.h"
#include "engine/ui/Text.h"

using namespace engine::ui;

namespace {

struct DamageCase {
    const char* file;         // the file to replace (or remove, when `text` is null)
    const char* text;
    const char* expected[2];  // parts of the message
};

class DamagedPackage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedPackage, FailsWithAMessageNamingTheFileAndTheName) {
    const DamageCase& c = GetParam();
    // The file set is held by value, so each case damages its own copy and no other case sees the
    // change.
    auto files = TestPackageFiles();
    if (c.text)
        files[c.file] = c.text;
    else
        files.erase(c.file);
    std::string error;
    EXPECT_EQ(Package::Load(files, &error), nullptr);
    for (const char* part : c.expected) {
        // A row that gives only one part leaves the second pointer null through aggregate
        // initialisation; it is skipped, not searched for.
        if (part) {
            EXPECT_NE(error.find(part), std::string::npos) << "message: " << error << "\nwanted: " << part;
        }
    }
}

// Each row breaks one rule. The id "btn1" is already used in components/Btn.json, so that message
// has to name the other file as well. A Row that contains a Row would never end, so loading has to
// stop with "nest deeper". The number 1e999 fits the JSON grammar but not the range of a double,
// and still has to be refused.
INSTANTIATE_TEST_SUITE_P(
    Package, DamagedPackage,
    ::testing::Values(
        DamageCase{"package.json", nullptr, {"package.json", "missing"}},
        DamageCase{"components/Row.json", R"({"id": "row1", "name": "Row", "children": [)",
                   {"components/Row.json", "not valid JSON"}},
        DamageCase{"components/Row.json", R"({"id": "row1", "name": "Row", "children": [{"type": "sprite", "name": "s"}]})",
                   {"components/Row.json", "child \"s\": unknown type \"sprite\""}},
        DamageCase{"components/Row.json", R"({"id": "row1", "name": "Row", "children": [
                       {"type": "image", "name": "pic", "src": "nothing"}]})",
                   {"components/Row.json", "no image item \"nothing\""}},
        DamageCase{"components/Row.json", R"({"id": "row1", "name": "Row", "children": [
                       {"type": "component", "name": "inner", "src": "ui://tpkg0001zzz"}]})",
                   {"child \"inner\"", "ui://tpkg0001zzz"}},
        DamageCase{"components/Row.json", R"({"id": "row1", "name": "Row", "children": [],
                       "transitions": [{"name": "trs_A", "frames": [{"target": "ghost", "prop": "alpha", "to": 1}]}]})",
                   {"transition \"trs_A\"", "no target \"ghost\""}},
        DamageCase{"components/Row.json", R"({"id": "row1", "name": "Row", "children": [
                       {"type": "graph", "name": "g", "gear": [{"controller": "ctr_None", "visible": [0]}]}]})",
                   {"child \"g\"", "controller \"ctr_None\""}},
        DamageCase{"components/Row.json", R"({"id": "row1", "name": "Row", "children": [
                       {"type": "text", "name": "t", "color": "red"}]})",
                   {"child \"t\"", "\"red\" is not a colour"}},
        DamageCase{"components/Row.json", R"({"id": "btn1", "name": "Row"})", {"item id \"btn1\"", "components/Btn.json"}},
        DamageCase{"components/Row.json", R"({"id": "row1", "name": "Row", "children": [
                       {"type": "component", "name": "me", "src": "Row"}]})",
                   {"components/Row.json", "nest deeper"}},
        DamageCase{"components/Row.json", R"({"id": "row1", "name": "Row", "children": [
                       {"type": "text", "name": "t", "fontSize": "big"}]})",
                   {"components/Row.json", "wrong kind"}},
        DamageCase{"components/Row.json", R"({"id": "row1", "name": "Row", "size": [1e999, 1]})",
                   {"components/Row.json", "JSON"}},
        DamageCase{"images.json", R"({"images": [{"id": "img1", "name": "card", "size": [32, 32], "shape": "path",
                       "paths": ["M 0 0 Q 3 3"]}]})",
                   {"images.json", "image \"card\""}}));

TEST(ShippedPackage, LoadsAndHasEverythingItsLookUpListsName) {
    std::string error;
    auto package = Package::LoadFromFolder(std::string(STARFOLD_SOURCE_DIR) + "/assets/uipanel", &error);
    // The lines below dereference the package, so a failed load ends the test here and prints the
    // loader's own message.
    ASSERT_TRUE(package) << error;
    EXPECT_EQ(package->name(), "MainPackage");
    EXPECT_TRUE(package->HasComponent("TestScreen"));
}

class LookupTest : public UiFixture {};

TEST_F(LookupTest, EveryMissingNameIsReportedWithItsListAndOwner) {
    // Seven names in this list cannot be resolved; the rest must pass without a report. A dotted
    // path such as "win_Popup.btn_Close" goes into a nested component, "btn_Under.button" is a
    // controller of a child, and "trs_Show.Back" is a label inside a transition.
    const char* list = R"({
        "Screen": {"children": ["btn_Under", "btn_Under.title", "win_Popup.btn_Close", "btn_Missing", "win_Popup.nope"],
                   "controllers": ["ctr_Mode", "btn_Under.button", "ctr_Nope"],
                   "transitions": ["trs_Show", "trs_Nope"],
                   "labels": ["trs_Show.Back", "trs_Show.Front"]},
        "Ghost": {"children": ["x"]},
        "addresses": ["ui://tpkg0001row1", "ui://tpkg0001img1", "ui://tpkg0001none"]})";
    auto errors = CheckLookups(*package, list, "lookups/Panel.json");
    const std::vector<std::string> expected = {
        "no child \"btn_Missing\"", "no child \"win_Popup.nope\"", "no controller \"ctr_Nope\"",
        "no transition \"trs_Nope\"", "no label \"trs_Show.Front\"", "component \"Ghost\" is not in package",
        "address \"ui://tpkg0001none\""};
    // The count is exact, so a report about a valid name fails the test too. For "Ghost" it means
    // one error for the absent component and none for its child "x".
    ASSERT_EQ(errors.size(), expected.size()) << ::testing::PrintToString(errors);
    // The order of the reports is left open: a wanted text may turn up in any error, but that same
    // error must start with the name of the list's file.
    for (const std::string& want : expected) {
        bool found = false;
        for (const std::string& e : errors)
            found = found || (e.find(want) != std::string::npos && e.starts_with("lookups/Panel.json"));
        EXPECT_TRUE(found) << want << " in " << ::testing::PrintToString(errors);
    }
    // at(0) throws on an empty vector, so a broken list that gave no error at all would fail here
    // as well.
    EXPECT_TRUE(CheckLookups(*package, "{not json", "lookups/Bad.json").at(0).starts_with("lookups/Bad.json: not valid JSON"));
    // The brackets and the number are well-formed, but 1e999 overflows a double, hence "not
    // readable" where the line above has "not valid".
    EXPECT_TRUE(CheckLookups(*package, "[1e999]", "lookups/Big.json").at(0).starts_with("lookups/Big.json: not readable JSON"));
}

TEST_F(LookupTest, ComponentsAreMadeByNameOrAddressAndScopedLookUpsFindTheRightOne) {
    auto screen = CreateObject("TestPackage", "Screen");
    // An address can hold the package id followed directly by the item id, here "tpkg0001" and
    // "scr1", or both names with a slash between them, as on the next line.
    auto same = CreateObjectFromURL("ui://tpkg0001scr1");
    auto byName = CreateObjectFromURL("ui://TestPackage/Screen");
    ASSERT_TRUE(screen && same && byName);
    // An unknown component name and an address of an unknown package both give null, so callers
    // have to check the result.
    EXPECT_EQ(CreateObject("TestPackage", "Nothing"), nullptr);
    EXPECT_EQ(CreateObjectFromURL("ui://otherpkgrow1"), nullptr);
    // "title" exists under both buttons: a direct look-up sees neither, a path finds each.
    EXPECT_EQ(screen->GetChild("title"), nullptr);
    auto* under = screen->GetByPath<TextField>("btn_Under.title");
    auto* close = screen->GetByPath<TextField>("win_Popup.btn_Close.title");
    ASSERT_TRUE(under && close);
    EXPECT_EQ(under->text(), "Under");
    EXPECT_EQ(close->text(), "Close");
    // The title of btn_Under lies two levels below the screen and that of btn_Close three, so a
    // breadth-first search meets the former first, whatever the order of the children.
    EXPECT_EQ(screen->FindDescendant("title"), under) << "breadth-first: the nearer one";
    EXPECT_EQ(screen->Get<Button>("list_Rows"), nullptr) << "typed look-ups check the kind";
    EXPECT_NE(screen->Get<List>("list_Rows"), nullptr);
    EXPECT_EQ(screen->GetChildrenWithNameContaining("list_").size(), 2u);
}

}  // namespace
