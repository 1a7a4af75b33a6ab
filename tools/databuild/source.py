"""Reading YAML sources, and the loops and substitutions that all of them share."""

import functools
import math
import random
import re

import yaml

from .errors import DataError

RANGE = re.compile(r"(-?\d+)\.\.(-?\d+)")
NAME_LOOP = re.compile(r"\{(?:(\w+)=)?([^{}]+)\}")
VARIABLE = re.compile(r"\$([A-Za-z][A-Za-z0-9]*|\()")


def rnd(*seeds):
    """A number from 0 to 1 that looks random and depends only on the seeds."""
    return random.Random(repr(seeds)).random()


FUNCTIONS = {function.__name__: function for function in (abs, int, len, max, min, rnd, round, str)}
FUNCTIONS.update(sin=math.sin, cos=math.cos, sqrt=math.sqrt, pi=math.pi, __builtins__={})


class _Loader(getattr(yaml, "CSafeLoader", yaml.SafeLoader)):
    """Refuses repeated keys, and reads Yes, No, On and Off as the words they are."""

    def construct_mapping(self, node, deep=False):
        seen = set()
        for key, _ in node.value:
            if isinstance(key, yaml.ScalarNode):
                if key.value in seen:
                    raise DataError(f"line {key.start_mark.line + 1}: duplicate key '{key.value}'")
                seen.add(key.value)
        return super().construct_mapping(node, deep)

    def construct_flag(self, node):
        return {"true": True, "false": False}.get(node.value, node.value)


_Loader.add_constructor("tag:yaml.org,2002:bool", _Loader.construct_flag)


def load(path):
    """The content of a YAML file; an empty file reads as an empty mapping."""
    try:
        return yaml.load(path.read_text(encoding="utf-8"), _Loader) or {}
    except (yaml.YAMLError, DataError) as error:
        raise DataError(f"{path}: {error}") from None


def files(folder, pattern="*.yaml"):
    return sorted(folder.rglob(pattern))


def _values(loop):
    """The values of one loop: a list, or a text such as "1..5" or "1,3,7..9"."""
    values = []
    for item in loop if isinstance(loop, list) else str(loop).split(","):
        if not isinstance(item, str):
            values.append(item)
        elif match := RANGE.fullmatch(item.strip()):
            values += range(int(match[1]), int(match[2]) + 1)
        else:
            values.append(int(item) if re.fullmatch(r"\s*-?\d+", item) else item.strip())
    return values


def iterate(loops, variables=None):
    """The variables of every pass of a `for:`. The first loop is the outermost; a mapping sets all its keys."""
    passes = [dict(variables or {})]
    if isinstance(loops, (list, str)):
        loops = {"row": loops}
    for name, loop in (loops or {}).items():
        passes = [
            {**outer, name: value, **(value if isinstance(value, dict) else {})}
            for outer in passes
            for value in _values(substitute(loop, outer))
        ]
    return passes


def expand_name(pattern, variables):
    """Yields (name, variables) for a name with loops in braces, such as "star{1..5}" or "hero{m=1,2}_l{g=1,3}"."""
    pattern = str(substitute(pattern, variables))
    match = NAME_LOOP.search(pattern)
    if not match:
        yield pattern, variables
        return
    for position, value in enumerate(_values(match[2])):
        name = pattern[: match.start()] + str(value) + pattern[match.end() :]
        yield from expand_name(name, {**variables, match[1] or "i": value, "n": position})


def expand_entries(entries, variables=None):
    """Yields (name, body, variables) for a mapping whose names hold loops and whose bodies may hold a `for:`."""
    for pattern, body in entries.items():
        loops = None
        if isinstance(body, dict):
            body = dict(body)
            loops = body.pop("for", None)
        for outer in iterate(loops, variables):
            for name, inner in expand_name(pattern, outer):
                yield name, body, inner


@functools.cache
def _compile(expression):
    return compile(expression.strip(), "<expression>", "eval")


def _evaluate(expression, variables):
    try:
        return eval(_compile(expression), {**FUNCTIONS, **variables})
    except Exception as error:
        raise DataError(f"cannot evaluate '{expression}': {error}") from None


def _closing_parenthesis(text, start):
    depth = 1
    for position in range(start, len(text)):
        depth += {"(": 1, ")": -1}.get(text[position], 0)
        if depth == 0:
            return position
    raise DataError(f"unclosed '$(' in '{text}' (inside [] or {{}}, quote an expression that has a comma)")


def _substitute_text(text, variables):
    pieces, position = [], 0
    while match := VARIABLE.search(text, position):
        expression, end = match[1], match.end()
        if expression == "(":
            end = _closing_parenthesis(text, end) + 1
            expression = text[match.end() : end - 1]
        value = _evaluate(expression, variables)
        if match.start() == 0 and end == len(text):
            return value
        pieces += [text[position : match.start()], str(value)]
        position = end
    return "".join(pieces) + text[position:]


def substitute(value, variables):
    """Replaces $name and $(expression) everywhere; list items with `for:` repeat, those with a false `if:` go."""
    if isinstance(value, str):
        return _substitute_text(value, variables) if "$" in value else value
    if isinstance(value, dict):
        return {key: substitute(item, variables) for key, item in value.items()}
    if isinstance(value, list):
        return [result for item in value for result in _substitute_item(item, variables)]
    return value


def _substitute_item(item, variables):
    if not isinstance(item, dict):
        return [substitute(item, variables)]
    body = {key: value for key, value in item.items() if key not in ("for", "if")}
    passes = iterate(item.get("for"), variables)
    return [substitute(body, inner) for inner in passes if substitute(item.get("if", True), inner)]
