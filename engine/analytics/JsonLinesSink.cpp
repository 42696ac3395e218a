/*
 * Formats analytics records as JSON lines and appends them to a file from a worker thread. Send
 * queues a record under the mutex; Work swaps the whole queue out and calls Write with the mutex
 * released, so senders do not wait for the disk. Flush compares two counters: it notes sent_ on
 * entry and waits until done_ has reached it.
 */
#include "engine/analytics/JsonLinesSink.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace engine::analytics {

namespace {

// Records waiting before the worker is woken at once; below that it writes on its interval.
constexpr size_t kWakeBatch = 64;
constexpr auto kWriteInterval = std::chrono::milliseconds(250);

nlohmann::json ToJson(const Value& value) {
    return std::visit([](const auto& v) { return nlohmann::json(v); }, value);
}

}  // namespace

const char* RecordKindName(RecordKind kind) {
    switch (kind) {
        case RecordKind::Track: return "track";
        case RecordKind::UserSet: return "user_set";
        case RecordKind::UserSetOnce: return "user_set_once";
        case RecordKind::UserAdd: return "user_add";
    }
    return "track";
}

std::string ToJsonLine(const Record& record) {
    nlohmann::json line;
    line["type"] = RecordKindName(record.kind);
    // Milliseconds are enough; a fixed precision keeps the lines short.
    line["time"] = std::round(record.utcSeconds * 1000.0) / 1000.0;
    if (!record.distinctId.empty())
        line["distinct_id"] = record.distinctId;
    if (record.kind == RecordKind::Track)
        line["event"] = record.name;
    // Starts as an object so that a record without properties gets {} and not null.
    nlohmann::json props = nlohmann::json::object();
    for (const auto& [key, value] : record.properties) props[key] = ToJson(value);
    line["properties"] = std::move(props);
    // Texts that are not valid UTF-8 are written with replacement characters, never thrown on.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// worker_ is the last member declared, so the mutex, queue and flags that Work uses exist before
// the thread starts.
JsonLinesSink::JsonLinesSink(std::string path, uint64_t maxBytes)
    : path_(std::move(path)), maxBytes_(maxBytes), worker_([this] { Work(); }) {}

JsonLinesSink::~JsonLinesSink() {
    {
        // Setting the flag under the mutex keeps the worker from missing it between testing its
        // condition and going to sleep.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void JsonLinesSink::Send(Record record) {
    bool wake;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(record));
        ++sent_;
        // Equality gives one wake-up per batch: the 64th waiting record notifies, the 65th does
        // not.
        wake = queue_.size() == kWakeBatch;
    }
    if (wake)
        wake_.notify_one();
}

void JsonLinesSink::Flush() {
    std::unique_lock lock(mutex_);
    // Records sent by other threads after this point are not waited for.
    const uint64_t target = sent_;
    flushWanted_ = true;
    wake_.notify_one();
    written_.wait(lock, [&] { return done_ >= target; });
}

void JsonLinesSink::Work() {
    std::vector<Record> batch;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait_for(lock, kWriteInterval,
                       [&] { return stop_ || flushWanted_ || queue_.size() >= kWakeBatch; });
        // Cleared under the same lock as the swap, so a Flush that arrives during Write sets it
        // again and the next wait ends at once.
        flushWanted_ = false;
        // Read before the write: a stop that arrives during Write is handled by another pass,
        // which also takes what was queued meanwhile.
        const bool stopping = stop_;
        batch.swap(queue_);
        if (!batch.empty()) {
            lock.unlock();
            Write(batch);
            lock.lock();
            // Counted whether or not the file took the records; otherwise Flush would wait forever
            // on a file that cannot be written.
            done_ += batch.size();
            batch.clear();
        }
        written_.notify_all();
        if (stopping && queue_.empty())
            return;
    }
}

void JsonLinesSink::Write(const std::vector<Record>& records) {
    std::string text;
    for (const Record& record : records) {
        text += ToJsonLine(record);
        text += '\n';
    }
    std::error_code ec;
    const auto size = std::filesystem::file_size(path_, ec);
    // The test comes before the append. With a limit of 100, a file of 80 and a batch of 30
    // rotate, while 70 and 30 still fit. A missing file sets `ec` and an empty one has size 0, so
    // neither is renamed, and a batch above the limit still goes into a new file whole.
    if (!ec && size > 0 && size + text.size() > maxBytes_) {
        std::filesystem::rename(path_, path_ + ".1", ec);
        if (ec)
            Log::Warning("analytics: cannot rotate " + path_ + ": " + ec.message());
    }
    std::ofstream file(path_, std::ios::binary | std::ios::app);
    file << text;
    file.flush();
    if (!file) {
        if (!reported_)
            Log::Warning("analytics: cannot write " + path_ + "; its events are dropped");
        reported_ = true;
    } else {
        // A write that succeeds arms the warning again for the next failure.
        reported_ = false;
    }
}

}  // namespace engine::analytics
