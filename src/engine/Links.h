// Opening links in the system browser. Only absolute http and https URLs without white space
// or control characters are opened; anything else is logged and refused. Every opened
// link is recorded for automation ("links").
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ww::engine {

class Links {
  public:
    using Opener = std::function<bool(const std::string& url)>;

    // The backend's way of opening a URL; without one, links are only recorded.
    void SetOpener(Opener opener) { opener_ = std::move(opener); }
    bool Open(std::string_view url);
    static bool IsAllowed(std::string_view url);

    std::vector<std::string> TakeOpened();

  private:
    Opener opener_;
    std::vector<std::string> opened_;
};

}  // namespace ww::engine
