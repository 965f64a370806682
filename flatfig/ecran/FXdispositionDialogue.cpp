/*
 * Turns the description of a command into the texts of its dialog and the pixel place of each
 * control. textesDialogue comes first, because disposeDialogue sizes the bands, combos and prompts
 * from the lengths of those texts. The layout goes down the form with y as its running top, while
 * the width grows to the widest part met. Whatever is centred, right-aligned or spread waits until
 * that width is final. modeleSous then hit-tests a point against the stored places alone.
 */
#include "flatfig/ecran/FXdispositionDialogue.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "flatfig/catalogues/FxNumero.h"

namespace flatfig {

namespace {

// Halves to the even neighbour, as every rounding of the layout.
int arrondi(double v) { return static_cast<int>(std::nearbyint(v)); }
// Counts bytes, which the width sums below take as character cells; this holds for texts of one
// byte per character.
int longueur(const std::string& s) { return static_cast<int>(s.size()); }

// Number 0 stands for "no text" and gives an empty string; disposeDialogue relies on that to leave
// out the instruction band.
std::string phrase(TnumeroPhrase n) {
    if (n == 0) return {};
    Chaine255 t;
    phraseDeNumero(n, t);
    return t.texte();
}

// Heights and gaps of the bands and rows, in pixels.
constexpr int hauteurBandeConsigne = 31, hauteurBandeListe = 30, hauteurRangeeACote = 28, hauteurRangeeDessus = 44;
constexpr int hauteurEdit = 21, hauteurListe = 22, hauteurBoutonLigne = 22, largeurBoutonLigne = 60;
constexpr int largeurBoutonLateral = 18, ecartBoutonsLateraux = 5;
// Field widths: long fields (16 characters or more), short ones (4 or less).
constexpr int longueurLongue = 16, longueurCourte = 4;
// Edit widths multiply this and round: a long field gets 16 x 11.5 = 184 pixels, a short one 5 x
// 11.5 = 57.5, hence 58.
constexpr double largeurCaractereChamp = 11.5;
// A field under its prompt stops growing at 30 characters, that is (30 + 1) x 8 = 248 pixels.
constexpr int longueurMaxDessus = 30, largeurCaractereDessus = 8;

}  // namespace

TtextesDialogue textesDialogue(const TdialogueCommande& d) {
    TtextesDialogue t;
    // The prototype's own title is used only when its pointer is set as well; otherwise the
    // numbered caption serves.
    t.legende = d.estPrototype != 0 && d.titrePrototype != nullptr ? d.titrePrototype->texte() : phrase(d.phraseLegende);
    std::erase(t.legende, '&');
    t.consigne = phrase(d.phraseConsigne);
    // The mark is '#' with the character after it, and only the first one is treated. Without a
    // name the mark just disappears; erase also accepts a '#' that ends the text.
    if (const std::size_t diese = t.consigne.find('#'); diese != std::string::npos) {
        t.consigne.erase(diese, 2);
        if (!d.nomDansConsigne.empty()) t.consigne.insert(diese, d.nomDansConsigne.texte() + " ");
    }
    // The slots keep the numbering of the description, combos included, so an index means the same
    // thing in the prompts and in champsDialogue.
    for (std::size_t i = 0; i < t.invites.size(); ++i) {
        const TchampDialogue& c = d.champsDialogue[i];
        t.invites[i] = c.phraseInvite == inviteParTexte ? c.texteInvite.texte() : phrase(c.phraseInvite);
    }
    t.note = phrase(d.phraseNote);
    // Two characters become one, so the search resumes right after the inserted return: "a####b"
    // gives two returns.
    for (std::size_t p = t.note.find("##"); p != std::string::npos; p = t.note.find("##", p + 1))
        t.note.replace(p, 2, "\r");
    return t;
}

// Works in two stages: first the smallest width that holds every part, then the horizontal places
// that depend on the final width. Vertical places are settled on the way down and do not change
// afterwards.
TdispositionDialogue disposeDialogue(const TdialogueCommande& d, const TtextesDialogue& t, const TmesuresDialogue& m) {
    TdispositionDialogue p;
    // The cut keeps every field index inside p.champs, which has nombreMaxChamps + 1 entries with
    // entry 0 unused.
    const int n = std::min<int>(d.nombreChamps, nombreMaxChamps);
    const int L = m.larg;
    // A caption of 10 characters asks for 22 x 6.4 = 140.8, hence 141 pixels.
    int largeur = arrondi((longueur(t.legende) + 12) * 8 * 0.8);
    int y = 0;

    // Instruction band.
    if (!t.consigne.empty()) {
        // The band's x stays 0 here and is centred once the width is known; the combos are treated
        // likewise.
        p.bandeConsigne = {0, 3, longueur(t.consigne) * L + 10, 22, true};
        largeur = std::max(largeur, p.bandeConsigne.largeur);
        y += hauteurBandeConsigne;
    }

    // Combos: slot 0 and the slot after the fields.
    const TchampDialogue& slot0 = d.champsDialogue[0];
    const std::size_t apres = static_cast<std::size_t>(n + 1);
    const TchampDialogue& slotApres = d.champsDialogue[apres];
    // A combo needs both its list and a prompt; '-' marks a command without a first list.
    const bool premiere = d.sortePremiereListe != '-' && slot0.phraseInvite != 0;
    const bool seconde = d.avecSecondeListe != 0 && slotApres.phraseInvite != 0;
    const bool aParte = seconde && d.secondeListeAParte != 0;
    // With longueurMax 10 and a thumb of 17: 11 x 7.5 = 82.5, rounded to the even 82, plus 17
    // gives 99 pixels.
    const auto largeurListe = [&](const TchampDialogue& c) { return arrondi((c.longueurMax + 1) * 7.5) + m.poucetVertical; };
    const auto mesure = [&](const TchampDialogue& c, const std::string& invite) {
        return L * (longueur(invite) + 1) + largeurListe(c) + 10;
    };
    // Widths of the two possible combo rows, and the height they take together.
    int rangee1 = 0, rangee2 = 0, bande = 0;
    if (premiere) {
        rangee1 = mesure(slot0, t.invites[0]);
        bande = hauteurBandeListe;
        p.premiereListe = {0, y + 4, largeurListe(slot0), hauteurListe, true};
    }
    if (seconde) {
        if (aParte) {
            rangee2 = mesure(slotApres, t.invites[apres]);
            // In a row of its own the second combo goes below the first, or takes the top row when
            // there is no first one.
            p.secondeListe = {0, y + 4 + bande, largeurListe(slotApres), hauteurListe, true};
            bande += hauteurBandeListe;
        } else {
            // Sharing the row adds the widths and a gap of 5. The height is a maximum, not a sum,
            // so that a second combo without a first still opens one band.
            rangee1 += mesure(slotApres, t.invites[apres]) + 5;
            p.secondeListe = {0, y + 4, largeurListe(slotApres), hauteurListe, true};
            bande = std::max(bande, hauteurBandeListe);
        }
    }
    largeur = std::max({largeur, rangee1, rangee2});
    y += bande;
    p.basBandes = y;

    // Field classes and their widths.
    int promptLong = -1, promptMoyen = -1, promptCourt = -1, promptDessus = -1;
    int longueurMoyenne = 0, longueurDessus = 0;
    // Each class keeps its widest prompt. The start value -1 means "no field of this class", which
    // an empty prompt of width 0 must not be mistaken for.
    for (int i = 1; i <= n; ++i) {
        const TchampDialogue& c = d.champsDialogue[static_cast<std::size_t>(i)];
        if (c.longueurMax == 0) continue;
        const int pw = longueur(t.invites[static_cast<std::size_t>(i)]) * L;
        // A single field that takes expressions is enough to bring the expression button and to
        // allow the template cells.
        if (c.expressionPermise != 0) p.expressionDansUnChamp = true;
        if (c.inviteACote == 0) {
            promptDessus = std::max(promptDessus, pw);
            longueurDessus = std::max<int>(longueurDessus, c.longueurMax);
        } else if (c.longueurMax >= longueurLongue) {
            promptLong = std::max(promptLong, pw);
        } else if (c.longueurMax > longueurCourte) {
            promptMoyen = std::max(promptMoyen, pw);
            longueurMoyenne = std::max<int>(longueurMoyenne, c.longueurMax);
        } else {
            promptCourt = std::max(promptCourt, pw);
        }
    }
    const int largeurLongue = arrondi(longueurLongue * largeurCaractereChamp);
    const int largeurMoyenne = arrondi((longueurMoyenne + 1) * largeurCaractereChamp);
    const int largeurCourte = arrondi((longueurCourte + 1) * largeurCaractereChamp);
    const int largeurDessus = (std::min(longueurDessus, longueurMaxDessus) + 1) * largeurCaractereDessus;
    // Prompt and edit are added within a class, then the classes compared: a long field with a
    // prompt of 100 needs 100 + 184 + 3 = 287, a short one with 150 needs 150 + 58 + 3 = 211, so M
    // is 287.
    int M = 0;
    if (promptLong >= 0) M = std::max(M, promptLong + largeurLongue + 3);
    if (promptMoyen >= 0) M = std::max(M, promptMoyen + largeurMoyenne + 3);
    if (promptCourt >= 0) M = std::max(M, promptCourt + largeurCourte + 3);
    if (promptDessus >= 0) M = std::max({M, promptDessus, largeurDessus});

    // Rows.
    p.cadreGauche = 5;
    p.cadreHaut = y + 5;
    // A slot without length takes no row and stays invisible, so the following fields close up.
    int rangee = y + 8;
    for (int i = 1; i <= n; ++i) {
        const TchampDialogue& c = d.champsDialogue[static_cast<std::size_t>(i)];
        TplaceChamp& place = p.champs[static_cast<std::size_t>(i)];
        if (c.longueurMax == 0) continue;
        place.visible = true;
        place.aCote = c.inviteACote != 0;
        if (place.aCote) {
            place.yInvite = rangee + 3;
            place.edit.y = rangee;
            rangee += hauteurRangeeACote;
        } else {
            place.yInvite = rangee;
            place.edit.y = rangee + 16;
            rangee += hauteurRangeeDessus;
        }
        place.edit.hauteur = hauteurEdit;
        place.edit.visible = true;
    }
    p.cadreBas = rangee + 3;

    // Sets all horizontal places for one content width and returns the right edge of the last
    // visible side button. It may run twice, so it overwrites whatever it set before; it needs the
    // rows and the bottom of the frame already placed.
    const auto placeChamps = [&](int contenu, int elargi) {
        p.cadreDroite = contenu + 11;
        int colonne = INT_MAX;
        for (int i = 1; i <= n; ++i) {
            TplaceChamp& place = p.champs[static_cast<std::size_t>(i)];
            if (!place.visible) continue;
            const int lm = d.champsDialogue[static_cast<std::size_t>(i)].longueurMax;
            if (!place.aCote) {
                place.edit.x = 8;
                place.edit.largeur = contenu;
                place.xInvite = 8;
                continue;
            }
            place.edit.largeur = lm >= longueurLongue ? largeurLongue + elargi
                                 : lm > longueurCourte ? largeurMoyenne
                                                       : largeurCourte;
            // Edits are aligned on the right. A long field widened by as much as the content keeps
            // its left edge, while shorter ones move right.
            place.edit.x = contenu + 8 - place.edit.largeur;
            colonne = std::min(colonne, place.edit.x - 3 - longueur(t.invites[static_cast<std::size_t>(i)]) * L);
        }
        // The common prompt column is known only after all fields, hence a second pass. INT_MAX
        // remains only when no field has its prompt beside it, and then it is not used.
        for (TplaceChamp& place : p.champs)
            if (place.visible && place.aCote) place.xInvite = colonne;
        // Side buttons, centred on the frame.
        const int hauteurCadre = p.cadreBas - p.cadreHaut;
        // One field beside its prompt gives a frame of 34 pixels, so buttons of 28 placed 3 below
        // its top.
        const int h = std::max(12, std::min(60, hauteurCadre - 6));
        const int yb = p.cadreHaut + (hauteurCadre - h) / 2;
        const int xb = p.cadreDroite + 10;
        p.boutonRappels = {xb, yb, largeurBoutonLateral, h, true};
        p.boutonExpression = {xb + largeurBoutonLateral + ecartBoutonsLateraux, yb, largeurBoutonLateral, h,
                              p.expressionDansUnChamp};
        return (p.boutonExpression.visible ? p.boutonExpression.x : p.boutonRappels.x) + largeurBoutonLateral;
    };
    const int besoin = placeChamps(M, 0);
    largeur = std::max(largeur, besoin);

    // Button row under the two lines that close the frame.
    const int yBoutons = p.cadreBas + 10;
    const bool present[nombreBoutonsLigne] = {d.phraseNote != 0, d.contexteAide != 0, true, true};
    const int compte = static_cast<int>(std::count(std::begin(present), std::end(present), true));
    // Each button counts 60 pixels and a gap of 5, less the last gap: four buttons need 255.
    largeur = std::max(largeur, compte * 65 - 5);
    y = yBoutons + hauteurBoutonLigne;

    // Template cells.
    p.modelesVisibles = d.modelesVisibles != 0 && p.expressionDansUnChamp;
    if (p.modelesVisibles) {
        p.hautModeles = y + 10;
        for (int k = 0; k < nombreModelesFormules; ++k) p.xModeles[static_cast<std::size_t>(k)] = 5 + k * (largeurModele + ecartModeles);
        // The 21 pixels are the seven gaps of 3 between the eight cells.
        largeur = std::max(largeur, nombreModelesFormules * largeurModele + 21);
        y += hauteurModele + 10;
    }
    // The form is wider than the fields need: long fields and fields above fill it.
    if (largeur > besoin && p.expressionDansUnChamp) placeChamps(M + largeur - besoin, largeur - besoin);

    // Five pixels of margin on each side. From here the width is final, and the parts left waiting
    // can be placed.
    largeur += 10;
    p.largeur = largeur;
    p.hauteur = y + 10;

    if (p.bandeConsigne.visible) p.bandeConsigne.x = (largeur - p.bandeConsigne.largeur) / 2;
    if (premiere) {
        p.premiereListe.x = largeur - 5 - p.premiereListe.largeur;
        p.xInvitePremiere = p.premiereListe.x - (longueur(t.invites[0]) + 1) * L;
    }
    if (seconde) {
        if (aParte) {
            p.secondeListe.x = largeur - 5 - p.secondeListe.largeur;
            p.xInviteSeconde = p.secondeListe.x - (longueur(t.invites[apres]) + 1) * L;
        } else {
            // On a shared row the second combo stands at the left and the first at the right.
            p.xInviteSeconde = 5;
            p.secondeListe.x = 5 + (longueur(t.invites[apres]) + 1) * L;
        }
    }
    // The buttons have equal gaps around them: four in a width of 400 leave (400 - 240) / 5 = 32.
    // Cancel and OK are always present, so compte is at least 2.
    const int ecart = arrondi((largeur - largeurBoutonLigne * compte) / static_cast<double>(compte + 1));
    int k = 0;
    for (int b = 0; b < nombreBoutonsLigne; ++b) {
        if (!present[b]) continue;
        p.boutons[static_cast<std::size_t>(b)] = {ecart + k * (largeurBoutonLigne + ecart), yBoutons, largeurBoutonLigne,
                                                  hauteurBoutonLigne, true};
        // k counts the buttons placed, not their identifiers, so an absent button leaves no hole.
        ++k;
    }
    return p;
}

// Left and top edges belong to a cell, right and bottom ones do not. The first cell covers x 5 to
// 34 and the next starts at 38, so 35 to 37 answer -1.
int modeleSous(const TdispositionDialogue& p, int x, int y) {
    if (!p.modelesVisibles || y < p.hautModeles || y >= p.hautModeles + hauteurModele) return -1;
    for (int k = 0; k < nombreModelesFormules; ++k) {
        const int gauche = p.xModeles[static_cast<std::size_t>(k)];
        if (x >= gauche && x < gauche + largeurModele) return k;
    }
    return -1;
}

}  // namespace flatfig
