// The developer log: info and error lines on stderr (never stdout, which automation owns).
// Tests install a LogCapture to read what was logged; the level filter comes from
// --log-level. Safe to call from anywhere on the main thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ww::engine {

enum class LogLevel { Info = 0, Error = 1, Silent = 2 };

class Log {
  public:
    static void Info(std::string_view message);
    static void Error(std::string_view message);
    static void SetLevel(LogLevel level);
    // Parses "info", "error" or "silent".
    static bool ParseLevel(std::string_view text, LogLevel& level);
};

// Collects every line logged while it lives (and still prints them when `echo` is set).
class LogCapture {
  public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    bool Contains(std::string_view fragment, LogLevel level = LogLevel::Error) const;
    int Count(LogLevel level) const;
    void Clear() { lines_.clear(); }

    // Called by the log for every line; false when the line is not to be printed too.
    bool Record(LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
        return echo_;
    }
    static LogCapture* Active();

  private:
    std::vector<Line> lines_;
    bool echo_;
    LogCapture* previous_;
};

}  // namespace ww::engine
