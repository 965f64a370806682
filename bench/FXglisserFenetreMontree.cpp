// What a shown host window adds to a step of FXglisser_bench's chain (the
// 242-object chain of bench/chaine-242.k2f in a 700 x 500 host window): the
// step with its host window hidden and shown (the shown window's paint
// handler copying the figure into it) beside a hand-written twin making the
// same refresh, in one run: what the shown window adds to the step, against
// what the platform's refresh alone takes; and the same step timed as a host
// times it (the export's call alone), each kind in blocks of its own.
#include "bench/FXglisserBanc.h"
#include "bench/ChaineBanc.h"
#include "bench/ChainesBanc.h"
#include "bench/CompteurGdi.h"
#include "bench/Echantillonneur.h"
#include "bench/GlissementBanc.h"
#include "bench/MinuteurPlateforme.h"
#include "bench/PeintureMain.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace banc::glisser {

namespace {

// What the paint handler of the shown host window of compareFenetreMontree
// copies into the window: nothing, the library's figure (as a host's paint
// handler does, FXRepeintFigure) or the twin's frame.
struct PeintureHote {
    decltype(&FXRepeintFigure) repeint = nullptr;
    std::int16_t figure = 0;
    HDC jumeau = nullptr;
    int largeur = 0, hauteur = 0;
    double copieMs = 0;  // the last copy's time, in the paint handler
};
PeintureHote peintureHote;

// What the paint handler copies from now on: the figure through repeint,
// else the twin's frame, else nothing.
void copieDansLaPeinture(decltype(&FXRepeintFigure) repeint, std::int16_t figure, HDC jumeau, int largeur, int hauteur) {
    peintureHote = {};
    peintureHote.repeint = repeint;
    peintureHote.figure = figure;
    peintureHote.jumeau = jumeau;
    peintureHote.largeur = largeur;
    peintureHote.hauteur = hauteur;
}

// The whole client area invalidated without erasing, then updated.
void rafraichitFenetre(HWND fenetre) {
    InvalidateRect(fenetre, nullptr, FALSE);
    UpdateWindow(fenetre);
}

// The twin of a figure: the calls of one paint of it (metAJour), made again
// by hand.
template <class MetAJour>
banc::PeintureMain jumeauDe(MetAJour metAJour, std::int16_t figure) {
    banc::gdi::Trace trace;
    banc::gdi::etat().trace = &trace;
    metAJour(figure);
    banc::gdi::etat().trace = nullptr;
    return banc::PeintureMain(trace);
}

LRESULT CALLBACK procedureHote(HWND fenetre, UINT message, WPARAM w, LPARAM l) {
    if (message != WM_PAINT) return DefWindowProcA(fenetre, message, w, l);
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(fenetre, &ps);
    PeintureHote& p = peintureHote;
    const auto t0 = Horloge::now();
    if (p.repeint != nullptr) p.repeint(p.figure, dc);
    else if (p.jumeau != nullptr) BitBlt(dc, 0, 0, p.largeur, p.hauteur, p.jumeau, 0, 0, SRCCOPY);
    p.copieMs = ms(t0, Horloge::now());
    EndPaint(fenetre, &ps);
    return 0;
}

// The chain in two host windows of largeur x hauteur, created by the
// library's export: a hidden one without paint handler, and a shown one whose
// paint handler is procedureHote. Both figures and windows go with it.
template <class Detruit>
struct ChaineCacheeEtMontree {
    template <class Cree>
    ChaineCacheeEtMontree(const char* texte, int largeur, int hauteur, Cree cree, Detruit d) : detruit(d) {
        WNDCLASSA classe{};
        classe.lpfnWndProc = procedureHote;
        classe.hInstance = GetModuleHandleA(nullptr);
        classe.lpszClassName = "BancChainePeinte";
        RegisterClassA(&classe);
        RECT r{0, 0, largeur, hauteur};
        AdjustWindowRect(&r, WS_OVERLAPPEDWINDOW, FALSE);
        montree = CreateWindowA(classe.lpszClassName, "banc", WS_OVERLAPPEDWINDOW, 0, 0, r.right - r.left,
                                r.bottom - r.top, nullptr, nullptr, classe.hInstance, nullptr);
        cachee = banc::fenetreHote("BancChaineCachee", largeur, hauteur);
        ShowWindow(montree, SW_SHOWNOACTIVATE);
        traiteMessagesLaisses();
        c = cree(cachee, nullptr, texte, "");
        m = cree(montree, nullptr, texte, "");
        if (!pretes()) std::printf("the chain was refused\n");
        traiteMessagesLaisses();
    }
    ~ChaineCacheeEtMontree() {
        if (c != 0) detruit(c);
        if (m != 0) detruit(m);
        traiteMessagesLaisses();
        DestroyWindow(cachee);
        DestroyWindow(montree);
    }
    ChaineCacheeEtMontree(const ChaineCacheeEtMontree&) = delete;
    ChaineCacheeEtMontree& operator=(const ChaineCacheeEtMontree&) = delete;
    bool pretes() const { return c != 0 && m != 0; }

    Detruit detruit;
    HWND cachee = nullptr, montree = nullptr;
    std::int16_t c = 0, m = 0;
};

}  // namespace

// The chain's step with its host window shown beside the same step with it
// hidden, and beside a hand-written twin making the same refresh, all in one
// run. Each round, in turn (the order turned round from one round to the
// next): a step of the chain in a hidden host window, the host copying the
// back buffer into memory as a hidden host's copy would; a step in a shown
// host window, whose paint handler copies the figure into the window
// (FXRepeintFigure); the twin's frame (the chain's frame painted by hand into
// a DIB section) copied into memory, and the same frame with the refresh of
// the shown window (its whole client area invalidated without erasing, then
// updated: the paint handler copies the frame into the window); and that
// refresh with a paint handler that copies nothing. Each measure takes the
// messages left after it (where the platform sends what was drawn into the
// window to the display). Medians and ranges in milliseconds.
void compareFenetreMontree(const Exports& x) {
    const char* const texte = banc::chaine242;
    const int rounds = pas;
    constexpr int largeur = 700, hauteur = 500;
    const ChaineCacheeEtMontree chaines(texte, largeur, hauteur, x.cree, x.detruit);
    if (!chaines.pretes()) return;
    const HWND montree = chaines.montree;
    const std::int16_t c = chaines.c, m = chaines.m;
    const banc::ContexteMemoire copieCachee(largeur, hauteur), copieMontree(largeur, hauteur), copieMain(largeur, hauteur);
    const banc::PeintureMain main = jumeauDe(x.metAJour, c);
    const banc::ContexteMemoire tamponMain(largeur, hauteur, true);
    const auto rafraichit = [montree] { rafraichitFenetre(montree); };
    // Each measure whole, and the messages left after it.
    std::array<std::vector<double>, 5> mesures, messages;
    const std::array<const char*, 5> noms = {"library, host window hidden:", "library, host window shown:",
                                             "twin, no refresh:", "twin, with the refresh:",
                                             "the refresh alone (empty paint):"};
    const auto mesure = [&](int k, const std::string& phrase) {
        copieDansLaPeinture(k == 1 ? x.repeintHote : nullptr, m, k == 3 ? tamponMain.dc() : nullptr, largeur, hauteur);
        const auto t0 = Horloge::now();
        switch (k) {
            case 0:
                x.executeLigne(c, phrase.c_str());
                x.repeint(c, copieCachee.dc());
                break;
            case 1: x.executeLigne(m, phrase.c_str()); break;
            case 2:
                main.peint(tamponMain.dc());
                BitBlt(copieMain.dc(), 0, 0, largeur, hauteur, tamponMain.dc(), 0, 0, SRCCOPY);
                break;
            case 3:
                main.peint(tamponMain.dc());
                rafraichit();
                break;
            default: rafraichit(); break;
        }
        const auto t1 = Horloge::now();
        traiteMessagesLaisses();
        const auto t2 = Horloge::now();
        mesures[static_cast<std::size_t>(k)].push_back(ms(t0, t2));
        messages[static_cast<std::size_t>(k)].push_back(ms(t1, t2));
    };
    banc::gdi::etat().detail = false;
    for (int i = 0; i < rounds; ++i) {
        const std::string phrase = phraseChaine(i);
        for (int j = 0; j < 5; ++j) mesure((i + j) % 5, phrase);
    }
    peintureHote = {};
    std::printf("-- the 242-object chain's step, host window hidden and shown, and its twin, %d x %d, %d rounds\n",
                largeur, hauteur, rounds);
    const auto quantile = [](std::vector<double> v, double q) {
        std::sort(v.begin(), v.end());
        return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
    };
    for (std::size_t k = 0; k < mesures.size(); ++k)
        std::printf("%-34s median %.3f ms (10%% %.3f, 90%% %.3f), the messages left %.3f ms\n", noms[k],
                    mediane(mesures[k]), quantile(mesures[k], 0.1), quantile(mesures[k], 0.9), mediane(messages[k]));
    const double ajout = mediane(mesures[1]) - mediane(mesures[0]), ajoutJumeau = mediane(mesures[3]) - mediane(mesures[2]);
    const double tour = mediane(mesures[4]);
    std::printf("%-44s library %.3f ms, twin %.3f ms\n", "what the shown window adds to the step:", ajout, ajoutJumeau);
    std::printf("%-44s library %.3f ms, twin %.3f ms\n", "  of which in the messages left after it:",
                mediane(messages[1]) - mediane(messages[0]), mediane(messages[3]) - mediane(messages[2]));
    std::printf("%-44s library %.3f ms, twin %.3f ms; aim 0.2 ms: %s\n", "  beyond the refresh alone:", ajout - tour,
                ajoutJumeau - tour, ajout - tour <= 0.2 ? "met" : "not met");
    // The window's pixels, the shown figure painted into it once more,
    // against the hidden figure's copy (both at the same step).
    // The drawing is a pixel narrower and lower than the host's client area:
    // the last column and row are the hidden copy's.
    peintureHote.repeint = x.repeintHote;
    peintureHote.figure = m;
    rafraichit();
    peintureHote = {};
    BitBlt(copieMontree.dc(), 0, 0, largeur, hauteur, copieCachee.dc(), 0, 0, SRCCOPY);
    {
        const HDC fenetre = GetDC(montree);
        BitBlt(copieMontree.dc(), 0, 0, largeur - 1, hauteur - 1, fenetre, 0, 0, SRCCOPY);
        ReleaseDC(montree, fenetre);
    }
    std::printf("%-44s %ld of %d\n", "  pixels that differ, shown window and hidden:",
                banc::pixelsDifferents(copieCachee.dc(), copieMontree.dc(), largeur, hauteur), largeur * hauteur);
}

// The chain's step on the path a host takes, timed as the host times it:
// FXExecuteLigneFigEtRedessine alone (the messages it leaves are handled
// after it and timed apart), the host window hidden, then shown with a paint
// handler that copies the figure into it (FXRepeintFigure; the copy timed in
// the handler). Beside it, in the same run: the platform's round (the whole
// client area invalidated without erasing, then updated) with an empty paint
// and with a paint copying a frame of the same size, and the twin's step
// (the chain's frame painted by hand into a DIB section, then that round;
// and that frame alone).
// Each kind runs in blocks of steps of its own, so that what a shown window
// costs the platform after a paint (the drawn pixels sent to the display)
// falls in the kind that drew them; the blocks go in turn, the order turned
// round from one turn to the next. Medians and ranges in milliseconds. Then,
// with appelsPlateforme, the window-system calls of a hidden and a shown step.
void compareCheminHote(const Exports& x, bool appelsPlateforme) {
    const char* const texte = banc::chaine242;
    const int tours = 10, parBloc = 40;
    constexpr int largeur = 700, hauteur = 500;
    const ChaineCacheeEtMontree chaines(texte, largeur, hauteur, x.cree, x.detruit);
    if (!chaines.pretes()) return;
    const HWND montree = chaines.montree;
    const std::int16_t c = chaines.c, m = chaines.m;
    copieDansLaPeinture(x.repeintHote, m, nullptr, largeur, hauteur);
    rafraichitFenetre(montree);
    traiteMessagesLaisses();
    const banc::PeintureMain main = jumeauDe(x.metAJour, c);
    const banc::ContexteMemoire tamponMain(largeur, hauteur, true);
    main.peint(tamponMain.dc());
    const auto rafraichit = [montree] { rafraichitFenetre(montree); };
    constexpr int sortes = 6;
    const std::array<const char*, sortes> noms = {"library, host window hidden:", "library, host window shown:",
                                                  "the round, empty paint:", "the round, a frame copied:",
                                                  "twin, frame by hand and the round:", "twin, frame by hand alone:"};
    std::array<std::vector<double>, sortes> appels, messages, copies;
    const auto pas = [&](int k, int i) {
        copieDansLaPeinture(k == 1 ? x.repeintHote : nullptr, m, k == 3 || k == 4 ? tamponMain.dc() : nullptr, largeur,
                            hauteur);
        const PeintureHote& p = peintureHote;
        const std::string phrase = phraseChaine(i);
        const auto t0 = Horloge::now();
        switch (k) {
            case 0: x.executeLigne(c, phrase.c_str()); break;
            case 1: x.executeLigne(m, phrase.c_str()); break;
            case 4: main.peint(tamponMain.dc()); rafraichit(); break;
            case 5: main.peint(tamponMain.dc()); break;
            default: rafraichit(); break;
        }
        const auto t1 = Horloge::now();
        traiteMessagesLaisses();
        const auto t2 = Horloge::now();
        const auto kk = static_cast<std::size_t>(k);
        appels[kk].push_back(ms(t0, t1));
        messages[kk].push_back(ms(t1, t2));
        if (k == 1 || k == 3 || k == 4) copies[kk].push_back(p.copieMs);
    };
    banc::gdi::etat().detail = false;
    for (int t = 0; t < tours; ++t)
        for (int j = 0; j < sortes; ++j) {
            const int k = (t + j) % sortes;
            for (int i = 0; i < parBloc; ++i) pas(k, t * parBloc + i);
        }
    // With BANC_PROFIL set to a folder, 1,000 more steps of each library
    // kind sampled (bench/Echantillonneur.h) into chemin-hote-cachee-profil.txt
    // and chemin-hote-montree-profil.txt there (after the steps measured).
    if (const char* dossier = std::getenv("BANC_PROFIL"); dossier != nullptr && x.dll != nullptr) {
        const std::size_t mesures = appels[0].size();
        for (const auto& [k, nom] : {std::pair{0, "cachee"}, std::pair{1, "montree"}}) {
            banc::Echantillonneur echantillons(x.dll);
            for (int i = 0; i < 1000; ++i) pas(k, i);
            std::printf("the host's path sampled, %s: %zu samples\n", nom,
                        echantillons.ecrit(std::string(dossier) + "/chemin-hote-" + nom + "-profil.txt"));
        }
        for (auto* v : {&appels, &messages, &copies})
            for (auto& mesure : *v)
                if (mesure.size() > mesures) mesure.resize(mesures);
    }
    peintureHote = {};
    const auto quantile = [](std::vector<double> v, double q) {
        std::sort(v.begin(), v.end());
        return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
    };
    std::printf("-- the 242-object chain's step on a host's path, %d x %d, %d turns of blocks of %d steps\n", largeur,
                hauteur, tours, parBloc);
    for (int k = 0; k < sortes; ++k) {
        const auto kk = static_cast<std::size_t>(k);
        std::printf("%-36s the call: median %.3f ms (10%% %.3f, 90%% %.3f); the messages left %.3f ms", noms[kk],
                    mediane(appels[kk]), quantile(appels[kk], 0.1), quantile(appels[kk], 0.9), mediane(messages[kk]));
        if (!copies[kk].empty()) std::printf("; the copy in the paint %.3f ms", mediane(copies[kk]));
        std::printf("\n");
    }
    const double cache = mediane(appels[0]), montre = mediane(appels[1]), tour = mediane(appels[2]);
    const double copie = mediane(copies[1]);
    std::printf("%-44s %.3f ms\n", "  shown less hidden:", montre - cache);
    std::printf("%-44s %.3f ms\n", "  less the round and the copy:", montre - cache - tour - copie);
    std::printf("%-44s %.3f ms; aim 0.2 ms: %s\n", "  shown beyond the hidden step and the round:", montre - cache - tour,
                montre - cache - tour <= 0.2 ? "met" : "not met");
    std::printf("%-44s %.3f ms\n", "  the round's copy beyond the empty round:", mediane(appels[3]) - tour);
    const double ajoutJumeau = mediane(appels[4]) - mediane(appels[5]);
    std::printf("%-44s library %.3f ms, twin %.3f ms\n", "what the shown window adds to the step:", montre - cache,
                ajoutJumeau);
    std::printf("%-44s library %.3f ms, twin %.3f ms\n", "  beyond the round with a frame copied:",
                montre - cache - mediane(appels[3]), ajoutJumeau - mediane(appels[3]));
    // The window-system calls the library makes in a step, hidden and shown
    // (bench/MinuteurPlateforme.h: the import table patched, so only when no
    // later section patches it again). A call that sends the paint (the
    // update) holds the host's paint handler and the copy in its time.
    if (!appelsPlateforme || banc::plateforme::installe(x.dll) <= 0) return;
    for (const int k : {0, 1}) {
        std::vector<banc::plateforme::Comptes> comptes;
        std::vector<double> totaux;
        for (int i = 0; i < 200; ++i) {
            banc::plateforme::zero();
            pas(k, i);
            totaux.push_back(appels[static_cast<std::size_t>(k)].back());
            comptes.push_back(banc::plateforme::etat().comptes);
        }
        std::printf("%s: median %.3f ms; its window-system calls:\n", noms[static_cast<std::size_t>(k)], mediane(totaux));
        for (const auto& l : banc::plateforme::parTemps(comptes))
            std::printf("    %-20s %5.1f calls  median %.3f ms\n", l.nom, l.appels, l.medianeMs);
    }
}

}  // namespace banc::glisser
