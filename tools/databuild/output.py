"""The flat output folder, and what it remembers in order to be updated incrementally."""

import fcntl
import hashlib
import json
import os

MANIFEST = ".manifest.json"


def fingerprint(roots):
    """A digest of the names, sizes and times of all files at or below the roots."""
    digest = hashlib.sha256()
    for root in roots:
        paths = [os.path.join(folder, name) for folder, _, names in os.walk(root) for name in names]
        for path in sorted(paths) if root.is_dir() else [root]:
            status = os.stat(path)
            digest.update(f"{path} {status.st_size} {status.st_mtime_ns}\n".encode())
    return digest.hexdigest()


def write_atomically(path, content):
    """A running game, or another build, sees the old file or the new one and never a part."""
    temporary = path.with_name(f".{path.name}.{os.getpid()}")
    temporary.write_bytes(content)
    temporary.replace(path)


class OutputFolder:
    """Holds a lock on the folder while it is open, because all presets share it."""

    def __init__(self, path):
        self._path = path

    def __enter__(self):
        self._path.mkdir(parents=True, exist_ok=True)
        self._lock = os.open(self._path, os.O_RDONLY)
        fcntl.flock(self._lock, fcntl.LOCK_EX)
        try:
            manifest = json.loads((self._path / MANIFEST).read_text())
            self._stamp, self._digests = manifest["stamp"], manifest["files"]
        except (OSError, ValueError, KeyError):
            self._stamp, self._digests = None, {}
        return self

    def __exit__(self, *_):
        os.close(self._lock)

    def is_current(self, stamp):
        return stamp == self._stamp and set(self._digests) <= set(os.listdir(self._path))

    def update(self, files, stamp):
        """Writes the files that differ and removes those of earlier runs. Returns how many were written."""
        digests = {name: hashlib.sha1(content).hexdigest() for name, content in files.items()}
        present = set(os.listdir(self._path))
        changed = [name for name in files if name not in present or digests[name] != self._digests.get(name)]
        # An interrupted run must leave no file that the next one trusts or does not know.
        self._save(None, {**self._digests, **dict.fromkeys(changed)})
        for name in changed:
            write_atomically(self._path / name, files[name])
        for name in self._digests.keys() - digests.keys():
            (self._path / name).unlink(missing_ok=True)
        self._save(stamp, digests)
        return len(changed)

    def _save(self, stamp, digests):
        write_atomically(self._path / MANIFEST, json.dumps({"stamp": stamp, "files": digests}).encode())
