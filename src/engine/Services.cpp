/*
 * Keeps one current set of services by chaining: a new object saves the previous pointer and takes
 * its place, and destruction puts it back, so nested objects must end in reverse order of
 * creation.
 */
#include "engine/Services.h"

#include <cstdio>
#include <cstdlib>

#include "engine/FolderFileExchange.h"
#include "engine/LocalNotificationService.h"

namespace ww::engine {

Services* Services::instance = nullptr;

// The lambda reads dataDir on each call, so a later change to it counts.
Services::Services()
    : prefs_(std::make_unique<MemoryPreferenceStore>()),
      ads_(std::make_unique<LocalAdService>()),
      notifications_(std::make_unique<LocalNotificationService>(clock)),
      files_(std::make_unique<FolderFileExchange>([this] { return dataDir; })),
      previous_(instance) {
    instance = this;
}

Services::~Services() {
    instance = previous_;
}

Services& Services::Get() {
    if (!instance) {
        std::fputs("wordwheel: no Services object is current\n", stderr);
        std::abort();
    }
    return *instance;
}

}  // namespace ww::engine
