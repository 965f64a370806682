/*
 * Runs the window in which a figure's text is edited, with a tree of phrases or a second text read
 * from a file beside it. Menu commands and the shortcuts passed on by the tree meet in commande,
 * which applies the read-only rule before it dispatches them. The layout rests on volets_ and
 * largeurTexte_: montreVolets sets both, the splitter changes the second, and dispose places the
 * controls from them. EN_CHANGE raises texteModifie_ or autreTexteModifie_, unless remplissage_
 * tells that the code itself is filling a box, and closing asks its questions from these two
 * flags. Saving writes a file, whereas appliquer hands the main text to the engine.
 */
#include "vcl/EditeurFigure.h"

#include <richedit.h>
#include <windowsx.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

#include "commun/ArbrePhrases.h"
#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "commun/TexteEditeur.h"
#include "commun/baseProc.h"
#include "vcl/BarreMenus.h"
#include "vcl/Menu.h"

namespace vcl {

namespace {

using commun::Chaine255;

// A client area under 500 wide is brought to 600 before a second pane opens. With 250 set aside
// for the tree, the text then gets 350; the 3 of the splitter come out of the tree's side, which
// leaves it 247.
constexpr int largeurInitiale = 620, hauteurInitiale = 400, largeurSeparateur = 3, largeurArbre = 250,
              largeurClientMin = 500, largeurClientElargie = 600, hauteurNomAutreTexte = 16, pointsTexte = 10;
constexpr COLORREF couleurArbre = RGB(0, 0, 128), couleurTexte = RGB(0, 0, 0);
constexpr const char* policeTexte = "MS Sans Serif";
// The text of a file read: 65,536 characters and the NUL.
constexpr int tailleLectureFichier = 65537;
constexpr std::size_t longueurMaxTexteNoeud = 255;
// The deepest tree a description may give.
constexpr std::size_t profondeurMaxArbre = 8;

// Enabled only while an auxiliary text is open (saving and printing it only
// out of read-only mode).
constexpr int articlesAutreTexteOuvert[] = {idEnregistrerAutreTexte, idEnregistrerSousAutreTexte,
                                            idImprimerAutreTexte, idFermerAutreTexte};
// Disabled in read-only mode: what saves, copies, selects or prints.
constexpr int articlesLectureSeule[] = {idEnregistrer,           idCouper,
                                        idCopier,                idSelectionnerTout,
                                        idEnregistrerSous,       idImprimer,
                                        idEnregistrerAutreTexte, idEnregistrerSousAutreTexte,
                                        idImprimerAutreTexte};

// The Edit menu's commands, their captions and the key shown beside them,
// which the command answers too.
struct TarticleEditer {
    int id;
    // A pointer to the member, not the caption itself: the table can stay constexpr while the
    // captions come with each window's description.
    std::string TtextesEditeurFigure::*legende;
    const char* raccourci;
    // The key that raccourci compares, 0 for none. The string above is only what the menu shows,
    // so the two have to be changed together.
    WPARAM touche;
};
constexpr TarticleEditer articlesEditer[] = {
    {idAnnulerEdition, &TtextesEditeurFigure::annuler, "Ctrl+Z", 'Z'},
    {idCouper, &TtextesEditeurFigure::couper, "Ctrl+X", 'X'},
    {idCopier, &TtextesEditeurFigure::copier, "Ctrl+C", 'C'},
    {idColler, &TtextesEditeurFigure::coller, "Ctrl+V", 'V'},
    {idSupprimer, &TtextesEditeurFigure::supprimer, nullptr, 0},
    {idSelectionnerTout, &TtextesEditeurFigure::selectionnerTout, "Ctrl+A", 'A'},
};

// Asked both when an item is enabled and when a command runs, so the menu and the shortcuts follow
// the same list.
bool lectureSeuleInterdit(int id) {
    return std::find(std::begin(articlesLectureSeule), std::end(articlesLectureSeule), id) !=
           std::end(articlesLectureSeule);
}

// A figure text may be longer than what the editor lets the user write
// (65,536 characters against 65,000): the control then takes it whole, so
// that applying or saving it loses nothing, and only refuses to grow it.
void poseTexte(const TexteRiche& controle, const std::string& texte) {
    // A text of 65,536 characters sets the limit to 65,536, one of 100 sets it to 65,000. The
    // limit is worked out again at each filling, so a long text does not leave its own limit to
    // the next one.
    controle.fixeLongueurMax(std::max(commun::longueurMaxTexteEditeur, texte.size()));
    controle.fixeTexte(texte);
}

}  // namespace

// Each submenu is filled before std::move gives it to its parent, and must not be used afterwards:
// the auxiliary text's menu goes into the File menu before that one goes into the bar.
bool EditeurFigure::creeMenus() {
    const TtextesEditeurFigure& t = textes_;
    BarreMenus barre;
    MenuSurgissant autre;
    autre.ajouteCommande(idOuvrirAutreTexte, t.ouvrir);
    autre.ajouteCommande(idEnregistrerAutreTexte, t.enregistrer);
    autre.ajouteCommande(idEnregistrerSousAutreTexte, t.enregistrerSous);
    autre.ajouteCommande(idImprimerAutreTexte, t.imprimer);
    autre.ajouteCommande(idFermerAutreTexte, t.fermer);
    MenuSurgissant fichier;
    fichier.ajouteCommande(idCharger, t.ouvrir);
    fichier.ajouteCommande(idEnregistrer, t.enregistrer);
    fichier.ajouteCommande(idEnregistrerSous, t.enregistrerSous);
    fichier.ajouteCommande(idImprimer, t.imprimer);
    fichier.ajouteSousMenu(std::move(autre), 0, t.autreTexte);
    fichier.ajouteCommande(idFermerEditeur, t.fermer);
    barre.ajouteSousMenu(std::move(fichier), t.fichier);
    MenuSurgissant editer;
    // The tab makes Windows align the shortcut on the right of the item. A null shortcut has to be
    // tested first, as a null pointer cannot be appended to a string.
    for (const TarticleEditer& a : articlesEditer)
        editer.ajouteCommande(static_cast<UINT>(a.id),
                              a.raccourci == nullptr ? t.*a.legende : t.*a.legende + "\t" + a.raccourci);
    barre.ajouteSousMenu(std::move(editer), t.editer);
    barre.ajouteCommande(idAppliquer, t.appliquer);
    MenuSurgissant aide;
    aide.ajouteCommande(idAideEditeur, t.aide);
    aide.ajouteCommande(idListeDesPhrases, t.listeDesPhrases);
    barre.ajouteSousMenu(std::move(aide), "?");
    if (!barre.donneA(handle())) return false;
    // Only possible once the bar belongs to the window, because activeArticle finds the menu
    // through GetMenu. No auxiliary text is open yet, so its items start greyed.
    for (int id : articlesAutreTexteOuvert) activeArticle(id, false);
    if (lectureSeule_)
        for (int id : articlesLectureSeule) activeArticle(id, false);
    return true;
}

// Two calls: MF_ENABLED and MF_UNCHECKED are both 0, so one flag cannot tell them apart.
void EditeurFigure::activeArticle(int id, bool actif) const {
    // Read-only mode wins over the caller. When charger enables the four items of an auxiliary
    // text, only the one that closes it becomes active in that mode; saving, saving as and
    // printing stay grey.
    if (actif && lectureSeule_ && lectureSeuleInterdit(id)) actif = false;
    EnableMenuItem(GetMenu(handle()), static_cast<UINT>(id), MF_BYCOMMAND | (actif ? MF_ENABLED : MF_GRAYED));
}

void EditeurFigure::cocheArticle(int id, bool coche) const {
    CheckMenuItem(GetMenu(handle()), static_cast<UINT>(id), MF_BYCOMMAND | (coche ? MF_CHECKED : MF_UNCHECKED));
}

bool EditeurFigure::initialise(const TdescriptionEditeurFigure& d, const std::string& texte) {
    textes_ = d.textes;
    // A std::string cannot be built from a null pointer, so a missing filter or extension becomes
    // an empty one.
    filtre_ = d.filtre != nullptr ? d.filtre : "";
    extension_ = d.extension != nullptr ? d.extension : "";
    lectureSeule_ = d.lectureSeule;
    if (!creeFenetre(d.classe, d.textes.titre.c_str(),
                     WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX |
                         WS_CLIPCHILDREN,
                     0, nullptr))
        return false;
    const HWND h = handle();
    if (!creeMenus()) return false;
    // The rectangles are only provisional: montreVolets below places what is visible. The chain
    // stops at the first control that cannot be made.
    if (!texte_.cree(h, idTexteEditeur, {0, 0, 100, 100}, commun::longueurMaxTexteEditeur) ||
        !autreTexte_.cree(h, idAutreTexteEditeur, {0, 0, 100, 100}, commun::longueurMaxTexteEditeur) ||
        !arbre_.cree(h, idArbrePhrases, {0, 0, 100, 100}, d.indentationArbre, couleurArbre) ||
        !etiquetteNomAutreTexte_.cree(h, "", {0, 0, 100, hauteurNomAutreTexte}))
        return false;
    // The label's id is set afterwards, since no id is passed when it is made.
    SetWindowLongPtrA(etiquetteNomAutreTexte_.handle(), GWLP_ID, idNomAutreTexte);
    bulleNomAutreTexte_.cree(h);
    texte_.fixeFormat(policeTexte, pointsTexte, couleurTexte);
    autreTexte_.fixeFormat(policeTexte, pointsTexte, couleurTexte);
    // Only read-only mode needs to hear of selections, which selectionChangee then undoes.
    if (lectureSeule_) {
        texte_.signaleSelection();
        autreTexte_.signaleSelection();
    }
    // The height is passed on as given, so its sign counts: negative asks for a character height,
    // positive for a cell height. The font lives in a member because the tree uses it without
    // owning it.
    policeArbre_ = Police(CreateFontA(d.hauteurPoliceArbre, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                                      OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                      DEFAULT_PITCH | FF_SWISS, policeTexte));
    arbre_.fixePolice(policeArbre_.get());
    {
        // Setting the text raises EN_CHANGE just as typing does; the flag makes traite leave it
        // aside.
        remplissage_ = true;
        poseTexte(texte_, texte);
        remplissage_ = false;
    }
    texteModifie_ = autreTexteModifie_ = false;
    SetWindowPos(h, nullptr, 0, 0, largeurInitiale, hauteurInitiale, SWP_NOZORDER | SWP_NOACTIVATE);
    montreVolets(Tvolets::texteSeul, 0);
    remplitArborescencePhrases(d.arbre);
    texte_.selectionne(0, 0);
    attache();
    // The position is set again after attache: when the window has a parent, 0, 0 counts from that
    // parent and no longer from the screen.
    SetWindowPos(h, nullptr, 0, 0, 0, 0, SWP_NOZORDER | SWP_NOSIZE | SWP_NOACTIVATE);
    montre();
    texte_.focalise();
    return true;
}

void EditeurFigure::remplitArborescencePhrases(const std::vector<TnoeudEditeur>& noeuds) {
    // The last node met at each depth: the parent of the next one below it.
    std::array<HTREEITEM, profondeurMaxArbre> parents{};
    for (const TnoeudEditeur& n : noeuds) {
        // A node too deep is dropped, and so are its children, which are deeper still. The test
        // also keeps the index inside the array.
        if (n.niveau >= profondeurMaxArbre) continue;
        // The list is in reading order: for levels 0, 1, 1, 2 the second 1 replaces the first in
        // parents[1], and the 2 hangs under it. A level may rise by one at a time only; a jump
        // would take its parent from an older branch, or find none and land at the root.
        const HTREEITEM parent = n.niveau == 0 ? nullptr : parents[n.niveau - 1U];
        parents[n.niveau] = arbre_.ajoute(parent, n.texte);
    }
}

int EditeurFigure::largeurClient() const {
    RECT c{};
    GetClientRect(handle(), &c);
    return c.right;
}

void EditeurFigure::dispose() const {
    RECT c{};
    GetClientRect(handle(), &c);
    const int largeur = c.right, hauteur = c.bottom;
    if (volets_ == Tvolets::texteSeul) {
        texte_.place({0, 0, largeur, hauteur});
        return;
    }
    // The wanted width is clamped for placing only, and largeurTexte_ keeps its value, so a window
    // made narrow and then wide again gets its split back. With a client area of 400 and a wanted
    // width of 500, the text gets 397 and the splitter ends at 400.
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

// The one place where the visible pane changes: the state, what is shown, the tick on the phrase
// list's item and the layout move together. The width has no effect when the text is alone.
void EditeurFigure::montreVolets(Tvolets volets, int largeurTexte) {
    volets_ = volets;
    largeurTexte_ = largeurTexte;
    arbre_.montre(volets == Tvolets::arbre);
    etiquetteNomAutreTexte_.montre(volets == Tvolets::autreTexte);
    autreTexte_.montre(volets == Tvolets::autreTexte);
    cocheArticle(idListeDesPhrases, volets == Tvolets::arbre);
    dispose();
}

void EditeurFigure::elargit() const {
    const int client = largeurClient();
    if (client >= largeurClientMin) return;
    RECT w{};
    GetWindowRect(handle(), &w);
    // In the coordinates of the window's parent, the host's when it has one.
    MapWindowPoints(nullptr, GetParent(handle()), reinterpret_cast<POINT*>(&w), 2);
    // The window's width less the client's is the frame, to which the wanted client width is
    // added: 420 outside and 404 inside give 420 - 404 + 600 = 616. The window also goes to the
    // left edge, while its top and height are kept.
    SetWindowPos(handle(), nullptr, 0, w.top, w.right - w.left - client + largeurClientElargie, w.bottom - w.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void EditeurFigure::listeDesPhrases() {
    if (volets_ == Tvolets::arbre) {
        montreVolets(Tvolets::texteSeul, 0);
        return;
    }
    // The tree takes the place of the auxiliary text, so that one closes first; Cancel on its
    // question leaves everything as it was.
    if (!fermerAutreTexte()) return;
    elargit();
    // The width is read after elargit, which may just have changed it.
    montreVolets(Tvolets::arbre, largeurClient() - largeurArbre);
}

void EditeurFigure::presseArbre(POINT p) {
    // The point may lie on no node at all, and a node with children is a heading that inserts
    // nothing.
    const HTREEITEM noeud = arbre_.noeudEn(p);
    // Only a press on the leaf already selected inserts: the first press selects.
    if (noeud == nullptr || noeud != arbre_.selectionne() || arbre_.aDesEnfants(noeud)) return;
    insere(arbre_.texteNoeud(noeud, longueurMaxTexteNoeud));
}

// Straight into the text, never through the clipboard: the clipboard stays the user's.
void EditeurFigure::insere(const std::string& texteNoeud) const {
    const commun::TinsertionArbre insertion = commun::insertionDuNoeud(texteNoeud);
    if (insertion.genre == commun::TgenreInsertion::aucune) return;
    std::size_t debut = 0, fin = 0;
    texte_.selection(debut, fin);
    // Offsets in this form of the text match the control's selection positions, which texteCRLF,
    // used for the engine and the files, is not meant for.
    const std::string texte = texte_.textePositions();
    if (insertion.genre == commun::TgenreInsertion::mot) {
        // A word replaces the selection, so the characters selected are deducted from the length:
        // with 10 selected, a word of 4 shortens the text by 6. The min keeps this unsigned
        // difference from wrapping around if the start lies after the end.
        if (!commun::insertionPermise(texte.size(), fin - std::min(debut, fin), insertion.texte.size())) return;
        texte_.remplaceSelection(insertion.texte);
        return;
    }
    // A whole line replaces nothing, hence 0, and its line break counts for one position although
    // it is written as two characters.
    if (!commun::insertionPermise(texte.size(), 0, insertion.texte.size() + 1)) return;
    // The line goes in above the one holding the start of the selection, whatever the column. The
    // selection is first reduced to that point, so that no selected text is overwritten.
    const std::size_t position = commun::debutLigne(texte, commun::ligneDuCurseur(texte, debut));
    texte_.selectionne(position, position);
    texte_.remplaceSelection(insertion.texte + "\r\n");
}

int EditeurFigure::question(const std::string& texte) const {
    char legende[256] = {};
    GetWindowTextA(handle(), legende, sizeof legende);
    return commun::questionAvecStyle(Chaine255(texte), Chaine255(legende),
                                     MB_YESNOCANCEL | MB_ICONQUESTION | MB_TASKMODAL);
}

void EditeurFigure::appliquer() {
    const TresultatEditeur r = applique(texte_.texteCRLF());
    // The engine was given the text with CRLF, but the faulty line is looked up in the form whose
    // offsets the control understands, since the result may be a selection to show.
    const commun::TissueApplication issue =
        commun::issueApplication(r.succes, r.ligneFautive, texte_.textePositions());
    if (issue.fermer) {
        if (commun::TtableDesVariablesPartagees* partage = commun::tablePartagee(); partage != nullptr)
            commun::demandeFermetureAnnexe(*partage, handle());
        return;
    }
    if (issue.selection) {
        texte_.focalise();
        texte_.selectionne(issue.selection->debut, issue.selection->debut + issue.selection->longueur);
    }
}

void EditeurFigure::charger(bool autre) {
    const std::string nom = fichierACharger(filtre_, textes_.titreOuvrir);
    if (nom.empty()) return;
    // Filled with NULs, so the string built from it below ends where the text read ends, even when
    // the file is short.
    std::vector<char> tampon(tailleLectureFichier, '\0');
    if (commun::litFichierTexte(Chaine255(nom), tampon.data(), tailleLectureFichier)) return;
    const std::string texte(tampon.data());
    // A text with errors can still be loaded, to be put right in the editor, but only after a Yes.
    if (ligneEnErreur(texte) != 0) {
        const std::string message = nom + "\r\n" + textes_.fichierIncorrect;
        if (commun::questionOuiNonAnnuler(Chaine255(message), Chaine255(textes_.attention), 2) != IDYES) return;
    }
    if (!autre) {
        poseTexte(texte_, texte);
        // What was loaded is not the figure's text until it is applied, so closing has to ask
        // about it.
        texteModifie_ = true;
        return;
    }
    remplissage_ = true;
    poseTexte(autreTexte_, texte);
    remplissage_ = false;
    autreTexte_.selectionne(0, 0);
    // The second pane stays hidden while the window is widened and the name set. It is shown at
    // the end, when half the client width can be taken from the final size: 300 out of 600.
    montreVolets(Tvolets::texteSeul, 0);
    elargit();
    etiquetteNomAutreTexte_.fixeTexte(commun::nomAutreTexteAffiche(nom));
    bulleNomAutreTexte_.fixeTexte(etiquetteNomAutreTexte_.handle(), nom);
    nomAutreTexte_ = nom;
    for (int id : articlesAutreTexteOuvert) activeArticle(id, true);
    autreTexteModifie_ = false;
    montreVolets(Tvolets::autreTexte, largeurClient() / 2);
}

bool EditeurFigure::enregistrer(bool autre, bool sous) {
    // Tested here too, because closing calls this method directly, without passing through
    // commande.
    if (lectureSeule_) return false;
    const std::string texte = autre ? autreTexte_.texteCRLF() : texte_.texteCRLF();
    const std::string nom = autre ? nomAutreTexte_ : nomFichierFigure();
    const DWORD attributs = nom.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesA(nom.c_str());
    // With no name, or one that no longer leads to a file, there is nothing to write over: the
    // save then asks for a name, whatever the command was.
    if (attributs == INVALID_FILE_ATTRIBUTES || (attributs & FILE_ATTRIBUTE_DIRECTORY) != 0) sous = true;
    if (ligneEnErreur(texte) != 0 && question(textes_.editeurIncorrect) != IDYES) return false;
    // An empty name from enregistreSous means that nothing was saved.
    const bool ecrit = sous ? !enregistreSous(texte, nom, extension_).empty() : enregistre(texte, nom);
    if (!ecrit) return false;
    // The auxiliary text is only a file: saved, it has no change to lose.
    // The main text saved is still not the figure's until it is applied, so
    // closing goes on asking about it.
    if (autre) autreTexteModifie_ = false;
    return true;
}

void EditeurFigure::imprimer(bool autre) {
    if (lectureSeule_) return;
    if (autre) {
        autreTexte_.imprime(nomAutreTexte_);
        return;
    }
    // The main text with a margin, printed from a hidden copy: the text
    // edited, its undo and its modified flag stay as they are.
    const std::string marge = commun::texteAvecMargeImpression(texte_.texteCRLF());
    TexteRiche copie;
    // The limit comes from the text to print and not from the editing limit, which the added
    // margin could exceed.
    if (!copie.cree(handle(), 0, {0, 0, 1, 1}, marge.size() + 1)) return;
    copie.montre(false);
    copie.fixeFormat(policeTexte, pointsTexte, couleurTexte);
    copie.fixeTexte(marge);
    copie.imprime(titreFigure());
}

bool EditeurFigure::fermerAutreTexte() {
    // With no auxiliary text shown there is nothing to close, which counts as success: callers
    // need not test first.
    if (volets_ != Tvolets::autreTexte) return true;
    if (autreTexteModifie_) {
        const int reponse = question(textes_.autreModifie);
        if (reponse == IDCANCEL) return false;
        if (reponse == IDYES) enregistrer(true, false);
        autreTexteModifie_ = false;
    }
    montreVolets(Tvolets::texteSeul, 0);
    for (int id : articlesAutreTexteOuvert) activeArticle(id, false);
    return true;
}

bool EditeurFigure::fermetureAcceptee() {
    const commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
    // The mother window has already decided to close, so nothing is asked any more.
    if (partage != nullptr && partage->fermetureAnnexeEnCours) return true;
    // Only Yes goes on; No and Cancel both keep the window open. The main text is neither applied
    // nor saved here.
    if (texteModifie_ && question(textes_.editeurModifie) != IDYES) return false;
    if (autreTexteModifie_) {
        const int reponse = question(textes_.autreModifie);
        if (reponse == IDCANCEL) return false;
        // A Yes whose save fails or is given up keeps the window open, with the text still there;
        // No closes without saving.
        if (reponse == IDYES && !enregistrer(true, false)) return false;
    }
    return true;
}

void EditeurFigure::selectionChangee(HWND controle) const {
    if (!lectureSeule_) return;
    CHARRANGE s{};
    SendMessageA(controle, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&s));
    // This also ends the chain: emptying the selection below can raise EN_SELCHANGE again, and
    // that second call stops here.
    if (s.cpMin == s.cpMax) return;
    CHARRANGE vide{s.cpMin, s.cpMin};
    SendMessageA(controle, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&vide));
}

bool EditeurFigure::commande(int id) {
    // Greyed items are not enough, since a shortcut comes here without the menu. The command
    // counts as handled, so nobody else tries it.
    if (lectureSeule_ && lectureSeuleInterdit(id)) return true;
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
        // Posted, so that the menu command is finished before the closing begins, along the same
        // path as the close box.
        case idFermerEditeur: PostMessageA(handle(), WM_CLOSE, 0, 0); break;
        case idAnnulerEdition: texteActif().annule(); break;
        case idCouper: texteActif().coupe(); break;
        case idCopier:
            // Copying follows the focus strictly: when neither text has it, as with the tree,
            // nothing is copied.
            if (autreTexte_.aLeFocus()) autreTexte_.copie();
            else if (texte_.aLeFocus()) texte_.copie();
            break;
        case idColler: texteActif().colle(); break;
        case idSupprimer: texteActif().efface(); break;
        case idSelectionnerTout: texteActif().selectionneTout(); break;
        case idAppliquer: appliquer(); break;
        case idAideEditeur: aide(); break;
        case idListeDesPhrases: listeDesPhrases(); break;
        default: return false;
    }
    return true;
}

bool EditeurFigure::raccourci(WPARAM touche) {
    // Alt must be up: on many keyboards AltGr is reported as Ctrl and Alt together, and a
    // character typed with it would otherwise run a command.
    if ((GetKeyState(VK_CONTROL) & 0x8000) == 0 || (GetKeyState(VK_MENU) & 0x8000) != 0) return false;
    for (const TarticleEditer& a : articlesEditer)
        if (a.touche != 0 && a.touche == touche) return commande(a.id);
    return false;
}

bool EditeurFigure::traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) {
    switch (message) {
        // The tree's keys: the texts answer the same shortcuts themselves.
        case messageToucheControle:
            resultat = raccourci(w) ? 1 : 0;
            return true;
        case WM_COMMAND:
            // A non-zero l is the handle of a control that sends a notification; menu commands
            // come with 0.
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
        case WM_NOTIFY: {
            const auto* n = reinterpret_cast<const NMHDR*>(l);
            if (n == nullptr || n->code != EN_SELCHANGE) return false;
            selectionChangee(n->hwndFrom);
            resultat = 0;
            return true;
        }
        case messageSourisControle:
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
            // Over the frame the hit code is not HTCLIENT, and the borders keep their own resizing
            // cursors.
            if (volets_ == Tvolets::texteSeul || LOWORD(l) != HTCLIENT) return false;
            SetCursor(LoadCursor(nullptr, IDC_SIZEWE));
            resultat = TRUE;
            return true;
        case WM_LBUTTONDOWN:
            if (volets_ == Tvolets::texteSeul) return false;
            glisse_ = true;
            // The capture keeps the mouse messages coming here while the pointer passes over the
            // panes or leaves the window.
            SetCapture(handle());
            resultat = 0;
            return true;
        case WM_MOUSEMOVE:
            if (!glisse_) return false;
            // The pointer's x becomes the text's width. It is signed, so a drag past the left edge
            // gives a negative value, brought back to 0; with a client area of 600 the upper end
            // is 597.
            largeurTexte_ = std::clamp<int>(GET_X_LPARAM(l), 0, std::max(largeurClient() - largeurSeparateur, 0));
            dispose();
            resultat = 0;
            return true;
        case WM_LBUTTONUP:
        case WM_CAPTURECHANGED:
            if (!glisse_) return false;
            // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED back here: that message
            // then finds no drag and is left alone. When another window takes the capture, the
            // same case ends the drag without a button release.
            glisse_ = false;
            if (message == WM_LBUTTONUP) ReleaseCapture();
            resultat = 0;
            return true;
        case WM_CLOSE: {
            commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
            if (partage != nullptr && partage->fermetureAnnexeEnCours) return false;
            // Closed through the mother window, which forgets the annex.
            if (fermetureAcceptee() && partage != nullptr) commun::demandeFermetureAnnexe(*partage, handle());
            // Answered as handled even when the user refused, so the default handling does not
            // destroy the window.
            resultat = 0;
            return true;
        }
        default:
            return false;
    }
}

}  // namespace vcl
