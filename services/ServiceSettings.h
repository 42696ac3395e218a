#pragma once
#include <memory>
#include <string>

namespace engine::net {
class HttpTransport;
}

// Where the online services are and how the game identifies itself to them. Read
// from "services.json" in the data folder when it exists; every field is optional
// and falls back to the default below. The keys are only read, never written back,
// and no log line shows them.
struct ServiceSettings {
    // Base address of the anti-addiction server (empty: no server; verified players
    // are checked against the local clock, new players cannot verify).
    std::string antiHost;
    // The RSA public key (PEM) that wraps the per-request key until the server hands out its own.
    std::string antiPublicKeyPem;
    // Base address of the content-review service; the review path is added to it.
    std::string reviewHost;
    std::string reviewAccessKey;                             // 32 hexadecimal characters
    std::string reviewSecretKey;                             // 32 hexadecimal characters
    std::string reviewAppId;                                 // 6 digits
    std::string reviewMessageId = "starfold-name-review00";  // 22 characters, sent with every request
    double timeoutSeconds = 10.0;
    // The legal documents' particulars.
    std::string gameName = "xx游戏";
    std::string companyName = "xx公司";
    std::string address = "xxxx";
    std::string email = "xxxx@xxxx.com";
    std::string updateTime = "xxxx年xx月xx日";
    std::string effectiveTime = "xxxx年xx月xx日";

    std::string ReviewUrl() const {
        return reviewHost.empty() ? std::string() : reviewHost + "/gcs/api/v1/review_client";
    }
};

// Reads `path` (a JSON object). A missing file gives the defaults; a damaged one
// too, after a warning naming the file and what is wrong. `baseUrl`, when not empty,
// replaces both service addresses (a test server on this machine).
ServiceSettings LoadServiceSettings(const std::string& path, const std::string& baseUrl,
                                    std::string* warning);

// The settings in use (the defaults until the application installs others).
const ServiceSettings& Services();
void SetServices(ServiceSettings settings);

// The transport the services send through; none (every request fails at once
// with one log line) until the application or a test installs one (not owned).
engine::net::HttpTransport* ServiceTransport();
void SetServiceTransport(engine::net::HttpTransport* transport);

class ConsentView;

// The consent screens the plug-in start-up hands to the consent flow; none (no
// consent flow) until the application installs them (not owned).
ConsentView* ConsentViewInUse();
void SetConsentView(ConsentView* view);

// The game's online services for one run: reads "services.json" in `dataFolder`
// (see LoadServiceSettings), installs the HTTP transport and the consent screens,
// and takes them away again when it goes. The screens are the windows `windows`
// makes once the panel is open, when it is given and an anti-addiction server is
// set; otherwise log lines and the answers of the environment (ConsentScriptedView).
class OnlineServices {
public:
    using WindowFactory = std::unique_ptr<ConsentView> (*)();
    OnlineServices(const std::string& dataFolder, const std::string& baseUrl,
                   WindowFactory windows = nullptr);
    ~OnlineServices();
    OnlineServices(const OnlineServices&) = delete;
    OnlineServices& operator=(const OnlineServices&) = delete;

private:
    std::unique_ptr<engine::net::HttpTransport> transport_;
    std::unique_ptr<ConsentView> view_;
    std::unique_ptr<ConsentView> windowView_;
};
