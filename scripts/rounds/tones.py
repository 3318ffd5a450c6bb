#!/usr/bin/env python3
"""Lists the tones of a speaker WAV file (16-bit mono), one line per tone:
start and length in milliseconds and the frequency in hertz, so that a diff of two lists shows
which tone moved, changed its length or its pitch.
    python3 scripts/rounds/tones.py FILE.wav
A tone is a run of half-waves of the same length (within 2 %); a pause longer than two of its
periods ends it."""
import sys
import wave
from array import array


def crossings(samples, threshold=2000):
    """Sample indices where the wave passes from one side of the threshold band to the other."""
    out = []
    side = 0
    for i, s in enumerate(samples):
        if s > threshold:
            if side < 0:
                out.append(i)
            side = 1
        elif s < -threshold:
            if side > 0:
                out.append(i)
            side = -1
    return out


def tones(points):
    runs = []
    start = prev = None
    half = None
    count = 0
    for p in points:
        if prev is not None:
            gap = p - prev
            if half is not None and abs(gap - half) <= 0.02 * half + 1:
                count += 1
                half = (half * (count - 1) + gap) / count
            elif half is None and gap < 2400:
                half, count = gap, 1
            else:
                if half is not None:
                    runs.append((start, prev, half, count))
                start, half, count = prev, (gap if gap < 2400 else None), (1 if gap < 2400 else 0)
                if half is None:
                    start = p
        else:
            start = p
        prev = p
    if half is not None:
        runs.append((start, prev, half, count))
    return runs


def main(path):
    with wave.open(path, 'rb') as w:
        rate = w.getframerate()
        data = array('h')
        data.frombytes(w.readframes(w.getnframes()))
    if sys.byteorder == 'big':
        data.byteswap()
    print(f'# {len(data) / rate:.3f} s at {rate} Hz')
    for start, end, half, count in tones(crossings(data)):
        if count < 2:
            continue
        length = (end - start + half) / rate * 1000
        print(f'{start / rate * 1000:10.1f} ms {length:8.1f} ms {rate / (2 * half):8.1f} Hz')


if __name__ == '__main__':
    main(sys.argv[1])
