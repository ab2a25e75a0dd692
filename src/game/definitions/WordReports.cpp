/*
 * Builds one line of text per report and appends it to the report file. Report is the way in for
 * the game: it fills in the board and today's day, hands the result to Append and logs the
 * outcome. Append returns the reason for a failure, or nothing when the line was written and the
 * file closed without an error.
 */
#include "game/definitions/WordReports.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/Ascii.h"
#include "engine/Log.h"
#include "engine/Services.h"
#include "game/daily/DailyCalendar.h"
#include "game/daily/DailyPuzzle.h"
#include "game/definitions/WordBook.h"

namespace ww::game {

namespace {

std::string Field(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return text;
}

std::string DateOf(std::int64_t day) {
    const CivilDate date = DailyCalendar::DateOf(day);
    // A date such as 2027-01-02 takes 10 characters and the end mark; snprintf cuts anything
    // longer than the buffer.
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

}  // namespace

std::string WordReports::Line(const WordReport& report) {
    return Field(engine::ascii::Upper(report.word)) + '\t' + Field(report.where) + '\t' +
           Field(report.kind) + '\t' + DateOf(report.day) + '\n';
}

std::optional<std::string> WordReports::Append(const std::filesystem::path& folder,
                                               const WordReport& report) {
    if (folder.empty()) return std::string("there is no data folder");
    const std::filesystem::path file = folder / FILE_NAME;
    // O_NONBLOCK keeps the open from waiting when a pipe without a reader stands in the file's
    // place. The mode counts only when the file is created, and the umask may narrow it.
    const int fd = ::open(
        file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return std::string(std::strerror(errno));
    std::optional<std::string> error;
    struct stat info {};
    // The check is made on the open descriptor, so it concerns the very file that is written to.
    // From here on a failure is kept in `error` instead of returned, so that close is still
    // reached.
    if (::fstat(fd, &info) != 0)
        error = std::strerror(errno);
    else if (!S_ISREG(info.st_mode))
        error = "not a regular file";
    const std::string line = Line(report);
    std::size_t done = 0;
    // write may take less than it was given: if 25 of 40 bytes went out, the next turn starts at
    // byte 25. An interrupted call is tried again, while a result of zero ends the loop as an
    // error, so it cannot spin.
    while (!error && done < line.size()) {
        const ssize_t n = ::write(fd, line.data() + done, line.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            error = n < 0 ? std::strerror(errno) : "nothing written";
        else
            done += std::size_t(n);
    }
    // A failed close is reported only when nothing failed before it, which keeps the first reason.
    if (::close(fd) != 0 && !error) error = std::strerror(errno);
    return error;
}

bool WordReports::Report(const std::string& word, const std::string& kind,
                         const std::string& where) {
    engine::Services& services = engine::Services::Get();
    WordReport report{word, where.empty() ? WordBook::CurrentBoard() : where, kind,
                      DailyPuzzle::Today()};
    if (auto error = Append(services.dataDir, report)) {
        engine::Log::Error("Word report: " + engine::ascii::Upper(word) + " was not saved in " +
                           (services.dataDir / FILE_NAME).string() + ": " + *error);
        return false;
    }
    engine::Log::Info("Word report: " + engine::ascii::Upper(word) + " (" + kind + ") saved in " +
                      (services.dataDir / FILE_NAME).string());
    return true;
}

}  // namespace ww::game
