"""The palette, and the way colours are written."""

import colorsys
import re

from ..errors import DataError

PALETTE = {
    # Accents
    "red": "e2453c",
    "crimson": "a8243a",
    "orange": "f58a25",
    "gold": "f7bd35",
    "yellow": "ffe14d",
    "lime": "9bdc3c",
    "green": "55b53c",
    "forest": "2b7a45",
    "teal": "22b3a2",
    "cyan": "4fd6ee",
    "sky": "7cc8f7",
    "blue": "3487e0",
    "navy": "26407f",
    "purple": "9553dc",
    "pink": "f777b0",
    # Materials
    "cream": "fff4d9",
    "parchment": "f3dca8",
    "sand": "dfb877",
    "bronze": "c47c3e",
    "wood": "96592e",
    "brown": "633b28",
    "leather": "472a20",
    "silver": "cdd6e2",
    "steel": "8494ad",
    "stone": "8d8781",
    "grey": "9a9a9f",
    "slate": "454d68",
    "plum": "4d2a5c",
    "night": "221a38",
    "ink": "2a160f",
    "white": "ffffff",
    "black": "000000",
}
COLOR = re.compile(r"(#[0-9a-fA-F]{6}|[a-z]+)((?:[-+/]\d+)*)")
WARM_LIGHT = (1.0, 0.99, 0.93)


def mix(first, second, share):
    return tuple(a + (b - a) * share for a, b in zip(first, second))


def shade(color, percent):
    """Lighter for a positive percentage. Darker shades gain saturation, as a painter's shadows do."""
    *rgb, alpha = parse(color)
    if percent >= 0:
        return (*mix(rgb, WARM_LIGHT, percent / 100), alpha)
    hue, saturation, value = colorsys.rgb_to_hsv(*rgb)
    depth = -percent / 100
    if 0.04 < hue < 0.19:
        hue -= 0.06 * depth  # Dark yellow would look olive.
    return (*colorsys.hsv_to_rgb(hue, min(1, saturation * (1 + 0.6 * depth)), value * (1 - depth)), alpha)


def faded(color, opacity):
    *rgb, alpha = parse(color)
    return (*rgb, alpha * opacity)


def parse(color):
    """(r, g, b, a) from 0 to 1 of "gold", "#ffcc00", "gold+30" (lighter), "gold-30" or "gold/50" (half opaque)."""
    if isinstance(color, tuple):
        return color
    if str(color).startswith("clear"):
        return (0.0, 0.0, 0.0, 0.0)
    match = COLOR.fullmatch(str(color))
    digits = match and (match[1][1:] if match[1].startswith("#") else PALETTE.get(match[1]))
    if not digits:
        raise DataError(f"unknown colour '{color}'")
    result = (*(part / 255 for part in bytes.fromhex(digits)), 1.0)
    for sign, number in re.findall(r"([-+/])(\d+)", match[2]):
        result = faded(result, int(number) / 100) if sign == "/" else shade(result, int(sign + number))
    return result


def rgb255(color):
    return [round(part * 255) for part in parse(color)[:3]]
