#pragma once
// Length-prefixed short string of at most N bytes (N <= 255), laid out as the
// engines' records hold it: one length byte, then the bytes. Every write is
// cut to the capacity, so no input can run past the record.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace commun {

template <std::size_t N>
struct ChaineCourte {
    static_assert(N >= 1 && N <= 255, "a short string holds 1 to 255 bytes");
    static constexpr std::size_t capacite = N;

    std::uint8_t longueur = 0;
    char car[N] = {};

    constexpr ChaineCourte() = default;
    constexpr ChaineCourte(std::string_view texte) { affecte(texte); }  // NOLINT: implicit by design
    template <std::size_t M>
    constexpr ChaineCourte(const ChaineCourte<M>& autre) { affecte(autre.vue()); }  // NOLINT

    constexpr std::size_t size() const { return longueur; }
    constexpr bool empty() const { return longueur == 0; }
    constexpr const char* data() const { return car; }
    constexpr char* data() { return car; }
    constexpr std::string_view vue() const { return {car, longueur}; }
    std::string texte() const { return std::string(car, longueur); }
    constexpr char& operator[](std::size_t i) { return car[i]; }
    constexpr char operator[](std::size_t i) const { return car[i]; }

    constexpr void clear() { longueur = 0; }
    constexpr void affecte(std::string_view texte) {
        const std::size_t n = std::min(texte.size(), N);
        for (std::size_t i = 0; i < n; ++i) car[i] = texte[i];
        longueur = static_cast<std::uint8_t>(n);
    }
    // Appends as much of the text as fits.
    constexpr void ajoute(std::string_view texte) {
        const std::size_t n = std::min(texte.size(), N - longueur);
        for (std::size_t i = 0; i < n; ++i) car[longueur + i] = texte[i];
        longueur = static_cast<std::uint8_t>(longueur + n);
    }
    constexpr void ajoute(char c) {
        if (longueur < N) car[longueur++] = c;
    }
    // Inserts the text before position `pos` (0-based, at most the length);
    // what would pass the capacity is cut from the end.
    constexpr void insere(std::size_t pos, std::string_view texte) {
        if (pos > longueur) pos = longueur;
        const std::size_t n = std::min(texte.size(), N - pos);
        const std::size_t reste = std::min<std::size_t>(longueur - pos, N - pos - n);
        for (std::size_t i = reste; i-- > 0;) car[pos + n + i] = car[pos + i];
        for (std::size_t i = 0; i < n; ++i) car[pos + i] = texte[i];
        longueur = static_cast<std::uint8_t>(pos + n + reste);
    }
    // Removes up to n bytes from position `pos`.
    constexpr void efface(std::size_t pos, std::size_t n) {
        if (pos >= longueur) return;
        n = std::min<std::size_t>(n, longueur - pos);
        for (std::size_t i = pos; i + n < longueur; ++i) car[i] = car[i + n];
        longueur = static_cast<std::uint8_t>(longueur - n);
    }
    constexpr void tronque(std::size_t n) {
        if (n < longueur) longueur = static_cast<std::uint8_t>(n);
    }
    // Copies into a zero-ended buffer of the given size (cut to fit); answers the bytes written.
    std::size_t copieVers(char* tampon, std::size_t taille) const {
        if (tampon == nullptr || taille == 0) return 0;
        const std::size_t n = std::min<std::size_t>(longueur, taille - 1);
        std::memcpy(tampon, car, n);
        tampon[n] = '\0';
        return n;
    }
    constexpr ChaineCourte& operator=(std::string_view texte) { affecte(texte); return *this; }
    constexpr ChaineCourte& operator+=(std::string_view texte) { ajoute(texte); return *this; }
    constexpr ChaineCourte& operator+=(char c) { ajoute(c); return *this; }
    friend constexpr bool operator==(const ChaineCourte& a, std::string_view b) { return a.vue() == b; }
    template <std::size_t M>
    friend constexpr bool operator==(const ChaineCourte& a, const ChaineCourte<M>& b) { return a.vue() == b.vue(); }
};

using Chaine255 = ChaineCourte<255>;

}  // namespace commun

// The short string as the libraries' public headers give it to hosts: a C
// record of the same layout (the entry units check it). The exports take that
// record and read it as the engine's own; the engine never needs its fields.
struct FXChaine255;

namespace commun {

inline Chaine255* depuisHote(FXChaine255* c) { return reinterpret_cast<Chaine255*>(c); }
inline const Chaine255* depuisHote(const FXChaine255* c) { return reinterpret_cast<const Chaine255*>(c); }
inline FXChaine255* versHote(Chaine255* c) { return reinterpret_cast<FXChaine255*>(c); }
inline const FXChaine255* versHote(const Chaine255* c) { return reinterpret_cast<const FXChaine255*>(c); }
// The text of a host's short string; empty for none.
inline std::string_view vue(const FXChaine255* c) { return c != nullptr ? depuisHote(c)->vue() : std::string_view{}; }
using Chaine80 = ChaineCourte<80>;
using Chaine10 = ChaineCourte<10>;

// The text without its leading and trailing blanks (tabs stay).
inline std::string_view sansBlancsBords(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return t;
}

}  // namespace commun
