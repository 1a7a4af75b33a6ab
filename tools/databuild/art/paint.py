"""Fills, and the finish that turns a distance field into a lit, bordered shape."""

import numpy as np
from PIL import Image

from ..errors import DataError
from .patch import premultiplied


def _ramp(stops, share):
    table = np.array([premultiplied(stop) for stop in stops])
    places = np.linspace(0, 1, len(stops))
    return np.stack([np.interp(share, places, table[:, channel]) for channel in range(4)], -1).astype(np.float32)


def _spread(values):
    return (values - values.min()) / max(np.ptp(values), 1e-6)


def fill(paint, x, y):
    """A colour, a list of colours from top to bottom, {across: [...]} or {radial: [...]} from the centre out."""
    if isinstance(paint, list):
        return _ramp(paint, _spread(-y))
    if not isinstance(paint, dict):
        return premultiplied(paint)
    if "across" in paint:
        return _ramp(paint["across"], _spread(x))
    if "radial" in paint:
        return _ramp(paint["radial"], np.hypot(_spread(x) * 2 - 1, _spread(y) * 2 - 1))
    raise DataError(f"unknown paint {paint}")


def _noise(shape, cell):
    coarse = np.random.default_rng(1).standard_normal((int(shape[0] / cell) + 2, int(shape[1] / cell) + 2))
    return np.asarray(Image.fromarray(coarse.astype(np.float32)).resize(shape[::-1], Image.BICUBIC))


def lit(pixels, light):
    """Moves pixels towards white where light is positive and towards black where it is negative."""
    light = light[..., None]
    pixels[..., :3] += np.where(light > 0, (pixels[..., 3:] - pixels[..., :3]) * light, pixels[..., :3] * light)


def _over(pixels, paint, share):
    paint = paint * share[..., None]
    return pixels * (1 - paint[..., 3:]) + paint


def finish(grid, distance, density, paint, border=None, bevel=0, inner=None, gloss=0, grain=0):
    """Paints where the distance, in points, is negative. The border lies inside the shape."""
    patch, x, y = grid
    distance = np.broadcast_to(distance, patch.pixels.shape[:2]).astype(np.float32)
    depth = -distance - (border[0] if border else 0)
    pixels = patch.pixels + fill(paint, x, y)
    if grain:
        lit(pixels, grain * (_noise(depth.shape, 9 * density) + _noise(depth.shape, 1.5 * density) / 2) / 2)
    if inner:
        pixels = _over(pixels, premultiplied(inner[1]), np.clip(1 - depth / inner[0], 0, 1) ** 2)
    if bevel:
        downward, rightward = np.gradient(distance * density)
        facing = -(downward * 0.93 + rightward * 0.3) * np.sign(bevel)
        lit(pixels, facing * np.where(facing > 0, 0.55, 0.35) * np.clip(2 - 2 * depth / abs(bevel), 0, 1))
    if gloss:
        height = _spread(y)
        upper = np.clip((height - 0.52) * np.ptp(y) * density, 0, 1)
        lit(pixels, gloss * upper * height * np.clip((depth - 0.8) * density, 0, 1))
    if border:
        share = np.clip(0.5 - depth * density, 0, 1)[..., None]
        pixels = pixels * (1 - share) + fill(border[1], x, y) * share
    return patch.holding((pixels * np.clip(0.5 - distance * density, 0, 1)[..., None]).astype(np.float32))
