// wordwheel in a browser page. The saved state lives in /data (IndexedDB behind it), the
// data files and fonts are packed with the page at /assets and /fonts. The page's address
// adds options (web/pre.js turns ?seed=N, ?clock=S and ?automation=1 into their command
// line forms); a bad one is logged and dropped, and the game starts without it.
#include <iostream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/web/BrowserSession.h"

int main(int argc, char** argv) {
    const std::vector<std::string> fixed{"--data-dir", "/data", "--assets", "/assets"};
    std::vector<std::string> args = fixed;
    args.insert(args.end(), argv + 1, argv + argc);
    auto parsed = ww::app::ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::cerr << "wordwheel: the page's address: " << parsed.error
                  << "; starting without its options\n";
        parsed = ww::app::ParseCommandLine(fixed);
    }
    ww::app::App app(std::move(parsed.options));
    if (!app.engine()) return 1;
    ww::app::BrowserSession session(app);
    session.Run();
}
