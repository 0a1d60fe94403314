"""The look of the app in one place: colours, radii, type sizes and shadows of the three moods."""

# Home, colouring book and promotion pages: warm paper, ink-dark words, coral and teal accents.
PAPER = "#FBF6EE"
PAPER_DEEP = "#F2E8D8"
PAPER_EDGE = "#E6D9C4"
CARD = "#FFFFFF"
INK = "#2E2A36"
INK_SOFT = "#5E5768"
CORAL = "#F0644F"
CORAL_DEEP = "#C8452F"
CORAL_SOFT = "#FBD3CA"
TEAL = "#17998F"
TEAL_DEEP = "#0E6F67"
TEAL_SOFT = "#C5ECE7"
SUN = "#F5B43C"
SUN_DEEP = "#8F5F08"
LILAC = "#8A79D8"
LILAC_DEEP = "#5E4DB2"
LEAF = "#6BB34F"
LEAF_DEEP = "#3F7F2A"
SKY = "#4FA3E0"
SKY_DEEP = "#2A6FA8"
ROSE = "#EE7FA6"
WHITE = "#FFFFFF"
# The player's colours: the accents used for decoration, never for words.
CONFETTI = [CORAL, TEAL, SUN, LILAC, LEAF, SKY, ROSE]

# Block games: deep night blue, dark panels, bright jewel tiles.
NIGHT = "#141B3A"
NIGHT_DEEP = "#0B1028"
NIGHT_PANEL = "#222C57"
NIGHT_EDGE = "#3A4787"
NIGHT_TEXT = "#D9DEEE"
NIGHT_GOLD = "#FFD65A"
JEWELS = ["#FF5A6E", "#FFB23F", "#FFE14D", "#4BD37B", "#38C6F4", "#5B7CFF", "#B46BFF", "#FF7FD0", "#5FF0D2"]

# Circle shooters: airy off-white, flat shapes, the seven ball colours.
AIR = "#F6F8FA"
AIR_INK = "#2D3440"
BALLS = ["#F25C54", "#F7B32B", "#57C4E5", "#6CC551", "#9B5DE5", "#F15BB5", "#2D3440"]

RADIUS = {"panel": 36, "card": 28, "button": 24, "small": 14}
SHADOW = {"blur": 12, "dy": 6, "opacity": 0.20, "color": "#5A3A20"}
SHADOW_NIGHT = {"blur": 14, "dy": 6, "opacity": 0.55, "color": "#000010"}
# Room kept around a piece so that its shadow is not cut by the picture's edge.
MARGIN = 12

TYPE = {"title": 64, "button": 44, "label": 36, "body": 32, "small": 26}


def luminance(hex_colour):
    r, g, b = (int(hex_colour[i:i + 2], 16) / 255 for i in (1, 3, 5))
    lin = [c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4 for c in (r, g, b)]
    return 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2]


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def readable(words, ground):
    """Words must stand out from their ground by 4.5 to 1."""
    ratio = contrast(words, ground)
    if ratio < 4.5:
        raise ValueError(f"{words} on {ground} has a contrast of {ratio:.2f}, below 4.5")
    return words
