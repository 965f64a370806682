#include "volfig/langage/VXverificationsCreation.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "volfig/langage/VXnomsObjets.h"
#include "volfig/modele/VXerreurs.h"
#include "volfig/modele/VXprototype.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXtype.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {

namespace {

using G = TgenreObjet;

constexpr TnumeroConstruction lieuPoint = 37, lieuDeuxPilotes = 219;
constexpr TnumeroConstruction commandeIteration = 61, commandeAffectation = 65, commandePositions = 66,
                              commandeHasard = 67, commandePilotage = 73;

std::uint8_t u8(int n) { return static_cast<std::uint8_t>(n); }
const TobjetVolfig& entree(const TfigureVolfig& f, int n) { return f.objets[static_cast<std::size_t>(n)]; }

bool deuxPoints(TnumeroConstruction c) {
    return c == construction::droiteDeuxPoints || c == construction::demiDroiteDeuxPoints ||
           c == construction::segmentDeuxPoints;
}

// A pilot must stay a free object that varies on an interval.
bool pilotePossible(const TobjetVolfig& o) {
    const TnumeroConstruction c = o.construction;
    return objetLibre(o) && (c == 3 || c == 6 || c == 7 || c == 44 || c == 45);
}

TnumeroPhrase echec(const TfigureVolfig& f, TnumeroPhrase erreur, int a, int autre) {
    argumentMessage1 = nomEcritObjet(f, u8(a)).vue();
    if (autre != 0) argumentMessage2 = nomEcritObjet(f, u8(autre)).vue();
    return erreur;
}

// The iteration command i still reproduces what depends on its lists: each
// of its p objects to reproduce depends on one of the listed objects, and
// each object to replace is used by one of the objects to reproduce.
bool iterationCoherente(const TfigureVolfig& f, int i) {
    const TobjetVolfig& o = entree(f, i);
    const int p = std::min<int>(o.debutCellules, o.nombreParents);
    const int q = (o.nombreParents - p) / 2;
    TensembleObjets listes, dependancesReproduits;
    for (int j = 1; j <= p + q; ++j) listes.set(parent(f, u8(i), j));
    for (int j = 1; j <= p; ++j) {
        const TensembleObjets dep = ensembleDependances(f, parent(f, u8(i), j));
        dependancesReproduits |= dep;
        if ((dep & listes).none()) return false;
    }
    for (int j = p + 1; j <= p + q; ++j)
        if (!dependancesReproduits.test(parent(f, u8(i), j))) return false;
    return true;
}

// The letters an object's definition binds: its dummy variables, written in
// front of the text of the formula that uses them.
std::string_view texteFormule(const TfigureVolfig& f, int n, int k) {
    const TobjetVolfig& o = entree(f, n);
    if (k > o.nombreCodes) return {};
    const int e = o.debutCodes + k - 1;
    if (e < 1 || e > capaciteCodes) return {};
    const auto& code = f.codes[static_cast<std::size_t>(e)];
    if (code.debutTexte == 0 || code.debutTexte - 1u + code.longueurTexte > f.texteCodes.size()) return {};
    return std::string_view(f.texteCodes).substr(code.debutTexte - 1u, code.longueurTexte);
}

// The constructions whose definition binds dummy letters: letters they
// always bind, then the first bytes of one of their formulas (0: none).
struct TlettresMuettes {
    TnumeroConstruction construction;
    std::string_view fixes;
    int formule;
    std::size_t longueur;
};
constexpr TlettresMuettes constructionsLettresMuettes[] = {
    {23, "XYZ", 4, 1}, {54, "", 1, 1}, {214, "XYZ", 0, 0}, {216, "", 1, 2}, {217, "", 1, 3},
};

const TlettresMuettes* lettresMuettesDe(TnumeroConstruction c) {
    for (const TlettresMuettes& ligne : constructionsLettresMuettes)
        if (ligne.construction == c) return &ligne;
    return nullptr;
}

// The dummy letters object n binds; empty for none.
std::string lettresMuettes(const TfigureVolfig& f, int n) {
    const TobjetVolfig& o = entree(f, n);
    const TlettresMuettes* ligne = o.prototype == 0 ? lettresMuettesDe(o.construction) : nullptr;
    if (ligne == nullptr) return {};
    std::string lettres(ligne->fixes);
    if (ligne->formule != 0) lettres += texteFormule(f, n, ligne->formule).substr(0, ligne->longueur);
    return lettres;
}

// Each written name (at most 10 bytes) packed with its length into two
// integers, equal exactly when the names are, kept in a table addressed by
// them: a name met again has an earlier namesake.
class TableNoms {
public:
    // Whether the name was met before; it is met from now on.
    bool dejaVu(std::string_view nom) {
        Case c;
        for (std::size_t k = 0; k < nom.size() && k < 8; ++k)
            c.debut |= static_cast<std::uint64_t>(static_cast<unsigned char>(nom[k])) << (8 * k);
        for (std::size_t k = 8; k < nom.size(); ++k)
            c.fin |= static_cast<std::uint32_t>(static_cast<unsigned char>(nom[k])) << (8 * (k - 8));
        c.fin |= static_cast<std::uint32_t>(nom.size() + 1) << 16;
        std::size_t i = static_cast<std::size_t>(((c.debut * 0x9E3779B97F4A7C15ull) >> 40) ^ c.fin) % cases_.size();
        while (cases_[i].fin != 0 && (cases_[i].debut != c.debut || cases_[i].fin != c.fin)) i = (i + 1) % cases_.size();
        if (cases_[i].fin != 0) return true;
        cases_[i] = c;
        return false;
    }

private:
    struct Case {
        std::uint64_t debut = 0;
        std::uint32_t fin = 0;  // 0: empty (a name has a length)
    };
    std::array<Case, 512> cases_{};
};

// What an object's written name is made of: its kind, its construction,
// its slice of the names text and, for the pairs named by their two points,
// its first two parents; and what tells whether its check reads more
// than the names (its prototype, for the dummy letters).
struct EntreeNommee {
    G genre = G::aucun;
    TnumeroConstruction construction = 0;
    std::uint8_t prototype = 0;
    std::uint8_t longueurNom = 0;
    std::uint16_t debutNom = 0;
    std::uint8_t parent1 = 0, parent2 = 0;
    bool operator==(const EntreeNommee&) const = default;
};

EntreeNommee entreeNommee(const TfigureVolfig& f, int i) {
    const TobjetVolfig& o = entree(f, i);
    EntreeNommee e{o.genre, o.construction, o.prototype, o.longueurNom, o.debutNom};
    if (deuxPoints(o.construction)) {
        e.parent1 = parent1(f, u8(i));
        e.parent2 = parent2(f, u8(i));
    }
    return e;
}

// Whether an object's check, once passed, may fail again when objects are
// added after it while it and those before it stay as they are: a sequence
// named by one letter (a later name may begin with it) and an object whose
// definition binds dummy letters (its check reads its formulas too).
bool revuApresAjout(const TobjetVolfig& o, std::string_view ecrit) {
    if (o.genre == G::suite && ecrit.size() == 1) return true;
    return o.prototype == 0 && lettresMuettesDe(o.construction) != nullptr;
}

// The objects 1..n of the last figure whose names all passed the check:
// what their names are made of, the names text they read, their written
// names and the table of those names. A figure text checks every name after
// each of its lines, which add objects at the end: while objects 1..n are
// as they were, only the objects after them and those of 1..n that
// `revuApresAjout` picks are checked again. Compared with the figure at
// each check, the record answers for any figure.
struct NomsVerifies {
    std::vector<EntreeNommee> entrees{EntreeNommee{}};  // entry 0 unused
    // The names text up to the end the slices read; when a slice was cut by
    // the end of the text, the whole text, which must then stay the same.
    std::string texteNoms;
    std::size_t finLue = 0;
    std::vector<std::string> noms{std::string()};
    TableNoms table;
    std::vector<int> revus;

    int nombre() const { return static_cast<int>(entrees.size()) - 1; }

    bool suit(const TfigureVolfig& f) const {
        const int n = nombre();
        if (n == 0 || n > f.nombreObjets) return false;
        if (finLue > texteNoms.size() ? f.texteNoms != texteNoms : f.texteNoms.compare(0, finLue, texteNoms) != 0)
            return false;
        for (int i = 1; i <= n; ++i)
            if (!(entreeNommee(f, i) == entrees[static_cast<std::size_t>(i)])) return false;
        return true;
    }

    // Objects n+1..count of f, which passed with the names `ecrits`.
    void ajoute(const TfigureVolfig& f, const std::vector<std::string_view>& ecrits) {
        for (int i = nombre() + 1; i <= f.nombreObjets; ++i) {
            const TobjetVolfig& o = entree(f, i);
            const std::string_view ecrit = ecrits[static_cast<std::size_t>(i)];
            entrees.push_back(entreeNommee(f, i));
            noms.emplace_back(ecrit);
            if (o.longueurNom != 0 && o.debutNom != 0) finLue = std::max<std::size_t>(finLue, o.debutNom - 1u + o.longueurNom);
            if (i >= premierObjetUtilisateur && !deuxPoints(o.construction) && revuApresAjout(o, ecrit)) revus.push_back(i);
        }
        // What is kept is the start of f's text (a record that follows f
        // holds it; a new one holds nothing): only the rest is appended.
        const std::size_t fin = std::min(finLue, f.texteNoms.size());
        if (fin > texteNoms.size()) texteNoms.append(f.texteNoms, texteNoms.size(), fin - texteNoms.size());
    }
};

NomsVerifies& nomsVerifies() {
    static NomsVerifies memoire;
    return memoire;
}

// The written names (10 characters) of objects 1..count: those of the first
// `connus.nombre()` from the record, the others read in place in the names
// text where they stand there (made, and kept in `faits`, for vectors and
// the objects named by their points); and for each of the others whether
// an earlier one of those the check compares with (all but the lines and
// segments through two points) has its name, the names met kept in the
// record's table.
struct NomsEcrits {
    std::vector<std::string_view> noms;
    std::vector<Chaine80> faits;
    std::vector<bool> nomDejaPris;

    NomsEcrits(const TfigureVolfig& f, NomsVerifies& connus) {
        const std::size_t n = f.nombreObjets;
        const std::size_t premier = static_cast<std::size_t>(connus.nombre()) + 1;
        noms.resize(n + 1);
        for (std::size_t j = 1; j < premier; ++j) noms[j] = connus.noms[j];
        faits.reserve(n + 1 - std::min(n + 1, premier));  // the views into it stay valid
        for (std::size_t j = premier; j <= n; ++j) {
            const std::uint8_t a = u8(static_cast<int>(j));
            std::string_view nom;
            if (!nomEcritEnPlace(f, a, nom)) nom = faits.emplace_back(nomEcritObjet(f, a)).vue();
            noms[j] = nom.substr(0, 10);
        }
        nomDejaPris.assign(n + 1, false);
        for (std::size_t j = premier; j <= n; ++j)
            if (!deuxPoints(entree(f, static_cast<int>(j)).construction)) nomDejaPris[j] = connus.table.dejaVu(noms[j]);
    }
};

// The written names (10 characters at most) that followed the rules of
// their kind at an earlier check, by object number. Those rules depend on
// the kind and the written name alone, and a figure text checks every name
// after each of its lines: a name met again at its number with its kind is
// not checked again.
struct NomConforme {
    G genre = G::aucun;
    std::uint8_t longueur = 0;
    std::array<char, 10> lettres{};
    bool conforme = false;
    bool meme(G g, std::string_view nom) const {
        return conforme && genre == g && longueur == nom.size() && std::equal(nom.begin(), nom.end(), lettres.begin());
    }
};
std::array<NomConforme, nombreMaxObjets + 1>& nomsConformes() {
    static std::array<NomConforme, nombreMaxObjets + 1> noms;
    return noms;
}

// The rules of the kind for the written name (the name inside vec(...)
// for a vector).
TnumeroPhrase verifieReglesDuGenre(G genre, std::string_view ecrit, std::string_view& nom, Chaine80& vecteur) {
    TnumeroPhrase erreur = 0;
    nom = ecrit;
    if (genre == G::vecteur) {
        vecteur = ecrit;
        extraitNomVecteur(vecteur, erreur);
        nom = vecteur.vue();
    }
    verifieNomObjet(genre, nom, erreur);
    return erreur;
}

TnumeroPhrase verifieNomUnObjet(const TfigureVolfig& f, int i, const NomsEcrits& ecrits) {
    const TobjetVolfig& o = entree(f, i);
    const std::string_view ecrit = ecrits.noms[static_cast<std::size_t>(i)];
    Chaine80 vecteur;
    std::string_view nom = ecrit;
    NomConforme& connu = nomsConformes()[static_cast<std::size_t>(i)];
    if (connu.meme(o.genre, ecrit)) {
        if (o.genre == G::vecteur) nom = ecrit.substr(4, ecrit.size() - 5);  // checked: "vec(" name ")"
    } else {
        connu.conforme = false;
        const TnumeroPhrase erreur = verifieReglesDuGenre(o.genre, ecrit, nom, vecteur);
        if (erreur != 0) return erreur;
        connu.genre = o.genre;
        connu.longueur = static_cast<std::uint8_t>(ecrit.size());
        std::copy(ecrit.begin(), ecrit.end(), connu.lettres.begin());
        connu.conforme = true;
    }

    if (o.genre == G::suite && nom.size() == 1) {
        for (int j = premierObjetUtilisateur; j <= f.nombreObjets; ++j) {
            const std::string_view autre = ecrits.noms[static_cast<std::size_t>(j)];
            if (j != i && autre.size() > 1 && autre[0] == nom[0]) {
                argumentMessage1 = nom;
                argumentMessage2 = autre;
                return erreurNomGenantSuite;
            }
        }
    }

    const std::string lettres = lettresMuettes(f, i);
    if (o.construction == 23 && lettres.size() == 4 && lettres.find(lettres[3]) < 3) {
        argumentMessage1 = std::string_view(&lettres[3], 1);
        argumentMessage2 = ecrit;
        return erreurLettreDeuxSens;
    }
    if (!lettres.empty()) {
        for (const std::uint8_t b : listeDependances(f, u8(i))) {
            const std::string_view lie = ecrits.noms[b];
            if (lie.size() == 1 && lettres.find(lie[0]) != std::string::npos) {
                argumentMessage1 = lie;
                argumentMessage2 = ecrit;
                return erreurLettreDeuxSens;
            }
        }
    }

    if (ecrits.nomDejaPris[static_cast<std::size_t>(i)]) {
        argumentMessage1 = ecrit;
        return erreurNomExistant;
    }
    return 0;
}

}  // namespace

TnumeroPhrase verifieRedefinitionCommandes(const TfigureVolfig& f, int a) {
    if (a < premierObjetUtilisateur || a > f.nombreObjets) return 0;
    const TobjetVolfig& redefini = entree(f, a);
    const bool libre = objetLibre(redefini);
    for (int i = premierObjetUtilisateur; i <= f.nombreObjets; ++i) {
        const TobjetVolfig& o = entree(f, i);
        switch (o.construction) {
            case lieuPoint:
                if (o.prototype == 0 && parent2(f, u8(i)) == a && !pilotePossible(redefini))
                    return echec(f, erreurPiloteLieu, a, 0);
                break;
            case lieuDeuxPilotes:
                if (o.prototype == 0 && (parent1(f, u8(i)) == a || parent2(f, u8(i)) == a) &&
                    !pilotePossible(redefini))
                    return echec(f, erreurPiloteLieu, a, 0);
                break;
            case commandeAffectation: {
                const int cibles = (o.nombreParents + o.nombreCodes) / 2;
                for (int j = 1; j <= cibles; ++j)
                    if (parent(f, u8(i), j) == a && !libre) return echec(f, erreurCommandeLibre, a, 0);
                break;
            }
            case commandePositions:
            case commandeHasard:
                if (!libre && ensembleDependances(f, u8(i)).test(static_cast<std::size_t>(a)))
                    return echec(f, erreurCommandeLibre, a, 0);
                break;
            case commandePilotage:
                if (parent1(f, u8(i)) == a && !libre) return echec(f, erreurCommandeLibre, a, 0);
                break;
            case commandeIteration:
                if (!iterationCoherente(f, i)) return echec(f, erreurIterationRedefinie, a, i);
                break;
            default:
                break;
        }
    }
    return 0;
}

namespace {

// Whether the object made by a prototype uses a with its frame: a given
// object of that kind whose direction the prototype took from its values
// (its alternate-direction set) and whose argument is a.
bool prototypeUtiliseRepere(const TfigureVolfig& f, std::uint8_t i, int a, TgenreObjet genre) {
    const TobjetVolfig& o = entree(f, i);
    const TprototypeFigure* p = prototypeDeNumero(f, o.prototype);
    if (p == nullptr) return false;
    for (int k = 1; k <= p->nombreDonnes; ++k) {
        const std::size_t j = static_cast<std::size_t>(k - 1);
        if (static_cast<TgenreObjet>(p->genresDonnes[j]) != genre ||
            !p->directionsAlternees.test(static_cast<std::size_t>(nombreObjetsDeBase + k)))
            continue;
        if (parent(f, i, p->argumentsDonnes[j]) == a) return true;
    }
    return false;
}

// The first later object that needs a's frame: one made by a prototype that
// uses a with its frame, or one made by the figure meeting `besoinRepere`.
template <class Condition>
TnumeroPhrase verifieRepereConserve(const TfigureVolfig& f, int a, TnumeroPhrase erreur, TgenreObjet genre,
                                    Condition besoinRepere) {
    for (int i = a + 1; i <= f.nombreObjets; ++i) {
        const TobjetVolfig& o = entree(f, i);
        const bool besoin = o.prototype != 0 ? prototypeUtiliseRepere(f, u8(i), a, genre) : besoinRepere(o, u8(i));
        if (besoin) return echec(f, erreur, a, i);
    }
    return 0;
}

}  // namespace

TnumeroPhrase verifieDroitesAvecRepere(const TfigureVolfig& f, int a) {
    return verifieRepereConserve(f, a, erreurDroiteAvecRepere, TgenreObjet::droite,
                                 [&](const TobjetVolfig& o, std::uint8_t i) {
                                     return ((o.construction == 1 || o.construction == 8) && parent1(f, i) == a) ||
                                            (o.construction == 49 && parent2(f, i) == a);
                                 });
}

TnumeroPhrase verifiePlansAvecRepere(const TfigureVolfig& f, int a) {
    return verifieRepereConserve(f, a, erreurPlanAvecRepere, TgenreObjet::plan,
                                 [&](const TobjetVolfig& o, std::uint8_t i) {
                                     return o.construction == 134 && parent1(f, i) == a;
                                 });
}

TnumeroPhrase verifieNomsSansSignaler(const TfigureVolfig& f) {
    NomsVerifies& connus = nomsVerifies();
    if (!connus.suit(f)) connus = NomsVerifies();
    const NomsEcrits ecrits(f, connus);
    const auto verifie = [&](int i) {
        return deuxPoints(entree(f, i).construction) ? TnumeroPhrase{0} : verifieNomUnObjet(f, i, ecrits);
    };
    // The known objects that passed may fail only where `revuApresAjout`
    // says, checked first as they come first.
    TnumeroPhrase e = 0;
    for (const int i : connus.revus)
        if (e == 0) e = verifie(i);
    for (int i = std::max(connus.nombre() + 1, premierObjetUtilisateur); i <= f.nombreObjets && e == 0; ++i)
        e = verifie(i);
    // The table now holds the names of objects that failed: the record starts again.
    if (e != 0) connus = NomsVerifies();
    else connus.ajoute(f, ecrits.noms);
    return e;
}

TnumeroPhrase verifieNomsObjets(const TfigureVolfig& f) {
    const TnumeroPhrase e = verifieNomsSansSignaler(f);
    if (e != 0) afficheErreurParNumero(e);
    return e;
}

}  // namespace volfig
