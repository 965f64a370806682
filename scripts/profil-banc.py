#!/usr/bin/env python3
"""Sums the samples a timing program took with bench/Echantillonneur.h.

    profil-banc.py SAMPLES-FILE LIBRARY.dll [LINES]

Prints the share of the samples in each module, then, for the samples in
the library or below it (the platform's calls it made), the functions of
the library they fall in, named with its symbols (the mingw-w64 nm of the
build), the largest first; then, where the samples carry the library's
outer frames too (x86_64), each function with all it called (each sample
counted once for a function however often it stands on the stack).
"""
import bisect
import collections
import subprocess
import sys


def symboles(dll):
    nm = "x86_64-w64-mingw32-nm" if "win64" in dll else "i686-w64-mingw32-nm"
    objdump = nm.replace("-nm", "-objdump")
    base = 0
    for ligne in subprocess.run([objdump, "-p", dll], capture_output=True, text=True).stdout.splitlines():
        if ligne.startswith("ImageBase"):
            base = int(ligne.split()[1], 16)
    table = []
    for ligne in subprocess.run([nm, "-C", dll], capture_output=True, text=True).stdout.splitlines():
        morceaux = ligne.split(" ", 2)
        if len(morceaux) == 3 and morceaux[0] and morceaux[1] in ("t", "T"):
            table.append((int(morceaux[0], 16) - base, morceaux[2]))
    table.sort()
    return table


def main():
    fichier, dll = sys.argv[1], sys.argv[2]
    lignes = int(sys.argv[3]) if len(sys.argv) > 3 else 30
    table = symboles(dll)
    adresses = [a for a, _ in table]
    modules, fonctions, dessous = collections.Counter(), collections.Counter(), collections.Counter()
    inclus = collections.Counter()
    total = 0
    for ligne in open(fichier):
        module, decalage, *appelants = ligne.split()
        noms = set()
        for a in appelants:
            i = bisect.bisect_right(adresses, int(a, 16)) - 1
            noms.add(table[i][1] if i >= 0 else "?")
        total += 1
        modules[module] += 1
        d = int(decalage, 16)
        if d == 0:
            continue
        i = bisect.bisect_right(adresses, d) - 1
        nom = table[i][1] if i >= 0 else "?"
        fonctions[nom] += 1
        if appelants:
            noms.add(nom)
            for n in noms:
                inclus[n] += 1
        if module.lower() != dll.split("/")[-1].lower():
            dessous[nom] += 1
    print(f"{total} samples")
    for m, n in modules.most_common():
        print(f"  {100 * n / total:5.1f}%  {m}")
    print("by function of the library (with the platform calls it made under it):")
    for nom, n in fonctions.most_common(lignes):
        print(f"  {100 * n / total:5.1f}%  ({100 * dessous[nom] / total:5.1f}% below)  {nom[:110]}")
    if inclus:
        print("by function of the library with all it called:")
        for nom, n in inclus.most_common(lignes):
            print(f"  {100 * n / total:5.1f}%  {nom[:120]}")


if __name__ == "__main__":
    main()
