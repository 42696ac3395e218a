/*
 * Checks renaming the ship while a review service is configured. A fake transport takes the place
 * of the network, and its responder flags one fixed name and passes the others. The test types
 * names into the settings window, then reads the ship's name and the requests that were sent. The
 * transport is set before the game starts and unset in TearDown, while the fixture that owns it
 * still exists.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/base/MainThreadQueue.h"
#include "engine/net/FakeTransport.h"
#include "engine/ui/Widgets.h"
#include "services/ServiceSettings.h"
#include "tests/unit/panel/PanelFixture.h"

namespace {

// The rename window asks the review service first; its verdict comes before the word table.
class RenameReviewTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        ServiceSettings settings;
        settings.reviewHost = "https://review.example";
        SetServices(settings);
        SetServiceTransport(&fake);
        // Answers with an empty match list for a passed name; for "Badname" the list holds one
        // object with that word.
        fake.SetResponder([this](const engine::net::HttpRequest& request) {
            const auto body = nlohmann::json::parse(request.body);
            const std::string content = body["content_list"][0]["content"];
            nlohmann::json matches = nlohmann::json::array();
            if (content == flagged)
                matches.push_back({{"word", content}});
            engine::net::HttpReply reply;
            reply.status = 200;
            // The innermost braces form a key and value, the next an object, and the outer ones an
            // array, so review_details is a list with one object in it.
            reply.body =
                nlohmann::json{{"data", {{"result", {{"review_details", {{{"word_match_list", matches}}}}}}}}}
                    .dump();
            return reply;
        });
    }
    void TearDown() override {
        // The services were given a pointer to a member of this fixture, so it is withdrawn before
        // the member is destroyed.
        SetServiceTransport(nullptr);
        SetServices(ServiceSettings{});
        PanelTest::TearDown();
    }
    // Types `name` into the rename window and confirms it.
    void Rename(const std::string& name) {
        auto* input = dynamic_cast<engine::ui::TextInput*>(Setting("txt_Inputfile"));
        ASSERT_NE(input, nullptr);
        ASSERT_TRUE(Click(Setting("btn_Rename")));
        input->SetText(name);
        ASSERT_TRUE(Click(Setting("btn_ConfirmRename")));
        // Checked before the next frame: the field is emptied by the click itself, whatever the
        // verdict will be.
        EXPECT_EQ(input->text(), "") << "emptied at once";
        // Callers read the ship's name only after this frame has run.
        Frame();
    }

    engine::net::FakeTransport fake{engine::MainThread()};
    std::string flagged = "Badname";
};

TEST_F(RenameReviewTest, AFlaggedNameChangesNothingAndAPassedOneIsTaken) {
    Start();
    ASSERT_TRUE(Click(panel->Btn_Setting));
    Run(0.6f);
    auto* list = dynamic_cast<engine::ui::List*>(Setting("list_Btn"));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(Click(list->GetChildAt(2)));
    Frame();
    Rename("Nova");
    EXPECT_EQ(DM().CurShipName, "Nova");
    Rename("Badname");
    EXPECT_EQ(DM().CurShipName, "Nova") << "the service flagged it";
    // Both names were sent, the passed one too, so the flagged one is the request at index 1.
    ASSERT_EQ(fake.Sent().size(), 2u);
    EXPECT_NE(fake.Sent()[1].body.find("\"content\":\"Badname\""), std::string::npos);
    // The address is the configured host followed by the service's path.
    EXPECT_EQ(fake.Sent()[1].url, "https://review.example/gcs/api/v1/review_client");
}

}  // namespace
