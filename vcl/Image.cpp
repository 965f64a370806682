#include "vcl/Image.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include <windows.h>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

namespace vcl {

namespace {

bool extensionJpeg(const std::string& nom) {
    const std::size_t point = nom.find_last_of('.');
    if (point == std::string::npos) return false;
    std::string ext = nom.substr(point + 1);
    for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return ext == "jpg" || ext == "jpeg" || ext == "jpe";
}

// libjpeg reports a fatal error by calling error_exit, which must not return:
// it jumps back to the decoder, which then gives up on the file. No C++
// object with a destructor lives between the setjmp and the jump.
struct ErreurJpeg {
    jpeg_error_mgr base;
    std::jmp_buf retour;
};

void sortieErreurJpeg(j_common_ptr info) { std::longjmp(reinterpret_cast<ErreurJpeg*>(info->err)->retour, 1); }
void messageJpegMuet(j_common_ptr) {}

// Decodes into `pixels` (rows of BGR, each padded to 4 bytes, top row first).
bool decodeJpeg(std::FILE* fichier, std::vector<unsigned char>& pixels, int& largeur, int& hauteur) {
    jpeg_decompress_struct info;
    ErreurJpeg erreur;
    info.err = jpeg_std_error(&erreur.base);
    erreur.base.error_exit = sortieErreurJpeg;
    erreur.base.output_message = messageJpegMuet;
    if (setjmp(erreur.retour) != 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, fichier);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGR;
    jpeg_start_decompress(&info);
    largeur = static_cast<int>(info.output_width);
    hauteur = static_cast<int>(info.output_height);
    const std::size_t pas = (static_cast<std::size_t>(largeur) * 3 + 3) & ~static_cast<std::size_t>(3);
    pixels.assign(pas * static_cast<std::size_t>(hauteur), 0);
    while (info.output_scanline < info.output_height) {
        JSAMPROW ligne = pixels.data() + pas * info.output_scanline;
        jpeg_read_scanlines(&info, &ligne, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return largeur > 0 && hauteur > 0;
}

Bitmap chargeJpeg(const std::string& nom) {
    std::FILE* fichier = std::fopen(nom.c_str(), "rb");
    if (fichier == nullptr) return Bitmap();
    std::vector<unsigned char> pixels;
    int largeur = 0, hauteur = 0;
    const bool lu = decodeJpeg(fichier, pixels, largeur, hauteur);
    std::fclose(fichier);
    if (!lu) return Bitmap();
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bi.bmiHeader.biWidth = largeur;
    bi.bmiHeader.biHeight = -hauteur;  // top row first
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 24;
    bi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    Bitmap image(CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!image || bits == nullptr) return Bitmap();
    std::memcpy(bits, pixels.data(), pixels.size());
    GdiFlush();
    return image;
}

}  // namespace

Bitmap chargeImage(const std::string& nomFichier) {
    if (nomFichier.empty()) return Bitmap();
    if (extensionJpeg(nomFichier)) return chargeJpeg(nomFichier);
    return Bitmap(static_cast<HBITMAP>(
        LoadImageA(nullptr, nomFichier.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
}

}  // namespace vcl
