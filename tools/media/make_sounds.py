"""The game's sound set, synthesised from scratch.

Writes 16-bit mono WAV files to a temporary folder and encodes them to Ogg
Vorbis in assets/sounds/ with sox. Every effect is short, peaks at -3 dBFS
(never clipped) and starts and ends at silence so nothing clicks. The
"letter" effects climb a major pentatonic scale with n, "unletter" steps
back down it.

    python3 tools/media/make_sounds.py            # all sounds
"""
import math
import pathlib
import random
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 22050
ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "assets" / "sounds"
LETTER_COUNT = 16
PEAK = 10 ** (-3 / 20)


def note(semitones_from_a4):
    return 440.0 * 2 ** (semitones_from_a4 / 12)


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def env_pluck(t, length, attack=0.004, decay=6.0):
    if t < attack:
        return t / attack
    tail = max(0.0, 1.0 - (t - attack) / max(1e-6, length - attack))
    return math.exp(-decay * (t - attack)) * min(1.0, tail * 8)


def tone(freq, seconds, partials=((1, 1.0), (2, 0.35), (3, 0.12)), decay=6.0, attack=0.004,
         bend=0.0, vibrato=0.0):
    n = int(seconds * RATE)
    out = []
    phase = [0.0] * len(partials)
    for i in range(n):
        t = i / RATE
        f = freq * (1 + bend * t / seconds) * (1 + vibrato * math.sin(2 * math.pi * 5.5 * t))
        s = 0.0
        for k, (mult, amp) in enumerate(partials):
            phase[k] += 2 * math.pi * f * mult / RATE
            # Higher partials fade faster, like struck wood or glass.
            s += amp * math.sin(phase[k]) * math.exp(-decay * (mult - 1) * 0.6 * t)
        out.append(s * env_pluck(t, seconds, attack, decay))
    return out


def noise(seconds, seed, lowpass=0.2, env=None):
    rng = random.Random(seed)
    out, y = [], 0.0
    n = int(seconds * RATE)
    for i in range(n):
        y += lowpass * (rng.uniform(-1, 1) - y)
        t = i / RATE
        out.append(y * (env(t) if env else 1.0))
    return out


def mix(*tracks):
    """Each track is (offset seconds, samples, gain)."""
    length = max(int(off * RATE) + len(s) for off, s, _ in tracks)
    out = [0.0] * length
    for off, samples, gain in tracks:
        start = int(off * RATE)
        for i, v in enumerate(samples):
            out[start + i] += v * gain
    return out


def finish(samples, tail=0.02):
    samples = samples + silence(tail)
    # Short fades at both ends so the first and last samples are silent.
    fade = int(0.003 * RATE)
    for i in range(min(fade, len(samples))):
        samples[i] *= i / fade
        samples[-1 - i] *= i / fade
    peak = max(1e-9, max(abs(v) for v in samples))
    return [v * PEAK / peak for v in samples]


def write_wav(path, samples):
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, v)) * 32767)) for v in samples))


PENTATONIC = [0, 2, 4, 7, 9]


def scale_step(index, base=3):  # base 3 = C5 relative to A4
    octave, degree = divmod(index, len(PENTATONIC))
    return base + 12 * octave + PENTATONIC[degree]


def marimba(freq, seconds=0.28):
    return tone(freq, seconds, partials=((1, 1.0), (4, 0.25), (10, 0.05)), decay=9.0)


def bell(freq, seconds=0.6, decay=4.0):
    return tone(freq, seconds, partials=((1, 1.0), (2.76, 0.4), (5.4, 0.2), (8.9, 0.08)),
                decay=decay, attack=0.002)


def arpeggio(semis, step, seconds, voice):
    return mix(*[(i * step, voice(note(s), seconds), 1.0) for i, s in enumerate(semis)])


def sounds():
    result = {}
    for n in range(1, LETTER_COUNT + 1):
        result[f"letter{n}"] = marimba(note(scale_step(n - 1)))
        result[f"unletter{n}"] = tone(note(scale_step(n - 1) - 2), 0.2,
                                      partials=((1, 1.0), (3, 0.1)), decay=14.0, bend=-0.06)
    result["word_right"] = arpeggio([3, 7, 10, 15], 0.07, 0.35, marimba)
    result["word_bonus"] = mix((0, arpeggio([15, 19, 22, 27, 31], 0.05, 0.4, bell), 1.0),
                               (0.0, noise(0.5, 7, 0.9, lambda t: 0.05 * math.exp(-6 * t)), 1.0))
    result["word_already"] = mix((0, marimba(note(7), 0.18), 1.0), (0.12, marimba(note(7), 0.22), 0.8))
    result["word_wrong"] = mix((0, tone(note(-14), 0.28, partials=((1, 1.0), (2, 0.5), (3, 0.3)),
                                        decay=7.0, bend=-0.12), 1.0),
                               (0.13, tone(note(-17), 0.3, partials=((1, 1.0), (2, 0.5), (3, 0.3)),
                                           decay=7.0, bend=-0.12), 0.9))
    result["win"] = mix((0, arpeggio([3, 7, 10, 15, 19], 0.09, 0.5, marimba), 1.0),
                        (0.45, mix(*[(0, bell(note(s), 1.1, 3.0), 0.5) for s in (15, 19, 22)]), 1.0))
    result["welldone"] = mix(*[(i * 0.03, bell(note(s), 0.9, 3.5), 0.6)
                               for i, s in enumerate((10, 14, 17, 22))])
    result["hint"] = mix(*[(i * 0.045, bell(note(s), 0.5, 6.0), 0.7)
                           for i, s in enumerate((15, 19, 22, 26, 29, 34))])
    swish = noise(0.32, 3, 0.35, lambda t: math.sin(math.pi * min(1.0, t / 0.32)) ** 2)
    result["shuffle"] = mix((0, swish, 1.0), (0.05, marimba(note(10), 0.12), 0.25),
                            (0.16, marimba(note(14), 0.12), 0.25))
    result["click"] = tone(note(15), 0.07, partials=((1, 1.0), (2.3, 0.3)), decay=40.0, attack=0.001)
    result["play"] = tone(note(6), 0.22, partials=((1, 1.0), (2, 0.2)), decay=8.0, bend=0.5)
    result["coin"] = mix((0, bell(note(22), 0.35, 9.0), 1.0), (0.06, bell(note(27), 0.4, 8.0), 0.9))
    result["coin_done"] = mix((0, bell(note(27), 0.55, 6.0), 1.0), (0, bell(note(31), 0.55, 6.0), 0.6))
    result["coins_fly"] = mix(*[(i * 0.06, bell(note(22 + (i % 3) * 5), 0.25, 12.0), 0.6)
                                for i in range(5)])
    result["collect"] = mix((0, arpeggio([10, 15, 19], 0.06, 0.3, bell), 1.0),
                            (0.2, bell(note(34), 0.6, 5.0), 0.5))
    return result


def music(seconds_per_chord=2.4):
    """A soft looping pad with a music-box arpeggio over I-V-vi-IV in C."""
    chords = [(-9, -5, -2), (-14, -10, -7), (-12, -9, -5), (-16, -12, -9)]  # C G Am F
    tracks = []
    for bar in range(2):
        for c, chord in enumerate(chords):
            start = (bar * len(chords) + c) * seconds_per_chord
            for s in chord:
                pad = tone(note(s), seconds_per_chord + 0.4, partials=((1, 1.0), (2, 0.2)),
                           decay=0.6, attack=0.25, vibrato=0.002)
                tracks.append((start, pad, 0.22))
            tracks.append((start, tone(note(chord[0] - 12), seconds_per_chord, decay=1.2,
                                       attack=0.02), 0.3))
            pattern = [chord[0] + 24, chord[1] + 24, chord[2] + 24, chord[1] + 24] * 2
            for i, s in enumerate(pattern):
                tracks.append((start + i * seconds_per_chord / 8, bell(note(s), 0.5, 5.0),
                               0.12 if bar == 0 else 0.15))
    return mix(*tracks)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    made = dict(sounds())
    made["background_music"] = music()
    with tempfile.TemporaryDirectory() as tmp:
        for name, samples in sorted(made.items()):
            wav = pathlib.Path(tmp) / f"{name}.wav"
            write_wav(wav, finish(samples, 0.3 if name == "background_music" else 0.02))
            quality = "3" if name == "background_music" else "4"
            subprocess.run(["sox", str(wav), "-C", quality, str(OUT / f"{name}.ogg")], check=True)
    total = sum(p.stat().st_size for p in OUT.glob("*.ogg"))
    print(f"{len(made)} sounds, {total // 1024} KiB in {OUT.relative_to(ROOT)}", file=sys.stderr)


if __name__ == "__main__":
    main()
