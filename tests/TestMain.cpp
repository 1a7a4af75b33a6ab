// The unit tests' entry: the game's hooks are installed first, as the application's start-up installs them.

#include <gmock/gmock.h>

#include "app/AppDelegate.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    AppDelegate::installHooks();
    return RUN_ALL_TESTS();
}
