/*
 * Finds one function in the import table of a loaded module and overwrites its address; the
 * destructor writes the old one back. The headers are read in memory, where relative addresses are
 * simply added to the module's base. The module must therefore stay loaded as long as the object
 * lives.
 */
#pragma once
// Replaces, for the lifetime of the object, the address a module's import
// table holds for one function of another DLL: a test sees what a library
// hands the system (a help request, say) without the system acting on it.
#include <cstring>

#include <windows.h>

namespace tests {

class ImportDetourne {
public:
    ImportDetourne(HMODULE module, const char* dll, const char* nom, void* remplacement) {
        const auto* base = reinterpret_cast<const BYTE*>(module);
        const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
        const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
        const IMAGE_DATA_DIRECTORY& rep = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
        // A module that imports nothing leaves the object inactive, as does a function that is not
        // found: actif tells the test.
        if (rep.VirtualAddress == 0) return;
        for (auto* d = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + rep.VirtualAddress); d->Name != 0; ++d) {
            if (lstrcmpiA(reinterpret_cast<const char*>(base + d->Name), dll) != 0) continue;
            // The loader overwrites the second table with addresses, so the names are read from
            // the first; both advance together because entry n of one matches entry n of the
            // other.
            const auto* noms = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + d->OriginalFirstThunk);
            auto* adresses = reinterpret_cast<IMAGE_THUNK_DATA*>(const_cast<BYTE*>(base) + d->FirstThunk);
            for (; noms->u1.AddressOfData != 0; ++noms, ++adresses) {
                // An import by ordinal has no name to compare.
                if (IMAGE_SNAP_BY_ORDINAL(noms->u1.Ordinal)) continue;
                const auto* entree = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + noms->u1.AddressOfData);
                if (std::strcmp(reinterpret_cast<const char*>(entree->Name), nom) != 0) continue;
                emplacement_ = reinterpret_cast<void**>(&adresses->u1.Function);
                ancienne_ = *emplacement_;
                ecrit(remplacement);
                return;
            }
        }
    }
    ~ImportDetourne() {
        if (emplacement_ != nullptr) ecrit(ancienne_);
    }
    ImportDetourne(const ImportDetourne&) = delete;
    ImportDetourne& operator=(const ImportDetourne&) = delete;
    bool actif() const { return emplacement_ != nullptr; }

private:
    void ecrit(void* adresse) {
        DWORD protection = 0;
        // The page of the table may be read-only: it is made writable for the write, then given
        // back its former protection.
        VirtualProtect(emplacement_, sizeof(void*), PAGE_READWRITE, &protection);
        *emplacement_ = adresse;
        VirtualProtect(emplacement_, sizeof(void*), protection, &protection);
    }
    void** emplacement_ = nullptr;
    void* ancienne_ = nullptr;
};

}  // namespace tests
