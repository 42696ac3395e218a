/*
 * Loads the service settings and holds the process-wide settings, transport and consent view that
 * other code reaches through free functions. OnlineServices fills these at start: it reads the
 * file, installs the transport, then the scripted view and, where allowed, a provider that makes
 * the windowed view on demand. Its destructor takes them away again, apart from the settings,
 * which stay in place.
 */
#include "services/ServiceSettings.h"

#include <fstream>
#include <functional>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/net/Http.h"
#include "services/ConsentScriptedView.h"

namespace {

// The pointers are borrowed; OnlineServices clears them before it frees the objects behind them.
ServiceSettings gSettings;
engine::net::HttpTransport* gTransport = nullptr;
ConsentView* gConsentView = nullptr;
std::function<ConsentView*()> gConsentProvider;

// Ties a JSON key to the member it fills, so one loop can read every text setting.
struct TextField {
    const char* key;
    std::string ServiceSettings::*field;
};

// A new text setting needs a row here, or its key in the file is ignored without a warning.
constexpr TextField kTextFields[] = {
    {"anti_host", &ServiceSettings::antiHost},
    {"anti_public_key", &ServiceSettings::antiPublicKeyPem},
    {"review_host", &ServiceSettings::reviewHost},
    {"review_ak", &ServiceSettings::reviewAccessKey},
    {"review_sk", &ServiceSettings::reviewSecretKey},
    {"review_app_id", &ServiceSettings::reviewAppId},
    {"review_msg_id", &ServiceSettings::reviewMessageId},
    {"gameName", &ServiceSettings::gameName},
    {"companyName", &ServiceSettings::companyName},
    {"address", &ServiceSettings::address},
    {"email", &ServiceSettings::email},
    {"update_time", &ServiceSettings::updateTime},
    {"effective_time", &ServiceSettings::effectiveTime},
};

// ReviewUrl appends a path that begins with a slash, so "host/" would otherwise give
// "host//gcs/...".
std::string TrimSlash(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

}  // namespace

ServiceSettings LoadServiceSettings(const std::string& path, const std::string& baseUrl,
                                    std::string* warning) {
    ServiceSettings settings;
    std::ifstream in(path, std::ios::binary);
    if (in) {
        std::stringstream text;
        text << in.rdbuf();
        // With exceptions off, broken JSON yields a discarded value, which is not an object, so it
        // lands in the same branch as a file holding an array.
        const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
        std::string problems;
        if (!doc.is_object()) {
            problems = "not a JSON object; every setting keeps its default";
        } else {
            for (const TextField& f : kTextFields) {
                const auto it = doc.find(f.key);
                if (it == doc.end())
                    continue;
                // A wrong type costs only its own setting: the default stays, the problem is added
                // to the warning and the loop goes on.
                if (it->is_string())
                    settings.*f.field = it->get<std::string>();
                else
                    problems += std::string(problems.empty() ? "" : "; ") + "\"" + f.key + "\" is not a text";
            }
            if (const auto it = doc.find("timeout_seconds"); it != doc.end()) {
                // The range excludes 0 and includes 120; a refused value leaves the default of 10
                // seconds.
                if (it->is_number() && it->get<double>() > 0 && it->get<double>() <= 120)
                    settings.timeoutSeconds = it->get<double>();
                else
                    problems += std::string(problems.empty() ? "" : "; ") +
                                "\"timeout_seconds\" is not a number of seconds from 0 to 120";
            }
        }
        if (!problems.empty() && warning)
            *warning = path + ": " + problems;
    }
    // Applied after the file so that it wins over both addresses there, and before the trimming so
    // that it is trimmed too.
    if (!baseUrl.empty()) {
        settings.antiHost = baseUrl;
        settings.reviewHost = baseUrl;
    }
    settings.antiHost = TrimSlash(settings.antiHost);
    settings.reviewHost = TrimSlash(settings.reviewHost);
    return settings;
}

const ServiceSettings& Services() {
    return gSettings;
}
void SetServices(ServiceSettings settings) {
    gSettings = std::move(settings);
}

engine::net::HttpTransport* ServiceTransport() {
    return gTransport;
}
void SetServiceTransport(engine::net::HttpTransport* transport) {
    gTransport = transport;
}

// The provider is asked first; when it is unset or returns nullptr, the installed view is used.
ConsentView* ConsentViewInUse() {
    if (gConsentProvider) {
        if (ConsentView* view = gConsentProvider())
            return view;
    }
    return gConsentView;
}
void SetConsentView(ConsentView* view) {
    gConsentView = view;
}

OnlineServices::OnlineServices(const std::string& dataFolder, const std::string& baseUrl,
                               WindowFactory windows) {
    std::string warning;
    ServiceSettings settings = LoadServiceSettings(dataFolder + "/services.json", baseUrl, &warning);
    if (!warning.empty())
        engine::Log::Warning("service settings: " + warning);
    if (settings.antiHost.empty())
        engine::Log::Info(
            "anti-addiction: no server address is set; verified players are checked by the local clock");
    // The local settings are moved away here, so the check for a server below reads Services()
    // instead.
    SetServices(std::move(settings));
    transport_ = engine::net::MakeCurlTransport(engine::MainThread());
    SetServiceTransport(transport_.get());
    view_ = std::make_unique<ConsentScriptedView>(ConsentScriptedView::FromEnvironment());
    SetConsentView(view_.get());
    if (windows && !Services().antiHost.empty()) {
        gConsentProvider = [this, windows]() -> ConsentView* {
            // The window is made on the first request and kept for later ones; if the factory
            // returns nullptr, the next request tries again.
            if (!windowView_)
                windowView_ = windows();
            return windowView_.get();
        };
    }
}

OnlineServices::~OnlineServices() {
    // The provider holds a bare this and the other two globals point at members, so all three are
    // cleared before anything is destroyed.
    gConsentProvider = nullptr;
    SetConsentView(nullptr);
    SetServiceTransport(nullptr);
    transport_.reset();
    windowView_.reset();
    view_.reset();
}
