/*
 * Runs all tests inside one Desktop, after GoogleMock takes its flags.
 */
#include "support/desktop.h"

#include <gmock/gmock.h>

int main(int argc, char **argv)
{
    testing::InitGoogleMock(&argc, argv);
    const quendo::Desktop desktop(argc, argv);
    return RUN_ALL_TESTS();
}
