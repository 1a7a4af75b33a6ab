"""Runs the layer check on a tiny tree of sources."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]


class LayerCheckTest(unittest.TestCase):
    def check(self, sources):
        with tempfile.TemporaryDirectory() as folder:
            for name, text in sources.items():
                path = Path(folder) / name
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text)
            command = [sys.executable, PROJECT / "tools/check_layers.py", folder]
            result = subprocess.run(command, capture_output=True, text=True)
        refusals = [line for line in result.stderr.splitlines() if ":" in line]
        self.assertEqual(result.returncode, 1 if refusals else 0, result.stderr)
        return refusals

    def test_includes_that_look_down_or_sideways_pass(self):
        self.assertEqual(self.check({
            "src/features/shop/Shop.cpp": '#include "roster/Unit.h"\n#include "ui/Ui.h"\n#include "engine/Node.h"\n',
            "src/model/Player.h": '#include <vector>\n#include <fmt/format.h>\n#include "ui/Label.h"\n',
            "src/app/Main.cpp": '#include "scripting/Module.h"\n#include "tutorial/Guide.h"\n',
            "src/tutorial/GuideManager.cpp": '#include "app/MainScene.h"\n#include "tutorial/GuidePhase.h"\n',
            "src/battle/Board.cpp": '#include "tutorial/Guide.h"\n',
            "src/core/Net.cpp": '#include "tutorial/Guide.h"\n// #include "app/MainScene.h"\n',
            "src/core/Odd.h": '/* #include "app/MainScene.h" */\n#include "."\n#include ""\n#include "core/Net.h" \\',
            "src/tutorial/Guide.h": '#include "core/Events.h"\n#include "engine/Node.h"\n',
            "desktop/Host.cpp": '#include "desktop/Host.h"\n#include "engine/Director.h"\n',
            "devserver/Server.cpp": '#include "devserver/Server.h"\n',
            "tests/core/NetTest.cpp": '#include "app/MainScene.h"\n#include "devserver/Server.h"\n',
            "src/model/Loader.cpp": '#include "model/PlayerWriter.h"\n',
            "src/scripting/Bindings.cpp": '#include "model/PlayerWriter.h"\n',
            "tests/model/PlayerTest.cpp": '#include "model/PlayerWriter.h"\n',
            "src/model/Changes.cpp": '#include "model/RecordWriter.h"\n',
            "src/scripting/Heroes.cpp": '#include "model/RecordWriter.h"\n',
            "tests/model/ChangesTest.cpp": '#include "model/RecordWriter.h"\n',
        }), [])

    def test_only_the_model_and_the_script_module_write_the_account(self):
        refusals = self.check({
            "src/features/Shop.cpp": '#include "model/Player.h"\n#include "model/PlayerWriter.h"\n',
            "src/app/Home.cpp": '#include "model/PlayerWriter.h"\n',
            "src/roster/Feed.cpp": '#include "model/units/Hero.h"\n#include "model/RecordWriter.h"\n',
        })
        self.assertEqual(refusals, [
            "src/app/Home.cpp:1: model/PlayerWriter.h: only model/ and scripting/ write the account through "
            "model/PlayerWriter.h",
            "src/features/Shop.cpp:2: model/PlayerWriter.h: only model/ and scripting/ write the account through "
            "model/PlayerWriter.h",
            "src/roster/Feed.cpp:2: model/RecordWriter.h: only model/ and scripting/ write the account through "
            "model/RecordWriter.h",
        ])

    def test_each_include_that_looks_up_is_named_with_its_place(self):
        refusals = self.check({
            "src/core/Net.cpp": '#include "core/Net.h"\n\n#include "model/Player.h"\n',
            "src/core/Wire.cpp": '#include "./model/Player.h"\n#include_next <ui/Ui.h>\n#include \\\n  "app/Home.h"\n',
            "src/model/News.cpp": '#  include <app/MainScene.h>\n',
            "src/ui/Popup.cpp": '#include "tutorial/GuideManager.h"\n',
            "src/roster/Detail.cpp": '#include "../app/MainScene.h"\n',
            "src/tutorial/Guide.h": '#include "model/Player.h"\n',
            "src/cheats/Cheat.cpp": '#include "core/Net.h"\n',
            "src/app/Main.cpp": '#include "devserver/Server.h"\n#include "tutorial/GuideManager.h"\n',
            "engine/Node.cpp": '#include "src/core/Net.h"\n#include "core/Net.h"\n#include "desktop/Host.h"\n',
            "devserver/Tables.cpp": '#include "src/core/ScrambleKey.h"\n',
            "desktop/Host.cpp": '#include "core/Net.h"\n',
        })
        self.assertEqual([refusal.split(": ")[0] for refusal in refusals], [
            "engine/Node.cpp:1", "engine/Node.cpp:2", "engine/Node.cpp:3", "src/app/Main.cpp:1", "src/app/Main.cpp:2",
            "src/cheats/Cheat.cpp:1", "src/core/Net.cpp:3", "src/core/Wire.cpp:1",
            "src/core/Wire.cpp:2", "src/core/Wire.cpp:3", "src/model/News.cpp:1", "src/roster/Detail.cpp:1",
            "src/tutorial/Guide.h:1", "src/ui/Popup.cpp:1", "desktop/Host.cpp:1", "devserver/Tables.cpp:1",
        ])
        self.assertIn("src/core/Net.cpp:3: model/Player.h: core/ (layer 1) looks up at model/ (layer 2)", refusals)
        self.assertIn("src/model/News.cpp:1: app/MainScene.h: model/ (layer 2) looks up at app/ (layer 4)", refusals)
        guide = "src/app/Main.cpp:2: tutorial/GuideManager.h: outside tutorial/ only tutorial/Guide.h is included"
        self.assertIn(guide, refusals)


if __name__ == "__main__":
    unittest.main()
