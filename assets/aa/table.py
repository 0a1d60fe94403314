"""The circle shooters: the two frame animations the app caches at start."""

from hpassets.table import image
from aa import pieces as P

ROOT = "multiColorAA/aa"

ASSETS = []
for k in range(1, 5):
    ASSETS.append(image(f"Animation/Star_{k}.png", P.success_burst, (160, 160), k=k, n=4))
    ASSETS.append(image(f"AnimationHit/Hit_{k}.png", P.hit_ring, (96, 96), k=k, n=4))
