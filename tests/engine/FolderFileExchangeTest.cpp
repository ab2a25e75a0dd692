/*
 * Runs the folder-based file exchange against real files in a temporary directory. A pick must
 * choose by name pattern and then by latest write time, and read only a bounded number of bytes.
 * An offer must write into whatever folder is current when it is called. Each test owns a Folder
 * whose files and ages it sets itself, so the outcome does not depend on how fast the files were
 * written.
 */
#include "engine/FolderFileExchange.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <random>

namespace ww::engine {
namespace {

namespace fs = std::filesystem;

// A directory with a random suffix, so that parallel runs do not share files; it is removed with
// all its contents when the object goes out of scope.
struct Folder {
    Folder()
        : dir(fs::temp_directory_path() /
              ("wordwheel-exchange-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(dir);
    }
    ~Folder() { fs::remove_all(dir); }
    void Write(const std::string& name, const std::string& bytes, int hoursAgo = 0) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        // Set after the write, because writing would stamp the file with the present time. The
        // temporary stream above is closed by the end of its statement, so nothing touches the
        // file afterwards.
        fs::last_write_time(dir / name,
                            fs::file_time_type::clock::now() - std::chrono::hours(hoursAgo));
    }
    fs::path dir;
};

// Name prefix, name suffix and a size limit of 10 bytes, small enough for the size cases below to
// pass it cheaply.
const FileExchange::Wanted EXPORTS{"wordwheel-progress-", ".json", 10};

std::optional<FileExchange::Picked> PickFrom(FolderFileExchange& exchange) {
    std::optional<FileExchange::Picked> picked;
    // The callback stores into a local by reference, which works only because the folder exchange
    // calls it before Pick returns.
    const bool asked = exchange.Pick(EXPORTS, [&](FileExchange::Picked file) { picked = file; });
    EXPECT_EQ(asked, picked.has_value()) << "a pick from a folder answers at once or not at all";
    return picked;
}

TEST(FolderFileExchange, PicksTheWantedFileWrittenLastAndReadsNoFurtherThanNeeded) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, int>> files;  // name, hours ago (bytes: the name)
        std::optional<std::string> picked;
    };
    const std::vector<Case> cases{
        {"nothing there", {}, std::nullopt},
        {"only other files",
         {{"wordwheel-backup-1.json", 0}, {"wordwheel-progress-1.txt", 0}, {"progress.json", 0}},
         std::nullopt},
        {"the newer of two",
         {{"wordwheel-progress-b.json", 5}, {"wordwheel-progress-a.json", 1}},
         "wordwheel-progress-a.json"},
        {"a newer backup is no export",
         {{"wordwheel-progress-a.json", 3}, {"wordwheel-backup-b.json", 0}},
         "wordwheel-progress-a.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Folder folder;
        for (const auto& [name, hours] : c.files)
            folder.Write(name, "abc", hours);
        FolderFileExchange exchange(folder.dir);
        auto picked = PickFrom(exchange);
        ASSERT_EQ(picked.has_value(), c.picked.has_value());
        if (!picked) continue;
        EXPECT_EQ(picked->name, *c.picked);
        EXPECT_EQ(picked->text, "abc");
        EXPECT_EQ(picked->error, "");
    }

    // At the limit, one past it and far past it: 10 bytes are read as 10, 11 as 11, and 5000 as
    // 11. The one extra byte lets a caller tell a file that is too long from one that just fits.
    for (const std::size_t size : {std::size_t(10), std::size_t(11), std::size_t(5000)}) {
        SCOPED_TRACE(size);
        Folder folder;
        folder.Write("wordwheel-progress-big.json", std::string(size, 'x'));
        FolderFileExchange exchange(folder.dir);
        auto picked = PickFrom(exchange);
        ASSERT_TRUE(picked);
        EXPECT_EQ(picked->text.size(), std::min<std::size_t>(size, EXPORTS.maxBytes + 1));
    }
}

TEST(FolderFileExchange, OffersIntoTheFolderAsItIsWhenAsked) {
    Folder folder;
    fs::path dir = folder.dir / "not-yet";
    // Captures dir by reference, so assigning to it later redirects the same exchange.
    FolderFileExchange exchange([&] { return dir; });
    auto offered = exchange.Offer("wordwheel-progress-x.json", "{\"a\":1}\n");
    ASSERT_EQ(offered.error, "");
    EXPECT_EQ(offered.folder, dir) << "a folder that does not exist yet is made";
    auto picked = PickFrom(exchange);
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->text, "{\"a\":1}\n");

    folder.Write("file", "x");
    // A regular file stands at this path, so no directory can be made there, and the offer has to
    // report an error and name no folder.
    dir = folder.dir / "file";  // the folder asked for at each call; this one cannot be
    offered = exchange.Offer("wordwheel-progress-x.json", "{}");
    EXPECT_NE(offered.error, "");
    EXPECT_EQ(offered.folder, fs::path());
}

}  // namespace
}  // namespace ww::engine
