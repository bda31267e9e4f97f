#!/usr/bin/env python3
"""Writes the inventory's scene files: the 42 item slots in their places on
the bar, and the item close-ups.

Places: the bar has two rows of ten. While the game runs, GameManager packs
the held items from the first place on, in the order they were taken (the
places below are where the slots start, and the order of a save from
before the bar packed). Items that can be held at the same time
never share a place; items that share one follow each other in the game (one
is used up before the next is gained). The play-script driver checks after
every line of every script that no two shown slots overlap.

How the places follow the game:
  0  knife: from the shelves wall until it minces the onion in the window room
  1  cord: from the first wall room until it is laid as the bulb's cable (it
     may be taken back from the ceiling at any time in between)
  2  ladle -> mozzarella -> sliced mozzarella (café hall), later onion -> minced
     onion (window room)
  3  basil set -> basil (café hall), later the one glass in all its fillings
  4  napkin (café hall), later the tears
  5  tomato -> sliced tomato (café hall), later the bird memo (after the ending)
  6  box -> ring        7  dish -> ravioli dish / dish with sauce -> finished dish
  8  weather key        9  alfredo sign
  10 cutter -> ravioli cutter   11 handle   12 memo   13 eye mask   14 ravioli
  15 book key   16 green memo   17 cloth -> wet cloth   18 tip   19 cleaner
Everything of the café hall but the knife is used up before the first wall
opens, so the window room's things reuse those places.

Run from the repository root:  python3 tools/scene/make_inventory.py
"""
import datafile

# name, place (0-9 top row, 10-19 bottom row)
ITEMS = [
    ("ladle", 2), ("knife", 0), ("basilset", 3), ("basil", 3), ("mozz", 2), ("napkin", 4),
    ("tomato", 5), ("slicedtomato", 5), ("slicedmozz", 2), ("cord", 1), ("box", 6), ("dish", 7),
    ("ring", 6), ("weatherkey", 8), ("alfredo", 9), ("cutter", 10), ("memo", 12), ("eyemask", 13),
    ("handle", 11), ("raviolicutter", 10), ("ravioli", 14), ("saucedish", 7), ("ravidish", 7),
    ("compdish", 7), ("bookkey", 15), ("greenmemo", 16), ("cloth", 17), ("tip", 18), ("cleaner", 19),
    ("wetcloth", 17), ("onion", 2), ("glass", 3), ("minced", 2), ("tears", 4), ("tearsglass", 3),
    ("sodatears", 3), ("sunsetwithyou", 3), ("tearssunset", 3), ("sodaglass", 3), ("sodasunset", 3),
    ("sunsetglass", 3), ("birdmemo", 5),
]

SLOT = 72


def place_pos(place):
    col, row = place % 10, place // 10
    return [-324 + SLOT * col, 36 - SLOT * row]


def cap(name):
    return name[0].upper() + name[1:]


# The alfredo card's word is a text over its picture, so that it reads in the
# player's language like the sign at the boutique: (the node's name, where it
# sits on the picture, its box, its size).
ALFREDO_WORD = {"en": "ALFREDO", "ja": "アルフレッド"}
SIGN_WORDS = {
    # on the 72-pixel icon: the card fills 51 of its 64 units, the word on its top band
    "alfredo": ("alfword", [0, 3], [50, 10], 7),
    # on the close-up, over the card drawn at (80, 176) sized 400 x 320 on the 560 card
    "alfredoBig": ("alfword", [0, 70], [320, 60], 46),
}


def sign_word(item):
    name, pos, size, px = SIGN_WORDS[item]
    return {"name": name, "pos": pos, "size": size,
            "text": {"text": ALFREDO_WORD["en"], "size": px, "color": "#5B3A29", "align": "center"},
            "behaviours": [{"name": "LocalizeText", "m_text_en": ALFREDO_WORD["en"],
                            "m_text_jp": ALFREDO_WORD["ja"]}]}


def slots():
    objects = []
    for name, place in ITEMS:
        objects.append({
            "name": f"{name}_item", "shown": False, "save": True, "pos": place_pos(place), "size": [SLOT, SLOT],
            "children": [{
                "name": f"{name}toggle", "size": [SLOT, SLOT],
                "image": {"picture": f"items/{name}"},
                "toggle": {"group": "inventory", "graphic": "selected"},
                "button": {"op": f"{cap(name)}item", "double": {"op": f"{cap(name)}itemD", "time": 0.3}},
                "children": [*([sign_word(name)] if name in SIGN_WORDS else []),
                             {"name": "selected", "shown": False, "size": [SLOT, SLOT],
                              "image": {"picture": "ui/selected"}}],
            }],
        })
    return {"note": "The item slots on the inventory bar.",
            "parent": "inventory", "objects": objects}


# What each item is called on its close-up, in English and in Japanese (break marks at U+200B).
NAMES = {
    "ladle": ("Ladle", "おたま"), "knife": ("Knife", "包丁"), "basilset": ("Basil set", "バジルセット"),
    "basil": ("Basil", "バジル"), "mozz": ("Mozzarella", "モッツァレラ"), "napkin": ("Napkin", "ナプキン"),
    "tomato": ("Tomato", "トマト"), "slicedtomato": ("Sliced tomato", "スライスした\u200bトマト"),
    "slicedmozz": ("Sliced mozzarella", "スライスした\u200bモッツァレラ"), "cord": ("Lamp cord", "ランプの\u200bコード"),
    "box": ("Box", "箱"), "dish": ("Dish", "お皿"), "ring": ("Ring", "指輪"),
    "weatherkey": ("Weather key", "天気の\u200b鍵"), "alfredo": ("Alfredo card", "アルフレッドの\u200bカード"),
    "cutter": ("Cutter wheel", "カッターの\u200b刃"), "memo": ("Memo", "メモ"), "eyemask": ("Eye mask", "アイマスク"),
    "handle": ("Handle", "持ち手"), "raviolicutter": ("Ravioli cutter", "ラビオリ\u200bカッター"),
    "ravioli": ("Ravioli", "ラビオリ"), "saucedish": ("Alfredo sauce", "アルフレッド\u200bソース"),
    "ravidish": ("Ravioli on a dish", "お皿の\u200bラビオリ"), "compdish": ("Alfredo ravioli", "アルフレッドの\u200bラビオリ"),
    "bookkey": ("Book key", "本の\u200b鍵"), "greenmemo": ("Green memo", "緑の\u200bメモ"), "cloth": ("Cloth", "布"),
    "tip": ("Crumpled note", "くしゃくしゃの\u200bメモ"), "cleaner": ("Spray cleaner", "スプレー\u200bクリーナー"),
    "wetcloth": ("Wet cloth", "ぬれた\u200b布"), "onion": ("Onion", "玉ねぎ"), "glass": ("Glass", "グラス"),
    "minced": ("Minced onion", "みじん切りの\u200b玉ねぎ"), "tears": ("Vial of tears", "涙の\u200b小瓶"),
    "tearsglass": ("Glass with tears", "涙の\u200bグラス"), "sodatears": ("Soda with tears", "涙入りの\u200bソーダ"),
    "sunsetwithyou": ("Sunset with you", "サンセット・ウィズ・ユー"),
    "tearssunset": ("Sunset juice with tears", "涙入りの\u200bサンセット"), "sodaglass": ("Glass of soda", "ソーダの\u200bグラス"),
    "sodasunset": ("Soda over sunset juice", "サンセットと\u200bソーダ"), "sunsetglass": ("Sunset juice", "サンセット\u200bジュース"),
    "birdmemo": ("Bird's memo", "小鳥の\u200bメモ"),
}


def name_label(item):
    """The item's name on a cream plaque under its card, in the player's language."""
    en, ja = NAMES[item]
    return {"name": "itemname", "pos": [0, -300], "size": [440, 64], "image": {"color": "#F3E7D3"},
            "text": {"text": en, "size": 30, "color": "#5B3A29", "align": "center"},
            "behaviours": [{"name": "LocalizeText", "m_text_en": en, "m_text_jp": ja}]}


def closeup(name, picture, children=(), item=None):
    return {
        "name": name, "shown": False, "blocks": True, "pos": [0, 88], "size": [720, 960],
        "image": {"color": "#2E3A59B3"},
        "children": [{"name": "card", "pos": [0, 40], "size": [560, 560], "image": {"picture": picture}},
                     *([name_label(item)] if item else []),
                     *children,
                     {"name": "close", "pos": [256, 294], "size": [96, 96], "image": {"picture": "ui/close"},
                      "button": {"op": "Pushitemclose"}}],
    }


# Close-ups on which a selected item is combined with the shown one: a
# transparent button over the card, bound to the area's operation.
COMBINE = {"basilset": "Pushbasilset", "tomato": "Pushtomato", "mozz": "Pushmozz",
           # the kitchen: ravioli onto the dish or the sauce dish, tears into the glass
           "dish": "Pushdish1", "saucedish": "Pushsaucedish1", "glass": "Pushglass1", "sodaglass": "Pushsodaglass1",
           "sunsetglass": "Pushsunsetglass1", "sodasunset": "Pushsodasunset1",
           # the night side: the handle and the cutter join on either close-up
           "handle": "Pushhandle1", "cutter": "Pushcutter1",
           # the window room: the knife minces the onion
           "onion": "Pushonion1",
           # the washroom: the cleaner sprayed on the cloth
           "cloth": "PushclothBig1"}


def combine_button(name):
    return {"name": "combine", "pos": [0, 40], "size": [560, 560], "button": {"op": COMBINE[name]}}


# The box's close-up holds the box itself: closed (over the card's own
# picture) it opens the tea lock's panel, then the box; open it gives the ring.
INSIDE = {"box": [
    {"name": "box", "save": True, "pos": [0, 17], "size": [440, 400], "button": {"op": "Pushbox1"}},
    {"name": "box2", "shown": False, "save": True, "pos": [0, 40], "size": [560, 560],
     "image": {"picture": "rooms/box_open"}, "button": {"op": "Pushbox2"}},
],
    # The eye mask turns over on its close-up: its face (the card's own picture), then its lining.
    "eyemask": [
    {"name": "eyemask1", "pos": [0, 40], "size": [560, 560], "button": {"op": "Pusheyemask1"}},
    {"name": "eyemask2", "shown": False, "pos": [0, 40], "size": [560, 560],
     "image": {"picture": "rooms/eyemask_inside"}, "button": {"op": "Pusheyemask2"}},
]}


def closeups():
    return {"note": "The item close-ups, over the views.",
            "objects": [closeup(f"{name}Big", f"items/{name}Big",
                                ([combine_button(name)] if name in COMBINE else []) + INSIDE.get(name, []) +
                                ([sign_word(name + "Big")] if name + "Big" in SIGN_WORDS else []), name)
                        for name, _ in ITEMS]}


def main():
    for file, doc in (("10_inventory.json", slots()), ("60_closeups.json", closeups())):
        datafile.write_scene("KALDERUNE", file, doc, "tools/scene/make_inventory.py")


if __name__ == "__main__":
    main()
