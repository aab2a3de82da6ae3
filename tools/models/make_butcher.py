#!/usr/bin/python3
"""Makes the Butcher's body, assets/models/butcher.glb: a man from Debian's sweethome3d-furniture
(Reallusion's CC-BY male01) recoloured into a butcher's dirty clothes, with an apron made here,
skinned to the skeleton the game animates (content/ButcherFigure.cpp builds its joints from the
nodes of this file) with weights computed from the distance to the bones.

    tools/models/make_butcher.py [OUT_DIR]    (default: assets/)

Needs (only here): sweethome3d-furniture, python3-numpy, python3-pil. Deterministic: a re-run
writes the same bytes (the furniture import's --check covers this file too).

Frames: the figure stands on y = 0 facing +z, 2.0 m tall. The skeleton below is in the game's
frame (+x to his right); the file is written in glTF's (+x to his left), mirrored on x.
"""
import io
import math
import os
import struct
import sys
import zipfile

import numpy as np
from PIL import Image, ImageDraw

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import glb  # noqa: E402

CATALOG = "/usr/share/sweethome3d/furniture/Reallusion.sh3f"
FOLDER = "reallusion/male01/"
HEIGHT = 2.0

# Joints: name → (parent, position at rest in the model's space, game frame). "Body" stands where
# the animation clips key it (1.02 m); the rest are fitted to this body.
JOINTS = {
    "Body": (None, (0.0, 1.02, 0.0)),
    "ShoulderL": ("Body", (-0.2, 1.58, 0.0)),
    "ShoulderR": ("Body", (0.2, 1.58, 0.0)),
    "ElbowR": ("ShoulderR", (0.265, 1.29, 0.0)),
    "Hand": ("ElbowR", (0.285, 1.04, 0.02)),
    "HipL": (None, (-0.1, 1.0, 0.0)),
    "KneeL": ("HipL", (-0.15, 0.55, 0.01)),
    "HipR": (None, (0.1, 1.0, 0.0)),
    "KneeR": ("HipR", (0.15, 0.55, 0.01)),
}
# The bones as segments a vertex is measured against: joint → where the bone ends.
BONE_ENDS = {
    "Body": (0.03, 1.7, 0.0),
    "ShoulderL": (-0.29, 0.88, 0.02),
    "ShoulderR": (0.265, 1.29, 0.0),
    "ElbowR": (0.285, 1.04, 0.02),
    "Hand": (0.285, 0.88, 0.03),
    "HipL": (-0.15, 0.55, 0.01),
    "KneeL": (-0.2, 0.05, 0.0),
    "HipR": (0.15, 0.55, 0.01),
    "KneeR": (0.2, 0.05, 0.0),
}
ORDER = list(JOINTS)

# The source's groups as the Butcher's parts: part → (groups, material).
PARTS = {
    "Shirt": ["1"],
    "Hands": ["7", "9"],
    "Trousers": ["4"],
    "Boots": ["5", "6"],
    "Face": ["2"],
    "Hair": [str(g) for g in range(10, 27)],
    "Cap": ["27"],
}
# How each part is recoloured: a tint over the source's brightness (sRGB 0..255), and how much
# of the source's own colour is kept.
TINTS = {
    "Shirt": ((226, 216, 198), 0.0),
    "Hands": ((200, 150, 128), 0.6),
    "Trousers": ((52, 46, 40), 0.0),
    "Boots": ((40, 32, 26), 0.0),
    "Face": ((196, 150, 126), 0.75),
    "Hair": ((40, 34, 30), 0.3),
    "Cap": ((58, 50, 44), 0.0),
}
# The shirt's texture is light so that a skin's colour shows on it; its material darkens it back to
# the Butcher's own dirty brown (this colour over the tint, in linear light, at the texture's mean).
SHIRT_WORN = (92, 84, 72)


def srgb_to_linear(v):
    return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4


def worn_factor(part):
    if part != "Shirt":
        return (1.0, 1.0, 1.0, 1.0)
    tint = TINTS["Shirt"][0]
    return tuple(round(srgb_to_linear(0.5 * w / 255) / srgb_to_linear(0.5 * t / 255), 4)
                 for w, t in zip(SHIRT_WORN, tint)) + (1.0,)


# ---- the source ---------------------------------------------------------------------------------------

def read_source():
    with zipfile.ZipFile(CATALOG) as z:
        obj = z.read(FOLDER + "male01.obj").decode("latin-1")
        images = {n[len(FOLDER):]: z.read(n) for n in z.namelist() if n.startswith(FOLDER) and n.endswith(".jpg")}
    v, vt, vn, faces = [], [], [], []
    group, material = None, None
    for line in obj.splitlines():
        p = line.split()
        if not p:
            continue
        if p[0] == "v":
            v.append([float(x) for x in p[1:4]])
        elif p[0] == "vt":
            vt.append([float(x) for x in p[1:3]])
        elif p[0] == "vn":
            vn.append([float(x) for x in p[1:4]])
        elif p[0] == "g":
            group = p[1]
        elif p[0] == "usemtl":
            material = p[1]
        elif p[0] == "f" and len(p) >= 4:
            corners = [tuple(int(r) - 1 if r else -1 for r in (c.split("/") + ["", ""])[:3]) for c in p[1:]]
            # Wound the other way round: the game frame below is the source's mirror image.
            for k in range(1, len(corners) - 1):
                faces.append((group, material, (corners[0], corners[k + 1], corners[k])))
    v = np.array(v)
    lo, hi = v.min(axis=0), v.max(axis=0)
    scale = HEIGHT / (hi[1] - lo[1])
    centre = np.array([(lo[0] + hi[0]) / 2.0, lo[1], (lo[2] + hi[2]) / 2.0])
    # Game frame: +x to his right, which is the source's -x (it faces +z, right-handed).
    game = (v - centre) * scale * np.array([-1.0, 1.0, 1.0])
    normals = np.array(vn) * np.array([-1.0, 1.0, 1.0])
    return game, np.array(vt), normals, faces, images


# ---- skinning -----------------------------------------------------------------------------------------

def segment_distance(points, a, b):
    a, b = np.asarray(a), np.asarray(b)
    ab = b - a
    t = np.clip(((points - a) @ ab) / max(ab @ ab, 1e-12), 0.0, 1.0)
    return np.linalg.norm(points - (a + t[:, None] * ab), axis=1)


def candidates(p, part):
    """The bones a vertex may follow: those of the limb it belongs to, so that a hand hanging by
    the thigh never follows the leg."""
    x, y = p[0], p[1]
    if part in ("Face", "Hair", "Cap"):
        return ["Body"]
    if part == "Hands":
        return ["Hand", "ElbowR"] if x > 0.12 else ["ShoulderL"]
    if part in ("Trousers", "Boots", "Apron"):
        side = "R" if x > 0 else "L"
        if y > 0.95:
            return ["Body", "Hip" + side]
        return ["Hip" + side, "Knee" + side] + (["Body"] if part == "Apron" else [])
    # The shirt: arms out to the sides below the shoulders, the trunk in between.
    if abs(x) > 0.17 and y < 1.56:
        return ["ShoulderR", "ElbowR", "Hand"] if x > 0 else ["ShoulderL"]
    if abs(x) > 0.12 and y >= 1.45:
        return ["Body", "ShoulderR" if x > 0 else "ShoulderL"]
    return ["Body"] if y > 0.95 else ["Body", "HipR" if x > 0 else "HipL"]


def weights_for(points, parts):
    distance = {name: segment_distance(points, JOINTS[name][1], BONE_ENDS[name]) for name in ORDER}
    joints = np.zeros((len(points), 4), dtype=np.uint8)
    weights = np.zeros((len(points), 4), dtype=np.float32)
    for i, p in enumerate(points):
        names = candidates(p, parts[i])
        w = np.array([1.0 / max(distance[n][i], 0.01) ** 4 for n in names])
        order = np.argsort(-w, kind="stable")[:4]
        w = w[order] / w[order].sum()
        # Small shares only smudge: drop them and weigh the rest again.
        keep = w >= 0.05
        w = np.where(keep, w, 0.0)
        w /= w.sum()
        for k, o in enumerate(order):
            joints[i, k] = ORDER.index(names[o])
            weights[i, k] = w[k]
    return joints, weights


# ---- textures ------------------------------------------------------------------------------------------

def recolour(atlas, mask, tint, keep):
    """The masked pixels as the tint over their own brightness, keeping `keep` of their colour."""
    a = np.asarray(atlas, dtype=np.float64) / 255.0
    lum = a.mean(axis=-1, keepdims=True)
    tinted = np.clip(lum / max(lum[mask].mean(), 1e-3) * 0.5, 0.0, 1.6) * (np.array(tint) / 255.0)
    out = a * keep + tinted * (1.0 - keep)
    a[mask] = out[mask]
    return a


def grime(rng, size, strength):
    field = np.fft.irfft2(np.fft.rfft2(rng.standard_normal(size)) *
                          np.exp(-2 * np.pi ** 2 * ((np.fft.rfftfreq(size[1])[None, :] * 12) ** 2 +
                                                    (np.fft.fftfreq(size[0])[:, None] * 12) ** 2)), s=size)
    field = (field - field.mean()) / (field.std() + 1e-9)
    return 1.0 - strength * np.clip(field, 0.0, 2.0) / 2.0


def part_mask(size, uv_triangles):
    img = Image.new("L", size, 0)
    draw = ImageDraw.Draw(img)
    w, h = size
    for tri in uv_triangles:
        draw.polygon([(u * w, (1.0 - v) * h) for u, v in tri], fill=255)
    return np.asarray(img) > 0


def apron_texture(rng, size=256):
    """Stained canvas: off-white weave, grey wear, dried blood down the front."""
    v, u = np.mgrid[0:size, 0:size] / float(size)
    weave = 0.92 + 0.05 * np.sin(u * size * np.pi) * np.sin(v * size * np.pi)
    base = np.stack([weave * 0.78, weave * 0.74, weave * 0.66], axis=-1)
    base *= grime(rng, (size, size), 0.25)[..., None]
    blood = np.zeros((size, size))
    for _ in range(7):
        cu, cv, r = 0.2 + 0.6 * rng.random(), 0.15 + 0.7 * rng.random(), 0.05 + 0.08 * rng.random()
        d = np.sqrt(((u - cu) / r) ** 2 + ((v - cv) / (r * 1.6)) ** 2)
        blood = np.maximum(blood, np.clip(1.2 - d, 0.0, 1.0) * (0.6 + 0.4 * rng.random()))
        # A run downwards from the stain.
        run = np.exp(-((u - cu) / (r * 0.15)) ** 2) * (v > cv) * (v < cv + 0.3 * rng.random())
        blood = np.maximum(blood, run * 0.8)
    red = np.array([0.32, 0.04, 0.03])
    out = base * (1.0 - blood[..., None]) + red * blood[..., None]
    return Image.fromarray((np.clip(out, 0, 1) * 255 + 0.5).astype(np.uint8))


# ---- the apron -----------------------------------------------------------------------------------------

def apron(body_points):
    """A sheet over the front of the body from the chest to the knees, 2 cm off its surface."""
    cols, rows = 9, 14
    top, bottom = 1.47, 0.58
    positions, uvs = [], []
    front = body_points[body_points[:, 2] > 0.0]
    for r in range(rows + 1):
        t = r / rows
        y = top + (bottom - top) * t
        half = 0.17 + 0.09 * min(1.0, t * 1.6)
        for c in range(cols + 1):
            s = c / cols
            x = -half + 2.0 * half * s
            near = front[(np.abs(front[:, 0] - x) < 0.05) & (np.abs(front[:, 1] - y) < 0.05)]
            z = (near[:, 2].max() if len(near) else 0.12) + 0.02
            positions.append((x, y, z))
            uvs.append((s, t))
    positions = np.array(positions)
    # Below the belly the cloth hangs straight rather than wrapping the thighs.
    for r in range(rows + 1):
        row = slice(r * (cols + 1), (r + 1) * (cols + 1))
        if positions[row][0, 1] < 0.95:
            positions[row, 2] = np.maximum(positions[row, 2], positions[row, 2].max() - 0.03)
    faces = []
    for r in range(rows):
        for c in range(cols):
            a = r * (cols + 1) + c
            b, d, e = a + 1, a + cols + 1, a + cols + 2
            faces += [(a, d, b), (b, d, e)]
    return positions, np.array(uvs), np.array(faces)


def face_normals_smooth(positions, faces):
    n = np.zeros_like(positions)
    for a, b, c in faces:
        f = np.cross(positions[b] - positions[a], positions[c] - positions[a])
        n[[a, b, c]] += f
    return n / np.maximum(np.linalg.norm(n, axis=1, keepdims=True), 1e-12)


# ---- writing ---------------------------------------------------------------------------------------------

class Writer:
    def __init__(self):
        self.doc = {"asset": {"version": "2.0", "generator": "Five Locks Butcher (tools/models/make_butcher.py)"},
                    "scene": 0, "scenes": [{"nodes": []}], "nodes": [], "meshes": [], "materials": [],
                    "textures": [], "images": [], "samplers": [{"wrapS": 10497, "wrapT": 10497}],
                    "accessors": [], "bufferViews": [], "buffers": [{"byteLength": 0}], "skins": []}
        self.bin = bytearray()

    def accessor(self, array, kind, component, target=None, minmax=False):
        data = np.ascontiguousarray(array)
        self.bin += b"\0" * (-len(self.bin) % 4)
        view = {"buffer": 0, "byteOffset": len(self.bin), "byteLength": data.nbytes}
        if target:
            view["target"] = target
        self.bin += data.tobytes()
        self.doc["bufferViews"].append(view)
        acc = {"bufferView": len(self.doc["bufferViews"]) - 1, "componentType": component,
               "count": int(len(data)), "type": kind}
        if minmax:
            acc["min"] = [float(x) for x in data.min(axis=0)]
            acc["max"] = [float(x) for x in data.max(axis=0)]
        self.doc["accessors"].append(acc)
        return len(self.doc["accessors"]) - 1

    def material(self, name, texture_uri, color=(1.0, 1.0, 1.0, 1.0), roughness=0.9):
        self.doc["images"].append({"uri": texture_uri})
        self.doc["textures"].append({"sampler": 0, "source": len(self.doc["images"]) - 1})
        self.doc["materials"].append({"name": name, "pbrMetallicRoughness": {
            "baseColorFactor": list(color), "baseColorTexture": {"index": len(self.doc["textures"]) - 1},
            "metallicFactor": 0.0, "roughnessFactor": roughness}})
        return len(self.doc["materials"]) - 1


# Where the face's texture has the pupils (u, v with v from the image's bottom, as the source's uvs).
FACE_PUPILS = ((0.404, 0.690), (0.604, 0.691))


def surface_at(tris, v, vt, uv):
    """The point of the surface made of `tris` whose texture coordinate is `uv`."""
    for tri in tris:
        (ax, ay), (bx, by), (cx, cy) = (vt[c[1]] for c in tri)
        det = (by - cy) * (ax - cx) + (cx - bx) * (ay - cy)
        if abs(det) < 1e-12:
            continue
        wa = ((by - cy) * (uv[0] - cx) + (cx - bx) * (uv[1] - cy)) / det
        wb = ((cy - ay) * (uv[0] - cx) + (ax - cx) * (uv[1] - cy)) / det
        wc = 1.0 - wa - wb
        if min(wa, wb, wc) >= -1e-9:
            return wa * np.array(v[tri[0][0]]) + wb * np.array(v[tri[1][0]]) + wc * np.array(v[tri[2][0]])
    raise SystemExit("make_butcher: no face triangle holds the texture's eye at %s" % (uv,))


def mirror(p):
    return (-p[0], p[1], p[2])


def build(out):
    rng = np.random.default_rng(7)
    v, vt, vn, faces, images = read_source()
    atlas = Image.open(io.BytesIO(images["male01_1.jpg"])).convert("RGB")
    textures = {"Face": Image.open(io.BytesIO(images["male01_2.jpg"])).convert("RGB"),
                "Hair": Image.open(io.BytesIO(images["male01_10.jpg"])).convert("RGB").resize((64, 64), Image.LANCZOS),
                "Cap": Image.open(io.BytesIO(images["male01_27.jpg"])).convert("RGB").resize((128, 128), Image.LANCZOS)}
    part_of_group = {g: part for part, groups in PARTS.items() for g in groups}

    # One vertex per distinct (position, uv, normal) corner, per part.
    parts = {}
    for group, _, corners in faces:
        part = part_of_group.get(group)
        if part is None:
            continue
        parts.setdefault(part, []).append(corners)

    # The atlas recoloured part by part over the uv triangles each covers.
    atlas_px = np.asarray(atlas, dtype=np.float64) / 255.0
    for part in ("Shirt", "Hands", "Trousers", "Boots"):
        mask = part_mask(atlas.size, [[vt[c[1]] for c in tri] for tri in parts[part]])
        tint, keep = TINTS[part]
        atlas_px = np.where(mask[..., None], recolour(atlas, mask, tint, keep), atlas_px)
        atlas = Image.fromarray((np.clip(atlas_px, 0, 1) * 255 + 0.5).astype(np.uint8))
    atlas_px = atlas_px * grime(rng, atlas_px.shape[:2], 0.35)[..., None]
    atlas = Image.fromarray((np.clip(atlas_px, 0, 1) * 255 + 0.5).astype(np.uint8)).resize((256, 256), Image.LANCZOS)
    for part in ("Face", "Hair", "Cap"):
        img = textures[part]
        tint, keep = TINTS[part]
        px = recolour(img, np.ones(img.size[::-1], dtype=bool), tint, keep)
        textures[part] = Image.fromarray((np.clip(px, 0, 1) * 255 + 0.5).astype(np.uint8)).resize(
            (min(img.width, 256), min(img.height, 256)), Image.LANCZOS)

    tex_dir = os.path.join(out, "models", "textures")
    os.makedirs(tex_dir, exist_ok=True)
    files = {"atlas": "butcher_clothes.png", "Face": "butcher_face.png", "Hair": "butcher_hair.png",
             "Cap": "butcher_cap.png", "Apron": "butcher_apron.png"}
    atlas.save(os.path.join(tex_dir, files["atlas"]), optimize=True)
    for part in ("Face", "Hair", "Cap"):
        textures[part].save(os.path.join(tex_dir, files[part]), optimize=True)
    apron_texture(rng).save(os.path.join(tex_dir, files["Apron"]), optimize=True)

    # The eyes: the points of the face where its texture has the pupils, a little inside.
    pupils = [surface_at(parts["Face"], v, vt, uv) for uv in FACE_PUPILS]
    left, right = sorted(pupils, key=lambda p: p[0])
    eyes = {"EyeL": left - np.array([0.0, 0.0, 0.004]), "EyeR": right - np.array([0.0, 0.0, 0.004])}

    w = Writer()
    # Joints as nodes, parents first, positions local to their parents; glTF's frame.
    node_of = {}
    for name in ORDER:
        parent, at = JOINTS[name]
        local = np.array(at) - (np.array(JOINTS[parent][1]) if parent else 0.0)
        w.doc["nodes"].append({"name": name, "translation": [float(x) for x in mirror(local)]})
        node_of[name] = len(w.doc["nodes"]) - 1
        if parent:
            w.doc["nodes"][node_of[parent]].setdefault("children", []).append(node_of[name])
        else:
            w.doc["scenes"][0]["nodes"].append(node_of[name])
    for name, at in eyes.items():
        local = at - np.array(JOINTS["Body"][1])
        w.doc["nodes"].append({"name": name, "translation": [float(x) for x in mirror(local)]})
        w.doc["nodes"][node_of["Body"]].setdefault("children", []).append(len(w.doc["nodes"]) - 1)
    ibm = []
    for name in ORDER:
        m = np.eye(4)
        m[:3, 3] = [-c for c in mirror(JOINTS[name][1])]
        ibm.append(m.T.reshape(-1))  # column-major
    w.doc["skins"].append({"name": "ButcherSkin", "joints": [node_of[n] for n in ORDER],
                           "inverseBindMatrices": w.accessor(np.array(ibm, dtype=np.float32), "MAT4", 5126)})

    primitives = []
    body_points = []
    for part, tris in parts.items():
        keys, index = {}, []
        for tri in tris:
            for c in tri:
                if c not in keys:
                    keys[c] = len(keys)
                index.append(keys[c])
        corners = list(keys)
        pos = np.array([v[c[0]] for c in corners])
        body_points.append(pos)
        uv = np.array([vt[c[1]] if c[1] >= 0 else (0.0, 0.0) for c in corners])
        nor = np.array([vn[c[2]] if c[2] >= 0 else (0.0, 1.0, 0.0) for c in corners])
        primitives.append((part, pos, uv, nor, np.array(index).reshape(-1, 3)))
    apos, auv, afaces = apron(np.concatenate(body_points))
    primitives.append(("Apron", apos, auv, face_normals_smooth(apos, afaces), afaces))

    materials = {}
    for part, _, _, _, _ in primitives:
        uri = "textures/" + files.get(part, files["atlas"])
        materials[part] = w.material(part, uri, worn_factor(part), roughness=0.6 if part in ("Boots", "Apron") else 0.9)

    mesh = {"name": "ButcherBody", "primitives": []}
    for part, pos, uv, nor, tris in primitives:
        joints, weights = weights_for(pos, [part] * len(pos))
        gl_pos = (pos * np.array([-1.0, 1.0, 1.0])).astype(np.float32)
        gl_nor = (nor * np.array([-1.0, 1.0, 1.0])).astype(np.float32)
        gl_nor /= np.maximum(np.linalg.norm(gl_nor, axis=1, keepdims=True), 1e-12)
        # glTF puts v = 0 at the image's top; the source counted from its bottom.
        gl_uv = np.stack([uv[:, 0], 1.0 - uv[:, 1]], axis=1).astype(np.float32)
        # The mirror turned the triangles over: turn them back.
        gl_tris = tris[:, [0, 2, 1]].astype(np.uint16).reshape(-1)
        mesh["primitives"].append({
            "attributes": {"POSITION": w.accessor(gl_pos, "VEC3", 5126, 34962, minmax=True),
                           "NORMAL": w.accessor(gl_nor, "VEC3", 5126, 34962),
                           "TEXCOORD_0": w.accessor(gl_uv, "VEC2", 5126, 34962),
                           "JOINTS_0": w.accessor(joints, "VEC4", 5121, 34962),
                           "WEIGHTS_0": w.accessor(weights.astype(np.float32), "VEC4", 5126, 34962)},
            "indices": w.accessor(gl_tris, "SCALAR", 5123, 34963),
            "material": materials[part], "mode": 4})
    w.doc["meshes"].append(mesh)
    w.doc["nodes"].append({"name": "ButcherBody", "mesh": 0, "skin": 0})
    w.doc["scenes"][0]["nodes"].append(len(w.doc["nodes"]) - 1)
    glb.write(os.path.join(out, "models", "butcher.glb"), w.doc, bytes(w.bin))


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    out = argv[1] if len(argv) > 1 else os.path.normpath(os.path.join(here, "..", "..", "assets"))
    if not os.path.exists(CATALOG):
        print("make_butcher: sweethome3d-furniture is not installed", file=sys.stderr)
        return 2
    build(out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
