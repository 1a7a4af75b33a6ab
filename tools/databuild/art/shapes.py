"""The geometric layers. Each takes its box and its main value, and passes the finish options on."""

import math

import numpy as np

from .box import length, pair
from .paint import fill, finish, lit


def _rounded_distance(x, y, width, height, radius):
    across, up = np.abs(x) - width / 2 + radius, np.abs(y) - height / 2 + radius
    return np.hypot(np.maximum(across, 0), np.maximum(up, 0)) + np.minimum(np.maximum(across, up), 0) - radius


def _path_distance(x, y, points, closed):
    """The distance to a chain of segments; negative inside when it is closed."""
    nearest = np.full((y.size, x.size), np.inf, np.float32)
    inside = np.zeros(nearest.shape, bool)
    for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1] if closed else points[1:]):
        run, rise = x1 - x0, y1 - y0
        along = np.clip(((x - x0) * run + (y - y0) * rise) / (run * run + rise * rise + 1e-9), 0, 1)
        np.minimum(nearest, (x - x0 - along * run) ** 2 + (y - y0 - along * rise) ** 2, out=nearest)
        if closed and rise:
            inside ^= ((y0 > y) != (y1 > y)) & (x < x0 + (y - y0) * run / rise)
    return np.where(inside, -1, 1) * np.sqrt(nearest)


def _smoothed(points, closed):
    """Cuts corners until the chain is a curve. A point given twice stays a corner."""
    for _ in range(3):
        cut = [
            (x0 + (x1 - x0) * share, y0 + (y1 - y0) * share)
            for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1] if closed else points[1:])
            for share in (0.25, 0.75)
        ]
        points = cut if closed else points[:1] + cut + points[-1:]
    return points


def _offsets(box, points, smooth, closed):
    offsets = [box.point(point) for point in points]
    return _smoothed(offsets, closed) if smooth else offsets


def _outline(box, offsets, paint, radius, look):
    grid = box.grid(offsets, radius)
    return finish(grid, _path_distance(*grid[1:], offsets, True) - radius, box.density, paint, **look)


def _spokes(box, reaches, radius, turn=0):
    angles = [2 * math.pi * (index + turn) / len(reaches) for index in range(len(reaches))]
    return [
        (math.sin(angle) * reach * (box.width / 2 - radius), math.cos(angle) * reach * (box.height / 2 - radius))
        for angle, reach in zip(angles, reaches)
    ]


def rect(box, paint="white", radius=0, **look):
    grid = box.grid()
    radius = min(length(radius, box.side), box.side / 2)
    return finish(grid, _rounded_distance(*grid[1:], box.width, box.height, radius), box.density, paint, **look)


def ellipse(box, paint="white", **look):
    grid = _, x, y = box.grid()
    across, up = box.width / 2, box.height / 2
    reach = np.hypot(x / across, y / up) + 1e-6
    distance = reach * (reach - 1) / (np.hypot(x / across**2, y / up**2) + 1e-6 / min(across, up))
    return finish(grid, distance, box.density, paint, **look)


def polygon(box, paint="white", points=None, sides=6, flat=False, smooth=False, radius=0, **look):
    """Through the points, or else regular with a corner (or, when flat, a side) at the top."""
    offsets = _offsets(box, points, smooth, True) if points else _spokes(box, [1] * sides, radius, flat / 2)
    return _outline(box, offsets, paint, radius, look)


def starshape(box, paint="white", tips=5, waist=0.5, radius=0, **look):
    return _outline(box, _spokes(box, [1, waist] * tips, radius), paint, radius, look)


def line(box, paint="white", points=(), width=2, smooth=False, **look):
    offsets = _offsets(box, points, smooth, False)
    grid = box.grid(offsets, width / 2)
    return finish(grid, _path_distance(*grid[1:], offsets, False) - width / 2, box.density, paint, **look)


def ring(box, paint="white", width=2, arc=None, **look):
    """An arc runs clockwise between two angles from the top, and tapers to both ends."""
    grid = _, x, y = box.grid()
    y = y * box.width / box.height
    width = length(width, box.side)
    if arc:
        along = ((np.degrees(np.arctan2(x, y)) - arc[0]) % 360) / max(arc[1] - arc[0], 1e-3)
        width = np.where(along < 1, width * np.sin(np.pi * np.minimum(along, 1) ** 1.5), -1) - 1 / box.density
    distance = np.abs(np.hypot(x, y) - (box.width - width) / 2) - width / 2
    return finish(grid, distance, box.density, paint, **look)


def _radial(box):
    patch, x, y = box.grid()
    return patch, x, y, np.hypot(x / box.width, y / box.height) * 2


def glow(box, paint="white"):
    patch, x, y, reach = _radial(box)
    return patch.holding(fill(paint, x, y) * (np.clip(1 - reach**2, 0, 1) ** 2.5)[..., None])


def rays(box, paint="white", count=12):
    patch, x, y, reach = _radial(box)
    beams = np.clip(np.cos(np.arctan2(x, y) * count) * 3 + 0.3, 0, 1)
    return patch.holding(fill(paint, x, y) * (beams * np.clip(1 - reach, 0, 1))[..., None])


def vignette(box, paint="night/55"):
    patch, x, y, reach = _radial(box)
    return patch.holding(fill(paint, x, y) * (np.clip((reach - 0.55) / 0.85, 0, 1) ** 1.8)[..., None])


def hills(box, paint="green", height=20, span=160, seed=0, peaks=False, **look):
    """Land whose ridge wanders `height` below the top of the box, with a summit about every `span`."""
    grid = _, x, y = box.grid()
    ridge = 0
    for phase, rate, weight in zip(np.random.default_rng(seed).uniform(0, 7, 3), (1, 1.7, 4.1), (0.6, 0.3, 0.1)):
        angle = 2 * np.pi * x * rate / span + phase
        ridge = ridge + weight * (np.arcsin(np.sin(angle)) * 2 / np.pi if peaks else np.sin(angle))
    distance = np.maximum(y - box.height / 2 + height * (1 - ridge) / 2, -y - box.height / 2 - 1)
    return finish(grid, distance, box.density, paint, **look)


def tiles(box, paint="stone", tile=(40, 20), gap=1, stagger=0.5, radius=2, vary=0.08, seed=0, **look):
    """Bricks, flagstones or planks, each in a slightly different shade. The gaps stay clear."""
    grid = _, x, y = box.grid()
    width, height = pair(tile)
    row, up = np.divmod(y + box.height / 2, height)
    column, across = np.divmod(x + box.width / 2 + row * stagger * width, width)
    distance = _rounded_distance(across - width / 2, up - height / 2, width - gap, height - gap, radius)
    distance = np.maximum(distance, _rounded_distance(x, y, box.width, box.height, 0))
    patch = finish(grid, distance, box.density, paint, **look)
    shades = np.random.default_rng(seed).uniform(-vary, vary, (32, 32))
    lit(patch.pixels, shades[row.astype(int) % 32, column.astype(int) % 32])
    return patch
