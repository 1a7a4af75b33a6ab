"""The rectangle that a layer fills, and the units in which its source gives lengths."""

import math
from dataclasses import dataclass

import numpy as np

from .patch import Patch


def length(value, whole):
    """A number of points, or a percentage of the whole."""
    return float(value[:-1]) * whole / 100 if isinstance(value, str) and value.endswith("%") else float(value)


def pair(value):
    return value if isinstance(value, (list, tuple)) else (value, value)


@dataclass(frozen=True)
class Box:
    """Measured in points with y up; `center` is in canvas pixels and `density` in pixels per point."""

    center: tuple
    width: float
    height: float
    density: float

    @property
    def side(self):
        return min(self.width, self.height)

    def point(self, position):
        """The offset from the centre of a position given from the bottom left corner."""
        x, y = position
        return length(x, self.width) - self.width / 2, length(y, self.height) - self.height / 2

    def pixel(self, offset):
        return self.center[0] + offset[0] * self.density, self.center[1] - offset[1] * self.density

    def child(self, size=None, inset=0, at=("50%", "50%"), move=(0, 0), scale=1):
        """A box inside this one. A single size gives a square; its percentage is of the shorter side."""
        if size is None:
            width, height = self.width, self.height
        elif isinstance(size, list):
            width, height = length(size[0], self.width), length(size[1], self.height)
        else:
            width = height = length(size, self.side)
        inset_x, inset_y = (length(part, self.side) for part in pair(inset))
        x, y = self.point(at)
        center = self.pixel((x + length(move[0], self.width), y + length(move[1], self.height)))
        width, height = max(width - 2 * inset_x, 0.01), max(height - 2 * inset_y, 0.01)
        return Box(center, width, height, self.density * max(scale, 0.001))

    def rescaled(self, size):
        """The largest box of these proportions that fits, with units such that it measures `size`."""
        width, height = pair(size)
        return Box(self.center, width, height, self.density * min(self.width / width, self.height / height))

    def grid(self, offsets=None, margin=0):
        """A blank patch over the box (or the given offsets), and the x row and y column of its pixels in points."""
        if offsets is None:
            offsets = [(-self.width / 2, -self.height / 2), (self.width / 2, self.height / 2)]
        corners = np.array([self.pixel(offset) for offset in offsets])
        reach = margin * self.density + 1
        patch = Patch.blank(*map(math.floor, corners.min(0) - reach), *map(math.ceil, corners.max(0) + reach))
        left, top, right, bottom = patch.bounds
        x = (np.arange(left, right, dtype=np.float32) + 0.5 - self.center[0]) / self.density
        y = (self.center[1] - np.arange(top, bottom, dtype=np.float32) - 0.5) / self.density
        return patch, x[None, :], y[:, None]
