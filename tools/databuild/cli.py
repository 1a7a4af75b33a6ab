"""The command line. It runs on every build, so it imports the heavy modules only when something is stale."""

import argparse
import os
import sys
from pathlib import Path

from .errors import DataError
from .output import OutputFolder, fingerprint

PACKAGE = Path(__file__).resolve().parent
PROJECT = PACKAGE.parent.parent
KEY_HEADER = PROJECT / "src" / "core" / "ScrambleKey.h"


def parse_arguments(arguments):
    parser = argparse.ArgumentParser(description="Builds the sample world from its sources.")
    parser.add_argument("--data", type=Path, default=PROJECT / "data", help="the folder of sources")
    parser.add_argument("--out", type=Path, default=PROJECT / "build" / "data", help="the folder to fill")
    parser.add_argument("--preview", metavar="ART", help="only draw a contact sheet of data/art/ART.yaml")
    parser.add_argument("--only", metavar="GLOB", default="*", help="with --preview: the pictures to show")
    parser.add_argument("--to", type=Path, metavar="PNG", help="with --preview: default build/preview/ART.png")
    return parser.parse_args(arguments)


def worker_count():
    level = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL", "")
    return max(1, int(level)) if level.isdigit() else os.cpu_count() or 1


def build(options):
    with OutputFolder(options.out) as folder:
        stamp = fingerprint([options.data, PACKAGE, KEY_HEADER])
        if folder.is_current(stamp):
            return
        from .pipeline import build_all

        written = folder.update(build_all(options.data, KEY_HEADER, worker_count()), stamp)
        print(f"data: {written} files updated")


def preview(options):
    from .art.preview import write_contact_sheet

    name = Path(options.preview).stem
    target = options.to or PROJECT / "build" / "preview" / f"{name}.png"
    write_contact_sheet(options.data, name, options.only, target, worker_count())
    print(target)


def main(arguments=None):
    options = parse_arguments(arguments)
    try:
        (preview if options.preview else build)(options)
    except DataError as error:
        print(f"data: error: {error}", file=sys.stderr)
        return 1
    return 0
