"""Turns the recipe of an effect or of a piece of music into samples."""

import itertools
import re

import numpy as np

from ..errors import DataError
from . import synth

STEPS_PER_BAR = 8
CHORD = re.compile(r"([A-G][#b]?)(m?)")
DRUMS = {
    "k": lambda: synth.sweep((130, 45), 0.18),
    "t": lambda: synth.sweep((190, 95), 0.2) * 0.7,
    "s": lambda: synth.noise((2200, 1500), 0.14) * 0.6,
    "h": lambda: synth.noise((8000, 7000), 0.045) * 0.22,
}


def _held(line):
    """Yields (step, token, steps) of a line in which "-" holds the token before and "." is a rest."""
    tokens = line.replace("|", " ").split()
    for step, token in enumerate(tokens):
        if token not in ("-", "."):
            yield step, token, 1 + len(list(itertools.takewhile("-".__eq__, tokens[step + 1 :])))


def _melody(line, voice, step, shift=0):
    return [
        (start * step, synth.play(voice, synth.pitch(note) + shift, steps * step))
        for start, token, steps in _held(line)
        for note in token.split("+")
    ]


def _element(at=0, gain=1, **recipe):
    if "notes" in recipe:
        samples = synth.mix(_melody(recipe.pop("notes"), **{"voice": "bell", "step": 0.07, **recipe}))
    elif "sweep" in recipe:
        samples = synth.sweep(recipe.pop("sweep"), **recipe)
    elif "noise" in recipe:
        samples = synth.noise(recipe.pop("noise"), **recipe)
    else:
        raise DataError(f"unknown recipe {recipe}")
    return at, samples * gain


def effect(elements):
    return synth.reverberate(synth.mix([_element(**element) for element in elements]), 0.25, 0.15)


def _chord_tones(chord, octave):
    match = CHORD.fullmatch(chord)
    if not match:
        raise DataError(f"'{chord}' is not a chord")
    root = synth.pitch(f"{match[1]}{octave}")
    third = 3 if match[2] else 4
    return {"1": root, "3": root + third, "5": root + 7, "8": root + 12, "10": root + 12 + third}


def _track(track, chords, step):
    if "notes" in track:
        return _melody(track["notes"], track["voice"], step)
    events = []
    for bar, chord in enumerate(chords):
        tones = _chord_tones(chord, track.get("octave", 3))
        for start, token, steps in _held(track.get("drums") or track["pattern"]):
            for part in token.split("+"):
                samples = DRUMS[part]() if "drums" in track else synth.play(track["voice"], tones[part], steps * step)
                events.append(((bar * STEPS_PER_BAR + start) * step, samples))
    return events


def music(piece):
    """What rings on past the last bar is folded into the first, so that the piece loops."""
    chords, step = piece["chords"].replace("|", " ").split(), 30 / piece["tempo"]
    tracks = [(0, synth.mix(_track(track, chords, step)) * track.get("gain", 1)) for track in piece["tracks"]]
    samples = synth.reverberate(synth.mix(tracks), 1.4, 0.25)
    length = round(len(chords) * STEPS_PER_BAR * step * synth.RATE)
    return np.pad(samples, (0, -len(samples) % length)).reshape(-1, length).sum(0)
