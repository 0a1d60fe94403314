/*
 * Checks SharedLibrary against the C library of Linux and against a library that does not exist.
 */
#include "base/SharedLibrary.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using engine::SharedLibrary;

TEST(SharedLibrary, BindsWhatALibraryHasAndSaysWhatIsMissing) {
    SharedLibrary c("libc.so.6");
    ASSERT_TRUE(c.isOpen()) << c.error();
    decltype(&std::strlen) length = nullptr;
    ASSERT_TRUE(c.bind(length, "strlen"));
    EXPECT_EQ(length("pike"), 4u);

    // Starts out non-null to show that a failed bind clears the pointer, so a caller can test the
    // pointer and never calls an old address.
    void (*none)() = reinterpret_cast<void (*)()>(&std::strlen);
    EXPECT_FALSE(c.bind(none, "no_such_function_here"));
    EXPECT_EQ(none, nullptr);
    EXPECT_NE(c.error().find("no_such_function_here"), std::string::npos);

    SharedLibrary absent("libno-such-library.so.9");
    EXPECT_FALSE(absent.isOpen());
    EXPECT_FALSE(absent.error().empty());
    EXPECT_FALSE(absent.bind(length, "strlen"));
    EXPECT_EQ(length, nullptr);
}

}  // namespace
