// wordwheel: a word puzzle. See README.md for the options and the automation protocol.
#include <iostream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/ProgressCommand.h"

// The first case that applies decides the run, so --help together with an export exports nothing.
// Exit code 2 marks a bad command line, while 1 is what a failed progress command returns. The
// options are moved into the app, so parsed.options must not be read after that.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = ww::app::ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::cerr << "wordwheel: " << parsed.error << '\n';
        return 2;
    }
    if (parsed.options.showHelp) {
        std::cout << ww::app::HelpText();
        return 0;
    }
    if (parsed.options.showVersion) {
        std::cout << ww::app::VersionText();
        return 0;
    }
    if (parsed.options.importProgress || parsed.options.exportProgress)
        return ww::app::RunProgressCommand(parsed.options, std::cin, std::cout, std::cerr);
    ww::app::App app(std::move(parsed.options));
    return app.Run();
}
