"""Interprets a picture's layers: primitives, groups and the styles built from them."""

import io
import math

from PIL import Image

from .. import source
from ..errors import DataError, located
from . import effects, glyphs, shapes
from .box import Box, pair
from .patch import Patch, stack

DENSITY = 2  # Pixels per design point.
SUPERSAMPLED_AREA = 100 * 100  # Shapes are smooth anyway; small pictures also gain finer outlines and placing.
PRIMITIVES = {
    function.__name__: function
    for function in (shapes.rect, shapes.ellipse, shapes.polygon, shapes.starshape, shapes.line, shapes.ring)
    + (shapes.glow, shapes.rays, shapes.vignette, shapes.hills, shapes.tiles, glyphs.emoji, glyphs.text)
}
PLACING = ("size", "inset", "at", "move", "scale")
MOTIONS = ("bob", "pulse", "spin")
COMMON = {*PLACING, *MOTIONS, *effects.KEYS, "for", "if", "mode", "mirror"}
MODES = ("over", "add", "clip", "erase")


def _pick(options, keys):
    return {key: options[key] for key in keys if key in options}


def _animate(options, t):
    """Turns the looping motions into the placing that they amount to at time t."""
    wave = math.sin(2 * math.pi * t)
    if "bob" in options:
        x, y = options.get("move", (0, 0))
        options["move"] = (x, y + options["bob"] * wave)
    if "pulse" in options:
        options["scale"] = options.get("scale", 1) * (1 + options["pulse"] * wave)
    if "spin" in options:
        options["rotate"] = options.get("rotate", 0) + options["spin"] * t


class Painter:
    """Draws layers with a set of styles. Inside a style only its parameters and the `shared` variables are seen."""

    def __init__(self, styles, shared):
        self._styles = styles
        self._shared = shared

    def layers(self, layers, box, variables):
        """The (patch, mode) of each layer, from the back."""
        variables = {**variables, "w": box.width, "h": box.height}
        drawings = []
        for layer in layers if isinstance(layers, list) else [layers]:
            layer = layer if isinstance(layer, dict) else {layer: None}
            for inner in source.iterate(layer.get("for"), variables):
                if source.substitute(layer.get("if", True), inner):
                    drawings += self._layer(layer, box, inner)
        return drawings

    def _layer(self, layer, parent, variables):
        # A group's layers are substituted when they are drawn, with the group's own w and h.
        options = {
            key: value if key in ("layers", "for") else source.substitute(value, variables)
            for key, value in layer.items()
        }
        _animate(options, variables["t"])
        mode = options.get("mode", "over")
        if mode not in MODES:
            raise DataError(f"unknown mode '{mode}'")
        box = parent.child(**_pick(options, PLACING))
        own = {key: value for key, value in options.items() if key not in COMMON}
        patch = effects.apply(self._content(own, box, variables), box, **_pick(options, effects.KEYS))
        if options.get("mirror"):
            return [(patch, mode), (patch.transformed(parent.center, 0, (-1, 1)), mode)]
        return [(patch, mode)]

    def _content(self, own, box, variables):
        if "layers" in own:
            if unknown := own.keys() - {"layers", "box"}:
                raise DataError(f"a group has no option {sorted(unknown)}")
            return self._group(own, box, variables)
        if not own:
            raise DataError("a layer names no recipe")
        kind = next(iter(own))
        main = own.pop(kind)
        if kind == "use":
            kind, main = main, None
        with located(kind):
            if kind in PRIMITIVES:
                return PRIMITIVES[kind](box, *([] if main is None else [main]), **own)
            if kind in self._styles:
                return self._style(self._styles[kind], main, own, box)
            raise DataError("unknown recipe")

    def _group(self, group, box, variables):
        if "box" in group:
            box = box.rescaled(group["box"])
        return stack(self.layers(group["layers"], box, variables))

    def _style(self, style, main, arguments, box):
        parameters = style.get("params", {})
        if main is not None and parameters:
            arguments[next(iter(parameters))] = main
        if unknown := arguments.keys() - parameters.keys():
            raise DataError(f"no option {sorted(unknown)}; it has {list(parameters)}")
        variables = {**self._shared, "w": box.width, "h": box.height}
        for name, default in parameters.items():
            variables[name] = arguments[name] if name in arguments else source.substitute(default, variables)
            if isinstance(variables[name], dict):
                variables.update(variables[name])
        return self._group(style, box, variables)


def draw(size, layers, variables, context, density=DENSITY):
    """An RGBA image of the layers. The context holds the styles and shared values that they use."""
    width, height = pair(size)
    fine = 2 if width * height <= SUPERSAMPLED_AREA else 1
    canvas = Patch.blank(0, 0, round(width * density) * fine, round(height * density) * fine)
    box = Box((canvas.bounds[2] / 2, canvas.bounds[3] / 2), width, height, density * fine)
    shared = {**context["values"], "t": variables.get("t", 0.5)}
    for patch, mode in Painter(context["styles"], shared).layers(layers, box, {**shared, **variables}):
        canvas.draw(patch, mode)
    return canvas.image().reduce(fine).convert("RGBA")


def encode(image, extension=".png"):
    buffer = io.BytesIO()
    if extension == ".jpg":
        backdrop = Image.new("RGBA", image.size, "black")
        Image.alpha_composite(backdrop, image).convert("RGB").save(buffer, "JPEG", quality=92, subsampling=0)
    else:
        image.save(buffer, "PNG", compress_level=2)
    return buffer.getvalue()


def decode(content):
    return Image.open(io.BytesIO(content)).convert("RGBA")


def render(size, layers, variables, context, extension, left_half):
    """The content of a picture's file."""
    image = draw(size, layers, variables, context)
    return encode(image.crop((0, 0, image.width // 2, image.height)) if left_half else image, extension)
