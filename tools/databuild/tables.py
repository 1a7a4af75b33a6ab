"""Configuration tables: written out, assembled from fragments or generated, and then scrambled."""

import itertools
import re

from . import source
from .errors import DataError, Names, located

KEY_LENGTH = 48


def read_key(header):
    match = re.search(rf'"([^"\\\n]{{{KEY_LENGTH}}})"', header.read_text())
    if not match:
        raise DataError(f"{header}: no string literal of {KEY_LENGTH} characters")
    return match[1].encode()


def scramble(text, key):
    return bytes(byte ^ mask for byte, mask in zip(text.encode(), itertools.cycle(key)))


def _field(value):
    if isinstance(value, float):
        return f"{value:.4f}".rstrip("0").rstrip(".")
    return str(int(value) if isinstance(value, bool) else value)


def generate(recipe):
    """One row for each pass of `for:`. A column can use the columns before it as variables."""
    lines = []
    for variables in source.iterate(recipe.get("for"))[: recipe.get("limit")]:
        for name, formula in recipe["columns"].items():
            variables[str(name)] = source.substitute(formula, variables)
        lines.append(";".join(_field(variables[str(name)]) for name in recipe["columns"]))
    header = [";".join(map(str, recipe["columns"]))] if recipe.get("header", True) else []
    return "\n".join(header + lines) + "\n"


def _read(path):
    if path.suffix == ".txt":
        return path.read_text(encoding="utf-8")
    recipe = source.load(path)
    with located(path):
        return generate(recipe)


def assemble(fragments):
    """Joins fragments that each begin with the same header. No two of them may share a first field."""
    header, rows, keys = None, [], Names("row")
    for path in fragments:
        lines = [line for line in _read(path).split("\n") if line and not line.startswith("#")]
        header = header or next(iter(lines), None)
        if lines[:1] != [header]:
            raise DataError(f"{path}: must begin with the header of its table, '{header}'")
        for key in {line.split(";")[0] for line in lines[1:]}:
            keys.claim(key, path)
        rows += lines[1:]
    return "\n".join([header] + rows) + "\n"


def _sources(folder):
    return sorted(path for path in folder.glob("*") if path.suffix in (".txt", ".yaml"))


def build(folder, key):
    """Yields (file name, content, origin) for each table."""
    for path in _sources(folder):
        yield f"{path.stem}.conf", scramble(_read(path), key), path
    for path in sorted(folder.glob("*")):
        if path.is_dir() and (fragments := _sources(path)):
            yield f"{path.name}.conf", scramble(assemble(fragments), key), path
