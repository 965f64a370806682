/*
 * Parses a PE file held as a byte vector, without the system loading it. The ImagePE constructor
 * checks the headers and keeps the data directories and the place of the section table. From then
 * on, versFichier turns a virtual address into a file offset, and lit copies a structure from an
 * offset after a bounds check. The functions after the class walk the export directory through
 * these. An address in no section becomes the file size, an offset that the next read refuses.
 */
#pragma once
// A PE file (32- or 64-bit) read as data, as the export-table tests read the
// libraries of both builds: its headers, data directories, the file offsets
// of addresses, and its export directory.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "test/support/HoteDll.h"

namespace tests {

// A file that cannot be opened gives an empty vector, which ImagePE then finds not valid.
inline std::vector<char> litFichier(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class ImagePE {
public:
    // The directories stay zero unless the headers are read to the end, so entreesExportees
    // answers "no export directory" for an image that is not valid.
    explicit ImagePE(std::vector<char> octets) : image_(std::move(octets)) {
        IMAGE_DOS_HEADER dos{};
        DWORD signature = 0;
        if (!lit(0, dos) || dos.e_magic != IMAGE_DOS_SIGNATURE) return;
        const std::size_t pe = static_cast<std::size_t>(dos.e_lfanew);
        if (!lit(pe, signature) || signature != IMAGE_NT_SIGNATURE || !lit(pe + 4, entete_)) return;
        const std::size_t optionnel = pe + 4 + sizeof(IMAGE_FILE_HEADER);
        WORD magique = 0;
        // When this read fails, the zero left in place leads to the 64-bit branch, whose larger
        // read fails as well.
        lit(optionnel, magique);
        if (magique == IMAGE_NT_OPTIONAL_HDR32_MAGIC) {
            IMAGE_OPTIONAL_HEADER32 o{};
            if (!lit(optionnel, o)) return;
            std::copy(std::begin(o.DataDirectory), std::end(o.DataDirectory), repertoires_);
        } else {
            IMAGE_OPTIONAL_HEADER64 o{};
            if (!lit(optionnel, o)) return;
            std::copy(std::begin(o.DataDirectory), std::end(o.DataDirectory), repertoires_);
        }
        // The section table follows the optional header, whose length is the one the file states,
        // not the size of the structure read above.
        sections_ = optionnel + entete_.SizeOfOptionalHeader;
        valide_ = true;
    }
    bool valide() const { return valide_; }
    // The index must be below IMAGE_NUMBEROF_DIRECTORY_ENTRIES: it is not checked.
    DWORD repertoire(int index) const { return repertoires_[index].VirtualAddress; }
    DWORD tailleRepertoire(int index) const { return repertoires_[index].Size; }

    template <typename T>
    bool lit(std::size_t pos, T& valeur) const {
        // The size is compared with what remains after pos, so that no sum can wrap around for a
        // huge pos.
        if (pos > image_.size() || sizeof(valeur) > image_.size() - pos) return false;
        std::memcpy(&valeur, image_.data() + pos, sizeof(valeur));
        return true;
    }
    // With a section at address 0x1000 whose data starts at 0x400 in the file, address 0x1010
    // gives 0x10 + 0x400 = 0x410.
    std::size_t versFichier(DWORD rva) const {
        for (WORD i = 0; i < entete_.NumberOfSections; ++i) {
            IMAGE_SECTION_HEADER s{};
            // A section header that cannot be read stays zero, an empty range that matches no
            // address.
            lit(sections_ + i * sizeof(s), s);
            if (rva >= s.VirtualAddress && rva < s.VirtualAddress + std::max(s.Misc.VirtualSize, s.SizeOfRawData))
                return rva - s.VirtualAddress + s.PointerToRawData;
        }
        return image_.size();
    }
    // The zero-ended text at an address; false when it lies outside the file.
    bool chaine(DWORD rva, std::string& texte) const {
        const std::size_t pos = versFichier(rva);
        if (pos >= image_.size()) return false;
        const char* debut = image_.data() + pos;
        // The length stops at the end of the file when no zero ends the text.
        texte.assign(debut, strnlen(debut, image_.size() - pos));
        return true;
    }

private:
    std::vector<char> image_;
    IMAGE_FILE_HEADER entete_{};
    IMAGE_DATA_DIRECTORY repertoires_[IMAGE_NUMBEROF_DIRECTORY_ENTRIES]{};
    std::size_t sections_ = 0;
    bool valide_ = false;
};

// Every entry of the export directory, by ordinal; false with the reason
// when the directory cannot be read.
inline bool entreesExportees(const ImagePE& image, std::map<DWORD, EntreeExport>& entrees, std::string& erreur) {
    const DWORD rva = image.repertoire(IMAGE_DIRECTORY_ENTRY_EXPORT);
    const DWORD taille = image.tailleRepertoire(IMAGE_DIRECTORY_ENTRY_EXPORT);
    IMAGE_EXPORT_DIRECTORY exports{};
    if (rva == 0 || !image.lit(image.versFichier(rva), exports)) return erreur = "no export directory", false;
    const std::size_t adresses = image.versFichier(exports.AddressOfFunctions);
    for (DWORD i = 0; i < exports.NumberOfFunctions; ++i) {
        DWORD adresse = 0;
        if (!image.lit(adresses + 4 * i, adresse)) return erreur = "bad address table", false;
        // A zero address is a gap in the ordinals: no entry is made for it.
        if (adresse == 0) continue;
        EntreeExport e;
        e.ordinal = exports.Base + i;
        // An address inside the export directory is a forwarder's text.
        if (adresse >= rva && adresse < rva + taille && !image.chaine(adresse, e.renvoi))
            return erreur = "bad forwarder", false;
        entrees[e.ordinal] = e;
    }
    const std::size_t noms = image.versFichier(exports.AddressOfNames);
    const std::size_t ordinaux = image.versFichier(exports.AddressOfNameOrdinals);
    for (DWORD i = 0; i < exports.NumberOfNames; ++i) {
        DWORD rvaNom = 0;
        WORD index = 0;
        std::string nom;
        if (!image.lit(noms + 4 * i, rvaNom) || !image.lit(ordinaux + 2 * i, index) || !image.chaine(rvaNom, nom))
            return erreur = "bad name table", false;
        // The ordinal table holds indexes into the address table, without the base: with a base of
        // 5, index 2 names ordinal 7.
        entrees[exports.Base + index].nom = nom;
    }
    return true;
}

// The names of the export directory.
inline bool nomsExportes(const ImagePE& image, std::set<std::string>& noms, std::string& erreur) {
    std::map<DWORD, EntreeExport> entrees;
    if (!entreesExportees(image, entrees, erreur)) return false;
    for (const auto& [ordinal, e] : entrees)
        if (!e.nom.empty()) noms.insert(e.nom);
    return true;
}

}  // namespace tests
