// A figure file loaded next to its same-named ".jpg" picture, and the
// picture reader on good, damaged and missing files.
#include "flatfig/fenetre/FXcharge.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <windows.h>

#include <jpeglib.h>

#include "flatfig/fenetre/FXclose.h"
#include "test/support/HoteDll.h"
#include "test/support/InterfaceEnregistreuse.h"
#include "vcl/Image.h"

namespace flatfig {
namespace {

// A JPEG of one colour, written with libjpeg.
std::string ecritJpeg(const char* nom, int largeur, int hauteur, COLORREF couleur) {
    // The empty temporary file only supplies a path. It is opened again in binary mode, since text
    // mode would add a carriage return before every byte equal to a line feed.
    const std::string chemin = tests::fichierTemporaire(nom, "");
    std::FILE* fichier = std::fopen(chemin.c_str(), "wb");
    jpeg_compress_struct info;
    jpeg_error_mgr erreur;
    // info keeps the address of erreur, so both must live until the compressor is destroyed. The
    // standard handler ends the process on a fatal error, which is why no libjpeg call is tested
    // below.
    info.err = jpeg_std_error(&erreur);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, fichier);
    info.image_width = static_cast<JDIMENSION>(largeur);
    info.image_height = static_cast<JDIMENSION>(hauteur);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so they come after it, and they set a quality
    // of their own, so the wanted quality comes after them.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> ligne;
    for (int x = 0; x < largeur; ++x)
        ligne.insert(ligne.end(), {GetRValue(couleur), GetGValue(couleur), GetBValue(couleur)});
    // libjpeg advances next_scanline at each write, and the single row in memory serves for the
    // whole height.
    while (info.next_scanline < info.image_height) {
        JSAMPROW l = ligne.data();
        jpeg_write_scanlines(&info, &l, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(fichier);
    return chemin;
}

// Reads one pixel through a temporary context. The previous bitmap is selected again before the
// context goes, because a bitmap can be selected into only one context at a time and the caller
// still uses this one.
COLORREF pixel(HBITMAP image, int x, int y) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ ancien = SelectObject(dc, image);
    const COLORREF c = GetPixel(dc, x, y);
    SelectObject(dc, ancien);
    DeleteDC(dc);
    return c;
}

// JPEG does not give back exact colours, even at quality 100, so each channel may differ by 3: a
// red of 200 accepts 197 to 203.
bool proche(COLORREF a, COLORREF b) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= 3 && std::abs(GetGValue(a) - GetGValue(b)) <= 3 &&
           std::abs(GetBValue(a) - GetBValue(b)) <= 3;
}

TEST(FXcharge, ImageDeMemeNomDerriereLaFigure) {
    tests::InterfaceEnregistreuse ui;
    const std::string jpeg = ecritJpeg("flatfig_dessin.jpg", 37, 21, RGB(200, 30, 90));
    const std::string figure = tests::fichierTemporaire("flatfig_dessin.k2f", "Figure Flatfig\r\nk = 2\r\n");
    const std::string seule = tests::fichierTemporaire("flatfig_seule.k2f", "Figure Flatfig\r\nk = 2\r\n");
    // Both figures have the same text; only the first has a picture beside it, so the background
    // can come only from the file name.
    for (const auto& [fichier, avecImage] : {std::pair{figure, true}, std::pair{seule, false}}) {
        auto f = std::make_unique<TfigureFlatfig>();
        EXPECT_EQ(chargeFigure(*f, Chaine255(fichier)), 0) << fichier;
        ASSERT_EQ(f->fenetre.bitmapFond != nullptr, avecImage) << fichier;
        if (avecImage) {
            BITMAP b{};
            GetObjectA(f->fenetre.bitmapFond.get(), sizeof b, &b);
            EXPECT_EQ(b.bmWidth, 37);
            EXPECT_EQ(b.bmHeight, 21);
            // (36, 20) is the last pixel of a 37 by 21 picture: the reading went as far as the
            // bottom right corner.
            EXPECT_TRUE(proche(pixel(f->fenetre.bitmapFond.get(), 36, 20), RGB(200, 30, 90)));
        } else {
            EXPECT_TRUE(f->imageFond.empty()) << "no picture of that name: no background";
        }
        libereFigure(f);
        EXPECT_EQ(f, nullptr);
    }
    EXPECT_TRUE(ui.boites.empty());
    std::remove(jpeg.c_str());
    std::remove(figure.c_str());
    std::remove(seule.c_str());
}

TEST(FXcharge, ImagesIllisibles) {
    // The length 10 is given because the bytes contain a zero, at which a plain C string would
    // stop after four. The file begins like a JPEG and ends before any picture data.
    const std::string tronque = tests::fichierTemporaire("flatfig_tronque.jpg", std::string("\xFF\xD8\xFF\xE0\0\x10JFIF", 10));
    const std::string texte = tests::fichierTemporaire("flatfig_texte.bmp", "pas une image");
    for (const std::string& nom : {tronque, texte, std::string("flatfig_absente.jpg"), std::string()})
        EXPECT_FALSE(vcl::chargeImage(nom)) << nom;
    std::remove(tronque.c_str());
    std::remove(texte.c_str());
}

}  // namespace
}  // namespace flatfig
