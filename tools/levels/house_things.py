"""What the house's rooms hold, as tables: furniture, hiding places, lights, fear zones and
statues, the Butcher's patrol routes and the points the story uses.

Plan coordinates as in house_plan.py. A room's things are written as children of the room, whose
object stands at its floor's top: their y is height above that floor. Models face +z; a yaw of 180
turns a piece against a north wall to face south into the room, 90 against a west wall, -90
against an east wall.

The player's position is the body's origin, 1 m above the floor it stands on (the PlayerRig's
convention); points the player is put at (hiding places' way out, wake-up points) are written so.
"""

import math

import house_plan as plan

BASE = {"B": -2.5, "G": 1.0, "U": 4.5}
PLAYER_ABOVE_FLOOR = 1.0
# Layers (see House.json): 9 interactable things, 10 locks hanging on doors, 11 the main door's leaves.
LAYER_INTERACTABLE, LAYER_DOOR_LOCK, LAYER_MAIN_DOOR_LEAF = 9, 10, 11


def r(v):
    if isinstance(v, (list, tuple)):
        return [r(x) for x in v]
    v = round(float(v), 3)
    return int(v) if v == int(v) else v


def tex(name, scale, color=None, smoothness=None, **extra):
    m = {"texture": f"textures/{name}_albedo.png", "normalMap": f"textures/{name}_normal.png", "scale": [scale, scale]}
    if color:
        m["color"] = color
    if smoothness is not None:
        m["smoothness"] = smoothness
    m.update(extra)
    return m


# Surfaces have uvs in metres: "scale" is repeats per metre. Colours darken and tint the textures.
MATERIALS = {
    "HallTiles": tex("tiles", 1.0, [0.55, 0.5, 0.45], 0.45),
    "WhiteTiles": tex("tiles", 2.0, [0.7, 0.72, 0.7], 0.5),
    "WallTiles": tex("plaster", 0.5, [0.68, 0.74, 0.74], 0.45),
    "OakBoards": tex("floorboards", 0.5, [0.7, 0.6, 0.5], 0.25),
    "DarkBoards": tex("floorboards", 0.5, [0.45, 0.38, 0.32], 0.2),
    "LandingBoards": tex("wood_planks", 0.8, [0.55, 0.45, 0.36], 0.3),
    "Damask": tex("wallpaper_damask", 0.6, [0.8, 0.74, 0.64]),
    "DampDamask": tex("wallpaper_damask", 0.6, [0.6, 0.58, 0.5]),
    "GreenDamask": tex("wallpaper_damask", 0.6, [0.45, 0.6, 0.5]),
    "Stripes": tex("wallpaper_stripes", 0.5, [0.75, 0.7, 0.62]),
    "Diamonds": tex("wallpaper_diamonds", 0.6, [0.7, 0.66, 0.6]),
    "PlasterCeiling": tex("plaster", 0.5, [0.62, 0.6, 0.56]),
    "PlasterGrey": tex("plaster", 0.5, [0.55, 0.55, 0.53]),
    "PlasterDamp": tex("plaster", 0.5, [0.5, 0.46, 0.4]),
    "RoughConcrete": tex("concrete", 0.4, [0.5, 0.5, 0.5]),
    "ConcreteCeiling": tex("concrete", 0.4, [0.4, 0.4, 0.4]),
    "StoneFloor": tex("concrete", 0.3, [0.55, 0.53, 0.5], 0.15),
    "RedBrick": tex("brick", 0.5, [0.65, 0.5, 0.45]),
    "OldBrick": tex("brick", 0.5, [0.58, 0.52, 0.46]),
    "Skirting": tex("wood_planks", 1.5, [0.35, 0.25, 0.18], 0.4),
    "DoorFrame": tex("wood_planks", 1.5, [0.4, 0.3, 0.22], 0.4),
    "StairWood": tex("wood_planks", 1.0, [0.45, 0.33, 0.24], 0.35),
    "Banister": tex("wood_planks", 1.5, [0.3, 0.2, 0.14], 0.5),
    "DoorWood": tex("wood_planks", 1.0, [0.5, 0.38, 0.28], 0.35),
    "WindowFrame": {"color": [0.36, 0.33, 0.29], "smoothness": 0.3},
    "DoorMetal": tex("rusty_metal", 1.0, [0.6, 0.6, 0.62], 0.4),
    "GateIron": tex("rusty_metal", 1.5, [0.35, 0.33, 0.32], 0.3),
    "DarkWood": tex("wood_planks", 1.0, [0.22, 0.15, 0.1], 0.45),
    "Rust": tex("rusty_metal", 1.0, [0.7, 0.65, 0.6], 0.3),
    "Velvet": tex("fabric", 1.0, [0.4, 0.08, 0.08]),
    "Linen": tex("fabric", 1.0, [0.75, 0.72, 0.65]),
    "Stone": tex("concrete", 1.5, [0.72, 0.72, 0.7], 0.1),
    "DarkStone": tex("concrete", 2.0, [0.3, 0.3, 0.31], 0.18),
    "Terrain": tex("concrete", 0.2, [0.12, 0.14, 0.1]),
    "PorchStone": tex("concrete", 0.6, [0.4, 0.4, 0.38]),
    "Brass": {"color": [0.62, 0.48, 0.2], "smoothness": 0.7},
    "Steel": {"color": [0.5, 0.52, 0.55], "smoothness": 0.6},
    "BlackLacquer": {"color": [0.03, 0.03, 0.035], "smoothness": 0.8},
    "Ivory": {"color": [0.8, 0.78, 0.7], "smoothness": 0.5},
    "NightGlass": {"color": [0.05, 0.07, 0.1, 0.35], "transparent": True, "smoothness": 0.9},
    "FrostedGlass": {"color": [0.6, 0.65, 0.68, 0.55], "transparent": True, "smoothness": 0.3},
    # What a window shows: the garden at night under a faintly lit sky.
    "NightSky": {"color": [0.01, 0.012, 0.02], "emission": [0.25, 0.3, 0.45], "emissionIntensity": 0.12},
    "NightGarden": {"color": [0.005, 0.006, 0.006], "emission": [0.2, 0.25, 0.3], "emissionIntensity": 0.025},
    "GlowingBulb": {"color": [1.0, 0.9, 0.7], "emission": [1.0, 0.75, 0.45], "emissionIntensity": 4.0},
    "DeadBulb": {"color": [0.3, 0.28, 0.25]},
    "CandleFlame": {"color": [1.0, 0.8, 0.4], "emission": [1.0, 0.6, 0.2], "emissionIntensity": 5.0},
    "ReaderGreen": {"color": [0.05, 0.2, 0.08], "emission": [0.1, 1.0, 0.2], "emissionIntensity": 1.5},
    "ReaderRed": {"color": [0.2, 0.04, 0.04], "emission": [1.0, 0.1, 0.05], "emissionIntensity": 1.5},
    "ReaderBlue": {"color": [0.04, 0.08, 0.2], "emission": [0.2, 0.4, 1.0], "emissionIntensity": 1.5},
    # Blood: decals laid on floors and walls, blended by their pictures' alpha.
    "BloodPool": {"texture": "textures/blood_pool.png", "color": [0.55, 0.1, 0.08, 0.9], "transparent": True, "smoothness": 0.6},
    "BloodSmear": {"texture": "textures/blood_smear.png", "color": [0.5, 0.1, 0.08, 0.85], "transparent": True, "smoothness": 0.5},
    "BloodSplatter": {"texture": "textures/blood_splatter.png", "color": [0.5, 0.1, 0.08, 0.85], "transparent": True, "smoothness": 0.5},
    "BloodDrips": {"texture": "textures/blood_drips.png", "color": [0.45, 0.08, 0.06, 0.85], "transparent": True, "smoothness": 0.4},
    "BoilerGlow": {"color": [0.3, 0.1, 0.02], "emission": [1.0, 0.4, 0.1], "emissionIntensity": 2.0},
}


# ----------------------------------------------------------------------------------------------
# Templates: the lights of the house, the statues, the demon.

def templates():
    return {
        # A bare bulb on a cord under the ceiling.
        "Bulb": {"components": {"Light": {"type": "Point", "color": [1.0, 0.72, 0.42], "intensity": 1.0, "range": 6.0}},
                 "children": [
                     {"name": "Glass", "components": {"MeshRenderer": {
                         "mesh": {"shape": "Sphere", "radius": 0.06, "rings": 6, "segments": 10}, "material": "GlowingBulb", "castShadows": False}}},
                     {"name": "Cord", "position": [0, 0.3, 0], "components": {"MeshRenderer": {
                         "mesh": {"shape": "Cylinder", "radius": 0.006, "height": 0.55, "segments": 4}, "color": [0.05, 0.05, 0.05], "castShadows": False}}}]},
        # A shaded lamp hanging from the ceiling (the model hangs from its top).
        "HangingLamp": {"components": {"Light": {"type": "Point", "color": [1.0, 0.7, 0.4], "intensity": 1.3, "range": 8.0}},
                        "children": [{"name": "Shade", "position": [0, -0.05, 0], "components": {"Model": {"file": "models/lamp_hanging.glb", "castShadows": False}}}]},
        "WallLamp": {"components": {"Light": {"type": "Point", "color": [1.0, 0.68, 0.38], "intensity": 0.8, "range": 5.0}},
                     "children": [{"name": "Sconce", "position": [0, -0.35, 0], "components": {"Model": {"file": "models/lamp_wall.glb", "castShadows": False}}}]},
        # Standing on a table or a shelf: the object is its foot.
        "DeskLamp": {"components": {"Model": {"file": "models/lamp_desk.glb", "castShadows": False}},
                     "children": [{"name": "Glow", "position": [0, 0.32, 0.05], "components": {
                         "Light": {"type": "Point", "color": [1.0, 0.75, 0.45], "intensity": 0.9, "range": 4.0}}}]},
        "Candle": {"components": {"Model": {"file": "models/candle.glb", "castShadows": False}},
                   "children": [{"name": "Flame", "position": [0, 0.48, 0], "components": {
                       "MeshRenderer": {"mesh": {"shape": "Sphere", "radius": 0.015, "rings": 4, "segments": 6}, "material": "CandleFlame", "castShadows": False},
                       "Light": {"type": "Point", "color": [1.0, 0.6, 0.3], "intensity": 0.6, "range": 3.5}}}]},
        # A candle that lights nothing by itself (beside one that does).
        "CandleStub": {"components": {"Model": {"file": "models/candle.glb", "castShadows": False}},
                       "children": [{"name": "Flame", "position": [0, 0.48, 0], "components": {
                           "MeshRenderer": {"mesh": {"shape": "Sphere", "radius": 0.015, "rings": 4, "segments": 6}, "material": "CandleFlame", "castShadows": False}}}]},
        # A weeping woman of dark stone on a stepped plinth: a long robe falling in folds, the veiled
        # head bowed, both hands pressed to the face (models/statue_weeping.glb, made by
        # tools/models/make_statue.py). Drawn only: the fear zone around it is what the player meets.
        "FearStatue": {"components": {"Model": {"file": "models/statue_weeping.glb", "material": "DarkStone"}}},
    }


# ----------------------------------------------------------------------------------------------
# Locks that hang on doors (their door's "lock"): visual, on the layer the player's probe does not
# see, falling off when the door first opens.

LOCK_LOOKS = {
    "padlock": ("Brass", [0.08, 0.11, 0.04]),
    "bigpadlock": ("Steel", [0.16, 0.2, 0.07]),
    "rusted": ("Rust", [0.1, 0.13, 0.05]),
    "keyhole": ("Brass", [0.07, 0.16, 0.015]),
    "bolt": ("Steel", [0.12, 0.2, 0.06]),
    "palm": ("DarkWood", [0.16, 0.22, 0.03]),
    "reader:green": ("ReaderGreen", [0.09, 0.14, 0.03]),
    "reader:red": ("ReaderRed", [0.09, 0.14, 0.03]),
    "reader:blue": ("ReaderBlue", [0.09, 0.14, 0.03]),
}
LOCK_NAMES = {
    "OfficeDoor": "OfficeDoorLock", "CodeDoor": "CodeDoorBolt", "BronzePadlockDoor": "BronzePadlock",
    "GreenDoor": "GreenDoorReader", "FarCorridorDoor": "FarCorridorReader", "SecondCodeDoor": "SecondCodeReader",
    "ColdRoomDoor": "BigMetalPadlock", "ChapelDoor": "HandLock", "SledgehammerDoor": "RustedLock",
    "CodeKeyTwoDoor": "CodeKeyTwoLock", "SilverDoor": "SilverPadlock", "GalleryDoor": "GalleryReader",
}


def door_lock(door, look, width):
    material, size = LOCK_LOOKS[look]
    reader = look.startswith("reader")
    # On the door's near face (+z of the door), at the handle; a reader sits on the wall beside it.
    at = [width / 2 + 0.2, 1.2, 0.12] if reader else [width / 2 - 0.12, 1.05, 0.06]
    return {"name": LOCK_NAMES[door], "position": r(at), "layer": LAYER_DOOR_LOCK, "components": {
        "BoxCollider": {"size": r([size[0] + 0.02, size[1] + 0.02, size[2] + 0.02])},
        "MeshRenderer": {"mesh": {"shape": "Box", "size": size}, "material": material},
        "AudioSource": {"clip": "sounds/lock_click.ogg", "spatialBlend": 1},
        "Lock": {"trigger": "Unlock" if reader else "Destroy"},
    }}


# ----------------------------------------------------------------------------------------------
# Furniture: (name, model, x, z, yaw, size [w, h, d] in the model's frame or None, options).
# Options: "y" height above the floor; "decor" no collision; "surface" "Obstacle".

FURNITURE = {
    "LivingRoom": [
        ("LivingSofa", "sofa", 2.6, 4.0, -90, None, {}),
        ("LivingArmchair", "armchair", 4.5, 0.8, 0, None, {}),
        ("LivingRug", "rug", 4.2, 3.6, 90, None, {"decor": True}),
        ("LivingSideTable", "table_cloth", 10.5, 1.0, 0, [0.6, 0.6, 0.6], {}),
        ("LivingLampTable", "cabinet_drawers", 0.45, 2.0, 90, None, {}),
        ("LivingBookcase", "bookcase_full", 10.0, 7.7, 180, None, {}),
        ("LivingClock", "clock_cuckoo", 11.85, 1.8, -90, None, {"y": 1.2, "decor": True}),
        ("LivingChest", "chest", 0.45, 6.8, 90, None, {}),
        ("LivingRadiator", "radiator", 6.0, 0.2, 0, None, {"decor": True}),
        ("LivingMantel", "cabinet_high", 0.35, 4.0, 90, [1.4, 1.3, 0.45], {}),
    ],
    "Office": [
        ("OfficeCouch", "sofa", 0.6, 20.25, 90, [2.4, 0.8, 0.9], {}),
        ("OfficeBookcase", "bookcase_full", 0.3, 24.5, 90, None, {}),
        ("OfficeBookcaseNorth", "bookcase_full", 4.5, 25.7, 180, None, {}),
        ("OfficeChair", "chair_oak", 3.5, 23.8, 180, None, {}),
        ("OfficeFilingCabinet", "filing_cabinet", 5.6, 25.6, 180, None, {}),
        ("OfficeRug", "rug", 3.2, 21.6, 90, [1.6, 0.03, 2.2], {"decor": True}),
        ("OfficeRadiator", "radiator", 2.6, 25.85, 180, None, {"decor": True}),
        ("OfficeClock", "clock_small", 4.6, 25.7, 180, None, {"y": 2.21, "decor": True}),
    ],
    "Archive": [
        ("ArchiveShelvesWest", "shelves_utility", 0.3, 13.0, 90, [1.2, 2.0, 0.4], {}),
        ("ArchiveShelvesWest2", "shelves_utility", 0.3, 14.6, 90, [1.2, 2.0, 0.4], {}),
        ("ArchiveFilingCabinets", "filing_cabinet", 5.6, 16.2, -90, None, {}),
        ("ArchiveFilingCabinets2", "filing_cabinet", 5.6, 12.8, -90, None, {}),
        ("ArchiveBoxes", "cardboard_box", 3.8, 12.5, 10, None, {}),
        ("ArchiveBoxes2", "box_wooden", 2.0, 16.5, 0, None, {}),
        ("ArchiveHookBoard", "knife_stand", 3.0, 17.85, 180, [0.6, 0.4, 0.04], {"y": 1.3, "decor": True}),
    ],
    "TrophyRoom": [
        ("TrophyStand", "cabinet_drawers", 3.0, 10.0, 0, [0.8, 1.1, 0.6], {}),
        ("TrophyCabinetEast", "cabinet_high", 5.55, 10.0, -90, None, {}),
        ("TrophyChest", "trunk", 1.0, 11.5, 180, None, {}),
        ("TrophyArmchair", "armchair", 1.1, 8.8, 45, None, {}),
    ],
    "Cloakroom": [
        ("CloakroomShelf", "shelves_utility", 11.0, 10.3, 0, [1.2, 1.8, 0.35], {}),
    ],
    "Closet": [
        ("ClosetShelves", "shelves_utility", 11.0, 18.6, 180, None, {}),
        ("ClosetBoxes", "cardboard_box", 11.3, 16.5, 0, None, {}),
        ("ClosetBucket", "box_ammo", 9.5, 16.5, 0, None, {}),
    ],
    "WC": [
        ("Toilet", "toilet", 10.2, 25.5, 180, None, {}),
        ("WCBasin", "washbasin", 11.6, 23.0, -90, None, {}),
    ],
    "MainHall": [
        # Posts under the landing's open corner and where the stair meets it.
        ("LandingPostSouth", None, 14.0, 10.15, 0, [0.2, 3.2, 0.2], {"material": "Banister"}),
        ("LandingPostEast", None, 15.4, 11.9, 0, [0.2, 3.2, 0.2], {"material": "Banister"}),
        ("BalconyPostSouth", None, 22.65, 5.15, 0, [0.2, 3.2, 0.2], {"material": "Banister"}),
        ("BalconyPostNorth", None, 22.65, 7.85, 0, [0.2, 3.2, 0.2], {"material": "Banister"}),
        ("HallRug", "rug", 18.0, 7.5, 90, [2.2, 0.03, 4.2], {"decor": True}),
        ("HallChairWest", "chair_antique", 16.2, 7.5, 90, None, {}),
        ("HallChairEast", "chair_antique", 19.8, 7.5, -90, None, {}),
        ("HallClock", "cabinet_high", 23.6, 11.0, -90, [0.6, 2.2, 0.45], {}),
        ("HallChestWest", "chest", 12.45, 1.5, 90, None, {}),
        ("HallBench", "piano_bench", 23.6, 1.8, -90, [0.9, 0.5, 0.4], {}),
        ("HallCoatStand", "cupboard", 15.8, 0.35, 0, [1.0, 1.8, 0.35], {}),
        ("HallRadiator", "radiator", 20.2, 0.2, 0, None, {"decor": True}),
    ],
    "WestCorridor": [
        ("CorridorChest", "chest", 8.1, 9.6, -90, [1.2, 0.8, 0.5], {}),
        ("CorridorRadiator", "radiator", 8.3, 20.5, -90, None, {"decor": True}),
    ],
    "DiningRoom": [
        ("DiningChairNorthWest", "chair_oak", 26.8, 5.9, 180, None, {}),
        ("DiningChairNorthEast", "chair_oak", 29.2, 5.9, 180, None, {}),
        ("DiningChairSouthWest", "chair_oak", 26.8, 4.1, 0, None, {}),
        ("DiningChairSouthEast", "chair_oak", 29.2, 4.1, 0, None, {}),
        ("DiningChairHead", "chair_oak", 30.4, 5.0, -90, None, {}),
        ("DiningSideboard", "kitchen_cabinet", 28.0, 9.6, 180, [2.0, 0.9, 0.55], {}),
        ("DiningCabinet", "cabinet_high", 24.45, 8.6, 90, None, {}),
        ("DiningClock", "clock_cuckoo", 31.85, 3.5, -90, None, {"y": 1.3, "decor": True}),
    ],
    "Kitchen": [
        ("KitchenStove", "stove", 33.0, 0.5, 0, None, {}),
        ("KitchenSink", "sink", 39.5, 6.0, -90, None, {}),
        ("KitchenCabinetSouth", "kitchen_cabinet", 34.5, 0.45, 0, None, {}),
        ("KitchenCabinetEast", "kitchen_cabinet", 39.55, 7.5, -90, None, {}),
        ("KitchenOven", "oven", 35.5, 0.45, 0, None, {"y": 0.0}),
        ("KitchenChoppingBlock", "table_trestle", 32.5, 4.0, 90, [1.4, 0.9, 0.6], {}),
        ("KitchenBoard", "chopping_board", 32.5, 3.8, 90, None, {"y": 0.9, "decor": True}),
        ("KitchenKnives", "knife_stand", 32.5, 4.4, 90, None, {"y": 0.9, "decor": True}),
        ("KitchenPan", "pan", 33.0, 0.5, 0, None, {"y": 0.85, "decor": True}),
        ("KitchenBarrel", "barrel", 35.4, 9.4, 0, None, {}),
    ],
    "NorthPassage": [
        ("PassageRadiator", "radiator", 18.0, 14.2, 0, None, {"decor": True}),
    ],
    "BilliardRoom": [
        ("BilliardChairs", "armchair", 12.7, 24.9, 135, None, {}),
        ("BilliardCueRack", "cupboard", 18.65, 21.0, -90, [1.0, 1.6, 0.3], {}),
        ("BilliardBar", "kitchen_cabinet", 15.5, 25.6, 180, [2.0, 1.0, 0.55], {}),
    ],
    "SmokingRoom": [
        ("SmokingArmchairWest", "armchair", 20.0, 23.5, 135, None, {}),
        ("SmokingArmchairEast", "armchair", 22.8, 18.0, -45, None, {}),
        ("SmokingTable", "table_cloth", 21.3, 21.5, 0, [0.7, 0.6, 0.7], {}),
        ("SmokingBookcase", "bookcase", 19.4, 18.0, 90, None, {}),
    ],
    "Workshop": [
        ("WorkshopShelves", "shelves_utility", 31.65, 15.0, -90, [1.4, 2.0, 0.4], {}),
        ("WorkshopWheelbarrow", "wheelbarrow", 25.0, 12.8, 90, None, {}),
        ("WorkshopPallet", "pallet", 30.8, 11.3, 0, None, {"surface": "Obstacle"}),
        ("WorkshopCrate", "crate", 30.8, 11.3, 20, None, {"y": 0.12}),
        ("WorkshopToolWall", "workbench", 25.2, 10.45, 0, [1.2, 1.74, 0.5], {}),
    ],
    "Storeroom": [
        ("StoreroomCrates", "crate", 35.8, 16.4, 0, None, {}),
        ("StoreroomCrates2", "crate", 35.9, 15.7, 15, None, {}),
        ("StoreroomBarrels", "barrel", 32.6, 10.6, 0, None, {}),
        ("StoreroomBarrels2", "barrel", 33.5, 10.55, 0, None, {}),
        ("StoreroomPallet", "pallet", 35.7, 13.8, 90, None, {"surface": "Obstacle"}),
    ],
    "Garage": [
        # The old car under a sheet: cover to hide behind.
        ("GarageCar", None, 27.8, 21.5, 0, [3.6, 1.4, 4.2], {}),
        ("GarageShelves", "shelves_utility", 31.7, 21.7, -90, [1.2, 2.0, 0.35], {}),
        ("GarageBarrels", "barrel", 24.6, 25.4, 0, None, {}),
        ("GarageWorkbench", "workbench", 29.5, 25.55, 180, None, {}),
        ("GarageToolRack", "shelves_utility", 24.3, 23.0, 90, [1.2, 0.6, 0.15], {"y": 1.0, "decor": True}),
    ],
    "ColdRoom": [
        ("ColdRoomShelvesNorth", "shelves_utility", 35.0, 21.65, 180, [2.0, 2.0, 0.45], {}),
        ("ColdRoomHooks", "table_trestle", 38.5, 19.0, 90, [2.0, 0.1, 0.1], {"y": 2.4, "decor": True}),
        ("ColdRoomCrates", "crate", 33.0, 17.7, 0, None, {}),
        ("ColdRoomBlock", "table_trestle", 37.2, 18.2, 0, [1.4, 0.9, 0.7], {}),
    ],
    "Chapel": [
        ("ChapelPewWest", "piano_bench", 34.2, 24.0, 90, [1.8, 0.5, 0.45], {}),
        ("ChapelPewEast", "piano_bench", 35.6, 24.0, 90, [1.8, 0.5, 0.45], {}),
        ("ChapelLectern", "stool", 34.0, 22.7, 0, [0.4, 1.1, 0.4], {}),
    ],

    "UpperWestCorridor": [
        ("UpperCorridorChest", "trunk", 11.55, 9.0, -90, None, {}),
    ],
    "MasterBedroom": [
        ("MasterNightstand", "cabinet_drawers", 0.4, 3.0, 90, [0.6, 0.6, 0.5], {}),
        ("MasterNightstand2", "cabinet_drawers", 0.4, 6.0, 90, [0.6, 0.6, 0.5], {}),
        ("MasterDresser", "cabinet_drawers", 4.2, 8.6, 180, [1.2, 0.9, 0.5], {}),
        ("MasterArmchair", "armchair", 8.4, 1.2, -45, None, {}),
        ("MasterRug", "rug", 3.0, 4.5, 90, None, {"decor": True}),
        ("MasterTrunk", "trunk", 3.2, 0.45, 0, None, {}),
    ],
    "DressingRoom": [
        ("DressingWardrobeWest", "wardrobe_wide", 0.4, 11.5, 90, [2.0, 2.0, 0.5], {}),
        ("DressingStool", "stool", 2.6, 10.2, 0, None, {}),
    ],
    "UpperWestBath": [
        ("UpperBath", "bath", 7.3, 9.5, 0, [1.7, 0.65, 0.75], {}),
        ("UpperBathBasin", "washbasin", 7.0, 13.65, 180, None, {}),
        ("UpperBathToilet", "toilet", 5.45, 10.8, 90, None, {}),
    ],
    "Nursery": [
        ("NurseryDresser", "cabinet_drawers", 5.0, 19.6, 180, [1.0, 0.9, 0.5], {}),
        ("NurseryCrib", "crib", 4.9, 14.5, 90, None, {}),
        ("RockingHorse", "rocking_horse", 4.8, 17.2, -45, None, {}),
        ("NurseryTeddy", "teddy_bear", 1.0, 19.1, 180, None, {"y": 0.6, "decor": True}),
    ],
    "Playroom": [
        ("DollHouse", "doll_house", 5.5, 25.6, 180, None, {}),
        ("PlayroomChest", "chest", 0.45, 25.0, 90, None, {}),
        ("PlayroomStoolWest", "chair_thonet", 2.2, 23.0, 90, None, {}),
        ("PlayroomStoolEast", "chair_thonet", 3.8, 23.0, -90, None, {}),
        ("PlayroomTeddy", "teddy_bear", 4.0, 21.0, 200, None, {"decor": True}),
        ("PlayroomBoxes", "box_wooden", 5.4, 20.6, 0, None, {}),
    ],
    "UpperNorthCorridor": [
        ("NorthCorridorRadiator", "radiator", 18.0, 16.8, 180, None, {"decor": True}),
        ("NorthCorridorChest", "chest", 23.6, 15.5, -90, None, {}),
    ],
    "Study": [
        ("StudyBookcase", "bookcase_full", 6.3, 20.0, 90, None, {}),
        ("StudyBookcase2", "bookcase_full", 6.3, 21.0, 90, None, {}),
        ("StudyChair", "chair_oak", 9.0, 25.0, 180, None, {}),
        ("StudyArmchair", "armchair", 10.8, 18.2, -45, None, {}),
        ("StudyFiling", "filing_cabinet", 11.6, 25.5, -90, None, {}),
    ],
    "Library": [
        ("LibraryShelvesWest", "bookcase_full", 12.3, 24.5, 90, None, {}),
        ("LibraryShelvesWest2", "bookcase_full", 12.3, 19.0, 90, None, {}),
        ("LibraryShelvesNorth", "bookcase_full", 16.0, 25.7, 180, None, {}),
        ("LibraryShelvesNorth2", "bookcase_full", 17.0, 25.7, 180, None, {}),
        ("LibraryShelvesEast", "bookcase_full", 18.7, 23.0, -90, None, {}),
        ("LibraryShelvesEast2", "bookcase_full", 18.7, 19.5, -90, None, {}),
        ("LibraryChairs", "chair_antique", 15.5, 22.0, 180, None, {}),
    ],
    "CollectionRoom": [
        ("CollectionCase", "cabinet_drawers", 21.5, 25.5, 180, [1.4, 1.0, 0.6], {}),
        ("CollectionCabinetWest", "cabinet_high", 19.45, 22.0, 90, None, {}),
        ("CollectionCabinetEast", "cabinet_high", 23.55, 24.0, -90, None, {}),
        ("CollectionCabinetEast2", "cabinet_high", 23.55, 19.0, -90, None, {}),
    ],
    "MusicRoom": [
        ("PianoBench", "piano_bench", 25.2, 3.0, 90, None, {}),
        ("MusicShelves", "bookcase_full", 24.3, 2.0, 90, None, {}),
        ("MusicArmchair", "armchair", 29.0, 8.9, -135, None, {}),
        ("MusicRug", "rug", 27.0, 5.0, 90, None, {"decor": True}),
        # Shelves beside the bookcase door to the hidden room.
        ("MusicShelvesNorth", "bookcase_full", 25.3, 9.7, 180, None, {}),
        ("MusicShelvesNorth2", "bookcase_full", 27.9, 9.7, 180, None, {}),
    ],
    "HiddenRoom": [
        ("HiddenShelf", "shelves_utility", 29.6, 12.35, -90, [1.0, 1.8, 0.35], {}),
        ("HiddenTrunk", "trunk", 25.0, 12.5, 180, None, {}),
    ],
    "Gallery": [
        ("GalleryPlinthSouth", "cabinet_drawers", 29.5, 14.2, -90, [0.5, 1.0, 0.5], {}),
        ("GalleryPlinthMiddle", "cabinet_drawers", 24.5, 19.5, 90, [0.5, 1.0, 0.5], {}),
        ("GalleryBench", "piano_bench", 29.6, 19.5, -90, [1.6, 0.5, 0.45], {}),
        ("GalleryCrates", "crate", 29.4, 25.4, 0, None, {}),
    ],
    "EastCorridor": [
        ("EastCorridorChest", "chest", 39.55, 6.5, -90, None, {}),
        ("EastCorridorRadiator", "radiator", 30.2, 12.0, 90, None, {"decor": True}),
    ],
    "GuestRoom": [
        ("GuestNightstand", "cabinet_drawers", 39.6, 10.5, -90, [0.5, 0.6, 0.5], {}),
        ("GuestChair", "chair_thonet", 35.0, 13.6, 180, None, {}),
        ("GuestTrunk", "trunk", 36.0, 8.45, 0, None, {}),
        ("GuestRug", "rug", 37.0, 12.0, 90, None, {"decor": True}),
    ],
    "UpperEastBath": [
        ("EastBath", "bath", 37.0, 15.5, 0, [1.7, 0.65, 0.75], {}),
        ("EastBathShelf", "shelves_utility", 39.65, 18.4, -90, [0.8, 1.4, 0.3], {}),
        ("EastBathBasin", "washbasin", 35.0, 18.65, 180, None, {}),
    ],
    "SewingRoom": [
        ("SewingChair", "chair_thonet", 37.0, 19.6, 0, None, {}),
        ("SewingCabinet", "cabinet_drawers", 39.6, 19.45, -90, None, {}),
    ],
    "LumberRoom": [
        ("LumberCrate", "crate", 38.0, 25.0, 0, [0.7, 0.75, 0.7], {}),
        ("LumberCrates", "crate", 39.4, 25.4, 30, None, {}),
        ("LumberWardrobe", "wardrobe", 39.55, 23.2, -90, None, {}),
        ("LumberChest", "chest", 33.0, 25.6, 180, None, {}),
        ("LumberBoxes", "cardboard_box", 30.6, 25.5, 0, None, {}),
        ("LumberWheelbarrow", "wheelbarrow", 34.8, 25.5, 180, None, {}),
    ],
    "LinenRoom": [
        ("LinenShelves", "shelves_utility", 30.35, 2.5, 90, [2.0, 2.0, 0.4], {}),
        ("LinenBasket", "box_wooden", 33.8, 0.5, 0, None, {}),
    ],

    "Lobby": [
        ("LobbyCrate", "crate", 38.5, 19.3, 0, [0.8, 0.7, 0.7], {}),
        ("LobbyShelves", "shelves_utility", 34.4, 19.35, 90, [1.0, 1.8, 0.35], {}),
    ],
    "BoilerRoom": [
        ("Boiler", None, 32.0, 20.6, 0, [1.6, 2.0, 1.4], {"look": "boiler"}),
        ("BoilerBench", "table_trestle", 27.0, 21.4, 180, [1.8, 0.9, 0.6], {}),
        ("BoilerPipes", "shelves_utility", 30.0, 21.75, 180, [1.2, 2.4, 0.25], {"decor": True}),
        ("BoilerBarrel", "barrel", 33.4, 16.0, 0, None, {}),
    ],
    "CoalStore": [
        ("CoalCrate", "crate", 32.5, 24.8, 0, [0.8, 0.7, 0.7], {}),
        ("CoalHeap", "pallet", 27.5, 24.8, 0, [2.0, 0.6, 1.6], {}),
        ("CoalBarrow", "wheelbarrow", 30.5, 25.4, 0, None, {}),
    ],
    "Laundry": [
        ("WashingMachine", "washing_machine", 26.5, 8.5, 90, None, {}),
        ("LaundrySink", "sink", 26.5, 10.0, 90, None, {}),
        ("LaundryShelves", "shelves_utility", 33.6, 7.0, -90, [1.4, 2.0, 0.4], {}),
        ("LaundryBasket", "box_wooden", 30.0, 6.5, 0, None, {}),
    ],
    "Crypt": [
        # Pillars in the middle band: the loop round them outruns him.
        ("CryptPillarWest", None, 18.0, 15.0, 0, [0.6, 3.2, 0.6], {"material": "OldBrick"}),
        ("CryptPillarEast", None, 24.0, 11.0, 0, [0.6, 3.2, 0.6], {"material": "OldBrick"}),
        ("StatuettePlinth", None, 24.5, 21.0, 0, [0.6, 1.2, 0.6], {"material": "Stone"}),
    ],
    "WineCellar": [
        ("WineBarrelSouth", "barrel", 13.0, 7.0, 0, None, {}),
        ("WineBarrels", "barrel", 13.0, 8.2, 0, None, {}),
        ("WineBarrels2", "barrel", 13.0, 9.4, 0, None, {}),
        ("WineRack", "shelves_utility", 15.6, 12.0, -90, [2.0, 2.0, 0.4], {}),
    ],
    "ElectricalRoom": [
        ("ElectricalCabinet", "filing_cabinet", 12.4, 20.5, 90, None, {}),
        ("ElectricalCrates", "box_ammo", 14.0, 14.6, 0, None, {}),
    ],
    "Den": [
        ("DenTable", "table_trestle", 22.0, 2.2, 0, [1.4, 0.8, 0.7], {}),
        ("DenChair", "chair_oak", 21.2, 3.0, 180, None, {}),
        ("DenCrates", "crate", 13.0, 0.7, 0, None, {}),
        ("DenShelves", "shelves_utility", 12.4, 4.5, 90, [1.2, 1.8, 0.35], {}),
        ("DenSafe", None, 18.0, 0.35, 0, [0.6, 0.9, 0.45], {"material": "Steel"}),
    ],
    "Passage": [
        ("PassageCrates", "crate", 30.0, 5.5, 0, None, {}),
        ("PassageBarrels", "barrel", 35.4, 0.6, 0, None, {}),
    ],
}


def boiler(name, size):
    """The old coal boiler: a riveted tank on a plinth, its fire door glowing, pipes to the ceiling."""
    w, h, d = size
    return [
        {"name": name + "Plinth", "position": [0, 0.15, 0], "components": {"MeshRenderer": {
            "mesh": {"shape": "Box", "size": r([w, 0.3, d])}, "material": "RoughConcrete"}}},
        {"name": name + "Tank", "position": r([0, 0.3 + (h - 0.5) / 2, 0]), "components": {"MeshRenderer": {
            "mesh": {"shape": "Cylinder", "radius": r(min(w, d) / 2 - 0.05), "height": r(h - 0.5), "segments": 16}, "material": "Rust"}}},
        {"name": name + "FireDoor", "position": r([0, 0.75, -d / 2 + 0.1]), "components": {"MeshRenderer": {
            "mesh": {"shape": "Box", "size": [0.45, 0.3, 0.05]}, "material": "BoilerGlow", "castShadows": False},
            "Light": {"type": "Point", "color": [1.0, 0.45, 0.15], "intensity": 1.2, "range": 4.5, "flicker": 0.3, "flickerSpeed": 3.0}}},
        {"name": name + "Flue", "position": r([0.2, h + 0.4, 0.2]), "components": {"MeshRenderer": {
            "mesh": {"shape": "Cylinder", "radius": 0.12, "height": 0.9, "segments": 10}, "material": "Rust"}}},
    ]


# Models whose white paint would shine out of the dark house: drawn in its old wood instead.
MODEL_PAINT = {
    "bookcase_full": [("White_paint", "DoorWood")],
    "billiard_table": [("Material", "DarkWood")],  # the pockets and the skirt under the rails
}


def model_look(model):
    look = {"file": f"models/{model}.glb"}
    if model in MODEL_PAINT:
        look["replace"] = [{"from": a, "to": b} for a, b in MODEL_PAINT[model]]
    return look


def piece(name, model, x, z, yaw, size, opts, glb_size):
    """A piece of furniture in a room: its collision box and its model, fitted to `size`."""
    y = opts.get("y", 0.0)
    if opts.get("look") == "boiler":
        return {"name": name, "position": r([x, y, z]), "yaw": yaw, "components": {
            "Furniture": {"size": r(size), "visible": False}}, "children": boiler(name, size)}
    if model is None:
        obj = {"name": name, "position": r([x, y, z]), "yaw": yaw, "components": {
            "Furniture": {"size": r(size), "material": opts.get("material", "Linen"), "surface": opts.get("surface", "Furniture")}}}
        return obj
    native = glb_size(model)
    size = size or native
    scale = [size[i] / native[i] if native[i] > 1e-3 else 1.0 for i in range(3)]
    look = model_look(model)
    if opts.get("decor"):
        return {"name": name, "position": r([x, y, z]), "yaw": yaw, "scale": r(scale), "components": {"Model": dict(look, castShadows=False)}}
    return {"name": name, "position": r([x, y, z]), "yaw": yaw, "components": {
        "Furniture": {"size": r(size), "surface": opts.get("surface", "Furniture"), "visible": False}},
        "children": [{"name": name + "Look", "scale": r(scale), "components": {"Model": look}}]}


# ----------------------------------------------------------------------------------------------
# Hiding places: (name, kind, room, pivot x, z, size x, size z, way out x, z, model, model yaw).
# The pivot stands on the floor in the middle of the footprint; the player lies 0.35 m above it
# under a bed, 0.6 m under a table, stands 1.6 m up inside a locker; a locker's door opens on the
# side of the way out.

HIDING = [
    ("MasterBed", "Bad", "MasterBedroom", 1.1, 4.5, 2.0, 1.6, 2.7, 4.5, "bed_wooden", 90),
    ("NurseryBed", "Bad", "Nursery", 1.0, 18.0, 0.9, 1.9, 1.0, 16.5, "bed_child", 0),
    ("GuestBed", "Bad", "GuestRoom", 38.9, 12.0, 2.0, 1.6, 37.3, 12.0, "bed_iron", -90),
    ("LumberBed", "Bad", "LumberRoom", 36.5, 23.2, 1.9, 0.9, 36.5, 24.4, "bed_hospital", 90),
    ("CryptCoffin", "Bad", "Crypt", 21.0, 13.0, 2.2, 0.9, 21.0, 14.2, None, 0),
    ("DenCot", "Bad", "Den", 24.5, 1.0, 1.9, 0.8, 24.5, 2.2, "bed_hospital", 90),
    ("OfficeDesk", "Table", "Office", 3.5, 23.0, 1.6, 0.8, 3.5, 21.9, "desk_wooden", 180),
    ("LivingTable", "Table", "LivingRoom", 6.0, 4.0, 1.4, 0.9, 6.0, 5.2, "table_trestle", 0),
    ("HallTable", "Table", "MainHall", 18.0, 7.5, 3.0, 1.2, 18.0, 9.0, "table_long", 0),
    ("DiningTable", "Table", "DiningRoom", 28.0, 5.0, 4.0, 1.2, 28.0, 6.5, "table_long", 0),
    ("KitchenTable", "Table", "Kitchen", 34.5, 7.0, 1.6, 0.9, 34.5, 8.2, "table_trestle", 0),
    ("BilliardTable", "Table", "BilliardRoom", 15.5, 21.0, 2.6, 1.4, 15.5, 19.4, "billiard_table", 0),
    ("WorkBench", "Table", "Workshop", 28.0, 10.6, 3.0, 0.8, 28.0, 11.8, "table_trestle", 0),
    ("ChapelAltar", "Table", "Chapel", 38.5, 24.0, 1.2, 2.0, 37.3, 24.0, "table_cloth", 0),
    ("PlayroomTable", "Table", "Playroom", 3.0, 23.0, 1.4, 0.8, 3.0, 21.8, "table_oak", 0),
    ("StudyDesk", "Table", "Study", 9.0, 24.2, 1.6, 0.8, 9.0, 23.0, "desk_wooden", 180),
    ("LibraryTable", "Table", "Library", 15.5, 21.0, 2.0, 1.0, 15.5, 19.8, "table_long", 0),
    ("CollectionTable", "Table", "CollectionRoom", 21.5, 21.0, 1.6, 0.8, 21.5, 19.8, "table_trestle", 0),
    ("Piano", "Table", "MusicRoom", 27.0, 3.0, 2.0, 1.5, 27.0, 4.6, None, 0),
    ("GuestWritingTable", "Table", "GuestRoom", 34.0, 13.8, 1.2, 0.6, 34.0, 12.8, "desk_wooden", 180),
    ("SewingTable", "Table", "SewingRoom", 37.0, 20.5, 1.6, 0.8, 37.0, 21.4, "table_trestle", 0),
    ("GalleryDisplayTable", "Table", "Gallery", 27.0, 19.0, 2.4, 0.9, 27.0, 17.8, "table_long", 0),
    ("LaundryTable", "Table", "Laundry", 28.5, 12.5, 2.0, 0.9, 28.5, 11.3, "table_trestle", 0),
    ("ArchiveLocker", "Shelf", "Archive", 0.4, 17.4, 0.6, 0.8, 1.3, 17.4, "wardrobe", 90),
    ("CloakroomLocker", "Shelf", "Cloakroom", 9.0, 10.4, 0.8, 0.6, 9.0, 11.4, "wardrobe", 0),
    # Beside the main stair, where its steps come down.
    ("UnderStairCupboard", "Shelf", "MainHall", 16.5, 11.7, 1.0, 0.6, 16.5, 10.7, "wardrobe_wide", 180),
    ("KitchenLocker", "Shelf", "Kitchen", 39.6, 9.4, 0.6, 0.8, 38.7, 9.4, "wardrobe", -90),
    ("SmokingLocker", "Shelf", "SmokingRoom", 23.6, 25.5, 0.6, 0.8, 22.7, 25.5, "wardrobe", -90),
    ("StoreroomShelf", "Shelf", "Storeroom", 33.0, 16.6, 0.8, 0.6, 33.0, 15.7, "wardrobe", 180),
    ("GarageLocker", "Shelf", "Garage", 31.6, 25.5, 0.6, 0.8, 30.7, 25.5, "wardrobe", -90),
    ("ColdRoomLocker", "Shelf", "ColdRoom", 39.6, 21.5, 0.6, 0.8, 38.7, 21.5, "wardrobe", -90),
    ("MasterWardrobe", "Shelf", "MasterBedroom", 6.0, 0.4, 1.2, 0.6, 6.0, 1.3, "wardrobe_wide", 0),
    ("DressingWardrobe", "Shelf", "DressingRoom", 4.6, 11.5, 0.6, 1.2, 3.7, 11.5, "wardrobe", -90),
    ("UpperBathCabinet", "Shelf", "UpperWestBath", 5.4, 13.6, 0.6, 0.6, 6.0, 12.7, "cabinet_high", 180),
    ("UpperCorridorLocker", "Shelf", "UpperWestCorridor", 11.6, 0.4, 0.6, 0.6, 10.75, 1.3, "cabinet_high", 0),
    ("GalleryCabinet", "Shelf", "Gallery", 24.4, 15.0, 0.6, 1.0, 25.3, 15.0, "wardrobe", 90),
    ("GuestWardrobe", "Shelf", "GuestRoom", 39.6, 8.5, 0.6, 0.8, 38.7, 8.9, "wardrobe", -90),
    ("EastBathLocker", "Shelf", "UpperEastBath", 33.4, 18.6, 0.6, 0.6, 34.3, 18.2, "cabinet_high", 90),
    ("LinenLocker", "Shelf", "LinenRoom", 35.5, 0.4, 0.8, 0.6, 35.5, 1.3, "wardrobe", 0),
    ("BoilerLocker", "Shelf", "BoilerRoom", 33.6, 14.4, 0.6, 0.6, 32.7, 14.8, "cabinet_high", -90),
    ("ElectricalLocker", "Shelf", "ElectricalRoom", 15.6, 21.6, 0.6, 0.6, 14.7, 21.2, "cabinet_high", -90),
]

HIDE_IN_HEIGHT = {"Bad": 0.35, "Table": 0.6, "Shelf": 1.6}
HIDE_HEIGHT = {"Bad": 0.6, "Table": 0.78, "Shelf": 2.0}


def hiding_place(row, glb_size):
    name, kind, room, x, z, sx, sz, ox, oz, model, yaw = row
    height = HIDE_HEIGHT[kind]
    out_yaw = math.degrees(math.atan2(ox - x, oz - z))
    obj = {"name": name, "position": r([x, 0, z]), "components": {
        "Furniture": {"size": r([sx, height, sz]), "visible": model is None, "material": "DarkWood"},
        "HideComponent": {"kind": kind, "hideIn": f"{name}/{name}HideIn", "hideOut": f"{name}/{name}HideOut"},
    }}
    children = [
        {"name": f"{name}HideIn", "position": r([0, HIDE_IN_HEIGHT[kind], 0]), "yaw": r(out_yaw)},
        {"name": f"{name}HideOut", "position": r([ox - x, PLAYER_ABOVE_FLOOR, oz - z]), "yaw": r(out_yaw)},
    ]
    if model:
        native = glb_size(model)
        turned = abs(yaw) == 90
        want = [sz, height if kind != "Shelf" else 2.0, sx] if turned else [sx, height if kind != "Shelf" else 2.0, sz]
        if kind == "Bad":
            want[1] = native[1]  # a bed keeps its headboard
        if kind == "Table" and model == "billiard_table":
            want[1] = native[1]
        scale = [want[i] / native[i] for i in range(3)]
        children.append({"name": f"{name}Look", "yaw": yaw, "scale": r(scale), "components": {"Model": model_look(model)}})
    elif name == "Piano":
        children += grand_piano()
    elif name == "CryptCoffin":
        children.append({"name": "CryptCoffinLid", "position": [0, 0.62, 0], "components": {
            "MeshRenderer": {"mesh": {"shape": "Box", "size": [2.25, 0.06, 0.95]}, "material": "DarkWood"}}})
    if kind == "Shelf":
        children.append(locker_door(name, x, z, sx, sz, ox, oz))
    if kind == "Bad":
        look = next(c for c in children if c["name"] in (f"{name}Look", "CryptCoffinLid"))
        children.remove(look)
        children.append(bed_lift(name, sx, sz, ox - x, oz - z, look))
        obj["components"]["HideComponent"]["bed"] = f"{name}/{name}Lift/{name}LiftHinge"
    obj["children"] = children
    return obj


def bed_lift(name, sx, sz, dx, dz, look):
    """What the Butcher heaves up to drag the player out from under a bed (a coffin's lid): its look
    hangs from a hinge along the far edge, the edge turned away from the way out, and swings up on
    the side he stands ("Animator": "BedLift", trigger "Up"). The bed's collider stays put."""
    if abs(dx) > abs(dz):
        half, yaw = sx / 2, (90 if dx > 0 else -90)
    else:
        half, yaw = sz / 2, (0 if dz > 0 else 180)
    rad = math.radians(yaw)
    # The hinge's forward (+z) points to the way out; it sits on the opposite edge, on the floor.
    edge = [-math.sin(rad) * half, 0, -math.cos(rad) * half]
    # The look keeps its place in the room: moved and turned back into the hinge's frame.
    px, py, pz = look.get("position", [0, 0, 0])
    rx, rz = px - edge[0], pz - edge[2]
    local = [rx * math.cos(rad) - rz * math.sin(rad), py, rx * math.sin(rad) + rz * math.cos(rad)]
    look = dict(look, position=r(local))
    if "yaw" in look or "rotation" not in look:
        look["yaw"] = r(look.get("yaw", 0) - yaw)
    return {"name": f"{name}Lift", "position": r(edge), "yaw": yaw, "children": [
        {"name": f"{name}LiftHinge", "components": {"Animator": {"controller": "BedLift"}}, "children": [look]}]}


def grand_piano():
    legs = [{"name": f"PianoLeg{i}", "position": r([lx, 0.33, lz]), "components": {"MeshRenderer": {
        "mesh": {"shape": "Cylinder", "radius": 0.05, "height": 0.66, "segments": 8}, "material": "BlackLacquer"}}}
        for i, (lx, lz) in enumerate([(-0.85, -0.6), (0.85, -0.6), (0.0, 0.6)])]
    return legs + [
        {"name": "PianoBody", "position": [0, 0.82, 0], "components": {"MeshRenderer": {
            "mesh": {"shape": "Box", "size": [2.0, 0.32, 1.5]}, "material": "BlackLacquer"}}},
        {"name": "PianoLid", "position": [0.2, 1.25, 0.15], "rotation": [0, 0, 25], "components": {"MeshRenderer": {
            "mesh": {"shape": "Box", "size": [1.6, 0.03, 1.3]}, "material": "BlackLacquer"}}},
        {"name": "PianoKeys", "position": [0, 0.9, 0.8], "components": {"MeshRenderer": {
            "mesh": {"shape": "Box", "size": [1.3, 0.04, 0.15]}, "material": "Ivory"}}},
    ]


def locker_door(name, x, z, sx, sz, ox, oz):
    """The locker's door on the side of the way out, hinged at one edge: it shuts while the player
    hides inside."""
    dx, dz = ox - x, oz - z
    if abs(dx) > abs(dz):
        face = (math.copysign(sx / 2 + 0.02, dx), 0)
        width, yaw = sz, (90 if dx > 0 else -90)
    else:
        face = (0, math.copysign(sz / 2 + 0.02, dz))
        width, yaw = sx, (0 if dz > 0 else 180)
    # Hinge at the door's left edge (seen from outside).
    rad = math.radians(yaw)
    hx = face[0] - math.cos(rad) * width / 2
    hz = face[1] + math.sin(rad) * width / 2
    return {"name": f"{name}Door", "position": r([hx, 0, hz]), "yaw": yaw,
            "components": {"Animator": {"controller": "LockerDoor"}},
            "children": [{"name": f"{name}DoorLook", "position": r([width / 2, 1.0, 0]), "components": {
                "MeshRenderer": {"mesh": {"shape": "Box", "size": r([width, 1.95, 0.03])}, "material": "DarkWood"}}}]}


# ----------------------------------------------------------------------------------------------
# Lights: (room, template, x, y above the floor, z, overrides). Lit rooms, dark rooms, bulbs that
# falter; the inner basement has none.

LIGHTS = [
    # The hall: a chandelier low over the middle, sconces by the doors.
    ("MainHall", "HangingLamp", 18.0, 4.4, 6.0, {"Light": {"range": 13.0, "intensity": 6.0}}),
    ("MainHall", "WallLamp", 12.2, 2.3, 9.0, {"Light": {"range": 6.0, "intensity": 1.6}}),
    ("MainHall", "WallLamp", 23.8, 2.3, 9.0, {"Light": {"range": 6.0, "intensity": 1.6}}),
    ("LivingRoom", "DeskLamp", 0.45, 0.88, 2.0, {}),
    ("WestCorridor", "Bulb", 7.25, 2.9, 15.5, {"Light": {"range": 6.0, "intensity": 1.0}}),
    ("WestCorridor", "Bulb", 7.25, 2.9, 22.0, {"Light": {"range": 5.5, "intensity": 0.9, "flicker": 0.6}}),
    ("Office", "DeskLamp", 4.1, 0.78, 23.1, {}),
    ("Kitchen", "Bulb", 35.0, 2.9, 5.5, {"Light": {"range": 7.0, "intensity": 1.6}}),
    ("DiningRoom", "Candle", 28.0, 0.78, 5.0, {}),
    ("WC", "Bulb", 10.2, 2.9, 23.5, {"Light": {"range": 3.5, "intensity": 0.7, "flicker": 0.8}}),
    ("NorthPassage", "Bulb", 18.0, 2.9, 15.0, {"Light": {"range": 6.0, "intensity": 0.9}}),
    ("BilliardRoom", "HangingLamp", 15.5, 2.4, 21.0, {"Light": {"range": 5.0, "intensity": 1.4}}),
    ("Workshop", "Bulb", 28.0, 2.9, 13.5, {"Light": {"range": 6.5, "intensity": 1.0, "flicker": 0.4}}),
    ("Garage", "Bulb", 27.0, 2.9, 24.0, {"Light": {"range": 6.0, "intensity": 0.6}}),
    ("ColdRoom", "Bulb", 36.0, 2.9, 19.5, {"Light": {"range": 6.0, "intensity": 0.9, "color": [0.7, 0.85, 1.0]}}),
    ("Chapel", "Candle", 38.3, 0.78, 23.4, {}),
    ("UpperWestCorridor", "Bulb", 10.75, 2.9, 6.0, {"Light": {"range": 6.0, "intensity": 0.8}}),
    ("MasterBedroom", "DeskLamp", 0.4, 0.6, 6.0, {}),
    ("Nursery", "DeskLamp", 5.0, 0.9, 19.6, {}),
    ("UpperNorthCorridor", "Bulb", 10.0, 2.9, 15.5, {"Light": {"range": 6.0, "intensity": 0.9}}),
    ("UpperNorthCorridor", "Bulb", 19.5, 2.9, 15.5, {"Light": {"range": 6.0, "intensity": 0.8, "flicker": 0.5}}),
    ("Study", "DeskLamp", 8.4, 0.78, 24.3, {}),
    ("Library", "HangingLamp", 15.5, 2.4, 21.0, {"Light": {"range": 6.0, "intensity": 1.2}}),
    ("CollectionRoom", "WallLamp", 21.5, 2.4, 25.85, {}),
    ("MusicRoom", "WallLamp", 29.85, 2.3, 3.0, {"Light": {"range": 5.0, "intensity": 0.6}}),
    ("Gallery", "Bulb", 27.0, 2.9, 15.5, {"Light": {"range": 6.0, "intensity": 0.7, "flicker": 0.7}}),
    ("EastCorridor", "Bulb", 35.0, 2.9, 6.5, {"Light": {"range": 6.0, "intensity": 0.7, "flicker": 0.5}}),
    ("EastCorridor", "Bulb", 31.5, 2.9, 15.0, {"Light": {"range": 6.0, "intensity": 0.7, "flicker": 0.7}}),
    ("GuestRoom", "DeskLamp", 39.6, 0.6, 10.5, {}),
    ("SewingRoom", "Candle", 36.4, 0.78, 20.5, {}),
    ("Lobby", "Bulb", 37.0, 2.9, 18.0, {"Light": {"range": 6.5, "intensity": 1.3}}),
    ("BasementStairwell", "Bulb", 37.5, 5.9, 11.0, {"Light": {"range": 6.0, "intensity": 0.8, "flicker": 0.6}}),
]


# Blood on the Butcher's ways: (room, picture, x, z, size, yaw, wall) — on the floor, or hung on
# a wall facing along yaw (wall: height of its middle above the floor).
BLOOD = [
    ("Kitchen", "BloodPool", 33.4, 3.9, 1.3, 0, None),
    ("Kitchen", "BloodSmear", 37.0, 8.6, 1.6, 30, None),
    ("Kitchen", "BloodDrips", 32.11, 4.0, 1.0, 90, 1.5),
    ("ColdRoom", "BloodPool", 38.0, 19.8, 1.5, 70, None),
    ("ColdRoom", "BloodDrips", 39.89, 19.0, 1.2, -90, 1.8),
    ("DiningRoom", "BloodSplatter", 30.5, 6.5, 0.9, 0, None),
    ("Den", "BloodSmear", 21.5, 3.6, 1.8, 100, None),
    ("Crypt", "BloodSplatter", 21.0, 11.6, 1.2, 40, None),
    ("WestCorridor", "BloodSmear", 7.25, 12.5, 1.2, 0, None),
    ("LumberRoom", "BloodSplatter", 33.0, 23.6, 1.0, 10, None),
]


def blood(room):
    out = []
    for n, (owner, picture, x, z, size, yaw, wall) in enumerate(b for b in BLOOD if b[0] == room.name):
        name = f"{room.name}{picture}{n + 1}"
        if wall is None:
            out.append({"name": name, "position": r([x, 0.006, z]), "yaw": yaw, "components": {"MeshRenderer": {
                "mesh": {"shape": "Plane", "size": [size, 0, size]}, "material": picture, "castShadows": False}}})
        else:
            out.append({"name": name, "position": r([x, wall, z]), "rotation": [90, yaw, 0], "components": {"MeshRenderer": {
                "mesh": {"shape": "Plane", "size": [size, 0, size]}, "material": picture, "castShadows": False}}})
    return out


def room_children(room, glb_size):
    children = [piece(*row, glb_size) for row in FURNITURE.get(room.name, [])]
    children += [hiding_place(row, glb_size) for row in HIDING if row[2] == room.name]
    children += blood(room)
    for n, (owner, template, x, y, z, overrides) in enumerate(l for l in LIGHTS if l[0] == room.name):
        light = {"name": f"{room.name}{template}{n + 1}", "template": template, "position": r([x, y, z])}
        if overrides.get("Light"):
            light["components"] = {"Light": overrides["Light"]}
        children.append(light)
    return children


# ----------------------------------------------------------------------------------------------
# Fear zones: (name, x0, x1, z0, z1, y0, y1, statues [(x, z, yaw)], level of the statues' floor).

FEAR_ZONES = [
    ("FZ_BoilerWest", 26, 29, 14, 22, -2.5, 0.7, [(26.7, 15.0, 90), (28.4, 21.3, 180)], "B"),
    ("FZ_CryptNorth", 16, 26, 16, 22, -2.5, 0.7, [(18.5, 21.2, 180), (22.5, 21.3, 180), (16.8, 17.5, 90)], "B"),
    ("FZ_CryptSouth", 16, 26, 6, 10, -2.5, 0.7, [(18.0, 6.8, 0), (24.2, 6.8, 0)], "B"),
    ("FZ_WineCellar", 12, 16, 6, 14, -2.5, 0.7, [(12.8, 12.9, 135)], "B"),
    ("FZ_BackStairLower", 36, 40, 0, 5, -2.5, 1.0, [(36.7, 3.0, 90)], "B"),
    ("FZ_GalleryNorth", 24, 30, 21, 26, 4.5, 7.7, [(24.6, 24.2, 90), (29.4, 23.0, -90)], "U"),
]


def fear_zone(name, x0, x1, z0, z1, y0, y1, statues, level):
    centre = [(x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2]
    floor = BASE[level]
    children = [{"name": f"{name}Statue{i + 1}", "template": "FearStatue", "position": r([sx - centre[0], floor - centre[1], sz - centre[2]]), "yaw": yaw}
                for i, (sx, sz, yaw) in enumerate(statues)]
    return {"name": name, "position": r(centre), "components": {
        "BoxCollider": {"size": r([x1 - x0, y1 - y0, z1 - z0]), "trigger": True},
        "FearZone": {"timeToDeath": 3, "voices": {lang: [f"voices/{lang}/player_fright_{n}.ogg" for n in (1, 2, 3)] for lang in ("en", "ru")}},
        "AudioSource": {"clip": "sounds/whispers.ogg", "loop": True, "spatialBlend": 1, "maxDistance": 12},
        "Demon": {"figure": "DemonFigure", "voice": "sounds/demon_voice.ogg", "hit": "sounds/demon_hit.ogg"},
    }, "children": children}


def floor_objects(level, glb_size):
    out = [fear_zone(*zone) for zone in FEAR_ZONES if zone[-1] == level]
    if level == "G":
        out += under_stair_blocks()
    if level == "B":
        out.append(back_stair_spine())
    return out


def under_stair_blocks():
    """Nothing walks under the main stair: solid blocks inside its steps, each below the slope."""
    blocks = []
    for i, (x0, x1) in enumerate([(15.6, 17.0), (17.0, 18.5), (18.5, 19.8)]):
        top = 3.5 * (21.0 - x1) / 5.5 - 0.1
        blocks.append({"name": f"UnderStair{i + 1}", "position": r([(x0 + x1) / 2, 1.0, 12.95]), "components": {
            "Solid": {"surface": "Wall", "size": r([x1 - x0, top, 1.8]), "center": r([0, top / 2, 0]), "material": "StairWood"}}})
    return blocks


def back_stair_spine():
    """The wall between the back stair's flights, from the shaft's floor to its ceiling."""
    return {"name": "BackStairSpine", "position": [38.0, -2.5, 2.5], "components": {
        "Solid": {"surface": "Wall", "size": [0.6, 10.2, 2.6], "center": [0, 5.1, 0], "material": "OldBrick"}}}


# ----------------------------------------------------------------------------------------------
# The Butcher's patrol routes: parent, then (room, x, y, z) in child order; element 0 is the home.

PATROLS = [
    ("EnemyPoints_Ch1_Default", "Ch1_Default", [("Kitchen", 34.0, 1.0, 2.5), ("Dining", 28.0, 1.0, 8.5), ("HallSouth", 15.0, 1.0, 3.0),
                                                ("HallEast", 22.0, 1.0, 9.0), ("LivingRoom", 3.0, 1.0, 6.5), ("Cloakroom", 10.2, 1.0, 11.5)]),
    ("EnemyPoints_Ch2_Default", "Ch2_Default", [("Kitchen", 34.0, 1.0, 2.5), ("Dining", 26.0, 1.0, 2.0), ("HallCentre", 18.0, 1.0, 4.0),
                                                ("LivingRoom", 9.0, 1.0, 2.0), ("Office", 3.0, 1.0, 20.0), ("Archive", 3.0, 1.0, 14.5),
                                                ("WestCorridor", 7.25, 1.0, 22.0)]),
    ("EnemyPoints_Ch2_Search", "Ch2_Search", [("Landing", 13.5, 4.5, 11.5), ("UpperCorridorSouth", 10.75, 4.5, 2.0), ("MasterBedFoot", 3.6, 4.5, 4.5),
                                              ("MasterWardrobe", 6.0, 4.5, 1.6), ("UpperWestBath", 7.0, 4.5, 11.5), ("DressingRoom", 2.5, 4.5, 11.5),
                                              ("Nursery", 3.0, 4.5, 16.5)]),
    ("EnemyPoints_Ch2_GreenDoor", "Ch2_GreenDoor", [("NorthCorridorWest", 8.0, 4.5, 15.5), ("NorthCorridorEast", 22.5, 4.5, 15.5), ("Study", 9.0, 4.5, 20.0),
                                                    ("Library", 16.5, 4.5, 19.0), ("Nursery", 3.0, 4.5, 16.5), ("Playroom", 4.5, 4.5, 24.5),
                                                    ("MasterBedroom", 6.0, 4.5, 5.0)]),
    ("EnemyPoints_Ch2_SymbolTaken", "Ch2_SymbolTaken", [("CollectionRoom", 21.5, 4.5, 19.0), ("NorthCorridorMiddle", 15.0, 4.5, 15.5), ("Landing", 13.5, 4.5, 12.0),
                                                        ("HallNorth", 18.0, 1.0, 11.0), ("HallSouthWest", 14.0, 1.0, 2.0), ("LivingRoom", 5.0, 1.0, 3.0),
                                                        ("Dining", 28.0, 1.0, 3.0)]),
    ("EnemyPoints_Ch3_Default", "Ch3_Default", [("Workshop", 28.0, 1.0, 14.5), ("Kitchen", 34.0, 1.0, 2.5), ("HallNorth", 20.0, 1.0, 11.0),
                                                ("NorthPassage", 16.0, 1.0, 15.0), ("BilliardRoom", 15.5, 1.0, 24.0), ("Garage", 27.0, 1.0, 25.0),
                                                ("SmokingRoom", 21.5, 1.0, 20.0)]),
    ("EnemyPoints_Ch3_HandTaken", "Ch3_HandTaken", [("ColdRoom", 35.0, 1.0, 19.5), ("GarageEast", 30.8, 1.0, 21.5), ("GarageWest", 25.2, 1.0, 19.0),
                                                    ("Workshop", 26.0, 1.0, 13.0), ("SmokingRoom", 21.5, 1.0, 23.0), ("NorthPassage", 20.0, 1.0, 15.0),
                                                    ("HallNorth", 16.0, 1.0, 10.0)]),
    ("EnemyPoints_Ch4_Default", "Ch4_Default", [("CryptMiddle", 19.0, -2.5, 13.0), ("CryptNorth", 23.5, -2.5, 19.5), ("CryptSouth", 23.5, -2.5, 8.0),
                                                ("BoilerRoom", 31.0, -2.5, 16.0), ("BoilerRoomNorth", 30.0, -2.5, 20.5), ("Den", 15.0, -2.5, 3.0),
                                                ("Passage", 31.0, -2.5, 3.0)]),
    ("EnemyPoints_Ch5_Default", "Ch5_Default", [("EastCorridor", 34.5, 4.5, 6.5), ("GuestRoom", 36.5, 4.5, 10.0), ("MusicRoom", 27.0, 4.5, 7.5),
                                                ("CorridorNorth", 31.5, 4.5, 13.0), ("UpperEastBath", 36.0, 4.5, 17.0), ("SewingRoom", 34.8, 4.5, 20.5),
                                                ("Den", 20.0, -2.5, 3.0), ("Crypt", 21.0, -2.5, 17.5)]),
    ("EnemyPoints_Ch5_GalleryOpen", "Ch5_GalleryOpen", [("GallerySouth", 27.0, 4.5, 15.0), ("GalleryNorth", 27.0, 4.5, 22.0), ("CorridorNorth", 31.5, 4.5, 14.0),
                                                        ("EastCorridor", 32.5, 4.5, 6.5), ("MusicRoom", 26.0, 4.5, 5.0), ("HiddenRoom", 27.0, 4.5, 11.5),
                                                        ("GuestRoom", 35.0, 4.5, 11.0)]),
    ("EnemyPoints_Ch5_TrapTaken", "Ch5_TrapTaken", [("LumberRoom", 34.0, 4.5, 23.5), ("CorridorNorth", 31.5, 4.5, 20.5), ("SewingRoom", 39.0, 4.5, 20.5),
                                                    ("UpperEastBath", 38.0, 4.5, 16.5), ("GuestRoom", 35.5, 4.5, 10.0), ("GalleryNorth", 26.0, 4.5, 22.5)]),
]


def patrol_objects():
    out = []
    for parent, prefix, points in PATROLS:
        out.append({"name": parent, "children": [
            {"name": f"{prefix}_{i}_{room}", "position": r([x, y, z])} for i, (room, x, y, z) in enumerate(points)]})
    return out


def patrol_names(parent):
    for p, prefix, points in PATROLS:
        if p == parent:
            return [f"{prefix}_{i}_{room}" for i, (room, _, _, _) in enumerate(points)]
    raise KeyError(parent)


# Points of the awakenings, the enemy's crossings, the trap and the fall: (name, x, y, z, yaw).
# Player points stand at the body's origin (floor + 1.0), enemy points on the floor.
POINTS = [
    ("EnemyCrossStart", 7.25, 1.0, 25.2, 180),
    ("EnemyCrossEnd", 7.25, 1.0, 15.0, 180),
    ("EnemySecondWakeStart", 14.0, -2.5, 3.0, 90),
    ("EnemyEndPoint", 23.2, 4.5, 6.5, -90),
    ("EnemyTrapTeleportPoint", 38.5, 4.5, 24.5, -90),
    ("EnemyTrapWalkTarget", 31.5, 4.5, 9.0, 180),
    ("PlayerMainHallPoint", 18.0, 2.0, 10.0, 180),
    ("PlayerFirstRoomPoint", 1.8, 2.0, 21.2, 65),
    ("PlayerSecondRoomPoint", 37.3, 5.5, 12.0, -90),
    # Where the awakening clips begin and end.
    ("OfficeCouchPoint", 1.0, 1.45, 21.0, 0),
    ("OfficeDeskStandPoint", 3.5, 2.0, 21.9, 0),
    ("GuestBedPoint", 38.9, 4.85, 12.0, 90),
    ("GuestTableStandPoint", 34.0, 5.5, 12.8, 0),
    # The fall from the balcony: the window, the balcony, the landing in the hall, getting up.
    ("FallWindowPoint", 25.2, 5.5, 6.5, -90),
    ("FallBalconyPoint", 23.4, 5.5, 6.5, -90),
    ("FallLandingPoint", 21.8, 1.0, 6.5, -90),
    ("FallEndPoint", 21.0, 2.0, 6.0, -135),
]


def point_objects():
    return [{"name": "StoryPoints", "children": [
        {"name": name, "position": r([x, y, z]), "yaw": yaw} for name, x, y, z, yaw in POINTS]}]


# ----------------------------------------------------------------------------------------------
# The whole house: outside, main door, level-wide objects.


def outside():
    """What lies beyond the main door: the ground and the porch steps down to it, seen only when
    the door stands open (they are a view room of their own behind the door's portal)."""
    steps = []
    for i in range(6):
        top = (i + 1) / 6.0
        depth = 3.0 - i * 0.5
        steps.append({"name": f"PorchStep{i + 1}", "position": r([18.0, top / 2, -0.3 - depth / 2]), "components": {
            "MeshRenderer": {"mesh": {"shape": "Box", "size": r([3.6, top, depth])}, "material": "PorchStone"}}})
    # Drawn, with nothing to walk on and nothing for the navigation mesh: the player never goes
    # out but by the ending's clip.
    return [{"name": "Outside", "components": {"VisibilityRoom": {"size": [100, 12, 40], "center": [20, 4, -20.3]}},
             "children": [
                 {"name": "Terrain", "position": [20, -0.25, -20.4], "components": {"MeshRenderer": {
                     "mesh": {"shape": "Box", "size": [100, 0.5, 40]}, "material": "Terrain", "castShadows": False}}},
                 {"name": "Porch", "children": steps}]}]


def main_door():
    """The front door: two leaves that open only at the end, behind an iron bar with five locks."""
    locks = [("BronzeLock", 16.9, 2.35), ("CopperLock", 17.45, 2.6), ("IronLock", 18.0, 2.75),
             ("SilverLock", 18.55, 2.6), ("GoldLock", 19.1, 2.35)]
    colours = {"BronzeLock": [0.55, 0.35, 0.15], "CopperLock": [0.6, 0.3, 0.2], "IronLock": [0.3, 0.3, 0.32],
               "SilverLock": [0.75, 0.75, 0.78], "GoldLock": [0.85, 0.65, 0.2]}
    bar_children = []
    for name, x, y in locks:
        bar_children.append({"name": name, "position": r([x - 18.0, y - 2.45, 0.12]), "layer": LAYER_INTERACTABLE, "components": {
            "BoxCollider": {"size": [0.3, 0.3, 0.08]},
            "MeshRenderer": {"mesh": {"shape": "Cylinder", "radius": 0.14, "height": 0.05, "segments": 16}, "color": colours[name] + [1.0]},
            "AudioSource": {"clip": "sounds/lock_click.ogg", "spatialBlend": 1},
            "Lock": {"removeOnOpen": True},
        }, "children": [{"name": name.replace("Lock", "SymbolFiller"), "active": False, "position": [0, 0, 0.04], "components": {
            "MeshRenderer": {"mesh": {"shape": "Cylinder", "radius": 0.1, "height": 0.02, "segments": 16}, "color": colours[name] + [1.0]}}}]})
    return [
        {"name": "MainDoor", "position": [18.0, 1.0, 0.0], "components": {"MainDoor": {}}, "children": [
            {"name": "MainDoorLeaf", "layer": LAYER_MAIN_DOOR_LEAF, "components": {"Doorway": {
                "width": 2.0, "height": 2.6, "reach": 1.0, "leaves": 2, "material": "DoorWood", "model": "models/door_panel.glb",
                "replace": [{"from": "PAINT_gloss_white", "to": "DoorWood"}],
                "swing": {"openDegrees": 95, "seconds": 2.0, "openSound": "sounds/door_creak.ogg"}}},
             "children": [{"name": "MainDoorPortal", "position": [0, 1.3, 0], "components": {"VisibilityPortal": {
                 "size": [2.0, 2.6, 0.6], "roomA": "MainHall/MainHallView", "roomB": "Outside"}}}]},
        ]},
        # The bar and chain across both leaves, on the hall side; not part of the door.
        {"name": "LockBar", "position": [18.0, 2.45, 0.18], "components": {
            "BoxCollider": {"size": [2.8, 0.12, 0.1]},
            "MeshRenderer": {"mesh": {"shape": "Box", "size": [2.8, 0.1, 0.06]}, "material": "GateIron"},
        }, "children": bar_children},
    ]


def house_objects(glb_size):
    route = patrol_names("EnemyPoints_Ch1_Default")
    return outside() + main_door() + patrol_objects() + point_objects() + [
        # Items the story hands over rather than lets be picked up lie here, out of reach.
        {"name": "GivenItemsVault", "position": [0.0, -20.0, 0.0]},
        # The demon a fear zone shows to a player who dies in the dark.
        {"name": "DemonFigure", "active": False, "position": [0.0, -30.0, 0.0], "children": [
            {"name": "DemonBody", "position": [0, 1.0, 0], "components": {"MeshRenderer": {
                "mesh": {"shape": "Capsule", "radius": 0.35, "height": 2.0}, "color": [0.06, 0.03, 0.03]}}},
            {"name": "DemonHead", "position": [0, 2.1, 0.05], "components": {"MeshRenderer": {
                "mesh": {"shape": "Sphere", "radius": 0.22, "rings": 8, "segments": 10}, "color": [0.1, 0.05, 0.05]}}}]},
        {"name": "UIController", "components": {"GameHud": {"freezeOnStart": False}}},
        {"name": "Player", "position": [1.8, 2.0, 21.2], "yaw": 65, "components": {"PlayerRig": {
            "hud": "UIController", "probeMask": (1 << 0) | (1 << LAYER_INTERACTABLE)}}},
        {"name": "Butcher", "position": [34.0, 1.0, 2.5], "yaw": -90, "components": {"Butcher": {
            "route": route, "player": "Player",
            "raycastMask": (1 << 0) | (1 << 8) | (1 << LAYER_INTERACTABLE) | (1 << LAYER_DOOR_LOCK)}}},
        {"name": "GameActions", "components": {"GameActions": {
            "firstRoom": "PlayerFirstRoomPoint", "mainHall": "PlayerMainHallPoint", "secondRoom": "PlayerSecondRoomPoint",
            "enemyFirstRoom": "EnemyCrossStart", "enemyFirstRoomEnd": "EnemyCrossEnd", "enemySecondRoom": "EnemySecondWakeStart",
            "enemyEnd": "EnemyEndPoint"}}},
        {"name": "Navigation", "components": {"NavMeshSurface": {}}},
    ]
