"""Slow steps, run in parallel and remembered in a content-addressed cache that all work trees share."""

import contextlib
import functools
import hashlib
import json
import marshal
import os
import sys
import time
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

from .errors import located
from .output import write_atomically

UNUSED_SECONDS = 14 * 24 * 3600
PRUNE_INTERVAL_SECONDS = 24 * 3600


@functools.cache
def _code_digest(package):
    paths = sorted([*package.glob("*.py"), *Path(__file__).parent.glob("*.py")])
    return hashlib.sha256(b"".join(path.read_bytes() for path in paths)).hexdigest()


@dataclass
class Job:
    """A call of a pure function. Its arguments and its result are plain data and bytes."""

    where: str
    function: Callable
    arguments: tuple

    @functools.cached_property
    def key(self):
        """Covers the arguments, the code of the function's whole package and the modules that packages share."""
        package = Path(sys.modules[self.function.__module__].__file__).parent
        call = [_code_digest(package), self.function.__name__, self.arguments]
        text = json.dumps(call, default=lambda content: hashlib.sha1(content).hexdigest())
        return hashlib.sha256(text.encode()).hexdigest()


def _execute(job, path):
    with located(job.where):
        write_atomically(path, marshal.dumps(job.function(*job.arguments)))


class Runner:
    """Runs the jobs whose results the cache lacks."""

    def __init__(self, workers):
        self._workers = workers
        self._folder = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "hero" / "data"
        self._folder.mkdir(parents=True, exist_ok=True)
        self._prune()

    def run(self, jobs):
        """The results of the jobs, in their order."""
        missing = {job.key: job for job in jobs if not (self._folder / job.key).exists()}
        paths = [self._folder / key for key in missing]
        if len(missing) > 1 and self._workers > 1:
            pool = ProcessPoolExecutor(min(self._workers, len(missing)))
            try:
                list(pool.map(_execute, missing.values(), paths))
            finally:
                pool.shutdown(cancel_futures=True)
        else:
            list(map(_execute, missing.values(), paths))
        return [self._read(job.key) for job in jobs]

    def _read(self, key):
        path = self._folder / key
        os.utime(path)
        return marshal.loads(path.read_bytes())

    def _prune(self):
        marker = self._folder / "pruned"
        if marker.exists() and time.time() - marker.stat().st_mtime < PRUNE_INTERVAL_SECONDS:
            return
        marker.touch()
        for path in self._folder.iterdir():
            with contextlib.suppress(FileNotFoundError):  # Another build may be at work in the cache.
                if time.time() - path.stat().st_mtime > UNUSED_SECONDS:
                    path.unlink()
