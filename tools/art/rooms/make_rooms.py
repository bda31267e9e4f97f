#!/usr/bin/env python3
"""Draws the café's views, their objects and papers, and writes their scene
files, so that every object sits where its view's picture expects it.

Writes data/art/rooms/, data/art/docs/, data/art/story/ (open1 is drawn by
hand) and data/scenes/KALDERUNE/30_hall.json .. 49_safe_far.json, 51_phone_back.json, 56_window.json,
57_window_tears.json, 62_documents.json, 64_boutique_closeups.json and 90_opening.json.

Run from anywhere:  python3 tools/art/rooms/make_rooms.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from base import *  # noqa: E402,F401,F403
import boutique  # noqa: E402
import counter  # noqa: E402
import docs  # noqa: E402
import hall  # noqa: E402
import kitchenroom  # noqa: E402
import night_side  # noqa: E402
import shelves  # noqa: E402
import side_kitchen  # noqa: E402
import stairs  # noqa: E402
import story  # noqa: E402
import tables  # noqa: E402
import weather_doors  # noqa: E402
import wallroom1  # noqa: E402
import wallroom2  # noqa: E402
import washroom  # noqa: E402
import window_room  # noqa: E402


def main():
    arrow_pictures()
    write_scene('30_hall.json', "The café hall's entrance wall and its close views.", hall.views())
    write_scene('32_tables.json', 'The tables wall, its three walls and tables, the menu booklet.',
                tables.views())
    write_scene('33_counter.json', 'The counter wall: the yellow wall, the counter, the pound cake, the lake, '
                'the kitchen and washroom doors.', counter.views(), counter.clips())
    write_scene('36_shelves.json', 'The shelves wall: the left shelf and its rose box, the bookshelf, the tea '
                'shelf, the face art.', shelves.views(), shelves.clips())
    write_scene('38_overlays.json', 'Over the views: the serving of a table, the recipe and tea close-ups.',
                [tables.table_anim(), *docs.closeups()], tables.clips())
    write_scene('40_wallroom1.json', 'The first wall room: the weather door, the couches, the lamp; the '
                'Thursday note.', [*wallroom1.views(), *wallroom1.overlays()])
    write_scene('41_kitchen.json', 'The kitchen: the sink and its stations, the cabinet, the teas; the recipe '
                'notes and the tea close-ups.', kitchenroom.views(), kitchenroom.clips())
    sk_views, order2 = side_kitchen.views()
    side_kitchen.box_pictures()
    write_scene('44_sidekitchen.json', 'The side kitchen: the dish case, the recipe board and the second order, '
                'the cake, the ceiling with its four nails, the TV and its channels.', [*sk_views, order2],
                side_kitchen.clips())
    write_scene('46_weather.json', 'The weather doors: the Thursday room, the six weather rooms, the approach '
                'views and their doors, the dead ends and the wrong door; the boutique approach, its entrance, its '
                'sign.', weather_doors.views())
    write_scene('47_boutique.json', 'The boutique: the mannequin in the tee, its print and the bag, the vanity with '
                'its bottles and the ring box, the decor box.', boutique.views(), boutique.clips())
    write_scene('64_boutique_closeups.json', "Over the boutique's views: the decor lock's panel, the bottles' and "
                "the lips' close-ups.", boutique.overlays())
    ns_views, ns_clips = night_side.views()
    write_scene('48_night_side.json', "The boutique's night side: the curtain's padlock and teeth lock, the night "
                'room and its window, the moon, the flag and the ground with the ravioli dough.', ns_views, ns_clips)
    write_scene('47_wallroom2.json', 'The second wall room: the bulb and its switches, the beaded cord, the safe, '
                'the little table with the fan, the rug with the book; the telephone is in 50_phone.json.',
                wallroom2.views(), wallroom2.clips())
    write_scene('51_phone_back.json', "The telephone's way back to the second wall room.", wallroom2.phone_back(),
                parent='Roomphone')
    write_scene('48_wallroom2_papers.json', 'Over the second wall room and the washroom door: the third order, '
                'the book, the washroom lock\'s turning panel.', wallroom2.overlays())
    write_scene('62_documents.json', 'Documents of the café hall, closed with the item close-ups.',
                docs.documents())
    write_scene('42_weatherdoor_ways.json', 'Beside the weather door: a small framed picture of where it leads '
                'now.', stairs.weatherdoor_ways(), parent='Roomweatherdoor')
    write_scene('47_stairs.json', 'After the ending: the stairs behind the weather door, five landings and the top.',
                stairs.views()[:6])
    write_scene('49_balcony.json', 'The balcony at the top of the stairs, its last table and the note on it.',
                [*stairs.views()[6:], *stairs.overlays()])
    write_scene('47_washroom.json', 'The washroom: the toilet, the toilet paper, the mirror over the sink, the '
                'cupboard under it; the mirror that opens on the way to the window room.', washroom.views(),
                washroom.clips())
    write_scene('49_safe_door.json', "The safe's door in the second wall room's safe view: its three knock spots, "
                'and the glass lock\'s suits inside it.', washroom.safe_door(), parent='Roomsafe')
    write_scene('49_safe_far.json', "The safe's door as the second wall room shows it, shut or open.",
                washroom.safe_far(), parent='Roomwall2')
    write_scene('56_window.json', 'The window room behind the washroom mirror: the window, the view outside, '
                'the chair, the pipe, the clock and the glass box.', window_room.views(), window_room.clips())
    write_scene('57_window_tears.json', 'In the second wall room\'s tears view: the saucer where the minced onion '
                'is set out, and the tears it brings.', window_room.tears_objects(), {'tearsAnim': window_room.tears_clip()},
                parent='Roomtears')
    write_scene('58_window_tears_far.json', 'In the second wall room\'s far view: the onion set out and the vial of '
                'tears on the little table, as its close view shows them.', window_room.tears_far_objects(),
                parent='Roomwall2')
    story.write_panel()
    print('%d pictures written' % len(WRITTEN))


if __name__ == '__main__':
    main()
