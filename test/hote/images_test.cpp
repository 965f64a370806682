// Pictures of a figure as a host takes them: the clipboard's bitmap, JPEG and
// metafile files read back as data, the picture slot of the shared record,
// and the printer path as far as the machine has a printer.
#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "commun/BaseType.h"
#include "commun/Messages.h"
#include "test/support/HoteDll.h"
#include "test/support/RepondeurBoites.h"
#include "vcl/Gdi.h"
#include "vcl/Image.h"

namespace {

std::vector<unsigned char> octetsFichier(const std::string& nom) {
    std::ifstream f(nom, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

bool existe(const std::string& nom) { return GetFileAttributesA(nom.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::string temporaire(const char* nom) {
    char dossier[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, dossier);
    return std::string(dossier) + nom;
}

void videPressePapiers() {
    if (!OpenClipboard(nullptr)) return;
    EmptyClipboard();
    CloseClipboard();
}

SIZE tailleBitmap(HBITMAP b) {
    BITMAP info{};
    GetObjectA(b, sizeof info, &info);
    return {info.bmWidth, info.bmHeight};
}

// The size of the clipboard's bitmap, 0 x 0 when it holds none.
SIZE tailleBitmapPressePapiers() {
    if (!OpenClipboard(nullptr)) return {0, 0};
    const auto bitmap = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
    const SIZE taille = bitmap != nullptr ? tailleBitmap(bitmap) : SIZE{0, 0};
    CloseClipboard();
    return taille;
}

// The pixels of a bitmap, top row first.
std::vector<COLORREF> pixels(HBITMAP b, SIZE& taille) {
    taille = tailleBitmap(b);
    vcl::ContexteMemoire m(taille.cx, taille.cy);
    const vcl::ContexteBitmap source(nullptr, b);
    BitBlt(m.dc(), 0, 0, taille.cx, taille.cy, source.dc(), 0, 0, SRCCOPY);
    GdiFlush();
    std::vector<COLORREF> p;
    for (int y = 0; y < taille.cy; ++y)
        for (int x = 0; x < taille.cx; ++x) p.push_back(m.pixel(x, y));
    return p;
}

// Red, green and blue.
std::array<int, 3> canaux(COLORREF p) { return {GetRValue(p), GetGValue(p), GetBValue(p)}; }

// A figure of a filled triangle and a segment in an outside window of that
// client size, never painted by the host.
class ImagesHote : public testing::Test {
protected:
    void cree(int largeur, int hauteur) {
        ASSERT_TRUE(dll.chargee());
        fenetre = std::make_unique<tests::FenetreExacte>(largeur, hauteur);
        numero = EXPORT_DE(dll, creeFigureFXPourFenetreExterne)(fenetre->hwnd(), nullptr, RGB(255, 255, 255));
        ASSERT_NE(numero, 0);
        tests::RepondeurBoites r(IDOK, 5);
        EXPORT_DE(dll, FXExecuterTexte)(static_cast<std::int16_t>(numero),
                                        "A point de coordonn\xE9" "es (-5,-3) dans le rep\xE8" "re Vovi\r\n"
                                        "B point de coordonn\xE9" "es (5,-3) dans le rep\xE8" "re Vovi\r\n"
                                        "C point de coordonn\xE9" "es (0,4) dans le rep\xE8" "re Vovi\r\n"
                                        "pol polygone ABC\r\n"
                                        "Dessin de pol: rempli avec la couleur du bord\r\n"
                                        "s segment [AB]\r\n");
        EXPECT_EQ(r.nombreReponses(), 0);
        partage = commun::depuisHote(EXPORT_DE(dll, FXTableDesVariablesPartagees)());
        ASSERT_NE(partage, nullptr);
    }
    void TearDown() override {
        if (numero != 0) EXPORT_DE(dll, FXdetruitFigureMeme)(numero);
        tests::pompeMessages();
    }
    // The figure's back buffer as the host's paint handler copies it.
    std::vector<COLORREF> tampon(int largeur, int hauteur) {
        vcl::ContexteMemoire m(largeur, hauteur);
        EXPORT_DE(dll, repeintFigureFXparNumero)(numero, m.dc());
        GdiFlush();
        std::vector<COLORREF> p;
        for (int y = 0; y < hauteur; ++y)
            for (int x = 0; x < largeur; ++x) p.push_back(m.pixel(x, y));
        return p;
    }
    void commande(WPARAM code) {
        commun::TMessageFigure message;
        message.message = WM_COMMAND;
        message.wParam = code;
        EXPORT_DE(dll, traiteMessageFXParNumero)(static_cast<std::int16_t>(numero), commun::versHote(&message));
    }

    tests::BibliothequeChargee dll{"flatfig.dll"};
    std::unique_ptr<tests::FenetreExacte> fenetre;
    commun::TtableDesVariablesPartagees* partage = nullptr;
    std::int32_t numero = 0;
};

// A copy 100 mm wide of a 700 x 500 figure: at 96 dots per inch 378 pixels
// wide, 270 high, in a bitmap one pixel larger each way; the slot is empty
// afterwards. The figure was never painted: its picture is there all the same.
TEST_F(ImagesHote, CopieAjusteeDeCentMillimetres) {
    cree(700, 500);
    videPressePapiers();
    EXPORT_DE(dll, FXCopierDessinAjuste)(static_cast<std::int16_t>(numero), 100);
    EXPECT_EQ(partage->imageCopie, nullptr);
    EXPECT_DOUBLE_EQ(partage->largeurCopieMm, 100);
    ASSERT_TRUE(OpenClipboard(nullptr));
    const auto bitmap = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
    SIZE taille{};
    std::vector<COLORREF> p;
    if (bitmap != nullptr) p = pixels(bitmap, taille);
    CloseClipboard();
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(taille.cx, 379);
    EXPECT_EQ(taille.cy, 271);
    // The triangle's inside, at the picture's centre, is dark.
    const std::array<int, 3> centre = canaux(p[static_cast<std::size_t>(135 * taille.cx + 189)]);
    EXPECT_LT(centre[0] + centre[1] + centre[2], 3 * 64);

    // The screen-size copy puts the copy area unchanged.
    videPressePapiers();
    EXPORT_DE(dll, FXCopierDessin)(static_cast<std::int16_t>(numero));
    EXPECT_EQ(partage->imageCopie, nullptr);
    const SIZE tailleEcran = tailleBitmapPressePapiers();
    EXPECT_EQ(tailleEcran.cx, 701);
    EXPECT_EQ(tailleEcran.cy, 501);
}

// A copy zone given by a sentence lasts for one copy area: a save under a
// name that is neither JPEG nor metafile computes that area (and writes
// nothing), so the next screen-size copy is the whole drawing again.
TEST_F(ImagesHote, ZoneDeCopieUseeParUnNomRefuse) {
    cree(400, 300);
    const auto n = static_cast<std::int16_t>(numero);
    {
        tests::RepondeurBoites r(IDOK, 5);
        EXPORT_DE(dll, FXExecuterTexte)(n, "D point de coordonn\xE9" "es (-2,-2) dans le rep\xE8" "re Vovi\r\n"
                                           "E point de coordonn\xE9" "es (2,2) dans le rep\xE8" "re Vovi\r\n"
                                           "r cadre de diagonale [DE]\r\n"
                                           "Param\xE8tres de copie ajust\xE9" "e : couleur, largeur de l'image "
                                           "\xE9gale \xE0 80 mm, limit\xE9" "e \xE0 r\r\n");
        EXPECT_EQ(r.nombreReponses(), 0) << (r.textes().empty() ? "" : r.textes()[0]);
    }
    const std::string bmp = temporaire("flatfig_images_zone.bmp");
    std::remove(bmp.c_str());
    EXPECT_FALSE(EXPORT_DE(dll, FXenregistreImageFigure)(n, bmp.c_str()));
    EXPECT_FALSE(existe(bmp));
    EXPECT_GT(partage->largeurCopie, 1) << "the zone's area";
    EXPECT_LT(partage->largeurCopie, 401) << "the zone's area";
    videPressePapiers();
    EXPORT_DE(dll, FXCopierDessin)(n);
    const SIZE taille = tailleBitmapPressePapiers();
    EXPECT_EQ(taille.cx, 401);
    EXPECT_EQ(taille.cy, 301);
}

// Limited to the page frame (fractions 0.1 and 0.9) on a 400 x 300 drawing,
// the copy area is 44, 34, 314 x 234: a JPEG of that size whose pixels are
// those of the back buffer there, but for the compression's small errors.
TEST_F(ImagesHote, JpegDuCadreDePage) {
    cree(400, 300);
    commande(121);  // the picture limited to the page frame
    const std::string nom = temporaire("flatfig_images_cadre.jpg");
    std::remove(nom.c_str());
    ASSERT_TRUE(EXPORT_DE(dll, FXenregistreImageFigure)(static_cast<std::int16_t>(numero), nom.c_str()));
    EXPECT_EQ(partage->imageCopie, nullptr);
    EXPECT_EQ(partage->gaucheCopie, 44);
    EXPECT_EQ(partage->hautCopie, 34);
    const std::vector<unsigned char> octets = octetsFichier(nom);
    ASSERT_GE(octets.size(), 2u);
    EXPECT_EQ(octets[0], 0xFF);
    EXPECT_EQ(octets[1], 0xD8);
    const vcl::Bitmap image = vcl::chargeImage(nom);
    ASSERT_TRUE(image);
    SIZE taille{};
    const std::vector<COLORREF> lus = pixels(image.get(), taille);
    ASSERT_EQ(taille.cx, 314);
    ASSERT_EQ(taille.cy, 234);
    const std::vector<COLORREF> attendus = tampon(400, 300);
    double ecart = 0;
    int sombres = 0;
    for (int y = 0; y < taille.cy; ++y)
        for (int x = 0; x < taille.cx; ++x) {
            const std::array<int, 3> a = canaux(attendus[static_cast<std::size_t>((y + 34) * 400 + x + 44)]);
            const std::array<int, 3> l = canaux(lus[static_cast<std::size_t>(y * taille.cx + x)]);
            for (int c = 0; c < 3; ++c) ecart += std::abs(a[c] - l[c]);
            if (a[2] < 64) ++sombres;
        }
    ecart /= 3.0 * taille.cx * taille.cy;
    EXPECT_LT(ecart, 2.0) << "mean difference per channel";
    EXPECT_GT(sombres, 1000) << "the triangle is in the picture";
    std::remove(nom.c_str());
}

// Names by extension, in any case: ".EMF" writes a metafile whose frame is
// the copy area at the reference device's millimetres; ".bmp" and a figure
// that does not exist answer false and write nothing.
TEST_F(ImagesHote, EnregistrementParExtension) {
    cree(400, 300);
    auto enregistre = EXPORT_DE(dll, FXenregistreImageFigure);
    const std::string bmp = temporaire("flatfig_images.bmp"), emf = temporaire("flatfig_images.EMF"),
                      jpg = temporaire("flatfig_images_absente.jpg");
    for (const std::string* nom : {&bmp, &emf, &jpg}) std::remove(nom->c_str());
    EXPECT_FALSE(enregistre(static_cast<std::int16_t>(numero), bmp.c_str()));
    EXPECT_FALSE(existe(bmp));
    EXPECT_FALSE(enregistre(65, jpg.c_str()));
    EXPECT_FALSE(enregistre(0, jpg.c_str()));
    EXPECT_FALSE(existe(jpg));
    EXPECT_FALSE(enregistre(static_cast<std::int16_t>(numero), "x"));
    EXPECT_FALSE(enregistre(static_cast<std::int16_t>(numero), nullptr));

    ASSERT_TRUE(enregistre(static_cast<std::int16_t>(numero), emf.c_str()));
    const HENHMETAFILE meta = GetEnhMetaFileA(emf.c_str());
    ASSERT_NE(meta, nullptr);
    ENHMETAHEADER entete{};
    ASSERT_NE(GetEnhMetaFileHeader(meta, sizeof entete, &entete), 0u);
    DeleteEnhMetaFile(meta);
    const double mmParPixelX = static_cast<double>(entete.szlMillimeters.cx) / entete.szlDevice.cx;
    const double mmParPixelY = static_cast<double>(entete.szlMillimeters.cy) / entete.szlDevice.cy;
    EXPECT_NEAR((entete.rclFrame.right - entete.rclFrame.left) / 100.0, 401 * mmParPixelX, 1.0);
    EXPECT_NEAR((entete.rclFrame.bottom - entete.rclFrame.top) / 100.0, 301 * mmParPixelY, 1.0);
    // What was drawn lies inside the copy area.
    EXPECT_GE(entete.rclBounds.left, 0);
    EXPECT_GE(entete.rclBounds.top, 0);
    EXPECT_LE(entete.rclBounds.right, 401);
    EXPECT_LE(entete.rclBounds.bottom, 301);
    EXPECT_GT(entete.nRecords, 10u);
    std::remove(emf.c_str());
}

// The slot's exports on their own, as the space library drives them: filled
// from a graphic's copy area, consumed once; an empty slot answers false
// and copies nothing.
TEST_F(ImagesHote, EmplacementRempliPuisVide) {
    cree(200, 100);
    auto remplit = EXPORT_DE(dll, remplitBitmapImpressionCopie);
    auto jpeg = EXPORT_DE(dll, enregistreImageJpegFigureFlatvol);
    auto copie = EXPORT_DE(dll, copieBitmapFigureFlatvol);
    vcl::ContexteMemoire graphique(50, 40);
    // A red square at 10, 20 in the graphic: the copy area starts there.
    const vcl::Brosse rouge(CreateSolidBrush(RGB(255, 0, 0)));
    const RECT carre{10, 20, 20, 30};
    FillRect(graphique.dc(), &carre, rouge.get());
    partage->gaucheCopie = 10;
    partage->hautCopie = 20;
    partage->largeurCopie = 10;
    partage->hauteurCopie = 10;
    vcl::Bitmap copieGraphique(vcl::creeBitmap32(50, 40));
    {
        const vcl::ContexteBitmap cible(nullptr, copieGraphique.get());
        BitBlt(cible.dc(), 0, 0, 50, 40, graphique.dc(), 0, 0, SRCCOPY);
    }
    remplit(copieGraphique.get());
    ASSERT_NE(partage->imageCopie, nullptr);
    SIZE taille{};
    const std::vector<COLORREF> p = pixels(partage->imageCopie, taille);
    EXPECT_EQ(taille.cx, 10);
    EXPECT_EQ(taille.cy, 10);
    EXPECT_EQ(p[0], RGB(255, 0, 0));
    EXPECT_EQ(p[99], RGB(255, 0, 0));
    remplit(nullptr);
    EXPECT_EQ(partage->imageCopie, nullptr);
    const std::string nom = temporaire("flatfig_images_vide.jpg");
    std::remove(nom.c_str());
    EXPECT_FALSE(jpeg(nom.c_str()));
    EXPECT_FALSE(existe(nom));
    videPressePapiers();
    copie();
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_BITMAP));
    // A name that cannot be written answers false and still empties the slot.
    remplit(copieGraphique.get());
    EXPECT_FALSE(jpeg("Z:\\dossier\\absent\\x.jpg"));
    EXPECT_EQ(partage->imageCopie, nullptr);
}

// The printer path as far as this machine allows: with no printer (Wine here
// has no print system), impressionPossible is false, and printing a picture
// only empties the slot; with one, the same calls print one page.
TEST_F(ImagesHote, ImpressionSelonLesImprimantes) {
    cree(200, 100);
    DWORD octets = 0, nombre = 0;
    EnumPrintersA(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 2, nullptr, 0, &octets, &nombre);
    std::vector<BYTE> liste(octets + 1);
    EnumPrintersA(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 2, liste.data(), octets, &octets, &nombre);
    const bool possible = EXPORT_DE(dll, impressionPossible)();
    if (nombre == 0) EXPECT_FALSE(possible);
    const std::int32_t largeurAvant = partage->largeurImprimable;
    EXPORT_DE(dll, FXmetAjourPrinter)();
    if (!possible) EXPECT_EQ(partage->largeurImprimable, largeurAvant);
    EXPORT_DE(dll, FXCopierDessin)(static_cast<std::int16_t>(numero));  // sets the copy area
    vcl::Bitmap image(vcl::creeBitmap32(partage->largeurCopie, partage->hauteurCopie));
    EXPORT_DE(dll, remplitBitmapImpressionCopie)(image.get());
    ASSERT_NE(partage->imageCopie, nullptr);
    EXPORT_DE(dll, imprimeFigureFlatvol)();
    EXPECT_EQ(partage->imageCopie, nullptr);
    if (nombre == 0) std::printf("[ note ] no printer under this Wine: nothing was printed\n");
}

}  // namespace
