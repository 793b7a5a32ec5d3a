#!/usr/bin/env python3
"""Writes the malformed food files and CSV tables the end-to-end test starts the program with.

Usage: make_bad_files.py DIRECTORY. Prints the names of the files written, one a line.
Each file's first food in name order is the one the program chooses at start-up, so the
odd values are put there.
"""
import math
import os
import random
import struct
import sys

NAN = math.nan
INF = math.inf


def name_bytes(name):
    raw = name if isinstance(name, bytes) else name.encode("latin-1")
    return raw[:20].ljust(20, b" ")


def current(name, group, carbohydrate, protein, fat, quantity):
    """A record of the current layout: name, int32 group, four float32."""
    return name_bytes(name) + struct.pack("<i4f", group, carbohydrate, protein, fat, quantity)


def legacy(name, carbohydrate, protein, fat, quantity, group):
    """A record of the older layout: name, four float32, a group byte and three unused."""
    return name_bytes(name) + struct.pack("<4fB3x", carbohydrate, protein, fat, quantity, group)


def random_bytes(size, seed):
    return random.Random(seed).randbytes(size)


APPLE = current("Abricot", 3, 10.0, 1.0, 0.1, 100.0)
BREAD = current("Baguette", 5, 55.0, 9.0, 1.0, 100.0)

FILES = {
    "random.rplo": random_bytes(4000, 1),
    "random_odd.rplo": random_bytes(1001, 2),
    "empty.rplo": b"",
    "odd39.rplo": APPLE[:39],
    "odd79.rplo": APPLE + BREAD[:39],
    # Read as the current layout: the first food refers to 100 g.
    "nan_inf.rplo": current("A nan", 0, NAN, INF, -INF, 100.0)
    + current("B nan quantity", 1, 1.0, 1.0, 1.0, NAN)
    + current("C inf quantity", 2, 1.0, 1.0, 1.0, INF)
    + current("D -inf quantity", 3, 1.0, 1.0, 1.0, -INF),
    # Every value byte a NaN pattern, the group field included: read as the older layout.
    "nan_bytes.rplo": b"".join(name_bytes("Nan %d" % i) + b"\x00\x00\xc0\x7f" * 5
                               for i in range(3)),
    "huge.rplo": current("A huge", 0, 1e38, 1e38, 1e38, 100.0)
    + current("B huge quantity", 1, 1e38, 1e38, 1e38, 1e38)
    + current("C tiny quantity", 2, 50.0, 50.0, 50.0, 1e-38),
    # Every record looks current, so the chosen food keeps its quantity of 1e38 g.
    "huge_quantity.rplo": current("A huge quantity", 0, 1e38, 1e38, 1e38, 1e38)
    + current("B", 1, 1e38, 1.0, 1.0, 0.001),
    "negative.rplo": current("A negative", 0, -50.0, -20.0, -10.0, 100.0)
    + current("B negative quantity", 1, 10.0, 10.0, 10.0, -100.0)
    + current("C zero quantity", 2, 10.0, 10.0, 10.0, 0.0)
    + current("D -1e38", 3, -1e38, -1e38, -1e38, 100.0),
    # The older layout with a zero, a negative and a NaN quantity and group bytes 200, 255.
    "legacy_bad.rplo": legacy("A zero quantity", 50.0, 10.0, 5.0, 0.0, 200)
    + legacy("B negative quantity", 50.0, 10.0, 5.0, -100.0, 255)
    + legacy("C nan quantity", 50.0, 10.0, 5.0, NAN, 7)
    + legacy("D huge", 1e38, -1e38, 1e38, 1e-38, 0),
    "groups.rplo": current("A group -1", -1, 10.0, 5.0, 2.0, 100.0)
    + current("B group max", 2147483647, 10.0, 5.0, 2.0, 100.0)
    + current("C group 200", 200, 10.0, 5.0, 2.0, 100.0)
    + current("D group min", -2147483648, 10.0, 5.0, 2.0, 100.0),
    "control_names.rplo": current(b"\x01\x02\x1b[31mred", 0, 10.0, 5.0, 2.0, 100.0)
    + current(b"Tab\tNewline\nCr\r", 1, 10.0, 5.0, 2.0, 100.0)
    + current(b"\x7f\x85\x9f\xa0\xff\xfe", 2, 10.0, 5.0, 2.0, 100.0)
    + current(b" " * 20, 3, 10.0, 5.0, 2.0, 100.0)
    + current(b"\x00after a zero byte", 4, 10.0, 5.0, 2.0, 100.0)
    + current(b"%s%n%x{}&<b>", 5, 10.0, 5.0, 2.0, 100.0)
    + current(b"TwentyCharactersLong", 6, 10.0, 5.0, 2.0, 100.0),
    # CSV tables, imported when given as the argument.
    "random.csv": random_bytes(4000, 3),
    "unclosed_quote.csv": b'nom;glucides;protides;lipides\r\n"Pain;50;8;1\r\nRiz;28;2;0\r\n',
    "not_finite.csv": b"name,carbohydrate,protein,fat\nA,nan,1,1\nB,1e999,1,1\nC,inf,1,1\n",
    "duplicates_huge.csv": b"name,fat,protein,carbohydrate,quantity\n"
    + b"".join(b"Same name %d,3.4e38,-3.4e38,1e-45,0.001\n" % (i % 3) for i in range(50)),
}


def main():
    directory = sys.argv[1]
    os.makedirs(directory, exist_ok=True)
    for name, data in FILES.items():
        with open(os.path.join(directory, name), "wb") as file:
            file.write(data)
        print(name)


if __name__ == "__main__":
    main()
