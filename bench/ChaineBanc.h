// What the timing programs of the chained figures (bench/chaine-242.k2f,
// bench/chaine-250.k3f) share: the figure text varied (its point names
// shown, lines added), and the measure of a figure changed step by step by
// a sentence, as a host changes it, against the same frame painted by hand.
//
// The measure prints: the step split at the back-buffer paint (the sentence
// run and the recompute before it, the paint, what follows it), the host's
// copy and the messages the step left; the back-buffer paint asked for
// alone; the same frame painted by hand from the drawing calls of one paint
// (bench/PeintureMain.h), with the ratios of the library's paint to it and
// the pixels that differ; where the paint's time goes, per kind of platform
// call and the library's own work beside them; the platform calls of a step
// and of a paint with the redundant state calls. Medians (and 90th
// percentiles) in milliseconds. The timed runs count the calls without
// checking them (bench/CompteurGdi.h).
#pragma once

#include <windows.h>

#include "bench/BancHote.h"
#include "bench/CompteurGdi.h"
#include "bench/Echantillonneur.h"
#include "bench/GlissementBanc.h"
#include "bench/PeintureMain.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace banc {

// The line "Noms des points non affichés" of a figure text, after which the
// figure shows no point name.
inline constexpr char ligneSansNoms[] = "Noms des points non affich\xE9s\r\n";

// The text without its line ligne (the whole line, its end included).
inline std::string sansLigne(std::string texte, const std::string& ligne) {
    const std::size_t i = texte.find(ligne);
    if (i != std::string::npos) texte.erase(i, ligne.size());
    return texte;
}

// The text with lignes put before the first of its lines that begins with
// debut (at its end when there is none).
inline std::string avecLignes(std::string texte, const std::string& debut, const std::string& lignes) {
    std::size_t i = texte.find("\r\n" + debut);
    i = i == std::string::npos ? texte.size() : i + 2;
    texte.insert(i, lignes);
    return texte;
}

// bench/chaine-250.k3f's chain with six solids hung on it, so that they move
// with its free point: two regular prisms and two regular pyramids about
// its lines (M2N2), (M5N5), (M8N8) and (M11N11), two cylinders about its
// segments [M3N3] and [M9N9]; each drawn dessin ("opaque"), or as by
// default when null. A figure holds 255 objects and the chain nearly fills
// it: the six take the places of its five tetrahedra and of its three
// readings of R15's coordinates (the solids' table is full too).
inline std::string chaine250AvecSolides(std::string texte, const char* dessin) {
    for (std::size_t i = 0; (i = texte.find("\r\n", i)) != std::string::npos;) {
        const std::size_t debut = i + 2, fin = texte.find("\r\n", debut);
        const std::string ligne = texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
        const bool tetraedre = ligne.size() > 2 && ligne[0] == 'K' && ligne.find(" poly\xE8" "dre convexe") != std::string::npos;
        const bool lecture = ligne.rfind("xR15 ", 0) == 0 || ligne.rfind("yR15 ", 0) == 0 || ligne.rfind("zR15 ", 0) == 0;
        if ((tetraedre || lecture) && fin != std::string::npos) texte.erase(i, fin - i);
        else i = debut;
    }
    std::string t;
    const auto solide = [&](const std::string& nom, const std::string& definition) {
        t += nom + " " + definition + " (unit\xE9 de longueur Uxyz)\r\n";
        if (dessin != nullptr) t += "Dessin de " + nom + ": " + dessin + "\r\n";
    };
    solide("Pr1", "prisme r\xE9gulier d'axe (M2N2), hauteur 1, base de sommet Q2 \xE0 5 c\xF4t\xE9s");
    solide("Pr2", "prisme r\xE9gulier d'axe (M8N8), hauteur 1, base de sommet Q8 \xE0 6 c\xF4t\xE9s");
    solide("Py1", "pyramide r\xE9guli\xE8re d'axe (M5N5), hauteur 1.5, base de sommet Q5 \xE0 4 c\xF4t\xE9s");
    solide("Py2", "pyramide r\xE9guli\xE8re d'axe (M11N11), hauteur 1.5, base de sommet Q11 \xE0 3 c\xF4t\xE9s");
    solide("Cy1", "cylindre de rayon 0.5 et d'axe le segment [M3N3]");
    solide("Cy2", "cylindre de rayon 0.5 et d'axe le segment [M9N9]");
    return avecLignes(texte, "Noms des points", t);
}

// pas(i) makes step i of the figure's change, copie() copies the back buffer
// as the host's WM_PAINT would, into tampon (largeur x hauteur);
// peintSeul() repaints the back buffer from the records as they stand.
// objets: the figure's object count, for the cost per object; nombrePas
// steps, and half as many paints of each kind. With BANC_BMP set to a
// folder, the library's frame and the one by hand are written there as
// nomBmp-moteur.bmp and nomBmp-main.bmp. With BANC_PROFIL set to a folder
// and the painting library given, 2,000 more paints are sampled
// (bench/Echantillonneur.h) into nomBmp-profil.txt there, then 2,000 more
// steps into nomBmp-pas-profil.txt.
template <class Pas, class Copie, class PeintSeul>
void mesureChaine(int nombrePas, int objets, Pas pas, Copie copie, PeintSeul peintSeul, HDC tampon, int largeur,
                  int hauteur, const char* nomBmp, HMODULE bibliotheque = nullptr) {
    gdi::Etat& e = gdi::etat();
    e.detail = false;
    const Glissement g = mesurePas(nombrePas, pas, copie);
    imprimeGlissement(g, false, nombrePas, "step (sentence, recompute, paint):",
                      "  sentence and recompute (before the paint):");

    // The export's whole call, and in it the back-buffer paint (the span the
    // counted calls mark).
    std::vector<double> seule, peinture;
    const int peintures = std::max(20, nombrePas / 2);
    for (int i = 0; i < peintures; ++i) {
        gdi::zero();
        const auto t0 = Horloge::now();
        peintSeul();
        seule.push_back(ms(t0, Horloge::now()));
        if (e.contexteVu) peinture.push_back(ms(e.premierContexte, e.dernierContexteDetruit));
        traiteMessagesLaisses();
    }
    imprime("repaint asked for alone (the whole call):", seule);
    if (!peinture.empty()) imprime("  its back-buffer paint:", peinture);
    else peinture = seule;

    // The frame by hand, from the calls of one paint.
    gdi::Trace trace;
    e.trace = &trace;
    peintSeul();
    e.trace = nullptr;
    const PeintureMain main(trace);
    const ContexteMemoire dcMain(largeur, hauteur, true);
    std::vector<double> parMain;
    for (int i = 0; i < peintures; ++i) {
        const auto t0 = Horloge::now();
        main.peint(dcMain.dc());
        parMain.push_back(ms(t0, Horloge::now()));
    }
    char titre[80];
    std::snprintf(titre, sizeof titre, "the same frame by hand (%d calls):", main.appels());
    imprime(titre, parMain);
    std::printf("%-44s %.2f\n", "  back-buffer paint alone / by hand:", mediane(peinture) / mediane(parMain));
    if (!g.peinture.empty())
        std::printf("%-44s %.2f\n", "  step's paint / by hand:", mediane(g.peinture) / mediane(parMain));
    copie();
    std::printf("%-44s %ld of %d\n", "  pixels that differ from the library's:",
                pixelsDifferents(tampon, dcMain.dc(), largeur, hauteur), largeur * hauteur);
    if (const char* dossier = std::getenv("BANC_BMP")) {
        ecritBmp(tampon, largeur, hauteur, std::string(dossier) + "/" + nomBmp + "-moteur.bmp");
        ecritBmp(dcMain.dc(), largeur, hauteur, std::string(dossier) + "/" + nomBmp + "-main.bmp");
    }

    // Where the paint's time goes: in each kind of platform call, and in the
    // library's own code (the paint less its calls; the timing of the calls
    // adds about two clock reads a call to both).
    e.chronometre = true;
    gdi::Comptes profil;
    std::vector<double> totaux;
    const int profils = peintures;
    for (int i = 0; i < profils; ++i) {
        gdi::zero();
        const auto t0 = Horloge::now();
        peintSeul();
        totaux.push_back(ms(t0, Horloge::now()));
        ajoute(profil, e.comptes);
        traiteMessagesLaisses();
    }
    e.chronometre = false;
    double somme = 0;
    for (double t : totaux) somme += t;
    const double dansAppels = profil.totalMs() / profils, propre = somme / profils - dansAppels;
    imprimeTempsAppels("the paint alone, timed call by call", profil, profils);
    std::printf("%-44s mean %.3f ms, in platform calls %.3f ms, the library's own code %.3f ms (%.2f us an object)\n",
                "  the paint timed call by call:", somme / profils, dansAppels, propre, propre * 1000 / objets);
    // A clock read, to take the timing's own cost out: about one read of
    // each call falls in the call's time and one outside it.
    const auto l0 = Horloge::now();
    for (int i = 0; i < 10000; ++i) (void)Horloge::now();
    const double lecture = ms(l0, Horloge::now()) / 10001;
    const double lectures = lecture * static_cast<double>(profil.total()) / profils;
    std::printf("%-44s %.3f us; less one a call, in platform calls %.3f ms, the library's own code %.3f ms (%.2f us an "
                "object)\n",
                "  a clock read:", lecture * 1000, dansAppels - lectures, propre - lectures,
                (propre - lectures) * 1000 / objets);

    if (const char* dossier = std::getenv("BANC_PROFIL"); dossier != nullptr && bibliotheque != nullptr) {
        Echantillonneur echantillons(bibliotheque);
        for (int i = 0; i < 2000; ++i) peintSeul();
        std::printf("%-44s %zu samples\n", "  the paint alone sampled:",
                    echantillons.ecrit(std::string(dossier) + "/" + nomBmp + "-profil.txt"));
        traiteMessagesLaisses();
        Echantillonneur echantillonsPas(bibliotheque);
        for (int i = 0; i < 2000; ++i) {
            pas(i);
            traiteMessagesLaisses();
        }
        std::printf("%-44s %zu samples\n", "  the steps sampled:",
                    echantillonsPas.ecrit(std::string(dossier) + "/" + nomBmp + "-pas-profil.txt"));
    }

    e.detail = true;
    gdi::Comptes appelsPas, appelsPeinture;
    constexpr int comptes = 20;
    for (int i = 0; i < comptes; ++i) {
        gdi::zero();
        pas(nombrePas + i);
        ajoute(appelsPas, e.comptes);
        copie();
        traiteMessagesLaisses();
        gdi::zero();
        peintSeul();
        ajoute(appelsPeinture, e.comptes);
    }
    imprimeAppels("per step", appelsPas, comptes);
    imprimeAppels("per paint alone", appelsPeinture, comptes);
}

}  // namespace banc
