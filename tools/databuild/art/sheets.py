"""Packs pictures into one texture, for sprite sheets and for skeleton atlases."""

import math
from dataclasses import dataclass

from PIL import Image

from .. import plist
from ..errors import DataError
from .painter import decode, encode

MAX_SIDE = 4096
MARGIN = 2


@dataclass
class Region:
    """A picture in a texture. `offset` is from the centre of the untrimmed picture, with y up."""

    name: str
    image: Image.Image
    source_size: tuple
    offset: tuple
    position: tuple = (0, 0)


def region(name, content, trim):
    image = decode(content)
    bounds = (image.getchannel("A").getbbox() or (0, 0, 1, 1)) if trim else (0, 0, *image.size)
    left, top, right, bottom = bounds
    offset = ((left + right - image.width) / 2, (image.height - top - bottom) / 2)
    return Region(name, image.crop(bounds), image.size, offset)


def _place(regions):
    """Shelves of falling height. Returns the size that they need."""
    sizes = [(item.image.width + 2 * MARGIN, item.image.height + 2 * MARGIN) for item in regions] or [(4, 4)]
    square = math.ceil(math.sqrt(1.1 * sum(width * height for width, height in sizes)))
    width = max(min(square, MAX_SIDE), *(width for width, _ in sizes))
    x = y = bottom = 0
    for item, (across, down) in sorted(zip(regions, sizes), key=lambda entry: -entry[1][1]):
        if x + across > width:
            x, y = 0, bottom
        item.position = (x + MARGIN, y + MARGIN)
        x, bottom = x + across, max(bottom, y + down)
    if max(width, bottom) > MAX_SIDE:
        raise DataError(f"needs {width} x {bottom} pixels, more than {MAX_SIDE} a side: make its big pictures loose")
    return width, max(bottom, 4)


def pack(regions):
    """Gives each region its position, and returns the texture as a PNG."""
    texture = Image.new("RGBA", _place(regions))
    for item in regions:
        x, y = item.position
        # Repeating the edge keeps a stretched picture from fading into its surroundings.
        for shift_x, shift_y in ((-1, -1), (1, -1), (-1, 1), (1, 1), (-1, 0), (1, 0), (0, -1), (0, 1), (0, 0)):
            texture.paste(item.image, (x + shift_x, y + shift_y))
    return encode(texture)


def render(name, pictures):
    """The files of a sprite sheet of (name, content, trim) pictures."""
    regions = [region(*picture) for picture in pictures]
    texture = pack(regions)
    frames = {
        item.name: {
            "frame": (*item.position, *item.image.size),
            "offset": item.offset,
            "rotated": False,
            "sourceSize": item.source_size,
        }
        for item in regions
    }
    index = {"frames": frames, "metadata": {"format": 2, "textureFileName": f"{name}.png"}}
    return {f"{name}.plist": plist.dumps(index), f"{name}.png": texture}
