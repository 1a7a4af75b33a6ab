#pragma once

#include <string>
#include <vector>

#include "tests/support/Paths.h"
#include "tests/support/SceneTest.h"

/// A SceneTest for Lua. Scripts are looked up in a folder of the test's own, and then in the sample world.
/// A script error that the test does not take with `takeErrors` fails it.
class ScriptTest : public SceneTest {
protected:
    ScriptTest();
    ~ScriptTest() override;

    const test::TempDir& folder() const { return folder_; }

    /// Runs a piece of script and describes what it returns, such as "1, nil, text"; empty for no results.
    static std::string run(const std::string& source);
    static void setGlobal(const char* name, engine::Ref* object);
    std::vector<std::string> takeErrors();

private:
    test::TempDir folder_;
    std::vector<std::string> searchPaths_;
    std::vector<std::string> errors_;
};
