#!/usr/bin/python3
"""Makes models/statue_weeping.glb: the weeping stone woman who stands in the dark corners of the
house (the fear statues). A stepped plinth; a long robe falling in folds to the plinth, narrow at
the waist, the body bent a little forward; a veil over the bowed head, open at the face; both
arms raised, the hands pressed to the face. One mesh of one plain stone material (a level gives it
its own stone). Metres, +Y up, facing +Z; the output is the same for every run.

Usage: tools/models/make_statue.py [ASSETS_DIR]   (default: assets); import_furniture.py runs it
too, with the rest of the models.
"""
import math
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import glb  # noqa: E402

NAME = "statue_weeping"
AROUND = 36  # segments around the robe and the veil


class Part:
    """Vertices (position, uv) and triangles, with normals smoothed over shared positions."""

    def __init__(self):
        self.points, self.uvs, self.faces = [], [], []

    def add(self, p, uv):
        self.points.append(tuple(p))
        self.uvs.append(tuple(uv))
        return len(self.points) - 1

    def face(self, a, b, c, outside):
        """A triangle, wound counter-clockwise seen from `outside` (a point it faces away from)."""
        pa, pb, pc = self.points[a], self.points[b], self.points[c]
        n = cross(sub(pb, pa), sub(pc, pa))
        centre = [(pa[i] + pb[i] + pc[i]) / 3 for i in range(3)]
        if dot(n, sub(centre, outside)) < 0:
            b, c = c, b
        self.faces.append((a, b, c))

    def grid(self, rows, closed, centre_of):
        """Quads between consecutive rows of vertex indices; `centre_of(i)` is inside row i."""
        for i in range(len(rows) - 1):
            r0, r1 = rows[i], rows[i + 1]
            n = len(r0) if closed else len(r0) - 1
            for j in range(n):
                k = (j + 1) % len(r0)
                inside = centre_of(i)
                self.face(r0[j], r0[k], r1[k], inside)
                self.face(r0[j], r1[k], r1[j], inside)


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def lerp(a, b, t):
    return a + (b - a) * t


def profile_at(profile, y):
    for (y0, *r0), (y1, *r1) in zip(profile, profile[1:]):
        if y0 <= y <= y1:
            t = (y - y0) / (y1 - y0)
            return [lerp(a, b, t) for a, b in zip(r0, r1)]
    return profile[-1][1:]


def pitch(p, degrees, pivot):
    """Turns a point about the x axis through `pivot` (positive: the top goes forward, to +z)."""
    a = math.radians(degrees)
    y, z = p[1] - pivot[1], p[2] - pivot[2]
    return (p[0], pivot[1] + y * math.cos(a) - z * math.sin(a), pivot[2] + y * math.sin(a) + z * math.cos(a))


def box(part, lo, hi):
    c = [(lo[i] + hi[i]) / 2 for i in range(3)]
    for axis in range(3):
        for side in (lo[axis], hi[axis]):
            u, v = [i for i in range(3) if i != axis]
            corners = []
            for a, b in ((0, 0), (1, 0), (1, 1), (0, 1)):
                p = [0, 0, 0]
                p[axis] = side
                p[u] = (lo[u], hi[u])[a]
                p[v] = (lo[v], hi[v])[b]
                corners.append(part.add(p, (p[u] * 2, p[v] * 2)))
            part.face(corners[0], corners[1], corners[2], c)
            part.face(corners[0], corners[2], corners[3], c)


def lean(y):
    """How far forward the body bends at height y: nothing at the hem, most at the neck."""
    t = max(0.0, (y - 0.5) / 1.05)
    return 0.07 * t * t


# Height, half-width (x), half-depth (z) of the robe, hem to neck.
ROBE = [
    (0.20, 0.31, 0.29), (0.30, 0.29, 0.27), (0.55, 0.25, 0.22), (0.80, 0.21, 0.18), (0.98, 0.18, 0.15),
    (1.08, 0.172, 0.14), (1.20, 0.185, 0.15), (1.32, 0.205, 0.155), (1.41, 0.215, 0.14), (1.47, 0.19, 0.12),
    (1.51, 0.12, 0.09), (1.545, 0.06, 0.058), (1.56, 0.05, 0.05),
]


def robe(part):
    rows, centres = [], []
    steps = 44
    for i in range(steps + 1):
        y = lerp(ROBE[0][0], ROBE[-1][0], i / steps)
        rx, rz = profile_at(ROBE, y)
        # Deep folds below the waist, fading out over the chest.
        fold = 0.07 * max(0.0, min(1.0, (1.05 - y) / 0.55))
        row = []
        for j in range(AROUND):
            a = 2 * math.pi * j / AROUND
            f = 1 + fold * math.cos(7 * a) + fold * 0.4 * math.cos(11 * a + 1.3)
            p = (rx * f * math.sin(a), y, rz * f * math.cos(a) + lean(y))
            row.append(part.add(p, (j / AROUND * 3, y * 2)))
        rows.append(row)
        centres.append((0, y, lean(y)))
    part.grid(rows, True, lambda i: centres[i])


HEAD_CENTRE = (0.0, 1.645, 0.085)
HEAD_BOW = 28  # degrees the head is bent forward


def ellipsoid(part, centre, radii, bow=0.0, rings=10, around=16):
    rows = []
    for i in range(1, rings):
        t = math.pi * i / rings
        row = []
        for j in range(around):
            a = 2 * math.pi * j / around
            p = (centre[0] + radii[0] * math.sin(t) * math.sin(a), centre[1] + radii[1] * math.cos(t),
                 centre[2] + radii[2] * math.sin(t) * math.cos(a))
            row.append(part.add(pitch(p, bow, centre), (j / around, i / rings)))
        rows.append(row)
    top = part.add(pitch((centre[0], centre[1] + radii[1], centre[2]), bow, centre), (0.5, 0))
    bottom = part.add(pitch((centre[0], centre[1] - radii[1], centre[2]), bow, centre), (0.5, 1))
    part.grid(rows, True, lambda i: centre)
    for j in range(around):
        k = (j + 1) % around
        part.face(top, rows[0][j], rows[0][k], centre)
        part.face(bottom, rows[-1][k], rows[-1][j], centre)


# The veil: height above the head's centre, radius around it, before the head bows.
VEIL = [(0.135, 0.0), (0.125, 0.05), (0.09, 0.1), (0.03, 0.118), (-0.05, 0.125), (-0.13, 0.15), (-0.2, 0.2)]
VEIL_OPEN = math.radians(55)  # half the opening at the face
VEIL_THICKNESS = 0.012


def veil(part):
    c = HEAD_CENTRE
    for side in (1, -1):  # the outside, then the inside facing the head
        rows, centres = [], []
        for i, (h, r) in enumerate(VEIL):
            r = r + (0 if side > 0 else -VEIL_THICKNESS)
            h = h + (0 if side > 0 else -VEIL_THICKNESS * (i == 0))
            row = []
            for j in range(AROUND + 1):
                a = VEIL_OPEN + (2 * math.pi - 2 * VEIL_OPEN) * j / AROUND
                drape = 1 + 0.05 * math.cos(6 * a) * min(1.0, i / 4)
                p = (c[0] + r * drape * math.sin(a), c[1] + h, c[2] + r * drape * math.cos(a))
                row.append(part.add(pitch(p, HEAD_BOW, c), (j / AROUND * 2, i / len(VEIL))))
            rows.append(row)
            centres.append(pitch((c[0], c[1] + h, c[2]), HEAD_BOW, c))
        if side > 0:
            part.grid(rows, False, lambda i: centres[i])
        else:
            # Seen from inside: faces wound towards the axis. A point far out along the row's own
            # radius is "outside" of the inner surface's back.
            for i in range(len(rows) - 1):
                for j in range(AROUND):
                    a, b, cc, d = rows[i][j], rows[i][j + 1], rows[i + 1][j + 1], rows[i + 1][j]
                    mid = part.points[a]
                    far = (2 * mid[0] - centres[i][0], 2 * mid[1] - centres[i][1], 2 * mid[2] - centres[i][2])
                    part.face(a, b, cc, far)
                    part.face(a, cc, d, far)
    # The veil's edge at the face, closing the gap between its two surfaces.
    n = len(VEIL)
    first = len(part.points) - 2 * n * (AROUND + 1)
    outer = lambda i, j: first + i * (AROUND + 1) + j  # noqa: E731
    inner = lambda i, j: first + (n + i) * (AROUND + 1) + j  # noqa: E731
    for j in (0, AROUND):
        for i in range(n - 1):
            centre = part.points[inner(i, j)]
            a, b, cc, d = outer(i, j), outer(i + 1, j), inner(i + 1, j), inner(i, j)
            # Faces forward across the opening: outside is towards the face.
            front = pitch((c[0], c[1] + VEIL[i][0], c[2] + 0.5), HEAD_BOW, c)
            mid = [(part.points[a][k] + centre[k]) / 2 for k in range(3)]
            away = (2 * mid[0] - front[0], 2 * mid[1] - front[1], 2 * mid[2] - front[2])
            part.face(a, b, cc, away)
            part.face(a, cc, d, away)


def tube(part, path, radii, around=12, steps=8):
    """A sleeve along a polyline (smoothed), its radius going through `radii` at the path's points."""
    samples = []
    for s in range(len(path) - 1):
        for k in range(steps):
            t = k / steps
            samples.append(([lerp(path[s][i], path[s + 1][i], t) for i in range(3)], lerp(radii[s], radii[s + 1], t)))
    samples.append((list(path[-1]), radii[-1]))
    rows = []
    for n, (p, r) in enumerate(samples):
        q = samples[min(n + 1, len(samples) - 1)][0] if n + 1 < len(samples) else p
        o = samples[max(n - 1, 0)][0] if n + 1 >= len(samples) else p
        d = sub(q, o)
        length = math.sqrt(dot(d, d)) or 1.0
        d = (d[0] / length, d[1] / length, d[2] / length)
        side = cross(d, (1.0, 0.0, 0.0))
        if dot(side, side) < 1e-6:
            side = cross(d, (0.0, 0.0, 1.0))
        sl = math.sqrt(dot(side, side))
        side = (side[0] / sl, side[1] / sl, side[2] / sl)
        up = cross(side, d)
        row = []
        for j in range(around):
            a = 2 * math.pi * j / around
            v = [p[i] + r * (math.cos(a) * side[i] + math.sin(a) * up[i]) for i in range(3)]
            row.append(part.add(v, (j / around, n / len(samples))))
        rows.append(row)
    part.grid(rows, True, lambda i: tuple(samples[i][0]))
    # Close both ends: the shoulder's inside the robe, the cuff at the hand.
    for row, (centre, _) in ((rows[0], samples[0]), (rows[-1], samples[-1])):
        mid = part.add(centre, (0.5, 0.5))
        inward = samples[1][0] if row is rows[0] else samples[-2][0]
        for j in range(around):
            part.face(mid, row[j], row[(j + 1) % around], tuple(inward))


def build_parts():
    part = Part()
    # The plinth: a foot, a block, a cap.
    box(part, (-0.4, 0.0, -0.4), (0.4, 0.05, 0.4))
    box(part, (-0.35, 0.05, -0.35), (0.35, 0.17, 0.35))
    box(part, (-0.38, 0.17, -0.38), (0.38, 0.2, 0.38))
    robe(part)
    ellipsoid(part, HEAD_CENTRE, (0.082, 0.1, 0.092), HEAD_BOW)
    veil(part)
    for s in (1, -1):
        shoulder = (s * 0.17, 1.43, lean(1.43) - 0.01)
        elbow = (s * 0.16, 1.2, 0.2)
        wrist = (s * 0.07, 1.5, 0.215)
        tube(part, [shoulder, elbow, wrist], [0.062, 0.056, 0.05])
        # The hand, flat against the face, fingers up.
        ellipsoid(part, (s * 0.042, 1.585, 0.215), (0.032, 0.058, 0.022), -15, rings=8, around=12)
    return part


def normals(part):
    acc = {}
    for a, b, c in part.faces:
        pa, pb, pc = part.points[a], part.points[b], part.points[c]
        n = cross(sub(pb, pa), sub(pc, pa))
        for v in (a, b, c):
            key = tuple(round(x, 5) for x in part.points[v])
            s = acc.setdefault(key, [0.0, 0.0, 0.0])
            for i in range(3):
                s[i] += n[i]
    out = []
    for p in part.points:
        s = acc.get(tuple(round(x, 5) for x in p), [0.0, 1.0, 0.0])
        length = math.sqrt(dot(s, s)) or 1.0
        out.append((s[0] / length, s[1] / length, s[2] / length))
    return out


def smooth_by_surface(part):
    """Normals smoothed only within each face's own surface: the box faces and the veil's two
    sides keep hard edges because they never share a vertex index with a neighbour at an angle."""
    acc = [[0.0, 0.0, 0.0] for _ in part.points]
    for a, b, c in part.faces:
        pa, pb, pc = part.points[a], part.points[b], part.points[c]
        n = cross(sub(pb, pa), sub(pc, pa))
        for v in (a, b, c):
            for i in range(3):
                acc[v][i] += n[i]
    return acc


def build(out):
    part = build_parts()
    # Smooth over shared positions where the surfaces are curved (robe seams, poles), but keep each
    # box face flat and the veil's sides apart: blend by index first, then by position only where
    # the two agree closely.
    own = smooth_by_surface(part)
    shared = normals(part)
    ns = []
    for o, s in zip(own, shared):
        length = math.sqrt(dot(o, o)) or 1.0
        o = (o[0] / length, o[1] / length, o[2] / length)
        ns.append(s if dot(o, s) > 0.8 else o)
    positions = b"".join(struct.pack("<3f", *p) for p in part.points)
    normal_bytes = b"".join(struct.pack("<3f", *n) for n in ns)
    uvs = b"".join(struct.pack("<2f", *uv) for uv in part.uvs)
    indices = b"".join(struct.pack("<3I", *f) for f in part.faces)
    binary = positions + normal_bytes + uvs + indices
    count = len(part.points)
    lo = [min(p[i] for p in part.points) for i in range(3)]
    hi = [max(p[i] for p in part.points) for i in range(3)]
    o1, o2, o3 = len(positions), len(positions) + len(normal_bytes), len(positions) + len(normal_bytes) + len(uvs)
    doc = {
        "asset": {"version": "2.0", "generator": "tools/models/make_statue.py"},
        "scene": 0,
        "scenes": [{"nodes": [0]}],
        "nodes": [{"name": "Statue", "mesh": 0}],
        "meshes": [{"name": "Statue", "primitives": [{
            "attributes": {"POSITION": 0, "NORMAL": 1, "TEXCOORD_0": 2}, "indices": 3, "material": 0}]}],
        "materials": [{"name": "Stone", "pbrMetallicRoughness": {
            "baseColorFactor": [0.32, 0.32, 0.31, 1.0], "metallicFactor": 0.0, "roughnessFactor": 0.9}}],
        "buffers": [{"byteLength": len(binary)}],
        "bufferViews": [
            {"buffer": 0, "byteOffset": 0, "byteLength": len(positions), "target": 34962},
            {"buffer": 0, "byteOffset": o1, "byteLength": len(normal_bytes), "target": 34962},
            {"buffer": 0, "byteOffset": o2, "byteLength": len(uvs), "target": 34962},
            {"buffer": 0, "byteOffset": o3, "byteLength": len(indices), "target": 34963},
        ],
        "accessors": [
            {"bufferView": 0, "componentType": 5126, "count": count, "type": "VEC3",
             "min": [round(v, 6) for v in lo], "max": [round(v, 6) for v in hi]},
            {"bufferView": 1, "componentType": 5126, "count": count, "type": "VEC3"},
            {"bufferView": 2, "componentType": 5126, "count": count, "type": "VEC2"},
            {"bufferView": 3, "componentType": 5125, "count": len(part.faces) * 3, "type": "SCALAR"},
        ],
    }
    os.makedirs(os.path.join(out, "models"), exist_ok=True)
    glb.write(os.path.join(out, "models", NAME + ".glb"), doc, binary)


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    build(argv[1] if len(argv) > 1 else os.path.normpath(os.path.join(here, "..", "..", "assets")))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
