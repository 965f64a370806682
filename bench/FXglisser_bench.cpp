// One drag step of a free point as a host sees it: a 250-object figure whose
// 60 groups (a fixed point, its segment to A, their midpoint, a circle about
// it through A) all hang on the free point A, in a hidden 600 x 400 host
// window. A is grabbed with a forwarded left press, then moved by forwarded
// mouse moves (traiteMessageFXParNumero): each step recomputes A's
// dependants and redraws the back buffer; the host then copies the back
// buffer as its WM_PAINT would (repeintFigureFXparNumero) and handles what
// the step posted. The move is timed whole: it paints over the layer kept
// from the previous steps, in memory contexts the library keeps, so its
// counted platform calls mark no paint to split it at (the chain's steps
// below are split at the background's fill and the frame). The library's
// platform calls are counted per step, with the
// redundant state calls (bench/CompteurGdi.h). Then the same figure is
// created again and again from its text, as a host creates it. Not a test:
// prints the median and the 90th percentile of each part, in milliseconds
// per step, and of the creation in microseconds per line of text. Between
// the two: the back buffer repainted alone (FXmetAjourFenetre), every
// drawing record rebuilt then repainted (FXRedessineBrutal), and the same
// picture painted by hand with the platform's calls into a bitmap of the
// back buffer's kind, with the ratio of the library's paint to it. With
// BANC_BMP set to a folder, both pictures are written there as BMP files.
// Then the 242-object chain of bench/chaine-242.k2f (lines, perpendiculars,
// circles, points of intersection, midpoints, segments; no point name shown)
// in a 700 x 500 host window, hidden then shown, and the same chain with its
// point names shown: its free point A moved round the unit circle by the
// sentence "Objet libre A, paramètres: x, y" (FXExecuteLigneFigEtRedessine),
// each step against the same frame painted by hand (bench/ChaineBanc.h).
// Then the chain's step with its host window hidden and shown (the shown
// window's paint handler copying the figure into it) beside a hand-written
// twin making the same refresh, in one run: what the shown window adds to
// the step, against what the platform's refresh alone takes; and the same
// step timed as a host times it (the export's call alone), each kind in
// blocks of its own.
// Last, an empty figure and the figure from its text are created again with
// the library's window-system calls timed (bench/MinuteurPlateforme.h): the
// median time of each call in a creation, and what is left, the library's
// own work; and the same for a step of the chain, hidden and shown.
// With BANC_CHAINES set, the chain's sections alone; with BANC_HOTE set, the
// step on a host's path alone.
#include "flatfig/flatfig.h"
#include "bench/BancHote.h"
#include "bench/ChaineBanc.h"
#include "bench/ChainesBanc.h"
#include "bench/CompteurGdi.h"
#include "bench/Echantillonneur.h"
#include "bench/GlissementBanc.h"
#include "bench/MinuteurPlateforme.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

namespace {

using banc::exportation;
using banc::nombre;
using banc::Horloge;
using banc::ms;
using banc::traiteMessagesLaisses;
using banc::mediane;
using banc::imprime;
using banc::imprimeAppels;
using banc::ajoute;
using banc::glisse;
using banc::Glissement;
using banc::imprimeGlissement;

// Groups of four hanging on point c: a fixed point Pi on an ellipse, its
// segment to c, their midpoint Mi, a circle about Mi through c.
std::string groupes(const std::string& c, int nombreGroupes, double angle) {
    std::string t;
    for (int i = 0; i < nombreGroupes; ++i) {
        const std::string n = std::to_string(i);
        const double a = angle * i;
        t += "P" + n + " point de coordonn\xE9" "es (" + nombre(4 * std::cos(a)) + "," + nombre(3 * std::sin(a)) +
             ") dans le rep\xE8re Vovi\r\n";
        t += "s" + n + " segment [" + c + "P" + n + "]\r\n";
        t += "M" + n + " milieu du segment [" + c + "P" + n + "]\r\n";
        t += "c" + n + " cercle de centre M" + n + " passant par " + c + "\r\n";
    }
    return t;
}

// A drag step's paint starts from the layer kept from the previous steps,
// whose memory context the library keeps too: no context is made in a step
// (only in the one that takes the layer), so the calls counted mark no paint
// and the step is timed whole.
Glissement sansCoupe(Glissement g) {
    g.avantPeinture.clear();
    g.peinture.clear();
    g.apresPeinture.clear();
    return g;
}

// A and 60 groups of four: 241 user objects, 249 with the built-in ones.
std::string texteFigure() {
    return "Figure Flatfig\r\nA point libre\r\nObjet libre A, param\xE8tres: 0, 0\r\n" + groupes("A", 60, 0.105);
}

// A figure where 10 of 250 objects hang on the free point A: a fixed point
// O and 57 groups of four that do not, two more fixed points, then A at
// (0.5, -0.3) and the midpoints of A and the first ten fixed points.
std::string texteFigureDixDependants() {
    std::string t = "Figure Flatfig\r\nO point de coordonn\xE9" "es (0,0) dans le rep\xE8re Vovi\r\n" + groupes("O", 57, 0.11);
    t += "Q1 point de coordonn\xE9" "es (-4,3) dans le rep\xE8re Vovi\r\n";
    t += "Q2 point de coordonn\xE9" "es (4,-3) dans le rep\xE8re Vovi\r\n";
    t += "A point libre\r\nObjet libre A, param\xE8tres: 0.5, -0.3\r\n";
    for (int i = 0; i < 10; ++i) t += "N" + std::to_string(i) + " milieu du segment [AP" + std::to_string(i) + "]\r\n";
    return t;
}

// The pixel of world point (x, y) in a w x h drawing, from the view the
// figure text gives back ("Position de Vovi: Xmin: .., Xmax: .., Ymax: ..").
POINT pixelDe(const std::string& texte, int w, int h, double x, double y) {
    double gauche = 0, droite = 0, haut = 0;
    const std::size_t i = texte.find("Position de Vovi: Xmin: ");
    if (i == std::string::npos ||
        std::sscanf(texte.c_str() + i, "Position de Vovi: Xmin: %lf, Xmax: %lf, Ymax: %lf", &gauche, &droite, &haut) != 3)
        return {-1, -1};
    double echelle = 0, ox = 0, oy = 0;
    if (w > h) {
        echelle = h / (droite - gauche);
        oy = haut * echelle;
        ox = w / 2.0 - (gauche + droite) / 2 * echelle;
    } else {
        echelle = w / (droite - gauche);
        ox = -gauche * echelle;
        oy = (haut - (droite - gauche) / 2) * echelle + h / 2.0;
    }
    return {std::lrint(ox + x * echelle), std::lrint(oy - y * echelle)};
}

// Two actions timed one after the other, fois rounds; after each round,
// untimed, the third action and the messages left handled.
template <class A, class B, class C>
std::pair<std::vector<double>, std::vector<double>> deuxTemps(int fois, A premier, B second, C ensuite) {
    std::pair<std::vector<double>, std::vector<double>> temps;
    for (int i = 0; i < fois; ++i) {
        const auto t0 = Horloge::now();
        premier();
        const auto t1 = Horloge::now();
        second();
        const auto t2 = Horloge::now();
        ensuite();
        traiteMessagesLaisses();
        temps.first.push_back(ms(t0, t1));
        temps.second.push_back(ms(t1, t2));
    }
    return temps;
}

// The picture of the figure painted by hand, as a program that knows it
// would: the background; the 60 segments and circles with one pen and the
// hollow brush; the 121 point marks with one wide pen; the names, their
// letters with one font then their indices with a smaller one; the host
// frame. Positions from the figure text (A where the text puts it).
class PeintreMain {
public:
    PeintreMain()
        : trait_(CreatePen(PS_SOLID, 1, RGB(0, 0, 0))), marque_(CreatePen(PS_SOLID, 3, RGB(0, 0, 0))),
          cadre_(CreatePen(PS_SOLID, 1, RGB(0, 255, 255))),
          lettre_(CreateFontA(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial")),
          indice_(CreateFontA(12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial")),
          fond_(CreateSolidBrush(RGB(255, 255, 255))) {}
    ~PeintreMain() {
        for (HGDIOBJ o : {HGDIOBJ(trait_), HGDIOBJ(marque_), HGDIOBJ(cadre_), HGDIOBJ(lettre_), HGDIOBJ(indice_),
                          HGDIOBJ(fond_)})
            DeleteObject(o);
    }
    PeintreMain(const PeintreMain&) = delete;
    PeintreMain& operator=(const PeintreMain&) = delete;

    // The pixels of A, the P's, the M's and the circles' radii, once.
    void place(const std::string& texte, int w, int h) {
        a_ = pixelDe(texte, w, h, 0, 0);
        for (int i = 0; i < 60; ++i) {
            const double ang = 0.105 * i;
            const double px = std::round(4 * std::cos(ang) * 100) / 100, py = std::round(3 * std::sin(ang) * 100) / 100;
            p_[i] = pixelDe(texte, w, h, px, py);
            m_[i] = pixelDe(texte, w, h, px / 2, py / 2);
            r_[i] = static_cast<int>(std::lrint(std::hypot(m_[i].x - a_.x, m_[i].y - a_.y)));
        }
    }

    void peint(HDC dc, int w, int h) const {
        const RECT tout{0, 0, w, h};
        FillRect(dc, &tout, fond_);
        SetBkMode(dc, TRANSPARENT);
        const HGDIOBJ styloAvant = SelectObject(dc, trait_);
        const HGDIOBJ brosseAvant = SelectObject(dc, GetStockObject(HOLLOW_BRUSH));
        for (int i = 0; i < 60; ++i) {
            MoveToEx(dc, a_.x, a_.y, nullptr);
            LineTo(dc, p_[i].x, p_[i].y);
        }
        for (int i = 0; i < 60; ++i) Ellipse(dc, m_[i].x - r_[i], m_[i].y - r_[i], m_[i].x + r_[i], m_[i].y + r_[i]);
        SelectObject(dc, marque_);
        const auto marque = [dc](POINT q) {
            MoveToEx(dc, q.x, q.y, nullptr);
            LineTo(dc, q.x, q.y);
        };
        marque(a_);
        for (int i = 0; i < 60; ++i) {
            marque(p_[i]);
            marque(m_[i]);
        }
        SetTextColor(dc, RGB(0, 0, 0));
        const HGDIOBJ policeAvant = SelectObject(dc, lettre_);
        TextOutA(dc, a_.x + 5, a_.y - 18, "A", 1);
        for (int i = 0; i < 60; ++i) {
            TextOutA(dc, p_[i].x + 5, p_[i].y - 18, "P", 1);
            TextOutA(dc, m_[i].x + 5, m_[i].y - 18, "M", 1);
        }
        SelectObject(dc, indice_);
        for (int i = 0; i < 60; ++i) {
            char chiffres[4];
            const int n = std::snprintf(chiffres, sizeof chiffres, "%d", i);
            TextOutA(dc, p_[i].x + 13, p_[i].y - 10, chiffres, n);
            TextOutA(dc, m_[i].x + 13, m_[i].y - 10, chiffres, n);
        }
        SelectObject(dc, cadre_);
        Rectangle(dc, 0, 0, w - 1, h - 1);
        Rectangle(dc, 0, 0, w, h);
        SelectObject(dc, policeAvant);
        SelectObject(dc, brosseAvant);
        SelectObject(dc, styloAvant);
    }

private:
    HPEN trait_, marque_, cadre_;
    HFONT lettre_, indice_;
    HBRUSH fond_;
    POINT a_{};
    POINT p_[60]{}, m_[60]{};
    int r_[60]{};
};

// The sentence of step i of the chain: A a hundredth of a turn further
// round the unit circle.
std::string phraseChaine(int i) {
    const double t = -1.5707963267948966 + 0.06283185307179587 * (i % 100 + 1);
    char phrase[80];
    std::snprintf(phrase, sizeof phrase, "Objet libre A, param\xE8tres: %.5f, %.5f", std::cos(t), std::sin(t));
    return phrase;
}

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
template <class Cree, class Detruit, class Execute, class Copie, class MetAJour>
void compareFenetreMontree(const char* texte, int rounds, Cree cree, Detruit detruit, Execute executeLigne, Copie repeint,
                           MetAJour metAJour, decltype(&FXRepeintFigure) repeintHote) {
    constexpr int largeur = 700, hauteur = 500;
    const ChaineCacheeEtMontree chaines(texte, largeur, hauteur, cree, detruit);
    if (!chaines.pretes()) return;
    const HWND montree = chaines.montree;
    const std::int16_t c = chaines.c, m = chaines.m;
    const banc::ContexteMemoire copieCachee(largeur, hauteur), copieMontree(largeur, hauteur), copieMain(largeur, hauteur);
    const banc::PeintureMain main = jumeauDe(metAJour, c);
    const banc::ContexteMemoire tamponMain(largeur, hauteur, true);
    const auto rafraichit = [montree] { rafraichitFenetre(montree); };
    // Each measure whole, and the messages left after it.
    std::array<std::vector<double>, 5> mesures, messages;
    const std::array<const char*, 5> noms = {"library, host window hidden:", "library, host window shown:",
                                             "twin, no refresh:", "twin, with the refresh:",
                                             "the refresh alone (empty paint):"};
    const auto mesure = [&](int k, const std::string& phrase) {
        copieDansLaPeinture(k == 1 ? repeintHote : nullptr, m, k == 3 ? tamponMain.dc() : nullptr, largeur, hauteur);
        const auto t0 = Horloge::now();
        switch (k) {
            case 0:
                executeLigne(c, phrase.c_str());
                repeint(c, copieCachee.dc());
                break;
            case 1: executeLigne(m, phrase.c_str()); break;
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
    peintureHote.repeint = repeintHote;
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
template <class Cree, class Detruit, class Execute, class MetAJour>
void compareCheminHote(const char* texte, int tours, int parBloc, Cree cree, Detruit detruit, Execute executeLigne,
                       MetAJour metAJour, decltype(&FXRepeintFigure) repeintHote, HMODULE bibliotheque,
                       bool appelsPlateforme) {
    constexpr int largeur = 700, hauteur = 500;
    const ChaineCacheeEtMontree chaines(texte, largeur, hauteur, cree, detruit);
    if (!chaines.pretes()) return;
    const HWND montree = chaines.montree;
    const std::int16_t c = chaines.c, m = chaines.m;
    copieDansLaPeinture(repeintHote, m, nullptr, largeur, hauteur);
    rafraichitFenetre(montree);
    traiteMessagesLaisses();
    const banc::PeintureMain main = jumeauDe(metAJour, c);
    const banc::ContexteMemoire tamponMain(largeur, hauteur, true);
    main.peint(tamponMain.dc());
    const auto rafraichit = [montree] { rafraichitFenetre(montree); };
    constexpr int sortes = 6;
    const std::array<const char*, sortes> noms = {"library, host window hidden:", "library, host window shown:",
                                                  "the round, empty paint:", "the round, a frame copied:",
                                                  "twin, frame by hand and the round:", "twin, frame by hand alone:"};
    std::array<std::vector<double>, sortes> appels, messages, copies;
    const auto pas = [&](int k, int i) {
        copieDansLaPeinture(k == 1 ? repeintHote : nullptr, m, k == 3 || k == 4 ? tamponMain.dc() : nullptr, largeur,
                            hauteur);
        const PeintureHote& p = peintureHote;
        const std::string phrase = phraseChaine(i);
        const auto t0 = Horloge::now();
        switch (k) {
            case 0: executeLigne(c, phrase.c_str()); break;
            case 1: executeLigne(m, phrase.c_str()); break;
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
    if (const char* dossier = std::getenv("BANC_PROFIL"); dossier != nullptr && bibliotheque != nullptr) {
        const std::size_t mesures = appels[0].size();
        for (const auto& [k, nom] : {std::pair{0, "cachee"}, std::pair{1, "montree"}}) {
            banc::Echantillonneur echantillons(bibliotheque);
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
    if (!appelsPlateforme || banc::plateforme::installe(bibliotheque) <= 0) return;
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

}  // namespace

int main() {
    HMODULE dll = banc::chargeFlatfig();
    if (dll == nullptr) return 1;
    const auto cree = exportation<decltype(&FXCreeFigEtRenvoieNumero)>(dll, "FXCreeFigEtRenvoieNumero");
    const auto detruit = exportation<decltype(&FXDetruitFigure)>(dll, "FXDetruitFigure");
    const auto traite = exportation<decltype(&traiteMessageFXParNumero)>(dll, "traiteMessageFXParNumero");
    const auto texteDe = exportation<decltype(&FXTexteFigure)>(dll, "FXTexteFigure");
    const auto repeint = exportation<decltype(&repeintFigureFXparNumero)>(dll, "repeintFigureFXparNumero");
    const auto metAJour = exportation<decltype(&FXmetAjourFenetre)>(dll, "FXmetAjourFenetre");
    const auto repeintHote = exportation<decltype(&FXRepeintFigure)>(dll, "FXRepeintFigure");
    const auto redessine = exportation<decltype(&FXRedessineBrutal)>(dll, "FXRedessineBrutal");
    const auto langue = exportation<decltype(&FXappliqueLangue)>(dll, "FXappliqueLangue");
    const auto executeTexte = exportation<decltype(&FXExecuterTexte)>(dll, "FXExecuterTexte");
    const auto executeLigne = exportation<decltype(&FXExecuteLigneFigEtRedessine)>(dll, "FXExecuteLigneFigEtRedessine");
    if (!cree || !detruit || !traite || !texteDe || !repeint || !metAJour || !redessine || !langue || !executeTexte ||
        !executeLigne || !repeintHote) {
        std::printf("an export is missing\n");
        return 1;
    }
    HWND hote = banc::fenetreHote("BancGlisser", 601, 401);
    const std::string texte = texteFigure();
    const std::int16_t n = cree(hote, nullptr, texte.c_str(), "");
    if (n == 0) {
        std::printf("the figure was refused\n");
        return 1;
    }
    const std::string ecrit = banc::texteEcrit(texteDe, n);
    const POINT a = pixelDe(ecrit, 600, 400, 0, 0);
    const banc::ContexteMemoire tampon(600, 400);
    const HDC memoire = tampon.dc();

    // A mouse message forwarded to a figure, as a host does.
    const auto envoiA = [traite](std::int16_t figure) {
        return [traite, figure](UINT message, int x, int y) {
            FXMessageFigure m{};
            m.message = message;
            m.x = static_cast<std::int16_t>(x);
            m.y = static_cast<std::int16_t>(y);
            return traite(figure, &m);
        };
    };
    const auto envoie = envoiA(n);
    const bool compte = banc::gdi::installe(dll) > 0;
    if (!compte) std::printf("the library's platform calls could not be counted\n");
    constexpr int pas = 400;
    // BANC_CHAINES set: the chain's sections alone (each run of them is short
    // enough to be repeated for medians on a busy machine).
    const bool chainesSeules = std::getenv("BANC_CHAINES") != nullptr;
    // BANC_HOTE set: the chain's step on a host's path alone.
    if (std::getenv("BANC_HOTE") != nullptr) {
        detruit(n);
        compareCheminHote(banc::chaine242, 10, 40, cree, detruit, executeLigne, metAJour, repeintHote, dll, true);
        DestroyWindow(hote);
        FreeLibrary(dll);
        return 0;
    }
    if (chainesSeules) detruit(n);
    if (!chainesSeules) {
        const Glissement premier = sansCoupe(glisse(a, pas, envoie, [&] { repeint(n, memoire); }));
        std::printf("%d-line figure text, 600 x 400 drawing, A grabbed at (%ld, %ld), %d steps\n",
                    static_cast<int>(std::count(texte.begin(), texte.end(), '\n')) - 1, a.x, a.y, pas);
        imprimeGlissement(premier, compte, pas);

        // The parts of a step that can be asked for alone: the back buffer
        // painted from the records as they stand, and all 249 records rebuilt
        // then painted. What the move message takes beyond the paint is the
        // recompute of A's dependants and the rebuild of their records.
        std::vector<double> peinture, reconstruction;
        banc::gdi::Comptes appelsPeinture;
        for (int i = 0; i < 200; ++i) {
            banc::gdi::zero();
            const auto t0 = Horloge::now();
            metAJour(n);
            const auto t1 = Horloge::now();
            ajoute(appelsPeinture, banc::gdi::etat().comptes);
            redessine(n);
            const auto t2 = Horloge::now();
            traiteMessagesLaisses();
            peinture.push_back(ms(t0, t1));
            reconstruction.push_back(ms(t1, t2));
        }
        imprime("back-buffer paint alone:", peinture);
        imprime("all 249 records rebuilt, then the paint:", reconstruction);
        std::printf("%-44s median %.3f ms\n", "  so the records alone:", mediane(reconstruction) - mediane(peinture));
        if (compte) imprimeAppels("per paint alone", appelsPeinture, 200);

        // The same picture painted by hand with the platform's calls, into a
        // back buffer of the same kind: the floor the painter is measured against.
        {
            const banc::ContexteMemoire main(600, 400, true);
            PeintreMain peintre;
            peintre.place(ecrit, 600, 400);
            std::vector<double> parMain;
            for (int i = 0; i < 200; ++i) {
                const auto t0 = Horloge::now();
                peintre.peint(main.dc(), 600, 400);
                parMain.push_back(ms(t0, Horloge::now()));
            }
            imprime("the same picture painted by hand:", parMain);
            std::printf("%-44s %.2f\n", "  paint alone / by hand:", mediane(peinture) / mediane(parMain));
            if (!premier.peinture.empty())
                std::printf("%-44s %.2f\n", "  step's paint / by hand:", mediane(premier.peinture) / mediane(parMain));
            if (const char* dossier = std::getenv("BANC_BMP")) {
                metAJour(n);
                repeint(n, memoire);
                banc::ecritBmp(memoire, 600, 400, std::string(dossier) + "/glisser-moteur.bmp");
                banc::ecritBmp(main.dc(), 600, 400, std::string(dossier) + "/glisser-main.bmp");
            }
        }

        detruit(n);

        // A step where few objects move: 10 of the 250 hang on A.
        {
            const std::string dix = texteFigureDixDependants();
            const std::int16_t d = cree(hote, nullptr, dix.c_str(), "");
            if (d == 0) {
                std::printf("the figure was refused\n");
                return 1;
            }
            const std::string texteDix = banc::texteEcrit(texteDe, d);
            const POINT ad = pixelDe(texteDix, 600, 400, 0.5, -0.3);
            const auto envoieDix = envoiA(d);
            const Glissement g = sansCoupe(glisse(ad, pas, envoieDix, [&] { repeint(d, memoire); }));
            std::printf("%d-line figure text, 10 of its objects hang on A, grabbed at (%ld, %ld)\n",
                        static_cast<int>(std::count(dix.begin(), dix.end(), '\n')) - 1, ad.x, ad.y);
            imprimeGlissement(g, compte, pas);
            detruit(d);
        }

    }

    // The chain, A moved round the unit circle a hundredth of a turn a step.
    {
        constexpr int largeur = 700, hauteur = 500;
        HWND hoteChaine = banc::fenetreHote("BancChaine", largeur, hauteur);
        const banc::ContexteMemoire tamponChaine(largeur, hauteur);
        const std::string sansNoms = banc::chaine242;
        for (const auto& [quoi, texteChaine, visible, nomBmp] :
             {std::tuple{"no name shown, host window hidden", sansNoms, false, "chaine242"},
              std::tuple{"no name shown, host window shown", sansNoms, true, "chaine242-montree"},
              std::tuple{"point names shown, host window hidden", banc::sansLigne(sansNoms, banc::ligneSansNoms), false,
                         "chaine242-noms"}}) {
            ShowWindow(hoteChaine, visible ? SW_SHOWNOACTIVATE : SW_HIDE);
            traiteMessagesLaisses();
            const std::int16_t c = cree(hoteChaine, nullptr, texteChaine.c_str(), "");
            if (c == 0) {
                std::printf("the chain was refused\n");
                return 1;
            }
            traiteMessagesLaisses();
            std::printf("-- the 242-object chain, %s, %d x %d, %d steps\n", quoi, largeur, hauteur, pas);
            banc::mesureChaine(
                pas, 242,
                [&](int i) { executeLigne(c, phraseChaine(i).c_str()); },
                [&] { repeint(c, tamponChaine.dc()); }, [&] { metAJour(c); }, tamponChaine.dc(), largeur, hauteur, nomBmp, dll);
            detruit(c);
            traiteMessagesLaisses();
        }
        DestroyWindow(hoteChaine);
    }
    compareFenetreMontree(banc::chaine242, pas, cree, detruit, executeLigne, repeint, metAJour, repeintHote);
    compareCheminHote(banc::chaine242, 10, 40, cree, detruit, executeLigne, metAJour, repeintHote, dll, false);

    if (chainesSeules) {
        DestroyWindow(hote);
        FreeLibrary(dll);
        return 0;
    }

    // Creation from the same text as a host does it, the figure destroyed
    // after each: the whole call, per line of text.
    const int lignes = static_cast<int>(std::count(texte.begin(), texte.end(), '\n'));
    std::vector<double> creation;
    for (int i = 0; i < 40; ++i) {
        const auto t0 = Horloge::now();
        const std::int16_t m = cree(hote, nullptr, texte.c_str(), "");
        const auto t1 = Horloge::now();
        if (m == 0) {
            std::printf("the figure was refused\n");
            return 1;
        }
        detruit(m);
        traiteMessagesLaisses();
        creation.push_back(ms(t0, t1) * 1000.0 / lignes);
    }
    std::sort(creation.begin(), creation.end());
    std::printf("%-44s median %.1f us, 90%% %.1f us\n", "creation, per line of text:", creation[creation.size() / 2],
                creation[creation.size() * 9 / 10]);
    // The parts of a creation: an empty figure made (its form, its record),
    // then the text run into it as FXExecuterTexte runs a host's text (the
    // interpreter, the backup and undo snapshot, the resize path, and the
    // paint that a figure no longer being created does at once).
    std::int16_t m = 0;
    const auto [vides, textes] = deuxTemps(
        40, [&] { m = cree(hote, nullptr, "", ""); }, [&] { executeTexte(m, texte.c_str()); }, [&] { detruit(m); });
    imprime("an empty figure created:", vides);
    imprime("the text run into it (FXExecuterTexte):", textes);
    // A part of every creation: the language of the text's header applied
    // again (the same language each time).
    std::vector<double> langues;
    for (int i = 0; i < 40; ++i) {
        const auto t0 = Horloge::now();
        langue(1);
        langues.push_back(ms(t0, Horloge::now()));
    }
    imprime("the text's language applied again:", langues);
    // Where a creation's time goes: the window-system calls the library
    // makes (bench/MinuteurPlateforme.h), each by the median of its time in a
    // creation, and what is left, the library's own work.
    if (banc::plateforme::installe(dll) > 0) {
        for (const auto& [quoi, texteCree] : {std::pair{"an empty figure", std::string()}, std::pair{"the 242-line figure", texte}}) {
            std::vector<double> totaux, propres;
            std::vector<banc::plateforme::Comptes> mesures;
            for (int i = 0; i < 60; ++i) {
                banc::plateforme::zero();
                const auto t0 = Horloge::now();
                const std::int16_t c = cree(hote, nullptr, texteCree.c_str(), "");
                const double total = ms(t0, Horloge::now());
                mesures.push_back(banc::plateforme::etat().comptes);
                totaux.push_back(total);
                propres.push_back(total - mesures.back().totalMs());
                detruit(c);
                traiteMessagesLaisses();
            }
            std::sort(totaux.begin(), totaux.end());
            std::printf("%s created: median %.3f ms, 10%% %.3f ms; the library's own work: median %.3f ms\n", quoi,
                        totaux[totaux.size() / 2], totaux[totaux.size() / 10], mediane(propres));
            for (const auto& l : banc::plateforme::parTemps(mesures))
                if (l.medianeMs >= 0.005) std::printf("    %-20s %5.1f calls  median %.3f ms\n", l.nom, l.appels, l.medianeMs);
        }
        // What a step of the chain spends in window-system calls (the window
        // invalidated and updated after the paint), hidden and shown.
        constexpr int largeur = 700, hauteur = 500;
        HWND hoteChaine = banc::fenetreHote("BancChaineFenetre", largeur, hauteur);
        const banc::ContexteMemoire tamponChaine(largeur, hauteur);
        const std::int16_t c = cree(hoteChaine, nullptr, banc::chaine242, "");
        for (const bool visible : {false, true}) {
            ShowWindow(hoteChaine, visible ? SW_SHOWNOACTIVATE : SW_HIDE);
            traiteMessagesLaisses();
            std::vector<banc::plateforme::Comptes> mesures;
            std::vector<double> totaux;
            for (int i = 0; i < 200 && c != 0; ++i) {
                const std::string phrase = phraseChaine(i);
                banc::plateforme::zero();
                const auto t0 = Horloge::now();
                executeLigne(c, phrase.c_str());
                totaux.push_back(ms(t0, Horloge::now()));
                mesures.push_back(banc::plateforme::etat().comptes);
                repeint(c, tamponChaine.dc());
                traiteMessagesLaisses();
            }
            if (totaux.empty()) break;
            std::printf("a step of the 242-object chain, host window %s: median %.3f ms; its window-system calls:\n",
                        visible ? "shown" : "hidden", mediane(totaux));
            for (const auto& l : banc::plateforme::parTemps(mesures))
                if (l.medianeMs >= 0.005) std::printf("    %-20s %5.1f calls  median %.3f ms\n", l.nom, l.appels, l.medianeMs);
        }
        detruit(c);
        DestroyWindow(hoteChaine);
    }
    DestroyWindow(hote);
    FreeLibrary(dll);
    return 0;
}
