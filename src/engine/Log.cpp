/*
 * Passes each message first to the active LogCapture, if there is one, and then to stderr if the
 * level allows it. Captures form a chain: each remembers the one it replaced and restores it when
 * destroyed, so they must end in reverse order of creation.
 */
#include "engine/Log.h"

#include <cstdio>

namespace ww::engine {

namespace {
// A function-local static is initialised on first use, so logging from another file's static
// initialiser works.
LogLevel& CurrentLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}
LogCapture*& ActiveCapture() {
    static LogCapture* capture = nullptr;
    return capture;
}

void Write(LogLevel level, std::string_view message) {
    bool echo = true;
    if (LogCapture* capture = ActiveCapture()) {
        // Recording comes before the level filter, so a capture sees info lines even at level
        // Silent.
        echo = capture->Record(level, message);
    }
    if (!echo || level < CurrentLevel()) return;
    // The precision is needed because a string_view need not end in a null character.
    std::fprintf(stderr, "%s %.*s\n", level == LogLevel::Error ? "[error]" : "[info]",
                 int(message.size()), message.data());
}
}  // namespace

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}
void Log::SetLevel(LogLevel level) {
    CurrentLevel() = level;
}

// Unknown text returns false and leaves `level` unchanged.
bool Log::ParseLevel(std::string_view text, LogLevel& level) {
    if (text == "info")
        level = LogLevel::Info;
    else if (text == "error")
        level = LogLevel::Error;
    else if (text == "silent")
        level = LogLevel::Silent;
    else
        return false;
    return true;
}

LogCapture::LogCapture(bool echo) : echo_(echo), previous_(ActiveCapture()) {
    ActiveCapture() = this;
}
LogCapture::~LogCapture() {
    ActiveCapture() = previous_;
}
LogCapture* LogCapture::Active() {
    return ActiveCapture();
}

bool LogCapture::Contains(std::string_view fragment, LogLevel level) const {
    for (const auto& line : lines_)
        if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& line : lines_)
        n += line.level == level;
    return n;
}

}  // namespace ww::engine
