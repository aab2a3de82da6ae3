#!/usr/bin/python3
"""Makes the house's surface textures: tileable albedo and normal maps for wood, walls, floors and
metal, paper for notes and panels, and blood stains as decals with alpha.

Every texture comes from numpy noise with a fixed seed, so a re-run writes the same bytes. The
results are committed under assets/textures/; building and playing never need this script.

    tools/textures/make_textures.py [OUT_DIR]      (default: assets/textures beside this repo)

Needs python3-numpy and python3-pil (Debian).

Conventions of the maps:
- albedo: sRGB colour, PNG RGB (RGBA for decals);
- normal: tangent space, PNG RGB, r = +u, g = +v (the direction the image's rows grow, as the
  texture coordinates count them), b = out of the surface; stored as n * 0.5 + 0.5, linear;
- tileable: the right edge continues into the left and the bottom into the top (decals are not).
"""
import os
import sys

import numpy as np
from PIL import Image

SIZE = 256


# ---- noise --------------------------------------------------------------------------------------

def blur(field, sx, sy=None):
    """Periodic Gaussian blur (sigma in pixels along x and y) through the FFT: wraps at the edges."""
    sy = sx if sy is None else sy
    h, w = field.shape
    fy = np.fft.fftfreq(h)[:, None]
    fx = np.fft.rfftfreq(w)[None, :]
    kernel = np.exp(-2.0 * np.pi ** 2 * ((fx * sx) ** 2 + (fy * sy) ** 2))
    return np.fft.irfft2(np.fft.rfft2(field) * kernel, s=field.shape)


def noise(rng, sx, sy=None, size=SIZE):
    """Smooth tileable noise, zero mean and unit deviation, features about `sigma` pixels wide."""
    n = blur(rng.standard_normal((size, size)), sx, sy)
    return (n - n.mean()) / (n.std() + 1e-9)


def fbm(rng, base, octaves=4, gain=0.5, size=SIZE):
    """Noise summed over octaves from `base` pixels down, each half as wide and `gain` as strong."""
    out = np.zeros((size, size))
    amp, total = 1.0, 0.0
    for i in range(octaves):
        out += amp * noise(rng, max(base / 2 ** i, 0.6), size=size)
        total += amp
        amp *= gain
    return out / total


def smoothstep(a, b, x):
    t = np.clip((x - a) / (b - a), 0.0, 1.0)
    return t * t * (3.0 - 2.0 * t)


def grid(size=SIZE):
    """Pixel coordinates in 0..1 (u across, v down)."""
    v, u = np.mgrid[0:size, 0:size] / float(size)
    return u, v


def mix(a, b, t):
    t = np.asarray(t)[..., None] if np.ndim(t) == 2 else t
    return np.asarray(a) * (1.0 - t) + np.asarray(b) * t


def colour(rgb, shape=(SIZE, SIZE)):
    return np.broadcast_to(np.array(rgb, dtype=float) / 255.0, shape + (3,)).copy()


def shade(img, factor):
    return img * np.asarray(factor)[..., None]


# ---- writing ------------------------------------------------------------------------------------

def normal_map(height, strength):
    """Tangent-space normals from a tileable height field (0..1), wrapping at the edges."""
    du = (np.roll(height, -1, axis=1) - np.roll(height, 1, axis=1)) * 0.5 * strength
    dv = (np.roll(height, -1, axis=0) - np.roll(height, 1, axis=0)) * 0.5 * strength
    n = np.stack([-du, -dv, np.ones_like(height)], axis=-1)
    n /= np.linalg.norm(n, axis=-1, keepdims=True)
    return n * 0.5 + 0.5


def to_bytes(img):
    return (np.clip(img, 0.0, 1.0) * 255.0 + 0.5).astype(np.uint8)


def save(out, name, albedo, height=None, strength=0.0):
    Image.fromarray(to_bytes(albedo)).save(os.path.join(out, name + "_albedo.png"), optimize=True)
    if height is not None:
        Image.fromarray(to_bytes(normal_map(height, strength))).save(os.path.join(out, name + "_normal.png"),
                                                                     optimize=True)


def save_decal(out, name, rgba):
    Image.fromarray(to_bytes(rgba), "RGBA").save(os.path.join(out, name + ".png"), optimize=True)


# ---- surfaces -----------------------------------------------------------------------------------

def boards(rng, count, joints, dark, light, gap_px, worn):
    """Boards running along u, `count` of them across v, each cut `joints` times along its length.
    Answers (albedo, height)."""
    u, v = grid()
    board = np.floor(v * count).astype(int)
    local = v * count - board
    offsets = rng.random(count)
    seg = np.floor(((u - offsets[board]) % 1.0) * joints).astype(int)
    segment = board * joints + seg
    tone = rng.normal(0.0, 1.0, count * joints)[segment]
    phase = rng.random(count * joints)[segment]
    # Grain: long streaks along the board and slow wavy rings across it.
    streak = noise(rng, 24.0, 0.9)
    warp = noise(rng, 18.0, 5.0)
    rings = np.sin(2.0 * np.pi * (local * 2.2 + phase * 3.0 + warp * 0.35))
    grain = 0.55 * streak + 0.45 * rings
    t = np.clip(0.5 + 0.18 * grain + 0.12 * tone, 0.0, 1.0)
    albedo = mix(colour(dark), colour(light), t)
    # Knots now and then.
    for _ in range(count):
        cu, cv = rng.random(), (rng.integers(count) + 0.3 + 0.4 * rng.random()) / count
        du = (u - cu + 0.5) % 1.0 - 0.5
        dv = (v - cv + 0.5) % 1.0 - 0.5
        r = np.sqrt((du * 3.0) ** 2 + (dv * count * 1.2) ** 2)
        knot = np.exp(-(r / 0.05) ** 2)
        albedo = shade(albedo, 1.0 - 0.45 * knot)
    # Dirt in the low places, wear where feet and hands go.
    dirt = smoothstep(0.0, 1.6, fbm(rng, 40.0, 3))
    albedo = shade(albedo, 1.0 - worn * 0.35 * dirt)
    edge_px = np.minimum(local, 1.0 - local) * (SIZE / count)
    end = np.abs(((u - offsets[board]) * joints + 0.5) % 1.0 - 0.5) / joints * SIZE
    gap = np.maximum(smoothstep(gap_px + 1.0, gap_px * 0.5, edge_px), smoothstep(gap_px + 0.6, gap_px * 0.3, end))
    albedo = shade(albedo, 1.0 - 0.8 * gap)
    height = 0.6 + 0.05 * grain - 0.25 * (local - 0.5) ** 2 - 0.5 * gap - 0.03 * dirt
    return albedo, height


def floorboards(rng):
    return boards(rng, count=4, joints=2, dark=(52, 34, 22), light=(118, 82, 52), gap_px=1.2, worn=1.0)


def wood_planks(rng):
    albedo, height = boards(rng, count=5, joints=1, dark=(60, 48, 38), light=(128, 106, 84), gap_px=1.6, worn=0.7)
    # Weathered: greyer, with streaks running down.
    grey = albedo.mean(axis=-1, keepdims=True)
    albedo = albedo * 0.7 + grey * 0.3
    return np.transpose(albedo, (1, 0, 2)).copy(), height.T.copy()


def damp(rng, albedo, height, strength=1.0):
    """Water damage on a wall: yellowed patches with brown tide marks, streaks and mould."""
    stain = fbm(rng, 48.0, 4)
    inside = smoothstep(0.3, 0.9, stain) * strength
    tide = np.exp(-((stain - 0.3) / 0.05) ** 2) * strength
    streaks = smoothstep(0.2, 1.8, noise(rng, 1.4, 30.0)) * smoothstep(-0.2, 0.6, stain) * strength
    yellow = colour((150, 125, 70))
    albedo = mix(albedo, albedo * yellow * 1.4, 0.6 * inside)
    albedo = shade(albedo, 1.0 - 0.35 * tide - 0.25 * streaks)
    spores = smoothstep(2.2, 3.0, noise(rng, 0.8)) * smoothstep(0.4, 1.0, stain + 0.3 * noise(rng, 6.0))
    albedo = mix(albedo, colour((30, 36, 24)), 0.8 * spores * strength)
    height = height + 0.08 * tide - 0.05 * spores
    return albedo, height


def paper_grain(rng, amount):
    return amount * (0.6 * noise(rng, 0.7) + 0.4 * noise(rng, 6.0, 0.8))


def wallpaper(rng, pattern):
    u, v = grid()
    if pattern == "damask":
        # A half-drop repeat of a four-petal flower with a vine between.
        cols, rows = 4, 3
        cu = (u * cols) % 1.0
        shift = (np.floor(u * cols) % 2) * 0.5
        cv = (v * rows + shift) % 1.0
        x, y = (cu - 0.5) * 2.0, (cv - 0.5) * 2.0
        r = np.sqrt(x * x + (y * 0.8) ** 2)
        theta = np.arctan2(y, x)
        petals = smoothstep(0.62, 0.55, r - 0.18 * np.cos(4.0 * theta)) - smoothstep(0.2, 0.12, r)
        vine = np.exp(-((np.abs(x) - 0.95 - 0.05 * np.sin(y * 6.0)) / 0.04) ** 2)
        motif = np.clip(petals + 0.7 * vine, 0.0, 1.0)
        ground, ink = colour((168, 160, 124)), colour((118, 126, 92))
    elif pattern == "stripes":
        # Broad faded stripes with a thin pin line at each side.
        x = (u * 6.0) % 1.0
        broad = smoothstep(0.02, 0.0, np.abs(x - 0.5) - 0.22)
        pins = np.exp(-((np.abs(x - 0.5) - 0.3) / 0.012) ** 2)
        motif = np.clip(broad + pins, 0.0, 1.0)
        ground, ink = colour((170, 150, 118)), colour((112, 52, 48))
    else:  # diamonds
        cols, rows = 5, 5
        x = ((u * cols) % 1.0 - 0.5) * 2.0
        y = ((v * rows) % 1.0 - 0.5) * 2.0
        d = np.abs(x) + np.abs(y)
        lines = np.exp(-((d - 1.0) / 0.05) ** 2)
        dot = smoothstep(0.28, 0.2, np.sqrt(x * x + y * y))
        motif = np.clip(lines + dot, 0.0, 1.0)
        ground, ink = colour((150, 140, 112)), colour((74, 70, 88))
    # Faded print: the ink thins out here and there.
    fade = 0.65 + 0.25 * noise(rng, 30.0)
    albedo = mix(ground, ink, motif * fade)
    albedo = shade(albedo, 1.0 + paper_grain(rng, 0.05))
    # The strip seam at the tile's edge.
    seam = np.exp(-((np.minimum(u, 1.0 - u) * SIZE) / 1.2) ** 2)
    albedo = shade(albedo, 1.0 - 0.25 * seam)
    height = 0.5 + 0.02 * motif + paper_grain(rng, 0.02) + 0.05 * seam
    return damp(rng, albedo, height)


def plaster(rng):
    base = colour((188, 180, 164))
    mottle = fbm(rng, 30.0, 5)
    albedo = shade(base, 1.0 + 0.07 * mottle)
    # Hairline cracks: where a noise field crosses zero, in some parts of the wall only.
    field = noise(rng, 14.0)
    crack = np.exp(-(field / 0.025) ** 2) * smoothstep(0.2, 0.8, noise(rng, 40.0))
    albedo = shade(albedo, 1.0 - 0.3 * crack)
    bumps = fbm(rng, 4.0, 3)
    height = 0.5 + 0.04 * bumps + 0.03 * mottle - 0.2 * crack
    albedo, height = damp(rng, albedo, height, strength=0.7)
    return albedo, height


def tiles(rng):
    u, v = grid()
    n = 4
    iu, iv = np.floor(u * n).astype(int), np.floor(v * n).astype(int)
    fu, fv = (u * n) % 1.0, (v * n) % 1.0
    edge = np.minimum(np.minimum(fu, 1.0 - fu), np.minimum(fv, 1.0 - fv)) * (SIZE / n)
    grout = smoothstep(2.2, 1.2, edge)
    bevel = smoothstep(1.2, 4.0, edge)
    checker = (iu + iv) % 2
    tint = rng.normal(0.0, 1.0, (n, n))[iv, iu]
    light, dark = colour((206, 196, 170)), colour((44, 40, 38))
    face = np.where(checker[..., None] == 0, light, dark)
    face = shade(face, 1.0 + 0.04 * tint + 0.03 * noise(rng, 10.0))
    # Crazing in the glaze and chipped corners.
    craze = np.exp(-(noise(rng, 5.0) / 0.03) ** 2) * smoothstep(0.0, 1.0, noise(rng, 30.0))
    face = shade(face, 1.0 - 0.25 * craze)
    chips = smoothstep(1.8, 2.6, noise(rng, 2.0)) * smoothstep(6.0, 2.0, edge)
    grout_colour = shade(colour((96, 90, 78)), 1.0 - 0.4 * smoothstep(0.0, 1.5, fbm(rng, 16.0, 3)))
    albedo = mix(face, grout_colour, np.clip(grout + chips, 0.0, 1.0))
    grime = smoothstep(0.0, 1.8, fbm(rng, 50.0, 3))
    albedo = shade(albedo, 1.0 - 0.3 * grime)
    height = 0.3 + 0.5 * bevel - 0.3 * chips - 0.05 * craze
    return albedo, height


def concrete(rng):
    base = colour((124, 122, 116))
    albedo = shade(base, 1.0 + 0.12 * fbm(rng, 20.0, 5) + 0.05 * noise(rng, 0.8))
    pores = smoothstep(2.0, 2.8, noise(rng, 0.9))
    albedo = shade(albedo, 1.0 - 0.5 * pores)
    stains = smoothstep(0.4, 1.4, fbm(rng, 60.0, 3))
    albedo = mix(albedo, albedo * colour((110, 100, 80)) * 1.6, 0.5 * stains)
    height = 0.5 + 0.05 * fbm(rng, 3.0, 3) - 0.3 * pores
    return albedo, height


def brick(rng):
    u, v = grid()
    rows, per_row = 8, 4
    row = np.floor(v * rows).astype(int)
    x = u * per_row + (row % 2) * 0.5
    col = np.floor(x).astype(int) % per_row
    fu, fv = x % 1.0, (v * rows) % 1.0
    edge = np.minimum(np.minimum(fu, 1.0 - fu) * SIZE / per_row, np.minimum(fv, 1.0 - fv) * SIZE / rows)
    mortar = smoothstep(2.6, 1.6, edge)
    body = smoothstep(1.6, 5.0, edge)
    tone = rng.normal(0.0, 1.0, (rows, per_row))[row, col]
    burnt = (rng.random((rows, per_row)) < 0.15)[row, col]
    red = colour((132, 62, 44))
    bricks = shade(red, 1.0 + 0.1 * tone + 0.1 * noise(rng, 3.0) + 0.05 * noise(rng, 0.7))
    bricks = np.where(burnt[..., None], shade(bricks, 0.55), bricks)
    mortar_colour = shade(colour((140, 134, 122)), 1.0 + 0.1 * noise(rng, 1.2))
    albedo = mix(bricks, mortar_colour, mortar)
    soot = smoothstep(0.2, 1.5, fbm(rng, 40.0, 3))
    albedo = shade(albedo, 1.0 - 0.35 * soot)
    height = 0.25 + 0.6 * body + 0.04 * noise(rng, 1.5) - 0.02 * soot
    return albedo, height


def rusty_metal(rng):
    steel = shade(colour((92, 96, 100)), 1.0 + 0.08 * noise(rng, 40.0, 0.7) + 0.04 * noise(rng, 0.8))
    cover = fbm(rng, 22.0, 5) + 0.4 * noise(rng, 60.0)
    rust_mask = smoothstep(-0.3, 0.4, cover)
    rust_tone = 0.5 + 0.35 * noise(rng, 2.0) + 0.2 * noise(rng, 10.0)
    rust = mix(colour((72, 36, 20)), colour((156, 82, 36)), np.clip(rust_tone, 0.0, 1.0))
    albedo = mix(steel, rust, rust_mask)
    # Streaks of rust washed down the plate.
    runs = smoothstep(0.5, 2.0, noise(rng, 1.2, 28.0)) * (1.0 - rust_mask)
    albedo = mix(albedo, colour((110, 60, 30)), 0.5 * runs)
    pits = smoothstep(2.0, 2.7, noise(rng, 0.8)) * rust_mask
    albedo = shade(albedo, 1.0 - 0.4 * pits)
    height = 0.4 + 0.25 * rust_mask * (0.6 + 0.4 * noise(rng, 1.5)) - 0.2 * pits
    return albedo, height


def fabric(rng):
    u, v = grid()
    threads = 64
    tu, tv = u * threads, v * threads
    over = (np.floor(tu) + np.floor(tv)) % 2
    warp = np.sin(np.pi * (tu % 1.0)) ** 0.6
    weft = np.sin(np.pi * (tv % 1.0)) ** 0.6
    weave = np.where(over == 0, warp, weft)
    base = mix(colour((92, 36, 34)), colour((120, 56, 46)), np.clip(0.5 + 0.3 * noise(rng, 12.0), 0.0, 1.0))
    albedo = shade(base, 0.75 + 0.3 * weave)
    wear = smoothstep(0.5, 1.6, fbm(rng, 30.0, 3))
    albedo = mix(albedo, albedo.mean(axis=-1, keepdims=True) * 1.3, 0.4 * wear)
    stains = smoothstep(1.0, 1.8, fbm(rng, 18.0, 3))
    albedo = shade(albedo, 1.0 - 0.35 * stains)
    height = 0.4 + 0.3 * weave
    return albedo, height


def paper(rng):
    base = colour((222, 208, 172))
    albedo = shade(base, 1.0 + paper_grain(rng, 0.05) + 0.05 * fbm(rng, 40.0, 3))
    foxing = smoothstep(2.3, 2.9, noise(rng, 1.5))
    albedo = mix(albedo, colour((150, 104, 60)), 0.6 * foxing)
    height = 0.5 + paper_grain(rng, 0.05)
    return albedo, height


def paper_note(rng):
    """A sheet for notes and panels: aged towards its edges, folded in four. Not tileable."""
    albedo, height = paper(rng)
    u, v = grid()
    edge = np.minimum(np.minimum(u, 1.0 - u), np.minimum(v, 1.0 - v))
    ragged = edge + 0.02 * noise(rng, 6.0)
    albedo = shade(albedo, 1.0 - 0.4 * smoothstep(0.12, 0.0, ragged))
    albedo = mix(albedo, colour((140, 100, 56)), 0.3 * smoothstep(0.08, 0.0, ragged))
    folds = np.exp(-((u - 0.5) * SIZE / 1.5) ** 2) + np.exp(-((v - 0.5) * SIZE / 1.5) ** 2)
    albedo = shade(albedo, 1.0 - 0.12 * np.clip(folds, 0.0, 1.0))
    height = height - 0.3 * np.clip(folds, 0.0, 1.0)
    return albedo, height


# ---- blood decals ---------------------------------------------------------------------------------

def blood_colour(rng, thickness):
    """Fresh red at the thin edges, near black where it pooled."""
    thick = np.clip(thickness, 0.0, 1.0)
    albedo = mix(colour((128, 14, 10)), colour((52, 4, 3)), thick)
    return shade(albedo, 1.0 + 0.08 * noise(rng, 3.0))


def drops(rng, u, v, centre, count, near, far, size):
    mask = np.zeros_like(u)
    for _ in range(count):
        angle = rng.random() * 2.0 * np.pi
        dist = near + (far - near) * rng.random() ** 0.7
        cu, cv = centre[0] + np.cos(angle) * dist, centre[1] + np.sin(angle) * dist
        r = size * (0.3 + rng.random())
        # Drops flung outwards are stretched along their flight.
        du, dv = u - cu, v - cv
        along = du * np.cos(angle) + dv * np.sin(angle)
        across = -du * np.sin(angle) + dv * np.cos(angle)
        d = np.sqrt((along / 1.8) ** 2 + across ** 2)
        mask = np.maximum(mask, smoothstep(r, r * 0.7, d))
    return mask


def blood_splatter(rng):
    u, v = grid()
    du, dv = u - 0.5, v - 0.5
    r = np.sqrt(du * du + dv * dv)
    theta = np.arctan2(dv, du)
    # Spikes: the rim pushed out by a noise that runs around the centre.
    spikes = np.zeros_like(r)
    for k, amp in ((5, 0.05), (9, 0.04), (17, 0.025)):
        spikes += amp * np.cos(k * theta + rng.random() * 6.283)
    rim = 0.2 + spikes + 0.04 * noise(rng, 8.0)
    body = smoothstep(rim + 0.01, rim - 0.01, r)
    mask = np.maximum(body, drops(rng, u, v, (0.5, 0.5), 26, 0.24, 0.44, 0.014))
    thickness = smoothstep(0.25, 0.0, r) * 0.8 + 0.2 * noise(rng, 10.0)
    return mask, thickness


def blood_pool(rng):
    u, v = grid()
    du, dv = (u - 0.5) * 1.0, (v - 0.5) * 1.35
    r = np.sqrt(du * du + dv * dv)
    rim = 0.3 + 0.05 * noise(rng, 20.0) + 0.02 * noise(rng, 5.0)
    mask = smoothstep(rim + 0.008, rim - 0.008, r)
    mask = np.maximum(mask, drops(rng, u, v, (0.5, 0.5), 8, 0.33, 0.42, 0.012))
    thickness = smoothstep(rim, rim - 0.12, r) * 0.9
    return mask, thickness


def blood_smear(rng):
    """Dragged across the floor left to right: streaks that thin out and break up."""
    u, v = grid()
    lane = np.abs(v - 0.5)
    start, end = 0.12, 0.88
    along = np.clip((u - start) / (end - start), 0.0, 1.0)
    width = 0.16 * (1.0 - 0.7 * along) + 0.02 * noise(rng, 10.0)
    inside = smoothstep(width + 0.01, width - 0.01, lane) * smoothstep(start - 0.02, start + 0.04, u)
    fingers = smoothstep(-0.1, 0.2, noise(rng, 40.0, 1.2)) * 0.8 + 0.2
    breakup = smoothstep(0.01, -0.01, u - end + 0.25 * (1.0 - fingers) + 0.05 * noise(rng, 4.0))
    mask = inside * np.clip(fingers * breakup + (1.0 - along) * 0.6, 0.0, 1.0)
    thickness = (1.0 - along) * 0.8 * fingers
    return mask, thickness


def blood_drips(rng):
    """Running down a wall from a smear along the top."""
    u, v = grid()
    rim = 0.22 + 0.03 * noise(rng, 5.0) + 0.015 * noise(rng, 1.5)
    top = smoothstep(rim + 0.006, rim - 0.006, v) * smoothstep(0.1, 0.106, v + 0.02 * noise(rng, 8.0))
    ends = 0.1 + 0.04 * noise(rng, 6.0)
    top *= smoothstep(ends, ends + 0.006, u) * smoothstep(1.0 - ends, 0.994 - ends, u)
    mask = top.copy()
    thickness = 0.6 * top
    for _ in range(9):
        x = 0.15 + 0.7 * rng.random()
        length = 0.35 + 0.5 * rng.random()
        w = 0.006 + 0.008 * rng.random()
        bottom = 0.22 + length * 0.8
        run = smoothstep(w * 1.3, w * 0.7, np.abs(u - x - 0.004 * np.sin(v * 40.0))) * (v > 0.2) * (v < bottom)
        bead = smoothstep(w * 2.2, w * 1.6, np.sqrt((u - x) ** 2 + ((v - bottom) * 0.7) ** 2))
        mask = np.maximum(mask, np.maximum(run, bead))
        thickness = np.maximum(thickness, 0.4 * run + 0.9 * bead)
    return mask, thickness


def decal(rng, maker):
    mask, thickness = maker(rng)
    rgb = blood_colour(rng, thickness)
    alpha = np.clip(mask, 0.0, 1.0) * (0.8 + 0.2 * np.clip(thickness, 0.0, 1.0))
    return np.concatenate([rgb, alpha[..., None]], axis=-1)


# ---- the set --------------------------------------------------------------------------------------

# name → (maker, normal strength, seed). Seeds are fixed: changing one changes only that texture.
SURFACES = {
    "floorboards": (floorboards, 5.0, 11),
    "wood_planks": (wood_planks, 5.0, 12),
    "wallpaper_damask": (lambda rng: wallpaper(rng, "damask"), 3.0, 13),
    "wallpaper_stripes": (lambda rng: wallpaper(rng, "stripes"), 3.0, 14),
    "wallpaper_diamonds": (lambda rng: wallpaper(rng, "diamonds"), 3.0, 15),
    "plaster": (plaster, 4.0, 16),
    "tiles": (tiles, 4.0, 17),
    "concrete": (concrete, 4.0, 18),
    "brick": (brick, 5.0, 19),
    "rusty_metal": (rusty_metal, 4.0, 20),
    "fabric": (fabric, 3.0, 21),
    "paper": (paper, 2.0, 22),
    "paper_note": (paper_note, 2.0, 23),
}

DECALS = {
    "blood_splatter": (blood_splatter, 31),
    "blood_pool": (blood_pool, 32),
    "blood_smear": (blood_smear, 33),
    "blood_drips": (blood_drips, 34),
}


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    out = argv[1] if len(argv) > 1 else os.path.join(here, "..", "..", "assets", "textures")
    os.makedirs(out, exist_ok=True)
    for name, (maker, strength, seed) in SURFACES.items():
        albedo, height = maker(np.random.default_rng(seed))
        save(out, name, albedo, height, strength)
    for name, (maker, seed) in DECALS.items():
        save_decal(out, name, decal(np.random.default_rng(seed), maker))
    # The painted words of the house (make_inscriptions.py, beside this script).
    sys.path.insert(0, here)
    import make_inscriptions
    make_inscriptions.main(out)
    # The hand-written digits of the code notes (make_ink_digits.py, beside this script).
    import make_ink_digits
    make_ink_digits.main(out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
