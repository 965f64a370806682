#include "flatfig/modele/FXetatMenus.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>

#include "flatfig/modele/FXarbreMenus.h"
#include "flatfig/modele/FXstyleObjet.h"

namespace flatfig {

namespace {

TensembleCommandes ensemble(std::initializer_list<int> codes) {
    TensembleCommandes s;
    for (int c : codes) s.set(static_cast<std::size_t>(c));
    return s;
}

void marque(TensembleCommandes& s, int code, bool oui) { s.set(static_cast<std::size_t>(code), oui); }

bool repereVisible(const TfigureFlatfig& f) { return objetVisible(f.objets[objetRepere].style); }
bool enModeTrace(const TfigureFlatfig& f) { return f.modeTrace || f.modeTraceALaDemande; }
bool historique(const TfigureFlatfig& f) { return f.fenetre.etat.modeHistorique; }

void ecritEnsemble(std::uint8_t* destination, const TensembleCommandes& s) {
    const auto octets = octetsEnsembleCommandes(s);
    std::memcpy(destination, octets.data(), octets.size());
}

void ecritMot(std::uint8_t* destination, std::uint32_t valeur) {
    const std::uint8_t octets[4] = {static_cast<std::uint8_t>(valeur), static_cast<std::uint8_t>(valeur >> 8),
                                    static_cast<std::uint8_t>(valeur >> 16), static_cast<std::uint8_t>(valeur >> 24)};
    std::memcpy(destination, octets, sizeof octets);
}

// Both records: the trace mode takes 83 away, the trace on demand 82.
void retireModesTrace(const TfigureFlatfig& f, TensembleCommandes& permises) {
    if (f.modeTrace) permises.reset(83);
    if (f.modeTraceALaDemande) permises.reset(82);
}

}  // namespace

std::array<std::uint8_t, 32> octetsEnsembleCommandes(const TensembleCommandes& s) {
    std::array<std::uint8_t, 32> octets{};
    for (std::size_t n = 0; n < s.size(); ++n)
        if (s.test(n)) octets[n / 8] = static_cast<std::uint8_t>(octets[n / 8] | (1u << (n % 8)));
    return octets;
}

TetatMenus etatMenusFigure(const TfigureFlatfig& f) {
    TetatMenus e;
    if (enModeTrace(f) || historique(f)) {
        e.grisees = ensemble({81, 84, 98, 106, 107, 108, 109, 110, 111, 114, 116, 118, 120, 122, 179, 232, 235});
        for (int c = 86; c <= 95; ++c) marque(e.grisees, c, true);
    }
    if (f.modeTrace) {
        marque(e.cochees, 82, true);
        marque(e.grisees, 83, true);
    }
    if (f.modeTraceALaDemande) {
        marque(e.cochees, 83, true);
        marque(e.grisees, 82, true);
    }
    if (historique(f)) {
        e.grisees |= ensemble({82, 83, 254});
        marque(e.grisees, 94, false);
        marque(e.grisees, 235, false);
    }
    marque(e.cochees, 99, f.fenetre.horlogeActive);
    marque(e.cochees, 94, historique(f));
    marque(e.cochees, 112, f.importationActive);
    marque(e.cochees, 121, f.fenetre.etat.imageLimiteeDoubleCadre);
    marque(e.cochees, 178, repereVisible(f));
    marque(e.cochees, 117, f.traitsEpais);
    marque(e.cochees, 80, f.nomsPointsAffiches);
    return e;
}

void remplitEtatMenusHote(const TfigureFlatfig& f, TetatMenusHote& record) {
    const TensembleCommandes creer = ensembleDuSousMenu(232), divers = ensembleDuSousMenu(235);
    TensembleCommandes permises = f.commandesAutorisees;
    if (enModeTrace(f)) permises &= ~(ensemble({84, 86, 87, 93, 106, 118, 120, 122, 179}) | creer | divers);
    if (historique(f))
        permises = ensemble({94}) | (permises & ~(ensemble({84, 93, 106, 118, 120, 122}) | creer | divers));
    retireModesTrace(f, permises);

    TensembleCommandes cochees;
    marque(cochees, 178, repereVisible(f));
    marque(cochees, 82, f.modeTrace);
    marque(cochees, 83, f.modeTraceALaDemande);
    marque(cochees, 94, historique(f));
    marque(cochees, 99, f.fenetre.horlogeActive);
    marque(cochees, 112, f.importationActive);
    marque(cochees, 121, f.fenetre.etat.imageLimiteeDoubleCadre);
    marque(cochees, 117, f.traitsEpais);
    marque(cochees, 80, f.nomsPointsAffiches);

    record[0] = enModeTrace(f) ? 1 : 0;
    record[1] = historique(f) ? 1 : 0;
    ecritEnsemble(&record[2], permises);
    ecritEnsemble(&record[34], cochees);
    const std::vector<TprototypeMenu> prototypes = prototypesDuMenu(f);
    const std::size_t k = std::min(prototypes.size(), nombreMaxPrototypesHote);
    record[66] = static_cast<std::uint8_t>(k);
    for (std::size_t i = 1; i <= k; ++i) {
        const TprototypeMenu& p = prototypes[i - 1];
        const std::size_t longueur = std::min(p.titre.size(), longueurTitrePrototypeHote);
        std::uint8_t* titre = &record[16 + 51 * i];
        titre[0] = static_cast<std::uint8_t>(longueur);
        std::memcpy(titre + 1, p.titre.data(), longueur);
        ecritMot(&record[828 + 4 * i], static_cast<std::uint32_t>(premiereCommandePrototype + p.numero));
    }
    ecritMot(&record[892], static_cast<std::uint32_t>(premiereCommandePrototype));
}

void remplitEtatBoutonsHote(const TfigureFlatfig& f, TetatBoutonsHote& record) {
    TensembleCommandes permises = f.commandesAutorisees;
    if (enModeTrace(f)) permises &= ~ensemble({81, 86, 87, 88, 91});
    if (historique(f)) permises &= ~ensemble({81, 82, 83, 88, 91});
    retireModesTrace(f, permises);

    TensembleCommandes cochees;
    marque(cochees, 178, repereVisible(f));
    marque(cochees, 82, f.modeTrace);
    marque(cochees, 83, f.modeTraceALaDemande);
    marque(cochees, 121, f.fenetre.etat.imageLimiteeDoubleCadre);
    marque(cochees, 117, f.traitsEpais);
    marque(cochees, 99, f.fenetre.horlogeActive);

    record[0] = enModeTrace(f) ? 1 : 0;
    ecritEnsemble(&record[1], permises);
    ecritEnsemble(&record[33], cochees);
}

}  // namespace flatfig
