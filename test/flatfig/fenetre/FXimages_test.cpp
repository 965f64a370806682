// Pictures of a figure without a host: the metafile copies of modes 2 and 3
// on the clipboard, the copy area written to the shared record, and the
// stand-in's picture and printer pieces they rest on (the device-independent
// copy through a temporary file, the printer choice kept).
#include "flatfig/fenetre/FXimages.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <cmath>
#include <utility>
#include <set>
#include <string>
#include <vector>

#include "commun/BaseType.h"
#include "flatfig/ecran/FXdessinTypes.h"
#include "flatfig/fenetre/FXDesFig.h"
#include "flatfig/fenetre/FXpreDes.h"
#include "test/support/FigureEvaluee.h"
#include "test/support/FigureParLignes.h"
#include "test/support/HoteDll.h"
#include "vcl/Image.h"
#include "vcl/Imprimante.h"

namespace flatfig {

using namespace commun;
namespace {

class Images : public ::testing::Test {
protected:
    Images() {
        f().largeurDessin = 300;
        f().hauteurDessin = 200;
        calculeTransformationEcran(f());
        nouveauBlocDessin(f().fenetre.blocDessin);
        f().tailleCopie = 80;
        f().tailleEstLargeur = true;
    }
    ~Images() override { libereBlocDessin(f().fenetre.blocDessin); }
    TfigureFlatfig& f() { return *t.f; }

    tests::AvecTablePartagee partage;
    tests::FigureEvaluee t;
};

// The frame of the metafile on the clipboard, in hundredths of a millimetre.
RECTL cadreMetafichier() {
    RECTL cadre{};
    if (!OpenClipboard(nullptr)) return cadre;
    if (const auto m = static_cast<HENHMETAFILE>(GetClipboardData(CF_ENHMETAFILE))) {
        ENHMETAHEADER entete{};
        if (GetEnhMetaFileHeader(m, sizeof entete, &entete) != 0) cadre = entete.rclFrame;
    }
    CloseClipboard();
    return cadre;
}

// Modes 2 and 3 put a metafile as wide on paper as the copy width in
// millimetres, in the copy area's proportions; the painter's picture
// switches are off again afterwards.
TEST_F(Images, MetafichierAuPressePapiers) {
    for (std::int32_t mode : {copieMetaCouleur, copieMetaNoirBlanc}) {
        if (OpenClipboard(nullptr)) {
            EmptyClipboard();
            CloseClipboard();
        }
        EXPECT_TRUE(copieImageFigure(f(), mode)) << mode;
        EXPECT_TRUE(IsClipboardFormatAvailable(CF_ENHMETAFILE)) << mode;
        const RECTL cadre = cadreMetafichier();
        EXPECT_NEAR(cadre.right - cadre.left, 8000, 2) << mode;
        EXPECT_NEAR(cadre.bottom - cadre.top, 8000.0 * 201 / 301, 2) << mode;
        EXPECT_FALSE(etatPeintre().modeEchelle);
        EXPECT_FALSE(etatPeintre().monochrome);
        EXPECT_FALSE(f().fenetre.peintureImage);
        EXPECT_EQ(f().fenetre.contexteDessin, nullptr);
        EXPECT_EQ(tablePartagee()->imageCopie, nullptr);
    }
}

// The copy area goes to the shared record and the one-shot zone object is
// used up; a figure without a drawing block copies nothing.
TEST_F(Images, CadreDansLaTablePartagee) {
    f().objetCadreImage = 1;
    f().fenetre.etat.imageLimiteeDoubleCadre = true;
    EXPECT_TRUE(calculeCadreCopie(f()));
    const TtableDesVariablesPartagees& p = *tablePartagee();
    EXPECT_EQ((std::array{p.gaucheCopie, p.hautCopie, p.largeurCopie, p.hauteurCopie}),
              (std::array{34, 24, 234, 154}));
    EXPECT_EQ(f().objetCadreImage, 0);
    libereBlocDessin(f().fenetre.blocDessin);
    EXPECT_EQ(tamponPret(f()), nullptr);
    EXPECT_FALSE(copieImageFigure(f(), copieEcran));
    EXPECT_FALSE(enregistreImageFigure(f(), "x.jpg"));
}

// The temporary files of the copy's own kind ("ffg" names): other programs,
// other test suites among them, write to the same folder meanwhile.
std::set<std::string> fichiersTemporaires() {
    char dossier[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, dossier);
    std::set<std::string> noms;
    WIN32_FIND_DATAA d{};
    const HANDLE h = FindFirstFileA((std::string(dossier) + "ffg*").c_str(), &d);
    if (h == INVALID_HANDLE_VALUE) return noms;
    do noms.insert(d.cFileName);
    while (FindNextFileA(h, &d));
    FindClose(h);
    return noms;
}

// The printer's copy: the same pixels in a device-independent bitmap, through
// a temporary file that is gone afterwards.
TEST(ImageIndependante, ParUnFichierTemporaireEfface) {
    void* bits = nullptr;
    const vcl::Bitmap image(vcl::creeBitmap32(7, 3, &bits));
    auto* p = static_cast<DWORD*>(bits);
    for (int i = 0; i < 21; ++i) p[i] = static_cast<DWORD>(0x102030 * (i + 1)) & 0xFFFFFF;
    const std::set<std::string> avant = fichiersTemporaires();
    const vcl::Bitmap copie = vcl::copieIndependanteParFichier(image.get());
    EXPECT_EQ(fichiersTemporaires(), avant);
    ASSERT_TRUE(copie);
    DIBSECTION dib{};
    ASSERT_EQ(GetObjectA(copie.get(), sizeof dib, &dib), static_cast<int>(sizeof dib)) << "a DIB section";
    EXPECT_EQ(dib.dsBm.bmWidth, 7);
    EXPECT_EQ(dib.dsBm.bmHeight, 3);
    vcl::ContexteMemoire m(7, 3);
    {
        const vcl::ContexteBitmap source(nullptr, copie.get());
        BitBlt(m.dc(), 0, 0, 7, 3, source.dc(), 0, 0, SRCCOPY);
    }
    GdiFlush();
    for (int i = 0; i < 21; ++i) EXPECT_EQ(m.pixel(i % 7, i / 7), vcl::couleurDIB(p[i])) << i;
    EXPECT_FALSE(vcl::copieIndependanteParFichier(nullptr));
}

// A DEVNAMES block naming a printer.
HGLOBAL nomsAppareil(const std::string& pilote, const std::string& appareil, const std::string& port) {
    const std::size_t taille = sizeof(DEVNAMES) + pilote.size() + appareil.size() + port.size() + 3;
    HGLOBAL bloc = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, taille);
    auto* d = static_cast<DEVNAMES*>(GlobalLock(bloc));
    char* base = reinterpret_cast<char*>(d);
    WORD position = sizeof(DEVNAMES);
    for (auto [texte, decalage] : {std::pair{&pilote, &d->wDriverOffset}, std::pair{&appareil, &d->wDeviceOffset},
                                   std::pair{&port, &d->wOutputOffset}}) {
        *decalage = position;
        texte->copy(base + position, texte->size());
        position = static_cast<WORD>(position + texte->size() + 1);
    }
    GlobalUnlock(bloc);
    return bloc;
}

// The printer chosen in the set-up dialog stays the printer of the prints:
// the choice is kept until another replaces it, and prints go to that
// printer only (one that cannot be opened gives no context, never the
// default printer in its place).
TEST(Imprimante, LeChoixEstGarde) {
    EXPECT_EQ(vcl::imprimanteChoisie(), "");
    vcl::prendChoixImprimante(nullptr, nomsAppareil("winspool", "Imprimante d'essai", "FILE:"));
    EXPECT_EQ(vcl::imprimanteChoisie(), "Imprimante d'essai");
    EXPECT_FALSE(vcl::contexteImprimante()) << "no such printer";
    EXPECT_EQ(vcl::imprimanteChoisie(), "Imprimante d'essai") << "still chosen after a print";
    vcl::prendChoixImprimante(nullptr, nomsAppareil("winspool", "Autre", "LPT1:"));
    EXPECT_EQ(vcl::imprimanteChoisie(), "Autre");
    vcl::oublieImprimante();
    EXPECT_EQ(vcl::imprimanteChoisie(), "");
    // A block whose offsets point outside it names no printer.
    HGLOBAL faux = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DEVNAMES));
    static_cast<DEVNAMES*>(GlobalLock(faux))->wDeviceOffset = 0xFFFF;
    GlobalUnlock(faux);
    vcl::prendChoixImprimante(nullptr, faux);
    EXPECT_EQ(vcl::imprimanteChoisie(), "");
    vcl::oublieImprimante();
}

}  // namespace
}  // namespace flatfig
