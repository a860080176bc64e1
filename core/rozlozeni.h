// Byte layouts of the stored records and the one reader and writer that use
// them.
//
// A record that goes into a file or a saved situation is stored field by
// field, little-endian, packed, at the offsets its build gives; never by
// copying memory. A string[n] is a length byte and n bytes; the bytes beyond
// the length are written as 0, and a length byte above n is clamped on
// reading. The in-memory records are sized for the largest build, so a field
// may hold fewer elements or a shorter string in a smaller build.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "core/retezec.h"
#include "core/zaznamy_graf.h"
#include "core/zaznamy_stanice.h"
#include "core/zaznamy_vlak.h"
#include "edition/profil.h"

enum class TypPole : uint8_t { U8, I8, U16, I16, U32, I32, F64, Znak, Retezec, Mezera };

// One field of a stored record. A field is a scalar, a string, or an array
// of them in up to two dimensions (pocet1 x pocet2 elements, stored one after
// another); a gap (Mezera) is pocet1 bytes written as 0 and skipped on
// reading.
struct PoleZaznamu {
  const char* nazev;
  uint32_t posun;          // offset in the stored record
  TypPole typ;
  uint16_t kapacita;       // n of a stored string[n]
  uint16_t pocet1;
  uint16_t pocet2;
  uint32_t pamet;          // offset of the first element in the memory record
  uint32_t krok1;          // memory stride of the first dimension
  uint32_t krok2;          // memory stride of the second dimension
  uint16_t kapacitaPameti; // N of the ShortString<N> in memory

  constexpr uint32_t SirkaPrvku() const {
    switch (typ) {
      case TypPole::U8: case TypPole::I8: case TypPole::Znak: case TypPole::Mezera: return 1;
      case TypPole::U16: case TypPole::I16: return 2;
      case TypPole::U32: case TypPole::I32: return 4;
      case TypPole::F64: return 8;
      case TypPole::Retezec: return uint32_t(kapacita) + 1;
    }
    return 0;
  }
  constexpr uint32_t Sirka() const { return SirkaPrvku() * pocet1 * pocet2; }
};

struct RozlozeniZaznamu {
  const char* typ;          // record type name
  uint32_t velikost;        // bytes of the stored record
  size_t velikostPameti;    // sizeof of the memory record it describes
  std::span<const PoleZaznamu> pole;

  const PoleZaznamu* Najdi(std::string_view nazev) const;
};

// The kinds of stored records.
enum class DruhZaznamu : uint8_t {
  HlavniNavestidlo, SeradovaciNavestidlo, Usek, JizdniDobyUseku, KolejovyDil, StanicniKolej,
  TratovaKolej, TratovaKolejDoplnek, OknoVlaku, VariantniBod, Prestavnik, VazbaPrestavniku,
  Prejezd, VstupNaTrat, NavestidloDoplnek, JizdniCesta, CestaPrikazu, Stanice, Souhlas,
  Stavedlo, SvislaZnacka, Ramecek, VodorovnaZnacka, Sipka, Cara, Napis, PolozkaLisy,
  LegendaMapy, Napoveda, PolozkaG, Vlak,
};
inline constexpr int kPocetDruhuZaznamu = int(DruhZaznamu::Vlak) + 1;

// The layout of a kind in a build; nullptr when the build has no such record
// (the signal side record of the editions in `Dorvik`).
const RozlozeniZaznamu* Rozlozeni(DruhZaznamu druh, Sestaveni s);
inline const RozlozeniZaznamu* Rozlozeni(DruhZaznamu druh, const ProfilSestaveni& p = Profil()) {
  return Rozlozeni(druh, p.sestaveni);
}

// Checks a layout against itself: fields in offset order without gaps or
// overlaps up to the record size, every element inside the memory record,
// stored strings no longer than the memory ones. Empty when sound.
std::string KontrolujRozlozeni(const RozlozeniZaznamu& r);

// The untyped reader and writer: `ven` and `z` hold r.velikost and
// r.velikostPameti bytes.
void ZapisPodleRozlozeni(const RozlozeniZaznamu& r, const void* z, uint8_t* ven);
void CtiPodleRozlozeni(const RozlozeniZaznamu& r, const uint8_t* vstup, void* z);

// ---- typed access ------------------------------------------------------------

template <typename Z>
struct DruhZaznamuTypu;

#define SIM_DRUH_ZAZNAMU(Typ, Druh) \
  template <>                       \
  struct DruhZaznamuTypu<Typ> {     \
    static constexpr DruhZaznamu druh = DruhZaznamu::Druh; \
  };
SIM_DRUH_ZAZNAMU(THlavniNavestidlo, HlavniNavestidlo)
SIM_DRUH_ZAZNAMU(TSeradovaciNavestidlo, SeradovaciNavestidlo)
SIM_DRUH_ZAZNAMU(TUsek, Usek)
SIM_DRUH_ZAZNAMU(TJizdniDobyUseku, JizdniDobyUseku)
SIM_DRUH_ZAZNAMU(TKolejovyDil, KolejovyDil)
SIM_DRUH_ZAZNAMU(TStanicniKolej, StanicniKolej)
SIM_DRUH_ZAZNAMU(TTratovaKolej, TratovaKolej)
SIM_DRUH_ZAZNAMU(TTratovaKolejDoplnek, TratovaKolejDoplnek)
SIM_DRUH_ZAZNAMU(TOknoVlaku, OknoVlaku)
SIM_DRUH_ZAZNAMU(TVariantniBod, VariantniBod)
SIM_DRUH_ZAZNAMU(TPrestavnik, Prestavnik)
SIM_DRUH_ZAZNAMU(TVazbaPrestavniku, VazbaPrestavniku)
SIM_DRUH_ZAZNAMU(TPrejezd, Prejezd)
SIM_DRUH_ZAZNAMU(TVstupNaTrat, VstupNaTrat)
SIM_DRUH_ZAZNAMU(TNavestidloDoplnek, NavestidloDoplnek)
SIM_DRUH_ZAZNAMU(TJizdniCesta, JizdniCesta)
SIM_DRUH_ZAZNAMU(TCestaPrikazu, CestaPrikazu)
SIM_DRUH_ZAZNAMU(TStanice, Stanice)
SIM_DRUH_ZAZNAMU(TSouhlas, Souhlas)
SIM_DRUH_ZAZNAMU(TStavedlo, Stavedlo)
SIM_DRUH_ZAZNAMU(TSvislaZnacka, SvislaZnacka)
SIM_DRUH_ZAZNAMU(TRamecek, Ramecek)
SIM_DRUH_ZAZNAMU(TVodorovnaZnacka, VodorovnaZnacka)
SIM_DRUH_ZAZNAMU(TSipka, Sipka)
SIM_DRUH_ZAZNAMU(TCara, Cara)
SIM_DRUH_ZAZNAMU(TNapis, Napis)
SIM_DRUH_ZAZNAMU(TPolozkaLisy, PolozkaLisy)
SIM_DRUH_ZAZNAMU(TLegendaMapy, LegendaMapy)
SIM_DRUH_ZAZNAMU(TNapoveda, Napoveda)
SIM_DRUH_ZAZNAMU(TPolozkaG, PolozkaG)
SIM_DRUH_ZAZNAMU(TVlak, Vlak)
#undef SIM_DRUH_ZAZNAMU

// Appends the stored form of the record to `ven`; false (and nothing
// written) when the build has no such record.
template <typename Z>
bool ZapisZaznam(const Z& z, std::vector<uint8_t>& ven, const ProfilSestaveni& p = Profil()) {
  const RozlozeniZaznamu* r = Rozlozeni(DruhZaznamuTypu<Z>::druh, p);
  if (!r) return false;
  const size_t zacatek = ven.size();
  ven.resize(zacatek + r->velikost);
  ZapisPodleRozlozeni(*r, &z, ven.data() + zacatek);
  return true;
}

// Reads one stored record at `pozice` and moves `pozice` past it. The record
// is emptied first, so the fields that the build does not store come back as
// 0. False, with `z` and `pozice` untouched, when the buffer is too short or
// the build has no such record.
template <typename Z>
bool CtiZaznam(std::span<const uint8_t> vstup, size_t& pozice, Z& z, const ProfilSestaveni& p = Profil()) {
  const RozlozeniZaznamu* r = Rozlozeni(DruhZaznamuTypu<Z>::druh, p);
  if (!r || pozice > vstup.size() || vstup.size() - pozice < r->velikost) return false;
  z = Z{};
  CtiPodleRozlozeni(*r, vstup.data() + pozice, &z);
  pozice += r->velikost;
  return true;
}

// Bytes of the stored record of type Z in a build.
template <typename Z>
uint32_t VelikostZaznamu(const ProfilSestaveni& p = Profil()) {
  const RozlozeniZaznamu* r = Rozlozeni(DruhZaznamuTypu<Z>::druh, p);
  return r ? r->velikost : 0;
}
