#include "framework/AccessOptions.h"

#include "storage/CSecurePrefs.h"

namespace ww::framework {

const AccessOptions::Entry& AccessOptions::EntryOf(Option option) {
    return ENTRIES[size_t(option)];
}

bool AccessOptions::Get(Option option) {
    const Entry& e = EntryOf(option);
    return storage::CSecurePrefs::GetBool(e.key, e.byDefault);
}

void AccessOptions::Set(Option option, bool enabled) {
    storage::CSecurePrefs::SetBool(EntryOf(option).key, enabled);
    onChanged().Invoke(option);
}

engine::Event<AccessOptions::Option>& AccessOptions::onChanged() {
    // Process-wide like the stores it sits on; listeners with an owner go with it.
    static engine::Event<Option> event;
    return event;
}

}  // namespace ww::framework
