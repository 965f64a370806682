#pragma once
// The figure-text editor of both engines: the whole text of a figure in a
// rich edit, applied to the figure on demand (a faulty line is selected, a
// success closes the editor through the mother window), loaded from and
// saved to figure files, printed; beside it either the tree of sentence
// templates, whose leaves insert a sentence above the caret's line or a word
// in place of the selection (never through the clipboard), or an auxiliary
// text loaded from a file; an Edit menu with its shortcuts; in read-only mode
// nothing can be selected, saved, copied or printed. The engine gives its
// texts, its tree and its file kind in a description when it opens the
// window, and answers applying, checking, the figure's file and title,
// attaching to the host, help and the file dialogs.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "vcl/ArbreVue.h"
#include "vcl/Bulle.h"
#include "vcl/Controles.h"
#include "vcl/Fenetre.h"
#include "vcl/Gdi.h"
#include "vcl/TexteRiche.h"

namespace vcl {

// The controls' ids and the menu commands, for a host or a test that drives the window.
inline constexpr int idTexteEditeur = 1, idAutreTexteEditeur = 2, idArbrePhrases = 3, idNomAutreTexte = 4;
inline constexpr int idCharger = 101, idEnregistrer = 102, idEnregistrerSous = 103, idImprimer = 104,
                     idOuvrirAutreTexte = 105, idEnregistrerAutreTexte = 106, idEnregistrerSousAutreTexte = 107,
                     idImprimerAutreTexte = 108, idFermerAutreTexte = 109, idFermerEditeur = 110,
                     idAnnulerEdition = 111, idCouper = 112, idCopier = 113, idColler = 114, idSupprimer = 115,
                     idSelectionnerTout = 116, idAppliquer = 117, idAideEditeur = 118, idListeDesPhrases = 119;

// The editor's texts in the current language: the menu's captions, the
// open dialog's title, and the questions with the caption of the one about
// an incorrect file.
struct TtextesEditeurFigure {
    std::string titre;
    std::string fichier, ouvrir, enregistrer, enregistrerSous, imprimer, autreTexte, fermer;
    std::string editer, annuler, couper, copier, coller, supprimer, selectionnerTout, appliquer;
    std::string aide, listeDesPhrases;
    std::string titreOuvrir;
    std::string attention, fichierIncorrect, editeurIncorrect, editeurModifie, autreModifie;
};

// The texts in the current language, `phrase(n)` giving phrase n (both
// engines number them alike, those above 10000 from the plane catalogue),
// the caption after the figure's title.
template <class Phrase>
TtextesEditeurFigure textesEditeurFigure(const std::string& titreFigure, Phrase phrase) {
    TtextesEditeurFigure t;
    t.titre = titreFigure + phrase(11156);
    t.fichier = phrase(11001);
    t.ouvrir = phrase(11374);
    t.enregistrer = phrase(11007);
    t.enregistrerSous = phrase(11006);
    t.imprimer = phrase(11053);
    t.autreTexte = phrase(11413);
    t.fermer = phrase(11412);
    t.editer = phrase(231);
    t.annuler = phrase(93);
    t.couper = phrase(11010);
    t.copier = phrase(11011);
    t.coller = phrase(11012);
    t.supprimer = phrase(11014);
    t.selectionnerTout = phrase(11002);
    t.appliquer = phrase(11061);
    t.aide = phrase(11050);
    t.listeDesPhrases = phrase(11004);
    for (char c : t.ouvrir)
        if (c != '&') t.titreOuvrir += c;
    t.attention = phrase(11308);
    t.fichierIncorrect = phrase(11159);
    t.editeurIncorrect = phrase(11160);
    t.editeurModifie = phrase(11161);
    t.autreModifie = phrase(11414);
    return t;
}

// A node of the tree as it shows: its depth (0 for a root) and its text.
struct TnoeudEditeur {
    std::uint8_t niveau = 0;
    std::string texte;
};

struct TdescriptionEditeurFigure {
    const char* classe = nullptr;
    TtextesEditeurFigure textes;
    // In tree order: each node followed by its children, one level deeper.
    std::vector<TnoeudEditeur> arbre;
    const char* filtre = nullptr;     // the open dialog's filter ("*.k2f|*.k2f")
    const char* extension = nullptr;  // proposed by save as
    int indentationArbre = 18;
    int hauteurPoliceArbre = 8;
    // The host's read-only mode.
    bool lectureSeule = false;
};

struct TresultatEditeur {
    bool succes = false;   // the text replaced the figure
    int ligneFautive = 0;  // the first failing line, 0 for none (or refused at the question)
};

class EditeurFigure : public Fenetre {
public:
    // Made, filled, attached and shown, the caret at the text's start.
    bool initialise(const TdescriptionEditeurFigure& description, const std::string& texte);
    void montre() const { ShowWindow(handle(), SW_SHOWNORMAL); }
    // "Exécuter": the main text tried in place of the figure.
    void appliquer();

protected:
    // The text tried in place of the figure, the user asked before it stays.
    virtual TresultatEditeur applique(const std::string& texte) = 0;
    // The first line in error of a text, 0 when it is correct.
    virtual int ligneEnErreur(const std::string& texte) = 0;
    virtual std::string nomFichierFigure() const = 0;
    // The figure's title: the printed main text's job name.
    virtual std::string titreFigure() const = 0;
    // The window made a child of the host's window.
    virtual void attache() = 0;
    virtual void aide() = 0;
    // The engine's file services: the open dialog (the chosen name, empty
    // when none), a text written to a file (true when written), the save
    // dialog (the name written to, empty when nothing was).
    virtual std::string fichierACharger(const std::string& filtre, const std::string& titre) = 0;
    virtual bool enregistre(const std::string& texte, const std::string& nom) = 0;
    virtual std::string enregistreSous(const std::string& texte, const std::string& nom,
                                       const std::string& extension) = 0;

private:
    enum class Tvolets : std::uint8_t { texteSeul, arbre, autreTexte };

    bool traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) override;
    bool commande(int id);
    // A shortcut of the Edit menu pressed where no text edits it itself.
    bool raccourci(WPARAM touche);
    bool creeMenus();
    void remplitArborescencePhrases(const std::vector<TnoeudEditeur>& noeuds);
    void dispose() const;
    // The form at left 0 with a client 600 wide, when it is narrower than 500.
    void elargit() const;
    int largeurClient() const;
    void montreVolets(Tvolets volets, int largeurTexte);
    void listeDesPhrases();
    void presseArbre(POINT p);
    void insere(const std::string& texteNoeud) const;
    void charger(bool autre);
    // True when the text was written.
    bool enregistrer(bool autre, bool sous);
    void imprimer(bool autre);
    // False when the auxiliary text stays open (the user cancelled).
    bool fermerAutreTexte();
    bool fermetureAcceptee();
    int question(const std::string& texte) const;
    const TexteRiche& texteActif() const { return autreTexte_.aLeFocus() ? autreTexte_ : texte_; }
    void activeArticle(int id, bool actif) const;
    void cocheArticle(int id, bool coche) const;
    // Read-only mode: a selection made is collapsed to its start.
    void selectionChangee(HWND controle) const;

    TtextesEditeurFigure textes_;
    std::string filtre_, extension_;
    bool lectureSeule_ = false;
    bool texteModifie_ = false, autreTexteModifie_ = false;
    // Changes of the text while the program sets it are not the user's.
    bool remplissage_ = false;
    std::string nomAutreTexte_;
    Tvolets volets_ = Tvolets::texteSeul;
    int largeurTexte_ = 0;
    bool glisse_ = false;
    Police policeArbre_;
    TexteRiche texte_, autreTexte_;
    Etiquette etiquetteNomAutreTexte_;
    // The label may show only the name's end: its hint gives it whole.
    Bulle bulleNomAutreTexte_;
    ArbreVue arbre_;
};

}  // namespace vcl
