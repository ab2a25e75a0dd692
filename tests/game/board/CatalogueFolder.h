// Test helper: a fresh engine services object whose resources folder is a temporary folder
// holding the given catalogue text (or no catalogue at all), removed afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "engine/Services.h"
#include "game/board/LevelCatalogue.h"

namespace ww::test {

class CatalogueFolder {
  public:
    explicit CatalogueFolder(const std::optional<std::string>& catalogue) {
        std::random_device entropy;
        dir_ = std::filesystem::path(::testing::TempDir()) /
               ("ww_catalogue_" + std::to_string(entropy()) + std::to_string(entropy()));
        std::filesystem::create_directories(dir_);
        if (catalogue) Write(*catalogue);
        services_.resources.SetRoot(dir_);
    }
    ~CatalogueFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    CatalogueFolder(const CatalogueFolder&) = delete;
    CatalogueFolder& operator=(const CatalogueFolder&) = delete;

    void Write(const std::string& text) {
        std::ofstream(dir_ / game::LevelCatalogue::RESOURCE, std::ios::binary) << text;
    }
    void Remove() { std::filesystem::remove(dir_ / game::LevelCatalogue::RESOURCE); }
    engine::Services& services() { return services_; }

  private:
    std::filesystem::path dir_;
    engine::Services services_;
};

}  // namespace ww::test
