#!/usr/bin/env python3
"""Writes a tab text file of about SIZE megabytes to standard output.

The file looks like the tabs users keep: titles and chord lines, blank
lines between systems, six-line tab systems of 78 columns with one- and
two-digit frets, bars, and now and then a system with string names that
the converter skips. CR LF line ends. The same SIZE always gives the same
bytes.
"""
import random
import sys

WIDTH = 78


def tab_system(rng, named):
    lines = [["-"] * WIDTH for _ in range(6)]
    column = 2
    while column < WIDTH - 3:
        if column % 20 == 0:
            for line in lines:
                line[column] = "|"
            column += 2
            continue
        string = rng.randrange(6)
        fret = str(rng.choice([0, 1, 2, 3, 5, 7, 8, 10, 12, 15, 17]))
        for i, digit in enumerate(fret):
            lines[string][column + i] = digit
        if rng.random() < 0.3:  # a second string sounding with it
            other = (string + 1 + rng.randrange(5)) % 6
            lines[other][column] = str(rng.randrange(10))
        column += len(fret) + 1 + rng.randrange(3)
    text = ["".join(line) for line in lines]
    if named:
        text = [name + "|" + line for name, line in zip("eBGDAE", text)]
    return text


def main():
    megabytes = float(sys.argv[1]) if len(sys.argv) > 1 else 1
    target = int(megabytes * 1_000_000)
    rng = random.Random(int(megabytes * 1000))
    pool = [tab_system(rng, named=(i % 16 == 15)) for i in range(256)]
    chords = ["Am", "C", "G", "Em", "F", "Dm", "E7"]
    out = sys.stdout.buffer
    written = 0
    verse = 0
    while written < target:
        verse += 1
        block = ["Verse %d" % verse, "   ".join(rng.sample(chords, 4)), ""]
        for _ in range(4):
            block.extend(rng.choice(pool))
            block.append("")
        data = ("\r\n".join(block) + "\r\n").encode("cp437")
        out.write(data)
        written += len(data)


if __name__ == "__main__":
    main()
