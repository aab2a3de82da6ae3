#!/usr/bin/python3
"""Imports the house's furniture from Debian's sweethome3d-furniture package into assets/models/.

For each chosen model: its OBJ, MTL and textures are taken from the package's catalog (.sh3f, a
zip), turned and scaled to the catalog's size in metres (centred on x and z, standing on y = 0,
its front towards +z), given normals where it has none (smooth within 50 degrees, creased beyond),
its textures shrunk to at most 256 or 512 pixels; assimp converts it to glTF, gltfpack simplifies
and packs it, and its textures are written beside the .glb under models/textures/ (the game reads
them by path). The Butcher's body is made too (tools/models/make_butcher.py), and the fear statue
(tools/models/make_statue.py). models/SOURCES.md lists every model with its author and licence.

    tools/models/import_furniture.py [OUT_DIR]   write the models (default: assets/)
    tools/models/import_furniture.py --check     make them again in a temporary folder and
                                                 compare with the committed ones (exit 1 if any differ)

Needs (only here): sweethome3d-furniture, assimp-utils, gltfpack, python3-numpy, python3-pil.
Only the catalogs named below are read. Sweet Home 3D's own default catalog is GPL and never used.
"""
import filecmp
import io
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile

import numpy as np
from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import glb  # noqa: E402
import make_butcher  # noqa: E402
import make_statue  # noqa: E402

FURNITURE = "/usr/share/sweethome3d/furniture"

# The catalogs this script may read, with their licences as Debian's copyright file states them.
CATALOGS = {
    "BlendSwap-CC-0": "CC0 1.0",
    "BlendSwap-CC-BY": "CC BY 3.0",
    "Scopia": "CC BY 3.0",
    "KatorLegaz": "CC BY 3.0 US",
    "Reallusion": "CC BY 3.0 US",
}

# name → (catalog, model path in the catalog, triangle budget, largest texture side in pixels)
MODELS = {
    # beds
    "bed_iron": ("Scopia", "/scopia/iron_bed/iron_bed.obj", 4000, 256),
    "bed_wooden": ("BlendSwap-CC-0", "/blendswap-cc-0/bed1/bed1.obj", 3000, 256),
    "bed_child": ("Scopia", "/scopia/children_bed/children_bed.obj", 2500, 256),
    "bed_hospital": ("Scopia", "/scopia/hospital-bed/hospital-bed.obj", 2500, 256),
    "crib": ("BlendSwap-CC-0", "/blendswap-cc-0/babyRockingBed/babyRockingBed.obj", 2000, 256),
    # wardrobes, lockers, cupboards, shelves
    "wardrobe": ("BlendSwap-CC-BY", "/blendswap-cc-by/wardrobe/wardrobe.obj", 2500, 256),
    "wardrobe_wide": ("Scopia", "/scopia/wardrobe1/wardrobe1.obj", 2500, 256),
    "cupboard": ("BlendSwap-CC-0", "/blendswap-cc-0/cupboard/cupboard.obj", 2000, 256),
    "cabinet_high": ("BlendSwap-CC-0", "/blendswap-cc-0/highCabinet/highCabinet.obj", 1500, 256),
    "cabinet_drawers": ("BlendSwap-CC-0", "/blendswap-cc-0/drawersCabinet/drawersCabinet.obj", 1500, 256),
    "bookcase_full": ("KatorLegaz", "/katorlegaz/full-bookcase/full-bookcase.obj", 4000, 512),
    "bookcase": ("BlendSwap-CC-0", "/blendswap-cc-0/bookcase/bookcase.obj", 2000, 256),
    "shelves_utility": ("KatorLegaz", "/katorlegaz/utility-shelving/utility-shelving.obj", 1500, 256),
    "filing_cabinet": ("KatorLegaz", "/katorlegaz/filing-cabinet/filing-cabinet.obj", 1500, 256),
    "safe": ("BlendSwap-CC-BY", "/blendswap-cc-by/sef-kasa/sef-kasa.obj", 2000, 256),
    # tables and desks
    "table_oak": ("BlendSwap-CC-0", "/blendswap-cc-0/oakTable/oakTable.obj", 2500, 256),
    "table_long": ("BlendSwap-CC-0", "/blendswap-cc-0/table/table.obj", 2500, 256),
    "table_cloth": ("BlendSwap-CC-0", "/blendswap-cc-0/tableWithTablecloth/tableWithTablecloth.obj", 2000, 256),
    "table_trestle": ("Scopia", "/scopia/table-on-trestles/table-on-trestles.obj", 1500, 256),
    "desk": ("BlendSwap-CC-0", "/blendswap-cc-0/desk/desk.obj", 2500, 256),
    "desk_wooden": ("Scopia", "/scopia/wooden_table_office/wooden_table_office.obj", 1500, 256),
    "billiard_table": ("BlendSwap-CC-0", "/blendswap-cc-0/poolTable/poolTable.obj", 3000, 256),
    "workbench": ("BlendSwap-CC-BY", "/blendswap-cc-by/workbench/workbench.obj", 3000, 256),
    # seats
    "chair_oak": ("BlendSwap-CC-0", "/blendswap-cc-0/oakChair/oakChair.obj", 1500, 256),
    "chair_antique": ("BlendSwap-CC-0", "/blendswap-cc-0/antiqueChair/antiqueChair.obj", 2000, 256),
    "chair_thonet": ("BlendSwap-CC-0", "/blendswap-cc-0/thonet/thonet.obj", 1500, 256),
    "armchair": ("BlendSwap-CC-0", "/blendswap-cc-0/winchesterArmchair/winchesterArmchair.obj", 2500, 256),
    "sofa": ("BlendSwap-CC-0", "/blendswap-cc-0/winchesterSofa/winchesterSofa.obj", 3000, 256),
    "stool": ("BlendSwap-CC-0", "/blendswap-cc-0/stool2/stool2.obj", 800, 256),
    "piano_bench": ("BlendSwap-CC-0", "/blendswap-cc-0/pianoBench/pianoBench.obj", 800, 256),
    "piano": ("BlendSwap-CC-BY", "/blendswap-cc-by/piano/piano.obj", 3000, 256),
    # doors
    "door": ("Scopia", "/scopia/door/door.obj", 1500, 256),
    "door_panel": ("KatorLegaz", "/katorlegaz/exterior-door-02/exterior-door-02.obj", 1500, 256),
    "door_double": ("Scopia", "/scopia/double_door_2/double_door_2.obj", 2000, 256),
    # lights
    "lamp_desk": ("BlendSwap-CC-0", "/blendswap-cc-0/desklamp/desklamp.obj", 1200, 256),
    "lamp_wall": ("BlendSwap-CC-0", "/blendswap-cc-0/wallLight/wallLight.obj", 1000, 256),
    "lamp_hanging": ("BlendSwap-CC-BY", "/blendswap-cc-by/hangingLight/hangingLight.obj", 1000, 256),
    "lamp_camping": ("BlendSwap-CC-BY", "/blendswap-cc-by/campingLamp/campingLamp.obj", 1200, 256),
    "candle": ("Scopia", "/scopia/candle/candle.obj", 600, 256),
    "flashlight": ("KatorLegaz", "/katorlegaz/flashlight/flashlight.obj", 600, 256),
    # clocks
    "clock_cuckoo": ("BlendSwap-CC-0", "/blendswap-cc-0/cuckooClock/cuckooClock.obj", 1500, 256),
    "clock_small": ("BlendSwap-CC-BY", "/blendswap-cc-by/clock/clock.obj", 600, 256),
    # kitchen
    "stove": ("BlendSwap-CC-BY", "/blendswap-cc-by/largeStove/largeStove.obj", 2500, 256),
    "oven": ("BlendSwap-CC-0", "/blendswap-cc-0/oven/oven.obj", 1500, 256),
    "sink": ("BlendSwap-CC-BY", "/blendswap-cc-by/kitchenSink/kitchenSink.obj", 2000, 256),
    "kitchen_cabinet": ("BlendSwap-CC-BY", "/blendswap-cc-by/kitchenLowerCabinet/kitchenLowerCabinet.obj", 1500, 256),
    "kitchen_knife": ("BlendSwap-CC-BY", "/blendswap-cc-by/kitchenKnife/kitchenKnife.obj", 400, 256),
    "chopping_board": ("BlendSwap-CC-BY", "/blendswap-cc-by/choppingBoard/choppingBoard.obj", 400, 256),
    "pan": ("BlendSwap-CC-BY", "/blendswap-cc-by/largePan/largePan.obj", 800, 256),
    "knife_stand": ("BlendSwap-CC-0", "/blendswap-cc-0/knifeStandSwap/knifeStandSwap.obj", 800, 256),
    # boxes and barrels
    "barrel": ("BlendSwap-CC-0", "/blendswap-cc-0/barrel/barrel.obj", 1500, 256),
    "crate": ("BlendSwap-CC-0", "/blendswap-cc-0/crate/crate.obj", 600, 256),
    "box_wooden": ("BlendSwap-CC-0", "/blendswap-cc-0/box/box.obj", 800, 256),
    "box_ammo": ("BlendSwap-CC-0", "/blendswap-cc-0/ammoBox/ammoBox.obj", 800, 256),
    "chest": ("BlendSwap-CC-BY", "/blendswap-cc-by/chest/chest.obj", 1500, 256),
    "trunk": ("KatorLegaz", "/katorlegaz/trunk-large/trunk-large.obj", 1500, 256),
    "cardboard_box": ("Scopia", "/scopia/cardboard-box/cardboard-box.obj", 400, 256),
    "pallet": ("BlendSwap-CC-0", "/blendswap-cc-0/pallet/pallet.obj", 600, 256),
    # the rest of an old house
    "bath": ("BlendSwap-CC-BY", "/blendswap-cc-by/bath_jay_hardy/bath_jay_hardy.obj", 2000, 256),
    "toilet": ("BlendSwap-CC-0", "/blendswap-cc-0/toiletsUnit/toiletsUnit.obj", 1500, 256),
    "washbasin": ("BlendSwap-CC-0", "/blendswap-cc-0/washbasin/washbasin.obj", 1500, 256),
    "washing_machine": ("BlendSwap-CC-BY", "/blendswap-cc-by/washing_machine/washing_machine.obj", 1500, 256),
    "radiator": ("BlendSwap-CC-0", "/blendswap-cc-0/radiator3/radiator3.obj", 1500, 256),
    "rug": ("KatorLegaz", "/katorlegaz/oriental-rug/oriental-rug.obj", 200, 512),
    "fire_extinguisher": ("BlendSwap-CC-0", "/blendswap-cc-0/fireExtinguisher/fireExtinguisher.obj", 1000, 256),
    "rocking_horse": ("BlendSwap-CC-0", "/blendswap-cc-0/caballito/caballito.obj", 1500, 256),
    "teddy_bear": ("BlendSwap-CC-0", "/blendswap-cc-0/teddyBear/teddyBear.obj", 1200, 256),
    "doll_house": ("Scopia", "/scopia/doll-house/doll-house.obj", 2000, 256),
    "wheelbarrow": ("BlendSwap-CC-0", "/blendswap-cc-0/wheelbarrow/wheelbarrow.obj", 1500, 256),
}

CREASE_DEGREES = 50.0


# ---- the catalog ------------------------------------------------------------------------------------

def unescape(text):
    return re.sub(r"\\u([0-9a-fA-F]{4})", lambda m: chr(int(m.group(1), 16)), text)


def read_catalog(archive):
    entries = {}
    with archive.open("PluginFurnitureCatalog.properties") as f:
        for line in io.TextIOWrapper(f, encoding="latin-1"):
            m = re.match(r"([A-Za-z]+)#(\d+)=(.*)", line.rstrip("\r\n"))
            if m:
                entries.setdefault(int(m.group(2)), {})[m.group(1)] = unescape(m.group(3)).strip()
    return {e["model"]: e for e in entries.values() if "model" in e}


# ---- OBJ: turned, scaled, given normals ------------------------------------------------------------

def parse_obj(text):
    lines = text.splitlines()
    v, vn = [], []
    faces = []  # (line index, [(vi, ti, ni)])
    for i, line in enumerate(lines):
        parts = line.split()
        if not parts:
            continue
        if parts[0] == "v":
            v.append([float(x) for x in parts[1:4]])
        elif parts[0] == "vn":
            vn.append([float(x) for x in parts[1:4]])
        elif parts[0] == "f" and len(parts) >= 4:
            corners = []
            for c in parts[1:]:
                refs = (c.split("/") + ["", ""])[:3]
                corners.append(tuple(int(r) if r else 0 for r in refs))
            faces.append((i, corners))
    return lines, np.array(v, dtype=np.float64), np.array(vn, dtype=np.float64).reshape(-1, 3), faces


def resolve(index, count):
    return index - 1 if index > 0 else count + index


def crease_normals(v, faces):
    """A normal per face corner: the faces around a point that bend less than the crease angle
    from this one are averaged (by area), the others keep their edge."""
    lengths = np.array([len(corners) for _, corners in faces])
    corner_v = np.array([resolve(c[0], len(v)) for _, corners in faces for c in corners])
    corner_f = np.repeat(np.arange(len(faces)), lengths)
    first = np.cumsum(lengths) - lengths
    # Each polygon as a fan of triangles from its first corner.
    fan_f = np.repeat(np.arange(len(faces)), lengths - 2)
    fan_k = np.arange(len(fan_f)) - np.repeat(np.cumsum(lengths - 2) - (lengths - 2), lengths - 2)
    a = corner_v[first[fan_f]]
    b = corner_v[first[fan_f] + fan_k + 1]
    c = corner_v[first[fan_f] + fan_k + 2]
    face_normals = np.zeros((len(faces), 3))
    np.add.at(face_normals, fan_f, np.cross(v[b] - v[a], v[c] - v[a]))
    unit = face_normals / np.maximum(np.linalg.norm(face_normals, axis=1, keepdims=True), 1e-20)
    # Every (corner, face around the corner's point) pair.
    order = np.argsort(corner_v, kind="stable")
    sorted_v, sorted_f = corner_v[order], corner_f[order]
    starts = np.searchsorted(sorted_v, corner_v, "left")
    counts = np.searchsorted(sorted_v, corner_v, "right") - starts
    pair_corner = np.repeat(np.arange(len(corner_v)), counts)
    pair_g = sorted_f[starts[pair_corner] + np.arange(len(pair_corner)) - np.repeat(np.cumsum(counts) - counts, counts)]
    near = (unit[pair_g] * unit[corner_f[pair_corner]]).sum(axis=1) >= math.cos(math.radians(CREASE_DEGREES))
    normals = np.zeros((len(corner_v), 3))
    np.add.at(normals, pair_corner[near], face_normals[pair_g[near]])
    length = np.linalg.norm(normals, axis=1, keepdims=True)
    normals = np.where(length > 1e-20, normals / np.maximum(length, 1e-20), unit[corner_f])
    return [normals[first[f]:first[f] + lengths[f]] for f in range(len(faces))]


def fmt(x):
    return f"{x:.6f}".rstrip("0").rstrip(".") if x != 0 else "0"


def normalise_obj(path, entry):
    """Rewrites the OBJ in metres, turned and placed as the catalog shows it."""
    with open(path, encoding="latin-1") as f:
        lines, v, vn, faces = parse_obj(f.read())
    rotation = np.eye(3)
    if "modelRotation" in entry:
        rotation = np.array([float(x) for x in entry["modelRotation"].split()]).reshape(3, 3)
    v = v @ rotation.T
    lo, hi = v.min(axis=0), v.max(axis=0)
    size_cm = np.array([float(entry["width"]), float(entry["height"]), float(entry["depth"])])
    scale = size_cm / 100.0 / np.maximum(hi - lo, 1e-9)
    centre = np.array([(lo[0] + hi[0]) / 2.0, lo[1], (lo[2] + hi[2]) / 2.0])
    v = (v - centre) * scale
    # Normals turn with the model and bend against a stretch.
    vn = vn @ rotation.T / scale if len(vn) else vn
    if len(vn):
        vn /= np.maximum(np.linalg.norm(vn, axis=1, keepdims=True), 1e-20)
    missing = [f for f in range(len(faces)) if any(c[2] == 0 for c in faces[f][1])]
    extra = crease_normals(v, [faces[f] for f in missing]) if missing else []
    out = []
    vi = vni = 0
    face_line = {faces[f][0]: k for k, f in enumerate(missing)}
    base_normals = len(vn)
    added = []
    for i, line in enumerate(lines):
        parts = line.split()
        if parts and parts[0] == "v":
            out.append("v " + " ".join(fmt(x) for x in v[vi]))
            vi += 1
        elif parts and parts[0] == "vn":
            out.append("vn " + " ".join(fmt(x) for x in vn[vni]))
            vni += 1
        elif parts and (parts[0] in ("l", "p") or (parts[0] == "f" and len(parts) < 4)):
            continue  # loose lines and points: nothing to draw in a lit room
        elif i in face_line:
            k = face_line[i]
            corners = []
            for c, n in zip(faces[missing[k]][1], extra[k]):
                added.append(n)
                ref = base_normals + len(added)
                corners.append(f"{c[0]}/{c[1] if c[1] else ''}/{ref}")
            out.append("f " + " ".join(corners))
        else:
            out.append(line)
    out.extend("vn " + " ".join(fmt(x) for x in n) for n in added)
    with open(path, "w", encoding="latin-1") as f:
        f.write("\n".join(out) + "\n")


IMAGE_TYPES = (".png", ".jpg", ".jpeg", ".bmp", ".gif")


def fix_materials(folder):
    """Points every colour map at a file in the model's folder (some name a path on their
    author's machine) and drops the other maps, which the engine does not read."""
    images = sorted(n for n in os.listdir(folder) if n.lower().endswith(IMAGE_TYPES))
    for name in sorted(os.listdir(folder)):
        if not name.lower().endswith(".mtl"):
            continue
        path = os.path.join(folder, name)
        with open(path, encoding="latin-1") as f:
            lines = f.read().splitlines()
        out = []
        for line in lines:
            parts = line.split(None, 1)
            key = parts[0].lower() if parts else ""
            if key.startswith("map_") or key in ("bump", "disp", "decal", "refl"):
                if key != "map_kd" or len(parts) < 2:
                    continue
                wanted = parts[1].strip().replace("\\", "/").split("/")[-1]
                if wanted not in images:
                    if len(images) != 1:
                        continue
                    wanted = images[0]
                line = "map_Kd " + wanted
            out.append(line)
        with open(path, "w", encoding="latin-1") as f:
            f.write("\n".join(out) + "\n")


def shrink_textures(folder, largest):
    for name in sorted(os.listdir(folder)):
        if not name.lower().endswith(IMAGE_TYPES):
            continue
        path = os.path.join(folder, name)
        with Image.open(path) as im:
            im.load()
            if max(im.size) <= largest:
                continue
            ratio = largest / max(im.size)
            small = im.resize((max(1, round(im.width * ratio)), max(1, round(im.height * ratio))), Image.LANCZOS)
        if name.lower().endswith((".jpg", ".jpeg")):
            small.convert("RGB").save(path, quality=85)
        else:
            small.save(path)


# ---- glTF: packed, textures beside it ---------------------------------------------------------------

def triangle_count(doc):
    return sum(doc["accessors"][p["indices"]]["count"] // 3 for m in doc["meshes"] for p in m["primitives"])


def externalise(doc, binary, name, textures_dir):
    """Writes the packed file's images beside it and names them by uri instead."""
    drop = set()
    for i, img in enumerate(doc.get("images", [])):
        if "bufferView" not in img:
            raise RuntimeError(f"{name}: image {i} was not packed into the file")
        view = doc["bufferViews"][img["bufferView"]]
        start = view.get("byteOffset", 0)
        data = binary[start:start + view["byteLength"]]
        ext = ".png" if img.get("mimeType") == "image/png" else ".jpg"
        file = f"{name}_{i}{ext}"
        with open(os.path.join(textures_dir, file), "wb") as f:
            f.write(data)
        drop.add(img["bufferView"])
        doc["images"][i] = {"uri": "textures/" + file}
    # Specular-glossiness is an older way of saying the same colours; the engine reads the core ones.
    for m in doc.get("materials", []):
        m.get("extensions", {}).pop("KHR_materials_pbrSpecularGlossiness", None)
        if not m.get("extensions", True):
            del m["extensions"]
    used = [e for e in doc.get("extensionsUsed", []) if e != "KHR_materials_pbrSpecularGlossiness"]
    if used:
        doc["extensionsUsed"] = used
    else:
        doc.pop("extensionsUsed", None)
    doc["asset"]["generator"] = "Five Locks furniture import (assimp, gltfpack)"
    return glb.repack(doc, binary, drop)


def run(*command, cwd):
    done = subprocess.run(command, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if done.returncode != 0:
        raise RuntimeError(f"{' '.join(command)} failed in {os.path.basename(cwd)}:\n{done.stdout}")


def import_model(name, spec, archives, catalogs, work, out):
    catalog, model_path, budget, largest = spec
    entry = catalogs[catalog][model_path]
    folder = os.path.dirname(model_path).lstrip("/")
    src = os.path.join(work, name)
    os.makedirs(src)
    archive = archives[catalog]
    for member in sorted(archive.namelist()):
        if member.startswith(folder + "/") and not member.endswith("/"):
            target = os.path.join(src, os.path.basename(member))
            with archive.open(member) as f, open(target, "wb") as t:
                shutil.copyfileobj(f, t)
    obj = os.path.join(src, os.path.basename(model_path))
    normalise_obj(obj, entry)
    fix_materials(src)
    shrink_textures(src, largest)
    run("assimp", "export", os.path.basename(obj), "model.gltf", "-jiv", "-tri", cwd=src)
    run("gltfpack", "-i", "model.gltf", "-o", "whole.glb", "-noq", cwd=src)
    doc, _ = glb.read(os.path.join(src, "whole.glb"))
    ratio = min(1.0, budget / max(triangle_count(doc), 1))
    if ratio < 1.0:
        run("gltfpack", "-i", "model.gltf", "-o", "whole.glb", "-noq", "-si", f"{ratio:.4f}", cwd=src)
        # Seams in the uvs and normals hold the careful simplifier back; past half again the
        # budget, let it cross them.
        doc, _ = glb.read(os.path.join(src, "whole.glb"))
        if triangle_count(doc) > budget * 1.5:
            run("gltfpack", "-i", "model.gltf", "-o", "whole.glb", "-noq", "-si", f"{ratio:.4f}", "-sa", cwd=src)
    doc, binary = glb.read(os.path.join(src, "whole.glb"))
    doc, binary = externalise(doc, binary, name, os.path.join(out, "models", "textures"))
    glb.write(os.path.join(out, "models", name + ".glb"), doc, binary)
    return entry


def sources_table(rows):
    lines = [
        "# Furniture models",
        "",
        "Imported by `tools/models/import_furniture.py` from Debian's `sweethome3d-furniture` package",
        "(catalogs under `/usr/share/sweethome3d/furniture/`, licences in",
        "`/usr/share/doc/sweethome3d-furniture/copyright`). Each model was turned, scaled to metres,",
        "simplified and its textures shrunk; those are the only changes.",
        "",
        "| file | model | author | catalog | licence |",
        "|---|---|---|---|---|",
    ]
    for name, entry, catalog in rows:
        lines.append(f"| `{name}.glb` | {entry.get('name', name)} | {entry.get('creator', '?')} | {catalog} | "
                     f"{CATALOGS[catalog]} |")
    return "\n".join(lines) + "\n"


def build(out):
    os.makedirs(os.path.join(out, "models", "textures"), exist_ok=True)
    archives, catalogs = {}, {}
    for catalog in sorted({spec[0] for spec in MODELS.values()}):  # the Butcher reads Reallusion
        assert catalog in CATALOGS, catalog
        archives[catalog] = zipfile.ZipFile(os.path.join(FURNITURE, catalog + ".sh3f"))
        catalogs[catalog] = read_catalog(archives[catalog])
    rows = []
    with tempfile.TemporaryDirectory() as work:
        for name, spec in MODELS.items():
            entry = import_model(name, spec, archives, catalogs, work, out)
            rows.append((name, entry, spec[0]))
    make_butcher.build(out)
    make_statue.build(out)
    rows.append(("butcher", {"name": "Male (reallusion/male01), recoloured, with an apron made here",
                             "creator": "Reallusion"}, "Reallusion"))
    with open(os.path.join(out, "models", "SOURCES.md"), "w") as f:
        f.write(sources_table(rows))


def check(committed):
    with tempfile.TemporaryDirectory() as fresh:
        build(fresh)
        comparison = filecmp.dircmp(os.path.join(fresh, "models"), os.path.join(committed, "models"))
        problems = []

        def walk(c, prefix):
            problems.extend(prefix + n + " differs" for n in c.diff_files)
            problems.extend(prefix + n + " is not committed" for n in c.left_only)
            problems.extend(prefix + n + " is no longer made" for n in c.right_only)
            for sub, child in c.subdirs.items():
                walk(child, prefix + sub + "/")

        # dircmp compares by size and time first: compare contents for every common file.
        def deep(c, prefix):
            for n in c.common_files:
                if not filecmp.cmp(os.path.join(c.left, n), os.path.join(c.right, n), shallow=False):
                    problems.append(prefix + n + " differs")
            for sub, child in c.subdirs.items():
                deep(child, prefix + sub + "/")

        walk(comparison, "models/")
        deep(comparison, "models/")
    for p in sorted(set(problems)):
        print("import_furniture: " + p, file=sys.stderr)
    return 1 if problems else 0


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    assets = os.path.normpath(os.path.join(here, "..", "..", "assets"))
    for tool in ("assimp", "gltfpack"):
        if shutil.which(tool) is None:
            print(f"import_furniture: {tool} is not installed", file=sys.stderr)
            return 2
    if not os.path.isdir(FURNITURE):
        print("import_furniture: sweethome3d-furniture is not installed", file=sys.stderr)
        return 2
    if len(argv) > 1 and argv[1] == "--check":
        return check(argv[2] if len(argv) > 2 else assets)
    build(argv[1] if len(argv) > 1 else assets)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
