#!/usr/bin/env python3
"""Writes the program's own sound files: short synthesised tones, 8-bit mono
PCM WAV at 11025 Hz. Run from this folder; the output is committed beside it."""
import math
import struct
import wave

RATE = 11025


def tone(freqs, seconds, decay=6.0, volume=0.5):
    """Samples of a tone whose pitch steps through freqs, fading out."""
    count = int(RATE * seconds)
    step = max(1, count // len(freqs))
    out = []
    phase = 0.0
    for i in range(count):
        freq = freqs[min(i // step, len(freqs) - 1)]
        phase += 2 * math.pi * freq / RATE
        env = math.exp(-decay * i / count) * min(1.0, i / (RATE * 0.005))
        out.append(volume * env * math.sin(phase))
    return out


def write(name, samples):
    with wave.open(name, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(1)
        w.setframerate(RATE)
        w.writeframes(bytes(int(128 + 127 * max(-1.0, min(1.0, s))) for s in samples))


write("ding.wav", tone([1320], 0.35, decay=5.0))
write("click-menu-001.wav", tone([2000], 0.03, decay=8.0))
write("beep-up-001.wav", tone([660, 880], 0.2, decay=2.0))
write("beep-down-001.wav", tone([880, 660], 0.2, decay=2.0))
write("privatemsg.wav", tone([990, 1320], 0.25, decay=3.0))
write("startround.wav", tone([523, 659, 784], 0.45, decay=2.5))
