/*
 * Gives a test a scene and a temporary folder that is searched before the sample data, so a table
 * written there hides the sample one. The constructor sets the paths first and then drops loaded
 * settings and tables, which makes the next read use the new folder. The destructor drops the
 * tables again, so that none of them outlives the folder it came from.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "core/Configs.h"
#include "core/EngineTypes.h"
#include "core/MessageLayer.h"
#include "engine/services/Files.h"
#include "engine/services/Settings.h"
#include "engine/text/Label.h"
#include "tests/support/Paths.h"
#include "tests/support/SceneTest.h"

/// A scene, and a folder of the test's own files in front of the sample world.
class CoreTest : public SceneTest {
protected:
    CoreTest() {
        engine::files::setSearchPaths({folder_.path(), test::dataDir()});
        engine::files::setWritablePath(folder_.path() / "home");
        engine::settings::reload();
        configs()->clearCaches();
    }
    ~CoreTest() override { configs()->clearCaches(); }

    void writeTable(const std::string& name, std::string_view content) { folder_.write(name + ".debug", content); }

    // The texts come in the order of the scene's children. The label is fetched by tag 23 without
    // a null check, so a MessageLayer in the scene must have one.
    std::vector<std::string> toasts() const {
        std::vector<std::string> texts;
        for (Node* child : scene()->getChildren()) {
            if (dynamic_cast<MessageLayer*>(child)) texts.push_back(child->getChildByTag<Label>(23)->getString());
        }
        return texts;
    }

    test::TempDir folder_;
};
