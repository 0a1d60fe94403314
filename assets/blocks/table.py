"""The block games: tiles and the bursts the app loads at start."""

from hpassets.table import image
import theme as T
from blocks import pieces as P

ROOT = "res-blocks"

# The placement board is 634 square with cells of 63; cells are anchored at their lower-left corner.
CELL = (63, 63)
ASSETS = [image("cell/0.png", P.empty_cell, CELL)]
for c in range(1, 7):
    ASSETS.append(image(f"cell/{c}.png", P.jewel, CELL, colour=T.JEWELS[[0, 1, 3, 4, 6, 2][c - 1]],
                        mark=P.MARKS[c - 1]))
# The flash where a piece lands, frames a to j, centred on the cell.
for i, letter in enumerate("abcdefghij"):
    ASSETS.append(image(f"cell/{letter}.png", P.flash, (96, 96), k=i + 1, n=10))
for k in range(1, 16):
    ASSETS.append(image(f"cell/flower{k}.png", P.bloom, (260, 260), k=k, n=15))
