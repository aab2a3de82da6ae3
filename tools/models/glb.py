"""Reading and writing glTF 2.0 binaries (.glb) as a JSON dictionary and one binary buffer."""
import json
import struct

GLB_MAGIC = 0x46546C67
CHUNK_JSON = 0x4E4F534A
CHUNK_BIN = 0x004E4942


def read(path):
    with open(path, "rb") as f:
        data = f.read()
    magic, version, length = struct.unpack_from("<III", data, 0)
    if magic != GLB_MAGIC or version != 2:
        raise ValueError(f"{path}: not a glTF 2 binary")
    offset, doc, binary = 12, None, b""
    while offset < length:
        size, kind = struct.unpack_from("<II", data, offset)
        chunk = data[offset + 8:offset + 8 + size]
        if kind == CHUNK_JSON:
            doc = json.loads(chunk.decode("utf-8"))
        elif kind == CHUNK_BIN:
            binary = bytes(chunk)
        offset += 8 + size
    return doc, binary


def write(path, doc, binary):
    text = json.dumps(doc, separators=(",", ":"), sort_keys=True).encode("utf-8")
    text += b" " * (-len(text) % 4)
    binary = binary + b"\0" * (-len(binary) % 4)
    if doc.get("buffers"):
        doc["buffers"][0]["byteLength"] = len(binary)
        text = json.dumps(doc, separators=(",", ":"), sort_keys=True).encode("utf-8")
        text += b" " * (-len(text) % 4)
    out = struct.pack("<III", GLB_MAGIC, 2, 12 + 8 + len(text) + (8 + len(binary) if binary else 0))
    out += struct.pack("<II", len(text), CHUNK_JSON) + text
    if binary:
        out += struct.pack("<II", len(binary), CHUNK_BIN) + binary
    with open(path, "wb") as f:
        f.write(out)


def repack(doc, binary, drop_views):
    """The buffer without the given buffer views; the others are moved up and renumbered."""
    views = doc.get("bufferViews", [])
    keep = [i for i in range(len(views)) if i not in drop_views]
    renumber = {old: new for new, old in enumerate(keep)}
    out = bytearray()
    new_views = []
    for i in keep:
        v = dict(views[i])
        start = v.get("byteOffset", 0)
        chunk = binary[start:start + v["byteLength"]]
        out += b"\0" * (-len(out) % 4)
        v["byteOffset"] = len(out)
        out += chunk
        new_views.append(v)
    doc["bufferViews"] = new_views
    for a in doc.get("accessors", []):
        if "bufferView" in a:
            a["bufferView"] = renumber[a["bufferView"]]
    for img in doc.get("images", []):
        if "bufferView" in img:
            img["bufferView"] = renumber[img["bufferView"]]
    return doc, bytes(out)
