#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// The debug log. Lines go to stderr (from the threshold up) and, once a file is
// opened, to the log file; tests can add a capture sink.
namespace Log {

void Write(LogLevel level, std::string_view text);
inline void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
inline void Info(std::string_view text) { Write(LogLevel::Info, text); }
inline void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
inline void Error(std::string_view text) { Write(LogLevel::Error, text); }

// Lines below this level are not written to stderr (default: Warning).
void SetStderrLevel(LogLevel level);
// Appends every line to `path` from now on; returns false when it cannot be opened.
bool OpenFile(const std::string& path);
void CloseFile();

using Sink = std::function<void(LogLevel, std::string_view)>;
// Adds a sink that sees every line; returns an id for RemoveSink.
int AddSink(Sink sink);
void RemoveSink(int id);

}  // namespace Log

const char* LogLevelName(LogLevel level);

}  // namespace engine
