#include <gtest/gtest.h>

#include "engine/services/Files.h"
#include "tests/fuzz/Targets.h"
#include "tests/support/Paths.h"

namespace {

// A case is a file named TARGET-WHAT. What fails here is a crash, or a report from a sanitizer.
TEST(Fuzzing, SeedsAndEarlierFindingsAreHarmless) {
    for (const fuzz::Target& target : fuzz::targets()) {
        for (const std::string& seed : target.seeds()) target.run(seed);
        for (const auto& file : std::filesystem::directory_iterator(test::sourceDir() / "tests/fuzz/cases")) {
            if (!file.path().filename().string().starts_with(target.name)) continue;
            target.run(engine::files::read(file.path().string()).value());
        }
    }
}

}  // namespace
