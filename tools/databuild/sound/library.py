"""Reads the sound sources and encodes each sound as an MP3 file."""

import shutil
import subprocess
import tempfile
import wave
from pathlib import Path

import numpy as np

from .. import source
from ..errors import DataError, located
from ..jobs import Job
from . import score, synth

# How each section is rendered, and its peak level. Many effects play at once, so they are quiet.
SECTIONS = {"effects": (score.effect, 0.35), "music": (score.music, 0.55)}


def _encode(samples):
    if not shutil.which("lame"):
        raise DataError("the MP3 encoder is missing: install lame")
    # Only into a file does the encoder write the header that lets a player loop without a gap.
    with tempfile.TemporaryDirectory() as folder:
        plain, encoded = Path(folder, "sound.wav"), Path(folder, "sound.mp3")
        with wave.open(str(plain), "wb") as file:
            file.setparams((1, 2, synth.RATE, 0, "NONE", ""))
            file.writeframes((samples * 32767).astype("<i2").tobytes())
        subprocess.run(["lame", "--quiet", "-b", "96", plain, encoded], check=True)
        return encoded.read_bytes()


def render(section, recipe):
    compose, peak = SECTIONS[section]
    samples = compose(recipe)
    return _encode(samples * peak / np.abs(samples).max())


def _read(path):
    for section, entries in source.load(path).items():
        if section not in SECTIONS:
            raise DataError(f"unknown section '{section}'")
        for name, recipe, variables in source.expand_entries(entries):
            yield name, path, Job(f"{path}: {name}", render, (section, source.substitute(recipe, variables)))


def build(folder, runner):
    """Yields (file name, content, origin) for each sound."""
    sounds = []
    for path in source.files(folder):
        with located(path):
            sounds += _read(path)
    for (name, path, _), content in zip(sounds, runner.run([job for _, _, job in sounds])):
        yield name, content, path
