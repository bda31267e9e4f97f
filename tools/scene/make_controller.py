#!/usr/bin/env python3
"""Writes the game scene's controller object (00_controller.json, read before
the hand-written 00_core.json): the GameManager with its sound channels in
binding order and the dial lists of every lock array, from the lock table of
make_locks.py.

Run from the repository root:  python3 tools/scene/make_controller.py
"""
import datafile
from make_locks import core_fields

# The sound channels, in the order the GameManager binds them (its Channel enum).
CHANNELS = ["locked", "click", "item", "unlock", "door", "slide", "acc", "paper", "cabi", "drop", "bite1", "water",
            "cloth", "gulp", "lever", "soft", "cutlery", "phone", "phonemove", "ring", "stair"]


def controller():
    return {"note": "The game scene's controller: its sound channels and the dial lists of the locks.",
            "objects": [{"name": "GameManager", "behaviours": [{"name": "GameManager", **core_fields()}],
                         "sounds": [{"clip": c} for c in CHANNELS]}]}


def main():
    datafile.write_scene("KALDERUNE", "00_controller.json", controller(), "tools/scene/make_controller.py")


if __name__ == "__main__":
    main()
