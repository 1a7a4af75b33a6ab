"""Runs the data build as CMake does, on tiny sources."""

import itertools
import json
import os
import plistlib
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

PROJECT = Path(__file__).resolve().parents[2]
DOT = "pictures: {dot.png: {size: 4, rect: red}}"


class DataBuildTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.folder / "out"

    def run_build(self, sources, data="data"):
        for name, text in sources.items():
            path = self.folder / data / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        command = [sys.executable, PROJECT / "tools/build_data.py", "--data", self.folder / data, "--out", self.out]
        environment = {**os.environ, "XDG_CACHE_HOME": str(self.folder / "cache")}
        return subprocess.run(command, env=environment, capture_output=True, text=True)

    def build(self, sources):
        result = self.run_build(sources)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout.strip()

    def table(self, name):
        key = re.search(r'"(.{48})"', (PROJECT / "src/core/ScrambleKey.h").read_text())[1].encode()
        return bytes(a ^ b for a, b in zip((self.out / f"{name}.conf").read_bytes(), itertools.cycle(key))).decode()

    def color(self, name, pixel):
        with Image.open(self.out / name) as image:
            return image.getpixel(pixel)

    def test_tables_are_copied_generated_and_assembled(self):
        plain = "id;name\n# Raw line numbers count comments too.\n1;" + "é" * 40 + "\n"
        self.build({
            "tables/plain.txt": plain,
            "tables/curve.yaml": "{for: {unit: [{a: 2}], b: 1..2}, columns: {c: $(a * b), d: '{$c,$(c / 8)}'}}",
            "tables/system/one.txt": "# Ours\nkey;value\nx;1",
            "tables/system/two.txt": "key;value\ny;2\n",
        })
        self.assertEqual(self.table("plain"), plain)
        self.assertEqual(self.table("curve"), "c;d\n2;{2,0.25}\n4;{4,0.5}\n")
        self.assertEqual(self.table("system"), "key;value\nx;1\ny;2\n")

    def test_texts_are_escaped_as_the_game_reads_them(self):
        self.build({"texts/a.yaml": 'no: No\nlist: "a, b, c\\nd"\nhit: {text: "%s", params: [[1, 2], [3, 4]]}'})
        self.assertEqual(self.table("texts").split("\n")[1:], ["no;No", "list;ax44 b, c\\rd", "hit;%s;1|2,3|4", ""])

    def test_layout_shorthands_are_spelled_out(self):
        self.build({"layouts/template_a.yaml": "- {scale9: a.png, rect: [0, 0, 9, 8], at: [1.5, 2], color: white}"})
        node = {"type": "scale9", "file": "a.png", "rect": "{{0,0},{9,8}}", "position": "{1.5,2}"}
        expected = {"children": [{**node, "color": "{255,255,255}"}]}
        self.assertEqual(plistlib.loads((self.out / "template_a.plist").read_bytes()), expected)

    def test_a_trimmed_frame_keeps_its_place(self):
        picture = "{size: 20, frames: 1, layers: [{rect: white, size: 4, at: [4, 14]}]}"
        self.build({"art/a.yaml": "sheets: {s: {f: %s}}" % picture})
        frame = plistlib.loads((self.out / "s.plist").read_bytes())["frames"]["f0.png"]
        x, y, width, height = map(int, re.findall(r"\d+", frame["frame"]))
        self.assertEqual((width, height, frame["offset"], frame["sourceSize"]), (8, 8, "{-12,8}", "{40,40}"))
        self.assertEqual(self.color("s.png", (x, y)), (255, 255, 255, 255))

    def test_a_sheet_of_wide_frames_is_packed_tightly_without_overlaps(self):
        # Each frame is drawn a little differently, so that none shares its place with another.
        band = "{size: [100, 30], frames: 9, layers: [{rect: red}, {rect: blue, size: 2, at: [$(4 + 10 * frame), 15]}]}"
        pictures = "{band: %s, dot: {size: 4, frames: 5, rect: blue/$(50 + 10 * frame)}}" % band
        self.build({"art/a.yaml": "sheets: {s: %s}" % pictures})
        frames = plistlib.loads((self.out / "s.plist").read_bytes())["frames"]
        boxes = [tuple(map(int, re.findall(r"\d+", frame["frame"]))) for frame in frames.values()]
        with Image.open(self.out / "s.png") as image:
            width, height = image.size
        margin = 2
        needed = sum((w + 2 * margin) * (h + 2 * margin) for _, _, w, h in boxes)
        self.assertLessEqual(width * height, 1.2 * needed)
        for index, (x, y, w, h) in enumerate(boxes):
            self.assertTrue(x >= margin and y >= margin and x + w + margin <= width and y + h + margin <= height)
            for other_x, other_y, other_w, other_h in boxes[:index]:
                apart = (x + w + 2 * margin <= other_x or other_x + other_w + 2 * margin <= x or
                         y + h + 2 * margin <= other_y or other_y + other_h + 2 * margin <= y)
                self.assertTrue(apart, (x, y, w, h))

    def test_pictures_drawn_alike_share_their_place_in_a_sheet(self):
        self.build({"art/a.yaml": """
            sheets:
              s:
                a{1,3}: {size: 20, frames: 2, layers: [{rect: red, size: 8, at: [$(6 + 8 * frame), 10]}]}
                b: {size: 20, frames: 1, layers: [{rect: red, size: 8, at: [6, 10]}, {rect: blue, size: 2}]}"""})
        frames = plistlib.loads((self.out / "s.plist").read_bytes())["frames"]
        self.assertEqual(frames["a10.png"], frames["a30.png"])
        self.assertEqual(frames["a11.png"], frames["a31.png"])
        # The same drawing at another place in its picture keeps its own offset.
        self.assertEqual(frames["a10.png"]["frame"], frames["a11.png"]["frame"])
        self.assertNotEqual(frames["a10.png"]["offset"], frames["a11.png"]["offset"])
        self.assertNotEqual(frames["a10.png"]["frame"], frames["b0.png"]["frame"])
        with Image.open(self.out / "s.png") as image:
            width, height = image.size
        self.assertLess(width * height, 3 * (16 + 4) ** 2)

    def test_a_skeleton_part_lies_relative_to_its_pivot(self):
        self.build({"art/a.yaml": """
            motions: {nod: {time: 2, hit: 0.25}}
            skeletons:
              s: {size: 20, origin: [10, 0], animations: {attack: nod},
                  parts: {head: {pivot: [10, 8], layers: [{rect: red, size: 4, at: [12, 14]}]}}}"""})
        skeleton = json.loads((self.out / "s.json").read_text())
        self.assertEqual(skeleton["bones"][1], {"name": "head", "parent": "root", "x": 0, "y": 16})
        self.assertEqual(skeleton["skins"]["default"]["head"]["head"], {"x": 4, "y": 12, "width": 8, "height": 8})
        self.assertEqual(skeleton["animations"]["attack"]["events"], [{"time": 0.5, "name": "hit"}])

    def test_only_what_changed_is_rebuilt(self):
        styles = "{values: {tone: %s}, styles: {inner: {layers: [rect: $tone]}, outer: {layers: [inner]}}}"
        styled = "pictures: {a.png: {size: 4, use: outer}}"
        self.build({"art/a.yaml": styled, "art/s.yaml": styles % "white", "art/b.yaml": DOT})
        self.assertEqual(self.build({}), "")

        self.assertEqual(self.build({"art/s.yaml": styles % "black"}), "data: 1 files updated")
        self.assertEqual(self.color("a.png", (4, 4)), (0, 0, 0, 255))

        (self.out / "a.png").unlink()
        self.assertEqual(self.build({}), "data: 1 files updated")

        (self.folder / "data/art/b.yaml").unlink()
        self.build({})
        self.assertFalse((self.out / "dot.png").exists())

    def test_mistakes_are_named_without_a_traceback(self):
        cases = {
            "duplicate picture 'dot.png'.*a.yaml.*b.yaml": {"art/a.yaml": DOT, "art/b.yaml": DOT},
            "duplicate text key 'k'": {"texts/a.yaml": "k: One", "texts/b.yaml": "k: Two"},
            "line 2: duplicate key 'k'": {"texts/a.yaml": "k: One\nk: Two"},
            "k: a text cannot hold ';'": {"texts/a.yaml": "k: a;b"},
            "dot.png: blob: unknown recipe": {"art/a.yaml": DOT.replace("rect", "blob")},
            "unknown colour 'rde'": {"art/a.yaml": DOT.replace("red", "rde")},
            "duplicate row 'x'": {"tables/t/a.txt": "k;v\nx;1", "tables/t/b.txt": "k;v\nx;2"},
            "b.txt: must begin with the header": {"tables/t/a.txt": "k;v\nx;1", "tables/t/b.txt": "y;2"},
            "unknown key 'postion'": {"layouts/template_a.yaml": "- {node: a, postion: [1, 2]}"},
            "'H5' is not a note": {"sounds/a.yaml": "effects: {a.mp3: [notes: H5]}"},
        }
        for index, (message, sources) in enumerate(cases.items()):
            with self.subTest(message):
                result = self.run_build(sources, f"data{index}")
                self.assertEqual(result.returncode, 1)
                self.assertRegex(result.stderr, f"^data: error: .*{message}")


if __name__ == "__main__":
    unittest.main()
