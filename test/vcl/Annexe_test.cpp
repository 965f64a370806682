// An annex window closed while its own handler runs: by a box's loop that
// serves the close request, or with its window destroyed under it by the
// host. The object lives on until the outermost call into the library
// returns, and never touches a dead window.
#include "vcl/Annexe.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>

#include "commun/AppelsBibliotheque.h"
#include "test/support/HoteDll.h"
#include "vcl/Fenetre.h"

namespace vcl {
namespace {

constexpr UINT messageApplique = WM_APP + 0x71, messageFerme = WM_APP + 0x72;

// What the annex's handler saw, kept outside the object, which goes.
struct Journal {
    bool liberee = false;
    bool libereeSousLaBoite = true;
    bool fermeeSousLaBoite = false;
    int suite = 0;
};

class AnnexeEssai;
std::unique_ptr<AnnexeEssai> annexe;

// The annex window: its Apply shows a box, whose loop serves whatever the
// queue holds, the close of this very window among it.
class AnnexeEssai final : public FenetreMessages {
public:
    AnnexeEssai(Journal& journal, HWND mere) : journal_(journal), mere_(mere) {}
    ~AnnexeEssai() override { journal_.liberee = true; }

private:
    bool traite(UINT message, WPARAM, LPARAM, LRESULT&) override {
        if (message != messageApplique) return false;
        Journal& journal = journal_;
        PostMessageA(mere_, messageFerme, 0, 0);
        journal.fermeeSousLaBoite = tests::pompeMessagesJusqua([] { return annexe == nullptr; }, 5000);
        journal.libereeSousLaBoite = journal.liberee;
        if (journal.liberee) return true;
        // The Apply goes on with its window's object.
        suite_ = 1;
        journal.suite = suite_;
        return true;
    }
    Journal& journal_;
    HWND mere_;
    int suite_ = 0;
};

// The mother window, which serves the close.
class MereEssai final : public FenetreMessages {
    bool traite(UINT message, WPARAM, LPARAM, LRESULT&) override {
        if (message != messageFerme) return false;
        libereFenetreAnnexe(annexe);
        return true;
    }
};

TEST(Annexe, FermeeDepuisUneBoiteDeSonPropreTraitementElleVaAuRetourDuPlusExterieur) {
    MereEssai mere;
    ASSERT_TRUE(mere.cree("mere"));
    Journal journal;
    annexe = std::make_unique<AnnexeEssai>(journal, mere.handle());
    ASSERT_TRUE(annexe->cree("annexe"));
    const HWND fenetre = annexe->handle();

    ASSERT_FALSE(commun::appelEnCours());
    SendMessageA(fenetre, messageApplique, 0, 0);
    EXPECT_TRUE(journal.fermeeSousLaBoite) << "the box's loop served the close";
    EXPECT_FALSE(journal.libereeSousLaBoite) << "not freed under its own handler";
    EXPECT_EQ(journal.suite, 1);
    EXPECT_TRUE(journal.liberee) << "freed once the outermost call, its own handler, returned";
    EXPECT_FALSE(IsWindow(fenetre));
}

class FenetreEssai final : public FenetreMessages {
    bool traite(UINT, WPARAM, LPARAM, LRESULT&) override { return false; }
};

TEST(Annexe, UneFenetreDetruiteSansSonObjetEstOubliee) {
    // The host destroys its window, and the annex window attached to it goes
    // with it: the object, still registered, no longer names it.
    auto partante = std::make_unique<FenetreEssai>();
    ASSERT_TRUE(partante->cree("annexe"));
    DestroyWindow(partante->handle());
    EXPECT_EQ(partante->handle(), nullptr);
    libereFenetreAnnexe(partante);
    EXPECT_EQ(partante, nullptr);
}

}  // namespace
}  // namespace vcl
