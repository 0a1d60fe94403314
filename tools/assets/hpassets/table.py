"""What an area's asset table is made of, and how a table entry becomes a file.

An area module (assets/<area>/table.py) sets ROOT, the resource folder its files go to, and ASSETS, a list of the
entries below. A file without words goes to ROOT/pub; a file with words is made once for each language and goes to
ROOT/en, ROOT/zh and ROOT/ja. The words themselves live in the one table of texts, assets/texts.py. The few files
that the app loads before it installs its search paths go to the resource root itself.
"""

import dataclasses
import importlib.util
import os
import shutil
import subprocess
import sys
import tempfile

from . import png, svg, synth

LANGS = ("en", "zh", "ja")


@dataclasses.dataclass(frozen=True)
class Words:
    """A key of the table of texts; the entry that holds one is made in every language."""

    key: str


@dataclasses.dataclass
class Image:
    path: str
    piece: object
    size: tuple
    args: dict = dataclasses.field(default_factory=dict)

    # Words in one fixed language, for files whose names carry the language: made once, into pub.
    in_lang: str = None
    # Loaded before the search paths are installed, so kept at the resource root, which is searched last.
    at_root: bool = False
    # Saved without its clear borders (see png.trim); the engine draws it in its whole box all the same.
    trim: bool = False

    def localized(self):
        return self.in_lang is None and any(isinstance(v, Words) for v in _walk(self.args))


@dataclasses.dataclass
class Sound:
    path: str
    maker: object
    at_root: bool = False
    # Music that repeats: it may start and end loud, so long as its end leads into its start.
    loop: bool = False

    def localized(self):
        return False


@dataclasses.dataclass
class Text:
    """A text file (a list, a layout): `maker(lang)` returns its contents."""

    path: str
    maker: object
    per_language: bool = False

    def localized(self):
        return self.per_language


def image(path, piece, dims, in_lang=None, at_root=False, trim=False, **args):
    return Image(path, piece, tuple(dims), args, in_lang, at_root, trim)


def _walk(value):
    if isinstance(value, dict):
        for v in value.values():
            yield from _walk(v)
    elif isinstance(value, (list, tuple)):
        for v in value:
            yield from _walk(v)
    else:
        yield value


def _resolve(value, lang, texts):
    if isinstance(value, Words):
        entry = texts.get(value.key)
        if entry is None or lang not in entry:
            raise KeyError(f"no {lang} text for {value.key!r}")
        return entry[lang]
    if isinstance(value, dict):
        return {k: _resolve(v, lang, texts) for k, v in value.items()}
    if isinstance(value, list):
        return [_resolve(v, lang, texts) for v in value]
    if isinstance(value, tuple):
        return tuple(_resolve(v, lang, texts) for v in value)
    return value


def load_area(assets_dir, area):
    if assets_dir not in sys.path:
        sys.path.insert(0, assets_dir)
        sys.path.insert(0, os.path.join(assets_dir, "kit"))
    loader_spec = importlib.util.spec_from_file_location(f"area_{area}", os.path.join(assets_dir, area, "table.py"))
    module = importlib.util.module_from_spec(loader_spec)
    loader_spec.loader.exec_module(module)
    return module


def areas(assets_dir):
    return sorted(d for d in os.listdir(assets_dir) if os.path.isfile(os.path.join(assets_dir, d, "table.py")))


def outputs(assets_dir, area):
    """(entry, lang or None, path below the resource root) for every file that an area makes."""
    module = load_area(assets_dir, area)
    seen = set()
    for entry in module.ASSETS:
        for lang in (LANGS if entry.localized() else (None,)):
            rel = entry.path if getattr(entry, "at_root", False) else f"{module.ROOT}/{lang or 'pub'}/{entry.path}"
            if rel in seen:
                raise ValueError(f"{area}: {rel} is listed twice")
            seen.add(rel)
            yield entry, lang, rel


def texts(assets_dir):
    if assets_dir not in sys.path:
        sys.path.insert(0, assets_dir)
    # The one table of texts lies beside the areas, so it is found only once that folder is on the path.
    return importlib.import_module("texts").TEXTS


def render(assets_dir, area, path, lang, out):
    module = load_area(assets_dir, area)
    matches = [e for e in module.ASSETS if e.path == path]
    if not matches:
        raise KeyError(f"{area} lists no {path}")
    entry = matches[0]
    os.makedirs(os.path.dirname(out) or ".", exist_ok=True)
    if isinstance(entry, Image):
        lang = lang or entry.in_lang or "en"
        args = _resolve(entry.args, lang, texts(assets_dir))
        doc = svg.Doc(entry.size[0], entry.size[1], lang)
        entry.piece(doc, **args)
        _rasterise(doc.svg(), out, entry.size, entry.trim)
    elif isinstance(entry, Sound):
        _encode(entry.maker(), out)
    elif isinstance(entry, Text):
        data = entry.maker(lang or "en")
        mode = "wb" if isinstance(data, bytes) else "w"
        with _replace(out, mode) as f:
            f.write(data)
    return entry


class _replace:
    """Writes beside the target and renames, so that an interrupted build never leaves half a file."""

    def __init__(self, target, mode):
        self.target, self.mode = target, mode

    def __enter__(self):
        self.tmp = self.target + ".part"
        self.f = open(self.tmp, self.mode, **({} if "b" in self.mode else {"encoding": "utf-8", "newline": "\n"}))
        return self.f

    def __exit__(self, kind, value, tb):
        self.f.close()
        if kind is None:
            os.replace(self.tmp, self.target)
        else:
            os.unlink(self.tmp)


def _run(cmd):
    result = subprocess.run(cmd, capture_output=True)
    if result.returncode != 0:
        raise RuntimeError(f"{cmd[0]} failed: {result.stderr.decode(errors='replace').strip()}")


def _rasterise(text, out, size, trim=False):
    with tempfile.TemporaryDirectory() as tmp:
        source = os.path.join(tmp, "picture.svg")
        with open(source, "w", encoding="utf-8") as f:
            f.write(text)
        if os.environ.get("HP_KEEP_SVG"):
            shutil.copy(source, out + ".svg")
        raster = os.path.join(tmp, "picture.png")
        _run(["rsvg-convert", "-w", str(size[0]), "-h", str(size[1]), "-o", raster, source])
        if out.endswith(".jpg"):
            ppm = os.path.join(tmp, "picture.ppm")
            png.to_ppm(raster, ppm)
            _run(["cjpeg", "-quality", "88", "-optimize", "-outfile", raster + ".jpg", ppm])
            raster += ".jpg"
        elif trim:
            png.trim(raster, raster + ".cut")
            raster += ".cut"
        shutil.move(raster, out)


def _encode(samples, out):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "sound.wav")
        synth.write_wav(wav, samples)
        result = wav
        if out.endswith(".mp3"):
            result = os.path.join(tmp, "sound.mp3")
            # The encoder's tag records its delay and padding, so that a player can trim them and a loop meets
            # itself without a gap; it holds nothing that changes from one run to the next.
            _run(["lame", "--quiet", "--noreplaygain", "-b", "96", "-m", "m", wav, result])
        elif out.endswith(".ogg"):
            result = os.path.join(tmp, "sound.ogg")
            _run(["oggenc", "-Q", "-s", "1", "-q", "4", "-o", result, wav])
        shutil.move(result, out)
