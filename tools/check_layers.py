#!/usr/bin/python3
"""Refuses an include that looks up: prints each as "file:line: ..." and fails if there is one.

Our includes name a path from a folder of the project: "engine/..." and "desktop/..." from the project's root,
"core/..." and the other folders of the game from src/. Tests may include anything; so may the benchmarks.
"""

import re
import sys
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[1]

# The game's folders, lowest first. A file may include its own layer, any lower one and the engine.
GAME_LAYERS = [
    ["core"],
    ["model", "ui"],
    ["battle", "campaign", "pvp", "roster", "features"],
    ["tutorial", "app", "scripting"],
]
LAYER = {folder: rank for rank, folders in enumerate(GAME_LAYERS, 1) for folder in folders}

# The tutorial's face: any file of the game may include it, and it includes only the engine and core/. No other header
# of the tutorial is seen outside tutorial/.
GUIDE = "tutorial/Guide.h"

# The account's writers, of the mirror and of its records: only the model, whose reply readers and operations write
# the account, and the script module name them.
ACCOUNT_WRITER_HEADERS = ("model/PlayerWriter.h", "model/RecordWriter.h")
ACCOUNT_WRITERS = {"model", "scripting"}

# What each top folder may include besides itself; the game's folders answer to the layers above.
TOP_FOLDERS = {
    "engine": set(),
    "desktop": {"engine"},
    "devserver": set(),
}
PROJECT_FOLDERS = {"src", "tests", "bench", "tools", "data", *TOP_FOLDERS, *LAYER}

INCLUDE = re.compile(r'^\s*#\s*(?:include|include_next|import)\s*[<"]([^>"]+)[>"]')


def refusal(source, target):
    """Why `source` (relative to the project's root) may not include `target`, or None if it may."""
    top = source.parts[0]
    steps = [step for step in target.split("/") if step not in ("", ".")]
    if ".." in steps:
        return "an include names its path from a folder of the project, never with .."
    # "./core/X.h" and "core//X.h" find the same file as "core/X.h".
    target = "/".join(steps)
    folder = steps[0] if steps else ""
    if folder not in PROJECT_FOLDERS or "/" not in target:
        return None  # A system or third-party header.
    if top in TOP_FOLDERS:
        allowed = TOP_FOLDERS[top] | {top}
        return None if folder in allowed else f"{top}/ includes nothing of {folder}/"
    own = source.parts[1]
    if own not in LAYER:
        return f"src/{own}/ has no place in the table of layers"
    if folder == "engine":
        return None
    if folder not in LAYER:
        return f"the game includes nothing of {folder}/"
    if source.relative_to("src").as_posix() == GUIDE:
        return None if LAYER[folder] == 1 else f"{GUIDE} includes only the engine and core/"
    if target == GUIDE:
        return None
    if target in ACCOUNT_WRITER_HEADERS and own not in ACCOUNT_WRITERS:
        return f"only model/ and scripting/ write the account through {target}"
    if folder == "tutorial" and own != "tutorial":
        return f"outside tutorial/ only {GUIDE} is included"
    if LAYER[folder] <= LAYER[own]:
        return None
    return f"{own}/ (layer {LAYER[own]}) looks up at {folder}/ (layer {LAYER[folder]})"


def directives(text):
    """Each logical line with the number of its first line: a line that ends in a backslash goes on in the next."""
    lines = text.splitlines()
    number = 0
    while number < len(lines):
        first, line = number + 1, lines[number]
        while line.endswith("\\") and number + 1 < len(lines):
            number += 1
            line = line[:-1] + lines[number]
        yield first, line
        number += 1


def refusals(root):
    for top in ["engine", "src", "desktop", "devserver"]:
        for path in sorted((root / top).rglob("*")):
            if path.suffix not in {".h", ".cpp"}:
                continue
            source = path.relative_to(root)
            for number, line in directives(path.read_text(errors="replace")):
                match = INCLUDE.match(line)
                if match and (reason := refusal(source, match[1])):
                    yield f"{source}:{number}: {match[1]}: {reason}"


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else PROJECT
    found = list(refusals(root))
    for line in found:
        print(line, file=sys.stderr)
    if found:
        print(f"{len(found)} includes look up.", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
