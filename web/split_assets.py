#!/usr/bin/env python3
"""Ships the large resources of the browser build as files of their own.

Usage: split_assets.py ASSETS_DIR SITE_DIR

Every entry of the archives in ASSETS_DIR/Data/*.zip becomes an archive of
its own, its bytes copied as they are (still compressed and encrypted), at
Data/<archive>/<entry>.zip, which the game reads where the whole archive is
not shipped. These, the word meanings and the Japanese fonts are written to
SITE_DIR/assets/ under names carrying their content's hash. Prints the map
the page loads them by, as JSON: {"<path in the resources folder>":
["<url>", "<language code, or empty>"]}; the page loads the files of the
player's language before the game starts and the others when first read.
"""
import hashlib
import json
import os
import re
import struct
import sys
import zipfile

LANGUAGES = {"en", "de", "fr", "es", "it", "nl", "da", "pt", "pl", "se", "cs", "hu", "jp",
             "fi", "no", "ru"}
SINGLE_FILES = {"Data/word_meanings.json": "en", "fonts/NotoSansJP-Regular.otf": "jp",
                "fonts/NotoSansJP-Bold.otf": "jp"}
COMPRESSIBLE = (".json", ".otf", ".ttf", ".txt")


def language_of(entry):
    match = re.match(r"([a-z]{2})_", entry) or re.search(r"_([a-z]{2})\.json$", entry)
    return match.group(1) if match and match.group(1) in LANGUAGES else ""


def central_directory(data):
    """The archive's central records: (name, record bytes, local offset)."""
    end = data.rfind(b"PK\x05\x06")
    if end < 0:
        raise ValueError("no end of central directory")
    count, size, offset = struct.unpack_from("<HII", data, end + 10)
    records, at = [], offset
    for _ in range(count):
        if data[at:at + 4] != b"PK\x01\x02":
            raise ValueError("damaged central directory")
        name_len, extra_len, comment_len = struct.unpack_from("<HHH", data, at + 28)
        local = struct.unpack_from("<I", data, at + 42)[0]
        length = 46 + name_len + extra_len + comment_len
        name = data[at + 46:at + 46 + name_len].decode("utf-8")
        records.append((name, data[at:at + length], local))
        at += length
    return records, offset


def single_entry_archives(path):
    """Yields (entry name, archive bytes holding that entry alone)."""
    data = open(path, "rb").read()
    records, directory = central_directory(data)
    starts = sorted(local for _, _, local in records) + [directory]
    for name, record, local in records:
        # The local record (header, data, data descriptor) as it stands.
        local_bytes = data[local:starts[starts.index(local) + 1]]
        central = bytearray(record)
        struct.pack_into("<I", central, 42, 0)
        end = struct.pack("<4sHHHHIIH", b"PK\x05\x06", 0, 0, 1, 1, len(central),
                          len(local_bytes), 0)
        yield name, local_bytes + bytes(central) + end


def write_versioned(site, relative, content):
    stem, ext = os.path.splitext(relative)
    digest = hashlib.sha256(content).hexdigest()[:12]
    url = f"assets/{stem}.{digest}{ext}"
    target = os.path.join(site, url)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    if not os.path.exists(target):
        with open(target, "wb") as f:
            f.write(content)
        if ext in COMPRESSIBLE:
            import gzip
            with open(target + ".gz", "wb") as f:
                f.write(gzip.compress(content, 9, mtime=0))
    return url


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    assets, site = sys.argv[1:3]
    remote = {}
    data_dir = os.path.join(assets, "Data")
    for archive in sorted(os.listdir(data_dir)):
        if not archive.endswith(".zip"):
            continue
        for entry, content in single_entry_archives(os.path.join(data_dir, archive)):
            relative = f"Data/{archive[:-4]}/{entry}.zip"
            # The copy must read as the original does.
            with zipfile.ZipFile(__import__("io").BytesIO(content)) as check:
                if check.namelist() != [entry]:
                    raise SystemExit(f"split_assets: {relative} does not hold {entry}")
            remote[relative] = [write_versioned(site, relative, content), language_of(entry)]
    for relative, language in SINGLE_FILES.items():
        with open(os.path.join(assets, relative), "rb") as f:
            remote[relative] = [write_versioned(site, relative, f.read()), language]
    # Files of earlier builds go.
    keep = {os.path.normpath(os.path.join(site, url)) for url, _ in remote.values()}
    keep |= {name + ".gz" for name in keep}
    for folder, _, names in os.walk(os.path.join(site, "assets")):
        for name in names:
            path = os.path.normpath(os.path.join(folder, name))
            if path not in keep:
                os.remove(path)
    json.dump(remote, sys.stdout, sort_keys=True)


if __name__ == "__main__":
    main()
