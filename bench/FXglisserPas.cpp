// The drag steps of FXglisser_bench: a free point of a 250-object figure
// dragged through the messages a host forwards, the parts of a step that can
// be asked for alone, the same picture painted by hand, and a figure where
// few objects hang on the dragged point.
#include "bench/FXglisserBanc.h"
#include "bench/CompteurGdi.h"
#include "bench/GlissementBanc.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace banc::glisser {

namespace {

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

}  // namespace

// A and 60 groups of four: 241 user objects, 249 with the built-in ones.
std::string texteFigure() {
    return "Figure Flatfig\r\nA point libre\r\nObjet libre A, param\xE8tres: 0, 0\r\n" + groupes("A", 60, 0.105);
}

bool mesureGlissements(const Exports& x, HWND hote, bool compte) {
    const std::string texte = texteFigure();
    const std::int16_t n = x.cree(hote, nullptr, texte.c_str(), "");
    if (n == 0) {
        std::printf("the figure was refused\n");
        return false;
    }
    const std::string ecrit = banc::texteEcrit(x.texteDe, n);
    const POINT a = pixelDe(ecrit, 600, 400, 0, 0);
    const banc::ContexteMemoire tampon(600, 400);
    const HDC memoire = tampon.dc();

    // A mouse message forwarded to a figure, as a host does.
    const auto envoiA = [traite = x.traite](std::int16_t figure) {
        return [traite, figure](UINT message, int x, int y) {
            FXMessageFigure m{};
            m.message = message;
            m.x = static_cast<std::int16_t>(x);
            m.y = static_cast<std::int16_t>(y);
            return traite(figure, &m);
        };
    };
    const auto envoie = envoiA(n);
    const Glissement premier = sansCoupe(glisse(a, pas, envoie, [&] { x.repeint(n, memoire); }));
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
        x.metAJour(n);
        const auto t1 = Horloge::now();
        ajoute(appelsPeinture, banc::gdi::etat().comptes);
        x.redessine(n);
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
            x.metAJour(n);
            x.repeint(n, memoire);
            banc::ecritBmp(memoire, 600, 400, std::string(dossier) + "/glisser-moteur.bmp");
            banc::ecritBmp(main.dc(), 600, 400, std::string(dossier) + "/glisser-main.bmp");
        }
    }

    x.detruit(n);

    // A step where few objects move: 10 of the 250 hang on A.
    {
        const std::string dix = texteFigureDixDependants();
        const std::int16_t d = x.cree(hote, nullptr, dix.c_str(), "");
        if (d == 0) {
            std::printf("the figure was refused\n");
            return false;
        }
        const std::string texteDix = banc::texteEcrit(x.texteDe, d);
        const POINT ad = pixelDe(texteDix, 600, 400, 0.5, -0.3);
        const auto envoieDix = envoiA(d);
        const Glissement g = sansCoupe(glisse(ad, pas, envoieDix, [&] { x.repeint(d, memoire); }));
        std::printf("%d-line figure text, 10 of its objects hang on A, grabbed at (%ld, %ld)\n",
                    static_cast<int>(std::count(dix.begin(), dix.end(), '\n')) - 1, ad.x, ad.y);
        imprimeGlissement(g, compte, pas);
        x.detruit(d);
    }
    return true;
}

}  // namespace banc::glisser
