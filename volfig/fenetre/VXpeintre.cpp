#include "volfig/fenetre/VXpeintre.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "commun/BaseType.h"
#include "commun/GardeExport.h"
#include "commun/ValeurProvisoire.h"
#include "vcl/Decoupe.h"
#include "vcl/Gdi.h"
#include "volfig/modele/VXdessinEcran.h"
#include "volfig/modele/VXetapesRevue.h"
#include "volfig/modele/VXpartiesCachees.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXtableFigures.h"
#include "volfig/fenetre/VXexportsPlans.h"
#include "volfig/fenetre/VXfenetresFigure.h"
#include "volfig/fenetre/VXpeintureRevue.h"
#include "volfig/fenetre/VXprimitivesDessin.h"

namespace volfig {

namespace {

constexpr COLORREF blanc = RGB(255, 255, 255);
constexpr COLORREF noir = 1;  // the stored black
constexpr COLORREF bleuActif = 0xFF0000;
constexpr COLORREF cyanInactif = 0xFFFF00;

const TecritureMath& math() { return exportsPlans().math; }

bool dansSaFiche(const TfigureVolfig& f) {
    return f.fenetre.fenetreHote != nullptr && f.fenetre.fenetreDessin != nullptr &&
           f.fenetre.fenetreDessin == f.fenetre.fenetreFiche;
}

void remplit(HDC dc, int gauche, int haut, int droite, int bas, COLORREF couleur) {
    remplitRectangle(dc, RECT{gauche, haut, droite, bas}, couleur);
}

// The background picture at its own size at the corner (nothing without one).
void peintImageFond(const TfigureVolfig& f, HDC dc) {
    if (f.fenetre.imageFond == nullptr) return;
    BITMAP b{};
    GetObject(f.fenetre.imageFond.get(), sizeof b, &b);
    const vcl::ContexteBitmap source(dc, f.fenetre.imageFond.get());
    if (source.dc() != nullptr) BitBlt(dc, 0, 0, b.bmWidth, b.bmHeight, source.dc(), 0, 0, SRCCOPY);
}

// The hidden mode: not a wire frame and some opaque solid listed; a hidden
// position is then drawn only as a mark, and only when hidden parts are
// shown dotted. Otherwise every position is drawn. Known for the paint from
// its start (peintFigure).
bool modeCacheDe(const TfigureVolfig& f) { return f.filDeFer == 0 && nombreSolidesOpaques(f) > 0; }
bool modeCache() { return peintre().modeCache; }

// Visible pieces of every record the walk gives (it calls its argument on
// each, in order), then, in the hidden mode with hidden parts dotted, their
// hidden pieces with a dotted pen.
template <class Parcours>
void traceListes(const TfigureVolfig& f, HDC dc, Parcours parcours, COLORREF couleur) {
    parcours([dc](const TsegmentEcran& s) { traceMorceauxVisibles(dc, s); });
    if (!modeCache() || f.partiesCacheesPointillees == 0) return;
    choisitPlumePointillee(couleur);
    parcours([dc](const TsegmentEcran& s) { traceMorceauxCaches(dc, s); });
}

// The polyline rule: a position lifting the pen marks the one before it
// (an isolated position appears as a mark); the last one is marked too.
void tracePolyligne(const TfigureVolfig& f, HDC dc, const std::vector<TpositionEcran>& positions, COLORREF couleur) {
    const bool cache = modeCache(), pointille = f.partiesCacheesPointillees != 0;
    const auto marquable = [&](const TpositionEcran& p) { return !cache || !positionCachee(p) || pointille; };
    // The pixel of the position before, when the last line ended on it: each
    // position of a run is rounded once.
    std::int32_t xAvant = 0, yAvant = 0;
    bool avantArrondi = false;
    for (std::size_t i = 1; i < positions.size(); ++i) {
        const TpositionEcran& p = positions[i];
        const TpositionEcran& avant = positions[i - 1];
        if (positionPlumeLevee(p)) {
            if (positionPlumeLevee(avant) && marquable(avant)) marquePoint(dc, avant, couleur);
            if (i + 1 == positions.size() && marquable(p)) marquePoint(dc, p, couleur);
            avantArrondi = false;
        } else {
            if (!avantArrondi) pixelPosition(avant, xAvant, yAvant);
            std::int32_t x, y;
            pixelPosition(p, x, y);
            traceSegment(dc, xAvant, yAvant, x, y);
            xAvant = x;
            yAvant = y;
            avantArrondi = true;
        }
    }
}

void dessineCourbe(const TfigureVolfig& f, HDC dc, const TdessinEcran& d, COLORREF couleur) {
    if (styleSansBit11Bis(d.style)) {
        choisitPlume(f, epaisseurDuTrait(d.style) + 1, couleur);
        const bool sautCaches = modeCache() && f.partiesCacheesPointillees == 0;
        for (const TpositionEcran& p : d.positions) {
            if (sautCaches && positionCachee(p)) continue;
            std::int32_t x, y;
            pixelPosition(p, x, y);
            tracePoint(dc, x, y);
        }
    } else {
        tracePolyligne(f, dc, d.positions, couleur);
    }
    traceListes(
        f, dc,
        [&d](auto trace) {
            for (const TsegmentEcran& s : d.face) trace(s);
        },
        couleur);
}

void dessineDroiteGraduee(const TfigureVolfig& f, HDC dc, const TdessinEcran& d, COLORREF couleur) {
    traceSegmentsObjet(f, d.segment, couleur);
    choisitPlume(f, 1, couleur);
    const bool cache = modeCache();
    // A graduation is a short tick across the line, 2 pixels each side.
    const auto [dx, dy] = demiGraduation(d.segment);
    for (std::size_t k = 0; k < d.graduations.size(); ++k) {
        if (cache && d.graduationsCachees[k] != 0) continue;
        const auto [gx, gy] = d.graduations[k];
        traceSegmentEchelle(dc, gx - dx, gy - dy, gx + dx, gy + dy);
    }
    if (d.lettre != ' ' && d.lettreVisible) {
        commun::Chaine80 lettre;
        lettre = std::string_view(&d.lettre, 1);
        std::int32_t x = metAEchelle(d.xLettre), y = metAEchelle(d.yLettre);
        retientLettreAxe(peintre().rectDecoupe, metAEchelle(d.x), metAEchelle(d.y), d.largeur, d.hauteur, x, y);
        if (!horsRectangle(peintre().rectDecoupe, x, y)) dessineNomPoint(dc, x, y, false, false, lettre);
    }
}

// The display's text with its top-left corner at the display's place, so
// that it lies in its box (place, width, total height): a tall formula (a
// fraction, an exponent, a root's bar) rises above the text's first row by
// its top, total height less height below, and the first row goes that much
// lower. The place is given in cells of the font it is written in (the large
// one with large characters, else the figure's), whatever font an object
// drawn before left.
void dessineAffichage(HDC dc, const TdessinEcran& d, COLORREF couleurTexte) {
    if (math().expForm == nullptr) return;
    const std::uint8_t taille = peintre().nomsEnGrand ? 4 : 0;
    fixeFonte(taille, taille != 0 ? 2 : 0);
    ecritureEnPlace();
    const double l = math().larg(), h = math().haut();
    if (l <= 0 || h <= 0) return;
    const commun::Chaine255 texte = [&] {
        commun::Chaine255 t;
        t = d.texte.vue();
        return t;
    }();
    COLORREF formule = couleurTexte, txt = couleurTexte;
    std::uint8_t styleFormule = 2, styleTexte = 0;
    traceTraitsEnAttente();
    // Only x is scaled in a scaled picture: the displays area keeps screen
    // pixels, as its lower lines do.
    const std::int32_t premiereLigne = d.y + d.hauteur - d.dessous;
    math().expForm(dc, commun::versHote(&texte), &formule,
                   FX_PILE(metAEchelle(d.x) / l, premiereLigne / h, &txt, &styleFormule, &styleTexte, taille));
    // It selected the font of its size in the text's style.
    fonteChangeeAilleurs();
    contexteModifieAilleurs();
}

void dessineMaillage(const TfigureVolfig& f, HDC dc, const TdessinEcran& d, COLORREF couleur) {
    const int lignes = d.lignes, colonnes = d.colonnes;
    if (lignes <= 0 || colonnes <= 0 || static_cast<int>(d.positions.size()) < lignes * colonnes) return;
    const auto noeud = [&](int r, int c) -> const TpositionEcran& {
        return d.positions[static_cast<std::size_t>(c - 1 + (r - 1) * colonnes)];
    };
    bool sansLignes = styleBit4(d.style), sansColonnes = styleBit5(d.style);
    if (d.drapeauxMaillage[0] != 0) std::swap(sansLignes, sansColonnes);
    const bool cache = modeCache();
    if (styleSansBit11Bis(d.style)) {
        choisitPlume(f, epaisseurDuTrait(d.style) + 1, couleur);
        for (const TpositionEcran& p : d.positions) {
            if (!positionDefinie(p) || (cache && positionCachee(p))) continue;
            std::int32_t x, y;
            pixelPosition(p, x, y);
            tracePoint(dc, x, y);
        }
        return;
    }
    const auto passe = [&](int n1, int n2, bool parLignes, bool marque) {
        for (int a = 1; a <= n1; ++a) {
            bool joint = false;
            const TpositionEcran* avant = nullptr;
            for (int b = 1; b <= n2; ++b) {
                const TpositionEcran& p = parLignes ? noeud(a, b) : noeud(b, a);
                if (!positionDefinie(p)) {
                    joint = false;
                } else if (cache && positionCachee(p)) {
                    joint = false;
                    if (marque && f.partiesCacheesPointillees != 0) marquePoint(dc, p, couleur);
                } else {
                    if (joint && avant != nullptr) traceSegmentEntrePositions(dc, *avant, p);
                    joint = true;
                }
                avant = &p;
            }
        }
    };
    if (!sansLignes) passe(lignes, colonnes, true, true);
    if (!sansColonnes) passe(colonnes, lignes, false, sansLignes);
}

// A cap's base circle is its second outline (none for a sphere).
void dessineSphere(const TfigureVolfig& f, HDC dc, const TdessinEcran& d, COLORREF couleur) {
    tracePolyligne(f, dc, d.positions, couleur);
    tracePolyligne(f, dc, d.contourSommet, couleur);
    if (f.filDeFer == 0) tracePolyligne(f, dc, d.paralleles, couleur);
}

// The edges not suppressed and the hatch lines of the faces outlined.
void dessinePolyedre(const TfigureVolfig& f, HDC dc, const TdessinEcran& d, COLORREF couleur) {
    traceListes(
        f, dc,
        [&d](auto trace) {
            for (std::size_t k = 0; k < d.aretes.size(); ++k)
                if (k >= d.aretesSupprimees.size() || d.aretesSupprimees[k] == 0) trace(d.aretes[k]);
            for (const TlisteSegments& l : d.listesFaces)
                for (const TsegmentEcran& s : l) trace(s);
        },
        couleur);
}

// Both outlines by the polyline rule; the generators not suppressed and the
// hatch lines of the discs and the lateral surface.
void dessineSolideRond(const TfigureVolfig& f, HDC dc, const TdessinEcran& d, COLORREF couleur) {
    tracePolyligne(f, dc, d.positions, couleur);
    tracePolyligne(f, dc, d.contourSommet, couleur);
    dessinePolyedre(f, dc, d, couleur);
}

// The traces: each item in its own colour (a pen is made only when the
// colour changes along the ring); points as dots of the point shape's width.
void dessineTraces(TfigureVolfig& f, HDC dc) {
    TetatPeintre& e = peintre();
    const TblocDessin& bloc = blocDessin(f);
    e.rectDecoupe = bloc.rectFigure;
    for (int n = premierObjetUtilisateur; n <= f.nombreObjets; ++n) {
        for (const TdessinEcran& item : bloc.tracesEcran[static_cast<std::size_t>(n)]) {
            if (f.planIsole != 0 && !item.dansPlanIsole && item.classe != TclasseDessin::polyedre) continue;
            const COLORREF couleur = couleurEchangee(e.enNoir ? noir : couleurRGB(item.style), echangeNoirBlanc());
            switch (item.classe) {
                case TclasseDessin::point:
                    if (item.cache && modeCache()) break;
                    choisitPlume(f, std::max(1, champPointStyle(item.style)), couleur);
                    tracePoint(dc, item.x, item.y);
                    break;
                case TclasseDessin::segment:
                    choisitPlumeStyle(f, item.style, couleur);
                    traceMorceauxVisibles(dc, item.segment);
                    if (f.planIsole == 0 && modeCache() && f.partiesCacheesPointillees != 0) {
                        choisitPlumePointillee(couleur);
                        traceMorceauxCaches(dc, item.segment);
                    }
                    break;
                case TclasseDessin::polyligne:
                    choisitPlumeStyle(f, item.style, couleur);
                    dessineCourbe(f, dc, item, couleur);
                    break;
                case TclasseDessin::polyedre:
                    choisitPlumeStyle(f, item.style, couleur);
                    dessinePolyedre(f, dc, item, couleur);
                    break;
                case TclasseDessin::maillage:
                    choisitPlumeStyle(f, item.style, couleur);
                    dessineMaillage(f, dc, item, couleur);
                    break;
                default: break;
            }
        }
    }
}

// The back buffer into its context again after it was lent out.
void selectionneImage(TblocDessin& bloc) {
    if (bloc.imageSelectionnee || bloc.imageDessin == nullptr) return;
    bloc.bitmapOrigine = static_cast<HBITMAP>(SelectObject(bloc.dcImage, bloc.imageDessin.get()));
    bloc.imageSelectionnee = true;
}

void dessineDoubleCadre(const TfigureVolfig& f, HDC dc) {
    const int W = f.fenetre.largeurFenetre, H = f.fenetre.hauteurFenetre;
    const auto r = [](double v) { return static_cast<std::int32_t>(std::nearbyint(v)); };
    const std::int32_t x1 = r(W * f.doubleCadre[0]), y1 = r(H * f.doubleCadre[1]);
    const std::int32_t x2 = r(W * f.doubleCadre[2]), y2 = r(H * f.doubleCadre[3]);
    for (int e : {0, 2}) {
        traceSegment(dc, x1 + e, y1 + e, x2 - e, y1 + e);
        traceSegment(dc, x2 - e, y1 + e, x2 - e, y2 - e);
        traceSegment(dc, x2 - e, y2 - e, x1 + e, y2 - e);
        traceSegment(dc, x1 + e, y2 - e, x1 + e, y1 + e);
    }
}

}  // namespace

void dessineObjet(TfigureVolfig& f, int n) {
    TetatPeintre& e = peintre();
    HDC dc = e.dc;
    if (dc == nullptr) return;
    TblocDessin& bloc = blocDessin(f);
    const TdessinEcran* d = bloc.dessinsObjets[static_cast<std::size_t>(n)].get();
    if (d == nullptr) return;
    const TraitsGroupes traits;
    const COLORREF style = e.enNoir ? noir : couleurRGB(d->style);
    COLORREF couleurTexte = style;
    const bool echange = echangeNoirBlanc();
    if (echange && couleurTexte == noir) couleurTexte = blanc;
    const COLORREF couleur = couleurEchangee(style, echange);
    e.rectDecoupe = d->classe == TclasseDessin::affichage ? bloc.rectAffichages : bloc.rectFigure;
    choisitPlumeStyle(f, d->style, couleur);
    e.tailleMarque = epaisseurDuTrait(d->style) + 1;
    e.nomsEnGrand = f.grandsCaracteres != 0 &&
                    (d->classe == TclasseDessin::point || d->classe == TclasseDessin::affichage ||
                     d->classe == TclasseDessin::droiteGraduee);
    // The large fonts only with large characters: otherwise names and
    // displays are written in the figure's font.
    if (!e.nomsEnGrand) fixeFonte(0, 0);
    else if (d->classe == TclasseDessin::affichage || (d->texteMath && styleBit13(d->style))) fixeFonte(4, 2);
    else fixeFonte(3, 2);
    switch (d->classe) {
        case TclasseDessin::point:
            if (champPointStyleNonNul(d->style))
                tracePointEpais(f, dc, d->x, d->y, champPointStyle(d->style), couleur);
            if (styleSansBit11(d->style) && f.nomsPointsAffiches != 0) {
                fixeCouleurTexte(couleurTexte);
                if (e.metafileEnCours)
                    ecritNomDecale(dc, d->x, d->y, d->xNom, d->yNom, d->texteMath, styleBit13(d->style), d->texte);
                else
                    ecritNomA(dc, d->xNom, d->yNom, d->texteMath, styleBit13(d->style), d->texte);
            }
            break;
        case TclasseDessin::segment: traceSegmentsObjet(f, d->segment, couleur); break;
        case TclasseDessin::polyligne: dessineCourbe(f, dc, *d, couleur); break;
        case TclasseDessin::polyedre: dessinePolyedre(f, dc, *d, couleur); break;
        case TclasseDessin::affichage:
            fixeCouleurTexte(couleurTexte);
            dessineAffichage(dc, *d, couleurTexte);
            break;
        case TclasseDessin::droiteGraduee:
            fixeCouleurTexte(couleurTexte);
            dessineDroiteGraduee(f, dc, *d, couleur);
            break;
        case TclasseDessin::sphere: dessineSphere(f, dc, *d, couleur); break;
        case TclasseDessin::maillage: dessineMaillage(f, dc, *d, couleur); break;
        case TclasseDessin::solideRond: dessineSolideRond(f, dc, *d, couleur); break;
        case TclasseDessin::aucune: break;
    }
    if (e.nomsEnGrand) fixeFonte(0, 0);
}

void peintFigure(TfigureVolfig& f) {
    TetatPeintre& e = peintre();
    HDC dc = e.dc;
    if (dc == nullptr) return;
    TblocDessin& bloc = blocDessin(f);
    const PeintureAttachee attachee(f);
    // Without a visible display the figure area reaches the top for this paint.
    const ValeurProvisoire hauteurPeinte(f.hauteurZoneAffichage,
                                                 figureAAffichageVisible(f) ? f.hauteurZoneAffichage : 0);
    const std::int32_t hauteurAffichages = f.hauteurZoneAffichage;
    calculeZonesDessin(f);
    e.rectDecoupe = bloc.rectangleDessin;
    const TecritureMath& m = math();
    const EcriturePlaneDifferee ecriture;
    const int W = f.fenetre.largeurFenetre, H = f.fenetre.hauteurFenetre;

    // 2-3: the background and the exchange for this paint, which the shared
    // switch holds until the paint ends.
    const bool fondFigure = !f.texteCouleurFond.empty();
    COLORREF fond = fondFigure ? f.couleurFond : f.fenetre.couleurFenetre;
    std::uint8_t& echange = commun::interrupteurEchangeNoirBlanc();
    const ValeurProvisoire echangePeinture(
        echange, std::uint8_t{echangeNoirBlanc() && !e.metafileEnCours && figureAutonome(f) && !fondFigure});
    e.modeCache = modeCacheDe(f);
    if (echangeNoirBlanc()) fond = noir;
    oublieFonte();
    e.couleurTexteFixee = false;

    // 4-6.
    remplit(dc, 0, 0, W + 1, H + 1, fond);
    peintImageFond(f, dc);
    fondTransparent(f);

    // 7-8: the displays in their area, cut at its lower line.
    const int limite = dernierObjetDessine(f);
    const auto dessine = [&](int n) { return bloc.dessinsObjets[static_cast<std::size_t>(n)] != nullptr; };
    if (hauteurAffichages > 0) {
        e.rectDecoupe = bloc.rectangleDessin;
        for (int n = premierObjetUtilisateur; n <= limite; ++n)
            if (dessine(n) && f.objets[static_cast<std::size_t>(n)].genre == TgenreObjet::affichage)
                dessineObjet(f, n);
        remplit(dc, 0, hauteurAffichages - 1, W + 1, H + 1, fond);
        // The background picture lies under the area too: it is copied again
        // where the fill covered it.
        if (f.fenetre.imageFond != nullptr) {
            const vcl::DecoupeRectangle sousLesAffichages(dc, RECT{0, hauteurAffichages - 1, W + 1, H + 1});
            peintImageFond(f, dc);
        }
    }
    // 9-11: the traces, the objects but points and displays, then the points.
    fixeFonte(0, 0);
    if (f.tableTraces != nullptr) dessineTraces(f, dc);
    {
        // The lines of successive objects drawn with one pen go out together.
        const TraitsGroupes traits;
        // The points are noted on the way, in order, so that each object is
        // read once.
        std::array<std::uint8_t, nombreMaxObjets + 1> points;
        std::size_t nombrePoints = 0;
        for (int n = 7; n <= limite; ++n) {
            if (!dessine(n)) continue;
            const TgenreObjet g = f.objets[static_cast<std::size_t>(n)].genre;
            if (g == TgenreObjet::point) points[nombrePoints++] = static_cast<std::uint8_t>(n);
            else if (g != TgenreObjet::affichage) dessineObjet(f, n);
        }
        for (std::size_t i = 0; i < nombrePoints; ++i) dessineObjet(f, points[i]);
    }

    // 12: the lines under the displays area.
    if (hauteurAffichages > 0) {
        // One pixel wide, also with large characters.
        e.rectDecoupe = bloc.rectangleDessin;
        choisitPlumeFixe(1, echange ? blanc : noir);
        traceHorizontaleEchelle(dc, 0, W, hauteurAffichages - 1);
        traceHorizontaleEchelle(dc, 0, W, hauteurAffichages + 1);
    }
    // 13: the double frame.
    if (!e.metafileEnCours && f.doubleCadreAffiche != 0) {
        e.rectDecoupe = bloc.rectangleDessin;
        prendBrosseCreuse();
        choisitPlumeFixe(1, echange ? blanc : noir);
        dessineDoubleCadre(f, dc);
    }
    // 14: the keyboard notice.
    peintNoticeClavier(f, dc);
    // 15: the activity frame of a figure in its own form over its host.
    if (dansSaFiche(f) && !e.metafileEnCours && m.dessineRectangle != nullptr) {
        m.dessineRectangle(dc, 1, bleuActif, FX_PILE(0, 0, W - 1, H - 1));
        contexteModifieAilleurs();
    }
    // 16: the review's band.
    peintBandeEtape(f, dc);
    // 17-18: the frame telling a hosted figure active (blue) or not (cyan).
    e.rectDecoupe = bloc.rectangleDessin;
    if (f.fenetre.fenetreHote != nullptr) {
        choisitPlumeFixe(1, dansSaFiche(f) ? bleuActif : cyanInactif);
        prendBrosseCreuse();
        prendPlume();
        Rectangle(dc, 0, 0, W - 1, H - 1);
        Rectangle(dc, 0, 0, W, H);
    }
    // 19: the stock objects go back when the paint is detached, the shared
    // switch and the displays' height when their holders go.
}

void peintImage(TfigureVolfig& f) {
    TblocDessin& bloc = blocDessin(f);
    const int W = f.fenetre.largeurFenetre, H = f.fenetre.hauteurFenetre;
    if (W <= 0 || H <= 0) return;
    if (bloc.dcImage == nullptr) {
        bloc.dcImage = CreateCompatibleDC(nullptr);
        if (bloc.dcImage == nullptr) return;
    }
    if (bloc.imageDessin == nullptr || bloc.largeurImage != W || bloc.hauteurImage != H) {
        HDC ecran = GetDC(nullptr);
        HBITMAP image = ecran != nullptr ? CreateCompatibleBitmap(ecran, W, H) : nullptr;
        if (ecran != nullptr) ReleaseDC(nullptr, ecran);
        if (image == nullptr) return;
        // The new bitmap is selected before the old one goes.
        const HGDIOBJ avant = SelectObject(bloc.dcImage, image);
        if (!bloc.imageSelectionnee) bloc.bitmapOrigine = static_cast<HBITMAP>(avant);
        bloc.imageSelectionnee = true;
        bloc.imageDessin = PbitmapFenetre(
            image, commun::LibereBlocFenetre<std::remove_pointer_t<HBITMAP>>{[](HBITMAP b) { DeleteObject(b); }});
        bloc.largeurImage = W;
        bloc.hauteurImage = H;
    }
    selectionneImage(bloc);
    TetatPeintre& e = peintre();
    e.dc = bloc.dcImage;
    peintFigure(f);
    e.dc = nullptr;
}

void rafraichitFigure(TfigureVolfig& f) {
    peintImage(f);
    invalideFenetreDessin(f);
}

void invalideFenetreDessin(const TfigureVolfig& f) {
    // A window not shown (itself or one of its parents hidden) gets no
    // WM_PAINT, and is painted whole when it is shown: it then copies the
    // back buffer as it stands. Invalidating it would only cost the step.
    if (HWND cible = f.fenetre.fenetreDessin; cible != nullptr && IsWindowVisible(cible) != FALSE) {
        InvalidateRect(cible, nullptr, FALSE);
        UpdateWindow(cible);
    }
}

HBITMAP imageFigure(TfigureVolfig& f) {
    TblocDessin& bloc = blocDessin(f);
    if (bloc.imageDessin == nullptr) peintImage(f);
    if (bloc.imageSelectionnee) {
        SelectObject(bloc.dcImage, bloc.bitmapOrigine);
        bloc.imageSelectionnee = false;
    }
    return bloc.imageDessin.get();
}

void copieImageDans(TfigureVolfig& f, HDC dc) {
    if (dc == nullptr) return;
    TblocDessin& bloc = blocDessin(f);
    if (bloc.imageDessin == nullptr) peintImage(f);
    if (bloc.imageDessin == nullptr) return;
    selectionneImage(bloc);
    BitBlt(dc, 0, 0, f.fenetre.largeurFenetre, f.fenetre.hauteurFenetre, blocDessin(f).dcImage, 0, 0, SRCCOPY);
}

}  // namespace volfig

using namespace volfig;

void FX_REGISTRE VXmetAjourFenetre(std::int32_t numeroFigure) {
    commun::appelGarde([&] {
        if (TfigureVolfig* f = figureDeNumero(numeroFigure)) rafraichitFigure(*f);
    });
}

void FX_REGISTRE repeintFigureVXparNumero(std::int32_t numeroFigure, HDC dc) {
    commun::appelGarde([&] {
        if (TfigureVolfig* f = figureDeNumero(numeroFigure)) copieImageDans(*f, dc);
    });
}

void FX_STDCALL VXRepeintFigure(std::int16_t numeroFigure, HDC dc) {
    commun::appelGarde([&] {
        TfigureVolfig* f = figureDeNumero(numeroFigure);
        if (f == nullptr) return;
        // A host window that is itself top-level has none: the figure's
        // annex windows then stay top-level, whatever was painted before.
        if (f->fenetre.fenetreHoteRacine == nullptr)
            f->fenetre.fenetreHoteRacine = fenetreRacine(f->fenetre.fenetreHote);
        copieImageDans(*f, dc);
    });
}
