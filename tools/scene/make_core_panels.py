#!/usr/bin/env python3
"""Writes the game scene's own panels: the hint book (80-82), the settings
menu and the music (84), the how-to-play panel (58) and the telephone view
(50). The hint pages (81) are written from the table in hint_pages.py, where
the areas add their pages' steps.

Run from the repository root:  python3 tools/scene/make_core_panels.py
"""
import datafile
from hint_pages import PAGES

CREAM, ESPRESSO, NIGHT = "#F3E7D3", "#5B3A29", "#2E3A59"


def text(name, pos, size, en, ja, px, color=ESPRESSO, align="center"):
    return {"name": name, "pos": pos, "size": size, "text": {"text": en, "size": px, "color": color, "align": align},
            "behaviours": [{"name": "LocalizeText", "m_text_en": en, "m_text_jp": ja}]}


def button(name, pos, size, picture, op, shown=True, arg=None):
    b = {"name": name, "pos": pos, "size": size, "image": {"picture": picture}, "button": {"op": op}}
    if arg is not None:
        b["button"]["arg"] = arg
    if not shown:
        b["shown"] = False
    return b


def write(file, doc):
    datafile.write_scene("KALDERUNE", file, doc, "tools/scene/make_core_panels.py")


def hint_book():
    write("80_hint_book.json", {
        "note": "The hint book's panel; pages in 81, cover in 82.",
        "objects": [{"name": "hintPanel", "shown": False, "blocks": True, "size": [720, 1280],
                     "image": {"color": "#2E3A59CC"},
                     "children": [{"name": "book", "pos": [0, 60], "size": [680, 980],
                                   "image": {"picture": "hint/book"}}]}]})


def page_texts(k):
    """A page's title and body in English and Japanese: its steps a paragraph each."""
    page = PAGES[k]
    title_en, title_ja = page["title"]
    if page["steps"]:
        body_en = "\n\n".join(en for en, _ in page["steps"])
        body_ja = "\n\n".join(ja for _, ja in page["steps"])
    else:
        body_en = ("The hints for this part of the café are on their way: this page will lead you from a gentle "
                   "nudge to the answer.")
        body_ja = ("この\u200bページには、カフェのこの\u200b場所の\u200bヒントが\u200b入ります。小さな\u200b手がかりから\u200b答えまで、"
                   "順に\u200b案内します。")
    return f"{k}. {title_en}", f"{k}. {title_ja}", body_en, body_ja


def hint_pages():
    count = len(PAGES)
    if sorted(PAGES) != list(range(1, count + 1)):
        raise SystemExit("hint_pages.py: the pages must be numbered 1 to %d without a gap" % count)
    pages = []
    for k in range(1, count + 1):
        title_en, title_ja, body_en, body_ja = page_texts(k)
        children = [
            text("title", [0, 290], [540, 100], title_en, title_ja, 36),
            text("body", [0, -20], [520, 520], body_en, body_ja, PAGES[k].get("body_size", 28), align="left"),
            {"name": "number", "pos": [0, -330], "size": [160, 60], "image": {"picture": "hint/page_number_frame"},
             "children": [{"name": "label", "size": [160, 60],
                           "text": {"text": f"{k} / {count}", "size": 28, "color": ESPRESSO}}]},
        ]
        if k > 1:
            children.append(button("prev", [-200, -330], [96, 96], "hint/prev", f"Pushtohint{k - 1}"))
        if k < count:
            children.append(button("next", [200, -330], [96, 96], "hint/next", f"Pushtohint{k + 1}"))
        pages.append({"name": f"hint{k}", "shown": k == 1, "pos": [0, 60], "size": [680, 980], "children": children})
    write("81_hint_pages.json", {"note": "The hint pages: each goes from a nudge to the answer (hint_pages.py).",
                                 "parent": "hintPanel", "objects": pages})


def hint_cover():
    write("82_hint_cover.json", {
        "note": "The cover over the hint pages and the book's close button.",
        "parent": "hintPanel",
        "objects": [
            {"name": "hinttop", "blocks": True, "pos": [0, 60], "size": [680, 980], "image": {"picture": "hint/cover"},
             "children": [text("label", [22, -400], [470, 60], "Watch an advert to open the hints.",
                               "短い\u200b広告を\u200b見ると、ヒントが\u200b読めます。", 26, color=NIGHT)]},
            button("close", [296, 516], [96, 96], "hint/close", "Pushhintclose"),
        ]})


def menu():
    write("84_menu.json", {
        "note": "The settings menu and the background music.",
        "objects": [
            {"name": "BGMPanel", "sounds": [{"clip": "music_cafe", "loop": True}]},
            {"name": "menuPanel", "shown": False, "blocks": True, "size": [720, 1280], "image": {"color": "#2E3A59CC"},
             "children": [{"name": "card", "pos": [0, 88], "size": [600, 760], "image": {"picture": "menu/panel"},
                           "children": [
                               text("heading", [0, 320], [500, 70], "Settings", "設定", 40, color=ESPRESSO),
                               text("musiclabel", [-110, 140], [280, 80], "Music", "音楽", 34, align="left"),
                               button("BGMoffbtn", [170, 140], [120, 120], "menu/music_on", "PushBGMoff"),
                               button("BGMonbtn", [170, 140], [120, 120], "menu/music_off", "PushBGMon", shown=False),
                               text("soundlabel", [-110, -40], [280, 80], "Sound", "効果音", 34, align="left"),
                               button("mutebtn", [170, -40], [120, 120], "menu/sound_on", "Audiostop"),
                               button("unmutebtn", [170, -40], [120, 120], "menu/sound_off", "Audiostart", shown=False),
                               button("close", [0, -290], [96, 96], "hint/close", "PushcloseBtn"),
                           ]}]},
        ]})


def howto():
    rows = [("Tap an arrow at the edge to turn around.", "画面の\u200b端の\u200b矢印で\u200b向きを\u200b変えます。"),
            ("Tap things to look closer or to take them.", "気になる\u200b物を\u200bタップすると、近づいたり\u200b手に\u200b取ったりできます。"),
            ("Double-tap an item to look at it.", "アイテムを\u200bダブルタップすると、よく\u200b見られます。"),
            ("Select an item, then tap where to use it.", "アイテムを\u200b選んで、使いたい\u200b場所を\u200bタップします。")]
    # The card's art is 640 x 980; shown a little smaller it stays inside the view (720 x 960), and each
    # row's text sits in the middle of its illustrated row, clear of the dividers between them.
    s = 0.94
    art_rows = [138, 346, 554, 762, 970]  # the rows' tops in the art (tools/art/panels/menu.py), and its foot
    children = [{"name": "card", "size": [round(640 * s), round(980 * s)], "image": {"picture": "menu/howto_panel"}}]
    for i, (en, ja) in enumerate(rows):
        middle = (art_rows[i] + art_rows[i + 1] - 4) / 2
        children.append(text(f"line{i + 1}", [round(150 * s), round((490 - middle) * s)], [round(284 * s), 176], en,
                             ja, 26, align="left"))
    # the close button in the header band, at its right
    children.append(button("close", [round(320 * s) - 56, round(490 * s) - 56], [96, 96], "hint/close", "Pushhowto"))
    write("58_howto.json", {
        "note": "How to play, shown at every start until dismissed.",
        "objects": [{"name": "howto", "blocks": True, "pos": [0, 88], "size": [720, 960],
                     "image": {"color": "#2E3A59B3"}, "children": children}]})


def phone():
    keys = []
    for d in range(10):
        col, row = ((d - 1) % 3, (d - 1) // 3) if d else (1, 3)
        keys.append(button(f"key{d}", [-110 + 110 * col, 147 - 98 * row], [96, 84], f"phone/key{d}", "AddDigit",
                           arg=str(d)))
    answer_en = "Hello? ... Ah, the bird's friend! Up the stairs, take right, right, right, left, right."
    answer_ja = "もしもし…\u200bああ、小鳥の\u200bお友だちね！\u200b階段は、右、右、右、左、右よ。"
    write("50_phone.json", {
        "note": "The telephone view of the second wall room.",
        "clips": {"fukidashiAnim": {"length": 1.2, "tracks": [
            {"path": "", "prop": "scale", "keys": [[0, [0.2, 0.2, 1]], [0.4, [1.05, 1.05, 1]], [0.6, [1, 1, 1]]]},
            {"path": "fukidashi", "prop": "shown", "keys": [[0, True]]},
            {"path": "answer", "prop": "shown", "keys": [[0, False], [0.6, True]]}]}},
        "objects": [{"name": "Roomphone", "shown": False, "pos": [0, 88], "size": [720, 960],
                     "image": {"picture": "phone/room"}, "children": [
            {"name": "phone1", "pos": [0, 150], "size": [420, 300], "image": {"picture": "phone/phone1"}},
            {"name": "phone2", "shown": False, "pos": [0, 150], "size": [420, 300],
             "image": {"picture": "phone/phone2"}},
            {"name": "display", "pos": [150, -80], "scale": 0.8, "size": [400, 90], "image": {"picture": "phone/display"},
             "children": [{"name": "codeText1", "size": [380, 80], "text": {"text": "", "size": 44, "color": ESPRESSO}}]},
            {"name": "keypad", "pos": [-207, -210], "scale": 0.74, "size": [360, 460], "image": {"picture": "phone/keypad"},
             "children": keys + [{"name": "phonecover", "blocks": True, "size": [360, 460],
                                  "image": {"picture": "phone/cover"}}]},
            button("call", [150, -200], [140, 90], "phone/call", "Pushcall"),
            button("down", [150, -320], [140, 90], "phone/down", "Pushdown", shown=False),
            {"name": "fukidashiAnim", "shown": False, "pos": [0, 310], "size": [560, 340], "clips": ["fukidashiAnim"],
             "children": [{"name": "fukidashi", "shown": False, "size": [560, 340], "image": {"picture": "phone/fukidashi"}},
                          {**text("answer", [0, 50], [480, 150], answer_en, answer_ja, 30), "shown": False,
                           "children": [{"name": "stairway", "pos": [0, -110], "size": [420, 60],
                                         "image": {"picture": "phone/stairway"}}]}]},
        ]}]})


def main():
    hint_book()
    hint_pages()
    hint_cover()
    menu()
    howto()
    phone()


if __name__ == "__main__":
    main()
