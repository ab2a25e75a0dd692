// Opening links in the system browser. A link is opened only when it is an absolute http or
// https URL of at most MAX_LENGTH characters, all printable ASCII (international hosts come
// in their punycode form), with a non-empty host name or IP literal, an optional numeric port,
// no user information and no backslash (browsers read it as a slash, so "https:\\x" would
// reach a host the check never saw). Anything else is refused and logged once, shortened.
// Every opened link is recorded for automation ("links").
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ww::engine {

class Links {
  public:
    using Opener = std::function<bool(const std::string& url)>;
    static constexpr std::size_t MAX_LENGTH = 2048;

    // The backend's way of opening a URL; without one, links are only recorded.
    void SetOpener(Opener opener) { opener_ = std::move(opener); }
    // False when the link was refused or the system could not open it.
    bool Open(std::string_view url);
    static bool IsAllowed(std::string_view url);
    // At most `limit` characters of `url` for the log, control characters shown as '?'.
    static std::string ShortForLog(std::string_view url, std::size_t limit = 80);

    std::vector<std::string> TakeOpened();

  private:
    Opener opener_;
    std::vector<std::string> opened_;
};

}  // namespace ww::engine
