/*
 * Stands in for the user interface of the core: calls are stored in public lists that the test
 * reads afterwards, and boxes are answered at once. Sent and posted messages share one list, which
 * keeps their relative order.
 */
#include "test/support/InterfaceEnregistreuse.h"

#include "commun/baseProc.h"

namespace tests {

// Objects that overlap must be destroyed in reverse order, since each puts back the interface it
// found.
InterfaceEnregistreuse::InterfaceEnregistreuse() : precedente_(commun::installeInterfaceUtilisateur(this)) {}

InterfaceEnregistreuse::~InterfaceEnregistreuse() { commun::installeInterfaceUtilisateur(precedente_); }

int InterfaceEnregistreuse::boite(std::string_view texte, std::string_view titre, UINT drapeaux, bool rendFocus) {
    // The texts are copied because the views may not outlive the call.
    boites.push_back({std::string(texte), std::string(titre), drapeaux, rendFocus, commun::boiteMessageOuverte});
    if (pendantBoite) pendantBoite(boites.back());
    // The answer is taken after pendantBoite has run, so that code can still add one for this very
    // box.
    if (reponses.empty()) return IDOK;
    const int reponse = reponses.front();
    reponses.pop_front();
    return reponse;
}

void InterfaceEnregistreuse::bip(UINT son) { bips.push_back(son); }

LRESULT InterfaceEnregistreuse::envoieMessage(HWND fenetre, UINT message, WPARAM w, LPARAM l) {
    messages.push_back({fenetre, message, w, l, false});
    return 0;
}

bool InterfaceEnregistreuse::posteMessage(HWND fenetre, UINT message, WPARAM w, LPARAM l) {
    messages.push_back({fenetre, message, w, l, true});
    return true;
}

bool InterfaceEnregistreuse::fenetreExiste(HWND fenetre) {
    return fenetre != nullptr && fenetresDetruites.count(fenetre) == 0;
}

bool InterfaceEnregistreuse::retireMessageEnAttente(HWND fenetre, UINT message) {
    for (auto m = messages.begin(); m != messages.end(); ++m) {
        // A sent message is skipped: it was already delivered, so it cannot be pending.
        if (m->poste && m->fenetre == fenetre && m->message == message) {
            messages.erase(m);
            return true;
        }
    }
    return false;
}

void InterfaceEnregistreuse::journal(std::string_view ligne) { lignesJournal.emplace_back(ligne); }

std::vector<MessageTransmis> InterfaceEnregistreuse::recusPar(HWND fenetre) const {
    std::vector<MessageTransmis> recus;
    for (const MessageTransmis& m : messages)
        if (m.fenetre == fenetre) recus.push_back(m);
    return recus;
}

}  // namespace tests
