#!/usr/bin/env python3
"""Fills the values of data/foods.csv from the USDA SR24 archive, or checks them.

The hand-chosen columns (ndb, group and the three names) stay as written; the three nutrient
columns and usda_description are taken from the archive for every ndb in the file:

    carbohydrate = Carbs - Fiber (a missing Fiber counts as 0), never below 0, rounded to 2 places
    protein, fat = as the archive gives them (a missing value counts as 0)

all per 100 g. The archive is usr/share/cronometer/usda_sr24.jar of Debian's cronometer package
(a zip holding one XML file per food). Without --jar or --deb the script downloads that package
with apt-get into a temporary directory and takes the archive out of it; nothing is installed.

    data/extract_usda_sr24.py            rewrite data/foods.csv
    data/extract_usda_sr24.py --check    exit 1 if data/foods.csv differs from the archive

Every run also checks every row (names, groups, values) and exits 1 on a fault.
Python 3 standard library only.
"""

import argparse
import csv
import io
import subprocess
import sys
import tarfile
import tempfile
import xml.etree.ElementTree as ET
import zipfile
from decimal import ROUND_HALF_UP, Decimal
from pathlib import Path

HEADER = [
    "ndb",
    "group",
    "name_fr",
    "name_en",
    "name_es",
    "carbohydrate",
    "protein",
    "fat",
    "usda_description",
]
NAME_COLUMNS = ["name_fr", "name_en", "name_es"]
VALUE_COLUMNS = ["carbohydrate", "protein", "fat"]
# Names of the program's built-in reference foods, in every language.
RESERVED_NAMES = {"Equilibre", "Balance", "Equilibrio", "Glu", "Pro", "Lip", "glu", "pro", "lip"}
MAX_NAME_LENGTH = 20
JAR_IN_PACKAGE = "usr/share/cronometer/usda_sr24.jar"
DEFAULT_CSV = Path(__file__).resolve().parent / "foods.csv"


def jar_from_deb(deb_path):
    """Returns the bytes of the data archive inside a .deb (an ar archive holding data.tar.*)."""
    blob = Path(deb_path).read_bytes()
    if not blob.startswith(b"!<arch>\n"):
        sys.exit(f"{deb_path}: not a Debian package")
    offset = 8
    while offset + 60 <= len(blob):
        header = blob[offset : offset + 60]
        member = header[:16].decode("ascii").strip().rstrip("/")
        size = int(header[48:58].decode("ascii").strip())
        body = blob[offset + 60 : offset + 60 + size]
        offset += 60 + size + (size % 2)
        if member.startswith("data.tar"):
            with tarfile.open(fileobj=io.BytesIO(body)) as data:
                for entry in data.getmembers():
                    if entry.name.lstrip("./") == JAR_IN_PACKAGE:
                        return data.extractfile(entry).read()
            sys.exit(f"{deb_path}: no {JAR_IN_PACKAGE} inside")
    sys.exit(f"{deb_path}: no data member")


def download_jar():
    """Downloads the cronometer package with apt-get and returns its data archive's bytes."""
    with tempfile.TemporaryDirectory() as directory:
        subprocess.run(["apt-get", "download", "cronometer"], cwd=directory, check=True)
        debs = sorted(Path(directory).glob("cronometer_*.deb"))
        if not debs:
            sys.exit("apt-get download cronometer gave no package")
        return jar_from_deb(debs[-1])


def read_archive(jar_bytes):
    """Maps every ndb of the archive to (description, carbs, fiber, protein, fat) texts."""
    foods = {}
    with zipfile.ZipFile(io.BytesIO(jar_bytes)) as jar:
        for member in jar.namelist():
            if not (member.startswith("usda_sr24/") and member.endswith(".xml")):
                continue
            root = ET.fromstring(jar.read(member))
            amounts = {n.get("name"): n.get("amount") for n in root.iter("nutrient")}
            foods[root.get("uid")] = (
                root.get("name"),
                *(amounts.get(name) for name in ("Carbs", "Fiber", "Protein", "Fat")),
            )
    return foods


def number_text(value):
    """Writes a decimal with no trailing zeros: 12.5, 0, 71.23."""
    text = format(value, "f")
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return "0" if text in ("", "-0") else text


def archive_values(source):
    """Returns the four archive-given columns of one row."""
    description, carbs, fiber, protein, fat = source
    amount = lambda text: Decimal(text) if text not in (None, "") else Decimal(0)
    available = max(amount(carbs) - amount(fiber), Decimal(0))
    available = available.quantize(Decimal("0.01"), rounding=ROUND_HALF_UP)
    return {
        "carbohydrate": number_text(available),
        "protein": number_text(amount(protein)),
        "fat": number_text(amount(fat)),
        "usda_description": description,
    }


def is_typed_form(name):
    """True when the name is as the program's typing gives it: trimmed, first letter upper case,
    every other letter lower case."""
    return bool(name) and name == name.strip() and name == name[0].upper() + name[1:].lower()


def row_faults(number, row):
    """Lists what is wrong with one row of the file, apart from the values' source."""
    faults = []
    where = f"line {number} (ndb {row['ndb']})"
    for column in NAME_COLUMNS:
        name = row[column]
        if len(name) > MAX_NAME_LENGTH:
            faults.append(f"{where}: {column} longer than {MAX_NAME_LENGTH} characters: {name}")
        try:
            name.encode("iso-8859-1")
        except UnicodeEncodeError:
            faults.append(f"{where}: {column} not ISO-8859-1: {name}")
        if not is_typed_form(name):
            faults.append(f"{where}: {column} not in typed form: {name!r}")
        if name in RESERVED_NAMES:
            faults.append(f"{where}: {column} is a reference food's name: {name}")
    if row["group"] not in [str(code) for code in range(7)]:
        faults.append(f"{where}: group {row['group']!r} is not 0 to 6")
    try:
        values = [Decimal(row[column]) for column in VALUE_COLUMNS]
    except ArithmeticError:
        faults.append(f"{where}: a value is not a number")
        return faults
    if any(value < 0 for value in values):
        faults.append(f"{where}: negative value")
    if sum(values) > 100:
        faults.append(f"{where}: carbohydrate + protein + fat above 100")
    return faults


def table_faults(rows):
    """Lists the faults that involve several rows: order and uniqueness."""
    faults = []
    numbers = [row["ndb"] for row in rows]
    if numbers != sorted(numbers):
        faults.append("rows are not sorted by ndb")
    if len(set(numbers)) != len(numbers):
        faults.append("an ndb appears twice")
    for column in NAME_COLUMNS:
        seen = {}
        for number, row in enumerate(rows, start=2):
            name = row[column]
            if name in seen:
                faults.append(f"{column} {name!r} on lines {seen[name]} and {number}")
            seen.setdefault(name, number)
    return faults


def read_rows(csv_path):
    with open(csv_path, newline="", encoding="utf-8") as source:
        reader = csv.DictReader(source)
        if reader.fieldnames != HEADER:
            sys.exit(f"{csv_path}: header must be {','.join(HEADER)}")
        return list(reader)


def write_rows(rows):
    output = io.StringIO()
    writer = csv.DictWriter(output, fieldnames=HEADER, lineterminator="\n")
    writer.writeheader()
    writer.writerows(rows)
    return output.getvalue()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare only, write nothing")
    parser.add_argument("--csv", default=DEFAULT_CSV, help="the food table (data/foods.csv)")
    source = parser.add_mutually_exclusive_group()
    source.add_argument("--jar", help="path of usda_sr24.jar, instead of downloading it")
    source.add_argument("--deb", help="path of a downloaded cronometer .deb")
    arguments = parser.parse_args()

    if arguments.jar:
        jar_bytes = Path(arguments.jar).read_bytes()
    elif arguments.deb:
        jar_bytes = jar_from_deb(arguments.deb)
    else:
        jar_bytes = download_jar()
    archive = read_archive(jar_bytes)

    csv_path = Path(arguments.csv)
    rows = read_rows(csv_path)
    faults = []
    for row in rows:
        if row["ndb"] not in archive:
            faults.append(f"ndb {row['ndb']} is not in the archive")
        else:
            row.update(archive_values(archive[row["ndb"]]))
    for number, row in enumerate(rows, start=2):
        faults.extend(row_faults(number, row))
    faults.extend(table_faults(rows))

    expected = write_rows(rows)
    current = csv_path.read_text(encoding="utf-8")
    if arguments.check:
        if current != expected:
            faults.append(f"{csv_path} differs from the archive; run without --check to rewrite")
    elif current != expected:
        with open(csv_path, "w", encoding="utf-8", newline="") as target:
            target.write(expected)
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        return 1
    print(f"{csv_path}: {len(rows)} foods, {'unchanged' if current == expected else 'rewritten'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
