"""Oscillators, instruments and a little reverberation. A sound is an array of mono samples."""

import re

import numpy as np

from ..errors import DataError

RATE = 44100
NOTE = re.compile(r"([A-G])([#b]?)(\d)")
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11, "#": 1, "b": -1, "": 0}

# Partials as {multiple of the pitch: level}, attack and release in seconds, decay per second, depth of vibrato.
VOICES = {
    "flute": ({1: 1, 2: 0.25, 3: 0.1}, 0.04, 0.12, 0.5, 0.004),
    "horn": ({1: 1, 2: 0.65, 3: 0.42, 4: 0.24, 5: 0.12, 6: 0.05}, 0.03, 0.1, 0.8, 0.002),
    "strings": ({1: 1, 1.004: 0.6, 2: 0.4, 2.006: 0.3, 3: 0.18, 4: 0.08}, 0.25, 0.4, 0.1, 0.002),
    "harp": ({1: 1, 2: 0.45, 3: 0.2, 4: 0.08}, 0.004, 0.6, 4, 0),
    "bell": ({1: 1, 2: 0.3, 3.01: 0.14, 4.2: 0.08}, 0.002, 0.5, 5.5, 0),
    "bass": ({1: 1, 2: 0.55, 3: 0.25, 4: 0.1}, 0.008, 0.06, 2.5, 0),
}


def _times(seconds):
    return np.arange(max(1, round(seconds * RATE))) / RATE


def pitch(note):
    """The MIDI number of a note such as "C4" or "F#5"."""
    match = NOTE.fullmatch(note)
    if not match:
        raise DataError(f"'{note}' is not a note")
    return SEMITONES[match[1]] + SEMITONES[match[2]] + 12 * (int(match[3]) + 1)


def play(voice, number, seconds):
    """One note, followed by its release."""
    if voice not in VOICES:
        raise DataError(f"unknown voice '{voice}'")
    partials, attack, release, decay, vibrato = VOICES[voice]
    t = _times(seconds + release)
    phase = 2 * np.pi * np.cumsum(440 * 2 ** ((number - 69) / 12) * (1 + vibrato * np.sin(2 * np.pi * 5.2 * t))) / RATE
    # Higher partials die sooner, as on a real string.
    wave = sum(level * np.sin(phase * k) * np.exp(-decay * t * k**0.5) for k, level in partials.items())
    return wave * np.clip(t / attack, 0, 1) * np.clip((t[-1] - t) / release, 0, 1) / sum(partials.values())


def _envelope(t, swell):
    """Rises for the share `swell` of the time and then dies away."""
    share, peak = t / t[-1], max(swell, 0.003 / t[-1])
    return np.where(share < peak, share / peak, ((1 - share) / (1 - peak)) ** 2.2)


def sweep(hertz, time, swell=0, buzz=0):
    """A tone that glides between two frequencies; `buzz` roughens it."""
    t = _times(time)
    wave = np.sin(2 * np.pi * np.cumsum(np.geomspace(*hertz, len(t))) / RATE)
    return np.tanh(wave * (1 + buzz)) * _envelope(t, swell)


def noise(hertz, time, swell=0):
    """A band of noise whose middle moves between two frequencies."""
    t = _times(time)
    spectrum = np.fft.rfft(np.random.default_rng(0).standard_normal(len(t)))
    octaves = np.log2(np.fft.rfftfreq(len(t), 1 / RATE) + 1)
    bands = [np.fft.irfft(spectrum * np.exp(-((octaves - np.log2(middle)) ** 2)), len(t)) for middle in hertz]
    first, last = (band / np.abs(band).max() for band in bands)
    return (first + (last - first) * t / t[-1]) * _envelope(t, swell)


def mix(events):
    """The sum of (start in seconds, samples)."""
    starts = [round(start * RATE) for start, _ in events]
    total = np.zeros(max(start + len(samples) for start, (_, samples) in zip(starts, events)))
    for start, (_, samples) in zip(starts, events):
        total[start : start + len(samples)] += samples
    return total


def reverberate(samples, seconds, amount):
    tail = noise((1800, 600), seconds)
    length = len(samples) + len(tail)
    size = 1 << length.bit_length()
    wet = np.fft.irfft(np.fft.rfft(samples, size) * np.fft.rfft(tail / np.linalg.norm(tail), size))[:length]
    return mix([(0, samples), (0, wet * amount)])
