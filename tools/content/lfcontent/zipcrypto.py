"""Deterministic ZIP archives with traditional PKWARE (ZipCrypto) encryption.

Python's zipfile reads such archives but cannot write them, and Info-ZIP draws
its encryption headers at random; here the 12 header bytes come from a seeded
generator and timestamps are fixed, so the same entries give the same bytes."""

import random
import struct
import zlib

DOS_TIME = 0  # 00:00:00
DOS_DATE = (2024 - 1980) << 9 | 1 << 5 | 1  # 2024-01-01

_CRC_TABLE = []
for _n in range(256):
    _c = _n
    for _ in range(8):
        _c = (_c >> 1) ^ 0xEDB88320 if _c & 1 else _c >> 1
    _CRC_TABLE.append(_c)


def _crc_byte(crc, b):
    return (crc >> 8) ^ _CRC_TABLE[(crc ^ b) & 0xFF]


class _Keys:
    def __init__(self, password: bytes):
        self.k0, self.k1, self.k2 = 0x12345678, 0x23456789, 0x34567890
        for b in password:
            self.update(b)

    def update(self, b):
        self.k0 = _crc_byte(self.k0, b)
        self.k1 = (self.k1 + (self.k0 & 0xFF)) & 0xFFFFFFFF
        self.k1 = (self.k1 * 134775813 + 1) & 0xFFFFFFFF
        self.k2 = _crc_byte(self.k2, (self.k1 >> 24) & 0xFF)

    def stream_byte(self):
        t = (self.k2 | 2) & 0xFFFF
        return ((t * (t ^ 1)) >> 8) & 0xFF


def encrypt(data: bytes, password: bytes, crc: int, rng: random.Random) -> bytes:
    keys = _Keys(password)
    header = bytes(rng.randrange(256) for _ in range(11)) + bytes([(crc >> 24) & 0xFF])
    out = bytearray()
    for b in header + data:
        c = b ^ keys.stream_byte()
        keys.update(b)
        out.append(c)
    return bytes(out)


def write_archive(path, entries, password: str, seed: int):
    """Writes `entries` (name -> text) sorted by name, deflated and encrypted."""
    rng = random.Random(seed)
    pw = password.encode("utf-8")
    local = bytearray()
    central = bytearray()
    for name in sorted(entries):
        data = entries[name].encode("utf-8")
        crc = zlib.crc32(data) & 0xFFFFFFFF
        comp = zlib.compressobj(9, zlib.DEFLATED, -15, 9)
        deflated = comp.compress(data) + comp.flush()
        body = encrypt(deflated, pw, crc, rng)
        fname = name.encode("utf-8")
        flags = 0x1 | 0x800  # encrypted, UTF-8 name
        offset = len(local)
        local += struct.pack("<IHHHHHIIIHH", 0x04034B50, 20, flags, 8, DOS_TIME, DOS_DATE,
                             crc, len(body), len(data), len(fname), 0)
        local += fname + body
        central += struct.pack("<IHHHHHHIIIHHHHHII", 0x02014B50, 20, 20, flags, 8, DOS_TIME,
                               DOS_DATE, crc, len(body), len(data), len(fname), 0, 0, 0, 0,
                               0, offset)
        central += fname
    end = struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, len(entries), len(entries),
                      len(central), len(local), 0)
    with open(path, "wb") as f:
        f.write(bytes(local) + bytes(central) + end)


def read_archive(path, password: str):
    """name -> text of every entry (zipfile decrypts ZipCrypto)."""
    import zipfile
    out = {}
    with zipfile.ZipFile(path) as z:
        for info in z.infolist():
            out[info.filename] = z.read(info, pwd=password.encode("utf-8")).decode("utf-8")
    return out
