"""The instruments. Each takes a pitch in Hz, the pitch it glides to, and a length in seconds, and returns samples."""

import math
import random

RATE = 44100
TAU = 2 * math.pi


def _times(seconds):
    return [i / RATE for i in range(int(seconds * RATE))]


def _phases(start, end, seconds, total):
    """The phase of a tone that glides for `seconds` and then holds."""
    phase = 0.0
    for t in _times(total):
        phase += TAU * start * (end / start) ** min(t / seconds, 1) / RATE
        yield t, phase


def _shaped(samples, attack, release):
    """Fades both ends, so that no note clicks."""
    count = len(samples)
    return [s * min(1, i / (attack * RATE), (count - i) / (release * RATE)) for i, s in enumerate(samples)]


def _struck(partials, ring):
    """A bar or a bell: partials of (ratio, gain, share of the ring time)."""

    def play(start, end, seconds):
        audible = [p for p in partials if p[0] * max(start, end) < 15000]
        samples = [
            sum(gain * math.sin(phase * ratio) * math.exp(-5 * t / (ring * life)) for ratio, gain, life in audible)
            for t, phase in _phases(start, end, seconds, ring)
        ]
        return _shaped(samples, 0.002, 0.03)

    return play


def _held(harmonics, attack, release, vibrato=0.0, fade=0.0):
    """A tone that lasts as long as its note."""

    def play(start, end, seconds):
        samples = []
        for t, phase in _phases(start, end, seconds, seconds + release / 2):
            phase += vibrato * start / 5 * min(t * 3, 1) * math.sin(TAU * 5 * t)
            tone = sum(gain * math.sin(phase * (n + 1)) for n, gain in enumerate(harmonics))
            samples.append(tone * math.exp(-fade * t))
        return _shaped(samples, attack, release)

    return play


def _noise(resonance, envelope, graininess=0.0):
    """Noise through a band filter at the note's pitch. `envelope` maps progress to gain."""

    def play(start, end, seconds):
        chance = random.Random(1)
        low = band = 0.0
        grain = 1.0
        samples = []
        for i, t in enumerate(_times(seconds)):
            if i % 220 == 0:
                grain = 1 - graininess * chance.random() ** 0.3
            step = 2 * math.sin(math.pi * min(start * (end / start) ** (t / seconds), 7000) / RATE)
            low += step * band
            band += step * (chance.uniform(-1, 1) * grain - low - band / resonance)
            samples.append(band * envelope(t / seconds))
        peak = max(map(abs, samples))
        return _shaped([s / peak for s in samples], 0.002, 0.008)

    return play


def _pop(start, end, seconds):
    samples = [math.sin(phase) * math.exp(-3.5 * t / seconds) for t, phase in _phases(start, end, seconds, seconds)]
    return _shaped(samples, 0.003, seconds / 4)


INSTRUMENTS = {
    "marimba": _struck([(1, 1, 1), (4, 0.25, 0.22), (9.9, 0.06, 0.07)], 0.6),
    "wood": _struck([(1, 1, 1), (2.6, 0.4, 0.5)], 0.09),
    "bell": _struck([(1, 1, 1), (2, 0.22, 0.6), (3, 0.1, 0.35), (5.4, 0.06, 0.12)], 1.4),
    "chime": _struck([(1, 1, 1), (2.76, 0.3, 0.4), (5.4, 0.1, 0.2)], 0.4),
    "harp": _struck([(1, 1, 1), (2, 0.45, 0.6), (3, 0.22, 0.4), (4, 0.1, 0.28), (5, 0.05, 0.2)], 1.0),
    "flute": _held([1, 0.2, 0.09, 0.02], 0.035, 0.1, vibrato=0.004, fade=0.4),
    "horn": _held([1, 0.55, 0.32, 0.16, 0.07], 0.025, 0.09, vibrato=0.003, fade=0.8),
    "pad": _held([1, 0.3, 0.12], 0.35, 0.7, vibrato=0.002),
    "bass": _held([1, 0.45, 0.16, 0.05], 0.008, 0.08, fade=3),
    "pop": _pop,
    "whoosh": _noise(3, lambda x: math.sin(math.pi * x) ** 2),
    "puff": _noise(1.2, lambda x: math.exp(-5 * x)),
    "crunch": _noise(2, lambda x: math.exp(-3.5 * x), graininess=0.95),
}
