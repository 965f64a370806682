#!/usr/bin/env python3
"""convertit-cp1252.py SOURCES DESTINATION FOLDER...

Copies the C++ sources and headers of the FOLDERs (relative to SOURCES) to
DESTINATION in Windows-1252, for clang, which writes string literals in UTF-8
only: the engine texts then hold the same bytes as in the Windows builds
(gcc's -fexec-charset=CP1252). A file is written only when its converted
bytes changed, so an unchanged source is not compiled again. Characters
Windows-1252 lacks can only be in comments (the Windows builds refuse them in
literals) and are dropped.
"""
import os
import sys


def main() -> int:
    sources, destination, *dossiers = sys.argv[1:]
    for dossier in dossiers:
        for racine, _, fichiers in os.walk(os.path.join(sources, dossier)):
            for nom in fichiers:
                if not nom.endswith((".cpp", ".h", ".c")):
                    continue
                entree = os.path.join(racine, nom)
                sortie = os.path.join(destination, os.path.relpath(entree, sources))
                if os.path.exists(sortie) and os.path.getmtime(sortie) >= os.path.getmtime(entree):
                    continue
                with open(entree, "rb") as f:
                    octets = f.read().decode("utf-8").encode("cp1252", errors="ignore")
                try:
                    with open(sortie, "rb") as f:
                        inchange = f.read() == octets
                except FileNotFoundError:
                    inchange = False
                if inchange:
                    os.utime(sortie)
                    continue
                os.makedirs(os.path.dirname(sortie), exist_ok=True)
                with open(sortie + ".tmp", "wb") as f:
                    f.write(octets)
                os.replace(sortie + ".tmp", sortie)
    return 0


if __name__ == "__main__":
    sys.exit(main())
