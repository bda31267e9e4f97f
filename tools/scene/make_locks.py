#!/usr/bin/env python3
"""Writes the dial locks' scene data: the seven lock panels with their dials
(70_locks.json); the closed locks themselves are drawn by their rooms. The
dial lists of the GameManager come from the same table
(tools/scene/make_controller.py).

Run from the repository root:  python3 tools/scene/make_locks.py
"""
import datafile

# Every dial of a panel: (array, dials prefix, pictures prefix, folder, count of pictures, start values,
# positions in the card (x, y local, y up), dial size, button operation prefix or None when arrows turn it)


def row(n, spacing, y):
    return [((i - (n - 1) / 2) * spacing, y) for i in range(n)]


def teeth_places():
    """The twelve teeth in two rows of six, upper then lower, each read left to right: a finger's width
    each, with room between them (the places of tools/art/panels/lockpanels.py, y up)."""
    return [(x - 340, 280 - y) for x, y in TEETH_ART]


# the teeth's centres in the panel's art (y down)
TEETH_ART = [(340 + (i % 6 - 2.5) * 92, 232 if i < 6 else 372) for i in range(12)]


ARRAYS = [
    # array name, dials field, pictures field, art folder, picture count, start, places, size, op prefix
    ("RONumbers", "roLock", "roLockpicture", "rose", 8, [0, 0, 0, 0], row(4, 130, -40), (120, 120), "Pushr"),
    ("KINumbers", "KiLock", "kiLockpicture", "kitchen", 26, [0] * 7, row(7, 92, 0), (84, 84), None),
    ("TeaNumbers", "TeaLock", "TeaLockpicture", "tea", 5, [0] * 5, row(5, 124, -10), (100, 136), "Pusht"),
    ("TANumbers", "TALock", "TALockpicture", "teeth", 3, [0], teeth_places()[0:1], (64, 82), "PushTA"),
    ("TBNumbers", "TBLock", "TBLockpicture", "teeth", 3, [0] * 10, teeth_places()[1:11], (64, 82), "PushTB"),
    ("TCNumbers", "TCLock", "TCLockpicture", "teeth", 3, [0], teeth_places()[11:12], (64, 82), "PushTC"),
    ("BGNumbers", "BGLock", "BGLockpicture", "bag", 6, [0], row(6, 108, -10)[0:1], (96, 96), "Pushbg"),
    ("BGBNumbers", "BGBLock", "BGBLockpicture", "bag", 6, [1], row(6, 108, -10)[1:2], (96, 96), "Pushbgb"),
    ("BGCNumbers", "BGCLock", "BGCLockpicture", "bag", 6, [2], row(6, 108, -10)[2:3], (96, 96), "Pushbgc"),
    ("BGDNumbers", "BGDLock", "BGDLockpicture", "bag", 6, [3], row(6, 108, -10)[3:4], (96, 96), "Pushbgd"),
    ("BGENumbers", "BGELock", "BGELockpicture", "bag", 6, [4], row(6, 108, -10)[4:5], (96, 96), "Pushbge"),
    ("BGFNumbers", "BGFLock", "BGFLockpicture", "bag", 6, [5], row(6, 108, -10)[5:6], (96, 96), "Pushbgf"),
    ("GNumbers", "GLock", "GLockpicture", "glass", 4, [0] * 6, row(6, 104, -10), (92, 92), "Pushg"),
    ("CNumbers", "CLock", "CLockpicture", "clock", 10, [1, 0, 9, 9], [(-165, -30), (-55, -30), (55, -30), (165, -30)],
     (80, 116), "Pushc"),
]

# panel name, card art, card size, arrays on it, opened marker
PANELS = [
    ("roselockBig", "panel_rose", (640, 520), ["RONumbers"], "unlock1"),
    ("kitchenlockBig", "panel_kitchen", (680, 520), ["KINumbers"], "unlock2"),
    ("boxlockBig", "panel_tea", (680, 520), ["TeaNumbers"], "unlock3"),
    ("baglockBig", "panel_bag", (680, 440),
     ["BGNumbers", "BGBNumbers", "BGCNumbers", "BGDNumbers", "BGENumbers", "BGFNumbers"], "unlock4"),
    ("teethlockBig", "panel_teeth", (680, 560), ["TANumbers", "TBNumbers", "TCNumbers"], "unlock6"),
    ("clocklockBig", "panel_clock", (640, 480), ["CNumbers"], "unlock8"),
    ("glasslockBig", "panel_glass", (680, 480), ["GNumbers"], "unlock9"),
]

# The close operation of each panel (its area owns it; the panels are closed the same way).
CLOSE_OPS = {
    "roselockBig": "Pushroselockclose", "kitchenlockBig": "Pushkitchenlockclose", "boxlockBig": "Pushbox1close",
    "baglockBig": "Pushbaglockclose", "teethlockBig": "Pushteethlockclose", "clocklockBig": "Pushclockclose",
    "glasslockBig": "Pushglasslockclose",
}


def dial_name(dials_field, i):
    return f"{dials_field}{i + 1}"


def panels():
    by_array = {a[0]: a for a in ARRAYS}
    objects = []
    for name, art, (w, h), arrays, marker in PANELS:
        card_children = []
        for array in arrays:
            _, dials, _, folder, _, start, places, (dw, dh), op = by_array[array]
            for i, (x, y) in enumerate(places):
                dial = {"name": dial_name(dials, i), "pos": [x, y], "size": [dw, dh],
                        "image": {"picture": f"locks/{folder}/{start[i]}"}}
                if op:
                    dial["button"] = {"op": f"{op}{i + 1}" if op != "PushTB" else f"PushTB{i + 1}"}
                card_children.append(dial)
            if array == "KINumbers":
                for i, (x, y) in enumerate(places):
                    card_children.append({"name": f"up{i + 1}", "pos": [x, 110], "size": [72, 64],
                                          "image": {"picture": "locks/arrow_up"}, "button": {"op": f"Pushu{i + 1}"}})
                    card_children.append({"name": f"down{i + 1}", "pos": [x, -110], "size": [72, 64],
                                          "image": {"picture": "locks/arrow_down"}, "button": {"op": f"Pushd{i + 1}"}})
        card_children.append({"name": marker, "shown": False, "save": True, "pos": [w / 2 - 80, h / 2 - 70],
                              "size": [140, 140], "image": {"picture": "locks/opened_badge"}})
        objects.append({
            "name": name, "shown": False, "blocks": True, "pos": [0, 88], "size": [720, 960],
            "image": {"color": "#2E3A59B3"},
            "children": [
                {"name": "card", "pos": [0, 40], "size": [w, h], "image": {"picture": f"locks/{art}"},
                 "children": card_children},
                {"name": "close", "pos": [0, -h / 2 - 50], "size": [96, 96], "image": {"picture": "ui/close"},
                 "button": {"op": CLOSE_OPS[name]}},
            ]})
    return {"note": "The dial lock panels over the views.",
            "objects": objects}


def core_fields():
    fields = {}
    for _, dials, pictures, folder, count, start, places, _, _ in ARRAYS:
        fields[dials] = [dial_name(dials, i) for i in range(len(start))]
        fields[pictures] = [f"locks/{folder}/{v}" for v in range(count)]
    return fields


def main():
    datafile.write_scene("KALDERUNE", "70_locks.json", panels(), "tools/scene/make_locks.py")


if __name__ == "__main__":
    main()
