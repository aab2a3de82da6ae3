"""The size of a glTF binary model, read from its accessors' bounds (no glTF library needed)."""

import json
import struct


def glb_extent(path):
    """(x, y, z) size of the meshes in the .glb file at `path`."""
    data = path.read_bytes()
    length = struct.unpack("<I", data[12:16])[0]
    doc = json.loads(data[20:20 + length])
    lo, hi = [1e9] * 3, [-1e9] * 3
    for mesh in doc["meshes"]:
        for prim in mesh["primitives"]:
            acc = doc["accessors"][prim["attributes"]["POSITION"]]
            for i in range(3):
                lo[i], hi[i] = min(lo[i], acc["min"][i]), max(hi[i], acc["max"][i])
    return [hi[i] - lo[i] for i in range(3)]
