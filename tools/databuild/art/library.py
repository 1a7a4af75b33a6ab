"""Reads all art sources and turns them into jobs: pictures, skeletons and the sheets that hold the pictures."""

import json
import re
from dataclasses import dataclass
from pathlib import Path

from .. import source
from ..errors import DataError, Names, located
from ..jobs import Job
from . import painter, sheets, skeletons

DEFINITIONS = ("values", "styles", "motions")
SECTIONS = (*DEFINITIONS, "pictures", "sheets", "skeletons")
PICTURE_KEYS = ("size", "frames", "loose", "trim")
WORD = re.compile(r"\w+")


@dataclass
class Picture:
    name: str
    origin: Path
    job: Job
    sheet: str | None
    loose: bool
    trim: bool


def _words(recipe):
    return set(WORD.findall(json.dumps(recipe, ensure_ascii=False)))


class Library:
    """The art of all features. Values, styles and motions are shared between the files."""

    def __init__(self, folder):
        self.pictures, self.skeletons, self.sheets = [], [], {}
        self._definitions = {section: {} for section in DEFINITIONS}
        self._mentions = {}
        self._names = Names("picture")
        documents = {path: source.load(path) for path in source.files(folder)}
        defined = {section: Names(section[:-1]) for section in DEFINITIONS}
        for path, document in documents.items():
            with located(path):
                self._define(document, path, defined)
        for path, document in documents.items():
            with located(path):
                self._read(document, path)

    def _define(self, document, path, defined):
        if unknown := document.keys() - set(SECTIONS):
            raise DataError(f"unknown section {sorted(unknown)}; there are {', '.join(SECTIONS)}")
        for section in DEFINITIONS:
            for name, body in document.get(section, {}).items():
                defined[section].claim(name, path)
                if section == "styles" and (taken := painter.COMMON & {name, *body.get("params", {})}):
                    raise DataError(f"style '{name}': {sorted(taken)} is an option of every layer")
                if section == "styles" and name in painter.PRIMITIVES:
                    raise DataError(f"style '{name}' has the name of a primitive")
                self._definitions[section][name] = body
                self._mentions.setdefault(name, set()).update(_words(body))

    def _read(self, document, path):
        values = self._definitions["values"]
        self._add_pictures(document.get("pictures") or {}, values, path, None)
        for sheet, entries, variables in source.expand_entries(document.get("sheets", {}), values):
            self.sheets.setdefault(sheet, path)
            self._add_pictures(entries or {}, variables, path, sheet)
        for name, rig, variables in source.expand_entries(document.get("skeletons", {}), values):
            arguments = (name, rig, *self._context(rig, variables))
            self.skeletons.append((name, path, Job(f"{path}: {name}", skeletons.render, arguments)))

    def _context(self, recipe, variables):
        """The recipe's own variables and only the definitions it can reach, so that other edits do not redraw it."""
        values = self._definitions["values"]
        own = {name: value for name, value in variables.items() if name not in values or value is not values[name]}
        reached, pending = set(), _words([recipe, own])
        while pending := (pending & self._mentions.keys()) - reached:
            reached |= pending
            pending = set().union(*(self._mentions[name] for name in pending))
        return own, {
            section: {name: bodies[name] for name in sorted(reached & bodies.keys())}
            for section, bodies in self._definitions.items()
        }

    def _add_pictures(self, entries, outer, path, sheet):
        for name, body, variables in source.expand_entries(entries, outer):
            with located(name):
                self._add_picture(name, body, variables, path, sheet)

    def _add_picture(self, name, body, variables, path, sheet):
        options = source.substitute({key: body[key] for key in PICTURE_KEYS if key in body}, variables)
        if "size" not in options:
            raise DataError("has no size")
        layers = {key: value for key, value in body.items() if key not in PICTURE_KEYS}
        own, context = self._context(layers, variables)
        count = options.get("frames", 0)
        frames = {f"{name}{frame}.png": {"frame": frame, "t": (frame + 0.5) / count} for frame in range(count)}
        for file, timing in (frames or {name: {}}).items():
            stem, extension = Path(file).stem, Path(file).suffix
            if extension not in (".png", ".jpg"):
                raise DataError("must end in .png or .jpg, or have frames")
            self._names.claim(file, path)
            arguments = (options["size"], layers or [], {**own, **timing}, context, extension, stem.endswith("-h"))
            job = Job(f"{path}: {file}", painter.render, arguments)
            loose, trim = options.get("loose", sheet is None), options.get("trim", count > 0)
            self.pictures.append(Picture(file, path, job, sheet, loose, trim))


def build(folder, runner):
    """Yields (file name, content, origin) for all art."""
    library = Library(folder)
    members = {sheet: [] for sheet in library.sheets}
    for picture, content in zip(library.pictures, runner.run([picture.job for picture in library.pictures])):
        if picture.loose:
            yield picture.name, content, picture.origin
        if picture.sheet:
            members[picture.sheet].append((picture.name, content, picture.trim))
    bundles = [(path, job) for _, path, job in library.skeletons]
    for name, path in library.sheets.items():
        bundles.append((path, Job(f"sheet {name}", sheets.render, (name, members[name]))))
    for (path, _), files in zip(bundles, runner.run([job for _, job in bundles])):
        for name, content in files.items():
            yield name, content, path
