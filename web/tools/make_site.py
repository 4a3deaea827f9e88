#!/usr/bin/env python3
"""Writes the web site of the game: the page (web/page), the game (mobbity.js, mobbity.wasm), the web
app's icons and the asset pack of a native build, with the pack's index (assets/index.json) and the
service worker's list of what an offline visit needs.

The pictures go over the wire as small as they can without a visible difference: each is quantised
to a palette by pngquant, held to a quality of 90 or more (PSNR about 45 dB and up), and kept only when
that is smaller; a picture pngquant cannot quantise that well stays as it is. The coloring book's region
pictures stay exact, because the game tests their pixels. Quantised pictures are cached outside the
build (~/.cache/mobbity/web-pack), keyed by the picture's bytes and pngquant's version and options,
so a second site build takes seconds.

Every file of the pack is served under its own path with its content's hash in the query
(assets/img/a.png?v=…), so a browser's caches keep what did not change from one version to the next.
"""

import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile

PNGQUANT = ["pngquant", "--quality=90-100", "--speed", "3", "--strip"]

# The one sound fetched when its scene asks for it rather than before the first frame: the song's
# music (1.5 MB), which only the song plays. Every other file that is not a picture (sounds, fonts,
# particle descriptions) is read at once when a scene wants it, so the page brings them all first.
ON_DEMAND = {"snd/mobbity.mp3"}

# Pictures whose pixels the game tests (a coloring page's regions: "img/coloring_book/<page>/<k>.png"
# with k from 1): served exactly as made.
EXACT = re.compile(r"^img/coloring_book/\d+/([1-9]\d*)\.png$")

PAGE_FILES = ["index.html", "page.js", "style.css", "decoder.js", "manifest.webmanifest"]
ICONS = ["icon-32.png", "icon-192.png", "icon-512.png", "maskable-512.png", "apple-touch-icon.png"]
# The page's own lettering is the game's label font (Comfortaa Bold, SIL Open Font License).
FONT = ("img/lock/insanibu.ttf", "fonts/comfortaa-bold.ttf")


def cpus():
    try:
        return max(1, len(os.sched_getaffinity(0)))
    except AttributeError:
        return os.cpu_count() or 1


def png_size(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", data[16:24])


def short_hash(data):
    return hashlib.sha256(data).hexdigest()[:16]


def cache_dir():
    base = os.environ.get("MOBBITY_CACHE_DIR") or os.path.join(
        os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache"), "mobbity")
    return os.path.join(base, "web-pack")


def pngquant_version():
    try:
        return subprocess.run(["pngquant", "--version"], capture_output=True, text=True, check=True).stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        return None


class Quantiser:
    def __init__(self, version):
        self.version = version
        self.dir = cache_dir()
        self.hits = self.made = 0

    def key(self, data):
        h = hashlib.sha256()
        h.update((self.version + "\0" + " ".join(PNGQUANT) + "\0").encode())
        h.update(data)
        return h.hexdigest()

    def smaller(self, data):
        """The quantised picture, or None when the original is as good (or pngquant is missing)."""
        if not self.version:
            return None
        key = self.key(data)
        entry = os.path.join(self.dir, key[:2], key)
        if os.path.exists(entry + ".png"):
            self.hits += 1
            with open(entry + ".png", "rb") as f:
                return f.read()
        if os.path.exists(entry + ".same"):
            self.hits += 1
            return None
        env = dict(os.environ, OMP_NUM_THREADS="1")  # one process a core, not a pool of threads each
        result = subprocess.run(PNGQUANT + ["-"], input=data, capture_output=True, env=env)
        out = result.stdout if result.returncode == 0 else b""
        os.makedirs(os.path.dirname(entry), exist_ok=True)
        self.made += 1
        # Written under a temporary name and renamed, so a broken run leaves no half entry.
        fd, tmp = tempfile.mkstemp(dir=os.path.dirname(entry))
        with os.fdopen(fd, "wb") as f:
            if out and len(out) < len(data) and png_size(out) == png_size(data):
                f.write(out)
                os.replace(tmp, entry + ".png")
                return out
        os.replace(tmp, entry + ".same")
        return None


def pack_files(pack):
    for root, _, names in os.walk(pack):
        for name in names:
            full = os.path.join(root, name)
            yield os.path.relpath(full, pack).replace(os.sep, "/"), full


def write_pack(pack, out, jobs):
    """Copies the pack into out/assets, smaller where it can be; returns the index's files."""
    quantiser = Quantiser(pngquant_version())
    if not quantiser.version:
        print("make_site: pngquant is missing: the pictures go as they are", file=sys.stderr)
    entries = sorted(pack_files(pack))

    def one(item):
        path, full = item
        with open(full, "rb") as f:
            data = f.read()
        size = png_size(data) if path.endswith(".png") else None
        served = data
        if size and not EXACT.match(path):
            served = quantiser.smaller(data) or data
        dest = os.path.join(out, "assets", path)
        os.makedirs(os.path.dirname(dest), exist_ok=True)
        with open(dest, "wb") as f:
            f.write(served)
        entry = [len(served), size[0], size[1]] if size else [len(served)]
        return path, entry + ([0] * (3 - len(entry))) + [short_hash(served)], len(data)

    files, original = {}, 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for path, entry, before in pool.map(one, entries):
            files[path] = entry
            original += before
    served = sum(e[0] for e in files.values())
    print("make_site: pack %d files, %.1f MB -> %.1f MB over the wire (%d quantised now, %d from the cache)"
          % (len(files), original / 1e6, served / 1e6, quantiser.made, quantiser.hits))
    return files


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--game", required=True, help="folder of mobbity.js and mobbity.wasm")
    ap.add_argument("--pack", required=True, help="the asset pack of a native build")
    ap.add_argument("--page", required=True, help="web/page")
    ap.add_argument("--icons", required=True, help="the web app's icons (artgen --web-icons)")
    ap.add_argument("--version", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--licenses", help="the libraries' copyright files (the web sysroot's share/licenses)")
    ap.add_argument("--notices", nargs="*", default=[],
                    help="more licence texts for licenses/, as NAME=FILE (the game's own, the font's)")
    ap.add_argument("-j", "--jobs", type=int, default=cpus())
    a = ap.parse_args()

    if os.path.exists(a.out):
        shutil.rmtree(a.out)
    os.makedirs(a.out)
    files = write_pack(a.pack, a.out, a.jobs)
    boot = sorted(p for p in files if not p.endswith(".png") and p not in ON_DEMAND)

    game = {}
    for name in ("mobbity.js", "mobbity.wasm"):
        shutil.copyfile(os.path.join(a.game, name), os.path.join(a.out, name))
        game[name] = os.path.getsize(os.path.join(a.out, name))
    os.makedirs(os.path.join(a.out, "icons"))
    for name in ICONS:
        shutil.copyfile(os.path.join(a.icons, name), os.path.join(a.out, "icons", name))
    for name in PAGE_FILES:
        shutil.copyfile(os.path.join(a.page, name), os.path.join(a.out, name))
    os.makedirs(os.path.join(a.out, os.path.dirname(FONT[1])))
    shutil.copyfile(os.path.join(a.pack, FONT[0]), os.path.join(a.out, FONT[1]))

    write_licenses(a.out, a.licenses, a.notices)

    # The site's version: everything the shell is made of.
    h = hashlib.sha256()
    for name in ["mobbity.js", "mobbity.wasm", FONT[1]] + PAGE_FILES + ["icons/" + i for i in ICONS]:
        with open(os.path.join(a.out, name), "rb") as f:
            h.update(f.read())
    h.update(json.dumps(files, sort_keys=True).encode())
    version = a.version + "-" + h.hexdigest()[:12]

    index = {"files": files, "boot": boot, "site": dict(game, version=version)}
    with open(os.path.join(a.out, "assets", "index.json"), "w") as f:
        json.dump(index, f, separators=(",", ":"), sort_keys=True)

    def pack_url(path):
        return "assets/" + "/".join(quote(part) for part in path.split("/")) + "?v=" + files[path][3]

    shell = ["./", "assets/index.json", "mobbity.js", "mobbity.wasm", FONT[1]] + PAGE_FILES + \
            ["icons/" + i for i in ICONS] + [pack_url(p) for p in boot]
    with open(os.path.join(a.page, "sw.js")) as f:
        sw = f.read()
    sw = sw.replace("@VERSION@", version).replace("@SHELL@", json.dumps(shell, indent=2))
    with open(os.path.join(a.out, "sw.js"), "w") as f:
        f.write(sw)

    first = sum(files[p][0] for p in boot) + sum(game.values())
    print("make_site: %s: the game %.1f MB, the files before the first scene %.1f MB, %d files in the shell"
          % (a.out, sum(game.values()) / 1e6, first / 1e6, len(shell)))


def write_licenses(out, libraries, notices):
    """licenses/: the game's licence, its font's, and those of the libraries linked into it, which
    the site passes on with the game, with an index naming each."""
    folder = os.path.join(out, "licenses")
    os.makedirs(folder)
    names = []
    for notice in notices:
        name, _, path = notice.partition("=")
        if not os.path.isfile(path):
            print("make_site: %s is missing: licenses/ goes without %s" % (path, name), file=sys.stderr)
            continue
        opener = __import__("gzip").open if path.endswith(".gz") else open
        with opener(path, "rb") as f:
            data = f.read()
        with open(os.path.join(folder, name + ".txt"), "wb") as f:
            f.write(data)
        names.append(name)
    if libraries and os.path.isdir(libraries):
        for pkg in sorted(os.listdir(libraries)):
            src = os.path.join(libraries, pkg, "copyright")
            if os.path.isfile(src):
                shutil.copyfile(src, os.path.join(folder, pkg + ".txt"))
                names.append(pkg)
    with open(os.path.join(folder, "index.txt"), "w") as f:
        f.write("Mobbity is free software under the GNU GPL, version 3 or later (mobbity.txt).\n"
                "Its label font and the libraries built into the game come under their own licences:\n\n")
        for name in names:
            f.write("  %s.txt\n" % name)


def quote(part):
    # As the page's encodeURIComponent writes it.
    from urllib.parse import quote as q
    return q(part, safe="-_.!~*'()")


if __name__ == "__main__":
    main()
