// The libFuzzer program. HERO_FUZZ_TARGET names the target, and the last argument is a corpus folder to seed.

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/AppDelegate.h"
#include "tests/fuzz/Targets.h"

namespace {

// Points into the static list of targets(), which lives to the end of the program.
// LLVMFuzzerInitialize sets it or exits, so the runs use it without a null check.
const fuzz::Target* chosen = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    AppDelegate::installHooks();
    const char* name = std::getenv("HERO_FUZZ_TARGET");
    for (const fuzz::Target& target : fuzz::targets()) {
        if (name && target.name == name) chosen = &target;
    }
    if (!chosen) {
        std::fputs("HERO_FUZZ_TARGET must name a target\n", stderr);
        std::exit(EXIT_FAILURE);
    }

    const std::filesystem::path corpus = (*argv)[*argc - 1];
    // A last argument that is no folder, such as an option, just means that nothing is seeded.
    if (!std::filesystem::is_directory(corpus)) return 0;
    int number = 0;
    for (const std::string& seed : chosen->seeds()) {
        // The names seed1, seed2 and so on repeat at each start, so the seeds are overwritten and
        // do not pile up.
        std::ofstream(corpus / ("seed" + std::to_string(++number)), std::ios::binary) << seed;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    chosen->run({reinterpret_cast<const char*>(data), size});
    return 0;
}
