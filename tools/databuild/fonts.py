"""Finds the system's fonts, and supplies the game's font under the name that it asks for."""

import functools
import os
from pathlib import Path

from .errors import DataError

GAME_FONT_FILE = "HYCuYuanJ.TTF"
# The font that text fields ask for: the text font again, under that name.
FIELD_FONT_FILE = "HYe4gj"
# Draws what the game font lacks, such as the emoji in a player's name.
EMOJI_FONT_FILE = "emoji.ttf"
TEXT_FONT = ("wqy-microhei.ttc", "fonts-wqy-microhei")
EMOJI_FONT = ("NotoColorEmoji.ttf", "fonts-noto-color-emoji")


@functools.cache
def find(font):
    name, package = font
    for folder in os.environ.get("XDG_DATA_DIRS", "").split(":") + ["/usr/local/share", "/usr/share"]:
        if folder and (path := next(Path(folder, "fonts").rglob(name), None)):
            return path
    raise DataError(f"the font {name} is missing: install {package}")


def build():
    yield GAME_FONT_FILE, find(TEXT_FONT).read_bytes(), TEXT_FONT[1]
    yield FIELD_FONT_FILE, find(TEXT_FONT).read_bytes(), TEXT_FONT[1]
    yield EMOJI_FONT_FILE, find(EMOJI_FONT).read_bytes(), EMOJI_FONT[1]
