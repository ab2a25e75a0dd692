// Files exchanged through a folder the player can reach (the desktop's data folder): an
// offered file is written there whole (a temporary file renamed into place), and the file
// picked is the wanted one written there last. An empty folder means the working directory.
#pragma once

#include <functional>
#include <optional>

#include "engine/FileExchange.h"

namespace ww::engine {

class FolderFileExchange : public FileExchange {
  public:
    explicit FolderFileExchange(std::filesystem::path folder)
        : folder_([folder = std::move(folder)] { return folder; }) {}
    // Asks for the folder at each call (the services' data folder may be set later).
    explicit FolderFileExchange(std::function<std::filesystem::path()> folder)
        : folder_(std::move(folder)) {}

    Offered Offer(const std::string& name, const std::string& text) override;
    bool Pick(const Wanted& wanted, PickedHandler picked) override;

    // The wanted file written last; of two written in the same instant, the later name.
    std::optional<std::filesystem::path> Newest(const Wanted& wanted) const;
    std::filesystem::path folder() const;

  private:
    std::function<std::filesystem::path()> folder_;
};

}  // namespace ww::engine
