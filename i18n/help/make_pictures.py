#!/usr/bin/env python3
# Draws the committed pictures of the help: the three disclaimer pictures and the triangle
# picture of each help book. Run by hand after changing a text; needs ImageMagick and DejaVu fonts.
import math
import os
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
FONTS = "/usr/share/fonts/truetype/dejavu/"
SANS = FONTS + "DejaVuSans.ttf"
BOLD = FONTS + "DejaVuSans-Bold.ttf"
ITALIC = FONTS + "DejaVuSans-Oblique.ttf"

DISCLAIMERS = {
    "DisclaimimageFra.png": (
        "Avertissement",
        "Repalo est une calculatrice nutritionnelle\u00a0: il ne donne aucun conseil "
        "m\u00e9dical ni di\u00e9t\u00e9tique.\n"
        "Ses r\u00e9sultats ne valent que ce que vaut la table d'aliments utilis\u00e9e.\n"
        "Pour \u00e9tablir un r\u00e9gime, consultez un m\u00e9decin ou un "
        "di\u00e9t\u00e9ticien.",
        "Cliquez pour fermer",
    ),
    "DisclaimimageEng.png": (
        "Disclaimer",
        "Repalo is a nutrition calculator: it gives no medical or dietary advice.\n"
        "Its results are only as good as the food table you use.\n"
        "To plan a diet, consult a doctor or a dietitian.",
        "Click to close",
    ),
    "DisclaimimageEsp.png": (
        "Advertencia",
        "Repalo es una calculadora nutricional: no da ning\u00fan consejo m\u00e9dico ni "
        "diet\u00e9tico.\n"
        "Sus resultados solo valen lo que vale la tabla de alimentos utilizada.\n"
        "Para seguir una dieta, consulte a un m\u00e9dico o a un dietista.",
        "Haga clic para cerrar",
    ),
}

# Corner labels of the triangle picture: carbohydrate, fat, protein.
TRIANGLE_LABELS = {
    "fra": ("Glucides", "Lipides", "Protides"),
    "eng": ("Carbohydrate", "Fat", "Protein"),
    "esp": ("Gl\u00facido", "L\u00edpidos", "Prote\u00ednas"),
}


def convert(*args):
    # -strip leaves out the time stamps, so that an unchanged picture is rebuilt identical.
    subprocess.run(["convert", *args[:-1], "-strip", args[-1]], check=True)


def text_width(text, font, size):
    out = subprocess.run(
        ["convert", "-font", font, "-pointsize", str(size), "label:" + text, "-format", "%w",
         "info:"],
        check=True, capture_output=True, text=True)
    return int(out.stdout)


def disclaimer(path, title, body, footer):
    # The body paragraphs are wrapped to the panel width and stacked with a little space.
    y = 66
    args = ["-size", "420x260", "xc:#fffaf0",
            "-fill", "none", "-stroke", "#8b1a1a", "-strokewidth", "3",
            "-draw", "rectangle 3,3 416,256",
            "-stroke", "none", "-fill", "#b22222", "-draw", "rectangle 5,5 414,52",
            "-fill", "#ffd34d", "-stroke", "#ffffff", "-strokewidth", "2",
            "-draw", "polygon 18,45 36,13 54,45",
            "-stroke", "none", "-fill", "#000000", "-font", BOLD, "-pointsize", "22",
            "-gravity", "northwest", "-annotate", "+31+18", "!",
            "-fill", "#ffffff", "-pointsize", "24", "-annotate", "+66+14", title]
    for paragraph in body.split("\n"):
        height = int(subprocess.run(
            ["convert", "-size", "376x", "-font", SANS, "-pointsize", "15",
             "caption:" + paragraph, "-format", "%h", "info:"],
            check=True, capture_output=True, text=True).stdout)
        args += ["(", "-size", "376x", "-background", "none", "-fill", "#222222", "-font", SANS,
                 "-pointsize", "15", "caption:" + paragraph, ")", "-geometry", "+22+%d" % y,
                 "-composite"]
        y += height + 9
    assert y < 232, "disclaimer text too long for the panel: " + path
    args += ["-fill", "#777777", "-font", ITALIC, "-pointsize", "11", "-gravity", "southeast",
             "-annotate", "+14+10", footer, path]
    convert(*args)


def triangle(path, labels):
    # Same geometry as the window: unit u = width / 60, side 46u, centre (30u, 32u).
    width, height = 320, 270
    u = width / 60.0
    side, cx, cy = int(46 * u), int(30 * u), int(32 * u)
    origin = (cx - side / 2.0, cy + side / (2 * math.sqrt(3)))
    e = (side / 10.0, 0.0)
    c = (e[0] * 0.5, -e[0] * math.sqrt(3) / 2)

    def point(carb, fat):
        return (origin[0] + carb * c[0] / 10 + fat * e[0] / 10,
                origin[1] + carb * c[1] / 10 + fat * e[1] / 10)

    def grid(dx, dy, colour):
        draws = []
        for k in range(10):
            p = 10 * k
            lines = [(point(p, 0), point(p, 100 - p)),         # equal carbohydrate
                     (point(0, p), point(100 - p, p)),         # equal fat
                     (point(100 - p, 0), point(0, 100 - p))]   # equal protein
            for a, b in lines:
                draws.append("line %.1f,%.1f %.1f,%.1f" % (a[0] + dx, a[1] + dy, b[0] + dx,
                                                            b[1] + dy))
        return ["-stroke", colour, "-strokewidth", "1", "-draw", " ".join(draws)]

    g = int(u)

    def disc(p, radius, colour):
        return ["-stroke", "#ffffff", "-strokewidth", "1", "-fill", colour, "-draw",
                "circle %.1f,%.1f %.1f,%.1f" % (p[0], p[1], p[0] + radius, p[1])]

    args = ["-size", "%dx%d" % (width, height), "xc:#c0c0c0"]
    args += grid(u, u, "#808080") + grid(0, 0, "#ffffff")
    size = 13

    def label(text, x, y):
        # The window's placement, kept inside the picture.
        x = min(max(x, 2), width - text_width(text, SANS, size) - 2)
        return ["-annotate", "+%d+%d" % (x, y), text]

    w = text_width(labels[2], SANS, size)
    top, fat_corner, protein_corner = point(100, 0), point(0, 100), point(0, 0)
    args += ["-stroke", "none", "-fill", "#000000", "-font", SANS, "-pointsize", str(size),
             "-gravity", "northwest"]
    args += label(labels[0], top[0] - text_width(labels[0], SANS, size) / 2, top[1] - u - 17)
    args += label(labels[1], fat_corner[0] + u - w / 2, fat_corner[1] + 5)
    args += label(labels[2], protein_corner[0] - u - w / 2, protein_corner[1] + 5)
    # An example meal: three foods, the chosen one being the bread.
    committed, chosen = (30.0, 50.0), (80.0, 5.0)
    current = tuple(a + 0.25 * (b - a) for a, b in zip(committed, chosen))
    for food in [(3.0, 72.0), (92.0, 3.0), chosen]:
        args += disc(point(*food), g, "#00ff00")
    p, q = point(*committed), point(*chosen)
    args += ["-stroke", "#808080", "-strokewidth", "2", "-draw",
             "line %.1f,%.1f %.1f,%.1f" % (p[0], p[1], q[0], q[1])]
    args += disc(point(*current), 2 * g, "#ffff00") + disc(point(*current), g, "#000000")
    args += disc(point(*chosen), g, "#00ff00")
    args += disc(point(*committed), g, "#c0c0c0")
    args += disc(point(50.02, 33.36), g, "#ff0000")
    convert(*args, path)


def main():
    for name, (title, body, footer) in DISCLAIMERS.items():
        disclaimer(os.path.join(HERE, "disclaimer", name), title, body, footer)
    for book, labels in TRIANGLE_LABELS.items():
        triangle(os.path.join(HERE, book, "triangle.png"), labels)


if __name__ == "__main__":
    main()
