#!/usr/bin/env python3
"""Writes LevelData.json and MapData.json, the built-in level set, from the maps below.

Each board is drawn top row first (row 8) down to the bottom row (row 0), one character a cell:
  .  a random piece          #  no cell
  S  a bring-down entry      X  a bring-down exit (bottom row)
  r o y g b p  a piece of that colour (red, orange, yellow, green, blue, purple)
  any other letter: a cell named in the level's "specials": a special piece ("N2H", "N0L" a
     candy), an obstacle ("O1" a jail, "O2.3" a crunky of three levels, "O11.2.H3" an orange drink
     of three hits, "O13.4" a green number chocolate, "O10" a milk carton, "O12" a pocket) or a
     piece with tile marks after colons ("R:J" jelly, "R:B2" rock candy of two layers, "R:MK"
     milk, "R:WV" a wall on the cell's right side, "R:WH" one on its top side, "R:TN1" a tunnel of
     kind 1 to 6)
     or a digging cell ("O8.H2" earth of two levels, "O8.H1.C1" earth holding a candy, "O8.H2.B1" to
     ".B3" a surprise, "O8.G1.T1", "O8.S1.T1", "O8.B1.T1" a gold, silver or bronze treasure) or a yarn
     cell ("E:YARN" a thread, "E:YARN.2" a cloth button of two levels)
A digging level (goal=DIGGING, mode "Direction:n") draws its window as "board" and the layout the
window scrolls over as "layout", a list of boards (the second board of the level onward); its pieces
fall toward the ground ("drop": "U", "L" or "R" for directions 2 to 4) and its generators stand on
the edge the ground moves toward.
A level's "cells" name single cells by (x, y) the same way (a number chocolate's order follows its
code: "O13.4:2"); they win over the map. "O5" is a rescue friend, "R:RB12:B1" a 1x2 buried figure
anchored under rock candy (width and height digits).
"rails" lists closed loops of cells, each passing its contents to the next (RAILxy, with
"rail_images" giving a cell's picture number nn); "road" is "entry:exit" as "xy:xy"; "moving",
"rotation" and "map_param" are copied into the board record. A level of several boards lists them
in "boards", each a dict of the board keys above.
Every cell whose upper neighbour is missing (the top of each column and of each column part
below a hole) becomes a generator; a level's "drops" give a generator its first seven pieces,
and its "special_drops" make a generator draw every piece from weighted rows.

Run it from this folder after changing a level: python3 make_levels.py
Then `make levels` plays every level with the level report and checks the difficulty curve (levels
1-3 teach; from level 4 the best-move player uses 40-85% of the moves and wins more seeds than the
plain player; each block of ten rises as a saw tooth). Tune a level's goal counts to set how many
moves it takes, then its moves to place that share, and note under its comment what was changed and
what the report measured (the best-move player's median share of the moves, "best", and the seeds
the plain player won of 20, "plain").
"""
import json
import os

COLOURS = {"r": 1, "o": 2, "y": 3, "g": 4, "b": 5, "p": 6}
FOUR = "25,25,25,25,0,0"
FIVE = "20,20,20,20,20,0"
SCORE, BRING_DOWN, ROAD, FIGURES, JELLY, DIGGING, MILK = 0, 1, 2, 5, 8, 9, 10
# The digging cells by map letter: earth of 1-3 levels, earth with a candy, the three surprises and
# the three treasures.
DIG = {"1": "O8.H1", "2": "O8.H2", "3": "O8.H3", "c": "O8.H1.C1", "C": "O8.H2.C1", "B": "O8.H1.B1",
       "M": "O8.H1.B2", "V": "O8.H1.B3", "G": "O8.G1.T1", "I": "O8.S1.T1", "Z": "O8.B1.T1"}
# Yarn cells: a thread, and cloth buttons of 1-3 levels.
YARN = {"-": "E:YARN", "+": "E:YARN.1", "*": "E:YARN.2", "@": "E:YARN.3"}
# The cell whose pieces come into a cell, by the level's drop direction, and its record mark.
UPSTREAM = {"": (0, 1), "U": (0, -1), "L": (1, 0), "R": (-1, 0)}

FULL = ["........."] * 9

def placed(cells):
    """A full board with the letters of cells, {(x, y): letter}, in their cells (row 0 at the bottom)."""
    rows = [list(".........") for _ in range(9)]
    for (x, y), letter in cells.items():
        rows[8 - y][x] = letter
    return ["".join(r) for r in rows]


LEVELS = [
    # 1: one colour to collect on a small square board, lots of moves.
    #    Tuned: 10 -> 30 reds (10 were collected in 3 of the 30 moves); best 30%.
    dict(moves=30, goals=[("N1", 30)], colours=FOUR, easy=True,
         board=["#########"] + ["#.......#"] * 7 + ["#########"]),
    # 2: two colours at once.
    #    Tuned: 12 -> 42 of each, moves 30 -> 24; best 38%.
    dict(moves=24, goals=[("N2", 42), ("N4", 42)], colours=FOUR, easy=True,
         board=["#########"] + ["........."] * 7 + ["#########"]),
    # 3: the full board and three colours.
    #    Tuned: 15 -> 45 of each, moves 28 -> 27; best 30%, a breather after level 2.
    dict(moves=27, goals=[("N1", 45), ("N3", 45), ("N4", 45)], colours=FOUR, easy=True, board=FULL),
    # 4: line bombs waiting on the board: swap them into a line to set them off.
    #    Tuned: four colours cascade a lot, 20 -> 90 of each, moves 26 -> 21; best 48%.
    dict(moves=21, goals=[("N2", 90), ("N3", 90)], colours=FOUR, easy=True,
         specials={"H": "N2H", "V": "N3V"},
         board=[".........",
                ".........",
                "..H...V..",
                ".........",
                ".........",
                ".........",
                "..V...H..",
                ".........",
                "........."]),
    # 5: four in a row makes a line bomb; make one of each.
    #    Tuned: three of each and 12 -> 45 reds, moves 30 -> 22; best 43%, the plain player seldom
    #    makes a line bomb.
    dict(moves=22, goals=[("N0H", 3), ("N0V", 3), ("N1", 45)], colours=FOUR, easy=True, board=FULL),
    # 6: the first delivery: bring the object down to the bottom row.
    #    Tuned: kept as it was (25 moves, two objects); best 44%.
    dict(moves=25, goals=[("N0D", 2)], goal=BRING_DOWN, mode="KeepShow:1,Prob:33/33/34", colours=FOUR, easy=True,
         board=["...SSS..."] + ["........."] * 7 + ["XXXXXXXXX"]),
    # 7: a round board with a hole in the middle; pieces below the hole come from it.
    #    Tuned: 20 -> 60 of each, moves 28 -> 25; best 56%, the hardest of the first levels.
    dict(moves=25, goals=[("N1", 60), ("N2", 60)], colours=FOUR,
         board=["###...###",
                "##.....##",
                "#.......#",
                ".........",
                "....#....",
                ".........",
                "#.......#",
                "##.....##",
                "###...###"]),
    # 8: a rainbow bomb in the middle: swap it with a colour to clear them all.
    #    Tuned: 30 -> 90 greens and 15 -> 50 reds, moves 25 -> 26; best 50%, easier than level 7.
    dict(moves=26, goals=[("N4", 90), ("N1", 50)], colours=FOUR, specials={"W": "N0W"},
         board=[".........",
                ".........",
                ".........",
                ".........",
                "....W....",
                ".........",
                ".........",
                ".........",
                "........."]),
    # 9: gifts from above: two generators start with line bombs in their drop lists.
    #    Tuned: 25 -> 110 of each, moves 25 -> 26; best 52%.
    dict(moves=26, goals=[("N1", 110), ("N3", 110)], colours=FOUR, board=FULL,
         drops={(2, 8): ["N1H", "0", "0", "N3V", "0", "0", "N1V"],
                (6, 8): ["N3V", "0", "0", "N1H", "0", "0", "N3H"]}),
    # 10: five colours for the first time.
    #    Tuned: 15 -> 55 of each; best 63%, the peak of the first ten.
    dict(moves=30, goals=[("N5", 55), ("N2", 55)], colours=FIVE, board=FULL),
    # 11: a delivery around two holes, two objects on the board at a time.
    #    Tuned: moves 28 -> 32 (the best-move player lost 2 seeds of 20 at 28); best 50%.
    dict(moves=32, goals=[("N0D", 3)], goal=BRING_DOWN, mode="KeepShow:2,Prob:33/33/34", colours=FOUR,
         board=[".S.....S.",
                ".........",
                ".........",
                "...#.#...",
                "...#.#...",
                ".........",
                ".........",
                ".........",
                "XXXXXXXXX"]),
    # 12: a cross.
    #    Tuned: 20/20/10 -> 40/40/20, moves 28 -> 21; best 57%.
    dict(moves=21, goals=[("N1", 40), ("N4", 40), ("N2", 20)], colours=FOUR,
         board=["###...###",
                "###...###",
                "###...###",
                ".........",
                ".........",
                ".........",
                "###...###",
                "###...###",
                "###...###"]),
    # 13: the middle generator now and then drops a special piece.
    #    Tuned: 25 -> 60 of each, moves 30 -> 17; best 50%.
    dict(moves=17, goals=[("N1", 60), ("N2", 60), ("N3", 60)], colours=FOUR, board=FULL,
         special_drops={(4, 8): [("N1", 25), ("N2", 25), ("N3", 25), ("N4", 25), ("N1H", 3), ("N2V", 3),
                                 ("N3B", 2)]}),
    # 14: bombs: an L or a T of one colour makes one; two bombs wait on the board.
    #    Tuned: two -> four bombs to make (the plain player made two as often as the best-move
    #    player), 20 -> 30 yellows, moves 30 -> 21; best 52%.
    dict(moves=21, goals=[("N0B", 4), ("N3", 30)], colours=FOUR, specials={"K": "N1B", "Q": "N4B"},
         board=[".........",
                ".........",
                ".........",
                "..K......",
                ".........",
                "......Q..",
                ".........",
                ".........",
                "........."]),
    # 15: two halves with a gap between them.
    #    Tuned: 20 -> 50 of each, moves 30 -> 23; best 65%.
    dict(moves=23, goals=[("N1", 50), ("N2", 50), ("N3", 50)], colours=FOUR, board=["....#...."] * 9),
    # 16: a longer delivery through a narrow middle.
    #    Tuned: moves 30 -> 29; best 55%.
    dict(moves=29, goals=[("N0D", 4)], goal=BRING_DOWN, mode="KeepShow:2,Prob:33/33/34", colours=FOUR,
         board=["..S...S..",
                ".........",
                "#.......#",
                "##.....##",
                "##.....##",
                "#.......#",
                ".........",
                ".........",
                "XXXXXXXXX"]),
    # 17: five colours and line bombs to make.
    #    Tuned: three line bombs of each kind and 15 -> 25 blues, moves 32 -> 22; best 59%.
    dict(moves=22, goals=[("N0H", 3), ("N0V", 3), ("N5", 25)], colours=FIVE, board=FULL),
    # 18: an hourglass.
    #    Tuned: moves 32 -> 30; best 70%, the narrow waist keeps cascades few.
    dict(moves=30, goals=[("N1", 25), ("N3", 25), ("N5", 15)], colours=FIVE,
         board=[".........",
                "#.......#",
                "##.....##",
                "###...###",
                "###...###",
                "###...###",
                "##.....##",
                "#.......#",
                "........."]),
    # 19: deliver while collecting; the entries start with line bombs.
    #    Tuned: moves 32 -> 26; best 50%, a breather after level 18.
    dict(moves=26, goals=[("N0D", 3), ("N2", 20)], goal=BRING_DOWN, mode="KeepShow:2,Prob:33/33/34", colours=FIVE,
         board=["...S.S..."] + ["........."] * 7 + ["XXXXXXXXX"],
         drops={(3, 8): ["N2H", "0", "0", "0", "N2V", "0", "0"], (5, 8): ["N2V", "0", "0", "0", "N2H", "0", "0"]}),
    # 20: everything at once.
    #    Tuned: 30 -> 45 of each, moves 35 -> 25; best 72%, the peak of the second ten.
    dict(moves=25, goals=[("N1", 45), ("N4", 45), ("N5", 45)], colours=FIVE, specials={"W": "N0W", "H": "N4H"},
         board=["#.......#",
                ".........",
                "...H.H...",
                "..#...#..",
                "....W....",
                "..#...#..",
                ".........",
                ".........",
                "#.......#"],
         special_drops={(2, 8): [("N1", 20), ("N2", 20), ("N3", 20), ("N4", 20), ("N5", 20), ("N4H", 2),
                                 ("N1V", 2)],
                        (6, 8): [("N1", 20), ("N2", 20), ("N3", 20), ("N4", 20), ("N5", 20), ("N5V", 2),
                                 ("N4H", 2)]}),
    # 21: chocolate jails hold pieces in the middle: a match with a jailed piece, or beside none,
    #    breaks the jail.
    #    Tuned: moves 24 -> 21; best 43%.
    dict(moves=21, goals=[("O1", 12)], colours=FOUR, specials={"J": "O1"},
         board=[".........",
                ".........",
                ".........",
                ".JJ...JJ.",
                "..JJ.JJ..",
                ".JJ...JJ.",
                ".........",
                ".........",
                "........."]),
    # 22: drinks take hits only from matches of their own colour beside them.
    #    Tuned: moves 24 -> 33 (the best-move player won 10 seeds of 20 at 24); best 65%, the peak of
    #    the first half; plain 0.
    dict(moves=33, goals=[("O11", 12)], colours=FOUR,
         specials={"A": "O11.1.H1", "B": "O11.2.H2", "C": "O11.3.H1", "D": "O11.4.H2"},
         board=[".........",
                ".........",
                ".........",
                ".A.B.C.D.",
                ".........",
                ".C.D.A.B.",
                ".........",
                ".B.A.D.C.",
                "........."]),
    # 23: crunky crackers of one to three layers; each hit beside one takes a layer.
    #    Tuned: moves 24 -> 18; best 50%.
    dict(moves=18, goals=[("O2", 12)], colours=FOUR, specials={"A": "O2.1", "B": "O2.2", "C": "O2.3"},
         board=[".........",
                ".........",
                ".........",
                "..AABAA..",
                ".B.....B.",
                ".A.CCC.A.",
                ".........",
                ".........",
                "........."]),
    # 24: number chocolates come out one after the other: matching number n wakes number n + 1.
    #    Tuned: moves 26 -> 20; best 45%.
    dict(moves=20, goals=[("O13", 5), ("N3", 30)], colours=FOUR, specials={"K": "O13.1"},
         cells={(2, 2): "O13.1:1", (6, 2): "O13.2:2", (4, 4): "O13.3:3", (2, 6): "O13.4:4", (6, 6): "O13.1:5"},
         board=[".........",
                ".........",
                "..K...K..",
                ".........",
                "....K....",
                ".........",
                "..K...K..",
                ".........",
                "........."]),
    # 25: jelly: a match that touches jelly spreads it over all its cells; cover the board.
    #    Tuned: moves 26 -> 24; best 50%.
    dict(moves=24, goals=[("J", 44)], goal=JELLY, colours=FOUR, specials={"J": "R:J"},
         board=["#########",
                "#.......#",
                "#.......#",
                "#.......#",
                "#..JJJ..#",
                "#.......#",
                "#.......#",
                "#.......#",
                "#########"]),
    # 26: rock candy under the pieces: one hit clears a thin layer, two a thick one.
    #    Tuned: moves 24 -> 19; best 61%, plain 2.
    dict(moves=19, goals=[("B", 27)], colours=FOUR, specials={"T": "R:B1", "U": "R:B2"},
         board=[".........",
                ".........",
                ".........",
                "TTTUUUTTT",
                "TTUUUUUTT",
                "TTTUUUTTT",
                ".........",
                ".........",
                "........."]),
    # 27: milk: each hit on a carton raises the milk a row; once it reaches the bells the crackers
    #    come from the top and are collected at the bells' row.
    #    Tuned: moves 28 -> 25; best 52%.
    dict(moves=25, goals=[("N0O", 2)], goal=MILK, mode="KeepShow:1,Prob:33/33/34", colours=FOUR,
         specials={"M": "R:MK", "C": "O10"},
         board=["...SSS...",
                ".........",
                "C.......C",
                ".........",
                "XXXXXXXXX",
                ".........",
                ".........",
                ".........",
                "MMMMMMMMM"],
         special_drops={(4, 8): [("N1", 25), ("N2", 25), ("N3", 25), ("N4", 25), ("N1H", 6), ("N2H", 6),
                                 ("N3V", 4)]}),
    # 28: chocolate walls stop pieces and matches between two cells; glass tunnels let pieces pass
    #    only through their open sides.
    #    Tuned: 40 -> 60 of each, moves 24 -> 21; best 57%.
    dict(moves=21, goals=[("N1", 60), ("N4", 60)], colours=FOUR,
         specials={"V": "R:WV", "H": "R:WH", "T": "R:TN2", "U": "R:TN1"},
         board=[".........",
                ".........",
                "...V.V...",
                "...T.T...",
                "HHH...HHH",
                "...T.T...",
                "UUU...UUU",
                ".........",
                "........."]),
    # 29: crows hop after every turn; only a special piece that goes off on a crow's cell takes it.
    #    Tuned: moves 26 -> 18; best 56%, plain 7.
    dict(moves=18, goals=[("O4", 4), ("N2", 40)], colours=FOUR,
         specials={"C": "O4", "H": "N2H", "V": "N3V"},
         board=placed({(2, 6): "C", (6, 6): "C", (3, 4): "H", (5, 4): "V", (2, 2): "C", (6, 2): "C"})),
    # 30: magical crows beside line bombs: each zaps a special piece next to it instead of hopping.
    #    Tuned: moves 26 -> 20; best 53%, plain 6.
    dict(moves=20, goals=[("O7", 3), ("N1", 40)], colours=FOUR,
         specials={"M": "O7", "H": "N1H", "V": "N4V"},
         board=placed({(2, 6): "M", (3, 6): "H", (4, 4): "M", (4, 3): "V", (5, 2): "H", (6, 2): "M"})),
    # 31: a slime in the middle grows goo over the pieces; matches beside the goo clear it.
    #    Tuned: moves 24 -> 16; best 50%, plain 12.
    dict(moves=16, goals=[("N1", 50), ("N3", 50)], colours=FOUR, specials={"Z": "O9"},
         board=placed({(4, 4): "Z"})),
    # 32: two red jam bottles: three matches beside one fill it, and it turns pieces red.
    #    Tuned: moves 24 -> 18; best 44%, plain 13, a breather after level 31.
    dict(moves=18, goals=[("N1", 80), ("N4", 40)], colours=FOUR, specials={"J": "O3.1"},
         board=placed({(2, 5): "J", (6, 5): "J"})),
    # 33: a pastry bag jails a piece every turn; the jails are the goal. (A bag written by the editor keeps no
    #     turn parameters, so shipped bags have none.)
    #    Tuned: moves 26 -> 17; best 56%, plain 18.
    dict(moves=17, goals=[("O1", 5), ("N2", 30)], colours=FOUR, specials={"P": "O6"},
         board=placed({(4, 4): "P"})),
    # 34: crows around a jam bottle that feeds the green goal.
    #    Tuned: moves 26 -> 21; best 52%, plain 5.
    dict(moves=21, goals=[("O4", 3), ("N4", 60)], colours=FOUR,
         specials={"C": "O4", "J": "O3.4", "H": "N1H"},
         board=placed({(2, 6): "C", (6, 6): "C", (4, 4): "J", (3, 3): "H", (4, 2): "C"})),
    # 35: a slime behind walls: the walls keep matches from reaching its goo on their far side.
    #    Tuned: moves 26 -> 18; best 56%, plain 11.
    dict(moves=18, goals=[("N2", 50), ("N3", 50)], colours=FOUR,
         specials={"Z": "O9", "H": "R:WH", "V": "R:WV"},
         board=placed({(3, 5): "V", (3, 4): "V", (4, 4): "Z", (3, 3): "H", (4, 3): "H", (5, 3): "H"})),
    # 36: a pastry bag and two crows on a board with a hole.
    #    Tuned: moves 28 -> 16; best 56%, plain 8.
    #    Retuned: moves 16 -> 19 (the best-move player had won only 12 seeds); best 14/20 at 53%, plain 7.
    dict(moves=19, goals=[("O1", 4), ("O4", 2), ("N1", 30)], colours=FOUR,
         specials={"P": "O6", "C": "O4", "H": "N3H"},
         board=placed({(1, 6): "C", (7, 6): "C", (3, 4): "H", (4, 4): "#", (5, 4): "P"})),
    # 37: a rail loop through the middle, closed by a portal: after every turn its pieces ride one
    #     cell on. The highlight shows the first swap.
    #     Tuned: 40 -> 140 of each, moves 28 -> 21; best 52%, plain 20.
    #     Retuned: moves 21 -> 15 (the plain player won every seed); best 20/20 at 73%, plain 13.
    dict(moves=15, goals=[("N1", 140), ("N2", 140)], colours=FOUR, map_param="Tutorial:5,0,6,0",
         board=[".........",
                ".........",
                ".........",
                ".........",
                ".........",
                ".........",
                ".........",
                ".........",
                "...rryrg."],
         rails=[[(1, 3), (2, 3), (3, 3), (4, 3), (5, 3), (6, 3), (7, 3), (7, 4), (7, 5), (6, 5), (5, 5), (4, 5),
                 (3, 5), (2, 5), (1, 5)]],
         rail_images={(1, 3): 1, (1, 5): 2}),
    # 38: a moving part at the bottom slides across the gap and back each turn one of its cells is
    #     crushed (and once at the start).
    #     Tuned: 40 -> 90 of each; best 52%, plain 9.
    #     Mended: the part's random pieces lined up with those beside the gap once it had moved in;
    #     the part and the cells beside where it lands now hold set pieces that make no line.
    dict(moves=28, goals=[("N3", 90), ("N4", 90)], colours=FOUR, moving="0232:33",
         board=[".........",
                ".........",
                ".........",
                ".........",
                ".........",
                "...rry...",
                "oyg###y..",
                "yyo###y..",
                "ogy###g.."]),
    # 39: two rotating parts: a square of three about its centre cell, and a square of two about
    #     the corner between its cells.
    #     Tuned: 40 -> 130 of each; best 48%, plain 16.
    #     Mended: both squares turn once at the start, and random pieces turned into lines then; the
    #     squares and the cells beside them now hold set pieces that make no line before or after a
    #     turn either way, and no piece beside a square matches the piece turned next to it.
    dict(moves=28, goals=[("N1", 130), ("N3", 130)], colours=FOUR, rotation="24:3C,64:2R",
         board=[".........",
                ".........",
                ".ooy.....",
                "ggyrygo..",
                "ogoygrry.",
                "oryggrro.",
                ".roy.og..",
                ".........",
                "........."]),
    # 40: the first road: break the rock candy between the gates so the milk runs from the entry
    #     below to the exit above and frees the two friends on the way.
    #     Tuned: one thin band -> three thick rows, moves 30 -> 9; best 44%, plain 20.
    #     Retuned: five colours, moves 9 -> 10 (the plain player won every seed); best 17/20 at 70%,
    #     plain 14.
    dict(moves=10, goals=[("O5", 2)], goal=ROAD, colours=FIVE, road="40:48", map_param="Tutorial:4,1,5,1",
         specials={"c": "R:B2", "F": "O5"},
         board=[".........",
                "F.......F",
                ".........",
                "ccccccccc",
                "ccccccccc",
                "ccccccccc",
                ".........",
                "..rrgr...",
                "........."]),
    # 41: a road over three boards: out of the top of the first, the right of the second, and a
    #     friend to free on each.
    #     Tuned: bands thickened, moves 40 -> 14; best 43%, plain 20.
    #     Retuned: moves 14 -> 13 (the plain player won every seed; fewer moves raise the share past
    #     levels 43-44 and break the block's rise); best 20/20 at 46%, plain 19.
    dict(moves=13, goals=[("O5", 3)], goal=ROAD, colours=FOUR,
         boards=[dict(road="40:48", specials={"c": "R:B2", "F": "O5"},
                      board=[".........",
                             "F........",
                             "ccccccccc",
                             "ccccccccc",
                             ".........",
                             ".........",
                             ".........",
                             ".........",
                             "........."]),
                 dict(road="40:84", specials={"c": "R:B2", "F": "O5"},
                      board=[".....c...",
                             ".....c...",
                             ".....c..F",
                             ".....c...",
                             ".....c...",
                             ".....c...",
                             ".........",
                             ".........",
                             "........."]),
                 dict(road="04:-1-1", specials={"c": "R:B2", "F": "O5"},
                      board=["...c.....",
                             "...c....F",
                             "...c.....",
                             "...c.....",
                             "...c.....",
                             "...c.....",
                             ".........",
                             ".........",
                             "........."])]),
    # 42: buried figures: clear the rock candy over a figure and it is freed.
    #     Tuned: thin -> thick rock candy, moves 28 -> 15; best 50%, plain 4.
    dict(moves=15, goals=[("RB", 2)], goal=FIGURES, colours=FOUR,
         specials={"a": "R:RB12:B2", "c": "R:B2", "w": "R:RB21:B2"},
         board=[".........",
                ".........",
                ".a.......",
                ".c.......",
                ".........",
                ".....wc..",
                ".........",
                ".........",
                "........."]),
    # 43: bigger figures under double rock candy.
    #     Tuned: moves 32 -> 22; best 46%, plain 1, a breather after level 42.
    dict(moves=22, goals=[("RB", 2)], goal=FIGURES, colours=FOUR,
         specials={"a": "R:RB24:B2", "d": "R:B2", "w": "R:RB42:B2", "c": "R:B2"},
         board=[".........",
                ".ad......",
                ".dd......",
                ".dd......",
                ".dd......",
                ".........",
                "....wccc.",
                "....cccc.",
                "........."]),
    # 44: everything that moves: a rail loop, a turning square and rock candy to clear.
    #     Tuned: 40 -> 130 of each, moves 30 -> 26; best 50%, plain 19.
    #     Mended: as level 39, set pieces in the square and beside it make no line after its start turn.
    dict(moves=26, goals=[("N2", 160), ("N4", 160)], colours=FOUR, rotation="66:3R",
         specials={"c": "R:B1"},
         board=[".....yog.",
                "....roogg",
                "....yrgyg",
                "....roroy",
                ".....yor.",
                "..ccccc..",
                ".........",
                ".........",
                "........."],
         rails=[[(1, 1), (2, 1), (3, 1), (3, 2), (2, 2), (1, 2)]]),
    # 45: a yarn line between two cloth buttons: a match beside a button takes it, and the thread
    #    unravels.
    #    Tuned: 40 -> 70 of each (best 32%, the plain player won as often); best 48%, plain 15.
    dict(moves=22, goals=[("N1", 70), ("N3", 70)], colours=FOUR, specials=YARN,
         board=[".........",
                ".........",
                "....+....",
                "....-....",
                "....-....",
                "....-....",
                "....+....",
                ".........",
                "........."]),
    # 46: two yarn lines with buttons of two levels.
    #    Tuned: 50 -> 85 of each; best 50%, plain 8.
    dict(moves=24, goals=[("N2", 85), ("N4", 85)], colours=FOUR, specials=YARN,
         board=[".........",
                ".........",
                "..*...*..",
                "..-...-..",
                "..-...-..",
                "..-...-..",
                "..*...*..",
                ".........",
                "........."]),
    # 47: a yarn frame: the middle buttons hold three threads each and go once all are cut.
    #    Tuned: as drawn; best 46%, plain 18.
    dict(moves=24, goals=[("N1", 50), ("N2", 50)], colours=FOUR, specials=YARN,
         board=[".........",
                "..+...+..",
                "..-...-..",
                "..*---*..",
                "..-...-..",
                "..+...+..",
                ".........",
                ".........",
                "........."]),
    # 48: digging: break the earth to free its candies; the ground rises as it is dug out.
    #    Tuned: layout earth 2 -> 1, candies 6 -> 4, moves 22 -> 25; best 68%, plain 6.
    dict(moves=25, goals=[("O8", 4)], goal=DIGGING, mode="Direction:1", colours=FOUR, specials=DIG,
         board=[".........",
                ".........",
                ".........",
                ".........",
                ".........",
                "111111111",
                "11c111c11",
                "111111111",
                "111c11111"],
         layout=[["111111111",
                  "1c11111c1",
                  "111111111",
                  "111c11111",
                  "1111111c1",
                  "111111111",
                  "1c1111111",
                  "111111111",
                  "11111c111"]]),
    # 49: digging upward: the pieces fall up toward the ground, treasures among the candies.
    #    Tuned: layout earth 2 -> 1, goals 4 + 2 -> 3 + 1; best 50%, plain 4.
    dict(moves=24, goals=[("O8", 3), ("O8.1", 1)], goal=DIGGING, mode="Direction:2", colours=FOUR,
         drop="U", specials=DIG,
         layout=[["11111G111",
                  "111111111",
                  "1c1111111",
                  "111111c11",
                  "111111111",
                  "111G11111",
                  "11111111c",
                  "111111111",
                  "1111c1111"]],
         board=["111c11111",
                "111111111",
                "11c11G111",
                "111111111",
                ".........",
                ".........",
                ".........",
                ".........",
                "........."]),
    # 50: digging to the left, with surprises: a blast, five more moves and a line.
    #    Tuned: layout earth 2 -> 1, candies 5 -> 5 (6 at 22 moves won 10 seeds); moves 24; best 63%, plain 9.
    dict(moves=24, goals=[("O8", 5)], goal=DIGGING, mode="Direction:3", colours=FOUR, drop="L",
         specials=DIG,
         layout=[["111111111",
                  "11c111111",
                  "111111B11",
                  "111111111",
                  "1111c1111",
                  "111111111",
                  "1c11111M1",
                  "111111111",
                  "1111111c1"]],
         board=["2111.....",
                "2c11.....",
                "2111.....",
                "21V1.....",
                "2111.....",
                "2c11.....",
                "211M.....",
                "2111.....",
                "2c11....."]),
    # 51: digging to the right: silver and bronze treasures under harder earth.
    #    Tuned: layout earth 2 -> 1, goals 4 + 1 + 2 -> 3 + 1 + 1, moves 25 -> 17; best 53%, plain 1.
    dict(moves=17, goals=[("O8", 3), ("O8.2", 1), ("O8.3", 1)], goal=DIGGING, mode="Direction:4", colours=FOUR,
         drop="R", specials=DIG,
         board=[".....1112",
                ".....1c12",
                ".....1112",
                ".....1Z12",
                ".....1112",
                ".....11c2",
                ".....1112",
                ".....1I12",
                ".....1c12"],
         layout=[["1111Z1111",
                  "111111c11",
                  "111111111",
                  "1c1111111",
                  "111111111",
                  "11111B111",
                  "111111111",
                  "1111c1111",
                  "111111111"]]),
    # 52: a deep dig over two boards of earth, harder further down, candies and all three treasures.
    #    Tuned: goals to 4 candies and a gold treasure, the first layout board of earth 1, moves 26 -> 30;
    #    best 73%, plain 0.
    dict(moves=30, goals=[("O8", 4), ("O8.1", 1)], goal=DIGGING, mode="Direction:1",
         colours=FOUR, specials=DIG,
         board=[".........",
                ".........",
                ".........",
                ".........",
                ".........",
                "111111111",
                "11c11G111",
                "121111121",
                "111c11111"],
         layout=[["111111111",
                  "1c1111I11",
                  "111111111",
                  "1111c1111",
                  "1Z1111111",
                  "1111111c1",
                  "111B11111",
                  "111111111",
                  "11c111111"],
                 ["333333333",
                  "3c3333333",
                  "333333V33",
                  "33333c333",
                  "333333333",
                  "3c3333333",
                  "333333333",
                  "333333c33",
                  "333333333"]]),
    # 53: candies on the board: a line bomb beside each, swap them to send it rolling with a blast.
    #    Tuned: 60 -> 85 of each; best 45%, plain 15.
    dict(moves=22, goals=[("N1", 85), ("N2", 85)], colours=FOUR, specials={"L": "N0L", "H": "N3H", "V": "N4V"},
         board=[".........",
                ".........",
                "..LH.....",
                ".........",
                "....L....",
                "....V....",
                ".........",
                ".....HL..",
                "........."]),
    # 54: candies fall in: from the drop lists and now and then from the middle generator.
    #    Tuned: 70 -> 100 of each; best 56%, plain 11.
    dict(moves=24, goals=[("N2", 100), ("N4", 100)], colours=FOUR,
         drops={(2, 8): ["N0L", "0", "N1H", "0", "0", "0", "N0L"],
                (6, 8): ["N1V", "0", "N0L", "0", "0", "0", "N3H"]},
         special_drops={(4, 8): [("N1", 25), ("N2", 25), ("N3", 25), ("N4", 25), ("N1H", 3), ("N0L", 3)]},
         board=FULL),
    # 55: a candy and a line bomb: the candy carries the row and column blast to where it stops.
    #    Tuned: 70/70/40 -> 105/105/60; best 52%, plain 10.
    dict(moves=22, goals=[("N1", 105), ("N3", 105), ("N4", 60)], colours=FOUR,
         specials={"L": "N0L", "H": "N1H", "V": "N3V"},
         board=[".........",
                ".LV......",
                ".........",
                ".........",
                "...HLH...",
                ".........",
                ".........",
                "......VL.",
                "........."],
         special_drops={(2, 8): [("N1", 25), ("N2", 25), ("N3", 25), ("N4", 25), ("N2H", 3), ("N0L", 2)],
                        (6, 8): [("N1", 25), ("N2", 25), ("N3", 25), ("N4", 25), ("N3V", 3), ("N0L", 2)]}),
    # 56: a candy and a bomb: the bomb goes off where the candy stops.
    #    Tuned: 60 -> 50 of each; best 58%, plain 1.
    dict(moves=24, goals=[("N2", 50), ("N5", 50), ("N0B", 2)], colours=FIVE,
         specials={"L": "N0L", "K": "N2B", "Q": "N5B"},
         board=[".........",
                ".........",
                ".LK......",
                ".........",
                ".........",
                ".........",
                "......QL.",
                ".........",
                "........."],
         drops={(4, 8): ["N0L", "0", "0", "0", "N0L", "0", "0"]}),
    # 57: two candies make a large candy that rolls three cells wide.
    #    Tuned: 60 -> 32 of each (five colours cascade little); best 52%, plain 7.
    dict(moves=22, goals=[("N1", 32), ("N3", 32), ("N5", 32)], colours=FIVE, specials={"L": "N0L"},
         board=[".........",
                ".........",
                "...LL....",
                ".........",
                ".........",
                ".........",
                "....LL...",
                ".........",
                "........."],
         special_drops={(4, 8): [("N1", 20), ("N2", 20), ("N3", 20), ("N4", 20), ("N5", 20), ("N0L", 3)]}),
    # 58: candies around holes: a roll stops before a missing cell.
    #    Tuned: 60/60/40 -> 90/90/55; best 67%, plain 9, the hardest of the candy levels.
    dict(moves=24, goals=[("N1", 90), ("N2", 90), ("N4", 55)], colours=FOUR,
         specials={"L": "N0L", "H": "N2H", "V": "N1V"},
         board=["...###...",
                ".........",
                ".LH...VL.",
                "...#.#...",
                "...#.#...",
                "...#.#...",
                ".........",
                "..L...L..",
                ".H.....V."]),
    # 59: candies among walls: the walls hold the pieces back, the candies roll past them.
    #    Tuned: 60/60/40 -> 33/33/24 (the wall slows the refill); best 58%, plain 12.
    dict(moves=26, goals=[("N3", 33), ("N4", 33), ("N5", 24)], colours=FIVE,
         specials={"L": "N0L", "H": "N3H", "K": "N4B"},
         board=[".........",
                ".........",
                "..LH.....",
                ".........",
                ".........",
                ".........",
                ".....KL..",
                ".........",
                "........."],
         cells={(2, 4): "R:WH", (3, 4): "R:WH", (4, 4): "R:WH", (5, 4): "R:WH", (6, 4): "R:WH",
                (1, 2): "R:WV", (1, 3): "R:WV", (6, 2): "R:WV", (6, 3): "R:WV"},
         special_drops={(4, 8): [("N1", 20), ("N2", 20), ("N3", 20), ("N4", 20), ("N5", 20), ("N0L", 3)]}),
    # 60: pockets at the right end of the two bottom rows: a candy rolled along its row goes in.
    #    Tuned: rainbows beside the candies (a bomb or line bomb there went off in the cascades and
    #    sent the second candy up), four -> five colours, 40 -> 70 reds; best 67%, plain 2.
    dict(moves=24, goals=[("N0P", 2), ("N1", 70)], colours=FIVE,
         specials={"L": "N0L", "W": "N0W", "P": "O12"},
         board=[".........",
                ".........",
                ".........",
                ".........",
                ".........",
                ".........",
                ".........",
                "..LW....P",
                "..LW....P"],
         special_drops={(4, 8): [("N1", 25), ("N2", 25), ("N3", 25), ("N4", 25), ("N3V", 2), ("N0L", 3)]}),
]

SPECIAL_ROWS = ([f"N{c}" for c in range(1, 7)] + [f"N{c}H" for c in range(1, 7)] + [f"N{c}V" for c in range(1, 7)]
                + [f"N{c}B" for c in range(1, 7)] + ["N0W", "N0L", "N0R"])


# The marks after a cell's first code, in the order the level editor writes them.
MARK_ORDER = ["G", "D", "O", "RB", "B", "J", "MK", "BD", "RAIL", "TN", "RBN", "YARN", "WH", "WV"]


def mark_order(mark):
    prefix = max((p for p in MARK_ORDER if mark.startswith(p)), key=len)
    return MARK_ORDER.index(prefix)


def split_cell(code):
    """A cell's code as its first part and its marks. The jail holds a piece: it is a mark after
    a random piece. A number chocolate keeps its order with it."""
    parts = code.split(":")
    if parts[0].startswith("O13"):
        return ":".join(parts[:2]), parts[2:]
    if parts[0] == "O1":
        return "R", parts
    return parts[0], parts[1:]


def rail_tokens(level):
    """The RAIL mark of every cell of the level's rail loops."""
    tokens = {}
    images = level.get("rail_images", {})
    for loop in level.get("rails", []):
        for i, (x, y) in enumerate(loop):
            nx, ny = loop[(i + 1) % len(loop)]
            tokens[(x, y)] = "RAIL%d%d" % (nx, ny) + ("%02d" % images[(x, y)] if (x, y) in images else "")
    return tokens


def board_record(gid, level, mid=1):
    rows = level["board"]
    assert len(rows) == 9 and all(len(r) == 9 for r in rows), gid
    grid = {(x, 8 - i): rows[i][x] for i in range(9) for x in range(9)}
    specials = level.get("specials", {})
    named_cells = level.get("cells", {})
    special_drops = level.get("special_drops", {})
    rails = rail_tokens(level)
    # Pieces come into a cell from its upper neighbour (by the drop direction); a digging layout's
    # boards have no generators.
    drop = level.get("drop", "")
    ux, uy = UPSTREAM[drop]
    generators = not level.get("layout_board")
    cells = []
    for y in range(9):
        for x in range(9):
            c = grid[(x, y)]
            if c == "#":
                cells.append("0")
                continue
            code = "N%d" % COLOURS[c] if c in COLOURS else specials.get(c, "R")
            first, marks = split_cell(named_cells.get((x, y), code))
            up = (x + ux, y + uy)
            if generators and (up not in grid or grid[up] == "#"):
                marks.append("GS" if (x, y) in special_drops else "G")
            if drop:
                marks.append("D" + drop)
            if c == "S":
                marks.append("BDS")
            if c == "X":
                marks.append("BDE")
            if (x, y) in rails:
                marks.append(rails[(x, y)])
            cells.append(":".join([first] + sorted(marks, key=mark_order)))
    drops = ["%d%d=%s" % (x, y, ":".join(entries)) for (x, y), entries in sorted(level.get("drops", {}).items(),
                                                                                 key=lambda i: (i[0][1], i[0][0]))]
    special = []
    for (x, y), weighted in sorted(special_drops.items(), key=lambda i: (i[0][1], i[0][0])):
        rows_by_index = sorted(weighted, key=lambda w: SPECIAL_ROWS.index(w[0]))
        special.append("GS|%d%d=%s" % (x, y, ":".join("%s-%d" % w for w in rows_by_index)))
    return {
        "board_data": ",".join(cells),
        "drop": ",".join(drops + special),
        "drop_block_prob": level["colours"],
        "gid": gid,
        "map_param": level.get("map_param", ""),
        "mid": mid,
        "moving": level.get("moving", ""),
        "road": level.get("road", "-1-1:-1-1"),
        "rotation": level.get("rotation", ""),
    }


def board_records(gid, level):
    boards = level.get("boards")
    if "layout" in level:
        # A digging level: its window, then the boards of the layout it scrolls over.
        return [board_record(gid, level)] + [
            board_record(gid, dict(level, board=rows, layout_board=True, cells={}, drops={}, special_drops={}), mid)
            for mid, rows in enumerate(level["layout"], 2)]
    if not boards:
        return [board_record(gid, level)]
    return [board_record(gid, dict(board, colours=board.get("colours", level["colours"])), mid)
            for mid, board in enumerate(boards, 1)]


def level_record(gid, level):
    total = sum(count for _, count in level["goals"])
    # Every collected goal item scores 4000: one star for reaching the goal, more for the moves left.
    star1 = int(total * 4000 * 0.9) // 1000 * 1000
    spare = (10000, 22000) if level.get("easy") else (15000, 32000)
    return {
        "ab_test": "a",
        "arrival_time": 0,
        "collect_data": ",".join("%s:%d" % goal for goal in level["goals"]),
        "game_mode": level.get("goal", SCORE),
        "gid": gid,
        "map_count": len(level.get("boards", [])) or 1 + len(level.get("layout", [])),
        "map_mode": level.get("mode", ""),
        "move_count": level["moves"],
        "res_level": 0,
        "res_star": 0,
        "star_point_1": star1,
        "star_point_2": star1 + spare[0],
        "star_point_3": star1 + spare[1],
    }


def write(name, records):
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), name), "w") as out:
        out.write("[\n")
        out.write(",\n".join("  " + json.dumps(r) for r in records))
        out.write("\n]\n")


write("LevelData.json", [level_record(i + 1, level) for i, level in enumerate(LEVELS)])
write("MapData.json", [record for i, level in enumerate(LEVELS) for record in board_records(i + 1, level)])
