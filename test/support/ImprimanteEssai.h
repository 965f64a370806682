/*
 * Registers a PostScript driver and a printer on the FILE: port, then makes that printer the
 * default. The constructor goes in the order the spooler needs (description file, driver, printer)
 * and stops at the first step that fails. retire undoes these steps and runs both before the
 * installation and in the destructor, so a partial installation is cleaned up too. A test asks
 * prete before it relies on the printer.
 */
#pragma once
// A printer of this Wine for the time of a test, made the default one: the
// PostScript driver with a one-page-size description, printing to FILE:
// (nothing is printed here). One left by an earlier run is removed first. A
// program that uses it links winspool; a suite that uses it runs alone (no
// other test may see the printer).
#include <windows.h>

#include <winspool.h>

#include <string>

namespace tests {

class ImprimanteEssai {
public:
    ImprimanteEssai() {
        // description_ is still empty here, so this call removes only the printer and the driver;
        // a description file left behind is overwritten below.
        retire();
        char dossier[MAX_PATH] = {};
        DWORD taille = 0;
        if (!GetPrinterDriverDirectoryA(nullptr, nullptr, 1, reinterpret_cast<BYTE*>(dossier), sizeof dossier, &taille))
            return;
        // The file goes into the driver directory because the driver record below gives only its
        // bare name.
        description_ = std::string(dossier) + "\\" + fichier;
        HANDLE f = CreateFileA(description_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        if (f == INVALID_HANDLE_VALUE) return;
        DWORD ecrits = 0;
        // The zero that ends the literal is not part of the description.
        WriteFile(f, ppd, sizeof ppd - 1, &ecrits, nullptr);
        CloseHandle(f);
        DRIVER_INFO_3A pilote{};
        pilote.cVersion = 3;
        pilote.pName = const_cast<char*>(nomPilote);
        pilote.pDriverPath = const_cast<char*>("wineps.drv");
        pilote.pConfigFile = const_cast<char*>("wineps.drv");
        pilote.pDataFile = const_cast<char*>(fichier);
        pilote.pDefaultDataType = const_cast<char*>("RAW");
        if (!AddPrinterDriverA(nullptr, 3, reinterpret_cast<BYTE*>(&pilote))) return;
        PRINTER_INFO_2A imprimante{};
        imprimante.pPrinterName = const_cast<char*>(nom);
        imprimante.pPortName = const_cast<char*>("FILE:");
        imprimante.pDriverName = const_cast<char*>(nomPilote);
        imprimante.pPrintProcessor = const_cast<char*>("WinPrint");
        imprimante.pDatatype = const_cast<char*>("RAW");
        HANDLE h = AddPrinterA(nullptr, 2, reinterpret_cast<BYTE*>(&imprimante));
        if (h == nullptr) return;
        // Closing the handle does not remove the printer, which stays installed until retire.
        ClosePrinter(h);
        prete_ = SetDefaultPrinterA(nom) != FALSE;
    }
    ~ImprimanteEssai() { retire(); }
    ImprimanteEssai(const ImprimanteEssai&) = delete;
    ImprimanteEssai& operator=(const ImprimanteEssai&) = delete;
    bool prete() const { return prete_; }

private:
    // These names are fixed, so that retire can find what another run installed.
    static constexpr const char* nom = "Essai figures";
    static constexpr const char* nomPilote = "Essai figures PostScript";
    static constexpr const char* fichier = "essai-figures.ppd";
    // An array, not a pointer, so that sizeof gives the length of the text. Sizes are in points:
    // the printable area 18 18 577 824 leaves 18 points on each side of the 595 by 842 page, or 75
    // dots at 300 dpi.
    static constexpr char ppd[] =
        "*PPD-Adobe: \"4.3\"\r\n*FormatVersion: \"4.3\"\r\n*FileVersion: \"1.0\"\r\n*LanguageVersion: English\r\n"
        "*LanguageEncoding: ISOLatin1\r\n*PCFileName: \"ESSAI.PPD\"\r\n*Manufacturer: \"Essai\"\r\n"
        "*Product: \"(Essai)\"\r\n*ModelName: \"Essai\"\r\n*ShortNickName: \"Essai\"\r\n*NickName: \"Essai\"\r\n"
        "*PSVersion: \"(3010) 0\"\r\n*LanguageLevel: \"3\"\r\n*ColorDevice: True\r\n*DefaultColorSpace: RGB\r\n"
        "*DefaultResolution: 300dpi\r\n*OpenUI *PageSize: PickOne\r\n*DefaultPageSize: A4\r\n"
        "*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\r\n*CloseUI: *PageSize\r\n"
        "*DefaultImageableArea: A4\r\n*ImageableArea A4/A4: \"18 18 577 824\"\r\n*DefaultPaperDimension: A4\r\n"
        "*PaperDimension A4/A4: \"595 842\"\r\n*DefaultFont: Courier\r\n"
        "*Font Courier: Standard \"(001.000)\" Standard ROM\r\n";
    void retire() {
        HANDLE h = nullptr;
        // Deleting a printer needs more rights than the default ones OpenPrinterA would ask for.
        PRINTER_DEFAULTSA droits{nullptr, nullptr, PRINTER_ALL_ACCESS};
        if (OpenPrinterA(const_cast<char*>(nom), &h, &droits) && h != nullptr) {
            DeletePrinter(h);
            ClosePrinter(h);
        }
        // The driver comes after the printer, because a driver still used by a printer cannot be
        // deleted.
        DeletePrinterDriverA(nullptr, nullptr, const_cast<char*>(nomPilote));
        if (!description_.empty()) DeleteFileA(description_.c_str());
    }
    std::string description_;
    bool prete_ = false;
};

}  // namespace tests
