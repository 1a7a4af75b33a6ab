#!/usr/bin/python3
"""Builds the sample world: turns the sources in data/ into the files that the game reads."""

import os
import sys

sys.dont_write_bytecode = True
# The build runs its own workers; more threads inside NumPy would only compete with them.
os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")

from databuild.cli import main  # noqa: E402

if __name__ == "__main__":
    sys.exit(main())
