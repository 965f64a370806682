// Pictures of a space figure for the clipboard: the width in millimetres a
// copy is given, and the metafile copy painted vector by vector, in colour
// or, with copy type 3, every object in black while the window keeps its
// colours.
#include "volfig/fenetre/VXimagesFigure.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>

#include "test/volfig/fenetre/FigureSansFenetreEssai.h"
#include "volfig/modele/VXdessinEcran.h"
#include "volfig/fenetre/VXpeintre.h"

namespace {

using volfig::TfigureVolfig;

constexpr COLORREF rouge = RGB(255, 0, 0);

TEST(LargeurCopieVX, SelonLaReference) {
    struct Cas {
        std::uint8_t largeurImage;
        std::int32_t reference, largeurExport;
        double pixelsParUnite, attendu;
    };
    // 10 mm for Uxyz at 26.3 pixels a unit: 263 pixels are 10 units, 100 mm.
    for (const Cas c : {Cas{0, 10, 263, 26.3, 100}, Cas{1, 10, 263, 26.3, 10}, Cas{0, 7, 100, 30, 23},
                        Cas{0, 10, 263, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.reference << " " << c.largeurExport << " " << c.pixelsParUnite);
        TfigureVolfig f;
        f.referenceLargeurImage = c.largeurImage;
        f.tailleReferenceMm = c.reference;
        f.pixelsParUnite = c.pixelsParUnite;
        EXPECT_EQ(volfig::largeurCopieMillimetres(f, c.largeurExport), c.attendu);
    }
}

class CopiesVX : public tests::AvecFigureSansFenetreVX {
protected:
    CopiesVX() : AvecFigureSansFenetreVX(80, 60) {}
    void SetUp() override {
        AvecFigureSansFenetreVX::SetUp();
        f.tailleReferenceMm = 40;
        f.referenceLargeurImage = 1;
        // A red point of shape 3 at (40, 30).
        f.nombreObjets = 14;
        f.objets[14].genre = commun::TgenreObjet::point;
        auto d = std::make_unique<volfig::TdessinEcran>();
        d->classe = volfig::TclasseDessin::point;
        d->style.motStyle = 3u << 9 | 1u << 11;
        d->style.rouge = 255;
        d->x = 40;
        d->y = 30;
        volfig::blocDessin(f).dessinsObjets[14] = std::move(d);
    }
    // The clipboard's metafile played into an 80 x 60 white bitmap: how
    // many pixels are red, how many dark; -1 without a metafile.
    std::pair<int, int> metafileJoue() {
        std::pair<int, int> compte{-1, -1};
        if (!OpenClipboard(nullptr)) return compte;
        const auto meta = static_cast<HENHMETAFILE>(GetClipboardData(CF_ENHMETAFILE));
        if (meta != nullptr) {
            HDC dc = CreateCompatibleDC(nullptr);
            HDC ecran = GetDC(nullptr);
            HBITMAP image = CreateCompatibleBitmap(ecran, 80, 60);
            ReleaseDC(nullptr, ecran);
            const HGDIOBJ avant = SelectObject(dc, image);
            PatBlt(dc, 0, 0, 80, 60, WHITENESS);
            const RECT r{0, 0, 80, 60};
            PlayEnhMetaFile(dc, meta, &r);
            compte = {0, 0};
            for (int y = 0; y < 60; ++y)
                for (int x = 0; x < 80; ++x) {
                    const COLORREF c = GetPixel(dc, x, y);
                    compte.first += GetRValue(c) > 200 && GetGValue(c) < 60 && GetBValue(c) < 60;
                    compte.second += GetRValue(c) < 60 && GetGValue(c) < 60 && GetBValue(c) < 60;
                }
            SelectObject(dc, avant);
            DeleteObject(image);
            DeleteDC(dc);
        }
        CloseClipboard();
        return compte;
    }
    COLORREF pixelTampon(int x, int y) {
        HDC dc = CreateCompatibleDC(nullptr);
        const HGDIOBJ avant = SelectObject(dc, volfig::imageFigure(f));
        const COLORREF c = GetPixel(dc, x, y);
        SelectObject(dc, avant);
        DeleteDC(dc);
        return c;
    }
    static void videPressePapiers() {
        if (OpenClipboard(nullptr)) {
            EmptyClipboard();
            CloseClipboard();
        }
    }
};

// Any kind but 1 and 4 copies a metafile at the copy width: the red point
// in red with copy type 2, in black with copy type 3; the window's picture
// stays red, and the painter is left as it was.
TEST_F(CopiesVX, MetafileEnCouleurOuEnNoir) {
    for (const std::uint8_t type : {2, 3}) {
        SCOPED_TRACE(static_cast<int>(type));
        f.typeCopie = type;
        videPressePapiers();
        volfig::copieImageFigure(f, type);
        EXPECT_EQ(partage_->largeurCopieMm, 40);
        const auto [rouges, sombres] = metafileJoue();
        if (type == 2) {
            EXPECT_GT(rouges, 4);
            EXPECT_EQ(sombres, 0);
        } else {
            EXPECT_EQ(rouges, 0);
            EXPECT_GT(sombres, 4);
        }
        const volfig::TetatPeintre& e = volfig::peintre();
        EXPECT_FALSE(e.metafileEnCours);
        EXPECT_FALSE(e.modeEchelle);
        EXPECT_FALSE(e.enNoir);
        EXPECT_EQ(e.dc, nullptr);
        volfig::peintImage(f);
        EXPECT_EQ(pixelTampon(40, 30), rouge);
    }
}

}  // namespace
