"""Layout templates and plain data property lists."""

from . import plist, source
from .art.colors import rgb255
from .errors import DataError, located

# `KIND: value` at the start of a node stands for `type: KIND` and the key given here.
MAIN_KEY = {
    **dict.fromkeys(["text", "html"], "text"),
    **dict.fromkeys(["sprite", "halfsprite"], "texture"),
    **dict.fromkeys(["scale9", "batch"], "file"),
    **dict.fromkeys(["node", "layer", "menu"], "name"),
    **dict.fromkeys(["button", "xlargebutton", "largebutton", "midbutton", "smallbutton"], "option"),
    "menuItem": "normal",
    "menuItemWithCaption": "caption",
}
ALIASES = {"at": "position", "z": "zorder"}
KEYS = {
    *MAIN_KEY.values(),
    *"type fontName fontSize halign valign stroke alias rect insets selected textSize textColor".split(),
    *"anchor position scale size contentSize color visible rotation flip children tag zorder".split(),
}
ALIGNMENTS = {"left": 0, "top": 0, "center": 1, "right": 2, "bottom": 2}
DEFAULT_FONT_SIZE = 12


def _spell_out(short):
    if "type" in short:
        return short
    (kind, value), *rest = short.items()
    if kind not in MAIN_KEY:
        raise DataError(f"unknown node kind '{kind}'")
    return {"type": kind, **({} if value is None else {MAIN_KEY[kind]: value}), **dict(rest)}


def _node(short):
    node = {ALIASES.get(key, key): value for key, value in _spell_out(short).items()}
    for key, value in node.items():
        if key not in KEYS:
            raise DataError(f"unknown key '{key}' in {short}")
        if key in ("color", "textColor") and isinstance(value, str) and not value.startswith("{"):
            node[key] = rgb255(value)
        elif key in ("halign", "valign"):
            node[key] = ALIGNMENTS.get(value, value)
        elif key == "children":
            node[key] = [_node(child) for child in value]
    if node["type"] in ("text", "html"):
        node.setdefault("fontSize", DEFAULT_FONT_SIZE)
    return node


def convert(document, is_template):
    document = source.substitute(document, {})
    if not is_template:
        return document
    nodes = document if isinstance(document, list) else document.get("children", [])
    return {"children": [_node(node) for node in nodes]}


def build(folder):
    for path in source.files(folder):
        document = source.load(path)
        with located(path):
            content = plist.dumps(convert(document, path.name.startswith("template_")))
        yield f"{path.stem}.plist", content, path
