#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// The debug log. Lines go to stderr (from the threshold up) and, once a file is
// opened, to the log file; tests can add a capture sink.
namespace Log {

void Write(LogLevel level, std::string_view text);
// As Write, with `console` shown on stderr in place of `text`: the log file and
// the sinks keep `text` (the game's own log texts), a person at the terminal
// reads `console` (in English, naming the file).
void Write(LogLevel level, std::string_view text, std::string_view console);
inline void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
inline void Info(std::string_view text) { Write(LogLevel::Info, text); }
inline void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
inline void Error(std::string_view text) { Write(LogLevel::Error, text); }

// Lines below this level are not written to stderr (default: Warning).
void SetStderrLevel(LogLevel level);
// Appends every line to `path` from now on; returns false when it cannot be opened.
// A file that has reached kRotateBytes is first renamed to `path` + ".1"
// (replacing the one before), so the log never holds more than twice that.
inline constexpr std::size_t kRotateBytes = std::size_t{1} << 20;
bool OpenFile(const std::string& path);
void CloseFile();

using Sink = std::function<void(LogLevel, std::string_view)>;
// Adds a sink that sees every line; returns an id for RemoveSink.
int AddSink(Sink sink);
void RemoveSink(int id);

}  // namespace Log

const char* LogLevelName(LogLevel level);

}  // namespace engine
