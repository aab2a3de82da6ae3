#!/usr/bin/env python3
"""Writes the game level's house: content/levels/house/*.json.

  Materials.json    the house's surfaces and its templates (bulbs, lamps, locks, statues)
  Basement.json     the basement's rooms, doors, furniture, hiding places, lights, fear zones
  GroundFloor.json  the ground floor (on the basement)
  UpperFloor.json   the upper floor (on the ground floor)
  House.json        the whole house: the outside, the main door, the patrol routes, the points
                    the story uses, the player, the Butcher and the navigation mesh

The house is described by the tables of house_plan.py (rooms, doors, windows, stairs) and
house_things.py (furniture, hiding places, lights, fear zones, patrols, points). Edit those and run

  python3 tools/levels/make_house.py [OUT_DIR]      (OUT_DIR: content/levels/house)

The same tables give the same files, byte for byte.
"""

import json
import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # no __pycache__ beside the tables
sys.path.insert(0, str(Path(__file__).resolve().parent))

from glb_extent import glb_extent  # noqa: E402
import house_plan as plan  # noqa: E402
import house_things as things  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
MODELS = ROOT / "assets" / "models"
OUT = ROOT / "content" / "levels" / "house"
EPS = 1e-6


def r(v):
    """A number as the files write it: millimetres, no trailing zeros."""
    if isinstance(v, (list, tuple)):
        return [r(x) for x in v]
    v = round(float(v), 3)
    return int(v) if v == int(v) else v


# ----------------------------------------------------------------------------------------------
# Rooms: outlines, their edges and the openings cut into them.


def inset(outline, d):
    """The outline moved inwards by d (its edges meet at right angles)."""
    n = len(outline)
    out = []
    for i in range(n):
        px, pz = outline[i - 1]
        x, z = outline[i]
        nx, nz = outline[(i + 1) % n]
        normals = []
        for (ax, az), (bx, bz) in (((px, pz), (x, z)), ((x, z), (nx, nz))):
            dx, dz = bx - ax, bz - az
            length = math.hypot(dx, dz)
            normals.append((-dz / length, dx / length))  # to the left: inwards, counter-clockwise
        out.append((x + d * (normals[0][0] + normals[1][0]), z + d * (normals[0][1] + normals[1][1])))
    return out


class Room:
    def __init__(self, name, level, outline, look, height=plan.ROOM_HEIGHT):
        self.name, self.level, self.outline, self.look, self.height = name, level, outline, look, height
        self.y = plan.LEVEL_Y[level]
        self.inner = inset(outline, plan.HALF_WALL)

    def covers(self, y):
        return self.y - EPS <= y < self.y + self.height - EPS

    def edges(self):
        """(index, axis, line, lo, hi, start, direction) of each plan edge, with the inner
        outline's extent along it."""
        n = len(self.outline)
        for i in range(n):
            (ax, az), (bx, bz) = self.outline[i], self.outline[(i + 1) % n]
            (iax, iaz), (ibx, ibz) = self.inner[i], self.inner[(i + 1) % n]
            if abs(ax - bx) < EPS:
                yield i, "x", ax, min(iaz, ibz), max(iaz, ibz), iaz, 1 if ibz > iaz else -1
            else:
                yield i, "z", az, min(iax, ibx), max(iax, ibx), iax, 1 if ibx > iax else -1

    def contains(self, x, z):
        inside = False
        pts = self.outline
        for i in range(len(pts)):
            (ax, az), (bx, bz) = pts[i], pts[(i + 1) % len(pts)]
            if (az > z) != (bz > z) and x < ax + (z - az) * (bx - ax) / (bz - az):
                inside = not inside
        return inside


ROOMS = [Room(*row) for row in plan.ROOMS]
ROOM = {room.name: room for room in ROOMS}


def opening_height(kind, opts, level_y, rooms):
    if kind == "open":
        return min(room.y + room.height for room in rooms) - level_y
    if kind == "arch":
        return opts.get("height", 2.4)
    if kind == "window":
        return opts.get("height", 1.4)
    return opts.get("height", plan.DOOR_H)


def openings_of(room):
    """Every hole of the openings table that falls in one of the room's walls, as the Room kind
    writes it, with the opening's name beside it."""
    out = []
    for name, level, (axis, line), (a, b), kind, opts in plan.OPENINGS:
        level_y = plan.LEVEL_Y[level]
        if not room.covers(level_y):
            continue
        sharers = [other for other in ROOMS if other.covers(level_y) and touches(other, axis, line, a, b)]
        for edge, e_axis, e_line, lo, hi, start, direction in room.edges():
            if e_axis != axis or abs(e_line - line) > EPS:
                continue
            lo2, hi2 = max(lo, min(a, b)), min(hi, max(a, b))
            if hi2 - lo2 < 0.3:
                continue
            offset = lo2 - start if direction > 0 else start - hi2
            height = opening_height(kind, opts, level_y, sharers)
            if kind == "window":
                sill = level_y + opts.get("sill", 0.9) - room.y
            else:
                sill = level_y - room.y
                if sill > EPS:
                    # A doorway high in a tall room's wall: its hole reaches down through the slab
                    # of the floor it opens onto, which runs on under it.
                    sill -= plan.SLAB
                    height += plan.SLAB
            hole = {"wall": edge, "offset": r(offset), "width": r(hi2 - lo2), "height": r(height)}
            if sill > EPS:
                hole["sill"] = r(sill)
            if kind in ("open", "gap") or (kind == "window" and room.name == "MainHall"):
                hole["frame"] = False
            out.append((name, hole))
    return out


def touches(room, axis, line, a, b):
    for _, e_axis, e_line, lo, hi, _, _ in room.edges():
        if e_axis == axis and abs(e_line - line) < EPS and min(hi, max(a, b)) - max(lo, min(a, b)) >= 0.3:
            return True
    return False


def view_parts(room):
    if room.name in plan.VIEW_PARTS:
        return plan.VIEW_PARTS[room.name]
    xs, zs = [p[0] for p in room.outline], [p[1] for p in room.outline]
    return [(min(xs), min(zs), max(xs), max(zs))]


def view_name(room, part):
    return f"{room.name}View" + (str(part + 1) if len(view_parts(room)) > 1 else "")


def view_of(room, x, z):
    """The name of the room's view box that holds the plan point (x, z)."""
    for i, (x0, z0, x1, z1) in enumerate(view_parts(room)):
        if x0 - 0.2 <= x <= x1 + 0.2 and z0 - 0.2 <= z <= z1 + 0.2:
            return view_name(room, i)
    return view_name(room, 0)


def view_children(room):
    """The boxes the renderer sees the room as, walls and floor slab included."""
    out = []
    for i, (x0, z0, x1, z1) in enumerate(view_parts(room)):
        out.append({"name": view_name(room, i), "components": {"VisibilityRoom": {
            "size": r([x1 - x0 + 0.4, room.height + plan.SLAB + 0.2, z1 - z0 + 0.4]),
            "center": r([(x0 + x1) / 2, (room.height - plan.SLAB) / 2, (z0 + z1) / 2])}}})
    return out


def joined_rooms(level, axis, line, a, b):
    level_y = plan.LEVEL_Y[level]
    return [room for room in ROOMS if room.covers(level_y) and touches(room, axis, line, a, b)]


def door_portal(name, level, axis, line, a, b):
    """The portal of a door's opening, as the door's child: the door shuts it to sight while closed."""
    sharers = joined_rooms(level, axis, line, a, b)
    if len(sharers) != 2:
        return None
    mid = (a + b) / 2
    x, z = (line, mid) if axis == "x" else (mid, line)
    return {"name": name + "Portal", "position": r([0, plan.DOOR_H / 2, 0]), "components": {"VisibilityPortal": {
        "size": r([abs(b - a), plan.DOOR_H, 0.6]), "roomA": view_of(sharers[0], x, z), "roomB": view_of(sharers[1], x, z)}}}


def portals():
    """A portal in every opening without a door that joins two rooms, and where a room's parts
    meet (a door carries its own)."""
    out = []
    for name, level, (axis, line), (a, b), kind, opts in plan.OPENINGS:
        if kind in ("maindoor", "door"):
            continue
        level_y = plan.LEVEL_Y[level]
        sharers = joined_rooms(level, axis, line, a, b)
        if len(sharers) != 2:
            continue
        height = opening_height(kind, opts, level_y, sharers)
        bottom = level_y + (opts.get("sill", 0.9) if kind == "window" else 0.0)
        mid = (a + b) / 2
        x, z = (line, mid) if axis == "x" else (mid, line)
        size = [0.6, height, abs(b - a)] if axis == "x" else [abs(b - a), height, 0.6]
        out.append({"name": name + "Portal", "position": r([x, bottom + height / 2, z]), "components": {"VisibilityPortal": {
            "size": r(size), "roomA": view_of(sharers[0], x, z), "roomB": view_of(sharers[1], x, z)}}})
    for room_name, parts in plan.VIEW_PARTS.items():
        room = ROOM[room_name]
        (ax0, az0, ax1, az1), (bx0, bz0, bx1, bz1) = parts
        x0, x1, z0, z1 = max(ax0, bx0), min(ax1, bx1), max(az0, bz0), min(az1, bz1)
        if abs(x1 - x0) < EPS:
            size = [0.6, room.height, z1 - z0]
        else:
            size = [x1 - x0, room.height, 0.6]
        out.append({"name": room_name + "TurnPortal", "position": r([(x0 + x1) / 2, room.y + room.height / 2, (z0 + z1) / 2]),
                    "components": {"VisibilityPortal": {"size": r(size), "roomA": view_name(room, 0), "roomB": view_name(room, 1)}}})
    return out


def room_object(room, children):
    floor, wall, ceiling = plan.LOOKS[room.look]
    layout = {
        "outline": [r(p) for p in room.inner],
        "height": r(room.height),
        "wallThickness": plan.HALF_WALL,
        "floorThickness": plan.SLAB,
        "underside": False,  # a ceiling below, or earth, always hides it
        "floor": floor, "wall": wall, "ceiling": ceiling,
        "skirting": "Skirting", "frame": "DoorFrame", "stairsMaterial": "StairWood",
    }
    holes = [hole for _, hole in openings_of(room)]
    if holes:
        layout["openings"] = holes
    flights = [s for s in plan.STAIRS if s[0] == room.name]
    if flights:
        layout["stairs"] = []
        for _, (x, z), yaw, width, run, rise, steps, base in flights:
            flight = {"at": r([x, z]), "yaw": yaw, "width": width, "run": run, "rise": rise, "steps": steps}
            if base > 0:
                flight["from"] = base
            layout["stairs"].append(flight)
    obj = {"name": room.name, "position": r([0, room.y, 0]), "components": {"Room": layout}}
    obj["children"] = view_children(room) + children
    return obj


# ----------------------------------------------------------------------------------------------
# Doors, windows, landings and railings.

SWING_YAW = {("x", "E"): -90, ("x", "W"): 90, ("z", "S"): 0, ("z", "N"): 180}
LEAF_MODEL = {None: "models/door_panel.glb", "metal": "models/door.glb", "gate": None, "bookcase": "models/bookcase_full.glb"}
LEAF_MATERIAL = {None: "DoorWood", "metal": "DoorMetal", "gate": "GateIron", "bookcase": "DoorWood"}
# The models' white paint, drawn as the house's dark wood and old metal.
LEAF_PAINT = {None: ("PAINT_gloss_white", "DoorWood"), "metal": ("white-door", "DoorMetal"),
              "bookcase": things.MODEL_PAINT["bookcase_full"][0]}


def door_object(name, level, axis, line, a, b, opts):
    y = plan.LEVEL_Y[level]
    mid = (a + b) / 2
    x, z = (line, mid) if axis == "x" else (mid, line)
    width = abs(b - a)
    look = opts.get("model")
    door = {"width": r(width), "height": plan.DOOR_H, "material": LEAF_MATERIAL[look],
            "swing": {"openSound": "sounds/door_open.ogg", "closeSound": "sounds/door_close.ogg"}}
    hung = opts.get("hung", opts["swing"])
    if hung != opts["swing"]:
        door["swing"]["openDegrees"] = -100
    if LEAF_MODEL[look]:
        door["model"] = LEAF_MODEL[look]
        if look in LEAF_PAINT:
            door["replace"] = [{"from": LEAF_PAINT[look][0], "to": LEAF_PAINT[look][1]}]
    if opts.get("jammed"):
        door["jammed"] = True
    obj = {"name": name, "position": r([x, y, z]), "yaw": SWING_YAW[(axis, hung)], "components": {"Doorway": door}}
    children = []
    if opts.get("lock"):
        lock = things.door_lock(name, opts["lock"], width)
        door["lock"] = lock["name"]
        children.append(lock)
    portal = door_portal(name, level, axis, line, a, b)
    if portal:
        children.append(portal)
    if children:
        obj["children"] = children
    return obj


def window_glass(name, level, axis, line, a, b, opts):
    """The pane of a window, with the night beyond it (or the frosted glass of an inner window)."""
    y = plan.LEVEL_Y[level] + opts.get("sill", 0.9) + opts.get("height", 1.4) / 2
    mid = (a + b) / 2
    width, height = abs(b - a), opts.get("height", 1.4)
    frosted = opts.get("glass") == "frosted"
    size = [0.03, height, width] if axis == "x" else [width, height, 0.03]
    x, z = (line, mid) if axis == "x" else (mid, line)
    obj = {"name": name + "Glass", "position": r([x, y, z]), "components": {
        "BoxCollider": {"size": r(size)},
        "MeshRenderer": {"mesh": {"shape": "Box", "size": r(size)}, "material": "FrostedGlass" if frosted else "NightGlass",
                         "castShadows": False},
    }}
    out = 1 if (axis == "x" and line > 20) or (axis == "z" and line > 13) else -1
    obj["children"] = [window_frame(name, axis, out, width, height)]
    if not frosted:
        # Beyond the glass: the dark garden under a cloudy sky, drawn on a board outside.
        night = [0.02, height + 0.4, width + 0.4] if axis == "x" else [width + 0.4, height + 0.4, 0.02]
        # Just outside the wall, inside the room's view box: drawn only when the room is seen.
        offset = [0.16 * out, 0, 0] if axis == "x" else [0, 0, 0.16 * out]
        obj["children"].append({"name": name + "Night", "position": r(offset), "components": {
            "MeshRenderer": {"mesh": {"shape": "Box", "size": r(night)}, "material": "NightSky", "castShadows": False}}})
        garden = night_garden(name, level, axis, out, y, height, width)
        if garden:
            obj["children"].append(garden)
    return obj


# How high the garden's hedges and trees stand against the sky, seen from each floor (above
# its floor): a little below the eye downstairs, lower from upstairs. Basement windows look
# into their light wells.
GARDEN_TOP = {"G": 1.6, "U": 1.2}


def night_garden(name, level, axis, out, y, height, width):
    """The dark line of the garden against the sky, on a board just inside the sky's."""
    if level not in GARDEN_TOP:
        return None
    bottom = y - (height + 0.4) / 2
    top = min(plan.LEVEL_Y[level] + GARDEN_TOP[level], y + (height + 0.4) / 2)
    if top <= bottom + 0.05:
        return None
    tall = top - bottom
    size = [0.02, tall, width + 0.4] if axis == "x" else [width + 0.4, tall, 0.02]
    centre = (bottom + top) / 2 - y
    offset = [0.14 * out, centre, 0] if axis == "x" else [0, centre, 0.14 * out]
    return {"name": name + "Garden", "position": r(offset), "components": {
        "MeshRenderer": {"mesh": {"shape": "Box", "size": r(size)}, "material": "NightGarden", "castShadows": False}}}


# A window's frame: its bars overlap the wall round the hole, the sill stands out into the room.
FRAME_LIP, FRAME_DEPTH, SILL_OUT = 0.05, 0.24, 0.08


def window_frame(name, axis, out, width, height):
    # The frame's sill faces +z; turn it to face into the room (away from the outside).
    yaw = (-90 if out > 0 else 90) if axis == "x" else (180 if out > 0 else 0)
    # In by half the sill's nose, so the bars stay centred in the wall.
    size = [width + 2 * FRAME_LIP, height + 2 * FRAME_LIP, FRAME_DEPTH + SILL_OUT]
    inward = -out * SILL_OUT / 2
    offset = [inward, 0, 0] if axis == "x" else [0, 0, inward]
    return {"name": name + "Frame", "position": r(offset), "yaw": yaw, "components": {
        "MeshRenderer": {"mesh": {"shape": "WindowFrame", "size": r(size)}, "material": "WindowFrame", "castShadows": False}}}


def landing_object(name, x0, z0, x1, z1, y):
    return {"name": name, "position": r([(x0 + x1) / 2, y, (z0 + z1) / 2]),
            "components": {"Floor": {"size": r([x1 - x0, z1 - z0]), "thickness": plan.SLAB, "material": "LandingBoards"}}}


def railing_object(name, a, b, y, height):
    (ax, az), (bx, bz) = a, b
    length = math.hypot(bx - ax, bz - az)
    along_x = abs(bz - az) < EPS
    size = [length, height, 0.08] if along_x else [0.08, height, length]
    return {"name": name, "position": r([(ax + bx) / 2, y, (az + bz) / 2]), "components": {
        "Solid": {"surface": "Wall", "size": r(size), "center": r([0, height / 2, 0]), "material": "Banister"}}}


# ----------------------------------------------------------------------------------------------
# Furniture and everything else placed in rooms.


def glb_size(stem):
    """(x, y, z) size of a model's meshes."""
    return glb_extent(MODELS / f"{stem}.glb")


def floor_file(level):
    rooms = [room for room in ROOMS if room.level == level]
    objects = []
    for room in rooms:
        objects.append(room_object(room, things.room_children(room, glb_size)))
    for name, lv, (axis, line), (a, b), kind, opts in plan.OPENINGS:
        if lv != level:
            continue
        if kind == "door":
            objects.append(door_object(name, lv, axis, line, a, b, opts))
        elif kind == "window" and opts.get("pane", True):
            objects.append(window_glass(name, lv, axis, line, a, b, opts))
    for name, x0, z0, x1, z1, y in plan.LANDINGS:
        if owner_level(y) == level:
            objects.append(landing_object(name, x0, z0, x1, z1, y))
    for name, a, b, y, height in plan.RAILINGS:
        if owner_level(y) == level:
            objects.append(railing_object(name, a, b, y, height))
    objects += things.floor_objects(level, glb_size)
    if level == "U":
        # Portals name rooms of every floor: they come with the last floor.
        objects += portals()
    return objects


def owner_level(y):
    return "U" if y >= plan.LEVEL_Y["U"] - EPS else "G" if y >= plan.LEVEL_Y["G"] - EPS else "B"


# ----------------------------------------------------------------------------------------------
# Checks of the layout: furniture in its room and out of the doorways, patrol points and ways
# out of hiding places on open floor.


def footprints(glb_size):
    """(name, room, x0, z0, x1, z1) of every piece that collides, in plan coordinates."""
    out = []
    for room_name, pieces in things.FURNITURE.items():
        for name, model, x, z, yaw, size, opts in pieces:
            if opts.get("decor"):
                continue
            w, _, d = size or glb_size(model)
            if abs(abs(yaw) % 180 - 90) < 1:
                w, d = d, w
            elif abs(yaw) % 180 > 1:
                w = d = max(w, d)  # turned at an angle: its widest
            out.append((name, room_name, x - w / 2, z - d / 2, x + w / 2, z + d / 2))
    for name, kind, room_name, x, z, sx, sz, *_ in things.HIDING:
        out.append((name, room_name, x - sx / 2, z - sz / 2, x + sx / 2, z + sz / 2))
    return out


def clearance(x, z, box):
    _, _, x0, z0, x1, z1 = box
    dx = max(x0 - x, 0, x - x1)
    dz = max(z0 - z, 0, z - z1)
    return math.hypot(dx, dz)


def check_layout(glb_size):
    problems = []
    boxes = footprints(glb_size)
    for name, room_name, x0, z0, x1, z1 in boxes:
        room = ROOM[room_name]
        xs, zs = [p[0] for p in room.inner], [p[1] for p in room.inner]
        if x0 < min(xs) - 0.02 or x1 > max(xs) + 0.02 or z0 < min(zs) - 0.02 or z1 > max(zs) + 0.02:
            problems.append(f"{name} stands outside {room_name}'s walls")
        # In front of a doorway the floor stays clear for a metre.
        for op, level, (axis, line), (a, b), kind, _ in plan.OPENINGS:
            if kind in ("window", "maindoor") or plan.LEVEL_Y[level] != room.y:
                continue
            if axis == "x" and x0 < line + 1.0 and x1 > line - 1.0 and z0 < max(a, b) and z1 > min(a, b):
                problems.append(f"{name} stands in front of {op}")
            if axis == "z" and z0 < line + 1.0 and z1 > line - 1.0 and x0 < max(a, b) and x1 > min(a, b):
                problems.append(f"{name} stands in front of {op}")
    level_of = {y: lv for lv, y in plan.LEVEL_Y.items()}
    for parent, prefix, points in things.PATROLS:
        for i, (room_name, x, y, z) in enumerate(points):
            for box in boxes:
                if ROOM[box[1]].y == y and clearance(x, z, box) < 0.6:
                    problems.append(f"{prefix}_{i}_{room_name} is {clearance(x, z, box):.2f} m from {box[0]}")
            if not any(room.y == y and room.contains(x, z) for room in ROOMS) and (parent, i) != ("", 0):
                if not any(x0 <= x <= x1 and z0 <= z <= z1 and abs(ly - y) < 0.01 for _, x0, z0, x1, z1, ly in plan.LANDINGS):
                    problems.append(f"{prefix}_{i}_{room_name} is in no room of level {level_of.get(y, y)}")
    for name, kind, room_name, x, z, sx, sz, ox, oz, *_ in things.HIDING:
        for box in boxes:
            # Open floor: clear of the furniture by more than the Butcher's radius.
            if ROOM[box[1]].y == ROOM[room_name].y and clearance(ox, oz, box) < 0.45:
                problems.append(f"{name}'s way out is {clearance(ox, oz, box):.2f} m from {box[0]}")
    return problems


# ----------------------------------------------------------------------------------------------
# Writing.


def dump(value, indent=0):
    """JSON with one object per line where it fits, lists of numbers kept on one line."""
    pad = " " * indent
    if isinstance(value, dict):
        flat = json.dumps(value, ensure_ascii=False)
        if len(flat) + indent <= 118:
            return flat
        items = [f'{pad} {json.dumps(k)}: {dump(v, indent + 1).lstrip()}' for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list):
        flat = json.dumps(value, ensure_ascii=False)
        if len(flat) + indent <= 118 or all(not isinstance(v, (dict, list)) for v in value):
            return flat
        items = [pad + " " + dump(v, indent + 1).lstrip() for v in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    return json.dumps(value, ensure_ascii=False)


HEADER = "// Made by tools/levels/make_house.py from its tables (house_plan.py, house_things.py): edit them, not this file.\n"


def write(out_dir, name, comment, level):
    text = HEADER + "".join(f"// {line}\n" for line in comment) + dump(level) + "\n"
    (out_dir / name).write_text(text, encoding="utf-8")


def main():
    problems = check_layout(glb_size)
    if problems:
        sys.exit("the house's tables do not fit together:\n  " + "\n  ".join(problems))
    out_dir = Path(sys.argv[1]) if len(sys.argv) > 1 else OUT
    out_dir.mkdir(parents=True, exist_ok=True)
    write(out_dir, "Materials.json", ["The house's surfaces and templates, imported by Basement.json."],
          {"materials": things.MATERIALS, "templates": things.templates()})
    write(out_dir, "Basement.json", ["The basement: floor tops at y -2.5. The stairs up are the basement stairwell and the back stair."],
          {"import": ["Materials.json"], "objects": floor_file("B")})
    write(out_dir, "GroundFloor.json", ["The ground floor: floor tops at y 1.0; the main hall rises to 7.7."],
          {"base": "Basement.json", "objects": floor_file("G")})
    write(out_dir, "UpperFloor.json", ["The upper floor: floor tops at y 4.5, ceilings at 7.7."],
          {"base": "GroundFloor.json", "objects": floor_file("U")})
    write(out_dir, "House.json", ["The whole house, with what belongs to no floor: the outside, the main door and its locks,",
                                  "the Butcher's patrols, the points the story uses, the player, the Butcher and the",
                                  "navigation mesh. Layers: 0 Default, 8 Player, 9 Interactable, 10 DoorLock (locks hanging",
                                  "on doors), 11 MainDoorLeaf."],
          {"base": "UpperFloor.json", "objects": things.house_objects(glb_size)})
    print(f"{out_dir}: {len(ROOMS)} rooms, {sum(1 for o in plan.OPENINGS if o[4] == 'door')} doors")


if __name__ == "__main__":
    main()
