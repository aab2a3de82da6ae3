"""The house of the game level as tables: its floors, rooms, doors, windows and stairs.

Plan coordinates, metres: x east, z north, y up; the house covers x 0..40, z 0..26. Walls stand on
the plan's lines: each room builds its own half (0.1 m) on its side of every line it touches, so a
wall between two rooms is 0.2 m thick and papered on each side in its own room's look. A room's
outline is its plan rectangle (or polygon) drawn in by those 0.1 m.

make_house.py turns these tables into level files; the tables hold no level-file syntax.
"""

# Walkable floor tops.
LEVEL_Y = {"B": -2.5, "G": 1.0, "U": 4.5}
ROOM_HEIGHT = 3.2   # floor to ceiling
SLAB = 0.3          # a storey's floor, under its top
HALF_WALL = 0.1     # each room's share of a wall

# Surfaces of each kind of room: floor, walls, ceiling (materials of Materials.json).
LOOKS = {
    "hall": ("HallTiles", "Damask", "PlasterCeiling"),
    "parlour": ("OakBoards", "Stripes", "PlasterCeiling"),
    "corridor": ("DarkBoards", "Diamonds", "PlasterCeiling"),
    "office": ("OakBoards", "Damask", "PlasterCeiling"),
    "store": ("DarkBoards", "PlasterGrey", "PlasterCeiling"),
    "wet": ("WhiteTiles", "WallTiles", "PlasterCeiling"),
    "kitchen": ("WhiteTiles", "PlasterGrey", "PlasterCeiling"),
    "dining": ("OakBoards", "DampDamask", "PlasterCeiling"),
    "billiard": ("DarkBoards", "GreenDamask", "PlasterCeiling"),
    "works": ("RoughConcrete", "RedBrick", "ConcreteCeiling"),
    "cold": ("WhiteTiles", "WallTiles", "ConcreteCeiling"),
    "chapel": ("StoneFloor", "PlasterGrey", "PlasterCeiling"),
    "bedroom": ("OakBoards", "DampDamask", "PlasterCeiling"),
    "nursery": ("OakBoards", "Stripes", "PlasterCeiling"),
    "study": ("DarkBoards", "GreenDamask", "PlasterCeiling"),
    "gallery": ("DarkBoards", "PlasterGrey", "PlasterCeiling"),
    "music": ("OakBoards", "Damask", "PlasterCeiling"),
    "attic": ("DarkBoards", "PlasterDamp", "PlasterCeiling"),
    "cellar": ("RoughConcrete", "RedBrick", "ConcreteCeiling"),
    "crypt": ("StoneFloor", "OldBrick", "ConcreteCeiling"),
    "den": ("RoughConcrete", "PlasterDamp", "ConcreteCeiling"),
    "shaft": ("RoughConcrete", "OldBrick", "ConcreteCeiling"),
}


def rect(x0, z0, x1, z1):
    """Corners of a plan rectangle, counter-clockwise seen from above (x right, z up)."""
    return [(x0, z0), (x1, z0), (x1, z1), (x0, z1)]


# name, level, outline (counter-clockwise), look, height (default ROOM_HEIGHT)
ROOMS = [
    # Basement: earth outside the rooms.
    ("Lobby", "B", rect(34, 16, 40, 20), "cellar"),
    ("BoilerRoom", "B", rect(26, 14, 34, 22), "cellar"),
    ("CoalStore", "B", rect(26, 22, 34, 26), "cellar"),
    ("Laundry", "B", rect(26, 6, 34, 14), "cellar"),
    ("Crypt", "B", rect(16, 6, 26, 22), "crypt"),
    ("WineCellar", "B", rect(12, 6, 16, 14), "cellar"),
    ("ElectricalRoom", "B", rect(12, 14, 16, 22), "cellar"),
    ("Den", "B", rect(12, 0, 26, 6), "den"),
    ("Passage", "B", rect(26, 0, 36, 6), "cellar"),
    # From the basement up to the kitchen's floor, and the back stair up to the top floor.
    ("BasementStairwell", "B", rect(36.5, 10, 38.5, 16), "shaft", 6.7),
    ("BackStair", "B", rect(36, 0, 40, 5), "shaft", 10.2),

    # Ground floor.
    ("MainHall", "G", rect(12, 0, 24, 14), "hall", 6.7),
    ("LivingRoom", "G", rect(0, 0, 12, 8), "parlour"),
    ("WestCorridor", "G", rect(6, 8, 8.5, 26), "corridor"),
    ("Office", "G", rect(0, 18, 6, 26), "office"),
    ("Archive", "G", rect(0, 12, 6, 18), "store"),
    ("TrophyRoom", "G", rect(0, 8, 6, 12), "office"),
    ("Cloakroom", "G", rect(8.5, 10, 12, 13), "corridor"),
    ("Closet", "G", rect(8.5, 16, 12, 19), "store"),
    ("WC", "G", rect(8.5, 21, 12, 26), "wet"),
    ("DiningRoom", "G", rect(24, 0, 32, 10), "dining"),
    ("Kitchen", "G", [(32, 0), (36, 0), (36, 5), (40, 5), (40, 10), (32, 10)], "kitchen"),
    ("NorthPassage", "G", rect(12, 14, 24, 16), "corridor"),
    ("BilliardRoom", "G", rect(12, 16, 19, 26), "billiard"),
    ("SmokingRoom", "G", rect(19, 16, 24, 26), "parlour"),
    ("Workshop", "G", rect(24, 10, 32, 17), "works"),
    ("Storeroom", "G", rect(32, 10, 36.5, 17), "works"),
    ("Garage", "G", rect(24, 17, 32, 26), "works"),
    ("ColdRoom", "G", rect(32, 17, 40, 22), "cold"),
    ("Chapel", "G", rect(32, 22, 40, 26), "chapel"),

    # Upper floor.
    ("UpperWestCorridor", "U", rect(9.5, 0, 12, 14), "corridor"),
    ("MasterBedroom", "U", rect(0, 0, 9.5, 9), "bedroom"),
    ("DressingRoom", "U", rect(0, 9, 5, 14), "bedroom"),
    ("UpperWestBath", "U", rect(5, 9, 9.5, 14), "wet"),
    ("Nursery", "U", rect(0, 14, 6, 20), "nursery"),
    ("Playroom", "U", rect(0, 20, 6, 26), "nursery"),
    ("UpperNorthCorridor", "U", rect(6, 14, 24, 17), "corridor"),
    ("Study", "U", rect(6, 17, 12, 26), "study"),
    ("Library", "U", rect(12, 17, 19, 26), "study"),
    ("CollectionRoom", "U", rect(19, 17, 24, 26), "gallery"),
    ("MusicRoom", "U", rect(24, 0, 30, 10), "music"),
    ("HiddenRoom", "U", rect(24, 10, 30, 13), "store"),
    ("Gallery", "U", rect(24, 13, 30, 26), "gallery"),
    ("EastCorridor", "U", [(30, 5), (40, 5), (40, 8), (33, 8), (33, 22), (30, 22)], "corridor"),
    ("GuestRoom", "U", rect(33, 8, 40, 15), "bedroom"),
    ("UpperEastBath", "U", rect(33, 15, 40, 19), "wet"),
    ("SewingRoom", "U", rect(33, 19, 40, 22), "attic"),
    ("LumberRoom", "U", rect(30, 22, 40, 26), "attic"),
    ("LinenRoom", "U", rect(30, 0, 36, 5), "attic"),
]

# Holes in walls. Each: name, level, line ("x", value) or ("z", value), span along the line (plan),
# kind, and options:
#   kind "door"    a working door (a Doorway that swings); "swing" is the side it opens into
#                  ("N", "S", "E", "W"), "width" from the span; "jammed" when nobody can move it
#                  at the start; "lock" a door-hung lock ("padlock", "keyhole", "bolt", "reader:green",
#                  "reader:red", "palm", "rusted", "bigpadlock"); "model" the leaf's look; "hung"
#                  the side its frame was hung for, when the door opens the other way round the
#                  same hinge (where an open leaf would close the way on the hung side)
#   kind "arch"    an opening without a door ("height", default 2.4)
#   kind "open"    the full width and height: two rooms running into each other
#   kind "gap"     a doorway kept for an obstacle (boards, fire) that the chapters put there
#   kind "window"  "sill" and "height" above the level's floor; "glass" "frosted" for an inner
#                  window; "pane" False where the chapters put their own glass
DOOR_H = 2.2
OPENINGS = [
    # Basement.
    ("CellarGate", "B", ("x", 34), (17.5, 18.7), "door", {"swing": "W", "model": "gate"}),
    ("LobbyStairFoot", "B", ("z", 16), (36.6, 38.4), "open", {}),
    ("SledgehammerDoor", "B", ("z", 14), (29, 30.2), "door", {"swing": "S", "lock": "rusted"}),
    ("CoalStoreDoorway", "B", ("z", 22), (29.5, 31), "gap", {}),
    ("BoilerCryptArch", "B", ("x", 26), (17.4, 18.6), "arch", {}),
    ("CryptDenArch", "B", ("z", 6), (20.4, 21.6), "arch", {}),
    ("SilverDoor", "B", ("x", 16), (9.5, 10.7), "door", {"swing": "W", "lock": "padlock"}),
    ("CodeKeyTwoDoor", "B", ("x", 16), (18, 19.2), "door", {"swing": "W", "lock": "keyhole"}),
    ("DenPassageArch", "B", ("x", 26), (2.4, 3.6), "arch", {}),
    ("BackStairBasementDoor", "B", ("x", 36), (3.8, 4.8), "door", {"swing": "E"}),

    # Ground floor.
    ("MainDoorway", "G", ("z", 0), (17, 19), "maindoor", {"height": 2.6}),
    ("OfficeDoor", "G", ("x", 6), (20, 21), "door", {"swing": "W", "lock": "keyhole"}),
    ("OfficeWindow", "G", ("x", 6), (23, 25), "window", {"sill": 0.9, "height": 1.3, "glass": "frosted"}),
    ("CodeDoor", "G", ("x", 6), (14, 15), "door", {"swing": "W", "jammed": True, "lock": "bolt"}),
    ("BronzePadlockDoor", "G", ("z", 12), (2, 3), "door", {"swing": "S", "lock": "padlock"}),
    ("ClosetDoor", "G", ("x", 8.5), (17.0, 18.0), "door", {"swing": "E"}),
    ("WCDoor", "G", ("x", 8.5), (23.0, 24.0), "door", {"swing": "E"}),
    ("CloakroomWestArch", "G", ("x", 8.5), (11.4, 12.6), "arch", {}),
    ("CloakroomEastArch", "G", ("x", 12), (11.4, 12.6), "arch", {}),
    ("LivingHallArch", "G", ("x", 12), (3, 6), "arch", {"height": 2.7}),
    ("LivingCorridorArch", "G", ("z", 8), (6.1, 8.4), "open", {}),
    ("DiningArch", "G", ("x", 24), (3, 6), "arch", {"height": 2.7}),
    ("KitchenDoor", "G", ("x", 32), (7.4, 8.6), "door", {"swing": "W", "hung": "E"}),
    ("BasementDoor", "G", ("z", 10), (37, 38.2), "door", {"swing": "S"}),
    ("NorthPassageDoor", "G", ("z", 14), (22.2, 23.4), "door", {"swing": "S", "hung": "N"}),
    ("BilliardDoor", "G", ("z", 16), (14.0, 15.2), "door", {"swing": "N"}),
    ("SmokingDoor", "G", ("z", 16), (20.9, 22.1), "door", {"swing": "N"}),
    ("PassageWorkshopArch", "G", ("x", 24), (14.1, 15.9), "open", {}),
    ("SmokingGarageDoor", "G", ("x", 24), (21.4, 22.6), "door", {"swing": "E"}),
    ("GarageArchWest", "G", ("z", 17), (25.4, 26.6), "arch", {}),
    ("GarageArchEast", "G", ("z", 17), (29.9, 31.1), "arch", {}),
    ("StoreroomDoorway", "G", ("x", 32), (12.5, 14), "gap", {}),
    ("ColdRoomDoor", "G", ("x", 32), (19, 20.2), "door", {"swing": "E", "lock": "bigpadlock", "model": "metal"}),
    ("ChapelDoor", "G", ("x", 32), (23.5, 24.7), "door", {"swing": "E", "lock": "palm"}),
    # Windows of the ground floor (outer walls).
    ("LivingWindowSouthWest", "G", ("z", 0), (2.6, 3.8), "window", {}),
    ("LivingWindowSouthEast", "G", ("z", 0), (7.6, 8.8), "window", {}),
    ("LivingWindowWest", "G", ("x", 0), (5.4, 6.6), "window", {}),
    ("OfficeWindowNorth", "G", ("z", 26), (2.0, 3.2), "window", {}),
    ("TrophyWindow", "G", ("x", 0), (9.4, 10.6), "window", {}),
    ("HallWindowWest", "G", ("z", 0), (13.6, 14.8), "window", {"height": 2.0}),
    ("HallWindowEast", "G", ("z", 0), (21.2, 22.4), "window", {"height": 2.0}),
    ("DiningWindowWest", "G", ("z", 0), (26.2, 27.4), "window", {}),
    ("DiningWindowEast", "G", ("z", 0), (29.0, 30.2), "window", {}),
    ("KitchenWindowSouth", "G", ("z", 0), (33.0, 34.2), "window", {}),
    ("KitchenWindowEast", "G", ("x", 40), (7.2, 8.4), "window", {}),
    ("WCWindow", "G", ("z", 26), (9.8, 10.6), "window", {"sill": 1.5, "height": 0.6}),
    ("BilliardWindow", "G", ("z", 26), (14.4, 15.6), "window", {}),
    ("SmokingWindow", "G", ("z", 26), (21.0, 22.2), "window", {}),
    ("GarageWindow", "G", ("z", 26), (27.4, 28.6), "window", {"sill": 1.3, "height": 0.9}),
    ("ChapelWindowNorth", "G", ("z", 26), (35.0, 36.2), "window", {"sill": 1.2, "height": 1.6}),
    ("ChapelWindowEast", "G", ("x", 40), (23.0, 24.2), "window", {"sill": 1.2, "height": 1.6}),

    # Upper floor.
    ("UpperHallDoor", "U", ("x", 12), (12, 13.2), "door", {"swing": "W"}),
    ("FarCorridorDoor", "U", ("z", 14), (13, 14.2), "door", {"swing": "N", "lock": "reader:green"}),
    ("MasterBedroomDoor", "U", ("x", 9.5), (6.6, 7.8), "door", {"swing": "W"}),
    ("UpperWestBathDoor", "U", ("x", 9.5), (11.0, 12.2), "door", {"swing": "W"}),
    ("DressingDoor", "U", ("z", 9), (1.5, 2.7), "door", {"swing": "N"}),
    ("DressingNurseryArch", "U", ("z", 14), (1.3, 2.5), "arch", {}),
    ("NurseryPlayroomArch", "U", ("z", 20), (2.2, 3.4), "arch", {}),
    ("GreenDoor", "U", ("x", 6), (14.8, 16), "door", {"swing": "E", "lock": "reader:green"}),
    ("StudyDoor", "U", ("z", 17), (7.9, 9.1), "door", {"swing": "N"}),
    ("LibraryDoor", "U", ("z", 17), (14.9, 16.1), "door", {"swing": "N"}),
    ("SecondCodeDoor", "U", ("z", 17), (21, 22.2), "door", {"swing": "N", "lock": "reader:blue"}),
    ("StudyLibraryDoor", "U", ("x", 12), (21.4, 22.6), "door", {"swing": "E"}),
    ("MusicRoomDoor", "U", ("x", 30), (6.4, 7.6), "door", {"swing": "W"}),
    ("BalconyWindow", "U", ("x", 24), (5.8, 7.2), "window", {"sill": 0.9, "height": 1.9, "pane": False}),
    ("SecretBookcaseDoor", "U", ("z", 10), (26, 27.2), "door", {"swing": "N", "jammed": True, "model": "bookcase"}),
    ("GalleryDoor", "U", ("x", 30), (15, 16.2), "door", {"swing": "W", "lock": "reader:red"}),
    ("GuestRoomDoor", "U", ("x", 33), (10.4, 11.6), "door", {"swing": "E"}),
    ("EastBathDoor", "U", ("x", 33), (16.4, 17.6), "door", {"swing": "E"}),
    ("SewingRoomDoor", "U", ("x", 33), (20.4, 21.6), "door", {"swing": "E"}),
    ("LumberDoorway", "U", ("z", 22), (31, 32.5), "gap", {}),
    ("LinenDoor", "U", ("z", 5), (31.4, 32.6), "door", {"swing": "S"}),
    ("BackStairTopDoor", "U", ("z", 5), (37.5, 38.7), "door", {"swing": "N", "hung": "S"}),
    # Windows of the upper floor.
    ("MasterWindowSouth", "U", ("z", 0), (2.4, 3.6), "window", {}),
    ("MasterWindowWest", "U", ("x", 0), (6.6, 7.8), "window", {}),
    ("DressingWindow", "U", ("x", 0), (11.0, 12.0), "window", {}),
    ("NurseryWindow", "U", ("x", 0), (15.2, 16.4), "window", {}),
    ("PlayroomWindowNorth", "U", ("z", 26), (2.4, 3.6), "window", {}),
    ("PlayroomWindowWest", "U", ("x", 0), (21.6, 22.8), "window", {}),
    ("StudyWindow", "U", ("z", 26), (10.2, 11.4), "window", {}),
    ("LibraryWindow", "U", ("z", 26), (13.2, 14.4), "window", {}),
    ("CollectionWindow", "U", ("z", 26), (19.8, 20.8), "window", {}),
    ("GalleryWindow", "U", ("z", 26), (28.6, 29.6), "window", {}),
    ("LumberWindowNorth", "U", ("z", 26), (32.8, 34.0), "window", {}),
    ("LumberWindowEast", "U", ("x", 40), (23.4, 24.6), "window", {}),
    ("SewingWindow", "U", ("x", 40), (20.0, 21.2), "window", {}),
    ("EastBathWindow", "U", ("x", 40), (16.4, 17.6), "window", {"sill": 1.3, "height": 0.8}),
    ("GuestWindow", "U", ("x", 40), (13.6, 14.6), "window", {}),
    ("EastCorridorWindow", "U", ("x", 40), (6.0, 7.0), "window", {}),
    ("MusicWindowWest", "U", ("z", 0), (25.2, 26.4), "window", {"height": 1.8}),
    ("MusicWindowEast", "U", ("z", 0), (28.0, 29.2), "window", {"height": 1.8}),
    ("LinenWindow", "U", ("z", 0), (32.4, 33.4), "window", {"sill": 1.3, "height": 0.8}),
]

# Flights of steps, each in the room that holds it: room, foot [x, z] (plan: the middle of the
# lowest step's front), yaw of the way up (0 = +z, -90 = -x), width, run, rise, steps, height of the
# foot above the room's floor.
STAIRS = [
    # Along the hall's north wall, rising west from the hall floor to the landing.
    ("MainHall", (21.0, 12.95), -90, 1.9, 5.5, 3.5, 20, 0.0),
    # From the lobby up south to the kitchen's door.
    ("BasementStairwell", (37.5, 15.8), 180, 1.8, 5.4, 3.5, 20, 0.0),
    # The back stair: four flights of ten, switching back at landings on the south and north.
    ("BackStair", (39.1, 3.8), 180, 1.6, 2.6, 1.75, 10, 0.0),
    ("BackStair", (36.9, 1.2), 0, 1.6, 2.6, 1.75, 10, 1.75),
    ("BackStair", (39.1, 3.8), 180, 1.6, 2.6, 1.75, 10, 3.5),
    ("BackStair", (36.9, 1.2), 0, 1.6, 2.6, 1.75, 10, 5.25),
]

# Landings and other floors that are no room of their own: name, x0, z0, x1, z1, top y.
LANDINGS = [
    # The top of the main stair, inside the hall: it reaches through the hall's walls under the
    # upper doors that open off it.
    ("Landing", 12.0, 10.0, 15.5, 14.0, 4.5),
    ("Balcony", 22.5, 5.0, 24.0, 8.0, 4.5),
    ("BasementStairTop", 36.5, 10.0, 38.5, 10.4, 1.0),
    # The back stair's landings between its flights (the shaft's own floor is the lowest).
    ("BackStairSouthLandingLow", 36.0, 0.0, 40.0, 1.2, -0.75),
    ("BackStairGroundLanding", 36.0, 3.8, 40.0, 5.0, 1.0),
    ("BackStairSouthLandingHigh", 36.0, 0.0, 40.0, 1.2, 2.75),
    ("BackStairTopLanding", 36.0, 3.8, 40.0, 5.0, 4.5),
]

# Railings: name, from [x, z], to [x, z], the floor's top y, height.
RAILINGS = [
    ("LandingRailSouth", (12.1, 10.05), (15.55, 10.05), 4.5, 1.0),
    ("LandingRailEast", (15.55, 10.05), (15.55, 12.0), 4.5, 1.0),
    ("BalconyRailWest", (22.55, 5.05), (22.55, 7.95), 4.5, 1.0),
    ("BalconyRailSouth", (22.55, 5.05), (23.9, 5.05), 4.5, 1.0),
    ("BalconyRailNorth", (22.55, 7.95), (23.9, 7.95), 4.5, 1.0),
]

# Rooms whose outline is no rectangle are seen as rectangles that join where the room turns
# (what the renderer uses to leave out rooms the camera cannot see into): room -> parts.
VIEW_PARTS = {
    "Kitchen": [(32, 0, 36, 10), (36, 5, 40, 10)],
    "EastCorridor": [(30, 5, 40, 8), (30, 8, 33, 22)],
}
