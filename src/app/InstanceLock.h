// One game per data folder. Two copies playing on one save would each write what they changed
// from their own stale view of it, so the second copy is turned away while the first runs.
// The lock is advisory and dies with the process (a kill frees it); the store still guards
// against writers that bypass it (see SqlitePreferenceStore).
// The desktop build locks a file in the folder; a browser build provides its own
// LockDataFolder (one tab plays) behind the same interface.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace ww::app {

class InstanceLock {
  public:
    enum class State {
        Held,            // this process plays on the folder
        TakenElsewhere,  // another copy is playing there
        Unavailable,     // no lock could be taken (an unusable folder): play on without it
    };
    virtual ~InstanceLock() = default;
    virtual State state() const = 0;
    // Why the lock is unavailable, for the log.
    virtual std::string reason() const { return {}; }
};

// Takes the folder's lock without waiting. The folder is created when missing.
std::unique_ptr<InstanceLock> LockDataFolder(const std::filesystem::path& dataDir);

}  // namespace ww::app
