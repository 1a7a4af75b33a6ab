"""Writes XML property lists."""

import plistlib


def braces(numbers):
    """The text of a point, size or colour, {a,b}; of four numbers the rectangle {{x,y},{w,h}}."""
    if len(numbers) == 4:
        return f"{{{braces(numbers[:2])},{braces(numbers[2:])}}}"
    return "{" + ",".join(f"{number:g}" for number in numbers) + "}"


def _plain(value):
    if isinstance(value, dict):
        return {str(key): _plain(item) for key, item in value.items()}
    if isinstance(value, (list, tuple)):
        if 2 <= len(value) <= 4 and all(isinstance(item, (int, float)) for item in value):
            return braces(value)
        return [_plain(item) for item in value]
    return "" if value is None else value


def dumps(root):
    """Keeps the order of keys, and writes lists of two to four numbers in braces."""
    return plistlib.dumps(_plain(root), sort_keys=False)
