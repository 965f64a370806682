// A sampling profiler for a timing program run under Wine, where no profiler
// of the platform runs: while it lives, a second thread suspends the
// measured thread about every 50 microseconds, reads where it stands and
// lets it run on. Each sample is written as the module the thread stood in
// and, when that is not the watched library, the innermost return address
// inside the library (x86_64 only: the stack is unwound with the platform's
// unwind tables), as an offset from the library's base, followed on x86_64
// by the offsets of the library's frames further out (its callers).
// scripts/profil-banc.py names the offsets with the library's symbols and
// sums the samples. Under Wine a thread inside the platform's own side of a
// call is stopped only as it comes back, so those samples land on the call's
// return (win32u.dll) or in no module ("?"): they tell the platform's share,
// not which of its calls took it.
#pragma once

#include <windows.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace banc {

class Echantillonneur {
public:
    explicit Echantillonneur(HMODULE bibliotheque) {
        const auto* base = reinterpret_cast<const std::uint8_t*>(bibliotheque);
        const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
        const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
        debut_ = reinterpret_cast<std::uintptr_t>(bibliotheque);
        fin_ = debut_ + nt->OptionalHeader.SizeOfImage;
        DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &cible_, 0, FALSE,
                        DUPLICATE_SAME_ACCESS);
        fil_ = std::thread([this] { echantillonne(); });
    }
    ~Echantillonneur() {
        arrete();
        CloseHandle(cible_);
    }
    Echantillonneur(const Echantillonneur&) = delete;
    Echantillonneur& operator=(const Echantillonneur&) = delete;

    void arrete() {
        fini_ = true;
        if (fil_.joinable()) fil_.join();
    }

    // Stops, then writes the samples, one a line: the module's name and the
    // offset in the library (of the sample, or of the innermost return
    // address in it; 0 when none was found). The number of samples.
    std::size_t ecrit(const std::string& chemin) {
        arrete();
        if (std::FILE* f = std::fopen(chemin.c_str(), "w")) {
            for (const Echantillon& e : echantillons_) {
                std::fprintf(f, "%s %llx", nomModule(e.module).c_str(), static_cast<unsigned long long>(e.decalage));
                for (std::size_t k = 0; k < e.nombreAppelants; ++k)
                    std::fprintf(f, " %llx", static_cast<unsigned long long>(e.appelants[k]));
                std::fprintf(f, "\n");
            }
            std::fclose(f);
        }
        return echantillons_.size();
    }

private:
    struct Echantillon {
        HMODULE module;
        std::uintptr_t decalage;
        // The library's frames further out (none allocated while the thread
        // stands suspended: it may hold the heap's lock).
        std::array<std::uintptr_t, 48> appelants{};
        std::size_t nombreAppelants = 0;
    };

    bool dans(std::uintptr_t adresse) const { return adresse >= debut_ && adresse < fin_; }

    static std::string nomModule(HMODULE m) {
        char nom[MAX_PATH] = "?";
        if (m != nullptr) GetModuleFileNameA(m, nom, sizeof nom);
        const std::string s = nom;
        const std::size_t barre = s.find_last_of("\\/");
        return barre == std::string::npos ? s : s.substr(barre + 1);
    }

    void echantillonne() {
        LARGE_INTEGER frequence{}, t{};
        QueryPerformanceFrequency(&frequence);
        const LONGLONG intervalle = frequence.QuadPart / 20000;
        while (!fini_) {
            QueryPerformanceCounter(&t);
            const LONGLONG prochain = t.QuadPart + intervalle;
            if (SuspendThread(cible_) != static_cast<DWORD>(-1)) {
                CONTEXT c{};
                c.ContextFlags = CONTEXT_FULL;
                const bool lu = GetThreadContext(cible_, &c) != 0;
                const Echantillon e = lu ? lis(c) : Echantillon{};
                ResumeThread(cible_);
                if (lu) echantillons_.push_back(e);
            }
            do {
                std::this_thread::yield();
                QueryPerformanceCounter(&t);
            } while (t.QuadPart < prochain && !fini_);
        }
    }

    Echantillon lis(CONTEXT& c) const {
#ifdef _WIN64
        std::uintptr_t ip = c.Rip;
#else
        std::uintptr_t ip = c.Eip;
#endif
        HMODULE module = nullptr;
        GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           reinterpret_cast<LPCSTR>(ip), &module);
        Echantillon e{module, 0, {}, 0};
#ifdef _WIN64
        // Up the stack: every frame in the library.
        for (int i = 0; i < 80 && ip != 0; ++i) {
            if (dans(ip)) {
                if (e.decalage == 0) e.decalage = ip - debut_;
                else if (e.nombreAppelants < e.appelants.size()) e.appelants[e.nombreAppelants++] = ip - debut_;
            }
            DWORD64 base = 0;
            RUNTIME_FUNCTION* fonction = RtlLookupFunctionEntry(c.Rip, &base, nullptr);
            if (fonction == nullptr) {
                c.Rip = *reinterpret_cast<DWORD64*>(c.Rsp);
                c.Rsp += 8;
            } else {
                void* donnees = nullptr;
                DWORD64 cadre = 0;
                RtlVirtualUnwind(UNW_FLAG_NHANDLER, base, c.Rip, fonction, &c, &donnees, &cadre, nullptr);
            }
            ip = c.Rip;
        }
#else
        if (dans(ip)) e.decalage = ip - debut_;
#endif
        return e;
    }

    std::uintptr_t debut_ = 0, fin_ = 0;
    HANDLE cible_ = nullptr;
    std::atomic<bool> fini_{false};
    std::vector<Echantillon> echantillons_;
    std::thread fil_;
};

}  // namespace banc
