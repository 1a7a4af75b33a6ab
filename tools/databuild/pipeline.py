"""Collects the products of every kind of source."""

import itertools

from . import fonts, layouts, source, tables, texts
from .art import library as art
from .errors import Names
from .jobs import Runner
from .sound import library as sounds


def _scripts(folder):
    for path in source.files(folder, "*.lua"):
        yield path.name, path.read_bytes(), path


def build_all(data, key_header, workers):
    """Every output file's content by its name."""
    key = tables.read_key(key_header)
    runner = Runner(workers)
    products = itertools.chain(
        tables.build(data / "tables", key),
        texts.build(data / "texts", key),
        layouts.build(data / "layouts"),
        _scripts(data / "scripts"),
        art.build(data / "art", runner),
        sounds.build(data / "sounds", runner),
        fonts.build(),
    )
    files, names = {}, Names("output file")
    for name, content, origin in products:
        names.claim(name, origin)
        files[name] = content
    return files
