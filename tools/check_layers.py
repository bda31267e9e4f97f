#!/usr/bin/env python3
"""The layers' include rules that compiling alone cannot see.

The build gives each layer only its own include folders (engine/ cannot
include game/ or platform/, game/ cannot include platform/); this check adds:
  - no include climbs with "../" (that would reach any folder);
  - SDL and Emscripten belong to platform/ only;
  - nlohmann/json stays inside the engine's sources and its internal headers:
    the engine's public headers, game/ and platform/ never include it, and
    nothing outside engine/ (tests apart) includes engine/internal/.
Prints every breach as FILE:LINE: what, and exits 1 when there is one.
"""
import argparse
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
LAYERS = ("engine", "game", "platform")
BELOW = {"engine": ("engine",), "game": ("engine", "game"), "platform": LAYERS}


def breaches(root: pathlib.Path):
    for layer in LAYERS:
        for path in sorted((root / layer).rglob("*")):
            if path.suffix not in (".h", ".cpp") or not path.is_file():
                continue
            rel = path.relative_to(root).as_posix()
            public_engine_header = layer == "engine" and path.suffix == ".h" and "/internal/" not in rel
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                what = m.group(2)
                top = what.split("/")[0]
                where = f"{rel}:{number}"
                if ".." in what.split("/"):
                    yield f"{where}: includes {what} through \"..\""
                elif m.group(1) == '"' and top in LAYERS and top not in BELOW[layer]:
                    yield f"{where}: {layer}/ includes {what}, a layer above it"
                elif layer != "platform" and (what.startswith("SDL") or what.startswith("emscripten")):
                    yield f"{where}: {layer}/ includes {what}; only platform/ talks to SDL or the browser"
                elif what.startswith("nlohmann/") and (public_engine_header or layer != "engine"):
                    yield f"{where}: includes {what}; JSON is read inside the engine's sources only"
                elif what.startswith("engine/internal/") and layer != "engine":
                    yield f"{where}: includes {what}, a header internal to the engine"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=pathlib.Path(__file__).resolve().parent.parent, type=pathlib.Path)
    args = parser.parse_args()
    found = list(breaches(args.root))
    for b in found:
        print(b)
    if found:
        print(f"{len(found)} include(s) break the layers")
        return 1
    print("the layers hold: engine/ <- game/ <- platform/")
    return 0


if __name__ == "__main__":
    sys.exit(main())
