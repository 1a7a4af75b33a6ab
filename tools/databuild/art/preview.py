"""A contact sheet of one art file, for looking at pictures without starting the game."""

import json
from fnmatch import fnmatch

from PIL import Image, ImageDraw, ImageFont, ImageOps

from .. import fonts
from ..errors import DataError
from ..jobs import Runner
from .library import Library
from .painter import decode

WIDTH = 1600
GAP = 8
CAPTION_HEIGHT = 14
BACKDROP = (86, 92, 108)


def _setup_pose(name, files):
    """Each variant of the skeleton at rest, side by side."""
    skeleton, texture = json.loads(files[f"{name}.json"]), decode(files[f"{name}.png"])
    lines = files[f"{name}.atlas"].decode().splitlines()[1:]
    numbers = [[int(part) for part in line.split(":")[1].split(",")] if ":" in line else line for line in lines]
    regions = {key: (x, y, x + w, y + h) for key, (x, y), (w, h) in zip(*[iter(numbers)] * 3)}
    places = {"root": (0, 0)}
    for bone in skeleton["bones"][1:]:
        places[bone["name"]] = (places[bone["parent"]][0] + bone["x"], places[bone["parent"]][1] + bone["y"])
    skin = skeleton["skins"]["default"]
    for variant in zip(*(attachments.items() for attachments in skin.values())):
        pose = Image.new("RGBA", (1200, 1200))
        for slot, (key, item) in zip(skin, variant):
            part = texture.crop(regions[key]).resize((round(item["width"]) or 1, round(item["height"]) or 1))
            x, y = places[slot][0] + item["x"] - part.width / 2, places[slot][1] + item["y"] + part.height / 2
            pose.alpha_composite(part, (round(600 + x), round(800 - y)))
        yield name, pose.crop(pose.getbbox())


def _whole(name, image):
    """A left half is shown with its mirror image, as the game shows it."""
    if "-h." not in name:
        return image
    whole = Image.new("RGBA", (image.width * 2, image.height))
    whole.paste(image)
    whole.paste(ImageOps.mirror(image), (image.width, 0))
    return whole


def _lay_out(cells):
    font = ImageFont.truetype(str(fonts.find(fonts.TEXT_FONT)), 10)
    places, x, y, bottom = [], GAP, GAP, 0
    for name, image in cells:
        width = max(image.width, int(font.getlength(name)))
        if x + width > WIDTH and x > GAP:
            x, y = GAP, bottom
        places.append((x, y))
        x, bottom = x + width + GAP, max(bottom, y + image.height + CAPTION_HEIGHT + GAP)
    sheet = Image.new("RGBA", (WIDTH, bottom), BACKDROP)
    for (name, image), (x, y) in zip(cells, places):
        ImageDraw.Draw(sheet).text((x, y), name, "white", font)
        sheet.alpha_composite(image, (x, y + CAPTION_HEIGHT))
    return sheet


def write_contact_sheet(data, file, pattern, target, workers):
    library, runner = Library(data / "art"), Runner(workers)

    def wanted(name, origin):
        return origin.stem == file and any(fnmatch(name, glob) for glob in pattern.split(","))

    pictures = [picture for picture in library.pictures if wanted(picture.name, picture.origin)]
    contents = runner.run([picture.job for picture in pictures])
    cells = [(picture.name[:-4], _whole(picture.name, decode(content))) for picture, content in zip(pictures, contents)]
    rigs = {name: job for name, origin, job in library.skeletons if wanted(name, origin)}
    for name, files in zip(rigs, runner.run(list(rigs.values()))):
        cells += _setup_pose(name, files)
    if not cells:
        raise DataError(f"no picture of an art file '{file}' matches '{pattern}'")
    target.parent.mkdir(parents=True, exist_ok=True)
    _lay_out(cells).convert("RGB").save(target)
