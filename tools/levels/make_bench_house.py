#!/usr/bin/env python3
"""Writes content/levels/BenchHouse.json: a house-sized level for the benchmarks.

Two storeys of 5 x 3 rooms (30 rooms) joined by doorways, a stairwell between the storeys, a bulb
in every room and a desk lamp in ten of them (40 lights), furniture from assets/models along the
walls (200 pieces, each a model with its collision box), the player with the HUD, and the Butcher
patrolling the ground floor.

Run: python3 tools/levels/make_bench_house.py [OUT]   (OUT: content/levels/BenchHouse.json)
The same inputs give the same file, byte for byte (a fixed seed, the models read in name order).
"""

import json
import random
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # no __pycache__ beside the script
from glb_extent import glb_extent  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
MODELS = ROOT / "assets" / "models"
OUT = ROOT / "content" / "levels" / "BenchHouse.json"

COLS, ROWS = 5, 3
SIZE = 5.0          # inside of a room, metres
WALL = 0.2          # wall thickness
PITCH = SIZE + WALL
HEIGHT = 2.8        # floor to ceiling
STOREY = 3.0        # floor to floor
STAIR_ROOM = (4, 1)  # column, row of the stairwell
FURNITURE = 200
LAMPS = 10
# The furniture it draws from (its own list, so that new models do not change the level).
FURNITURE_MODELS = (
    "armchair", "barrel", "bath", "bed_child", "bed_hospital", "bed_iron", "bed_wooden", "billiard_table",
    "bookcase", "bookcase_full", "box_ammo", "box_wooden", "cabinet_drawers", "cabinet_high", "cardboard_box",
    "chair_antique", "chair_oak", "chair_thonet", "chest", "chopping_board", "clock_cuckoo", "clock_small", "crate",
    "crib", "cupboard", "desk", "desk_wooden", "doll_house", "filing_cabinet", "fire_extinguisher", "kitchen_cabinet",
    "knife_stand", "lamp_camping", "lamp_desk", "oven", "pallet", "pan", "piano", "piano_bench", "radiator",
    "rocking_horse", "safe", "shelves_utility", "sink", "sofa", "stool", "stove", "table_cloth", "table_long",
    "table_oak", "table_trestle", "teddy_bear", "toilet", "trunk", "wardrobe", "wardrobe_wide", "washbasin",
    "washing_machine", "workbench",
)


def glb_bounds(path):
    """(width x, height y, depth z) of a .glb's meshes, to the millimetre."""
    return [round(v, 3) for v in glb_extent(path)]


def models():
    out = []
    for stem in FURNITURE_MODELS:
        path = MODELS / f"{stem}.glb"
        if not path.exists():
            sys.exit(f"{path} is missing")
        w, h, d = glb_bounds(path)
        if w > 0.05 and d > 0.05 and h > 0.05:
            out.append((path.stem, w, h, d))
    return out


# Places along the walls that keep the doorways clear (doorways: south and north at x 1..2,
# east and west at z 2..3). Each: wall side, first and last metre along it, deepest piece.
SLOTS = [
    ("south", 2.5, 4.1, 0.9),
    ("east", 0.1, 1.7, 0.9),
    ("east", 3.4, 4.9, 0.9),
    ("north", 2.5, 4.1, 0.9),
    ("west", 0.1, 1.7, 0.9),
    ("west", 3.4, 4.9, 0.9),
    ("middle", 0.0, 0.6, 0.6),
]


def place(slot, width, depth):
    """Position [x, z] inside the room and yaw facing into it."""
    side, start, end, _ = slot
    along = (start + end) / 2
    gap = depth / 2 + 0.05
    if side == "south":
        return [along, gap], 0
    if side == "north":
        return [SIZE - along, SIZE - gap], 180
    if side == "east":
        return [SIZE - gap, along], -90
    if side == "west":
        return [gap, SIZE - along], 90
    return [2.4, 1.6], 0


def r3(v):
    return [round(x, 3) for x in v]


def room_name(storey, col, row):
    return ("Ground" if storey == 0 else "Upper") + f"{row * COLS + col + 1}"


def room(storey, col, row, rng, pieces, lamps_left):
    name = room_name(storey, col, row)
    y = storey * STOREY
    openings = []
    if col < COLS - 1:
        openings.append({"wall": 1, "offset": 2.0, "width": 1.0, "height": 2.1})
    if row < ROWS - 1:
        openings.append({"wall": 2, "offset": 3.0, "width": 1.0, "height": 2.1})
    if row == 0:
        openings.append({"wall": 0, "offset": 2.8, "width": 1.2, "height": 1.2, "sill": 0.9})
    outline = [[0, 0], [SIZE, 0], [SIZE, SIZE], [0, SIZE]]
    open_edges = []
    if row > 0:
        open_edges.append(0)
    if col > 0:
        open_edges.append(3)
    layout = {"outline": outline, "height": HEIGHT, "wallThickness": WALL, "floor": "Floorboards", "wall": "WallpaperDamask",
            "ceiling": "Plaster", "skirting": "WoodPlanks", "frame": "WoodPlanks", "stairsMaterial": "WoodPlanks"}
    stairwell = (col, row) == STAIR_ROOM
    if stairwell and storey == 0:
        layout["hasCeiling"] = False
        layout["stairs"] = [{"at": [3.55, 0.5], "width": 1.1, "run": 3.6, "rise": STOREY, "steps": 15}]
    if stairwell and storey == 1:
        # The floor is open over the flight; its top arrives at z = 4.1.
        layout["outline"] = [[0, 0], [2.9, 0], [2.9, 4.1], [4.2, 4.1], [4.2, 0], [SIZE, 0], [SIZE, SIZE], [0, SIZE]]
        # Edges 1 to 3 are the well's sides; 0 and 4 the south, built by the room beyond; 7 west.
        open_edges = [1, 2, 3] + ([0, 4] if row > 0 else []) + ([7] if col > 0 else [])
        openings = [dict(o, wall=6) if o["wall"] == 2 else o for o in openings if o["wall"] != 1]
        if col < COLS - 1:
            openings.append({"wall": 5, "offset": 2.0, "width": 1.0, "height": 2.1})
    if open_edges:
        layout["open"] = open_edges
    layout["openings"] = openings

    children = [{"name": name + "Bulb", "template": "Bulb", "position": [SIZE / 2, HEIGHT - 0.3, SIZE / 2]}]
    slots = SLOTS[:]
    if stairwell:
        slots = [s for s in slots if s[0] not in ("east", "middle")]
    for slot in slots:
        if pieces[0] >= FURNITURE:
            break
        if slot[0] == "middle" and lamps_left[0] > 0 and storey == 1:
            children.append({"name": name + "Lamp", "position": [2.4, 0, 1.6], "components": {
                "Model": {"file": "models/lamp_desk.glb"},
                "Furniture": {"size": [0.25, 0.4, 0.25]},
            }, "children": [{"name": name + "LampLight", "position": [0, 0.35, 0],
                             "components": {"Light": {"type": "Point", "color": [1.0, 0.78, 0.5], "intensity": 0.8,
                                                      "range": 3.0}}}]})
            lamps_left[0] -= 1
            pieces[0] += 1
            continue
        fits = [m for m in pieces[1] if m[1] <= slot[2] - slot[1] and m[3] <= slot[3]]
        if not fits:
            continue
        stem, w, h, d = rng.choice(fits)
        at, yaw = place(slot, w, d)
        children.append({"name": f"{name}{stem.title().replace('_', '')}{len(children)}",
                         "position": r3([at[0], 0, at[1]]), "yaw": yaw, "components": {
                             "Model": {"file": f"models/{stem}.glb"},
                             "Furniture": {"size": r3([w, h, d])},
                         }})
        pieces[0] += 1
    return {"name": name, "position": r3([col * PITCH, y, row * PITCH]), "components": {"Room": layout},
            "children": children}


def main():
    rng = random.Random(5)
    pieces = [0, models()]
    lamps_left = [LAMPS]
    rooms = [room(storey, col, row, rng, pieces, lamps_left)
             for storey in (0, 1) for row in range(ROWS) for col in range(COLS)]
    if pieces[0] < FURNITURE:
        sys.exit(f"only {pieces[0]} pieces of furniture found room")

    def centre(storey, col, row, up=0.0):
        return r3([col * PITCH + SIZE / 2, storey * STOREY + up, row * PITCH + SIZE / 2 + 0.8])

    level = {
        "import": ["shared/materials.json"],
        "templates": {
            "Bulb": {"components": {
                "MeshRenderer": {"mesh": {"shape": "Sphere", "radius": 0.06, "rings": 6, "segments": 10},
                                 "material": "BulbGlass", "castShadows": False},
                "Light": {"type": "Point", "color": [1.0, 0.72, 0.42], "intensity": 1.0, "range": 5.5},
            }},
        },
        "objects": rooms + [
            {"name": "Patrol1", "position": centre(0, 0, 0)},
            {"name": "Patrol2", "position": centre(0, 2, 0)},
            {"name": "Patrol3", "position": centre(0, 2, 2)},
            {"name": "Patrol4", "position": centre(0, 0, 2)},
            {"name": "UIController", "components": {"GameHud": {}}},
            {"name": "Player", "position": centre(0, 1, 1, 1.0), "components": {"PlayerRig": {"hud": "UIController"}}},
            {"name": "Butcher", "position": centre(0, 3, 0),
             "components": {"Butcher": {"route": ["Patrol1", "Patrol2", "Patrol3", "Patrol4"], "player": "Player"}}},
            {"name": "Navigation", "components": {"NavMeshSurface": {}}},
        ],
    }
    text = json.dumps(level, ensure_ascii=False, indent=1)
    header = ("// Made by tools/levels/make_bench_house.py: a house-sized level for the benchmarks (30 rooms,\n"
              "// 40 lights, 200 pieces of furniture, the player and the Butcher). Edit the script, not this file.\n")
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else OUT
    out.write_text(header + text + "\n", encoding="utf-8")
    print(f"{out}: {len(rooms)} rooms, {pieces[0]} pieces of furniture")


if __name__ == "__main__":
    main()
