#!/usr/bin/env python3
"""Turns the scores in assets/sounds into the OGG files beside them. The format is in assets/sounds/README.md."""

import argparse
import array
import concurrent.futures
import dataclasses
import functools
import itertools
import math
import operator
import pathlib
import re
import subprocess

from instruments import INSTRUMENTS, RATE

FOLDER = pathlib.Path(__file__).resolve().parents[2] / "assets" / "sounds"
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
MAX_PEAK = 0.7


@dataclasses.dataclass
class Track:
    instrument: str
    gain: float
    pan: float
    notes: str


@dataclasses.dataclass
class Clip:
    name: str
    tempo: float = 1200
    level: float = -20
    reverb: float = 0.1
    loop: float = 0
    tracks: list = dataclasses.field(default_factory=list)


def read_clips(path):
    clips = []
    for line in path.read_text().splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        if header := re.fullmatch(r"\[(\w+)\](.*)", line):
            options = {key: float(value) for key, value in re.findall(r"(\w+)=(\S+)", header[2])}
            clips.append(Clip(header[1], **options))
        elif line[0].isspace():
            clips[-1].tracks[-1].notes += line
        else:
            head, notes = line.split("|", 1)
            instrument, gain, *pan = head.split()
            clips[-1].tracks.append(Track(instrument, float(gain), float(pan[0]) if pan else 0, notes))
    return clips


def frequency(note):
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", note).groups()
    semitone = SEMITONES[letter] + {"": 0, "#": 1, "b": -1}[accidental] + 12 * int(octave)
    return 440 * 2 ** ((semitone - 57) / 12)


def steps(notes):
    """The (pitches, beats) of a track, with its repeats written out."""
    while repeat := re.search(r"\(([^()]*)\)\*(\d+)", notes):
        notes = notes.replace(repeat[0], f" {repeat[1]} " * int(repeat[2]), 1)
    for word in notes.replace("|", " ").split():
        chord, _, beats = word.partition(":")
        yield [] if chord == "." else chord.split("+"), float(beats or 1)


@functools.cache
def note_samples(instrument, note, seconds, gain):
    pitches = [frequency(each) for each in note.split(">")]
    return [sample * gain for sample in INSTRUMENTS[instrument](pitches[0], pitches[-1], seconds)]


def mix_into(channel, samples, start):
    end = start + len(samples)
    channel.extend([0.0] * (end - len(channel)))
    channel[start:end] = map(operator.add, channel[start:end], samples)


def with_reverb(dry, amount, side):
    """A small soft room: echoes of the dulled sound that feed back, at other lengths on each side."""
    dull = list(itertools.accumulate(dry, lambda last, sample: last + (sample - last) * 0.25))
    result = list(dry)
    for delay in (1687, 2053, 2371, 2903, 3467):
        delay += 97 * side
        echo = [0.0] * delay + [sample * amount / 2 for sample in dull] + [0.0] * RATE
        feedback = 0.02 ** (delay / RATE)
        for at in range(delay, len(echo) - delay, delay):
            mix_into(echo, [sample * feedback for sample in echo[at - delay : at]], at)
        mix_into(result, echo, 0)
    return result


def render_channel(clip, side):
    """`side` is -1 for left, 1 for right, 0 for mono."""
    beat = 60 / clip.tempo
    channel = []
    lengths = set()
    for track in clip.tracks:
        position = 0.0
        for chord, beats in steps(track.notes):
            for note in chord:
                samples = note_samples(track.instrument, note, beats * beat, track.gain * (1 + track.pan * side))
                mix_into(channel, samples, round(position * beat * RATE))
            position += beats
        lengths.add(round(position, 3))
    channel = with_reverb(channel, clip.reverb, side)
    if not clip.loop:
        return channel
    if len(lengths) > 1:
        raise ValueError(f"the tracks of {clip.name} differ in length: {sorted(lengths)} beats")
    # What rings past the end goes under the beginning, so the loop has no seam.
    length = round(lengths.pop() * beat * RATE)
    looped = []
    for at in range(0, len(channel), length):
        mix_into(looped, channel[at : at + length], 0)
    return looped


def loudness(samples):
    """The RMS of the loudest fifth of a second."""
    window = RATE // 5
    energy = list(itertools.accumulate(sample * sample for sample in [0.0] + samples + [0.0] * window))
    return math.sqrt(max(energy[at + window] - energy[at] for at in range(0, len(samples), window // 8)) / window)


def make(clip):
    is_stereo = any(track.pan for track in clip.tracks)
    channels = [render_channel(clip, side) for side in ((-1, 1) if is_stereo else (0,))]
    peak = max(abs(sample) for channel in channels for sample in channel)
    gain = min(10 ** (clip.level / 20) / max(map(loudness, channels)), MAX_PEAK / peak)
    frames = list(zip(*channels))
    while not clip.loop and max(map(abs, frames[-1])) * gain < 0.001:
        frames.pop()
    pcm = array.array("h", (round(sample * gain * 32767) for frame in frames for sample in frame))
    encoder = ["oggenc", "--quiet", "--raw", f"--raw-chan={len(channels)}", f"--raw-rate={RATE}", "--quality=3"]
    subprocess.run([*encoder, "--serial=1", "-o", FOLDER / f"{clip.name}.ogg", "-"], input=pcm.tobytes(), check=True)
    return f"{clip.name}: {len(frames) / RATE:.2f} s, peak {peak * gain:.2f}"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", help="the clips to make (default: all)")
    names = parser.parse_args().names
    clips = [clip for path in sorted(FOLDER.glob("*.score")) for clip in read_clips(path)]
    with concurrent.futures.ProcessPoolExecutor() as pool:
        print("\n".join(pool.map(make, [clip for clip in clips if not names or clip.name in names])))


if __name__ == "__main__":
    main()
