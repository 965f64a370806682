#!/usr/bin/env python3
"""The lists of the figure-text reference pages (doc/flatfig-texte.md,
doc/volfig-texte.md), made from the libraries' own tables so that a page
cannot drift from what the libraries read and write: the phrase catalogues
of the four languages, the sentence templates' and keywords' ranges of each
recognizer, the figure-text editor's tree of sentences (which groups them),
the construction catalogue (which kind of object each object sentence
makes) and the names of the kinds.

Each page keeps its hand-written explanation; the script rewrites only what
stands between a line "<!-- BEGIN generated:NAME ... -->" and the line
"<!-- END generated:NAME -->".

  pages-langage.py             rewrites the generated parts of both pages
  pages-langage.py --verifie   fails (and shows the difference) when a page's
                               generated parts are not what the tables give
  pages-langage.py --essai     checks --verifie itself: on a copy of the
                               tree, the pages pass, and a changed phrase, a
                               phrase moved in the editor's tree and a
                               changed construction each make it fail
"""
import difflib
import os
import re
import shutil
import sys
import tempfile

RACINE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

LANGUES = ("fr", "en", "de", "it")
NOMS_LANGUES = {"fr": "French", "en": "English", "de": "German", "it": "Italian"}

# The catalogue sources of each library and language: every row
# {number, "text"} of these files is a phrase of that language.
PLAN = {
    "nom": "flatfig",
    "page": "doc/flatfig-texte.md",
    "catalogues": {
        "fr": ["flatfig/catalogues/FXchainesFrancais.cpp"],
        "en": ["flatfig/catalogues/FXchainesAnglais.cpp"],
        "de": ["flatfig/catalogues/FXchainesAllemand.cpp"],
        "it": ["flatfig/catalogues/FXchainesItalien.cpp"],
        "es": ["flatfig/catalogues/FXchainesEspagnol.cpp"],
    },
    "reconnaissance": "flatfig/catalogues/FXreconnaissance.h",
    "entetes": ("flatfig/catalogues/FxNumero.h", "phraseEnTete"),
    "arbre": "flatfig/langage/FXarbrePhrases.cpp",
    "constructions": "flatfig/modele/FXconstructions.cpp",
    "genres": ("flatfig/modele/FXconstructions.cpp", "nomsDeGenres"),
}
ESPACE = {
    "nom": "volfig",
    "page": "doc/volfig-texte.md",
    "catalogues": {
        "fr": ["volfig/catalogues/VXchainesFrancais.cpp", "volfig/catalogues/VXinterfaceFrancais.h",
               "volfig/catalogues/VXdescriptionsTests.h"],
        "en": ["volfig/catalogues/VXChainesAnglais.cpp", "volfig/catalogues/VXinterfaceAnglais.h",
               "volfig/catalogues/VXdescriptionsTests.h"],
        "de": ["volfig/catalogues/VXchainesAllemand.cpp", "volfig/catalogues/VXinterfaceAllemand.h",
               "volfig/catalogues/VXdescriptionsTests.h"],
        "it": ["volfig/catalogues/VXchainesItalien.cpp", "volfig/catalogues/VXinterfaceItalien.h",
               "volfig/catalogues/VXdescriptionsTests.h"],
    },
    "reconnaissance": "volfig/catalogues/VXreconnaissance.h",
    "entetes": ("volfig/catalogues/VXphrases.h", "phraseEnTete"),
    "arbre": "volfig/langage/VXarbrePhrases.cpp",
    "constructions": "volfig/modele/VXconstructions.cpp",
    "genres": ("volfig/modele/VXtype.cpp", "nomsGenres"),
    # Numbers a space catalogue lacks, and all above 10000, are the plane
    # library's texts in the same language.
    "repli": PLAN,
}


class ErreurTables(Exception):
    pass


def lis(racine, chemin):
    with open(os.path.join(racine, chemin), encoding="utf-8") as f:
        return f.read()


def sans_commentaires(source):
    """The source without its // and /* */ comments (string literals kept)."""
    sortie, i, n = [], 0, len(source)
    while i < n:
        c = source[i]
        if c in "\"'":
            # A string or character literal, to its closing quote.
            j = i + 1
            while j < n and source[j] != c:
                j += 2 if source[j] == "\\" else 1
            sortie.append(source[i:j + 1])
            i = j + 1
        elif source.startswith("//", i):
            while i < n and source[i] != "\n":
                i += 1
        elif source.startswith("/*", i):
            fin = source.find("*/", i + 2)
            i = n if fin < 0 else fin + 2
        else:
            sortie.append(c)
            i += 1
    return "".join(sortie)


ECHAPPEMENTS = {"n": 10, "r": 13, "t": 9, "\\": 92, '"': 34, "'": 39, "?": 63, "a": 7, "0": 0}


def octets_litteral(corps):
    """The bytes a C++ string literal's body stands for, as the Windows
    builds compile it: UTF-8 source characters become Windows-1252 bytes,
    and an octal or hexadecimal escape is the byte itself."""
    octets = bytearray()
    i = 0
    while i < len(corps):
        c = corps[i]
        if c != "\\":
            octets += c.encode("cp1252")
            i += 1
            continue
        s = corps[i + 1]
        if s in "01234567":
            m = re.match(r"[0-7]{1,3}", corps[i + 1:])
            octets.append(int(m.group(0), 8))
            i += 1 + len(m.group(0))
        elif s == "x":
            m = re.match(r"[0-9a-fA-F]+", corps[i + 2:])
            octets.append(int(m.group(0), 16))
            i += 2 + len(m.group(0))
        elif s in ECHAPPEMENTS:
            octets.append(ECHAPPEMENTS[s])
            i += 2
        else:
            raise ErreurTables("unknown escape \\%s" % s)
    return bytes(octets)


LIGNE_PHRASE = re.compile(r'\{\s*(\d+)\s*,\s*((?:"(?:[^"\\\n]|\\.)*"\s*)+)\}')
LITTERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def catalogue(racine, fichiers):
    """Phrase number -> text (a str of the Windows-1252 bytes) of the rows of
    the files; a number given twice is an error, as it is for the build."""
    phrases = {}
    for fichier in fichiers:
        for m in LIGNE_PHRASE.finditer(sans_commentaires(lis(racine, fichier))):
            numero = int(m.group(1))
            texte = b"".join(octets_litteral(x) for x in LITTERAL.findall(m.group(2))).decode("cp1252")
            if numero in phrases:
                raise ErreurTables("%s: phrase %d given twice" % (fichier, numero))
            phrases[numero] = texte
    if not phrases:
        raise ErreurTables("no phrase row in %s" % ", ".join(fichiers))
    return phrases


def constante(racine, fichier, nom):
    m = re.search(r"\b%s\s*=\s*(\d+)\s*;" % re.escape(nom), sans_commentaires(lis(racine, fichier)))
    if not m:
        raise ErreurTables("%s: no constant %s" % (fichier, nom))
    return int(m.group(1))


def tableau(racine, fichier, nom):
    """The body of the braced initializer of the array `nom` in the file."""
    source = sans_commentaires(lis(racine, fichier))
    m = re.search(r"\b%s\b[^=;{(]*(?:=[^;{]*)?\{" % re.escape(nom), source)
    if not m:
        raise ErreurTables("%s: no table %s" % (fichier, nom))
    profondeur, i = 1, m.end()
    while profondeur:
        if i >= len(source):
            raise ErreurTables("%s: table %s not closed" % (fichier, nom))
        profondeur += {"{": 1, "}": -1}.get(source[i], 0)
        i += 1
    return source[m.end():i - 1]


def arbre(racine, fichier):
    """The editor's tree of sentences: (depth, phrase, single word) in tree order."""
    corps = tableau(racine, fichier, "arbrePhrases")
    noeuds = [(int(a), int(b), bool(c)) for a, b, c in
              re.findall(r"\{\s*(\d+)\s*,\s*(\d+)\s*(,\s*mot\s*)?\}", corps)]
    if not noeuds or noeuds[0][0] != 0:
        raise ErreurTables("%s: the tree does not start at a root" % fichier)
    return noeuds


def constructions(racine, fichier):
    """Sentence phrase -> (kind of object, long form) as the library reads
    it: the phrase a row or the list of imposed phrases settles, or the
    phrase just below a row's own for a construction with a form that names
    a length unit."""
    rangees = re.findall(r"\{\s*(\d+)\s*,\s*(\d+)\s*,\s*(\w+)\s*,[^{}]*\}", tableau(racine, fichier, "catalogue"))
    if not rangees:
        raise ErreurTables("%s: no construction row" % fichier)
    lignes = {int(c): (int(p), g) for c, p, g in rangees}
    longues = {int(c) for c in re.findall(r"\d+", tableau(racine, fichier, "avecFormeUniteLongueur"))}
    imposees = {int(p): int(c) for p, c in
                re.findall(r"\{\s*(\d+)\s*,\s*(\d+)\s*\}", tableau(racine, fichier, "phrasesImposees"))}
    lues = {}
    for c, (p, g) in sorted(lignes.items()):
        lues.setdefault(p, (c, False))
        if c in longues:
            lues.setdefault(p - 1, (c, True))
    for p, c in imposees.items():
        if c not in lignes:
            raise ErreurTables("%s: phrase %d imposed to construction %d, which has no row" % (fichier, p, c))
        lues[p] = (c, lignes[c][0] != p and c in longues and lignes[c][0] - 1 == p)
    return {p: (lignes[c][1], longue) for p, (c, longue) in lues.items()}


def noms_genres(racine, fichier, nom):
    corps = tableau(racine, fichier, nom)
    paires = re.findall(r"\{\s*(?:\w+::)?(\w+)\s*,\s*(\d+)\s*\}", corps)
    if not paires:
        raise ErreurTables("%s: no kind name in %s" % (fichier, nom))
    return {genre: int(phrase) for genre, phrase in paires}


class Bibliotheque:
    def __init__(self, racine, description):
        self.description = description
        self.nom = description["nom"]
        self.catalogues = {l: catalogue(racine, f) for l, f in description["catalogues"].items()}
        self.repli = Bibliotheque(racine, description["repli"]) if "repli" in description else None
        reco = description["reconnaissance"]
        self.premier_modele = constante(racine, reco, "premierModele")
        self.dernier_modele = constante(racine, reco, "dernierModele")
        self.premier_test = constante(racine, reco, "premierModeleTest")
        self.dernier_test = constante(racine, reco, "dernierModeleTest")
        self.premier_mot = constante(racine, reco, "premierMotCle")
        self.dernier_mot = constante(racine, reco, "dernierMotCle")
        fichier, prefixe = description["entetes"]
        self.entetes = {l: constante(racine, fichier, prefixe + n) for l, n in
                        (("fr", "Francais"), ("en", "Anglais"), ("de", "Allemand"), ("it", "Italien"))}
        self.arbre = arbre(racine, description["arbre"])
        self.genres = constructions(racine, description["constructions"])
        self.noms_genres = noms_genres(racine, *description["genres"])

    def phrase(self, langue, numero):
        """The text the library answers for the number, None for none."""
        propre = self.catalogues[langue].get(numero) if numero <= 10000 or not self.repli else None
        if propre is None and self.repli:
            return self.repli.phrase(langue, numero)
        return propre


# ----------------------------------------------------------------- the lists

def code(texte):
    """A text as a Markdown code span that keeps its characters; "|" escaped
    for the tables."""
    texte = texte.replace("|", "\\|")
    cloture = "``" if "`" in texte else "`"
    if texte.startswith((" ", "`")) or texte.endswith((" ", "`")):
        return "%s %s %s" % (cloture, texte, cloture)
    return "%s%s%s" % (cloture, texte, cloture)


def legende(texte):
    """A menu or tree caption without its accelerator mark."""
    return re.sub(r"&(.)", r"\1", texte).replace("&&", "&").strip()


def fait(b, numero):
    """The kind of object a sentence makes, by the construction catalogue."""
    if numero not in b.genres:
        return ""
    genre, longue = b.genres[numero]
    nom = b.phrase("en", b.noms_genres[genre]) if genre in b.noms_genres else genre
    return nom + (" (length unit given)" if longue else "")


def ligne_tableau(b, numero, genres=True):
    cellules = [str(numero)]
    if genres:
        cellules.append(fait(b, numero))
    for langue in LANGUES:
        texte = b.phrase(langue, numero)
        cellules.append("(none)" if texte is None else code(texte))
    return "| " + " | ".join(cellules) + " |"


def entete_tableau(genres=True):
    colonnes = ["number"] + (["makes"] if genres else []) + [NOMS_LANGUES[l] for l in LANGUES]
    return ["| " + " | ".join(colonnes) + " |", "|" + "---|" * len(colonnes)]


def partie_entetes(b):
    lignes = ["| language | header line (first line of the text) |", "|---|---|"]
    for langue in LANGUES:
        lignes.append("| %s | %s |" % (NOMS_LANGUES[langue], code(b.phrase(langue, b.entetes[langue]))))
    return lignes


def est_modele(b, numero):
    return b.premier_modele <= numero <= b.dernier_modele


def partie_phrases(b):
    """The sentences in the editor's tree order: a heading for each group
    that holds sentences, a table of the sentences right under it; then the
    sentences that the tree does not show."""
    lignes = []
    table_de = None  # the group whose table is open
    vus = set()
    chemin = []
    for profondeur, numero, mot in b.arbre:
        chemin[profondeur:] = [numero]
        # The single words are listed with the keywords; a node that is no
        # sentence is a group.
        if mot or not est_modele(b, numero):
            continue
        groupe = tuple(chemin[:profondeur])
        if numero in vus:
            continue
        if groupe != table_de:
            titre = " / ".join(legende(b.phrase("en", n) or str(n)) for n in groupe)
            lignes += ["", "### " + titre, ""] + entete_tableau()
            table_de = groupe
        vus.add(numero)
        lignes.append(ligne_tableau(b, numero))
    reste = [n for n in range(b.premier_modele, b.dernier_modele + 1)
             if n not in vus and b.phrase("fr", n) is not None]
    lignes += ["", "### Sentences outside the editor's tree", ""] + entete_tableau()
    lignes += [ligne_tableau(b, n) for n in reste]
    return lignes[1:]


def partie_mots(b):
    lignes = entete_tableau(genres=False)
    for n in range(b.premier_mot, b.dernier_mot + 1):
        if b.phrase("fr", n) is not None:
            lignes.append(ligne_tableau(b, n, genres=False))
    return lignes


PARTIES = {"entetes": partie_entetes, "phrases": partie_phrases, "mots": partie_mots}

DEBUT = re.compile(r"^<!-- BEGIN generated:(\w+) .*-->$")


def page_attendue(racine, b):
    """The page with its generated parts as the tables give them."""
    texte = lis(racine, b.description["page"])
    sortie, partie, vues = [], None, []
    for ligne in texte.split("\n"):
        if partie is None:
            sortie.append(ligne)
            m = DEBUT.match(ligne)
            if m:
                partie = m.group(1)
                if partie not in PARTIES:
                    raise ErreurTables("%s: unknown generated part %s" % (b.description["page"], partie))
                vues.append(partie)
                sortie += PARTIES[partie](b)
        elif ligne == "<!-- END generated:%s -->" % partie:
            sortie.append(ligne)
            partie = None
    if partie is not None:
        raise ErreurTables("%s: generated part %s not closed" % (b.description["page"], partie))
    manquantes = set(PARTIES) - set(vues)
    if manquantes:
        raise ErreurTables("%s: no generated part %s" % (b.description["page"], ", ".join(sorted(manquantes))))
    return texte, "\n".join(sortie)


def bibliotheques(racine):
    return [Bibliotheque(racine, PLAN), Bibliotheque(racine, ESPACE)]


def verifie(racine, bavard=True):
    """0 when both pages hold what the tables give, 1 otherwise."""
    resultat = 0
    for b in bibliotheques(racine):
        actuel, attendu = page_attendue(racine, b)
        if actuel != attendu:
            resultat = 1
            if bavard:
                page = b.description["page"]
                sys.stdout.writelines(difflib.unified_diff(
                    actuel.splitlines(True), attendu.splitlines(True), page, page + " (from the tables)", n=1))
                print("\n%s differs from the %s tables: run python3 scripts/pages-langage.py" % (page, b.nom))
    return resultat


def ecrit(racine):
    for b in bibliotheques(racine):
        actuel, attendu = page_attendue(racine, b)
        if actuel != attendu:
            with open(os.path.join(racine, b.description["page"]), "w", encoding="utf-8", newline="\n") as f:
                f.write(attendu)
            print("written: %s" % b.description["page"])


def essai():
    """--verifie passes on the tree as it is and fails on each planted change."""
    changements = [
        ("a changed sentence", "flatfig/catalogues/FXchainesAnglais.cpp",
         '"#2 free point on segment #1"', '"#2 free point on the segment #1"'),
        ("a changed keyword", "volfig/catalogues/VXchainesFrancais.cpp", '"gris foncé"', '"gris sombre"'),
        ("a sentence moved in the editor's tree", "flatfig/langage/FXarbrePhrases.cpp",
         "{3, 2013}, {3, 2012}", "{3, 2012}, {3, 2013}"),
        ("a construction making another kind", "volfig/modele/VXconstructions.cpp",
         "{3, 2004, point,", "{3, 2004, droite,"),
    ]
    echecs = 0
    with tempfile.TemporaryDirectory() as dossier:
        for sous in ("flatfig", "volfig", "doc"):
            shutil.copytree(os.path.join(RACINE, sous), os.path.join(dossier, sous),
                            ignore=shutil.ignore_patterns("*.o", "build"))
        if verifie(dossier, bavard=False) != 0:
            print("essai: the pages do not pass as they are")
            return 1
        for quoi, fichier, avant, apres in changements:
            chemin = os.path.join(dossier, fichier)
            with open(chemin, encoding="utf-8") as f:
                original = f.read()
            if original.count(avant) != 1:
                print("essai: %s: %r is not once in %s" % (quoi, avant, fichier))
                echecs += 1
                continue
            with open(chemin, "w", encoding="utf-8") as f:
                f.write(original.replace(avant, apres))
            if verifie(dossier, bavard=False) == 0:
                print("essai: %s is not found" % quoi)
                echecs += 1
            else:
                print("essai: %s is found" % quoi)
            with open(chemin, "w", encoding="utf-8") as f:
                f.write(original)
    return 1 if echecs else 0


def main(arguments):
    try:
        if arguments == ["--verifie"]:
            return verifie(RACINE)
        if arguments == ["--essai"]:
            return essai()
        if arguments == []:
            ecrit(RACINE)
            return 0
    except ErreurTables as e:
        print("pages-langage.py: %s" % e, file=sys.stderr)
        return 2
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
