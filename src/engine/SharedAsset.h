// The one rule for a large shipped file read on first use and kept for the rest of the
// process (the level catalogue, the daily puzzles, the definitions). It is read through the
// current services' resources when first asked for, and again only when the resources folder
// has changed since (tests use many). Whatever goes wrong (the file missing or unreadable,
// or its text damaged) is logged once, in one line of one form,
//     <owner>: <file>: <what is wrong>; <what the player gets instead>
// and the asset is its type's fallback: an empty one that says why. Never a crash, never a
// second line for the same reading.
//
// T provides: `static T FromText(std::string_view)`, `static T Unreadable()` (the fallback
// for a missing or unreadable file) and `std::string ReadProblem() const` (what the line says
// after the file's name; empty when all is well). Main thread only.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "engine/Log.h"
#include "engine/Services.h"

namespace ww::engine {

template <class T>
class SharedAsset {
  public:
    SharedAsset(const char* owner, const char* resource) : owner_(owner), resource_(resource) {}

    T& Get() {
        const Resources& resources = Services::Get().resources;
        if (!asset_ || readFrom_ != resources.root()) {
            readFrom_ = resources.root();
            // A missing file is the expected failure: said once, here, not by the reader too.
            std::error_code ec;
            std::optional<std::string> text =
                std::filesystem::is_regular_file(resources.root() / resource_, ec)
                    ? resources.ReadText(resource_)
                    : std::nullopt;
            asset_ = text ? T::FromText(*text) : T::Unreadable();
            if (const std::string problem = asset_->ReadProblem(); !problem.empty())
                Log::Error(std::string(owner_) + ": " + resource_ + ": " + problem);
        }
        return *asset_;
    }
    // Whether Get() has read the current resources folder's file.
    bool Loaded() const { return asset_ && readFrom_ == Services::Get().resources.root(); }

  private:
    const char* owner_;
    const char* resource_;
    std::optional<T> asset_;
    std::filesystem::path readFrom_;
};

}  // namespace ww::engine
