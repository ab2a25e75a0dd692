/*
 * Checks that constructing Services makes it the current instance and destroying it brings back
 * the previous one.
 */
#include <gtest/gtest.h>

#include "engine/Services.h"

TEST(Services, InstallsAndRestores) {
    ww::engine::Services outer;
    {
        ww::engine::Services inner;
        EXPECT_EQ(&ww::engine::Services::Get(), &inner);
    }
    EXPECT_EQ(&ww::engine::Services::Get(), &outer);
}
