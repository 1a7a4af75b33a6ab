"""Rectangles of pixels placed on a canvas, and the ways to combine and filter them."""

import math
from dataclasses import dataclass

import numpy as np
from PIL import Image, ImageFilter

from . import colors


def premultiplied(color):
    red, green, blue, alpha = colors.parse(color)
    return np.array([red * alpha, green * alpha, blue * alpha, alpha], np.float32)


def _to_bytes(values):
    return (np.clip(values, 0, 1) * 255 + 0.5).astype(np.uint8)


@dataclass
class Patch:
    """Premultiplied RGBA floats whose top left pixel lies at (left, top) of the canvas."""

    pixels: np.ndarray
    left: int = 0
    top: int = 0

    @classmethod
    def blank(cls, left, top, right, bottom):
        return cls(np.zeros((max(1, bottom - top), max(1, right - left), 4), np.float32), left, top)

    @classmethod
    def from_image(cls, image, left, top):
        return cls(np.asarray(image.convert("RGBa"), np.float32) / 255, left, top)

    @property
    def bounds(self):
        return self.left, self.top, self.left + self.pixels.shape[1], self.top + self.pixels.shape[0]

    @property
    def alpha(self):
        return self.pixels[..., 3:]

    def image(self):
        pixels = np.minimum(self.pixels, self.alpha)
        return Image.frombytes("RGBa", pixels.shape[1::-1], _to_bytes(pixels).tobytes())

    def holding(self, pixels):
        return Patch(pixels, self.left, self.top)

    def padded(self, margin):
        margin = math.ceil(margin)
        pixels = np.pad(self.pixels, ((margin, margin), (margin, margin), (0, 0)))
        return Patch(pixels, self.left - margin, self.top - margin)

    def draw(self, other, mode="over"):
        """Paints the other patch on this one. Modes: over, add, erase, and clip (only where paint already is)."""
        left, top = max(self.left, other.left), max(self.top, other.top)
        right, bottom = map(min, self.bounds[2:], other.bounds[2:])
        if left >= right or top >= bottom:
            return
        below = self.pixels[top - self.top : bottom - self.top, left - self.left : right - self.left]
        above = other.pixels[top - other.top : bottom - other.top, left - other.left : right - other.left]
        if mode == "add":
            np.minimum(below + above, 1, out=below)
            return
        paint = above * below[..., 3:] if mode == "clip" else above
        below *= 1 - above[..., 3:]
        if mode != "erase":
            below += paint

    def blurred(self, radius):
        patch = self.padded(radius * 2.5)
        return Patch.from_image(patch.image().filter(ImageFilter.GaussianBlur(radius)), patch.left, patch.top)

    def silhouette(self, color, grow=0, blur=0):
        """The shape of the patch in one colour, grown and then softened by so many pixels."""
        patch = self.padded(grow + blur * 2.5 + 1)
        mask = _dilated(patch.pixels[..., 3], grow) if grow else patch.pixels[..., 3]
        if blur:
            soft = Image.fromarray(_to_bytes(mask)).filter(ImageFilter.GaussianBlur(blur))
            mask = np.asarray(soft, np.float32) / 255
        return patch.holding(mask[..., None] * premultiplied(color))

    def transformed(self, center, degrees, scale):
        """Scaled per axis (a negative factor mirrors) and then turned clockwise, both about the centre."""
        sin, cos = math.sin(math.radians(degrees)), math.cos(math.radians(degrees))
        forward = np.array([[cos, -sin], [sin, cos]]) @ np.diag([factor or 1e-3 for factor in scale])
        left, top, right, bottom = self.bounds
        corners = (np.array([[left, top], [right, top], [left, bottom], [right, bottom]]) - center) @ forward.T
        low, high = np.floor(corners.min(0) + center) - 1, np.ceil(corners.max(0) + center) + 1
        source, back = self.padded(2), np.linalg.inv(forward)
        shift = back @ (low - center) + center - (source.left, source.top)
        matrix = (*back[0], shift[0], *back[1], shift[1])
        image = source.image().transform(tuple((high - low).astype(int)), Image.AFFINE, matrix, Image.BICUBIC)
        return Patch.from_image(image, int(low[0]), int(low[1]))


def _dilated(mask, radius):
    """Made of shifted copies around a few circles, which is much faster than a round maximum filter."""
    result = mask.copy()
    rings = math.ceil(radius / 4)
    for reach in np.linspace(radius / rings, radius, rings):
        angles = np.linspace(0, 2 * math.pi, min(32, 8 + int(reach * 4)), endpoint=False)
        for shift in {(round(reach * math.sin(angle)), round(reach * math.cos(angle))) for angle in angles}:
            np.maximum(result, np.roll(mask, shift, (0, 1)), out=result)
    return result


def stack(drawings):
    """One patch just large enough for a list of (patch, mode), painted in order."""
    extents = np.array([patch.bounds for patch, mode in drawings if mode in ("over", "add")] or [(0, 0, 1, 1)])
    result = Patch.blank(*extents[:, :2].min(0).tolist(), *extents[:, 2:].max(0).tolist())
    for patch, mode in drawings:
        result.draw(patch, mode)
    return result
