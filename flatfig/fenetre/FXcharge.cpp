#include "flatfig/modele/FXvariablesPartagees.h"
#include "flatfig/fenetre/FXcharge.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "flatfig/catalogues/FXerreurs.h"
#include "flatfig/langage/FXexeTex.h"
#include "flatfig/langage/FXfrigo.h"
#include "flatfig/catalogues/FxNumero.h"
#include "commun/BaseType.h"
#include "commun/GardeExport.h"
#include "commun/InterfaceUtilisateur.h"
#include "commun/baseProc.h"
#include "flatfig/proprietes/fxexetes.h"
#include "flatfig/fenetre/FXactionsFenetre.h"
#include "flatfig/fenetre/FXclose.h"
#include "flatfig/fenetre/FXpreDes.h"
#include "flatfig/fenetre/FXtraces.h"
#include "vcl/Attente.h"
#include "vcl/Image.h"
#include "commun/ValeurProvisoire.h"
#include "flatfig/modele/FXtableFigures.h"

namespace flatfig {

using namespace commun;

namespace {

constexpr TnumeroPhrase phraseChargementImpossible = 11112;
constexpr TnumeroPhrase phraseTitreChargement = 11114;

bool fichierExiste(const Chaine255& nom) {
    const DWORD attributs = GetFileAttributesA(nom.texte().c_str());
    return attributs != INVALID_FILE_ATTRIBUTES && (attributs & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

void memoriseVueInitiale(TfigureFlatfig& f) {
    f.zoomInitial = f.zoom;
    f.decalageXInitial = f.decalageX;
    f.decalageYInitial = f.decalageY;
}

}  // namespace

void prepareFigureVierge(TfigureFlatfig& f, TtailleDessin taille) {
    // The empty figure leaves the window part alone: a record that already
    // lives in a slot keeps its windows. Its old traces go and the drawing
    // block is made anew. The view is computed for the size, in the reset.
    // Never below the default size: a window smaller than a new figure's
    // drawing would cut what its text says (the band, the displays' places)
    // before the figure is fitted to it, and every later save would keep
    // the cut values. The painter keeps the displays inside a smaller window.
    f.largeurDessin = std::max(taille.largeur, largeurFigureDefaut);
    f.hauteurDessin = std::max(taille.hauteur, hauteurFigureDefaut);
    initialiseFigureVide(f);
    libereBlocTraces(f);
    nouveauBlocDessin(f.fenetre.blocDessin);
}

std::uint16_t chargeFigure(TfigureFlatfig& f, const Chaine255& nomFichier, TtailleDessin taille) {
    const FigureSuivie suivie(f);
    prepareFigureVierge(f, taille);
    Chaine255 court;
    nomSansCheminNiExtension(nomFichier, court);
    f.nomFigure = court;
    f.nomFichier = nomFichier;

    if (nomFichier.empty()) {
        const TtableDesVariablesPartagees* partage = tablePartagee();
        if (partage != nullptr && partage->texteFigureNouvellePlan != nullptr) {
            std::string modele = partage->texteFigureNouvellePlan;
            executeTexteAvecTests(f, modele.data());
            if (suivie.perdue()) return 0;
            appliqueActionsFenetre(f);
        }
        memoriseVueInitiale(f);
        f.figureModifiee = false;
        return 0;
    }

    Chaine255 image = nomFichier;
    image.tronque(image.size() >= 3 ? image.size() - 3 : 0);
    image.ajoute("jpg");
    f.imageFond = fichierExiste(image) ? image : Chaine255();

    prochainMessageAffiche = 0;
    std::vector<char> texte(tailleTamponTexte, '\0');
    std::uint16_t resultat = resultatFichierIllisible;
    if (!litFichierTexte(nomFichier, texte.data(), static_cast<int>(texte.size()))) {
        // Boxes off: a file that fails shows none (its host hears 0x7F0
        // instead and is not stopped by a box it did not ask for), and the
        // interpreter reports a failing line in a box of its own besides the
        // error phrase that the one-shot silence swallows. Commands met
        // become deferred lines.
        const ValeurProvisoire silence(messagesSupprimes, true);
        const ValeurProvisoire differee(executionImmediate, false);
        resultat = static_cast<std::uint16_t>(executeTexteAvecTests(f, texte.data()));
    }
    if (suivie.perdue()) {
        prochainMessageAffiche = 1;
        return resultatFichierIllisible;
    }
    appliqueActionsFenetre(f);

    // Every box was silenced: the one-shot silence is withdrawn whatever the
    // outcome, so that it swallows no later report.
    prochainMessageAffiche = 1;
    if (resultat != 0 && resultat != resultatFichierIllisible) {
        prepareFigureVierge(f);
        f.nomFigure.clear();
        f.nomFichier.clear();
        f.texteRefuse = texte.data();
        if (InterfaceUtilisateur* ui = interfaceUtilisateur(); ui != nullptr && f.fenetre.fenetreDessin != nullptr)
            ui->posteMessage(f.fenetre.fenetreDessin, messageFichierRefuse, 0, 0);
        return resultat;
    }
    memoriseVueInitiale(f);
    if (!f.imageFond.empty()) chargeImageFond(f, false);
    // The picture's box, too, runs the host's code.
    if (suivie.perdue()) return resultat;
    publieVariablesPartagees(f);
    return resultat;
}

void demandeLignesDifferees(const TfigureFlatfig& f) {
    const TtableDesVariablesPartagees* partage = tablePartagee();
    InterfaceUtilisateur* ui = interfaceUtilisateur();
    if (partage == nullptr || ui == nullptr || partage->fenetreMerePlan == nullptr) return;
    const IdentiteFigure id = identiteFigure(f);
    ui->posteMessage(partage->fenetreMerePlan, messageTravailDiffere, serieTravailDiffere(id.serie),
                     parametreTravailDiffere(id.numero, actionLignesDifferees));
}

TfigureFlatfig* creeFigureDansFenetre(HWND fenetre, HWND hote, const Chaine255& nomFichier, std::int32_t n) {
    const vcl::Attente attente(fenetre);
    // Filled before the load: the figure answers to its number while its text
    // runs. A slot the host filled meanwhile (from a box of the creation) is
    // left to its figure.
    TfigureFlatfig* placee = placeFigure(n, std::make_unique<TfigureFlatfig>());
    if (placee == nullptr) return nullptr;
    TfigureFlatfig& f = *placee;
    f.fenetre.fenetreDessin = fenetre;
    f.numeroFigure = n;
    // Read at the size the host window gives the figure once it is set.
    const FigureSuivie suivie(f);
    chargeFigure(f, nomFichier, tailleDessinDansFenetre(hote, true));
    // The load's boxes run the host's code, which may have destroyed the figure.
    if (suivie.perdue()) return nullptr;
    f.figureModifiee = false;
    if (f.lignesDiffereesEnAttente) demandeLignesDifferees(f);
    return &f;
}

PbitmapFenetre possedeBitmap(HBITMAP bitmap) {
    return PbitmapFenetre(bitmap, {[](std::remove_pointer_t<HBITMAP>* b) { DeleteObject(b); }});
}

void libereImageFond(TfigureFlatfig& f) { f.fenetre.bitmapFond.reset(); }

bool chargeImageFond(TfigureFlatfig& f, bool deuxPoints) {
    if (f.imageFond.empty()) {
        libereImageFond(f);
        return true;
    }
    vcl::Bitmap image = vcl::chargeImage(f.imageFond.texte());
    if (image) {
        f.fenetre.bitmapFond = possedeBitmap(image.detache());
        return true;
    }
    Chaine255 texte, titre;
    phraseDeNumero(phraseChargementImpossible, texte);
    if (deuxPoints) texte.ajoute(":");
    texte.ajoute("\r\n");
    texte.ajoute(f.imageFond.vue());
    phraseDeNumero(phraseTitreChargement, titre);
    f.imageFond.clear();
    messageInformation(texte, titre);
    return false;
}

void dessineFigureEnTexte(HDC dc, int x, int y, const char* texte, int largeur, int hauteur) {
    auto f = std::make_unique<TfigureFlatfig>();
    initialiseFigureVide(*f);
    nouveauBlocDessin(f->fenetre.blocDessin);
    f->largeurDessin = std::min<int>(static_cast<std::uint16_t>(largeur), coteMaxImageTexte);
    f->hauteurDessin = std::min<int>(static_cast<std::uint16_t>(hauteur), coteMaxImageTexte);
    // The empty figure's view was made for no size: the text's objects are
    // computed in the view of this one.
    calculeTransformationEcran(*f);
    std::string copie = texte != nullptr ? texte : "";
    if (executeTexteFigure(*f, copie.data()) == 0) {
        construitDessinsFigure(*f);
        peintTampon(*f);
        copieTampon(*f, dc, x, y);
    }
    libereFigure(f);
}

}  // namespace flatfig

using namespace flatfig;

std::int32_t FX_REGISTRE creeFigureFXPourFenetreExterne(HWND fenetre, const char* nomFichier, COLORREF couleur) {
    return appelGarde(0, [&]() -> std::int32_t {
        std::int32_t n = 1;
        while (n <= nombreMaxFigures && tableDesFigures[static_cast<std::size_t>(n)] != nullptr) ++n;
        if (n > nombreMaxFigures) return 0;
        const vcl::Attente attente(fenetre);
        // Filed before the load, as a hosted creation is: a host that
        // creates a figure from a box of the load (the template's test
        // line, the background picture's) gets another slot, and the
        // template's test lines find this figure by its number.
        TfigureFlatfig* placee = placeFigure(n, std::make_unique<TfigureFlatfig>());
        if (placee == nullptr) return 0;
        TfigureFlatfig& figure = *placee;
        figure.fenetre.fenetreDessin = fenetre;
        figure.numeroFigure = n;
        const FigureSuivie suivie(figure);
        const Chaine255 nom(nomFichier != nullptr ? std::string_view(nomFichier) : std::string_view());
        chargeFigure(figure, nom, tailleDessinDansFenetre(fenetre, false));
        if (suivie.perdue()) return 0;
        figure.fenetre.couleurFenetre = couleur;
        // A figure in its own window starts in the thick mode the last one was left in.
        if (const TtableDesVariablesPartagees* partage = tablePartagee();
            partage != nullptr && partage->traitsEpaisNouvellesFigures)
            figure.traitsEpais = true;
        figure.figureModifiee = false;
        fenetreRedimensionnee(figure);
        Chaine255 titre;
        if (!nom.empty()) {
            titre = figure.nomFigure;
        } else {
            titre = "Figure Flatfig ";
            titre.ajoute(std::to_string(n));
        }
        titre.ajoute(" : ");
        figure.titre = titre;
        if (!nom.empty())
            if (TtableDesVariablesPartagees* partage = tablePartagee())
                partage->dossierFigures = dossierDuFichier(nom.vue());
        if (figure.lignesDiffereesEnAttente) demandeLignesDifferees(figure);
        return n;
    });
}
