#pragma once
#include <cstdint>
#include <functional>

#include "core/Singleton.h"
#include "services/HttpClient.h"

// Reads a server timestamp from a time reply: "server_timestamp" goes to the
// response callback, 0 when the request failed; a reply that cannot be read is logged.
class NetTime : public T_SingleTonBase<NetTime> {
public:
    void GetCurNetTime(std::function<void(uint64_t)> responseEvent) {
        TimeResponse = std::move(responseEvent);
    }
    void callBack(const NetWorkHttp::CallBackArgs& args);

    std::function<void(uint64_t)> TimeResponse;

private:
    friend class T_SingleTonBase<NetTime>;
    NetTime() = default;
};
