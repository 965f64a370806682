/*
 * Converts pictures between files and GDI bitmaps, with a plain byte vector of BGR rows as the
 * stage in between. Loading picks a reader by the file's extension: JPEG rows are decoded by
 * libjpeg and copied into a 24-bit DIB section, other names go to LoadImage. Both ways out, to a
 * JPEG file and to a temporary BMP read back at once, start by pulling the pixels from the bitmap
 * with pixelsBgr. Row layout matters: DIB and BMP rows are padded to 4 bytes, while the rows
 * handed to the encoder are packed.
 */
#include "vcl/Image.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <windows.h>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

namespace vcl {

namespace {

// Looks only at what follows the last dot, lowered by hand for ASCII letters: "photo.JPG" gives
// "jpg" and matches, while a name without a dot never does.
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
    // Must stay the first member: libjpeg only knows a pointer to this base, and sortieErreurJpeg
    // casts it back to the whole structure to reach `retour`.
    jpeg_error_mgr base;
    std::jmp_buf retour;
};

void sortieErreurJpeg(j_common_ptr info) { std::longjmp(reinterpret_cast<ErreurJpeg*>(info->err)->retour, 1); }
void messageJpegMuet(j_common_ptr) {}

// Errors jump back to the caller's setjmp; warnings are not shown.
template <typename Info>
void erreursJpeg(Info& info, ErreurJpeg& erreur) {
    // jpeg_std_error fills in every handler, so the two replacements have to come after it.
    info.err = jpeg_std_error(&erreur.base);
    erreur.base.error_exit = sortieErreurJpeg;
    erreur.base.output_message = messageJpegMuet;
}

// Decodes into `pixels` (rows of BGR, each padded to 4 bytes, top row first).
bool decodeJpeg(std::FILE* fichier, std::vector<unsigned char>& pixels, int& largeur, int& hauteur) {
    jpeg_decompress_struct info;
    ErreurJpeg erreur;
    // The handlers and the jump target are in place before the decompressor is created, since
    // creation itself can already report an error.
    erreursJpeg(info, erreur);
    if (setjmp(erreur.retour) != 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, fichier);
    jpeg_read_header(&info, TRUE);
    // jpeg_read_header picks a default output colour space, so this choice has to follow it and
    // precede jpeg_start_decompress. BGR is the byte order of a 24-bit DIB, which lets chargeJpeg
    // copy the rows unchanged.
    info.out_color_space = JCS_EXT_BGR;
    jpeg_start_decompress(&info);
    largeur = static_cast<int>(info.output_width);
    hauteur = static_cast<int>(info.output_height);
    // Rounds the row up to a multiple of 4 bytes: a width of 5 needs 15 bytes and takes 16, a
    // width of 4 needs 12 and stays at 12.
    const std::size_t pas = (static_cast<std::size_t>(largeur) * 3 + 3) & ~static_cast<std::size_t>(3);
    pixels.assign(pas * static_cast<std::size_t>(hauteur), 0);
    // libjpeg advances output_scanline by the rows it delivers, so the counter serves both as loop
    // condition and as index of the next destination row.
    while (info.output_scanline < info.output_height) {
        JSAMPROW ligne = pixels.data() + pas * info.output_scanline;
        jpeg_read_scanlines(&info, &ligne, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return largeur > 0 && hauteur > 0;
}

// The file is closed before the answer is looked at, so a failed decode doesn't leave it open. Any
// failing step gives an empty owner.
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
    // One copy is enough for the whole picture because the decoder's rows have the DIB's own
    // padding and, with the negative height, its row order.
    std::memcpy(bits, pixels.data(), pixels.size());
    GdiFlush();
    return image;
}

// The bitmap's pixels as rows of BGR bytes (top row first, no padding).
bool pixelsBgr(HBITMAP image, std::vector<unsigned char>& pixels, int& largeur, int& hauteur) {
    BITMAP b{};
    // GetObject answers 0 for a handle that isn't a bitmap; empty dimensions are refused here too,
    // so the buffers below are never of size zero.
    if (image == nullptr || GetObjectA(image, sizeof b, &b) == 0 || b.bmWidth <= 0 || b.bmHeight <= 0) return false;
    largeur = b.bmWidth;
    hauteur = b.bmHeight;
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bi.bmiHeader.biWidth = largeur;
    bi.bmiHeader.biHeight = -hauteur;
    bi.bmiHeader.biPlanes = 1;
    // At 32 bits a row is a multiple of 4 bytes at any width, so the buffer needs no padding and
    // can be walked pixel by pixel.
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    std::vector<unsigned char> bgra(static_cast<std::size_t>(largeur) * static_cast<std::size_t>(hauteur) * 4);
    HDC ecran = GetDC(nullptr);
    const int lues = GetDIBits(ecran, image, 0, static_cast<UINT>(hauteur), bgra.data(), &bi, DIB_RGB_COLORS);
    ReleaseDC(nullptr, ecran);
    // GetDIBits returns the number of rows copied; a partial copy counts as a failure.
    if (lues != hauteur) return false;
    pixels.resize(static_cast<std::size_t>(largeur) * static_cast<std::size_t>(hauteur) * 3);
    // Keeps blue, green and red of each pixel and drops the fourth byte: pixel 2 is read from
    // offset 8 and written at offset 6.
    for (std::size_t i = 0, j = 0; i < bgra.size(); i += 4, j += 3) std::memcpy(&pixels[j], &bgra[i], 3);
    return true;
}

// Encodes into a memory block that libjpeg allocates; *sortie is freed by
// the caller with free() whatever the answer.
bool encodeJpeg(const std::vector<unsigned char>& pixels, int largeur, int hauteur, int qualite,
                unsigned char** sortie, unsigned long* taille) {
    jpeg_compress_struct info;
    ErreurJpeg erreur;
    erreursJpeg(info, erreur);
    if (setjmp(erreur.retour) != 0) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, sortie, taille);
    info.image_width = static_cast<JDIMENSION>(largeur);
    info.image_height = static_cast<JDIMENSION>(hauteur);
    info.input_components = 3;
    info.in_color_space = JCS_EXT_BGR;
    // The defaults depend on in_color_space, so they come after it; they also set the quantisation
    // tables, so the quality must follow them.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, qualite, TRUE);
    jpeg_start_compress(&info, TRUE);
    // Rows are packed here, as pixelsBgr leaves them: libjpeg is given a pointer per row and needs
    // no alignment.
    const std::size_t pas = static_cast<std::size_t>(largeur) * 3;
    while (info.next_scanline < info.image_height) {
        JSAMPROW ligne = const_cast<unsigned char*>(pixels.data()) + pas * info.next_scanline;
        jpeg_write_scanlines(&info, &ligne, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

// Success needs both the write and the close, since buffered bytes may only reach the disk at
// fclose. On failure the incomplete file is removed.
bool ecritFichier(const std::string& nom, const unsigned char* octets, std::size_t taille) {
    std::FILE* fichier = std::fopen(nom.c_str(), "wb");
    if (fichier == nullptr) return false;
    const bool ecrit = std::fwrite(octets, 1, taille, fichier) == taille;
    const bool ferme = std::fclose(fichier) == 0;
    if (!ecrit || !ferme) std::remove(nom.c_str());
    return ecrit && ferme;
}

// A 24-bit BMP file of the pixels (rows bottom-up, padded to 4 bytes).
bool ecritBmp(const std::string& nom, const std::vector<unsigned char>& pixels, int largeur, int hauteur) {
    // For 5 by 2 pixels, a row takes 16 bytes and the image 32; with headers of 14 and 40 bytes
    // the pixels start at 54 and the file is 86 bytes long.
    const std::size_t pas = (static_cast<std::size_t>(largeur) * 3 + 3) & ~static_cast<std::size_t>(3);
    const std::size_t tailleImage = pas * static_cast<std::size_t>(hauteur);
    BITMAPFILEHEADER fichier{};
    BITMAPINFOHEADER entete{};
    fichier.bfType = 0x4D42;  // "BM"
    fichier.bfOffBits = sizeof fichier + sizeof entete;
    fichier.bfSize = static_cast<DWORD>(fichier.bfOffBits + tailleImage);
    entete.biSize = sizeof entete;
    entete.biWidth = largeur;
    entete.biHeight = hauteur;
    entete.biPlanes = 1;
    entete.biBitCount = 24;
    entete.biCompression = BI_RGB;
    entete.biSizeImage = static_cast<DWORD>(tailleImage);
    // Zero-filled at the start, so the padding at the end of each row needs no writing of its own.
    std::vector<unsigned char> octets(fichier.bfSize, 0);
    std::memcpy(octets.data(), &fichier, sizeof fichier);
    std::memcpy(octets.data() + sizeof fichier, &entete, sizeof entete);
    const std::size_t ligneSource = static_cast<std::size_t>(largeur) * 3;
    // A positive biHeight means the bottom row is stored first, so source row y lands at row
    // hauteur - 1 - y: in a picture of 2 rows, row 0 goes to offset 54 + 16 = 70 when a row takes
    // 16 bytes.
    for (int y = 0; y < hauteur; ++y)
        std::memcpy(octets.data() + fichier.bfOffBits + pas * static_cast<std::size_t>(hauteur - 1 - y),
                    pixels.data() + ligneSource * static_cast<std::size_t>(y), ligneSource);
    return ecritFichier(nom, octets.data(), octets.size());
}

}  // namespace

bool enregistreJpeg(HBITMAP image, const std::string& nomFichier, int qualite) {
    std::vector<unsigned char> pixels;
    int largeur = 0, hauteur = 0;
    if (nomFichier.empty() || !pixelsBgr(image, pixels, largeur, hauteur)) return false;
    unsigned char* octets = nullptr;
    unsigned long taille = 0;
    // The whole JPEG is built in memory before the file is opened, so a failed encoding never
    // touches the disk. The block is freed on both outcomes, and free accepts a null pointer.
    const bool encode = encodeJpeg(pixels, largeur, hauteur, qualite, &octets, &taille);
    const bool ecrit = encode && octets != nullptr && ecritFichier(nomFichier, octets, taille);
    std::free(octets);
    return ecrit;
}

Bitmap copieIndependanteParFichier(HBITMAP image) {
    std::vector<unsigned char> pixels;
    int largeur = 0, hauteur = 0;
    if (!pixelsBgr(image, pixels, largeur, hauteur)) return Bitmap();
    char dossier[MAX_PATH + 1] = {};
    char nom[MAX_PATH + 1] = {};
    const DWORD longueur = GetTempPathA(sizeof dossier, dossier);
    // GetTempPath returns 0 on failure and the size it needs when the buffer is too small, so both
    // ends are checked.
    if (longueur == 0 || longueur > MAX_PATH) return Bitmap();
    // GetTempFileName makes the file itself, under a name no other process holds.
    if (GetTempFileNameA(dossier, "ffg", 0, nom) == 0) return Bitmap();
    // Stays empty if the write or the load fails. From here on both outcomes reach the DeleteFile
    // below, and the loaded bitmap no longer needs the file.
    Bitmap copie;
    if (ecritBmp(nom, pixels, largeur, hauteur))
        copie = Bitmap(static_cast<HBITMAP>(
            LoadImageA(nullptr, nom, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
    DeleteFileA(nom);
    return copie;
}

// The extension alone decides, not the content. A null handle from LoadImage becomes an empty
// owner.
Bitmap chargeImage(const std::string& nomFichier) {
    if (nomFichier.empty()) return Bitmap();
    if (extensionJpeg(nomFichier)) return chargeJpeg(nomFichier);
    return Bitmap(static_cast<HBITMAP>(
        LoadImageA(nullptr, nomFichier.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
}

}  // namespace vcl
