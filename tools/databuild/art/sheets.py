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


def _free_after(free, placed):
    """The free rectangles, which may overlap, with the placed one cut out of them."""
    x, y, width, height = placed
    cut = []
    for left, top, across, down in free:
        if x >= left + across or x + width <= left or y >= top + down or y + height <= top:
            cut.append((left, top, across, down))
            continue
        if x > left:
            cut.append((left, top, x - left, down))
        if x + width < left + across:
            cut.append((x + width, top, left + across - x - width, down))
        if y > top:
            cut.append((left, top, across, y - top))
        if y + height < top + down:
            cut.append((left, y + height, across, top + down - y - height))

    def inside(inner, outer):
        return (outer[0] <= inner[0] and outer[1] <= inner[1] and inner[0] + inner[2] <= outer[0] + outer[2]
                and inner[1] + inner[3] <= outer[1] + outer[3])

    cut = list(dict.fromkeys(cut))
    return [rect for rect in cut if not any(other != rect and inside(rect, other) for other in cut)]


def _pack_into(sizes, width):
    """Places the sizes, largest first, each as high up as it fits, in a band of that width.
    Returns the positions in the order of the sizes, and the height used."""
    free = [(0, 0, width, MAX_SIDE)]
    positions = [None] * len(sizes)
    bottom = 0
    for index in sorted(range(len(sizes)), key=lambda i: (-max(sizes[i]), -min(sizes[i]), i)):
        across, down = sizes[index]
        fits = [(top + down, left, top) for left, top, room, depth in free if across <= room and down <= depth]
        if not fits:
            return None, None
        end, left, top = min(fits)
        positions[index] = (left, top)
        bottom = max(bottom, end)
        free = _free_after(free, (left, top, across, down))
    return positions, bottom


def _place(regions):
    """The smallest texture found over a few widths. Returns the size that it needs."""
    sizes = [(item.image.width + 2 * MARGIN, item.image.height + 2 * MARGIN) for item in regions] or [(4, 4)]
    widest = max(width for width, _ in sizes)
    side = math.sqrt(sum(width * height for width, height in sizes))
    best = None
    for share in (0.8, 0.9, 1.0, 1.1, 1.25, 1.4):
        width = min(max(widest, math.ceil(side * share)), MAX_SIDE)
        positions, height = _pack_into(sizes, width)
        if positions and (best is None or width * height < best[0] * best[1]):
            best = (width, height, positions)
    if best is None or max(best[0], best[1]) > MAX_SIDE:
        raise DataError(f"needs more than {MAX_SIDE} pixels a side: make its big pictures loose")
    width, height, positions = best
    for item, (x, y) in zip(regions, positions):
        item.position = (x + MARGIN, y + MARGIN)
    return width, max(height, 4)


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
    # Pictures drawn alike, such as the same effect under the names of several grades, share their place.
    drawings = {}
    for item in regions:
        drawings.setdefault((item.image.size, item.image.tobytes()), []).append(item)
    texture = pack([alike[0] for alike in drawings.values()])
    for first, *others in drawings.values():
        for item in others:
            item.position = first.position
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
