#include "flatfig/model/Crochets.h"

#include "commun/BaseType.h"
#include "commun/InterfaceUtilisateur.h"

namespace flatfig {

void (*crochetDesinscritVariablesFigure)(TfigureFlatfig&) = nullptr;
void (*crochetInscritVariablesFigure)(TfigureFlatfig&) = nullptr;
TinstantaneFigure (*crochetMemoriseEtatFigure)(TfigureFlatfig&, const TfigureFlatfig&) = nullptr;
void (*crochetVueRecalculee)(TfigureFlatfig&) = nullptr;
void (*crochetRegleHorlogeFigure)(TfigureFlatfig&) = nullptr;
void (*crochetFocaliseChampDialogue)(TfigureFlatfig&, int) = nullptr;
void (*crochetRecalculeEtRepeint)(TfigureFlatfig&) = nullptr;
void (*crochetRepeintSelonMode)(TfigureFlatfig&) = nullptr;
void (*crochetCalculeCadreCopie)(const TfigureFlatfig&, int&, int&, int&, int&) = nullptr;
void (*crochetRemplitBitmapImpressionCopie)(TfigureFlatfig&) = nullptr;
void (*crochetPublieVariablesPartagees)(TfigureFlatfig&) = nullptr;
void (*appelDetruitTousLesMenus)() = nullptr;
void (*appelFermeFenetreAnnexe)() = nullptr;
void (*crochetActionFenetre)(TfigureFlatfig&, TactionFenetreFigure) = nullptr;
void (*crochetExecuteCommande)(TfigureFlatfig&, int) = nullptr;
void (*crochetExecuteCommandesTouche)(TfigureFlatfig&, std::uint8_t) = nullptr;
void (*crochetOptionMenu)(std::string_view, std::bitset<256>&, bool, TnumeroPhrase&) = nullptr;
std::string (*crochetCheminMenuDeCommande)(int) = nullptr;
void (*crochetConstruitDessinsFigure)(TfigureFlatfig&) = nullptr;

namespace {

struct Requis {
    const char* nom;
    bool (*present)();
};

constexpr Requis requis[] = {
    {"interfaceUtilisateur", [] { return interfaceUtilisateur() != nullptr; }},
    {"tablePartagee", [] { return tablePartagee() != nullptr; }},
    {"crochetRecalculeEtRepeint", [] { return crochetRecalculeEtRepeint != nullptr; }},
    {"crochetRepeintSelonMode", [] { return crochetRepeintSelonMode != nullptr; }},
    {"crochetCalculeCadreCopie", [] { return crochetCalculeCadreCopie != nullptr; }},
};

}  // namespace

std::vector<std::string> manquesAuDemarrage() {
    std::vector<std::string> manques;
    for (const Requis& r : requis)
        if (!r.present()) manques.emplace_back(r.nom);
    return manques;
}

}  // namespace flatfig
