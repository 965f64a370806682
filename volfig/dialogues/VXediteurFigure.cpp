/*
 * Runs the single text editor window of a space figure on top of the shared figure editor. Its
 * hooks look the figure up by number on each call, apply or check the text through the space
 * engine, and pass file choice and saving to the plane library's exports, answering an empty name
 * or false where an export is absent. Opening starts from the text written out of the figure, or
 * from the text that failed to load, which is then applied at once so that its error shows. The
 * exported entry at the end only narrows the number and forwards it.
 */
#include "volfig/dialogues/VXediteurFigure.h"

#include <memory>
#include <string>
#include <utility>

#include "commun/ChaineCourte.h"
#include "commun/GardeExport.h"
#include "volfig/langage/VXarbrePhrases.h"
#include "volfig/langage/VXecritureFigure.h"
#include "volfig/langage/VXredactionTexte.h"
#include "volfig/langage/VXtexteFigure.h"
#include "volfig/modele/VXarbreMenus.h"
#include "volfig/modele/VXtableFigures.h"
#include "volfig/fenetre/VXappliqueTexte.h"
#include "volfig/fenetre/VXexportsPlans.h"
#include "volfig/fenetre/VXfenetresFigure.h"
#include "volfig/fenetre/VXlangueFenetre.h"
#include "vcl/Annexe.h"
#include "vcl/EditeurFigure.h"

namespace volfig {

namespace {

using commun::Chaine255;

constexpr std::uint16_t contexteAideEditeur = 118;
constexpr int indentationArbre = 19, hauteurPoliceArbre = -11;

// Gathers what the window needs at the moment it opens. The caption and the read-only state are
// read once here, so a later change of either does not reach a description already made.
vcl::TdescriptionEditeurFigure description(const TfigureVolfig& f) {
    vcl::TdescriptionEditeurFigure d;
    d.classe = "VXEditeurFigure";
    d.textes = vcl::textesEditeurFigure(std::string(f.legende.vue()), textePhrase);
    d.arbre.reserve(arbrePhrases.size());
    // The tree is passed as a flat list in which each node carries its level, so the order of
    // arbrePhrases must be kept.
    for (const auto& n : arbrePhrases) d.arbre.push_back({n.niveau, texteNoeudPhrase(n.phrase, n.mot)});
    d.filtre = "*.k3f|*.k3f";
    d.extension = "k3f";
    d.indentationArbre = indentationArbre;
    d.hauteurPoliceArbre = hauteurPoliceArbre;
    d.lectureSeule = lectureSeule();
    return d;
}

class TFenetreEditeurVX final : public vcl::EditeurFigure {
public:
    explicit TFenetreEditeurVX(std::int32_t numeroFigure) : numeroFigure_(numeroFigure) {}

private:
    vcl::TresultatEditeur applique(const std::string& texte) override {
        TfigureVolfig* f = figureDeNumero(numeroFigure_);
        if (f == nullptr) return {};
        // The window's background is the host's choice, which a new text
        // keeps (the text's own background colour, when it gives one, comes
        // with it).
        const COLORREF fond = f->fenetre.couleurFenetre;
        // The follower has to exist before the text is applied: applying can run the host's code,
        // after which f may point at a figure that is gone. f is not used again until suivie has
        // answered for it.
        const FigureSuivie suivie(*f);
        const ResultatApplication r = appliqueTexteFigure(*f, texte, true);
        // The host may have destroyed the figure from a box or on its notice,
        // and put another in its slot, which keeps its own background.
        f = suivie.figure();
        if (f != nullptr) f->fenetre.couleurFenetre = fond;
        // Built from r alone, so the outcome is reported even when the figure did not survive.
        return {r.applique, r.ligneFautive};
    }
    // Works on the text alone and needs no figure, unlike applique.
    int ligneEnErreur(const std::string& texte) override { return verifieTexteFigure(texte); }
    std::string nomFichierFigure() const override {
        const TfigureVolfig* f = figureDeNumero(numeroFigure_);
        return f != nullptr ? std::string(f->cheminFichier.vue()) : std::string();
    }
    std::string titreFigure() const override {
        const TfigureVolfig* f = figureDeNumero(numeroFigure_);
        return f != nullptr ? std::string(f->legende.vue()) : std::string();
    }
    void attache() override { fixeParentFenetre(numeroFigure_, handle()); }
    void aide() override { AppelAideVX32(handle(), HELP_CONTEXT, contexteAideEditeur); }
    std::string fichierACharger(const std::string& filtre, const std::string& titre) override {
        if (exportsPlans().nomDuFichierACharger == nullptr) return {};
        Chaine255 f(filtre), t(titre), nom;
        // Names cross to the plane library as counted strings, so filter, title and path are each
        // limited to 255 characters.
        exportsPlans().nomDuFichierACharger(commun::versHote(&f), commun::versHote(&t), commun::versHote(&nom));
        return std::string(nom.vue());
    }
    bool enregistre(const std::string& texte, const std::string& nom) override {
        if (exportsPlans().enregistreTexte == nullptr) return false;
        Chaine255 n(nom);
        // The figure text goes as a zero-ended string and is not bound by the 255 characters of
        // the name. Only the answer 1 counts as saved.
        return exportsPlans().enregistreTexte(texte.c_str(), commun::versHote(&n)) == 1;
    }
    std::string enregistreSous(const std::string& texte, const std::string& nom,
                               const std::string& extension) override {
        if (exportsPlans().enregistreTexteSous == nullptr) return {};
        Chaine255 n(nom), e(extension), ecrit;
        exportsPlans().enregistreTexteSous(texte.c_str(), commun::versHote(&n), commun::versHote(&e),
                                           FX_PILE(commun::versHote(&ecrit)));
        // Answers the name the export wrote, which may differ from the one proposed.
        return std::string(ecrit.vue());
    }

    std::int32_t numeroFigure_;
};

std::unique_ptr<TFenetreEditeurVX>& instance() {
    static std::unique_ptr<TFenetreEditeurVX> fenetre;
    return fenetre;
}

}  // namespace

void afficheEditeurFigureVX(std::int32_t numeroFigure) {
    TfigureVolfig* f = figureDeNumero(numeroFigure);
    if (f == nullptr) return;
    // The text that failed to load is the editor's once: taken here, a
    // later opening shows the figure's own text.
    std::string texte;
    // Stays false unless the factory below runs, finds a text that failed to load and makes a
    // window. Showing an editor that is already open therefore neither applies that text nor
    // clears it.
    bool echec = false;
    vcl::ouvreFenetreAnnexe(instance(), fenetreFigure(*f), numeroFigure, annexeEditeurFigureVX, [&] {
        echec = !f->texteEchecChargement.empty();
        // The failed text is read up to its first zero byte.
        if (echec)
            texte.assign(f->texteEchecChargement.data());
        else
            ecritTexteFigure(*f, texte);
        auto fenetre = std::make_unique<TFenetreEditeurVX>(numeroFigure);
        if (fenetre->initialise(description(*f), texte)) return fenetre;
        // Nothing shown: the annex slot taken for it is given back.
        if (commun::TtableDesVariablesPartagees* partage = commun::tablePartagee()) partage->genreAnnexe = 0;
        // With no window to show it, the failed text must not be taken: the function then returns
        // before clearing it, and a later opening can still present it.
        echec = false;
        return std::unique_ptr<TFenetreEditeurVX>();
    });
    if (!echec || instance() == nullptr) return;
    // Cleared before the text is applied, because applying can destroy the figure and leave f
    // dangling.
    f->texteEchecChargement = {};
    // Applied at once, it shows its error with the faulty line selected.
    instance()->appliquer();
}

void fermeEditeurFigure() { vcl::libereFenetreAnnexe(instance()); }

void remontreEditeurFigure() {
    if (instance() != nullptr) instance()->montre();
}

HWND fenetreEditeurFigureVX() { return instance() != nullptr ? instance()->handle() : nullptr; }

}  // namespace volfig

void FX_STDCALL VXAfficheEditeurFigure(std::uint32_t numeroFigure) {
    // Only the low 16 bits make the figure number: 0x00050003 opens figure 3. The upper half of
    // the argument is ignored.
    commun::appelGarde(
        [numeroFigure] { volfig::afficheEditeurFigureVX(static_cast<std::int32_t>(numeroFigure & 0xFFFF)); });
}
