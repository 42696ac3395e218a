#pragma once
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/analytics/Event.h"

namespace engine::analytics {

// Where analytics records go.
class Sink {
public:
    virtual ~Sink() = default;
    // Takes the record; never blocks on disk or network.
    virtual void Send(Record record) = 0;
};

// Appends records as JSON lines to a file. Send only moves the record into a queue
// under a short lock; a worker thread formats and writes them, waking when enough
// records are waiting, after a short interval, on Flush and at destruction. When
// the file has grown past `maxBytes`, it is renamed to "<path>.1" (replacing the
// previous one) and a new file is started. A file that cannot be written is reported
// once in the log; its records are dropped, nothing is retried.
class JsonLinesSink final : public Sink {
public:
    static constexpr uint64_t kDefaultMaxBytes = 4u << 20;

    explicit JsonLinesSink(std::string path, uint64_t maxBytes = kDefaultMaxBytes);
    // Writes what is still queued, then stops the worker.
    ~JsonLinesSink() override;
    JsonLinesSink(const JsonLinesSink&) = delete;
    JsonLinesSink& operator=(const JsonLinesSink&) = delete;

    void Send(Record record) override;
    // Returns once every record sent before the call is in the file.
    void Flush();

    const std::string& Path() const { return path_; }

private:
    void Work();
    void Write(const std::vector<Record>& records);

    const std::string path_;
    const uint64_t maxBytes_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable written_;
    std::vector<Record> queue_;
    uint64_t sent_ = 0;     // records handed to Send
    uint64_t done_ = 0; // records the worker has finished with
    bool flushWanted_ = false;
    bool stop_ = false;
    bool reported_ = false;
    std::thread worker_;
};

// One record as the JSON object of its line (no newline).
std::string ToJsonLine(const Record& record);

}  // namespace engine::analytics
