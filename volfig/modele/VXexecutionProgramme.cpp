#include "volfig/modele/VXexecutionProgramme.h"

#include <cmath>

#include "commun/GardeFlottant.h"
#include "volfig/modele/VXcalculVectoriel.h"
#include "volfig/modele/VXfonctions.h"

namespace volfig {
namespace {

using u8 = std::uint8_t;

bool estOperationEspace(u8 code) { return (code >= 111 && code <= 122) || code == 134; }


bool fini(const Tvecteur& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool rangeReel(double* r, int destination, double valeur) {
    if (!std::isfinite(valeur)) return false;
    r[destination] = valeur;
    return true;
}

bool rangeVecteur(double* r, int destination, const Tvecteur& v) {
    if (!fini(v)) return false;
    r[destination] = v.x;
    r[destination + 1] = v.y;
    r[destination + 2] = v.z;
    return true;
}

// Operand forms of each space operation: 'v' three registers, 'r' one, '-' none.
struct Tforme {
    char a, b, resultat;
};
constexpr Tforme formeDe(u8 code) {
    switch (code) {
        case 111:
        case 112: return {'v', '-', 'r'};
        case 113:
        case 114:
        case 115:
        case 116: return {'v', 'v', 'r'};
        case 117: return {'v', '-', 'v'};
        case 118: return {'r', 'v', 'v'};
        case 119: return {'v', 'r', 'v'};
        default: return {'v', 'v', 'v'};  // 120, 121, 122, 134
    }
}
constexpr int operandesDe(u8 code) { return formeDe(code).b == '-' ? 1 : 2; }

// One space operation; `o` points at the destination byte, then the
// operands. False when it cannot be computed: a non-finite result, a vector
// divided by less than 1e-10. A non-finite operand gives a non-finite result
// except where it is checked: a length unit, a divisor, a comparison.
[[gnu::always_inline]] inline bool opere(double* r, u8 code, const u8* o) {
    const double* a = r + o[1];
    const double* b = r + o[2];
    const int d = o[0];
    const double unite = r[commun::registreUnite];
    switch (code) {
        case 111:
            return std::isfinite(unite) && rangeReel(r, d, norme({a[0], a[1], a[2]}) / unite);
        case 112:
            return std::isfinite(unite) && rangeReel(r, d, (a[0] * a[0] + a[1] * a[1] + a[2] * a[2]) / (unite * unite));
        case 113:
            return std::isfinite(unite) && rangeReel(r, d, (a[0] * b[0] + a[1] * b[1] + a[2] * b[2]) / (unite * unite));
        // The typing gives vectors '=' and '<>' too: all three components compare.
        case 114:
        case 115: {
            const Tvecteur p{a[0], a[1], a[2]}, q{b[0], b[1], b[2]};
            if (!fini(p) || !fini(q)) return false;
            const bool egaux = p.x == q.x && p.y == q.y && p.z == q.z;
            return rangeReel(r, d, egaux == (code == 114) ? 1.0 : 0.0);
        }
        case 116:
            return std::isfinite(unite) && rangeReel(r, d, norme({b[0] - a[0], b[1] - a[1], b[2] - a[2]}) / unite);
        case 117: return rangeVecteur(r, d, {-a[0], -a[1], -a[2]});
        case 118: return rangeVecteur(r, d, {a[0] * b[0], a[0] * b[1], a[0] * b[2]});
        case 119: {
            const double q = b[0];
            if (!std::isfinite(q) || std::fabs(q) < toleranceNulle) return false;
            return rangeVecteur(r, d, {a[0] / q, a[1] / q, a[2] / q});
        }
        case 120: return rangeVecteur(r, d, {a[0] + b[0], a[1] + b[1], a[2] + b[2]});
        case 121: return rangeVecteur(r, d, {a[0] - b[0], a[1] - b[1], a[2] - b[2]});
        case 122: return rangeVecteur(r, d, {b[0] - a[0], b[1] - a[1], b[2] - a[2]});
        case 134: {
            if (!std::isfinite(unite)) return false;
            // Computed whole before the destination is written: it may be an operand.
            const Tvecteur w = produitVectoriel({a[0], a[1], a[2]}, {b[0], b[1], b[2]});
            return rangeVecteur(r, d, {w.x / unite, w.y / unite, w.z / unite});
        }
        default: return false;
    }
}

int largeur(char forme) { return forme == 'v' ? 3 : forme == 'r' ? 1 : 0; }

}  // namespace

bool chargeProgrammeEspace(commun::TprogrammeCalcul& calcul, const std::uint8_t* octets, std::size_t longueur) {
    return commun::chargeProgramme(calcul, octets, longueur, commun::formatProgrammeEspace);
}

namespace {

// The instruction loop over a loaded program; `appelle(emplacement, erreur,
// resultat, x, y, z)` runs the user function of call slot 1..26.
template <class Appel>
void executeBoucle(commun::TprogrammeCalcul& p, std::uint8_t& erreur, const Appel& appelle) {
    if (erreur != 0) return;
    double* const registres = p.registres.data();
    // One guard for the whole run; the status flags are read once, at the end.
    commun::SuiviFautes suivi;
    int position = p.debut;
    const int fin = p.fin;
    while (position < fin) {
        const u8 code = p.code[static_cast<std::size_t>(position)];
        if (estOperationEspace(code)) {
            // The load checked every register of the instruction.
            if (!opere(registres, code, p.code.data() + position + 1)) break;
            position += 2 + operandesDe(code);
            continue;
        }
        if (code >= commun::premierCodeAppel && code <= commun::dernierCodeAppel) {
            // Destination, argument count k (1..3), then the k argument
            // registers, all checked at load; missing arguments are 0.
            const u8* o = p.code.data() + position + 1;
            const int nombre = o[1];
            double arguments[3] = {0, 0, 0};
            for (int i = 0; i < nombre; ++i) arguments[i] = registres[o[2 + i]];
            p.codeOperation = code;
            p.nombreArgumentsAppel = static_cast<u8>(nombre);
            std::uint8_t echec = 0;
            double resultat = 0;
            {
                // The callee answers for its own arithmetic through its flag:
                // what it leaves in the status flags is not this run's fault.
                commun::SuiviFautes appel;
                appelle(code - 200, echec, resultat, arguments[0], arguments[1], arguments[2]);
            }
            if (echec != 0 || !std::isfinite(resultat)) break;
            registres[o[0]] = resultat;
            position += 3 + nombre;
            continue;
        }
        const int suivante = commun::pasMachineCalcul(p, position);
        if (suivante == 0 || suivante == position) break;
        position = suivante;
    }
    p.position = static_cast<u8>(position);
    if (position < fin || suivi.fautesFinales()) erreur = 1;
}

}  // namespace

void executeProgramme(TprogrammeEspace& programme, std::uint8_t& erreur) {
    const TfigureVolfig* figure = programme.figure;
    const commun::TprogrammeCalcul& calcul = programme.calcul;
    executeBoucle(programme.calcul, erreur,
                  [figure, &calcul](int emplacement, std::uint8_t& echec, double& resultat, double x, double y,
                                    double z) {
                      if (figure == nullptr) {
                          echec = 1;
                          return;
                      }
                      appelleFonctionUtilisateur(*figure, commun::objetAppele(calcul, emplacement), echec, resultat,
                                                 x, y, z);
                  });
}

void executeProgrammeFonction(TfonctionNumerique& fonction, std::uint8_t& erreur) {
    executeBoucle(fonction.calcul, erreur,
                  [&fonction](int emplacement, std::uint8_t& echec, double& resultat, double x, double y, double z) {
                      evalueFonction(fonction.appelees[static_cast<std::size_t>(emplacement - 1)], echec, resultat,
                                     x, y, z);
                  });
}

void operationEspace(commun::TprogrammeCalcul& calcul, std::uint8_t& erreur) {
    if (erreur != 0) return;
    const u8 code = calcul.codeOperation;
    if (!estOperationEspace(code)) {
        commun::executeInstructionScalaire(calcul, erreur);
        return;
    }
    const int premier = calcul.position;
    const int operandes = operandesDe(code);
    if (premier < 1 || premier + operandes > calcul.fin) {
        erreur = 1;
        return;
    }
    const u8* o = calcul.code.data() + premier;
    const Tforme forme = formeDe(code);
    const auto admis = [](int registre, char f) { return registre + largeur(f) - 1 <= commun::dernierRegistre; };
    if (!admis(o[0], forme.resultat) || !admis(o[1], forme.a) || (operandes == 2 && !admis(o[2], forme.b))) {
        erreur = 1;
        return;
    }
    commun::SuiviFautes suivi;
    if (!opere(calcul.registres.data(), code, o) || suivi.fautesFinales()) erreur = 1;
}

}  // namespace volfig
