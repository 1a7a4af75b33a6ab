"""The layers that come from fonts: colour emoji and lettering."""

import functools

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

from .. import fonts
from ..errors import DataError
from .paint import fill
from .patch import Patch

EMOJI_STRIKE = 109  # The only size that the font holds.
LETTER_PIXELS = 96
CAPITAL_HEIGHT = 0.714


@functools.cache
def _font(font, size):
    return ImageFont.truetype(str(fonts.find(font)), size)


@functools.cache
def _emoji_image(glyph):
    image = Image.new("RGBA", (320, 160))
    ImageDraw.Draw(image).text((0, 0), glyph, font=_font(fonts.EMOJI_FONT, EMOJI_STRIKE), embedded_color=True)
    if not image.getbbox():
        raise DataError(f"the emoji font has no '{glyph}'")
    # Drawing on a clear image leaves the colours multiplied by their alpha.
    image = image.crop(image.getbbox())
    return Image.frombytes("RGBa", image.size, image.tobytes())


def _scaled(image, factor):
    return image.resize((max(1, round(image.width * factor)), max(1, round(image.height * factor))), Image.LANCZOS)


def emoji(box, glyph):
    """As large as fits the box."""
    image = _emoji_image(glyph)
    factor = box.density * min(box.width / image.width, box.height / image.height)
    image = _scaled(image, factor)
    if factor > 1.2:
        image = image.filter(ImageFilter.UnsharpMask(factor * 0.9, 70, 0))
    patch = Patch.from_image(image, round(box.center[0] - image.width / 2), round(box.center[1] - image.height / 2))
    return patch.holding(np.minimum(patch.pixels, patch.alpha))


def text(box, words, color="white", font=None, bold=1):
    """One line with its capitals centred. `font` is the size in points; too wide a line shrinks to fit."""
    face, stroke = _font(fonts.TEXT_FONT, LETTER_PIXELS), round(bold * LETTER_PIXELS / 28)
    left, _, right, _ = face.getbbox(str(words), anchor="ls", stroke_width=stroke)
    mask = Image.new("L", (max(1, right - left), LETTER_PIXELS * 3 // 2))
    baseline = (mask.height + LETTER_PIXELS * CAPITAL_HEIGHT) / 2
    ImageDraw.Draw(mask).text((-left, baseline), str(words), 255, face, "ls", stroke_width=stroke)
    mask = _scaled(mask, box.density * min((font or box.height) / LETTER_PIXELS, box.width / mask.width))
    rows = np.clip(np.linspace(1, -1, mask.height, dtype=np.float32), -0.5, 0.5)[:, None]
    columns = np.arange(mask.width, dtype=np.float32)[None, :]
    pixels = fill(color, columns, rows) * (np.asarray(mask, np.float32) / 255)[..., None]
    return Patch(pixels, round(box.center[0] - mask.width / 2), round(box.center[1] - mask.height / 2))
