"""Merges the texts of all features into the one text table."""

from . import source, tables
from .errors import DataError, Names, located


def _parameters(groups):
    if isinstance(groups, str):
        return groups
    if not isinstance(groups[0], list):
        groups = [groups]
    return ",".join("|".join(map(str, group)) for group in groups)


def _line(key, entry):
    text, parameters = (entry["text"], entry.get("params")) if isinstance(entry, dict) else (entry, None)
    if text is None or isinstance(text, list):
        raise DataError("is not a text (put it in quotes)")
    # The game restores only the first escaped comma; the others are safe as they stand.
    fields = [key, str(text).rstrip("\n").replace(",", "x44", 1).replace("\n", "\\r")]
    if parameters:
        fields.append(_parameters(parameters))
    if any(";" in field for field in fields):
        raise DataError("a text cannot hold ';'")
    return ";".join(fields)


def merge(paths):
    lines, keys = ["key;content;params"], Names("text key")
    for path in paths:
        entries = source.load(path)
        with located(path):
            for key, entry, variables in source.expand_entries(entries):
                keys.claim(key, path)
                with located(key):
                    lines.append(_line(key, source.substitute(entry, variables) if variables else entry))
    return "\n".join(lines) + "\n"


def build(folder, key):
    yield "texts.conf", tables.scramble(merge(source.files(folder)), key), folder
