/*
 * Verifies a player's identity and decides from the saved birthday and a given time whether play
 * is allowed. Init either enters the game on a saved verification and asks for the server time, or
 * requests the public key and shows the panel. From the panel, OnConfirm checks the input,
 * CheckAntiAddiction sends it encrypted and OnVerifyReply saves the birthday. Both ways meet in
 * CheckCanPlayGame. The view and the manager may be null, but this object must still be alive when
 * a reply callback that captured it runs.
 */
#include "services/AntiAddiction.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/net/Http.h"
#include "services/AntiAddictionReplies.h"
#include "services/ConsentFlow.h"
#include "services/ConsentView.h"
#include "services/HttpClient.h"
#include "services/ServiceSettings.h"

namespace {

// No address without a host, so that the client reports the missing server.
std::string Url(const std::string& host, const char* path) {
    return host.empty() ? std::string() : host + path;
}

// The address passes through RedactUrl before it is logged; the error text is logged as it comes.
void LogFailure(const char* what, const std::string& url, const std::string& error) {
    engine::Log::Warning(std::string("anti-addiction: ") + what + " to " + engine::net::RedactUrl(url) +
                         " failed: " + error);
}

}  // namespace

void AntiManager::Init(ConsentView* view, KoruManager* manager) {
    view_ = view;
    manager_ = manager;
    // Set before any request below, because each one builds its address from hostUrl. The key from
    // the settings does not by itself allow a verification: CheckAntiAddiction waits for
    // hasGetPubkey, which only a key reply sets.
    hostUrl = Services().antiHost;
    pubkeyPemString = Services().antiPublicKeyPem;
    // A saved verification lets the game start before the time is known; the play check follows
    // from the reply in GetNetTime.
    if (LocalUser::HasAntiAddiction()) {
        if (manager_)
            manager_->EnterGame();
        GetNetTime();
        return;
    }
    GetPubRsaKey();
    ShowAntiPanel();
}

void AntiManager::ShowAntiPanel() {
    if (view_)
        view_->ShowAntiPanel();
}

void AntiManager::ShowMessage(const char* text) {
    if (view_)
        view_->ShowAntiMessage(text);
}

void AntiManager::GetPubRsaKey() {
    const nlohmann::json body = {{"uid", LocalUser::GetGuestId()}};
    const std::string url = Url(hostUrl, "/queryPublicKey");
    NetWorkHttp::Instance().SendData(
        url,
        [this, url](const NetWorkHttp::CallBackArgs& args) {
            if (args.HasError) {
                LogFailure("the public key request", url, args.ErrorMsg);
                return;
            }
            const auto reply = ParsePublicKeyReply(args.Json);
            if (!reply) {
                engine::Log::Error("anti-addiction: the public key reply cannot be read");
                return;
            }
            // Only a delivered key opens the way for CheckAntiAddiction. An empty key closes it
            // but leaves the stored text, and a missing one clears that too. A failed or
            // unreadable reply returned earlier and changes neither field.
            switch (reply->kind) {
                case PublicKeyReply::Kind::Key:
                    pubkeyPemString = reply->pem;
                    hasGetPubkey = true;
                    break;
                case PublicKeyReply::Kind::EmptyKey:
                    hasGetPubkey = false;
                    break;
                case PublicKeyReply::Kind::NoKey:
                    pubkeyPemString.clear();
                    hasGetPubkey = false;
                    break;
            }
        },
        true, body.dump());
}

// Reports only the first problem found, so the order decides the message: with the agreement
// ticked and both fields empty, the player is told about the ID card. The format checks come after
// the empty checks so that an empty field gets its own message.
void AntiManager::OnConfirm(bool agreementTicked, const std::string& name, const std::string& idCard) {
    if (!agreementTicked)
        return ShowMessage(MsgConst::ANTI_NEED_AGREE);
    if (idCard.empty())
        return ShowMessage(MsgConst::ANTI_IDCARD_EMPTY);
    if (name.empty())
        return ShowMessage(MsgConst::ANTI_NAME_EMPTY);
    if (!AntiValidation::CheckIDCard(idCard))
        return ShowMessage(MsgConst::ANTI_IDCARD_ERROR);
    if (!AntiValidation::IsCN(name))
        return ShowMessage(MsgConst::ANTI_NAME_ERROR);
    CheckAntiAddiction(name, idCard);
}

void AntiManager::CheckAntiAddiction(const std::string& name, const std::string& idCard) {
    if (!hasGetPubkey)
        return ShowMessage(MsgConst::ANTI_UNKNOWN_ERROR);
    // An ordered object keeps the members in the order they are added, where a plain json object
    // would sort them by key.
    nlohmann::ordered_json body;
    try {
        // One random key is made for each attempt. It encrypts both the number and the name, and
        // is itself sent encrypted with the server's public key, so the receiver must recover it
        // before it can read the other two.
        const std::string key = RandomKey::GetRandomString(5, true, true, true, true, "");
        body["idCardNo"] = AES::AESEncrypt(idCard, key);
        body["name"] = AES::AESEncrypt(name, key);
        body["encryptkey"] = RSAPEM::Encrypt(pubkeyPemString, key);
        body["uid"] = LocalUser::GetGuestId();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("anti-addiction: the verification request could not be made: ") +
                           e.what());
        return ShowMessage(MsgConst::ANTI_UNKNOWN_ERROR);
    }
    // Switched on only after the body is built, so the failure return above leaves no loading
    // state behind. OnVerifyReply switches it off before anything else, whatever the outcome.
    if (view_)
        view_->SetLoading(true);
    NetWorkHttp::Instance().SendData(
        Url(hostUrl, "/queryIdentityAuth"),
        [this](const NetWorkHttp::CallBackArgs& args) { OnVerifyReply(args.HasError, args.Json); }, true,
        body.dump());
}

void AntiManager::OnVerifyReply(bool hasError, const std::string& body) {
    if (view_)
        view_->SetLoading(false);
    if (hasError) {
        engine::Log::Warning("anti-addiction: the verification request failed");
        return ShowMessage(MsgConst::ANTI_UNKNOWN_ERROR);
    }
    const auto reply = ParseVerifyReply(body);
    if (!reply) {
        engine::Log::Error("anti-addiction: the verification reply cannot be read");
        return ShowMessage(MsgConst::ANTI_UNKNOWN_ERROR);
    }
    // A readable reply without a code ends here with no message.
    if (!reply->code)
        return;
    switch (*reply->code) {
        case 200: {
            const auto birthday = ParseBirthday(reply->birthday);
            // Success needs both values: the birthday to save, and the time to check it against
            // and to decide about play.
            if (!birthday || !reply->time) {
                engine::Log::Error("anti-addiction: the verification reply has no usable birthday or time");
                return ShowMessage(MsgConst::ANTI_DATA_ERROR);
            }
            const engine::DateTime t = TimeTool::StampToDatetime(*reply->time, false);
            // The birthday must lie strictly before the reply's time; an equal one is refused too.
            // This comes before saving, so a refused birthday is never stored.
            if (!(t > *birthday))
                return ShowMessage(MsgConst::ANTI_DATA_ERROR);
            // Saved before the play check, which is handed only the time and relies on LocalUser
            // for the birthday.
            LocalUser::SetAntiAddiction(reply->birthday);
            CheckCanPlayGame(t);
            return;
        }
        case 400:
        case 502:
            return ShowMessage(MsgConst::ANTI_DATA_FORMATERROT);
        case 500:
            return ShowMessage(MsgConst::ANTI_SERVER_ERROR);
        case 501:
            return ShowMessage(MsgConst::ANTI_DATA_NOTMATCH);
        default:
            return ShowMessage(MsgConst::ANTI_UNKNOWN_ERROR);
    }
}

void AntiManager::CheckCanPlayGame(const engine::DateTime& netTime) {
    const int code = LocalUser::CheckAgeCanPlay(netTime);
    engine::Log::Info("anti-addiction: play check " + std::to_string(code));
    switch (code) {
        case kPlayAdult:
        case kPlayMinorNow:
            if (manager_)
                manager_->EnterGame();
            // Also reached from the saved verification, where Init has shown no panel.
            if (view_)
                view_->DestroyAntiPanel();
            break;
        case kPlayNoBirthday:
            // Drops the unusable verification so that the player can go through the panel again.
            LocalUser::ReSetAntiAddiction();
            ShowAntiPanel();
            ShowMessage(MsgConst::ANTI_DATA_ERROR);
            break;
        // Any other code still enters the game first and then shows the minor's message.
        default:
            if (manager_) {
                manager_->EnterGame();
                manager_->ShowMinorMsg();
            }
            break;
    }
}

void AntiManager::GetNetTime() {
    NetWorkHttp::Instance().SendData(
        Url(hostUrl, "/querySvrTime"),
        [this](const NetWorkHttp::CallBackArgs& args) {
            if (args.HasError) {
                engine::Log::Warning("anti-addiction: the server time request failed: " + args.ErrorMsg +
                                     " 获取网络时间超时，使用本地时间");
                // Without a server answer the device's clock decides, so that the play check still
                // takes place.
                CheckCanPlayGame(engine::Time().LocalNow());
                return;
            }
            const auto reply = ParseServerTimeReply(args.Json);
            if (!reply) {
                engine::Log::Error("anti-addiction: the server time reply cannot be read");
                return;
            }
            // The reply is nested: an empty outer value means unreadable, an empty inner one means
            // readable but without a time. Hence the double dereference below.
            if (!*reply)
                return;
            const engine::DateTime t = TimeTool::StampToDatetime(**reply, false);
            // The holiday callback only stores its list and does not repeat the play check below.
            CheckHolidaysData(t);
            CheckCanPlayGame(t);
        },
        false, "");
}

void AntiManager::CheckHolidaysData(const engine::DateTime& netTime) {
    // One list is kept per year. With 2025 stored, a 2025 time sends nothing, while the first 2026
    // time requests 2026. An empty list counts as not stored and is requested again.
    if (!LocalUser::GetHolidays(netTime.Year()).empty())
        return;
    const nlohmann::json body = {{"years", netTime.Year()}};
    const std::string url = Url(hostUrl, "/queryHolidays");
    NetWorkHttp::Instance().SendData(
        url,
        [url](const NetWorkHttp::CallBackArgs& args) {
            if (args.HasError) {
                LogFailure("the holiday list request", url, args.ErrorMsg);
                return;
            }
            const auto reply = ParseHolidaysReply(args.Json);
            if (!reply) {
                engine::Log::Error("anti-addiction: the holiday list reply cannot be read");
                return;
            }
            if (!reply->holidays)
                return;
            // The list is filed under the year of the reply's own time, or the local year when it
            // has none, not under the year that was requested.
            int year = 0;
            if (reply->time) {
                year = TimeTool::StampToDatetime(*reply->time, false).Year();
            } else {
                engine::Log::Warning("anti-addiction: 节假日API响应中没有time字段，使用本地时间");
                year = engine::Time().LocalNow().Year();
            }
            LocalUser::SetHolidays(*reply->holidays, year);
        },
        true, body.dump());
}
