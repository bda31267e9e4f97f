"""The hint book's pages, one entry a page, from a gentle nudge to the answer.

Each page has its title (English, Japanese) and its steps, one (English,
Japanese) pair a paragraph; a page whose steps are not written yet shows a
line saying its hints are on their way. Add a page's steps here and run
tools/scene/make_core_panels.py, which writes 81_hint_pages.json.
"""

PAGES = {
    1: {
        "title": ("The cupcake and the plate",
                  "カップケーキとお皿"),
        "steps": [
            ("Have you read the letter on the cork board by the door? It speaks of something sweet.",
             "入口そばの\u200bコルクボードの\u200b手紙は\u200b読みましたか？甘いものがあるそうです。"),
            ("Tap the cupcake on the little table by the entrance: two bites eat it up.",
             "入口の\u200b小さな\u200bテーブルの\u200bカップケーキを\u200bタップ。二口で\u200b食べきれます。"),
            ("The plate under it shows four roses: pink, red, blue, green.",
             "下のお皿に\u200b四つの\u200bバラ：ピンク、赤、青、緑。"),
        ],
    },
    2: {
        "title": ("The rose lock and the knife",
                  "バラの錠と包丁"),
        "steps": [
            ("The box on the left shelf of the shelves wall has four rose dials.",
             "棚の\u200b壁の\u200b左の\u200b棚、箱に\u200bバラの\u200bダイヤルが\u200b四つ。"),
            ("Its answer is on the cupcake's plate, left to right; each tap turns a dial to the next colour.",
             "答えは\u200bカップケーキのお皿に\u200b左から\u200b順に。タップで\u200b次の\u200b色に\u200b変わります。"),
            ("Set pink, red, blue, green, lift the lid and take the knife.",
             "ピンク、赤、青、緑にして、ふたを\u200b開け、包丁を\u200b取りましょう。"),
        ],
    },
    3: {
        "title": ("The fruit poster",
                  "フルーツのポスター"),
        "steps": [
            ("The juicer on the counter has four fruit buttons. In which order?",
             "カウンターの\u200bジューサーに\u200b四つの\u200bフルーツボタン。押す\u200b順番は？"),
            ("The poster on the yellow wall: eight fruits marching in a row.",
             "黄色い\u200b壁の\u200bポスターで、八つの\u200bフルーツが\u200b行進しています。"),
            ("Orange, lemon, grape, orange, pink, grape, orange, pink: the cabinet under the counter opens.",
             "オレンジ、レモン、ぶどう、オレンジ、ピンク、ぶどう、オレンジ、ピンクで、カウンター下の\u200b戸棚が\u200b開きます。"),
        ],
    },
    4: {
        "title": ("The pound cake and the lake",
                  "パウンドケーキと湖"),
        "steps": [
            ("Select the knife and tap the pound cake: inside lies a lake.",
             "包丁を\u200b選んで\u200bパウンドケーキを\u200bタップ。中には\u200b湖が。"),
            ("The moon on the water is round and white, like mozzarella. The ladle is in the punch bowl on the counter.",
             "水面の\u200b月は\u200bモッツァレラのように\u200b白くて\u200b丸い。おたまは\u200bカウンターの\u200bポンチの\u200b中です。"),
            ("Select the ladle and tap the moon. Look up, too: the basil set lies on the hill.",
             "おたまを\u200b選んで\u200b月を\u200bタップ。上も\u200b見て：丘に\u200bバジルセットがあります。"),
        ],
    },
    5: {
        "title": ("The napkin and the face",
                  "ナプキンと顔"),
        "steps": [
            ("Double-tap the basil set and tap its card: basil and a napkin.",
             "バジルセットを\u200bダブルタップし、カードを\u200bタップ：バジルと\u200bナプキン。"),
            ("The napkin shows nine faces, each with one part marked; the face art has buttons for eyes, nose, mouth, ears.",
             "ナプキンには\u200b九つの\u200b顔。顔の\u200b絵には\u200b目・鼻・口・耳の\u200bボタン。"),
            ("Mouth, nose, eyes, ears, nose, mouth, nose, eyes, ears. Take the tomato from its cheek.",
             "口、鼻、目、耳、鼻、口、鼻、目、耳。頬の\u200bトマトを\u200b取りましょう。"),
        ],
    },
    6: {
        "title": ("The caprese",
                  "カプレーゼ"),
        "steps": [
            ("The order on table 1 and the recipe on the bookshelf: sliced tomato, sliced mozzarella, basil.",
             "1番テーブルの\u200b注文と\u200b本棚の\u200bレシピ：トマトと\u200bモッツァレラの\u200bスライス、バジル。"),
            ("Open the tomato's close-up (double-tap it), select the knife, tap the card; the same for the mozzarella.",
             "トマトを\u200bダブルタップし、包丁を\u200b選んで\u200bカードを\u200bタップ。モッツァレラも\u200b同じ。"),
            ("At table 1, select one ingredient and tap the plate, three times.",
             "1番テーブルで\u200b材料をひとつ\u200b選び、お皿を\u200bタップ。三回で\u200b完成です。"),
        ],
    },
    7: {
        "title": ("Pillows, a box and a cord",
                  "クッションと箱とコード"),
        "steps": [
            ("Behind the first wall stand two couches, a pillow on each. Pillows can be moved.",
             "最初の壁の奥に、\u200bソファが\u200bふたつ。\u200bクッションは\u200b動かせます。"),
            ("The striped pillow on the left couch hides a note about Thursday; the dotted one on the right couch "
             "hides a little box. Take the box.",
             "左のソファの\u200bしま模様の\u200bクッションの\u200b後ろに\u200b木曜日の\u200bメモ、\u200b"
             "右の\u200b水玉の\u200bクッションの\u200b下に\u200b小さな箱。\u200b箱を\u200b取りましょう。"),
            ("Look closer at the floor lamp by the right couch and take its white cord.",
             "右のソファの\u200bそばの\u200bスタンドを\u200bよく見て、\u200b白い\u200bコードを\u200b取りましょう。"),
        ],
    },
    8: {
        "title": ("The pink lamp and the lock",
                  "ピンクの灯りとキッチンの錠"),
        "steps": [
            ("Over the kitchen door hangs a pink lamp without a cord, next to a dark sign.",
             "キッチンの\u200b扉の上に、\u200bコードの\u200bない\u200bピンクの\u200bランプと\u200b暗い\u200b看板。"),
            ("Select the lamp's cord and tap the pink lamp: the sign lights up with seven pictures.",
             "スタンドの\u200bコードを\u200b選んで\u200bピンクの\u200bランプを\u200bタップ。\u200b"
             "看板に\u200b七つの\u200b絵が\u200b浮かびます。"),
            ("Tap the padlock and set, left to right: cookie, fork, whisk, strawberry, cake, strawberry, knife. "
             "Then turn the knob.",
             "南京錠を\u200bタップして、\u200b左から\u200bクッキー・\u200bフォーク・\u200b泡立て器・\u200b"
             "いちご・\u200bケーキ・\u200bいちご・\u200bナイフ。\u200bそれから\u200bノブを\u200b回します。"),
        ],
    },
    9: {
        "title": ("The teas and the tea lock",
                  "紅茶と紅茶の錠と指輪"),
        "steps": [
            ("In the kitchen, a shelf holds five numbered jars, each labelled with its tea.",
             "キッチンの\u200b棚に、\u200b番号の\u200bついた\u200b瓶が\u200b五つ。\u200bそれぞれ\u200b"
             "紅茶の\u200bラベルつきです。"),
            ("The box from the couch has a lock of five tea dials: double-tap the box to look at it. The jars give "
             "the dials' order, jar 1 to jar 5.",
             "ソファの\u200b箱には\u200b紅茶の\u200bダイヤルが\u200b五つ。\u200b箱を\u200bダブルタップして\u200b"
             "見てみましょう。\u200b瓶の\u200b1番から\u200b5番が\u200bダイヤルの\u200b順番です。"),
            ("Matcha latte, peach, peach, passion fruit, blueberry: the box opens, and the ring is inside.",
             "抹茶ラテ、\u200bピーチ、\u200bピーチ、\u200bパッションフルーツ、\u200bブルーベリーで\u200b"
             "箱が\u200b開き、\u200b中に\u200b指輪が\u200bあります。"),
        ],
    },
    10: {
        "title": ("The nails, the TV and the weather key",
                  "釘とテレビと天気の鍵"),
        "steps": [
            ("Table 2's order, on the side kitchen's recipe board, has a P.S. about the ceiling.",
             "サイドキッチンの\u200bボードの\u200b2番テーブルの\u200b注文。\u200b"
             "追伸に\u200b天井の\u200bことが。"),
            ("Up on the side kitchen's ceiling: four nails. Select the ring and tap each one.",
             "サイドキッチンの\u200b天井に\u200b四本の\u200b釘。\u200b指輪を\u200b選んで\u200b"
             "ひとつずつ\u200bタップ。"),
            ("Pull the ring that comes down: the TV lowers, the weather key on top. It opens the weather door.",
             "下りてきた\u200b輪を\u200b引くと\u200bテレビが\u200b下り、\u200b上に\u200b天気の\u200b鍵。\u200b"
             "天気の\u200b扉が\u200b開きます。"),
        ],
    },
    11: {
        "title": ("The weather doors",
                  "天気の扉"),
        "steps": [
            ("The Thursday note: follow Thursday's forecast. Where is a forecast shown?",
             "木曜日の\u200bメモに\u200b「木曜日の\u200b天気予報の\u200bとおりに」。\u200b"
             "天気予報は\u200bどこに?"),
            ("The TV's weather channel shows six weathers in order. In each room, follow the sign of the next.",
             "テレビの\u200b天気の\u200bチャンネルに\u200b六つの\u200b天気が\u200b順番に。\u200b"
             "部屋ごとに、\u200b次の\u200b天気の\u200b看板の\u200b方へ。"),
            ("Rainy, stormy, snowy, rainy, windy, foggy: left, right, right, left, left, right, then either way.",
             "雨、\u200b嵐、\u200b雪、\u200b雨、\u200b風、\u200b霧。\u200b左、\u200b右、\u200b右、\u200b"
             "左、\u200b左、\u200b右、\u200bあとは\u200bどちらでも。"),
        ],
    },
    12: {
        "title": ("The bag lock and the memo",
                  "バッグの錠とメモ"),
        "steps": [
            ("The bag at the mannequin's feet has a lock of six shapes. Look closely at the tee the mannequin wears.",
             "マネキンの\u200b足元の\u200bバッグには\u200b六つの\u200b形の錠。\u200b"
             "マネキンの\u200bTシャツを\u200bよく\u200b見て。"),
            ("The print on the tee shows six shapes in a row: set the lock's dials to them, left to right.",
             "Tシャツの\u200bプリントに\u200b六つの\u200b形が\u200b並んでいます。\u200b"
             "左から\u200b順に\u200b錠を\u200bその\u200b形に。"),
            ("Circle, moon, triangle, heart, star, square. Then tap the flap and take the memo.",
             "丸、\u200b月、\u200b三角、\u200bハート、\u200b星、\u200b四角。\u200b"
             "ふたを\u200bタップして\u200bメモを\u200b取りましょう。"),
        ],
    },
    13: {
        "title": ("The decor lock and the eye mask",
                  "飾りの錠とアイマスク"),
        "steps": [
            ("The decor box on the shelf has four buttons: star, crescent, heart, leaf. The memo from the bag "
             "shows them in an order.",
             "棚の\u200b飾り箱に\u200b四つの\u200bボタン：\u200b星、\u200b三日月、\u200bハート、\u200b葉。\u200b"
             "バッグの\u200bメモに\u200bその\u200b順番が。"),
            ("Press star, leaf, crescent, star, heart, crescent, leaf, then tap the lid and take the eye mask.",
             "星、\u200b葉、\u200b三日月、\u200b星、\u200bハート、\u200b三日月、\u200b葉。\u200b"
             "ふたを\u200bタップして\u200bアイマスクを\u200b取りましょう。"),
            ("Select the eye mask and tap the mannequin's eyes: it smiles. Tap its lips and look at its teeth.",
             "アイマスクを\u200b選んで\u200bマネキンの\u200b目を\u200bタップ。\u200b笑顔に\u200bなります。\u200b"
             "唇を\u200bタップして\u200b歯を\u200b見ましょう。"),
        ],
    },
    14: {
        "title": ("The teeth and the padlock",
                  "歯と南京錠"),
        "steps": [
            ("A padlock pins the fitting room's curtain shut; a lock of twelve teeth sits on it. Whose smile?",
             "試着室の\u200bカーテンを\u200b南京錠が\u200b留めています。\u200bその上に\u200b十二本の\u200b歯の錠。\u200b"
             "誰の\u200b笑顔でしょう？"),
            ("The mannequin smiles once it wears the eye mask: look at its lips. A tap turns a tooth "
             "white, gold, then gap.",
             "マネキンは、\u200bアイマスクを\u200bつけると\u200b笑います。\u200b唇を\u200bよく\u200b見て。\u200b"
             "歯を\u200bタップすると\u200b白、\u200b金、\u200bすきまの\u200b順に\u200b変わります。"),
            ("Top row: gold, white, white, gap, white, white. Bottom: gap, gold, gold, white, white, white. "
             "Then tap the padlock: it drops.",
             "上の\u200b列は\u200b左から\u200b金、\u200b白、\u200b白、\u200bすきま、\u200b白、\u200b白。\u200b"
             "下の\u200b列は\u200bすきま、\u200b金、\u200b金、\u200b白、\u200b白、\u200b白。\u200b"
             "それから\u200b南京錠を\u200bタップ。"),
        ],
    },
    15: {
        "title": ("The handle, the cutter and the ravioli",
                  "持ち手とカッターとラビオリ"),
        "steps": [
            ("Behind the curtain, open the window and step out to the moon. The flag there has something at its "
             "foot.",
             "カーテンの\u200b奥で\u200b窓を\u200b開け、\u200b月へ。\u200b旗の\u200b足もとに\u200b何か\u200bあります。"),
            ("The handle fits the cutter wheel from the ring box among the bottles. Double-tap one to look at it, "
             "select the other and tap the card.",
             "持ち手は、\u200b瓶の\u200bそばの\u200b指輪の\u200b箱に\u200bあった\u200bカッターの\u200b刃に\u200b合います。\u200b"
             "片方を\u200bダブルタップして\u200b見て、\u200bもう\u200b片方を\u200b選び、\u200bカードを\u200bタップ。"),
            ("On the ground by the flag lies a sheet of dough. Select the ravioli cutter, tap the filled square, "
             "and take the ravioli.",
             "旗の\u200bそばの\u200b地面に\u200b生地が\u200bあります。\u200bラビオリ\u200bカッターを\u200b選んで\u200b"
             "ふくらんだ\u200b四角を\u200bタップし、\u200bラビオリを\u200b取りましょう。"),
        ],
    },
    16: {
        "title": ("The alfredo ravioli",
                  "アルフレッドのラビオリ"),
        "steps": [
            ("The second order asks table 2 for ravioli in alfredo sauce. The alfredo note in the kitchen says "
             "how.",
             "二つ目の\u200b注文は、\u200b2番テーブルに\u200bラビオリの\u200bアルフレッド\u200bソース。\u200b"
             "作り方はキッチンの\u200bアルフレッドのメモに。"),
            ("At the sink, hang the alfredo sign on the third tap's bare hook: it pours the sauce.",
             "流しの\u200b三つ目の\u200b蛇口、\u200b何もない\u200bフックに\u200bアルフレッドの\u200b看板を\u200b"
             "かけると、\u200bソースが\u200b出ます。"),
            ("Double-tap the plain dish, select the ravioli and tap the card. Set it on the mat, pour, and serve "
             "it on table 2.",
             "お皿を\u200bダブルタップし、\u200bラビオリを\u200b選んで\u200bカードを\u200bタップ。\u200b"
             "マットに\u200b置いて\u200bソースを\u200bかけます。\u200b取って\u200b2番テーブルへ。\u200b"
             "二つ目の\u200b壁が\u200b開きます。"),
        ],
    },
    17: {
        "title": ("The cable, the switches, the book and the green memo",
                  "ケーブルと\u200bスイッチと\u200b本と\u200b緑の\u200bメモ"),
        # four steps under a two-line title: a smaller type than most pages
        "body_size": 24,
        "steps": [
            ("The bulb has no power. Take the cord back from the pink lamp over the kitchen door and use it on "
             "the socket by the bulb.",
             "電球に\u200b電気が\u200b来ていません。キッチンの\u200b扉の上の\u200bピンクの\u200bランプから\u200bコードを\u200b外し、"
             "電球の\u200bそばの\u200bコンセントに\u200b使いましょう。"),
            ("The beads on the bulb's cord, from the top: green, blue, orange, green, purple, blue. Switches 3, 2, "
             "4, 3, 1, 2.",
             "電球の\u200bひもの\u200b玉を\u200b上から：緑、\u200b青、\u200bオレンジ、\u200b緑、\u200b紫、\u200b青。"
             "スイッチ\u200b3、2、4、3、1、2。"),
            ("The key opens the book on the rug; its next page holds the green memo.",
             "鍵で\u200bじゅうたんの\u200b本を\u200b開け、次のページの緑のメモを。"),
            ("The restroom door's dial, by the counter: reset it, then 3 right, 7 left, 2 right, 4 left.",
             "カウンターの\u200bそばの\u200bお手洗いの\u200bダイヤル：リセットしてから\u200b右に\u200b3、\u200b左に\u200b7、\u200b右に\u200b2、\u200b左に\u200b4。"),
        ],
    },
    18: {
        "title": ("The restroom: note, knocks, cloth and mirror",
                  "お手洗い：メモ、\u200bノック、\u200b布、\u200b鏡"),
        "steps": [
            ("Paper peeks out of the toilet roll: tap it three times for a crumpled note.",
             "トイレット\u200bペーパーから\u200b紙が\u200bのぞいています。三回\u200bタップで\u200bメモが出ます。"),
            ("The note numbers the plates of the safe in the second wall room (1 top left, 2 top right, 3 below). "
             "Knock 2, 3, 1, 3, 1, 2.",
             "メモは\u200b二つ目の\u200b壁の\u200b部屋の\u200b金庫の\u200b板の\u200b番号（1\u200b左上、2\u200b右上、3\u200b下）。"
             "2、3、1、3、1、2と\u200bノック。"),
            ("Under the sink: open the cloth's close-up, select the cleaner, tap the cloth. The wet cloth cleans "
             "the mirror, which opens.",
             "洗面台の\u200b下：布を\u200b大きく\u200b見て、クリーナーを\u200b選び、布を\u200bタップ。ぬれた\u200b布で\u200b鏡を\u200bふくと\u200b開きます。"),
        ],
    },
    19: {
        "title": ("Window room, drink, telephone, stairs",
                  "窓の\u200b部屋、飲み物、電話、階段"),
        # five parts of the game on one page: a smaller type than the others
        "body_size": 20,
        "steps": [
            ("The window room's clock wants today's sunset, shown on the side kitchen's TV: 06:13. The pipe then "
             "runs to the kitchen's sunset tap.",
             "窓の\u200b部屋の\u200b時計は\u200b今日の\u200b日の入り。\u200bサイドキッチンの\u200bテレビに\u200b06:13。\u200b管が\u200bキッチンの\u200b"
             "サンセットの\u200b蛇口へ\u200b流れます。"),
            ("The glass box: the suits painted inside the opened safe, spade, diamond, diamond, diamond, heart, "
             "club.",
             "ガラスの\u200b箱は\u200b開いた\u200b金庫の\u200b中の\u200bマーク：\u200bスペード、\u200bダイヤ、\u200bダイヤ、\u200bダイヤ、\u200b"
             "ハート、\u200bクラブ。"),
            ("Mince the chair's onion: select the knife, tap the onion's close-up. Set it on the dish by the fan "
             "in the second wall room: tears.",
             "椅子の\u200b玉ねぎは、\u200b包丁を\u200b選んで\u200b拡大を\u200bタップ。\u200b二つ目の\u200b壁の\u200b部屋の\u200b扇風機の\u200b"
             "そばの\u200bお皿に\u200b置くと\u200b涙が\u200b出ます。"),
            ("Soda, sunset liquid and a tear in the glass, in any order; serve it on table 3.",
             "グラスに\u200bソーダ、\u200bサンセットの\u200b液、\u200b涙を\u200b好きな\u200b順に。\u200b3番テーブルへ。"),
            # after the ending
            ("After the ending, continue and dial 1874103 on the second wall room's telephone. The weather door "
             "then leads up the stairs: right, right, right, left, right; the balcony's note leads to the title.",
             "エンディングの\u200bあと\u200b続きから、\u200b二つ目の\u200b壁の\u200b部屋の\u200b電話で\u200b1874103。\u200b天気の\u200bドアの\u200b"
             "先の\u200b階段は\u200b右、右、右、左、右。\u200bバルコニーの\u200bメモから\u200bタイトルへ。"),
        ],
    },
}
