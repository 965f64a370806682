#include "volfig/fenetre/VXcharge.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "commun/BaseType.h"
#include "commun/Messages.h"
#include "commun/NomsFichiers.h"
#include "commun/GardeExport.h"
#include "commun/ValeurProvisoire.h"
#include "commun/baseProc.h"
#include "vcl/Attente.h"
#include "volfig/langage/VXlectureTexte.h"
#include "volfig/langage/VXtexteFigure.h"
#include "volfig/proprietes/VXphrasesTest.h"
#include "volfig/modele/VXcontexteFormule.h"
#include "volfig/modele/VXdessinEcran.h"
#include "volfig/modele/VXdessins3D.h"
#include "volfig/modele/VXerreurs.h"
#include "volfig/modele/VXfigureVide.h"
#include "volfig/modele/VXtableFigures.h"
#include "volfig/fenetre/VXmobile.h"
#include "volfig/fenetre/VXdemandesFenetre.h"
#include "volfig/fenetre/VXfenMer.h"
#include "volfig/modele/VXprojection.h"
#include "volfig/fenetre/VXfenetresFigure.h"
#include "volfig/fenetre/VXtailleFenetre.h"
#include "volfig/fenetre/VXvue.h"

namespace volfig {

namespace {

using commun::Chaine255;

// The start-up commands of a text being installed are kept for later; once
// the installing run ends they may act at once.
class InstallationTexte {
public:
    InstallationTexte() { commandesDemarrageAutorisees = false; }
    ~InstallationTexte() { commandesDemarrageAutorisees = true; }
    InstallationTexte(const InstallationTexte&) = delete;
    InstallationTexte& operator=(const InstallationTexte&) = delete;
};

// The view the figure starts with, kept for the view commands and as the
// first entry of a new view history.
void memoriseVueInitiale(TfigureVolfig& f) {
    f.rotationsSauvees = f.rotations;
    creeHistoriqueVues(f);
    empileVueHistorique(f);
}

// The empty figure again after a failed load: nothing of the file's text
// stays, not even its name.
void rendFigureVide(TfigureVolfig& f) {
    // A new drawing block: no screen data of the refused text stays.
    if (f.fenetre.blocDessin != nullptr) libereDessinsObjets(*f.fenetre.blocDessin);
    f.fenetre.etat.demandesFenetre.clear();
    f.lignesGardees.clear();
    reinitialiseFigure(f);
    f.nomFigure.clear();
    f.cheminFichier.clear();
    f.texteGardeApresErreur = 1;
}

void executeModeleFiguresNouvelles(TfigureVolfig& f) {
    const commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
    if (!figureAutonome(f) || partage == nullptr || partage->texteFigureNouvelleEspace == nullptr) return;
    const std::string modele = partage->texteFigureNouvelleEspace;
    executeTexteFigure(f, modele, modeTexte);
}

}  // namespace

void prepareFigureVierge(TfigureVolfig& f, std::optional<TtailleDessin> taille) {
    initialiseFigureVide(f);
    // Never below the default size: a window smaller than a new figure's
    // drawing would cut what its text says (the band, the displays' places)
    // before the figure is fitted to it, and every later save would keep
    // the cut values. The painter keeps the displays inside a smaller window.
    if (taille && (taille->largeur > f.fenetre.largeurFenetre || taille->hauteur > f.fenetre.hauteurFenetre)) {
        f.fenetre.largeurFenetre = std::max(taille->largeur, f.fenetre.largeurFenetre);
        f.fenetre.hauteurFenetre = std::max(taille->hauteur, f.fenetre.hauteurFenetre);
        calculeParametresPerspective(f);
    }
    creeTableDessins(f.tableDessins);
}

std::uint16_t chargeFigure(TfigureVolfig& f, const Chaine255& nomFichier, std::optional<TtailleDessin> taille) {
    const FigureSuivie suivie(f);
    prepareFigureVierge(f, taille);
    Chaine255 titre;
    commun::nomSansCheminNiExtension(nomFichier, titre);
    f.nomFigure = Chaine80(titre.vue());
    f.cheminFichier = nomFichier;
    if (nomFichier.empty()) {
        executeModeleFiguresNouvelles(f);
        if (suivie.perdue()) return 0;
        memoriseVueInitiale(f);
        f.modifiee = 0;
        return 0;
    }

    // Room for the longest file and the zero that ends it; a file that
    // reaches the whole buffer is too long for a figure text.
    std::vector<char> texte(longueurMaxFichierFigure + 2, '\0');
    if (commun::litFichierTexte(nomFichier, texte.data(), longueurMaxFichierFigure + 1)) {
        // Not read: the empty figure under the file's title, nothing posted.
        // The path stays only for a file that is not there (saving makes
        // it); one that is there (too long, unreadable) is the user's, which
        // no later save of the empty figure may write over.
        if (GetFileAttributesA(nomFichier.texte().c_str()) != INVALID_FILE_ATTRIBUTES) f.cheminFichier.clear();
        memoriseVueInitiale(f);
        return resultatFichierIllisible;
    }
    int ligne = 0;
    {
        // No box: a file that does not load is told to the window with
        // 0x7F0, and the editor offers its text at the failing line. The
        // one-shot silence covers the interpreter's own report.
        const ValeurProvisoire silence(commun::messagesSupprimes, true);
        afficherErreurs = false;
        const InstallationTexte installation;
        ligne = executeTexteAvecTests(f, std::string_view(texte.data()), modeChargementFichier);
    }
    afficherErreurs = true;
    if (suivie.perdue()) return resultatFichierIllisible;
    if (ligne != 0) {
        rendFigureVide(f);
        const auto longueurLue = static_cast<std::ptrdiff_t>(std::string_view(texte.data()).size());
        f.texteEchecChargement.assign(texte.begin(), texte.begin() + longueurLue + 1);
        if (f.fenetre.fenetreDessin != nullptr)
            PostMessageA(f.fenetre.fenetreDessin, commun::messageFichierRefuse, 0, 0);
        return static_cast<std::uint16_t>(ligne);
    }
    memoriseVueInitiale(f);
    if (f.variablesPartagees != nullptr) publieVariablesPartagees(f);
    return 0;
}

std::int32_t premiereFigureLibre() {
    for (std::int32_t n = 1; n <= nombreMaxFigures; ++n)
        if (!numeroFigureValide(n)) return n;
    return 0;
}

TfigureVolfig* creeFigurePourFenetre(HWND fenetre, HWND hote, const Chaine255& nomFichier, std::int32_t numero) {
    const vcl::Attente attente(fenetre);
    // Filed before the load: a host that destroys the figure or its form
    // from a box of the load finds it, and the creation sees it gone. A slot
    // the host filled meanwhile is left to its figure.
    TfigureVolfig* placee = placeFigure(numero, std::make_unique<TfigureVolfig>());
    if (placee == nullptr) return nullptr;
    TfigureVolfig& f = *placee;
    f.fenetre.fenetreDessin = fenetre;
    f.numeroFigure = numero;
    const FigureSuivie suivie(f);
    // Read at the size the host window gives the figure once it is set.
    chargeFigure(f, nomFichier, tailleDessinDansFenetre(hote, true));
    if (suivie.perdue()) return nullptr;
    f.modifiee = 0;
    if (!f.lignesGardees.empty()) demandeLignesDifferees(f);
    return &f;
}

}  // namespace volfig

using namespace volfig;

std::int32_t FX_REGISTRE creeFigureVXPourFenetreExterne(HWND fenetre, const char* nomFichier, COLORREF couleur) {
    return commun::appelGarde(0, [&]() -> std::int32_t {
        const std::int32_t n = premiereFigureLibre();
        if (n == 0) return 0;
        const vcl::Attente attente(fenetre);
        // Filed before the load, as a hosted creation is: a host that
        // creates a figure from a box of the load (the template's) gets
        // another slot, and one that destroys this figure there ends the
        // creation.
        TfigureVolfig* placee = placeFigure(n, std::make_unique<TfigureVolfig>());
        if (placee == nullptr) return 0;
        TfigureVolfig& f = *placee;
        f.fenetre.fenetreDessin = fenetre;
        f.numeroFigure = n;
        const FigureSuivie suivie(f);
        const Chaine255 nom(nomFichier != nullptr ? std::string_view(nomFichier) : std::string_view());
        chargeFigure(f, nom, tailleDessinDansFenetre(fenetre, false));
        if (suivie.perdue()) return 0;
        f.fenetre.couleurFenetre = couleur;
        if (const commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
            partage != nullptr && partage->traitsEpaisNouvellesFigures)
            f.grandsCaracteres = 1;
        f.modifiee = 0;
        if (!appliqueDemandesFenetre(f)) return 0;
        ajusteFigureAFenetre(f);
        const std::string titre = nom.empty() ? "Figure Volfig " + std::to_string(n) : std::string(f.nomFigure.vue());
        f.legende = Chaine80(titre + " : ");
        if (!f.lignesGardees.empty()) demandeLignesDifferees(f);
        if (!nom.empty())
            if (commun::TtableDesVariablesPartagees* partage = commun::tablePartagee())
                partage->dossierFigures = commun::dossierDuFichier(nom.vue());
        return n;
    });
}
