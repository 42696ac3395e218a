/*
 * Walks a player through the consent flow in the panel's real windows, with every HTTP reply made
 * up in memory. SetUp points the services at a made-up host and installs the fake transport; the
 * test then makes the view, hands it to KoruManager and clicks from the privacy agreement to the
 * identity check until the enter-game callback runs. The fake transport is built on the main
 * thread queue, so the test runs a frame after a request before it looks at the outcome.
 */
#include "ui/ConsentWindows.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/base/MainThreadQueue.h"
#include "engine/net/FakeTransport.h"
#include "services/AntiAddiction.h"
#include "services/AntiAddictionRules.h"
#include "services/ConsentFlow.h"
#include "services/ConsentView.h"
#include "services/ServiceSettings.h"
#include "tests/unit/engine/crypto/RsaTestKey.h"
#include "tests/unit/panel/PanelFixture.h"
#include "ui/PanelWindows.h"

namespace {

using panelui::Visible;

// The consent windows over the panel, answered by a fake anti-addiction server.
class ConsentWindowsTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        ServiceSettings settings;
        settings.antiHost = "https://anti.example";
        SetServices(settings);
        SetServiceTransport(&fake);
        fake.SetResponder([this](const engine::net::HttpRequest& request) {
            engine::net::HttpReply reply;
            reply.status = 200;
            if (request.url.ends_with("/queryPublicKey"))
                reply.body = nlohmann::json{{"pub-key", pem}}.dump();
            else if (request.url.ends_with("/queryIdentityAuth"))
                reply.body = nlohmann::json{{"code", "200"},
                                            {"data", {{"birthday", "19491231"}, {"time", 1749328200}}}}
                                 .dump();
            // A URL that matches neither ending still gets status 200, with an empty body.
            return reply;
        });
    }
    // The view goes first, while the panel it was made over still exists. The transport is cleared
    // because the services were given the address of a fixture member.
    void TearDown() override {
        view.reset();
        SetServiceTransport(nullptr);
        SetServices(ServiceSettings{});
        PanelTest::TearDown();
    }
    // Finds the window anew on each call and gives null when it is missing, so a lookup in a
    // removed window does not crash.
    engine::ui::Component* In(std::string_view window, std::string_view name) {
        engine::ui::Component* w = panelui::FindAny(panel->CMP, window);
        return w ? panelui::FindAny(w, name) : nullptr;
    }

    std::string pem = RsaTestKey().PublicPem();
    engine::net::FakeTransport fake{engine::MainThread()};
    std::unique_ptr<ConsentView> view;
    int entered = 0;
};

TEST_F(ConsentWindowsTest, APlayerAgreesTypesTheIdentityAndEntersThroughTheWindows) {
    Start();
    view = MakeConsentWindows();
    ASSERT_NE(view, nullptr);
    // Set before Init, so the callback is in place whenever the flow reaches its end.
    KoruManager::Instance().EnterGameAction = [this] { ++entered; };
    KoruManager::Instance().Init(view.get());
    ASSERT_TRUE(Visible(panelui::FindAny(panel->CMP, "Win_Privacy")));

    // The documents open in the game's one document window, in front of the agreement.
    ASSERT_TRUE(Click(In("Win_Privacy", "btn_YSZC")));
    engine::ui::Component* doc = panel->Windows->Notices.Win_Document;
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(Visible(doc));
    EXPECT_EQ(panelui::FindAny(panel->CMP, "Win_Xieyi"), nullptr) << "no second document window";
    EXPECT_EQ(panelui::TextOf(panelui::FindAny(doc, "title")), XieyiData::YSZC_Title);
    EXPECT_EQ(panelui::TextOf(panelui::FindAny(doc, "label_Content")), XieyiData::PrivacyPolicy());
    engine::ui::Component* privacy = panelui::FindAny(panel->CMP, "Win_Privacy");
    // Child indexes can only be compared between siblings; the higher index is drawn later and so
    // lies in front.
    ASSERT_EQ(doc->Parent(), privacy->Parent());
    EXPECT_GT(doc->Parent()->GetChildIndex(*doc), privacy->Parent()->GetChildIndex(*privacy));
    ASSERT_TRUE(Click(panelui::FindAny(doc, "btn_Close")));
    EXPECT_FALSE(Visible(doc));
    EXPECT_TRUE(Visible(privacy));

    ASSERT_TRUE(Click(In("Win_Privacy", "btn_Reject")));
    EXPECT_TRUE(Visible(In("Win_Privacy", "txt_Msg")));
    EXPECT_EQ(panelui::TextOf(In("Win_Privacy", "txt_Msg")), MsgConst::ANTI_AGREE_CONTINUE);
    Run(3.5f);
    EXPECT_FALSE(Visible(In("Win_Privacy", "txt_Msg"))) << "the message hides itself";

    ASSERT_TRUE(Click(In("Win_Privacy", "btn_Agree")));
    EXPECT_FALSE(Visible(panelui::FindAny(panel->CMP, "Win_Privacy")));
    ASSERT_TRUE(Visible(panelui::FindAny(panel->CMP, "Win_Anti")));
    Frame();
    ASSERT_TRUE(AntiManager::Instance().hasGetPubkey);

    auto* name = dynamic_cast<engine::ui::TextInput*>(In("Win_Anti", "txt_Name"));
    auto* id = dynamic_cast<engine::ui::TextInput*>(In("Win_Anti", "txt_IdCard"));
    ASSERT_TRUE(name && id);
    name->SetText("张三");
    // Characters 7 to 14 are 19491231, the same birthday the fake server returns.
    id->SetText("11010519491231002X");
    ASSERT_TRUE(Click(In("Win_Anti", "btn_Confirm")));
    EXPECT_EQ(panelui::TextOf(In("Win_Anti", "txt_Msg")), MsgConst::ANTI_NEED_AGREE);
    ASSERT_TRUE(Click(In("Win_Anti", "btn_Tick")));
    ASSERT_TRUE(Click(In("Win_Anti", "btn_Confirm")));
    // Two requests in all, the public key and then the identity, so the confirmation refused for
    // the missing tick sent nothing.
    ASSERT_EQ(fake.Sent().size(), 2u);
    EXPECT_TRUE(fake.Sent()[1].url.ends_with("/queryIdentityAuth"));
    EXPECT_EQ(fake.Sent()[1].body.find("11010519491231002X"), std::string::npos);
    Frame();
    // Null means the window has left the tree, which is more than being hidden.
    EXPECT_EQ(panelui::FindAny(panel->CMP, "Win_Anti"), nullptr) << "the check is done";
    EXPECT_EQ(entered, 1);
}

}  // namespace
