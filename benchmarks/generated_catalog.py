#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Tessaro
# SPDX-License-Identifier: Apache-2.0

# Writes a simulator catalog of COUNT filesets for the window benchmarks, each with its own
# PNG icon of random pixels (incompressible, so the file is about as large as asked for).
#
#   generated_catalog.py PATH COUNT ICON_BYTES [--title-digits N] [--label TEXT] [--with-update]
#
# --with-update adds an OS update not installed (revision 19999): listed first while it is
# not installed, it goes to its place by title (last) once it is.
import argparse, base64, json, os, struct, zlib

parser = argparse.ArgumentParser()
parser.add_argument('path')
parser.add_argument('count', type=int)
parser.add_argument('icon_bytes', type=int)
parser.add_argument('--title-digits', type=int, default=4)
parser.add_argument('--label', default='memory')
parser.add_argument('--with-update', action='store_true')
args = parser.parse_args()

side = max(8, int((args.icon_bytes / 4) ** 0.5))
def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
def png():
    rows = b''.join(b'\0' + os.urandom(side * 4) for _ in range(side))
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', side, side, 8, 6, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(rows, 9)) + chunk(b'IEND', b''))
filesets = []
for i in range(args.count):
    filesets.append({
        "filesetId": 10000 + i, "filesetRevisionId": 20000 + i, "status": "NOT_INSTALLED", "version": 1,
        "package": True, "installability": "Installable", "uninstallability": "Uninstallable",
        "reinstallability": "Reinstallable", "rebootMode": "None",
        "kioskInfo": {"categoryId": 1, "title": "Fileset %0*d" % (args.title_digits, i), "publisher": "Bench Publisher",
                      "version": "1.0.%d" % i, "size": {"value": 1048576, "displayValue": "1 MB"},
                      "description": "<p>Fileset %d of the %s benchmark.</p>" % (i, args.label),
                      "iconData": base64.b64encode(png()).decode()}})
if args.with_update:
    filesets.append({
        "filesetId": 9999, "filesetRevisionId": 19999, "status": "NOT_INSTALLED", "update": True, "version": 1,
        "package": False, "installability": "Installable", "uninstallability": "NotUninstallable",
        "reinstallability": "Reinstallable", "rebootMode": "None",
        "kioskInfo": {"categoryId": 1, "filesetType": "TypeOSUpdate", "title": "Zz System Update",
                      "publisher": "Bench Publisher", "version": "2.0",
                      "iconData": base64.b64encode(png()).decode()}})
json.dump({"device": {"deviceId": "bench", "enrolled": True, "connected": True, "lockedStatus": False,
                      "trackingState": "Tracked"},
           "categories": [{"id": 1, "parentId": 0, "name": "Bench"}],
           "filesets": filesets}, open(args.path, 'w'))
