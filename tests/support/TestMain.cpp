#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "RulesCheck.h"
#include "support/FreshState.h"

// Every test program's entry. ctest runs one case a process, but a developer runs a whole program, shuffled or
// repeated: before each case the process-wide state goes back to what a new process holds.
int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    support::FreshState::install();
    // Tests play boards and rounds with their checks on in every build.
    rulecheck::setEnabled(true);
    return RUN_ALL_TESTS();
}
