/*
 * Turns a finished time request into one TimeResponse call, with 0 for a failed request; an
 * unreadable reply is logged and makes no call.
 */
#include "services/NetTime.h"

#include "engine/base/Log.h"
#include "services/AntiAddictionReplies.h"

void NetTime::callBack(const NetWorkHttp::CallBackArgs& args) {
    if (args.HasError) {
        if (TimeResponse)
            TimeResponse(0);
        return;
    }
    const auto stamp = ParseServerTimestamp(args.Json);
    if (!stamp) {
        engine::Log::Error("network time: the reply has no readable \"server_timestamp\"");
        return;
    }
    if (TimeResponse)
        TimeResponse(*stamp);
}
