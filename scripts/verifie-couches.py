#!/usr/bin/env python3
"""The include check of the layers: a source file of the engines may include
only headers of its own layer or of the layers below it, and an engine never
includes the other engine's headers (the space library reaches the plane
library through its exports only). The engine cores (every layer below the
window layer, and the common layer but its platform header) include neither
<windows.h> nor the stand-in vcl/: they build natively. Inside the plane
window layer no unit reaches itself again through the units it includes (a
unit is a .h/.cpp pair). A window procedure of the libraries reaches the
window system only through vcl/ProcedureFenetre.h, which makes each message
it handles count as a call into the library: no other source registers a
class, replaces a window's procedure or runs a box with a procedure of its
own. A notice for a host window (WM_KEYUP) that waits for the message loop
goes through vcl/AvisPostes.cpp alone, which posts it to the library's own
window with the identity of what it tells of: no other source posts WM_KEYUP
or that unit's message. The link check of each layer is in
cmake/Couches.cmake.

  verifie-couches.py [ROOT]   checks the tree (default: the repository);
                              prints every include that runs up and fails.
  verifie-couches.py --essai  checks the checker on a small planted tree:
                              one clean tree passes, each planted fault fails.
"""
import os
import re
import sys
import tempfile

# Folder (or file) -> (engine, height). Engine None is shared by both.
COUCHES = {
    "commun": (None, 0),
    "vcl": (None, 1),
    "catalogues": ("?", 1),
    "modele": ("?", 2),
    "formule": ("?", 3),
    "langage": ("?", 4),
    "proprietes": ("?", 5),
    "ecran": ("?", 6),
    "fenetre": ("?", 7),
    "dialogues": ("?", 8),
}
# The highest layer of the engine cores, and the one core file that may
# include <windows.h>.
HAUTEUR_COEUR = COUCHES["ecran"][1]
PLATEFORME = "commun/Plateforme.h"
SYSTEME = re.compile(r'^\s*#\s*include\s*<\s*windows\.h\s*>', re.M | re.I)
MOTEURS = ("flatfig", "volfig")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
# Handing the window system a procedure: registering a class, replacing a
# window's or a class's procedure, running a box or a dialog.
PROCEDURE = re.compile(r'\b(RegisterClass(Ex)?[AW]?|DialogBox\w*|CreateDialog\w*)\s*\('
                       r'|\bSet(Window|Class)Long(Ptr)?[AW]?\s*\([^;]*\b(GWLP|GWL|GCLP|GCL)_WNDPROC\b')
PROCEDURES = "vcl/ProcedureFenetre.h"
# Posting a notice: WM_KEYUP, or the message that carries one to the
# library's own window, handed to a posting call.
AVIS_POSTE = re.compile(r'\b(Post(Thread)?Message[AW]?|posteMessage)\s*\([^;]*\b(WM_KEYUP|messageAvisHote)\b')
AVIS_POSTES = "vcl/AvisPostes.cpp"
# Folders whose units include one another without a circle.
SANS_CERCLE = ("flatfig/fenetre",)


def couche(chemin):
    """(engine, height, name) of a repository path, or None outside the layers."""
    parties = chemin.split("/")
    if parties[0] in ("commun", "vcl"):
        moteur, hauteur = COUCHES[parties[0]]
        return moteur, hauteur, parties[0]
    if parties[0] in MOTEURS:
        if len(parties) == 2:  # the library's entry
            return parties[0], COUCHES["dialogues"][1] + 1, parties[0] + " entry"
        if parties[1] in COUCHES:
            return parties[0], COUCHES[parties[1]][1], parties[0] + "/" + parties[1]
    return None


def fautes(racine):
    """Every include of the tree that runs up a layer or across engines."""
    trouvees = []
    for dossier in ("commun", "vcl") + MOTEURS:
        for base, _, fichiers in os.walk(os.path.join(racine, dossier)):
            for nom in sorted(fichiers):
                if not nom.endswith((".h", ".cpp")):
                    continue
                chemin = os.path.relpath(os.path.join(base, nom), racine).replace(os.sep, "/")
                de = couche(chemin)
                if de is None:
                    continue
                with open(os.path.join(racine, chemin), encoding="latin-1") as f:
                    texte = f.read()
                coeur = de[2] != "vcl" and de[1] <= HAUTEUR_COEUR and chemin != PLATEFORME
                if chemin != PROCEDURES:
                    for m in PROCEDURE.finditer(texte):
                        ligne = texte.count("\n", 0, m.start()) + 1
                        trouvees.append(f"{chemin}:{ligne}: hands the window system a procedure: "
                                        f"only {PROCEDURES} may (each message then counts as a call)")
                if chemin != AVIS_POSTES:
                    for m in AVIS_POSTE.finditer(texte):
                        ligne = texte.count("\n", 0, m.start()) + 1
                        trouvees.append(f"{chemin}:{ligne}: posts a notice: only {AVIS_POSTES} may "
                                        f"(it reaches the host only while what it tells of still stands)")
                if coeur:
                    for m in SYSTEME.finditer(texte):
                        ligne = texte.count("\n", 0, m.start()) + 1
                        trouvees.append(f"{chemin}:{ligne}: includes <windows.h>: "
                                        f"{de[2]} is engine core (only {PLATEFORME} may)")
                for m in INCLUDE.finditer(texte):
                    vers = couche(m.group(1))
                    if vers is None:
                        continue
                    ligne = texte.count("\n", 0, m.start()) + 1
                    if coeur and vers[2] == "vcl":
                        trouvees.append(f"{chemin}:{ligne}: includes {m.group(1)}: "
                                        f"{de[2]} is engine core and may not include the stand-in")
                    elif vers[0] is not None and vers[0] != de[0]:
                        trouvees.append(f"{chemin}:{ligne}: includes {m.group(1)}: "
                                        f"{de[2]} may not include the other engine ({vers[2]})")
                    elif vers[1] > de[1] or (de[0] is None and vers[2] != de[2] and vers[1] >= de[1]):
                        trouvees.append(f"{chemin}:{ligne}: includes {m.group(1)}: "
                                        f"{de[2]} stands below {vers[2]}")
    return trouvees + cercles(racine)


def cercles(racine):
    """One fault for each circle of units inside a folder of SANS_CERCLE."""
    trouvees = []
    for dossier in SANS_CERCLE:
        chemin = os.path.join(racine, dossier)
        if not os.path.isdir(chemin):
            continue
        liens = {}
        for nom in sorted(os.listdir(chemin)):
            unite, ext = os.path.splitext(nom)
            if ext not in (".h", ".cpp"):
                continue
            with open(os.path.join(chemin, nom), encoding="latin-1") as f:
                for m in INCLUDE.finditer(f.read()):
                    vers = m.group(1)
                    if os.path.dirname(vers) == dossier and os.path.splitext(os.path.basename(vers))[0] != unite:
                        liens.setdefault(unite, set()).add(os.path.splitext(os.path.basename(vers))[0])
            liens.setdefault(unite, set())
        # Depth-first search; a unit met again on the current path closes a circle.
        etat, chemins = {}, []

        def visite(u, pile):
            etat[u] = 1
            pile.append(u)
            for v in sorted(liens.get(u, ())):
                if v not in liens:
                    continue
                if etat.get(v) == 1:
                    chemins.append(pile[pile.index(v):] + [v])
                elif v not in etat:
                    visite(v, pile)
            pile.pop()
            etat[u] = 2

        for u in sorted(liens):
            if u not in etat:
                visite(u, [])
        for c in chemins:
            trouvees.append(f"{dossier}: a circle of units: {' -> '.join(c)}")
    return trouvees


def essai():
    """The checker against planted trees: answers 0 when it judged each right."""
    propre = {
        "commun/A.h": "",
        "vcl/V.h": '#include "commun/A.h"\n',
        "flatfig/modele/M.h": '#include "commun/A.h"\n#include "flatfig/catalogues/C.h"\n',
        "flatfig/catalogues/C.h": "",
        "commun/Plateforme.h": "#include <windows.h>\n",
        "flatfig/ecran/S.h": '#include "flatfig/proprietes/P.h"\n',
        "flatfig/proprietes/P.h": '#include "flatfig/modele/M.h"\n',
        "flatfig/fenetre/W.cpp": '#include <windows.h>\n#include "vcl/V.h"\n#include "flatfig/ecran/S.h"\n'
                                '#include "flatfig/fenetre/W2.h"\n'
                                'PostMessageA(h, WM_COMMAND, 1, 0);\nSendMessageA(h, WM_KEYUP, 1025, 0);\n',
        "flatfig/fenetre/W2.h": "",
        "flatfig/flatfig.cpp": '#include "flatfig/fenetre/W.h"\n',
        "volfig/modele/N.h": '#include "commun/A.h"\n',
        "vcl/ProcedureFenetre.h": "RegisterClassExA(&c);\nSetWindowLongPtrA(f, GWLP_WNDPROC, p);\n",
        "vcl/AvisPostes.cpp": "PostMessageA(relais, messageAvisHote, identite, code);\n",
    }
    plantees = {
        "model includes language": ("flatfig/modele/M2.cpp", '#include "flatfig/langage/L.h"\n'),
        "common includes the model": ("commun/B.cpp", '#include "flatfig/modele/M.h"\n'),
        "common includes the stand-in": ("commun/B.h", '#include "vcl/V.h"\n'),
        "the stand-in includes a window unit": ("vcl/V.cpp", '#include "flatfig/fenetre/W.h"\n'),
        "window includes the entry": ("flatfig/fenetre/W2.h", '#include "flatfig/flatfig.h"\n'),
        "screen includes the window": ("flatfig/ecran/S2.cpp", '#include "flatfig/fenetre/W.h"\n'),
        "screen includes <windows.h>": ("flatfig/ecran/S3.h", "#include <Windows.h>\n"),
        "the model includes the stand-in": ("flatfig/modele/M3.cpp", '#include "vcl/V.h"\n'),
        "common includes <windows.h>": ("commun/B2.cpp", "#include <windows.h>\n"),
        "space includes plane": ("volfig/modele/N2.h", '#include "flatfig/modele/M.h"\n'),
        "two window units include each other": ("flatfig/fenetre/W2.cpp", '#include "flatfig/fenetre/W.h"\n'),
        "a class registered outside the one place": ("vcl/V2.cpp", "RegisterClassA(&c);\n"),
        "a procedure replaced outside the one place": ("flatfig/fenetre/W3.cpp",
                                                       "SetWindowLongPtrA(h,\n  GWLP_WNDPROC, p);\n"),
        "a box run outside the one place": ("volfig/dialogues/D.cpp", "DialogBoxIndirectParamA(i, m, o, p, 0);\n"),
        "a notice posted to a host window": ("vcl/V4.cpp", "PostMessageA(fenetreHote,\n  WM_KEYUP, 1025, 0);\n"),
        "a notice posted through the core's interface": ("flatfig/fenetre/W4.cpp",
                                                          "ui->posteMessage(hote, WM_KEYUP, avis, 0);\n"),
        "a notice posted to the library's window outside the one place": (
            "volfig/fenetre/X.cpp", "PostMessageA(forme, vcl::messageAvisHote, serie, 1025);\n"),
    }
    bon = True

    def arbre(fichiers):
        d = tempfile.mkdtemp(prefix="couches-")
        for chemin, texte in fichiers.items():
            os.makedirs(os.path.dirname(os.path.join(d, chemin)), exist_ok=True)
            with open(os.path.join(d, chemin), "w") as f:
                f.write(texte)
        return d

    if fautes(arbre(propre)):
        print("essai: the clean tree was refused:", fautes(arbre(propre)))
        bon = False
    for quoi, (chemin, texte) in plantees.items():
        f = fautes(arbre({**propre, chemin: texte}))
        if len(f) != 1:
            print(f"essai: '{quoi}' gave {f}")
            bon = False
    print("essai:", "the checker finds every planted fault" if bon else "FAILED")
    return 0 if bon else 1


def main():
    if sys.argv[1:] == ["--essai"]:
        return essai()
    racine = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    trouvees = fautes(racine)
    for t in trouvees:
        print(t)
    if trouvees:
        print(f"{len(trouvees)} fault(s): an include runs up a layer or closes a circle, "
              f"a procedure reaches the window system outside {PROCEDURES}, "
              f"or a notice is posted outside {AVIS_POSTES}")
        return 1
    print("layers: no include runs up, no circle of units in " + ", ".join(SANS_CERCLE))
    return 0


if __name__ == "__main__":
    sys.exit(main())
