#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/Singleton.h"

// The services' HTTP client: one reusable argument record for every reply. A new
// request does not wait for the one in flight; each reply goes to the callback its
// own request was sent with (a GetUrl reply to the latest SendData callback).
class NetWorkHttp : public T_SingleTonBase<NetWorkHttp> {
public:
    struct CallBackArgs {
        bool HasError = false;
        std::string ErrorMsg;
        std::string Json;
    };
    using CallBack = std::function<void(const CallBackArgs&)>;

    // POST of `json` (sent raw as "application/x-www-form-urlencoded", the servers'
    // convention) when `isPost`, otherwise a GET of `url`.
    void SendData(const std::string& url, CallBack callBack, bool isPost, const std::string& json);
    // A GET that leaves the callback and the busy flag alone; its reply goes to the current callback.
    void GetUrl(const std::string& url);
    bool IsBusy() const { return m_IsBusy; }

private:
    friend class T_SingleTonBase<NetWorkHttp>;
    NetWorkHttp() = default;

    void Start(const std::string& url, bool isPost, const std::string& body, CallBack own, bool clearsBusy);

    CallBack m_CallBack;
    CallBackArgs m_CallBackArgs;
    bool m_IsBusy = false;
    // Replies that arrive after the client is gone are dropped.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
