#!/usr/bin/env python3
"""Writes the small seed corpus of the fuzz targets (committed beside this file):

  bmp/  bitmaps in the layouts a BMP file can take (1, 4, 8, 16, 24 and 32 bits,
        bit fields, RLE, top-down rows), one small JPEG (made once with
        ImageMagick) and JPEGs damaged from it (cut in the scan, a frame of no
        width, a frame claiming 60000 rows), and a small PNG with alpha
  wav/  sounds: PCM 8 and 16 bit, mono and stereo, float, A-law, mu-law, IMA and
        MS ADPCM
  pak/  resource archives: every member kind the unpacking knows, the table
        picture that is converted, an unexpected placeholder, unsafe names, and
        one with its checksum list

Inputs kept as they were found (not written here): bmp/gradient.jpg,
bmp/huge_claimed_size.bmp (a header asking SDL for 24 GB), bmp/not_a_bitmap.svg.

Run it from anywhere: python3 fuzz/corpus/make_seeds.py
"""

import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
PAK_KEY = 0x75  # src/app/pak_archive_format.h


def write(folder, name, data):
    os.makedirs(os.path.join(HERE, folder), exist_ok=True)
    with open(os.path.join(HERE, folder, name), "wb") as f:
        f.write(data)


# ------------------------------------------------------------------ bitmaps

def bmp(width, height, bits, rows, palette=b"", compression=0, masks=b"", header=40):
    """rows: the pixel bytes as stored (bottom-up unless height < 0)."""
    pixels = b"".join(rows)
    info = struct.pack("<IiiHHIIiiII", header, width, height, 1, bits, compression,
                       len(pixels), 2835, 2835, len(palette) // 4, 0)
    if header > 40:  # V4 and later headers hold the masks themselves
        info += masks[: header - 40].ljust(header - 40, b"\0")
        masks = b""
    offset = 14 + len(info) + len(masks) + len(palette)
    file_header = b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset)
    return file_header + info + masks + palette + pixels


def pad(row):
    return row + b"\0" * (-len(row) % 4)


def bitmaps():
    # 24-bit 4 x 3, bottom-up, with a magenta (key) pixel.
    rows = []
    for y in range(3):
        row = [255, 0, 255]
        for x in range(3):
            row += [x * 60, y * 80, 200]
        rows.append(pad(bytes(row)))
    write("bmp", "rgb24.bmp", bmp(4, 3, 24, rows))
    # 24-bit 2 x 2 top-down.
    write("bmp", "topdown24.bmp", bmp(2, -2, 24, [pad(bytes([0, 0, 0, 255, 255, 255]))] * 2))
    # 8-bit palette 5 x 2.
    pal = b"".join(struct.pack("<BBBB", i * 16, 255 - i * 16, i * 8, 0) for i in range(16))
    write("bmp", "pal8.bmp", bmp(5, 2, 8, [pad(bytes([0, 3, 7, 11, 15]))] * 2, pal))
    # 4-bit palette 3 x 3.
    write("bmp", "pal4.bmp", bmp(3, 3, 4, [pad(bytes([0x12, 0x30]))] * 3, pal))
    # 1-bit 9 x 2.
    mono = struct.pack("<BBBBBBBB", 0, 0, 0, 0, 255, 255, 255, 0)
    write("bmp", "mono1.bmp", bmp(9, 2, 1, [pad(bytes([0xA5, 0x80]))] * 2, mono))
    # 16-bit RGB565 with bit fields, 3 x 2.
    masks565 = struct.pack("<III", 0xF800, 0x07E0, 0x001F)
    px = struct.pack("<HHH", 0xF800, 0x07E0, 0xF81F)
    write("bmp", "rgb565.bmp", bmp(3, 2, 16, [pad(px)] * 2, compression=3, masks=masks565))
    # 32-bit with alpha (V4 header with masks), 2 x 2.
    masks32 = struct.pack("<IIII", 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000)
    px = struct.pack("<II", 0x80FF0000, 0xFF00FF00)
    write("bmp", "argb32.bmp", bmp(2, 2, 32, [px] * 2, compression=3, masks=masks32, header=108))
    # RLE8 4 x 2: runs, an absolute run, end of line, end of bitmap.
    rle = bytes([4, 1, 0, 0, 0, 4, 2, 3, 2, 3, 0, 1])
    write("bmp", "rle8.bmp", bmp(4, 2, 8, [rle], pal, compression=1))
    # RLE4 4 x 1.
    write("bmp", "rle4.bmp", bmp(4, 1, 4, [bytes([4, 0x12, 0, 1])], pal, compression=2))


# ------------------------------------------------------------------- sounds

def riff_wave(fmt, data, extra_chunks=b""):
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + extra_chunks
    body += b"data" + struct.pack("<I", len(data)) + data + (b"\0" if len(data) % 2 else b"")
    return b"RIFF" + struct.pack("<I", len(body)) + body


def fmt_chunk(tag, channels, rate, bits, block_align=None, extra=None):
    block_align = block_align or channels * bits // 8
    fmt = struct.pack("<HHIIHH", tag, channels, rate, rate * block_align, block_align, bits)
    if extra is not None:
        fmt += struct.pack("<H", len(extra)) + extra
    return fmt


def tone(n, rate=22050, freq=440.0):
    return [math.sin(2 * math.pi * freq * i / rate) for i in range(n)]


def sounds():
    t = tone(64)
    pcm16 = b"".join(struct.pack("<hh", int(v * 12000), int(-v * 12000)) for v in t)
    write("wav", "pcm16_stereo.wav", riff_wave(fmt_chunk(1, 2, 22050, 16), pcm16))
    pcm8 = bytes(int(128 + v * 100) for v in tone(100, 11025))
    write("wav", "pcm8_mono.wav", riff_wave(fmt_chunk(1, 1, 11025, 8), pcm8))
    # A LIST chunk before the data, as many editors write.
    info = b"LIST" + struct.pack("<I", 12) + b"INFOISFT" + struct.pack("<I", 0)
    write("wav", "pcm16_mono_list.wav",
          riff_wave(fmt_chunk(1, 1, 44100, 16), b"".join(struct.pack("<h", int(v * 9000)) for v in t),
                    info))
    fl = b"".join(struct.pack("<ff", v * 0.5, v * 0.25) for v in t[:32])
    write("wav", "float32.wav", riff_wave(fmt_chunk(3, 2, 22050, 32), fl))
    write("wav", "alaw.wav", riff_wave(fmt_chunk(6, 1, 8000, 8), bytes(range(0, 256, 4))))
    write("wav", "mulaw.wav", riff_wave(fmt_chunk(7, 1, 8000, 8), bytes(range(255, 0, -4))))
    # IMA ADPCM, mono, one block of 64 bytes: 4 header bytes + 60 of nibbles.
    block = 64
    spb = (block - 4) * 2 + 1
    ima = struct.pack("<hBB", 0, 10, 0) + bytes((i * 37) & 0xFF for i in range(block - 4))
    write("wav", "ima_adpcm.wav",
          riff_wave(fmt_chunk(0x11, 1, 22050, 4, block, struct.pack("<H", spb)), ima))
    # MS ADPCM, mono, one block: predictor, delta, two samples, then nibbles.
    coefs = [(256, 0), (512, -256), (0, 0), (192, 64), (240, 0), (460, -208), (392, -232)]
    extra = struct.pack("<HH", (block - 7) * 2 + 2, len(coefs))
    extra += b"".join(struct.pack("<hh", a, b) for a, b in coefs)
    ms = struct.pack("<Bhhh", 1, 16, 100, -100) + bytes((i * 53) & 0xFF for i in range(block - 7))
    write("wav", "ms_adpcm.wav", riff_wave(fmt_chunk(2, 1, 22050, 4, block, extra), ms))
    # 24-bit PCM in the extensible layout: valid bits, channel mask, PCM sub-format.
    guid = struct.pack("<IHH", 1, 0, 0x10) + bytes([0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71])
    ext = struct.pack("<HI", 24, 3) + guid
    pcm24 = b"".join(struct.pack("<i", int(v * 4000000))[:3] * 2 for v in t[:32])
    write("wav", "pcm24_extensible.wav", riff_wave(fmt_chunk(0xFFFE, 2, 22050, 24, 6, ext), pcm24))


def jpegs():
    with open(os.path.join(HERE, "bmp", "gradient.jpg"), "rb") as f:
        jpg = f.read()
    write("bmp", "cut_in_scan.jpg", jpg[: jpg.find(b"\xff\xda") + 20])
    # The frame header (SOF0): FF C0, length, precision, rows, columns.
    frame = jpg.find(b"\xff\xc0") + 5
    write("bmp", "no_width.jpg", jpg[: frame + 2] + b"\0\0" + jpg[frame + 4:])
    write("bmp", "huge_rows.jpg", jpg[:frame] + struct.pack(">H", 60000) + jpg[frame + 2:])


def png(width, height, rgba_rows):
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data)))
    raw = b"".join(b"\0" + row for row in rgba_rows)
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def pngs():
    rows = [b"".join(bytes((x * 60, y * 80, 200, 255 - x * 50)) for x in range(4)) for y in range(3)]
    write("bmp", "rgba.png", png(4, 3, rows))


# ----------------------------------------------------------------- archives

def pak(members):
    """members: (name, plain bytes) in directory order."""
    data = b""
    entries = b""
    for name, plain in members:
        offset = 12 + len(data)
        data += bytes((b + PAK_KEY) & 0xFF for b in plain)
        entries += name.encode("latin-1").ljust(56, b"\0")[:56] + struct.pack("<ii", offset, len(plain))
    return b"PACK" + struct.pack("<ii", 12 + len(data), len(entries)) + data + entries


def with_checksums(members):
    """The members and their checksum list (src/app/pak_checksums.h), as mkassets writes it."""
    lines = b"".join(b"%08x %d %s\n" % (zlib.crc32(plain), len(plain), name.encode("latin-1"))
                     for name, plain in members)
    return members + [("dumm117_checksums", lines)]


def archives():
    with open(os.path.join(HERE, "wav", "pcm8_mono.wav"), "rb") as f:
        wav = f.read()
    with open(os.path.join(HERE, "bmp", "rgb24.bmp"), "rb") as f:
        bmp24 = f.read()
    with open(os.path.join(HERE, "bmp", "gradient.jpg"), "rb") as f:
        jpg = f.read()
    write("pak", "one_sound.pak", pak([("Xounds_CARD_FLIP.WAV", wav)]))
    write("pak", "every_folder.pak", pak([
        ("dumm117", b"placeholder"),
        ("Xounds_CARD_FLIP.WAV", wav),
        ("XntFonts_FONT1.bmp", bmp24),
        ("Xitmaps_CURSOR.bmp", bmp24),
        ("Xoyal_1C.BMP", bmp24),
        ("Xoya2_1C.BMP", bmp24),
        ("Xumbers_NUM_2.bmp", bmp24),
        ("dummy2_padding", b""),
    ]))
    write("pak", "table_picture.pak", pak([
        ("Xitmaps_Back_800x600.jpg", jpg),
        ("Xounds_CARD_FLIP.WAV", wav),
    ]))
    write("pak", "unsafe_names.pak", pak([
        ("Xounds_../escape.wav", wav),
        ("Xitmaps_a/b.bmp", bmp24),
        ("Xoyal_..", bmp24),
        ("Xumbers_", b""),
        ("no_prefix.bmp", bmp24),
        ("Xounds_CARD_FLIP.WAV", wav),
    ]))
    write("pak", "checksummed.pak", pak(with_checksums([
        ("Xounds_CARD_FLIP.WAV", wav),
        ("Xitmaps_CURSOR.bmp", bmp24),
        ("Xoyal_1C.BMP", bmp24),
    ])))
    write("pak", "stray_placeholder.pak", pak([
        ("Xounds_CARD_FLIP.WAV", wav),
        ("dummy_stop", b"x"),
        ("Xitmaps_CURSOR.bmp", bmp24),
    ]))


if __name__ == "__main__":
    bitmaps()
    jpegs()
    pngs()
    sounds()
    archives()
