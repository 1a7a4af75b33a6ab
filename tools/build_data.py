#!/usr/bin/python3
"""Builds the sample world: turns the sources in data/ into the files that the game reads."""

import sys

sys.dont_write_bytecode = True

from databuild.cli import main  # noqa: E402

if __name__ == "__main__":
    sys.exit(main())
