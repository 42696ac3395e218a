#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/TimerManager.h"
#include "engine/base/Clock.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/base/Prefs.h"
#include "engine/net/Http.h"
#include "services/ConsentView.h"
#include "services/ServiceSettings.h"
#include "tests/unit/engine/crypto/RsaTestKey.h"
#include "tests/unit/engine/net/LocalServer.h"

// The test server's key pair; the game sees only the public half.
using ServerKey = RsaTestKey;

// What the consent screens were asked to do, one entry each.
class RecordingView final : public ConsentView {
public:
    void ShowPrivacyPanel() override { events.push_back("privacy"); }
    void ClosePrivacyPanel() override { events.push_back("close privacy"); }
    void ShowPrivacyMessage(std::string_view text) override {
        events.push_back("privacy msg " + std::string(text));
    }
    void ShowDocument(std::string_view title, std::string_view text, bool scrollToTop) override {
        events.push_back("doc " + std::string(title) + (scrollToTop ? " top" : ""));
        lastDocument = text;
    }
    void ShowAntiPanel() override { events.push_back("anti"); }
    void DestroyAntiPanel() override { events.push_back("destroy anti"); }
    void ShowAntiMessage(std::string_view text) override { events.push_back("msg " + std::string(text)); }
    void SetLoading(bool shown) override { events.push_back(shown ? "loading" : "loaded"); }
    void ShowMinorMsg() override { events.push_back("minor"); }
    void CloseApp() override { events.push_back("close app"); }

    bool Saw(const std::string& event) const {
        for (const std::string& e : events)
            if (e == event)
                return true;
        return false;
    }

    std::vector<std::string> events;
    std::string lastDocument;
};

// A fresh service layer per test: in-memory preferences, a manual clock, local
// times in UTC, the real transport on the game's main-thread queue.
class OnlineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        SingletonRegistry::ResetAll();
        engine::MainThread().Clear();
        engine::SetTime(&clock);
        engine::SetPreferences(&prefs);
        transport = engine::net::MakeCurlTransport(engine::MainThread());
        SetServiceTransport(transport.get());
        ServiceSettings settings;
        settings.timeoutSeconds = 2.0;
        SetServices(settings);
    }
    void TearDown() override {
        SetServiceTransport(nullptr);
        transport.reset();
        engine::MainThread().Clear();
        SingletonRegistry::ResetAll();
        SetServices(ServiceSettings{});
        engine::SetPreferences(nullptr);
        engine::SetTime(nullptr);
    }
    void UseServer(const std::string& url) {
        ServiceSettings settings = Services();
        settings.antiHost = url;
        settings.reviewHost = url;
        SetServices(settings);
    }
    // Runs the main thread's queue until `done` holds (false after a few seconds).
    bool Until(const std::function<bool()>& done) { return DrainUntil(engine::MainThread(), done); }

    engine::ManualClock clock{1749328200.0};  // Saturday 2025-06-07 20:30 UTC
    engine::MemoryPrefs prefs;
    std::unique_ptr<engine::net::HttpTransport> transport;
};
