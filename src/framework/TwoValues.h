// A plain pair with the field names the game's code uses (a line index with a letter index,
// for example). Both fields are set by the only constructor.
#pragma once

#include <utility>

namespace ww::framework {

template <class T1, class T2>
struct TwoValues {
    TwoValues(T1 item1, T2 item2) : Item1(std::move(item1)), Item2(std::move(item2)) {}
    T1 Item1;
    T2 Item2;
    friend bool operator==(const TwoValues&, const TwoValues&) = default;
};

}  // namespace ww::framework
