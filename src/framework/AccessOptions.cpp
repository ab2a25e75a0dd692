/*
 * Maps stored preference entries to option values that stay within the tables, and writes choices
 * back. The switches go straight to their entry in ENTRIES, while Get and Set hand the text size
 * and the font to those options' own readers and writers, so both views of a choice share one
 * stored value. The readers replace an unknown value without writing anything, so it is still
 * there for SavedDamage to report. Setters write first and raise onChanged afterwards, so a
 * listener that reads the option back sees the new value.
 */
#include "framework/AccessOptions.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "storage/CSecurePrefs.h"

namespace ww::framework {

const AccessOptions::Entry& AccessOptions::EntryOf(Option option) {
    // Indexing by the enum's value needs ENTRIES in the order of Option. TextSize (4) and Font (5)
    // have no entry and would be clamped to index 3, LeftHanded, so Get and Set branch off for
    // them first.
    return ENTRIES[std::min(size_t(option), ENTRIES.size() - 1)];
}

bool AccessOptions::Get(Option option) {
    if (option == Option::TextSize) return textSize() > TEXT_SIZES.front();
    if (option == Option::Font) return font().face != FONTS.front().face;
    const Entry& e = EntryOf(option);
    return storage::CSecurePrefs::GetBool(e.key, e.byDefault);
}

void AccessOptions::Set(Option option, bool enabled) {
    if (option == Option::TextSize) {
        SetTextSize(enabled ? LARGE_LETTERS_PERCENT : TEXT_SIZES.front());
        return;
    }
    if (option == Option::Font) {
        SetFont(FONTS[enabled ? 1 : 0].face);
        return;
    }
    storage::CSecurePrefs::SetBool(EntryOf(option).key, enabled);
    onChanged().Invoke(option);
}

int AccessOptions::textSize() {
    using storage::CSecurePrefs;
    // The old switch counts only while this key is absent, so a chosen 100 wins over a switch that
    // is still on.
    if (!CSecurePrefs::HasKey(TEXT_SIZE_KEY))
        return CSecurePrefs::GetBool(LARGE_LETTERS_KEY, false) ? LARGE_LETTERS_PERCENT
                                                               : TEXT_SIZES.front();
    const int saved = CSecurePrefs::GetInt(TEXT_SIZE_KEY, TEXT_SIZES.front());
    if (std::find(TEXT_SIZES.begin(), TEXT_SIZES.end(), saved) != TEXT_SIZES.end()) return saved;
    return TEXT_SIZES.front();
}

void AccessOptions::SetTextSize(int percent) {
    // On a tie the smaller size wins, because min_element keeps the first of equals: 175 is 25
    // away from both 150 and 200 and gives 150.
    const int nearest = *std::min_element(TEXT_SIZES.begin(), TEXT_SIZES.end(), [&](int a, int b) {
        return std::abs(a - percent) < std::abs(b - percent);
    });
    storage::CSecurePrefs::SetInt(TEXT_SIZE_KEY, nearest);
    onChanged().Invoke(Option::TextSize);
}

const AccessOptions::FontChoice& AccessOptions::font() {
    using storage::CSecurePrefs;
    if (!CSecurePrefs::HasKey(FONT_KEY)) return FONTS.front();
    const std::string saved = CSecurePrefs::GetString(FONT_KEY, FONTS.front().key);
    for (const FontChoice& choice : FONTS)
        if (saved == choice.key) return choice;
    return FONTS.front();
}

std::vector<std::string> AccessOptions::SavedDamage() {
    using storage::CSecurePrefs;
    std::vector<std::string> damage;
    // An absent key is no damage. The membership tests here must match those in textSize() and
    // font(), or the report and the value in use would disagree.
    if (CSecurePrefs::HasKey(TEXT_SIZE_KEY)) {
        const int saved = CSecurePrefs::GetInt(TEXT_SIZE_KEY, TEXT_SIZES.front());
        if (std::find(TEXT_SIZES.begin(), TEXT_SIZES.end(), saved) == TEXT_SIZES.end())
            damage.push_back("AccessOptions: the saved text size " + std::to_string(saved) +
                             " % is not one the game offers; it reads as 100 %");
    }
    if (CSecurePrefs::HasKey(FONT_KEY)) {
        const std::string saved = CSecurePrefs::GetString(FONT_KEY, FONTS.front().key);
        if (std::none_of(FONTS.begin(), FONTS.end(),
                         [&](const FontChoice& choice) { return saved == choice.key; }))
            damage.push_back("AccessOptions: the saved font \"" + saved +
                             "\" is not one the game offers; it reads as the default");
    }
    return damage;
}

const AccessOptions::FontChoice& AccessOptions::FontOf(engine::FontFace face) {
    for (const FontChoice& choice : FONTS)
        if (choice.face == face) return choice;
    return FONTS.front();
}

void AccessOptions::SetFont(engine::FontFace face) {
    // Going through FontOf means a face outside FONTS is saved as "default", never as an unknown
    // name.
    storage::CSecurePrefs::SetString(FONT_KEY, FontOf(face).key);
    onChanged().Invoke(Option::Font);
}

int AccessOptions::NextTextSize(int percent) {
    // Needs TEXT_SIZES in ascending order. 125 gives 150, an in-between 130 also gives 150, and
    // 200 finds nothing larger and wraps to 100.
    auto at = std::upper_bound(TEXT_SIZES.begin(), TEXT_SIZES.end(), percent);
    return at == TEXT_SIZES.end() ? TEXT_SIZES.front() : *at;
}

engine::Event<AccessOptions::Option>& AccessOptions::onChanged() {
    // Process-wide like the stores it sits on; listeners with an owner go with it.
    static engine::Event<Option> event;
    return event;
}

}  // namespace ww::framework
