/*
 * Sends each log line to stderr, to an optional file and to the registered sinks. All of them
 * share one LogState, and every function that touches it takes its mutex first. Write does the
 * stderr and file output under that lock, so lines from different threads do not mix, then calls
 * the sinks once the lock is released.
 */
#include "engine/base/Log.h"

#include <sys/stat.h>

#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    LogLevel stderrLevel = LogLevel::Warning;
    std::FILE* file = nullptr;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextSinkId = 1;
};

LogState& State() {
    // Built on first use, so code that logs during static initialisation finds it ready.
    static LogState state;
    return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

namespace Log {

void Write(LogLevel level, std::string_view text) {
    Write(level, text, text);
}

void Write(LogLevel level, std::string_view text, std::string_view console) {
    LogState& s = State();
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        // Each line ends with exactly one line break, whatever the text ends with.
        while (!console.empty() && console.back() == '\n') console.remove_suffix(1);
        // The trimmed views serve stderr and the file only; sinks receive `text` with its trailing
        // line breaks.
        std::string_view line = text;
        while (!line.empty() && line.back() == '\n') line.remove_suffix(1);
        if (level >= s.stderrLevel) {
            std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(console.size()),
                         console.data());
        }
        if (s.file) {
            std::fprintf(s.file, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(line.size()), line.data());
            // Flushed per line, so what was logged before a crash has already left the process's
            // buffer.
            std::fflush(s.file);
        }
        // Copied so the calls below run without the lock: the mutex is not recursive, and a sink
        // that logs or removes itself would otherwise deadlock.
        for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
    }
    for (auto& sink : sinks) sink(level, text);
}

void SetStderrLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().stderrLevel = level;
}

bool OpenFile(const std::string& path) {
    std::lock_guard lock(State().mutex);
    // Closed before the size check and rename, so buffered lines count and the handle does not
    // follow the renamed file. If the new open fails, `file` is null and file logging stops.
    if (State().file) std::fclose(State().file);
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        static_cast<std::size_t>(info.st_size) >= kRotateBytes) {
        const std::string older = path + ".1";
        std::rename(path.c_str(), older.c_str());
    }
    State().file = std::fopen(path.c_str(), "a");
    return State().file != nullptr;
}

void CloseFile() {
    std::lock_guard lock(State().mutex);
    if (State().file) std::fclose(State().file);
    State().file = nullptr;
}

int AddSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    // The counter only goes up, so an id is not handed out again after RemoveSink.
    const int id = State().nextSinkId++;
    State().sinks.emplace_back(id, std::move(sink));
    return id;
}

void RemoveSink(int id) {
    std::lock_guard lock(State().mutex);
    std::erase_if(State().sinks, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace Log
}  // namespace engine
