"""What any layer can ask to have done to it once it is drawn. Lengths are in points."""

import math

import numpy as np

from . import colors
from .box import pair
from .patch import stack

KEYS = ("hue", "grey", "tint", "stretch", "flip", "rotate", "outline", "halo", "shadow", "blur", "opacity")
LUMINANCE = np.array([0.299, 0.587, 0.114], np.float32)


def _turn_hue(rgb, degrees):
    sin, cos = math.sin(math.radians(degrees)), math.cos(math.radians(degrees))
    turn = np.array([[0, 1, -1], [-1, 0, 1], [1, -1, 0]]) * sin / math.sqrt(3)
    return rgb @ (np.eye(3) * cos + (1 - cos) / 3 + turn)


def _recolor(patch, hue, grey, tint):
    rgb = patch.pixels[..., :3]
    if hue:
        rgb = _turn_hue(rgb, hue)
    if grey:
        rgb = rgb + ((rgb @ LUMINANCE)[..., None] - rgb) * float(grey)
    if tint:
        *target, share = colors.parse(tint)
        rgb = rgb + (np.array(target) * patch.alpha - rgb) * share
    return patch.holding(np.concatenate([np.clip(rgb, 0, patch.alpha), patch.alpha], -1).astype(np.float32))


def _with_defaults(value, *defaults):
    given = value if isinstance(value, list) else [value]
    return [*given, *defaults[len(given) - 1 :]]


def apply(patch, box, hue=0, grey=0, tint=None, stretch=1, flip=False, rotate=0, opacity=1, blur=0, **surround):
    if hue or grey or tint:
        patch = _recolor(patch, hue, grey, tint)
    across, up = pair(stretch)
    scale = (-across if flip and flip != "y" else across, -up if flip == "y" else up)
    if rotate or scale != (1, 1):
        patch = patch.transformed(box.center, rotate, scale)
    patch = _surround(patch, box.density, **surround)
    if blur:
        patch = patch.blurred(blur * box.density)
    return patch if opacity == 1 else patch.holding(patch.pixels * min(max(opacity, 0), 1))


def _surround(patch, density, outline=None, halo=None, shadow=None):
    if outline:
        width, color = _with_defaults(outline, "ink")
        patch = stack([(patch.silhouette(color, grow=width * density), "over"), (patch, "over")])
    if halo:
        reach, color = _with_defaults(halo, "yellow")
        light = patch.silhouette(color, grow=reach * density * 0.3, blur=reach * density * 0.4)
        patch = stack([(light, "over"), (patch, "over")])
    if shadow:
        drop, color = _with_defaults(shadow, "black/45")
        cast = patch.silhouette(color, blur=drop * density * 0.45)
        cast.top += round(drop * density)
        patch = stack([(cast, "over"), (patch, "over")])
    return patch
