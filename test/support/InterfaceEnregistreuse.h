#pragma once
// The user interface of the engine core as the unit tests see it: it shows
// nothing, records every box, beep and message the core asks for, and
// answers the boxes from a list the test gives. Installed for its lifetime,
// then the previous interface is put back.
//
//   tests::InterfaceEnregistreuse ui;
//   ui.reponses = {IDNO};
//   EXPECT_EQ(questionOuiNonAnnuler(...), IDNO);
//   EXPECT_EQ(ui.boites.at(0).titre, "Figure");
#include <deque>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "commun/InterfaceUtilisateur.h"

namespace tests {

struct BoiteMontree {
    std::string texte, titre;
    UINT drapeaux;
    bool rendFocus;
    bool boiteOuverteDurant;  // boiteMessageOuverte while it was shown
};

struct MessageTransmis {
    HWND fenetre;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool poste;  // posted, not sent
    bool operator==(const MessageTransmis&) const = default;
};

inline void PrintTo(const MessageTransmis& m, std::ostream* os) {
    *os << "{" << static_cast<const void*>(m.fenetre) << ", 0x" << std::hex << m.message << std::dec << ", "
        << m.wParam << ", " << m.lParam << (m.poste ? ", posted}" : ", sent}");
}

class InterfaceEnregistreuse final : public commun::InterfaceUtilisateur {
public:
    InterfaceEnregistreuse();
    ~InterfaceEnregistreuse() override;
    InterfaceEnregistreuse(const InterfaceEnregistreuse&) = delete;
    InterfaceEnregistreuse& operator=(const InterfaceEnregistreuse&) = delete;

    int boite(std::string_view texte, std::string_view titre, UINT drapeaux, bool rendFocus) override;
    void bip(UINT son) override;
    LRESULT envoieMessage(HWND fenetre, UINT message, WPARAM w, LPARAM l) override;
    bool posteMessage(HWND fenetre, UINT message, WPARAM w, LPARAM l) override;
    bool fenetreExiste(HWND fenetre) override;
    // Posted messages stay pending until the core removes them: this takes the
    // first one of that number out of `messages`.
    bool retireMessageEnAttente(HWND fenetre, UINT message) override;
    void journal(std::string_view ligne) override;

    // Answers of the next boxes, in order; IDOK once they run out.
    std::deque<int> reponses;
    // Run inside each box, once it is recorded: the host's code in its loop.
    std::function<void(const BoiteMontree&)> pendantBoite;
    std::vector<BoiteMontree> boites;
    std::vector<UINT> bips;
    std::vector<MessageTransmis> messages;
    // Lines written to the debug output.
    std::vector<std::string> lignesJournal;
    // Windows that no longer exist; any other non-null handle exists.
    std::set<HWND> fenetresDetruites;

    // The messages one window received, in order.
    std::vector<MessageTransmis> recusPar(HWND fenetre) const;

private:
    commun::InterfaceUtilisateur* precedente_;
};

// A distinct window handle for tests that only pass handles around.
inline HWND fenetreFictive(std::uintptr_t n) { return reinterpret_cast<HWND>(n * 16); }

}  // namespace tests
