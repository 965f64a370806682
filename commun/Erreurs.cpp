/*
 * Builds the text of an error phrase, and shows the box that asks about or refuses an invalid
 * object.
 */
#include "commun/Erreurs.h"

#include "commun/baseProc.h"

namespace commun {

// Scans the template once, so a "#" inside an argument is copied as it stands. The arguments must
// not be views of the message, which is emptied before they are read.
void remplitArgumentsMessage(std::string_view modele, std::string_view argument1, std::string_view argument2,
                             Chaine255& message) {
    message.clear();
    for (std::size_t i = 0; i < modele.size(); ++i) {
        if (modele[i] != '#') {
            message.ajoute(modele[i]);
            continue;
        }
        // The character after "#" is always consumed, so "#3" also quotes argument 1.
        const bool second = i + 1 < modele.size() && modele[i + 1] == '2';
        if (i + 1 < modele.size()) ++i;
        message.ajoute(second ? argument2 : argument1);
    }
}

TnumeroPhrase reponseObjetNonValide(const Chaine255& motif, const Chaine255& titre, const Chaine255& question,
                                    const Chaine255& legende, bool demander) {
    constexpr TnumeroPhrase refusee = 518;
    Chaine255 texte;
    if (demander) {
        texte = motif.vue();
        texte.ajoute("\r\n\r\n");
        texte.ajoute(question.vue());
        // Only IDYES accepts the object; any other answer counts as a refusal.
        return questionAvecStyle(texte, titre, MB_YESNO | MB_TASKMODAL) == IDYES ? 0 : refusee;
    }
    texte = titre.vue();
    texte.ajoute("\r\n\r\n");
    texte.ajoute(motif.vue());
    messageAvecStyle(texte, legende, MB_ICONSTOP | MB_TASKMODAL);
    return refusee;
}

}  // namespace commun
