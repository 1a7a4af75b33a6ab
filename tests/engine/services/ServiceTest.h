#pragma once

#include <gtest/gtest.h>

#include "engine/services/Files.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Paths.h"

/// Gives a test a writable folder of its own, which is also its only search path.
class ServiceTest : public testing::Test {
protected:
    ServiceTest() {
        engine::files::setWritablePath(home_.path());
        engine::files::setSearchPaths({home_.path()});
    }
    ~ServiceTest() override {
        engine::files::setSearchPaths(earlierSearchPaths_);
        engine::files::setWritablePath(earlierWritablePath_);
    }

    test::TempDir home_;

private:
    std::vector<std::string> earlierSearchPaths_ = engine::files::searchPaths();
    std::string earlierWritablePath_ = engine::files::writablePath();
};
