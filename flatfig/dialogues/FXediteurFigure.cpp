#include "flatfig/dialogues/FXediteurFigure.h"

#include <windowsx.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "commun/GardeExport.h"
#include "commun/baseProc.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/dialogues/FXlibereAnnexe.h"
#include "flatfig/langage/FXarbrePhrases.h"
#include "flatfig/langage/FXexeTex.h"
#include "flatfig/langage/FXtexFig.h"
#include "flatfig/langage/FXtexteEditeur.h"
#include "flatfig/fenetre/FXcharge.h"
#include "flatfig/fenetre/FXexeclig.h"
#include "flatfig/fenetre/FXfenMer.h"
#include "flatfig/fenetre/FXservicesTexte.h"
#include "flatfig/fenetre/FXtypeFenetre.h"
#include "flatfig/fenetre/FxNumeroAide.h"
#include "vcl/ArbreVue.h"
#include "vcl/BarreMenus.h"
#include "vcl/Bulle.h"
#include "vcl/Controles.h"
#include "vcl/Fenetre.h"
#include "vcl/Menu.h"
#include "vcl/TexteRiche.h"

namespace flatfig {

using namespace commun;

namespace {

constexpr TnumeroPhrase phraseTitreEditeur = 11156, phraseFichierIncorrect = 11159,
                        phraseEditeurIncorrect = 11160, phraseEditeurModifie = 11161, phraseAttention = 11308,
                        phraseAutreModifie = 11414, phraseOuvrir = 11374;
constexpr std::uint16_t contexteAideEditeur = 118;
constexpr int largeurInitiale = 620, hauteurInitiale = 400, largeurSeparateur = 3, largeurArbre = 250,
              largeurClientMin = 500, largeurClientElargie = 600, hauteurNomAutreTexte = 16,
              indentationArbre = 18, hauteurPoliceArbre = 8, pointsTexte = 10;
constexpr COLORREF couleurArbre = RGB(0, 0, 128), couleurTexte = RGB(0, 0, 0);
constexpr const char* filtreFigures = "*.k2f|*.k2f";
constexpr const char* extensionFigures = "k2f";
// The text of a file read: 65,536 characters and the NUL.
constexpr int tailleLectureFichier = 65537;
constexpr std::size_t longueurMaxTexteNoeud = 255;

std::string phrase(TnumeroPhrase n) { return textePhraseDeNumero(n); }
std::string phraseSansEt(TnumeroPhrase n) {
    Chaine255 t;
    phraseSansEtCommercial(n, t);
    return std::string(t.vue());
}

bool fichierPresent(const std::string& nom) {
    const DWORD attributs = nom.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesA(nom.c_str());
    return attributs != INVALID_FILE_ATTRIBUTES && (attributs & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// The items of the menu bar with their caption phrases, in order: a command
// of the bar, or a submenu and its items.
struct TarticleMenu {
    int id;
    TnumeroPhrase legende;
    // The key shown beside the caption, which the menu's command answers too.
    const char* raccourci = nullptr;
    WPARAM touche = 0;
};
constexpr TarticleMenu articlesAutreTexte[] = {
    {idOuvrirAutreTexte, 11374}, {idEnregistrerAutreTexte, 11007}, {idEnregistrerSousAutreTexte, 11006},
    {idImprimerAutreTexte, 11053}, {idFermerAutreTexte, 11412},
};
constexpr TarticleMenu articlesEditer[] = {
    {idAnnulerEdition, 93, "Ctrl+Z", 'Z'}, {idCouper, 11010, "Ctrl+X", 'X'}, {idCopier, 11011, "Ctrl+C", 'C'},
    {idColler, 11012, "Ctrl+V", 'V'},      {idSupprimer, 11014},             {idSelectionnerTout, 11002, "Ctrl+A", 'A'},
};
constexpr TarticleMenu articlesAide[] = {{idAideEditeur, 11050}, {idListeDesPhrases, 11004}};
// Enabled only while an auxiliary text is open.
constexpr int articlesAutreTexteOuvert[] = {idEnregistrerAutreTexte, idEnregistrerSousAutreTexte,
                                            idImprimerAutreTexte, idFermerAutreTexte};
constexpr TnumeroPhrase phraseFichier = 11001, phraseAutreTexte = 11413, phraseEditer = 231, phraseAppliquer = 11061;
constexpr const char* legendeAide = "?";

vcl::MenuSurgissant sousMenu(const TarticleMenu* debut, const TarticleMenu* fin) {
    vcl::MenuSurgissant m;
    for (const TarticleMenu* a = debut; a != fin; ++a)
        m.ajouteCommande(static_cast<UINT>(a->id),
                         a->raccourci == nullptr ? phrase(a->legende) : phrase(a->legende) + "\t" + a->raccourci);
    return m;
}

// A figure text may be longer than what the editor lets the user write
// (65,536 characters against 65,000): the control then takes it whole, so
// that applying or saving it loses nothing, and only refuses to grow it.
void poseTexte(const vcl::TexteRiche& controle, const std::string& texte) {
    controle.fixeLongueurMax(std::max(longueurMaxTexteEditeur, texte.size()));
    controle.fixeTexte(texte);
}

enum class Tvolets : std::uint8_t { texteSeul, arbre, autreTexte };

class TFenetreEditeur final : public vcl::Fenetre {
public:
    explicit TFenetreEditeur(std::int32_t numeroFigure) : numeroFigure_(numeroFigure) {}

    bool initialise(const TfigureFlatfig& f, const std::string& texte);
    void montre() const {
        ShowWindow(handle(), SW_SHOWNORMAL);
    }
    void appliquer();

private:
    bool traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) override;
    bool commande(int id);
    // A shortcut of the Editer menu pressed where no text edits it itself.
    bool raccourci(WPARAM touche);
    bool creeMenus();
    void remplitArborescencePhrases();
    void dispose() const;
    // The form at left 0 with a client 600 wide, when it is narrower than 500.
    void elargit() const;
    int largeurClient() const;
    void montreVolets(Tvolets volets, int largeurTexte);
    void listeDesPhrases();
    void presseArbre(POINT p);
    void insere(const TinsertionArbre& insertion) const;
    void charger(bool autre);
    // True when the text was written.
    bool enregistrer(bool autre, bool sous);
    void imprimer(bool autre);
    // False when the auxiliary text stays open (the user cancelled).
    bool fermerAutreTexte();
    bool fermetureAcceptee();
    int question(TnumeroPhrase texte) const;
    const vcl::TexteRiche& texteActif() const {
        return autreTexte_.aLeFocus() ? autreTexte_ : texte_;
    }
    void activeArticle(int id, bool actif) const;
    void cocheArticle(int id, bool coche) const;

    std::int32_t numeroFigure_;
    bool texteModifie_ = false, autreTexteModifie_ = false;
    // Changes of the text while the program sets it are not the user's.
    bool remplissage_ = false;
    std::string nomAutreTexte_;
    Tvolets volets_ = Tvolets::texteSeul;
    int largeurTexte_ = 0;
    bool glisse_ = false;
    vcl::Police policeArbre_;
    vcl::TexteRiche texte_, autreTexte_;
    vcl::Etiquette etiquetteNomAutreTexte_;
    // The label may show only the name's end: its hint gives it whole.
    vcl::Bulle bulleNomAutreTexte_;
    vcl::ArbreVue arbre_;
};

std::unique_ptr<TFenetreEditeur>& instance() {
    static std::unique_ptr<TFenetreEditeur> fenetre;
    return fenetre;
}

bool TFenetreEditeur::creeMenus() {
    vcl::BarreMenus barre;
    vcl::MenuSurgissant fichier;
    fichier.ajouteCommande(idCharger, phrase(11374));
    fichier.ajouteCommande(idEnregistrer, phrase(11007));
    fichier.ajouteCommande(idEnregistrerSous, phrase(11006));
    fichier.ajouteCommande(idImprimer, phrase(11053));
    fichier.ajouteSousMenu(sousMenu(std::begin(articlesAutreTexte), std::end(articlesAutreTexte)), 0,
                           phrase(phraseAutreTexte));
    fichier.ajouteCommande(idFermerEditeur, phrase(11412));
    barre.ajouteSousMenu(std::move(fichier), phrase(phraseFichier));
    barre.ajouteSousMenu(sousMenu(std::begin(articlesEditer), std::end(articlesEditer)), phrase(phraseEditer));
    barre.ajouteCommande(idAppliquer, phrase(phraseAppliquer));
    barre.ajouteSousMenu(sousMenu(std::begin(articlesAide), std::end(articlesAide)), legendeAide);
    if (!barre.donneA(handle())) return false;
    for (int id : articlesAutreTexteOuvert) activeArticle(id, false);
    return true;
}

// Two calls: MF_ENABLED and MF_UNCHECKED are both 0, so one flag cannot tell them apart.
void TFenetreEditeur::activeArticle(int id, bool actif) const {
    EnableMenuItem(GetMenu(handle()), static_cast<UINT>(id), MF_BYCOMMAND | (actif ? MF_ENABLED : MF_GRAYED));
}

void TFenetreEditeur::cocheArticle(int id, bool coche) const {
    CheckMenuItem(GetMenu(handle()), static_cast<UINT>(id), MF_BYCOMMAND | (coche ? MF_CHECKED : MF_UNCHECKED));
}

bool TFenetreEditeur::initialise(const TfigureFlatfig& f, const std::string& texte) {
    const std::string titre = std::string(f.titre.vue()) + phrase(phraseTitreEditeur);
    if (!creeFenetre("FXEditeurFigure", titre.c_str(),
                     WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX |
                         WS_CLIPCHILDREN,
                     0, nullptr))
        return false;
    const HWND h = handle();
    if (!creeMenus()) return false;
    if (!texte_.cree(h, idTexteEditeur, {0, 0, 100, 100}, longueurMaxTexteEditeur) ||
        !autreTexte_.cree(h, idAutreTexteEditeur, {0, 0, 100, 100}, longueurMaxTexteEditeur) ||
        !arbre_.cree(h, idArbrePhrases, {0, 0, 100, 100}, indentationArbre, couleurArbre) ||
        !etiquetteNomAutreTexte_.cree(h, "", {0, 0, 100, hauteurNomAutreTexte}))
        return false;
    SetWindowLongPtrA(etiquetteNomAutreTexte_.handle(), GWLP_ID, idNomAutreTexte);
    bulleNomAutreTexte_.cree(h);
    texte_.fixeFormat("MS Sans Serif", pointsTexte, couleurTexte);
    autreTexte_.fixeFormat("MS Sans Serif", pointsTexte, couleurTexte);
    policeArbre_ = vcl::Police(CreateFontA(hauteurPoliceArbre, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                           DEFAULT_PITCH | FF_SWISS, "MS Sans Serif"));
    arbre_.fixePolice(policeArbre_.get());
    {
        remplissage_ = true;
        poseTexte(texte_, texte);
        remplissage_ = false;
    }
    texteModifie_ = autreTexteModifie_ = false;
    SetWindowPos(h, nullptr, 0, 0, largeurInitiale, hauteurInitiale, SWP_NOZORDER | SWP_NOACTIVATE);
    montreVolets(Tvolets::texteSeul, 0);
    remplitArborescencePhrases();
    texte_.selectionne(0, 0);
    attacheAFenetreHote(numeroFigure_, h);
    SetWindowPos(h, nullptr, 0, 0, 0, 0, SWP_NOZORDER | SWP_NOSIZE | SWP_NOACTIVATE);
    montre();
    texte_.focalise();
    return true;
}

void TFenetreEditeur::remplitArborescencePhrases() {
    // The last node met at each depth: the parent of the next one below it.
    std::array<HTREEITEM, 8> parents{};
    for (const TnoeudArbrePhrases& n : arbrePhrases) {
        const HTREEITEM parent = n.niveau == 0 ? nullptr : parents[n.niveau - 1U];
        parents[n.niveau] = arbre_.ajoute(parent, texteNoeudPhrase(n.phrase, n.mot));
    }
}

int TFenetreEditeur::largeurClient() const {
    RECT c{};
    GetClientRect(handle(), &c);
    return c.right;
}

void TFenetreEditeur::dispose() const {
    RECT c{};
    GetClientRect(handle(), &c);
    const int largeur = c.right, hauteur = c.bottom;
    if (volets_ == Tvolets::texteSeul) {
        texte_.place({0, 0, largeur, hauteur});
        return;
    }
    const int gauche = std::clamp(largeurTexte_, 0, std::max(largeur - largeurSeparateur, 0));
    const int droite = gauche + largeurSeparateur;
    texte_.place({0, 0, gauche, hauteur});
    if (volets_ == Tvolets::arbre) {
        arbre_.place({droite, 0, largeur, hauteur});
    } else {
        etiquetteNomAutreTexte_.place({droite, 0, largeur, hauteurNomAutreTexte});
        autreTexte_.place({droite, hauteurNomAutreTexte, largeur, hauteur});
    }
}

void TFenetreEditeur::montreVolets(Tvolets volets, int largeurTexte) {
    volets_ = volets;
    largeurTexte_ = largeurTexte;
    arbre_.montre(volets == Tvolets::arbre);
    etiquetteNomAutreTexte_.montre(volets == Tvolets::autreTexte);
    autreTexte_.montre(volets == Tvolets::autreTexte);
    cocheArticle(idListeDesPhrases, volets == Tvolets::arbre);
    dispose();
}

void TFenetreEditeur::elargit() const {
    const int client = largeurClient();
    if (client >= largeurClientMin) return;
    RECT w{};
    GetWindowRect(handle(), &w);
    // In the coordinates of the window's parent, the host's when it has one.
    MapWindowPoints(nullptr, GetParent(handle()), reinterpret_cast<POINT*>(&w), 2);
    SetWindowPos(handle(), nullptr, 0, w.top, w.right - w.left - client + largeurClientElargie, w.bottom - w.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void TFenetreEditeur::listeDesPhrases() {
    if (volets_ == Tvolets::arbre) {
        montreVolets(Tvolets::texteSeul, 0);
        return;
    }
    if (!fermerAutreTexte()) return;
    elargit();
    montreVolets(Tvolets::arbre, largeurClient() - largeurArbre);
}

void TFenetreEditeur::presseArbre(POINT p) {
    const HTREEITEM noeud = arbre_.noeudEn(p);
    // Only a press on the leaf already selected inserts: the first press selects.
    if (noeud == nullptr || noeud != arbre_.selectionne() || arbre_.aDesEnfants(noeud)) return;
    insere(insertionDuNoeud(arbre_.texteNoeud(noeud, longueurMaxTexteNoeud)));
}

void TFenetreEditeur::insere(const TinsertionArbre& insertion) const {
    if (insertion.genre == TgenreInsertion::aucune) return;
    std::size_t debut = 0, fin = 0;
    texte_.selection(debut, fin);
    const std::string texte = texte_.textePositions();
    if (insertion.genre == TgenreInsertion::mot) {
        // Straight into the selection: the clipboard stays the user's.
        if (!insertionPermise(texte.size(), fin - std::min(debut, fin), insertion.texte.size())) return;
        texte_.remplaceSelection(insertion.texte);
        return;
    }
    const std::string ligne = insertion.texte + "\r\n";
    if (!insertionPermise(texte.size(), 0, insertion.texte.size() + 1)) return;
    const std::size_t position = debutLigne(texte, ligneDuCurseur(texte, debut));
    texte_.selectionne(position, position);
    texte_.remplaceSelection(ligne);
}

int TFenetreEditeur::question(TnumeroPhrase texte) const {
    char legende[256] = {};
    GetWindowTextA(handle(), legende, sizeof legende);
    return questionAvecStyle(Chaine255(phrase(texte)), Chaine255(legende), MB_YESNOCANCEL | MB_ICONQUESTION | MB_TASKMODAL);
}

void TFenetreEditeur::appliquer() {
    TfigureFlatfig* f = figureDeNumero(numeroFigure_);
    if (f == nullptr) return;
    // The window's background is the host's choice, which a new text keeps
    // (the text's own background colour, when it gives one, comes with it).
    const auto fond = f->fenetre.couleurFenetre;
    const std::string texte = texte_.texteCRLF();
    const ResultatApplication r = appliqueTexteFigure(*f, texte.c_str(), true);
    f->fenetre.couleurFenetre = fond;
    if (const HWND fenetre = fenetreFigure(*f); fenetre != nullptr) InvalidateRect(fenetre, nullptr, FALSE);
    const TissueApplication issue = issueApplication(r.succes, r.resultat, texte_.textePositions());
    if (issue.fermer) {
        if (TtableDesVariablesPartagees* partage = tablePartagee(); partage != nullptr)
            demandeFermetureAnnexe(*partage, handle());
        return;
    }
    if (issue.selection) {
        texte_.focalise();
        texte_.selectionne(issue.selection->debut, issue.selection->debut + issue.selection->longueur);
    }
}

void TFenetreEditeur::charger(bool autre) {
    const std::string nom = nomDuFichierACharger(filtreFigures, phraseSansEt(phraseOuvrir));
    if (nom.empty()) return;
    std::vector<char> tampon(tailleLectureFichier, '\0');
    if (litFichierTexte(Chaine255(nom), tampon.data(), tailleLectureFichier)) return;
    const std::string texte(tampon.data());
    if (verifieTexteFigure(texte.c_str()) != 0) {
        const std::string message = nom + "\r\n" + phrase(phraseFichierIncorrect);
        if (questionOuiNonAnnuler(Chaine255(message), Chaine255(phrase(phraseAttention)), 2) != IDYES) return;
    }
    if (!autre) {
        poseTexte(texte_, texte);
        texteModifie_ = true;
        return;
    }
    remplissage_ = true;
    poseTexte(autreTexte_, texte);
    remplissage_ = false;
    autreTexte_.selectionne(0, 0);
    montreVolets(Tvolets::texteSeul, 0);
    elargit();
    etiquetteNomAutreTexte_.fixeTexte(nomAutreTexteAffiche(nom));
    bulleNomAutreTexte_.fixeTexte(etiquetteNomAutreTexte_.handle(), nom);
    nomAutreTexte_ = nom;
    for (int id : articlesAutreTexteOuvert) activeArticle(id, true);
    autreTexteModifie_ = false;
    montreVolets(Tvolets::autreTexte, largeurClient() / 2);
}

bool TFenetreEditeur::enregistrer(bool autre, bool sous) {
    const TfigureFlatfig* f = figureDeNumero(numeroFigure_);
    if (f == nullptr) return false;
    const std::string texte = autre ? autreTexte_.texteCRLF() : texte_.texteCRLF();
    const std::string nom = autre ? nomAutreTexte_ : std::string(f->nomFichier.vue());
    if (!fichierPresent(nom)) sous = true;
    if (verifieTexteFigure(texte.c_str()) != 0 && question(phraseEditeurIncorrect) != IDYES) return false;
    const bool ecrit =
        sous ? !enregistreTexteSous(texte.c_str(), nom, extensionFigures).empty() : enregistreTexte(texte.c_str(), nom);
    if (!ecrit) return false;
    // The auxiliary text is only a file: saved, it has no change to lose.
    // The main text saved is still not the figure's until it is applied, so
    // closing goes on asking about it.
    if (autre) autreTexteModifie_ = false;
    return true;
}

void TFenetreEditeur::imprimer(bool autre) {
    const TfigureFlatfig* f = figureDeNumero(numeroFigure_);
    if (f == nullptr) return;
    if (autre) {
        autreTexte_.imprime(nomAutreTexte_);
        return;
    }
    // The main text with a margin, printed from a hidden copy: the text
    // edited, its undo and its modified flag stay as they are.
    const std::string marge = texteAvecMargeImpression(texte_.texteCRLF());
    vcl::TexteRiche copie;
    if (!copie.cree(handle(), 0, {0, 0, 1, 1}, marge.size() + 1)) return;
    copie.montre(false);
    copie.fixeFormat("MS Sans Serif", pointsTexte, couleurTexte);
    copie.fixeTexte(marge);
    copie.imprime(std::string(f->titre.vue()));
}

bool TFenetreEditeur::fermerAutreTexte() {
    if (volets_ != Tvolets::autreTexte) return true;
    if (autreTexteModifie_) {
        const int reponse = question(phraseAutreModifie);
        if (reponse == IDCANCEL) return false;
        if (reponse == IDYES) enregistrer(true, false);
        autreTexteModifie_ = false;
    }
    montreVolets(Tvolets::texteSeul, 0);
    for (int id : articlesAutreTexteOuvert) activeArticle(id, false);
    return true;
}

bool TFenetreEditeur::fermetureAcceptee() {
    const TtableDesVariablesPartagees* partage = tablePartagee();
    if (partage != nullptr && partage->fermetureAnnexeEnCours) return true;
    if (texteModifie_ && question(phraseEditeurModifie) != IDYES) return false;
    if (autreTexteModifie_) {
        const int reponse = question(phraseAutreModifie);
        if (reponse == IDCANCEL) return false;
        if (reponse == IDYES && !enregistrer(true, false)) return false;
    }
    return true;
}

bool TFenetreEditeur::commande(int id) {
    switch (id) {
        case idCharger: charger(false); break;
        case idOuvrirAutreTexte: charger(true); break;
        case idEnregistrer: enregistrer(false, false); break;
        case idEnregistrerSous: enregistrer(false, true); break;
        case idEnregistrerAutreTexte: enregistrer(true, false); break;
        case idEnregistrerSousAutreTexte: enregistrer(true, true); break;
        case idImprimer: imprimer(false); break;
        case idImprimerAutreTexte: imprimer(true); break;
        case idFermerAutreTexte: fermerAutreTexte(); break;
        case idFermerEditeur: PostMessageA(handle(), WM_CLOSE, 0, 0); break;
        case idAnnulerEdition: texteActif().annule(); break;
        case idCouper: texteActif().coupe(); break;
        case idCopier:
            if (autreTexte_.aLeFocus()) autreTexte_.copie();
            else if (texte_.aLeFocus()) texte_.copie();
            break;
        case idColler: texteActif().colle(); break;
        case idSupprimer: texteActif().efface(); break;
        case idSelectionnerTout: texteActif().selectionneTout(); break;
        case idAppliquer: appliquer(); break;
        case idAideEditeur: AppelAideFX32(handle(), HELP_CONTEXT, contexteAideEditeur); break;
        case idListeDesPhrases: listeDesPhrases(); break;
        default: return false;
    }
    return true;
}

bool TFenetreEditeur::raccourci(WPARAM touche) {
    if ((GetKeyState(VK_CONTROL) & 0x8000) == 0 || (GetKeyState(VK_MENU) & 0x8000) != 0) return false;
    for (const TarticleMenu& a : articlesEditer)
        if (a.touche != 0 && a.touche == touche) return commande(a.id);
    return false;
}

bool TFenetreEditeur::traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) {
    switch (message) {
        // The tree's keys: the texts answer the same shortcuts themselves.
        case vcl::messageToucheControle:
            resultat = raccourci(w) ? 1 : 0;
            return true;
        case WM_COMMAND:
            if (l != 0) {
                if (HIWORD(w) != EN_CHANGE || remplissage_) return false;
                if (LOWORD(w) == idTexteEditeur) texteModifie_ = true;
                if (LOWORD(w) == idAutreTexteEditeur) autreTexteModifie_ = true;
                resultat = 0;
                return true;
            }
            if (!commande(LOWORD(w))) return false;
            resultat = 0;
            return true;
        case vcl::messageSourisControle:
            // Only the tree hands its presses on (low word 1; its id in the high word).
            if (LOWORD(w) == 1) presseArbre(POINT{GET_X_LPARAM(l), GET_Y_LPARAM(l)});
            resultat = 0;
            return true;
        case WM_SIZE:
            dispose();
            resultat = 0;
            return true;
        // The splitter: the gap between the text and the pane beside it.
        case WM_SETCURSOR:
            if (volets_ == Tvolets::texteSeul || LOWORD(l) != HTCLIENT) return false;
            SetCursor(LoadCursor(nullptr, IDC_SIZEWE));
            resultat = TRUE;
            return true;
        case WM_LBUTTONDOWN:
            if (volets_ == Tvolets::texteSeul) return false;
            glisse_ = true;
            SetCapture(handle());
            resultat = 0;
            return true;
        case WM_MOUSEMOVE:
            if (!glisse_) return false;
            largeurTexte_ = std::clamp<int>(GET_X_LPARAM(l), 0, std::max(largeurClient() - largeurSeparateur, 0));
            dispose();
            resultat = 0;
            return true;
        case WM_LBUTTONUP:
        case WM_CAPTURECHANGED:
            if (!glisse_) return false;
            glisse_ = false;
            if (message == WM_LBUTTONUP) ReleaseCapture();
            resultat = 0;
            return true;
        case WM_CLOSE: {
            TtableDesVariablesPartagees* partage = tablePartagee();
            if (partage != nullptr && partage->fermetureAnnexeEnCours) return false;
            // Closed through the mother window, which forgets the annex.
            if (fermetureAcceptee() && partage != nullptr) demandeFermetureAnnexe(*partage, handle());
            resultat = 0;
            return true;
        }
        default:
            return false;
    }
}

}  // namespace

void afficheEditeurFigure(std::int32_t numeroFigure) {
    if (!numeroFigureValide(numeroFigure)) return;
    TfigureFlatfig* f = figureDeNumero(numeroFigure);
    if (f == nullptr) return;
    TtableDesVariablesPartagees* partage = tablePartagee();
    if (partage != nullptr && !inscritAnnexe(*partage, fenetreFigure(*f), numeroFigure)) return;
    fermeEditeurFigure();
    const bool refuse = !f->texteRefuse.empty();
    std::string texte;
    if (refuse)
        texte = f->texteRefuse;
    else
        ecritTexteFigure(*f, texte);
    auto fenetre = std::make_unique<TFenetreEditeur>(numeroFigure);
    if (!fenetre->initialise(*f, texte)) return;
    if (partage != nullptr) {
        partage->genreAnnexe = annexeEditeurFigure;
        partage->fenetreAnnexe = fenetre->handle();
    }
    TFenetreEditeur& editeur = *fenetre;
    instance() = std::move(fenetre);
    if (refuse) {
        // The refused text is the editor's now; applied at once, it shows the
        // error and its line, and a later opening shows the figure's own text.
        f->texteRefuse.clear();
        editeur.appliquer();
    }
}

void fermeEditeurFigure() { libereFenetreAnnexe(instance()); }

void remontreEditeurFigure() {
    if (instance() != nullptr) instance()->montre();
}

HWND fenetreEditeurFigure() { return instance() != nullptr ? instance()->handle() : nullptr; }

}  // namespace flatfig

void FX_STDCALL FXAfficheEditeurFigure(std::int16_t numeroFigure) {
    commun::appelGarde([numeroFigure] { flatfig::afficheEditeurFigure(numeroFigure); });
}
