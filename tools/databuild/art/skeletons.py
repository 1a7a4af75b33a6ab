"""Skeletons: a rig of drawn parts, animated by shared motions, written as JSON, atlas and texture."""

import json

from .. import source
from ..errors import DataError
from . import sheets
from .box import Box, pair
from .painter import DENSITY, draw, encode

EASE = [0.4, 0, 0.6, 1]
RESTING = {"rotate": [0], "move": [[0, 0]], "scale": [1]}


def _keys(values, duration, fields):
    """Spreads the values evenly over the duration."""
    step = duration / max(len(values) - 1, 1)
    return [{"time": round(index * step, 4), **fields(value), "curve": EASE} for index, value in enumerate(values)]


def _bone_timelines(motion, duration, unit):
    """Every timeline gets a key, so that no pose is left over from the animation before."""
    motion = {**RESTING, **motion}
    return {
        "rotate": _keys(motion["rotate"], duration, lambda clockwise: {"angle": -clockwise}),
        "translate": _keys(motion["move"], duration, lambda move: {"x": move[0] * unit, "y": move[1] * unit}),
        "scale": _keys(motion["scale"], duration, lambda scale: dict(zip("xy", pair(scale)))),
    }


def _animation(motion, parts, suffix, unit):
    duration = motion["time"]
    fade = _keys(motion.get("fade", [1]), duration, lambda opacity: {"color": f"ffffff{round(opacity * 255):02x}"})
    animation = {
        "bones": {bone: _bone_timelines(motion.get(bone, {}), duration, unit) for bone in ["root", *parts]},
        "slots": {part: {"attachment": [{"time": 0, "name": part + suffix}], "color": fade} for part in parts},
    }
    if "hit" in motion:
        animation["events"] = [{"time": round(motion["hit"] * duration, 4), "name": "hit"}]
    return animation


def _bones(parts, pivots, unit):
    """Parents come before their children."""
    bones = {"root": {"name": "root"}}

    def add(name):
        if name not in bones:
            parent = parts[name].get("parent", "root")
            add(parent)
            x, y = ((own - base) * unit for own, base in zip(pivots[name], pivots[parent]))
            bones[name] = {"name": name, "parent": parent, "x": x, "y": y}

    for name in parts:
        add(name)
    return list(bones.values())


def _attachment(region, scale, pivot):
    x, y = (offset * scale - origin for offset, origin in zip(region.offset, pivot))
    return {"x": x, "y": y, "width": region.image.width * scale, "height": region.image.height * scale}


def _atlas(texture, regions):
    lines = [texture]
    for item in regions:
        lines += [item.name, "  xy: {}, {}".format(*item.position), "  size: {}, {}".format(*item.image.size)]
    return "\n".join(lines) + "\n"


def render(name, rig, variables, context):
    """The three files of a skeleton. Parts and pivots are in the units of `box`, which is fitted into `size`."""
    size = pair(source.substitute(rig["size"], variables))
    density, parts = rig.get("density", DENSITY), rig["parts"]
    units = rig.get("box", size)
    box = Box((0, 0), *size, DENSITY).rescaled(units)
    pivots = {"root": box.point(rig["origin"])}
    pivots.update({part: box.point(recipe.get("pivot", rig["origin"])) for part, recipe in parts.items()})
    regions, skin, animations = [], {part: {} for part in parts}, {}
    variants = rig.get("variants", {"": {}})
    for suffix, extra in variants.items():
        for part, recipe in parts.items():
            # The canvas is twice the size, so that a part may stick out of the box.
            layers = [{"layers": recipe["layers"], "size": list(size), "box": units}]
            image = draw([side * 2 for side in size], layers, {**variables, **extra}, context, density)
            item = sheets.region(f"{part}{suffix}", encode(image), trim=True)
            regions.append(item)
            skin[part][item.name] = _attachment(item, DENSITY / density, [at * box.density for at in pivots[part]])
        for animation, motion in source.substitute(rig["animations"], variables).items():
            if motion not in context["motions"]:
                raise DataError(f"unknown motion '{motion}'")
            animations[f"{animation}{suffix}"] = _animation(context["motions"][motion], parts, str(suffix), box.density)
    skeleton = {
        "bones": _bones(parts, pivots, box.density),
        "slots": [{"name": part, "bone": part, "attachment": f"{part}{next(iter(variants))}"} for part in parts],
        "skins": {"default": skin},
        "events": {"hit": {}},
        "animations": animations,
    }
    texture = sheets.pack(regions)
    return {
        f"{name}.json": json.dumps(skeleton).encode(),
        f"{name}.atlas": _atlas(f"{name}.png", regions).encode(),
        f"{name}.png": texture,
    }
