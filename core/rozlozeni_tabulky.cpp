// The stored layouts of the records, per build. Each table lists the fields
// in offset order with their stored offsets; the memory side of each field
// (its place, element type, counts) is taken from the record type itself.
#include <cstddef>
#include <stdexcept>
#include <type_traits>

#include "core/rozlozeni.h"

namespace {

// The answer for types without a specialization below; Tvar then tries the string and array forms.
// char, int8_t and uint8_t are three distinct types, so each can have its own stored type.
template <class T> struct Skalar { static constexpr bool je = false; };
#define SIM_SKALAR(T, Typ)                      \
  template <> struct Skalar<T> {                \
    static constexpr bool je = true;            \
    static constexpr TypPole typ = TypPole::Typ; \
  };
SIM_SKALAR(uint8_t, U8)
SIM_SKALAR(int8_t, I8)
SIM_SKALAR(uint16_t, U16)
SIM_SKALAR(int16_t, I16)
SIM_SKALAR(uint32_t, U32)
SIM_SKALAR(int32_t, I32)
SIM_SKALAR(double, F64)
SIM_SKALAR(char, Znak)
#undef SIM_SKALAR

template <class T> struct Retezec { static constexpr bool je = false; };
// Matches a ShortString of any capacity, but not a type derived from one. The capacity itself is
// read later from kCapacity.
template <size_t N> struct Retezec<ShortString<N>> { static constexpr bool je = true; };

// Depends on the template argument, so a static_assert on it fires only when the branch is really
// instantiated. A plain false could be rejected even if no table ever reached that branch.
template <class T> inline constexpr bool kVzdyNe = false;

// How a member lies in memory: element type, counts and strides.
struct TvarClenu {
  TypPole typ;
  // 0 for numbers and characters, which have no capacity.
  uint16_t kapacitaPameti;
  // Both are 1 for a single value, so the element loops run once and the stored width is that of
  // one element.
  uint16_t pocet1, pocet2;
  // Distances in memory, not in the stored record. A dimension with a single element has stride 0,
  // since its index never leaves 0.
  uint32_t krok1, krok2;
};

// Works out the shape from the type M alone, at compile time, so a changed member type or array
// size reaches the tables without editing them. The stored offsets do not follow and have to be
// adjusted by hand. The order of the branches matters little, as a type fits just one of them.
template <class M>
constexpr TvarClenu Tvar() {
  if constexpr (Skalar<M>::je) {
    return {Skalar<M>::typ, 0, 1, 1, 0, 0};
  } else if constexpr (Retezec<M>::je) {
    return {TypPole::Retezec, uint16_t(M::kCapacity), 1, 1, 0, 0};
  } else if constexpr (std::is_array_v<M>) {
    using E = std::remove_extent_t<M>;
    using S = std::remove_all_extents_t<M>;
    // Elements of the first dimension only. Counts are kept in 16 bits, so a dimension, or a whole
    // flattened array of numbers, has to stay within 65535 elements.
    constexpr auto k = uint16_t(std::extent_v<M>);
    if constexpr (Skalar<S>::je) {
      // Arrays of numbers of any rank are stored flat, in memory order.
      return {Skalar<S>::typ, 0, uint16_t(sizeof(M) / sizeof(S)), 1, uint32_t(sizeof(S)), 0};
    } else if constexpr (Retezec<E>::je) {
      // The stride is the size of the whole string object, length byte included, and not its
      // character count.
      return {TypPole::Retezec, uint16_t(E::kCapacity), k, 1, uint32_t(sizeof(E)), 0};
    } else if constexpr (std::is_array_v<E> && Retezec<S>::je && std::rank_v<M> == 2) {
      // Rows by columns of strings. For ShortString<10>[5][3] the counts are 5 and 3, krok1 is 33
      // (a row of three 11-byte strings) and krok2 is 11. The rank test keeps out arrays of three
      // or more dimensions, which two counts and two strides cannot describe.
      return {TypPole::Retezec, uint16_t(S::kCapacity), k, uint16_t(std::extent_v<E>), uint32_t(sizeof(E)),
              uint32_t(sizeof(S))};
    } else if constexpr (std::is_same_v<E, TCestaPrikazu>) {
      // An array of these records is described as if it were a two-dimensional array of strings:
      // the record is the row and its Cesty are the columns. The description has no room for an
      // offset inside the row, so Cesty must stand at the very start of the record.
      static_assert(offsetof(TCestaPrikazu, Cesty) == 0);
      using C = std::remove_extent_t<decltype(TCestaPrikazu::Cesty)>;
      // The row stride is the size of the whole record, so the step to the next row stays right
      // even if something follows Cesty in it.
      return {TypPole::Retezec, uint16_t(C::kCapacity), k, uint16_t(std::extent_v<decltype(TCestaPrikazu::Cesty)>),
              uint32_t(sizeof(TCestaPrikazu)), uint32_t(sizeof(C))};
    } else {
      // An array of any other type stops the build here instead of being stored in some accidental
      // form. A new member type needs a branch above, or a specialization of Skalar.
      static_assert(kVzdyNe<M>, "no stored form for this member");
    }
  } else {
    static_assert(kVzdyNe<M>, "no stored form for this member");
  }
}

// Reached only when a table asks for more than the memory record holds; in
// a constant expression that stops the build.
void ChybaTabulky() { throw std::logic_error("tabulka rozlozeni presahuje zaznam v pameti"); }

// A field; the stored counts and string capacity default to the memory ones.
template <class M>
constexpr PoleZaznamu Popis(const char* nazev, uint32_t posun, size_t pamet, uint16_t pocet1 = 0,
                            uint16_t pocet2 = 0, uint16_t kapacita = 0) {
  // Being constexpr, the shape is fixed by the type M; the parameters can only narrow it.
  constexpr TvarClenu t = Tvar<M>();
  // Zero stands for "as in memory", so a table cannot ask for a field with no elements through
  // these arguments; leaving the field out of the table is the way to store nothing of it.
  if (pocet1 == 0) pocet1 = t.pocet1;
  if (pocet2 == 0) pocet2 = t.pocet2;
  if (kapacita == 0) kapacita = t.kapacitaPameti;
  // Storing less than memory holds is allowed, storing more is not: the writer would read, and the
  // reader would write, past the member. The stored offset is not judged here; KontrolujRozlozeni
  // compares it with the end of the previous field.
  if (pocet1 > t.pocet1 || pocet2 > t.pocet2 || kapacita > t.kapacitaPameti) ChybaTabulky();
  // The strides stay those of memory even when fewer or shorter elements are stored. With 4
  // strings of 100 characters stored from a member that holds more and longer ones, the walk still
  // steps over whole memory elements while the stored ones lie 101 bytes apart.
  return {nazev, posun, t.typ, kapacita, pocet1, pocet2, uint32_t(pamet), t.krok1, t.krok2, t.kapacitaPameti};
}

// A gap has no memory side, so those values are 0; reader and writer skip it before using them.
// Its element width is 1, which makes the count the width in bytes, and the second count has to be
// 1 to keep the product right.
constexpr PoleZaznamu Mezera(uint32_t posun, uint16_t bajtu) {
  return {"(mezera)", posun, TypPole::Mezera, 0, bajtu, 1, 0, 0, 0, 0};
}

// Name, type and memory offset all come from the same member, so they cannot disagree. The name is
// the member's spelling: renaming a member also changes what Najdi finds and what the check
// reports.
#define POLE(Z, clen, posun) Popis<decltype(Z::clen)>(#clen, posun, offsetof(Z, clen))
// For members of which a build stores only a part. The order is first count, second count, string
// capacity; a 0 in any of them keeps the memory value.
#define POLE_N(Z, clen, posun, pocet1, pocet2, kapacita) \
  Popis<decltype(Z::clen)>(#clen, posun, offsetof(Z, clen), pocet1, pocet2, kapacita)

// ---- the track graph ------------------------------------------------------

constexpr PoleZaznamu kHlavniNavestidlo[] = {
    POLE(THlavniNavestidlo, Sousede, 0),         POLE(THlavniNavestidlo, X, 8),
    POLE(THlavniNavestidlo, Y, 10),              POLE(THlavniNavestidlo, Priznaky, 12),
    POLE(THlavniNavestidlo, Priznaky2, 14),      POLE(THlavniNavestidlo, Priznaky3, 16),
    POLE(THlavniNavestidlo, Jmeno, 18),          POLE(THlavniNavestidlo, OdkazCesty, 27),
    POLE(THlavniNavestidlo, DalsiNavestidlo, 31), POLE(THlavniNavestidlo, Navest, 33),
    POLE(THlavniNavestidlo, Barva, 36),          POLE(THlavniNavestidlo, KonecCesty, 38),
    POLE(THlavniNavestidlo, DobaPriblizeni, 40), POLE(THlavniNavestidlo, Vlak, 42),
    POLE(THlavniNavestidlo, Prejezd, 44),        POLE(THlavniNavestidlo, Rezerva, 46),
};

// Offsets are packed, without alignment: KonecCesty starts at the odd offset 21, straight after
// the seven bytes of Jmeno. Inserting or widening a field shifts every offset after it and the
// record size given further down.
constexpr PoleZaznamu kSeradovaciNavestidlo[] = {
    POLE(TSeradovaciNavestidlo, Sousede, 0),        POLE(TSeradovaciNavestidlo, X, 8),
    POLE(TSeradovaciNavestidlo, Y, 10),             POLE(TSeradovaciNavestidlo, Priznaky, 12),
    POLE(TSeradovaciNavestidlo, Jmeno, 14),         POLE(TSeradovaciNavestidlo, KonecCesty, 21),
    POLE(TSeradovaciNavestidlo, OdkazCesty, 25),    POLE(TSeradovaciNavestidlo, PriznakCesty, 29),
    POLE(TSeradovaciNavestidlo, Stav, 31),          POLE(TSeradovaciNavestidlo, Barva, 32),
    POLE(TSeradovaciNavestidlo, DobaPriblizeni, 34), POLE(TSeradovaciNavestidlo, CasovaZnacka, 36),
};

// Rezerva1 and Rezerva2 are real members, so unlike a gap their bytes survive a read followed by a
// write. Dropping one would break the chain of offsets, since Pokracovani at 39 relies on the two
// bytes at 37.
constexpr PoleZaznamu kUsek[] = {
    POLE(TUsek, Sousede, 0),      POLE(TUsek, X, 8),           POLE(TUsek, Y, 10),
    POLE(TUsek, Vlak, 12),        POLE(TUsek, CasVjezdu, 14),  POLE(TUsek, CasUvolneni, 18),
    POLE(TUsek, DobaVUseku, 22),  POLE(TUsek, Priznaky, 26),   POLE(TUsek, PrvniCara, 28),
    POLE(TUsek, Rychlost, 30),    POLE(TUsek, Delka, 31),      POLE(TUsek, Barva, 35),
    POLE(TUsek, Sklon, 36),       POLE(TUsek, Rezerva1, 37),   POLE(TUsek, Pokracovani, 39),
    POLE(TUsek, Rezerva2, 41),
};

// One member fills the whole record. If it is an array of numbers, Tvar flattens it whatever its
// rank, and the stored order is the memory order.
constexpr PoleZaznamu kJizdniDobyUseku[] = {POLE(TJizdniDobyUseku, Hodnoty, 0)};

constexpr PoleZaznamu kKolejovyDil[] = {
    POLE(TKolejovyDil, Sousede, 0),   POLE(TKolejovyDil, X, 8),
    POLE(TKolejovyDil, Y, 10),        POLE(TKolejovyDil, Tvar, 12),
    POLE(TKolejovyDil, Delka, 16),    POLE(TKolejovyDil, Barva, 17),
    POLE(TKolejovyDil, Jmeno, 18),    POLE(TKolejovyDil, Priznaky, 26),
    POLE(TKolejovyDil, Prestavniky, 28), POLE(TKolejovyDil, Rezerva1, 36),
    POLE(TKolejovyDil, Rezerva2, 38), POLE(TKolejovyDil, Cara, 40),
    POLE(TKolejovyDil, PriznakyDilu, 42),
};

// The editions store the same record without its last field, the twin-track word.
constexpr PoleZaznamu kStanicniKolej[] = {
    POLE(TStanicniKolej, Sousede, 0),        POLE(TStanicniKolej, X, 8),
    POLE(TStanicniKolej, Y, 10),             POLE(TStanicniKolej, Jmeno, 12),
    POLE(TStanicniKolej, Vlak, 19),          POLE(TStanicniKolej, VlakCesty, 21),
    POLE(TStanicniKolej, Popisek, 23),       POLE(TStanicniKolej, Priznaky, 124),
    POLE(TStanicniKolej, Trida, 126),        POLE(TStanicniKolej, TextPrijezdu, 129),
    POLE(TStanicniKolej, TextOdjezdu, 134),  POLE(TStanicniKolej, TextCasu, 139),
    POLE(TStanicniKolej, TextZnacek, 146),   POLE(TStanicniKolej, CasPrijezdu, 153),
    POLE(TStanicniKolej, CasZnacky, 157),    POLE(TStanicniKolej, ObsazenaDelka, 161),
    POLE(TStanicniKolej, Pobyt, 165),        POLE(TStanicniKolej, BajtOkna1, 167),
    POLE(TStanicniKolej, BajtOkna2, 168),    POLE(TStanicniKolej, Text1, 169),
    POLE(TStanicniKolej, Text2, 195),        POLE(TStanicniKolej, Rychlost, 221),
    POLE(TStanicniKolej, KolejDp, 223),
};

// SlotyVlaku takes the 20 bytes from 16 to 36 and Odjezdy the 21 bytes from 52 to 73. These widths
// follow from the member types, so changing an array length there means renumbering all that comes
// after.
constexpr PoleZaznamu kTratovaKolej[] = {
    POLE(TTratovaKolej, Sousede, 0),      POLE(TTratovaKolej, X, 8),
    POLE(TTratovaKolej, Y, 10),           POLE(TTratovaKolej, Priznaky, 12),
    POLE(TTratovaKolej, Dvojce, 14),      POLE(TTratovaKolej, PocetVlaku, 15),
    POLE(TTratovaKolej, SlotyVlaku, 16),  POLE(TTratovaKolej, Hodnota, 36),
    POLE(TTratovaKolej, Rezim, 37),       POLE(TTratovaKolej, PrvniUsek, 38),
    POLE(TTratovaKolej, PosledniUsek, 39), POLE(TTratovaKolej, Stav, 40),
    POLE(TTratovaKolej, StavPohybu, 41),  POLE(TTratovaKolej, VlakCesty, 42),
    POLE(TTratovaKolej, CasZmeny, 44),    POLE(TTratovaKolej, Stanice, 48),
    POLE(TTratovaKolej, Odjezdy, 52),     POLE(TTratovaKolej, TextCasu, 73),
};

// Four two-byte fields and then two single bytes, which end the record at 10. The table for the
// editions below has the same first 8 bytes and differs only from there on.
constexpr PoleZaznamu kTratovaKolejDoplnek[] = {
    POLE(TTratovaKolejDoplnek, Trida, 0),         POLE(TTratovaKolejDoplnek, RychlostPrvniho, 2),
    POLE(TTratovaKolejDoplnek, RychlostPosledniho, 4), POLE(TTratovaKolejDoplnek, CasovaZnacka, 6),
    POLE(TTratovaKolejDoplnek, ZastavkyPrvni, 8), POLE(TTratovaKolejDoplnek, ZastavkyDruhy, 9),
};

// The editions have no stop counts; 240 bytes that nothing uses follow the four words.
constexpr PoleZaznamu kTratovaKolejDoplnekEdice[] = {
    POLE(TTratovaKolejDoplnek, Trida, 0),         POLE(TTratovaKolejDoplnek, RychlostPrvniho, 2),
    POLE(TTratovaKolejDoplnek, RychlostPosledniho, 4), POLE(TTratovaKolejDoplnek, CasovaZnacka, 6),
    Mezera(8, 240),
};

// Popisek covers 101 bytes, from 21 to 122, so the fields after it keep their places however short
// the text is: the writer zeroes the unused part rather than closing up.
constexpr PoleZaznamu kOknoVlaku[] = {
    POLE(TOknoVlaku, Sousede, 0), POLE(TOknoVlaku, X, 8),        POLE(TOknoVlaku, Y, 10),
    POLE(TOknoVlaku, Jmeno, 12),  POLE(TOknoVlaku, Popisek, 21), POLE(TOknoVlaku, CasovaZnacka, 122),
    POLE(TOknoVlaku, Hodnota1, 126), POLE(TOknoVlaku, Hodnota2, 130),
};

constexpr PoleZaznamu kVariantniBod[] = {
    POLE(TVariantniBod, Sousede, 0), POLE(TVariantniBod, X, 8),     POLE(TVariantniBod, Y, 10),
    POLE(TVariantniBod, Druh, 12),   POLE(TVariantniBod, Jmeno, 13),
};

// Poloha is a single byte at 8, so the four bytes of KonecPrestaveni start at the odd offset 9.
// They can be read there because the values are assembled byte by byte.
constexpr PoleZaznamu kPrestavnik[] = {
    POLE(TPrestavnik, Vazby, 0), POLE(TPrestavnik, Poloha, 8), POLE(TPrestavnik, KonecPrestaveni, 9),
    POLE(TPrestavnik, Jmeno, 13),
};

constexpr PoleZaznamu kVazbaPrestavniku[] = {
    POLE(TVazbaPrestavniku, Dil, 0), POLE(TVazbaPrestavniku, Strana, 2), POLE(TVazbaPrestavniku, Zamky, 3),
};

// Unlike the track elements above, this record has no Sousede in front, so X is at 0 and not at 8.
// Code that wants a position from stored bytes has to look it up per kind.
constexpr PoleZaznamu kPrejezd[] = {
    POLE(TPrejezd, X, 0),        POLE(TPrejezd, Y, 2),        POLE(TPrejezd, Koleje, 4),
    POLE(TPrejezd, DobaZavirani, 6), POLE(TPrejezd, Priznaky, 8), POLE(TPrejezd, Pocet, 10),
    POLE(TPrejezd, Vybaveni, 12), POLE(TPrejezd, Termin, 14), POLE(TPrejezd, Jmeno, 18),
    POLE(TPrejezd, Barva, 27),
};

// CasOdjezdu takes five bytes, 4 to 9, while CasVjezdu and CasZmeny take four each. The two forms
// are not interchangeable, although all three lie side by side.
constexpr PoleZaznamu kVstupNaTrat[] = {
    POLE(TVstupNaTrat, Navestidlo, 0), POLE(TVstupNaTrat, Usek, 2),      POLE(TVstupNaTrat, CasOdjezdu, 4),
    POLE(TVstupNaTrat, CasVjezdu, 9),  POLE(TVstupNaTrat, CasZmeny, 13), POLE(TVstupNaTrat, Barva, 17),
    POLE(TVstupNaTrat, Vlak, 18),      POLE(TVstupNaTrat, Navesti, 20),
};

// One byte and then 832 bytes of Skupiny. Only the set of the editions refers to this layout.
constexpr PoleZaznamu kNavestidloDoplnek[] = {
    POLE(TNavestidloDoplnek, Pismeno, 0), POLE(TNavestidloDoplnek, Skupiny, 1),
};

// ---- route strings ---------------------------------------------------------

constexpr PoleZaznamu kJizdniCesta[] = {Popis<TJizdniCesta>("Cesta", 0, 0)};
// The described type is the record itself, not a member, because TJizdniCesta is a ShortString;
// hence the offset 0 and the name given by hand. Capacity 160 makes 161 stored bytes, and a longer
// route in memory is cut to 160 characters on writing.
constexpr PoleZaznamu kJizdniCesta9[] = {Popis<TJizdniCesta>("Cesta", 0, 0, 1, 1, 160)};
// The same string with 100 characters, 101 bytes stored. A route that fits another build may
// therefore lose its end here.
constexpr PoleZaznamu kJizdniCesta3[] = {Popis<TJizdniCesta>("Cesta", 0, 0, 1, 1, 100)};

// Five routes of 170 characters: 5 * 171 = 855 bytes.
constexpr PoleZaznamu kCestaPrikazu[] = {POLE_N(TCestaPrikazu, Cesty, 0, 5, 1, 170)};
// Four routes of 200 characters: 4 * 201 = 804 bytes. This has fewer routes than the table above
// but longer ones, so the memory record has to hold both maxima, five strings and 200 characters;
// with less, one of the two tables would not compile.
constexpr PoleZaznamu kCestaPrikazu9[] = {POLE_N(TCestaPrikazu, Cesty, 0, 4, 1, 200)};
// Four routes of 100 characters: 4 * 101 = 404 bytes. A fifth route in memory is not written.
constexpr PoleZaznamu kCestaPrikazu3[] = {POLE_N(TCestaPrikazu, Cesty, 0, 4, 1, 100)};

// ---- stations and furniture -------------------------------------------------

constexpr PoleZaznamu kStanice[] = {
    POLE(TStanice, X, 0),                   POLE(TStanice, Y, 2),
    POLE(TStanice, Hranice, 4),             POLE(TStanice, PismenoZa, 8),
    POLE_N(TStanice, CestyPrikazu, 9, 5, 5, 170),
    POLE(TStanice, TextyPrikazu, 4284),     POLE(TStanice, DruhyPrikazu, 4439),
    POLE(TStanice, CasyUvolneni, 4444),     POLE(TStanice, HodnotaZruseni, 4456),
    POLE(TStanice, KodyUvolneni, 4460),     POLE(TStanice, Nazev, 4466),
    POLE(TStanice, Spojeni, 4470),          POLE(TStanice, Rezim, 4487),
    POLE(TStanice, PocetPrikazu, 4488),     POLE(TStanice, Poloha, 4489),
    POLE(TStanice, Priznaky, 4493),         POLE(TStanice, Stav, 4494),
};

// CestyPrikazu takes 5 * 4 * 201 = 4020 bytes here against 5 * 5 * 171 = 4275 in kStanice. Every
// field after it therefore lies 255 bytes lower, such as Stav at 4239 instead of 4494. A field
// added after the routes has to be added to all three station tables.
constexpr PoleZaznamu kStanice9[] = {
    POLE(TStanice, X, 0),                   POLE(TStanice, Y, 2),
    POLE(TStanice, Hranice, 4),             POLE(TStanice, PismenoZa, 8),
    POLE_N(TStanice, CestyPrikazu, 9, 5, 4, 200),
    POLE(TStanice, TextyPrikazu, 4029),     POLE(TStanice, DruhyPrikazu, 4184),
    POLE(TStanice, CasyUvolneni, 4189),     POLE(TStanice, HodnotaZruseni, 4201),
    POLE(TStanice, KodyUvolneni, 4205),     POLE(TStanice, Nazev, 4211),
    POLE(TStanice, Spojeni, 4215),          POLE(TStanice, Rezim, 4232),
    POLE(TStanice, PocetPrikazu, 4233),     POLE(TStanice, Poloha, 4234),
    POLE(TStanice, Priznaky, 4238),         POLE(TStanice, Stav, 4239),
};

// The 20 route strings are 100 characters shorter than in kStanice9, so the fields after them lie
// 2000 bytes lower: TextyPrikazu is at 9 + 5 * 4 * 101 = 2029.
constexpr PoleZaznamu kStanice3[] = {
    POLE(TStanice, X, 0),                   POLE(TStanice, Y, 2),
    POLE(TStanice, Hranice, 4),             POLE(TStanice, PismenoZa, 8),
    POLE_N(TStanice, CestyPrikazu, 9, 5, 4, 100),
    POLE(TStanice, TextyPrikazu, 2029),     POLE(TStanice, DruhyPrikazu, 2184),
    POLE(TStanice, CasyUvolneni, 2189),     POLE(TStanice, HodnotaZruseni, 2201),
    POLE(TStanice, KodyUvolneni, 2205),     POLE(TStanice, Nazev, 2211),
    POLE(TStanice, Spojeni, 2215),          POLE(TStanice, Rezim, 2232),
    POLE(TStanice, PocetPrikazu, 2233),     POLE(TStanice, Poloha, 2234),
    POLE(TStanice, Priznaky, 2238),         POLE(TStanice, Stav, 2239),
};

// Nabidky fills the 855 bytes from 9 to 864 and Fronta the last 20, from 872 to 892. This table is
// shared by all builds, so a change to it alters the stored form of each of them.
constexpr PoleZaznamu kSouhlas[] = {
    POLE(TSouhlas, X, 0),       POLE(TSouhlas, Y, 2),           POLE(TSouhlas, Priznaky, 4),
    POLE(TSouhlas, Trat, 6),    POLE(TSouhlas, Prvek, 7),       POLE(TSouhlas, Nabidky, 9),
    POLE(TSouhlas, DalsiUdalost, 864), POLE(TSouhlas, IndexDneSlotu1, 868), POLE(TSouhlas, Fronta, 872),
};

// Rezerva1 is one byte at 28 and pushes TextNavestidla to 29; that field then runs for 111 bytes
// up to 140.
constexpr PoleZaznamu kStavedlo[] = {
    POLE(TStavedlo, X, 0),              POLE(TStavedlo, Y, 2),
    POLE(TStavedlo, Hodnota4, 4),       POLE(TStavedlo, Hodnota6, 6),
    POLE(TStavedlo, CasZpracovani, 8),  POLE(TStavedlo, CasovaZnacka, 12),
    POLE(TStavedlo, Jmeno, 16),         POLE(TStavedlo, Text, 25),
    POLE(TStavedlo, Rezerva1, 28),      POLE(TStavedlo, TextNavestidla, 29),
    POLE(TStavedlo, Priznaky, 140),     POLE(TStavedlo, KodKonce1, 142),
    POLE(TStavedlo, PrvekKonce2, 144),  POLE(TStavedlo, Rezerva2, 146),
};

// The next two tables have the same stored form but cannot be replaced by this one: the memory
// offsets come from the record type named in POLE, and the size of that type goes into the layout.
constexpr PoleZaznamu kSvislaZnacka[] = {POLE(TSvislaZnacka, X, 0), POLE(TSvislaZnacka, Y, 2)};
constexpr PoleZaznamu kRamecek[] = {POLE(TRamecek, X, 0), POLE(TRamecek, Y, 2)};
constexpr PoleZaznamu kVodorovnaZnacka[] = {POLE(TVodorovnaZnacka, X, 0), POLE(TVodorovnaZnacka, Y, 2)};

// Symbol is a single byte, so the record ends at 7 and the following record in a file starts at an
// odd offset.
constexpr PoleZaznamu kSipka[] = {
    POLE(TSipka, X, 0), POLE(TSipka, Y, 2), POLE(TSipka, Delka, 4), POLE(TSipka, Symbol, 6),
};

constexpr PoleZaznamu kCara[] = {
    POLE(TCara, X1, 0), POLE(TCara, Y1, 2), POLE(TCara, X2, 4),
    POLE(TCara, Y2, 6), POLE(TCara, Barva, 8), POLE(TCara, Dalsi, 10),
};

constexpr PoleZaznamu kNapis[] = {POLE(TNapis, X, 0), POLE(TNapis, Y, 2), POLE(TNapis, Text, 4)};

// Titulek occupies 11 bytes, 4 to 15, and the two states are single bytes after it, which gives 17
// in all.
constexpr PoleZaznamu kPolozkaLisy[] = {
    POLE(TPolozkaLisy, X, 0),       POLE(TPolozkaLisy, Sirka, 2), POLE(TPolozkaLisy, Titulek, 4),
    POLE(TPolozkaLisy, Stav1, 15),  POLE(TPolozkaLisy, Stav2, 16),
};

// A single member again, with no count or length stored beside it: all its elements are written,
// empty ones too, so the size never varies.
constexpr PoleZaznamu kLegendaMapy[] = {POLE(TLegendaMapy, Radky, 0)};
constexpr PoleZaznamu kNapoveda[] = {POLE(TNapoveda, Radky, 0)};

constexpr PoleZaznamu kPolozkaG[] = {
    POLE(TPolozkaG, X, 0),     POLE(TPolozkaG, Y, 2),    POLE(TPolozkaG, Hodnota, 4),
    POLE(TPolozkaG, Prvek, 6), POLE(TPolozkaG, Okno, 8), POLE(TPolozkaG, Text, 10),
};

// ---- runs -----------------------------------------------------------------------

// The editions store the first 168 bytes: everything but the note.
constexpr PoleZaznamu kVlak[] = {
    POLE(TVlak, RadekVlaku, 0),          POLE(TVlak, Rychlost, 111),
    POLE(TVlak, Rezerva1, 115),          POLE(TVlak, Poloha, 119),
    POLE(TVlak, Priznaky, 123),          POLE(TVlak, NavaznyVlak, 127),
    POLE(TVlak, PocetLokomotiv, 131),    POLE(TVlak, Rezerva2, 133),
    POLE(TVlak, Priznaky2, 135),         POLE(TVlak, PredcisliVlaku, 137),
    POLE(TVlak, SpojenyVlak, 139),       POLE(TVlak, Rezerva3, 141),
    POLE(TVlak, Rezerva4, 145),          POLE(TVlak, Body, 149),
    POLE(TVlak, Zpozdeni, 153),          POLE(TVlak, HlaseneZpozdeni, 157),
    POLE(TVlak, ZpozdeniPripoje, 161),   POLE(TVlak, ProcentoRychlosti, 165),
    POLE(TVlak, PismenoRady, 166),       POLE(TVlak, PismenoStanice, 167),
    POLE(TVlak, Poznamka, 168),
};

#undef POLE
#undef POLE_N

// Binds a table to its record type: Z supplies the memory size, and N is deduced from the array.
// poli takes only the first fields, so a build can leave out trailing ones; it must not exceed N.
// The span does not copy the table, which therefore has to live as long as the layout. The stored
// size is given by hand and has to equal the end of the last field used.
template <class Z, size_t N>
constexpr RozlozeniZaznamu R(const char* typ, uint32_t velikost, const PoleZaznamu (&pole)[N], size_t poli = N) {
  return {typ, velikost, sizeof(Z), std::span<const PoleZaznamu>(pole, poli)};
}

// The layouts that every build shares.
constexpr RozlozeniZaznamu rHlavniNavestidlo = R<THlavniNavestidlo>("THlavniNavestidlo", 48, kHlavniNavestidlo);
// CasovaZnacka starts at 36 and takes four bytes, which gives the 40.
constexpr RozlozeniZaznamu rSeradovaciNavestidlo =
    R<TSeradovaciNavestidlo>("TSeradovaciNavestidlo", 40, kSeradovaciNavestidlo);
constexpr RozlozeniZaznamu rUsek = R<TUsek>("TUsek", 45, kUsek);
// The size is the width of the one field, so it must change together with the array in the record
// type.
constexpr RozlozeniZaznamu rJizdniDobyUseku = R<TJizdniDobyUseku>("TJizdniDobyUseku", 1920, kJizdniDobyUseku);
constexpr RozlozeniZaznamu rKolejovyDil = R<TKolejovyDil>("TKolejovyDil", 46, kKolejovyDil);
constexpr RozlozeniZaznamu rTratovaKolej = R<TTratovaKolej>("TTratovaKolej", 80, kTratovaKolej);
constexpr RozlozeniZaznamu rOknoVlaku = R<TOknoVlaku>("TOknoVlaku", 132, kOknoVlaku);
constexpr RozlozeniZaznamu rVariantniBod = R<TVariantniBod>("TVariantniBod", 23, kVariantniBod);
constexpr RozlozeniZaznamu rPrestavnik = R<TPrestavnik>("TPrestavnik", 27, kPrestavnik);
constexpr RozlozeniZaznamu rVazbaPrestavniku = R<TVazbaPrestavniku>("TVazbaPrestavniku", 4, kVazbaPrestavniku);
constexpr RozlozeniZaznamu rPrejezd = R<TPrejezd>("TPrejezd", 28, kPrejezd);
constexpr RozlozeniZaznamu rVstupNaTrat = R<TVstupNaTrat>("TVstupNaTrat", 29, kVstupNaTrat);
constexpr RozlozeniZaznamu rSouhlas = R<TSouhlas>("TSouhlas", 892, kSouhlas);
constexpr RozlozeniZaznamu rStavedlo = R<TStavedlo>("TStavedlo", 150, kStavedlo);
constexpr RozlozeniZaznamu rSvislaZnacka = R<TSvislaZnacka>("TSvislaZnacka", 4, kSvislaZnacka);
constexpr RozlozeniZaznamu rRamecek = R<TRamecek>("TRamecek", 4, kRamecek);
constexpr RozlozeniZaznamu rVodorovnaZnacka = R<TVodorovnaZnacka>("TVodorovnaZnacka", 4, kVodorovnaZnacka);
constexpr RozlozeniZaznamu rSipka = R<TSipka>("TSipka", 7, kSipka);
// The last field, Dalsi, starts at 10 and takes two bytes.
constexpr RozlozeniZaznamu rCara = R<TCara>("TCara", 12, kCara);
constexpr RozlozeniZaznamu rNapis = R<TNapis>("TNapis", 45, kNapis);
constexpr RozlozeniZaznamu rPolozkaLisy = R<TPolozkaLisy>("TPolozkaLisy", 17, kPolozkaLisy);
constexpr RozlozeniZaznamu rLegendaMapy = R<TLegendaMapy>("TLegendaMapy", 390, kLegendaMapy);
constexpr RozlozeniZaznamu rNapoveda = R<TNapoveda>("TNapoveda", 6100, kNapoveda);
constexpr RozlozeniZaznamu rPolozkaG = R<TPolozkaG>("TPolozkaG", 13, kPolozkaG);

// `Dorvik`.
constexpr RozlozeniZaznamu rStanicniKolej = R<TStanicniKolej>("TStanicniKolej", 225, kStanicniKolej);
// The shorter form, with the two stop counts at 8 and 9. The form of the editions has the same
// type name, so a message from the check does not tell the two apart.
constexpr RozlozeniZaznamu rTratovaKolejDoplnek =
    R<TTratovaKolejDoplnek>("TTratovaKolejDoplnek", 10, kTratovaKolejDoplnek);
constexpr RozlozeniZaznamu rJizdniCesta = R<TJizdniCesta>("TJizdniCesta", 171, kJizdniCesta);
// Must stay equal to five strings of 171 bytes. The same 855 bytes make up one of the five rows of
// CestyPrikazu in the station record.
constexpr RozlozeniZaznamu rCestaPrikazu = R<TCestaPrikazu>("TCestaPrikazu", 855, kCestaPrikazu);
// Stav, a single byte at 4494, ends the record.
constexpr RozlozeniZaznamu rStanice = R<TStanice>("TStanice", 4495, kStanice);
// The full table with Poznamka, which takes the 31 bytes from 168 to 199.
constexpr RozlozeniZaznamu rVlak = R<TVlak>("TVlak", 199, kVlak);

// What the three editions share.
constexpr size_t kPoliKolejeEdice = std::size(kStanicniKolej) - 1;
// Leaves out the last entry of the table, which has to be Poznamka. A field appended after it
// would be the one dropped, and the note would then be stored by the editions too.
constexpr size_t kPoliVlakuEdice = std::size(kVlak) - 1;
// 223 is the offset of KolejDp, the field left out. Since it is the last one, the offsets of the
// others hold for both forms.
constexpr RozlozeniZaznamu rStanicniKolejEdice =
    R<TStanicniKolej>("TStanicniKolej", 223, kStanicniKolej, kPoliKolejeEdice);
// The four words end at 8, and the gap of 240 bytes brings the record to 248. The stop counts are
// not stored, so CtiZaznam returns them as 0.
constexpr RozlozeniZaznamu rTratovaKolejDoplnekEdice =
    R<TTratovaKolejDoplnek>("TTratovaKolejDoplnek", 248, kTratovaKolejDoplnekEdice);
constexpr RozlozeniZaznamu rNavestidloDoplnek = R<TNavestidloDoplnek>("TNavestidloDoplnek", 833, kNavestidloDoplnek);
// Shares its table with rVlak up to byte 168. A note present in memory is not written, and a
// record read through CtiZaznam comes back with an empty one.
constexpr RozlozeniZaznamu rVlakEdice = R<TVlak>("TVlak", 168, kVlak, kPoliVlakuEdice);

// "TELVO-9".
constexpr RozlozeniZaznamu rJizdniCesta9 = R<TJizdniCesta>("TJizdniCesta", 161, kJizdniCesta9);
// 51 bytes less than the 855 of rCestaPrikazu, so stored records of the two builds cannot be read
// with each other's layout.
constexpr RozlozeniZaznamu rCestaPrikazu9 = R<TCestaPrikazu>("TCestaPrikazu", 804, kCestaPrikazu9);
constexpr RozlozeniZaznamu rStanice9 = R<TStanice>("TStanice", 4240, kStanice9);

// "TELVO-3U" and "TELVO-3N".
constexpr RozlozeniZaznamu rJizdniCesta3 = R<TJizdniCesta>("TJizdniCesta", 101, kJizdniCesta3);
constexpr RozlozeniZaznamu rCestaPrikazu3 = R<TCestaPrikazu>("TCestaPrikazu", 404, kCestaPrikazu3);
// 9 bytes before the routes, 2020 for the routes and 211 after them make 2240. The same 211 bytes
// follow the routes in the other two station layouts.
constexpr RozlozeniZaznamu rStanice3 = R<TStanice>("TStanice", 2240, kStanice3);

// The layouts in which the builds differ: the station track with or
// without its twin-track word, the line track's side record, the editions'
// signal side record, the run with or without its note, and the records
// sized by the build's route strings.
struct TSadaRozlozeni {
  // The pointers refer to the constants above, which last for the whole run; nothing here is owned
  // or freed.
  const RozlozeniZaznamu* stanicniKolej;
  const RozlozeniZaznamu* tratovaKolejDoplnek;
  const RozlozeniZaznamu* navestidloDoplnek;  // none in `Dorvik`
  const RozlozeniZaznamu* vlak;
  const RozlozeniZaznamu* jizdniCesta;
  const RozlozeniZaznamu* cestaPrikazu;
  const RozlozeniZaznamu* stanice;
};

// The editions' set, with the records of their route capacity.
constexpr TSadaRozlozeni SadaEdice(const RozlozeniZaznamu* jizdniCesta, const RozlozeniZaznamu* cestaPrikazu,
                                   const RozlozeniZaznamu* stanice) {
  // The initializers must follow the order of the members. One left out would become nullptr
  // without an error, and the build would then behave as if it had no such record.
  return {.stanicniKolej = &rStanicniKolejEdice,
          .tratovaKolejDoplnek = &rTratovaKolejDoplnekEdice,
          .navestidloDoplnek = &rNavestidloDoplnek,
          .vlak = &rVlakEdice,
          .jizdniCesta = jizdniCesta,
          .cestaPrikazu = cestaPrikazu,
          .stanice = stanice};
}

// With no signal side record in the set, Rozlozeni returns nullptr for that kind; ZapisZaznam and
// CtiZaznam then return false and VelikostZaznamu returns 0.
constexpr TSadaRozlozeni kSadaDorvik = {.stanicniKolej = &rStanicniKolej,
                                        .tratovaKolejDoplnek = &rTratovaKolejDoplnek,
                                        .navestidloDoplnek = nullptr,
                                        .vlak = &rVlak,
                                        .jizdniCesta = &rJizdniCesta,
                                        .cestaPrikazu = &rCestaPrikazu,
                                        .stanice = &rStanice};
// Only the three records sized by the route strings are passed in; the other four come from
// SadaEdice. A change there reaches this set and kSadaTelvo3 together.
constexpr TSadaRozlozeni kSadaTelvo9 = SadaEdice(&rJizdniCesta9, &rCestaPrikazu9, &rStanice9);
// "TELVO-3U" and "TELVO-3N" store alike.
constexpr TSadaRozlozeni kSadaTelvo3 = SadaEdice(&rJizdniCesta3, &rCestaPrikazu3, &rStanice3);

// Covers 24 of the 31 kinds. The other seven depend on the build and are answered by PodleSady
// before it comes here.
const RozlozeniZaznamu* Spolecne(DruhZaznamu d) {
  switch (d) {
    case DruhZaznamu::HlavniNavestidlo: return &rHlavniNavestidlo;
    case DruhZaznamu::SeradovaciNavestidlo: return &rSeradovaciNavestidlo;
    case DruhZaznamu::Usek: return &rUsek;
    case DruhZaznamu::JizdniDobyUseku: return &rJizdniDobyUseku;
    case DruhZaznamu::KolejovyDil: return &rKolejovyDil;
    case DruhZaznamu::TratovaKolej: return &rTratovaKolej;
    case DruhZaznamu::OknoVlaku: return &rOknoVlaku;
    case DruhZaznamu::VariantniBod: return &rVariantniBod;
    case DruhZaznamu::Prestavnik: return &rPrestavnik;
    case DruhZaznamu::VazbaPrestavniku: return &rVazbaPrestavniku;
    case DruhZaznamu::Prejezd: return &rPrejezd;
    case DruhZaznamu::VstupNaTrat: return &rVstupNaTrat;
    case DruhZaznamu::Souhlas: return &rSouhlas;
    case DruhZaznamu::Stavedlo: return &rStavedlo;
    case DruhZaznamu::SvislaZnacka: return &rSvislaZnacka;
    case DruhZaznamu::Ramecek: return &rRamecek;
    case DruhZaznamu::VodorovnaZnacka: return &rVodorovnaZnacka;
    case DruhZaznamu::Sipka: return &rSipka;
    case DruhZaznamu::Cara: return &rCara;
    case DruhZaznamu::Napis: return &rNapis;
    case DruhZaznamu::PolozkaLisy: return &rPolozkaLisy;
    case DruhZaznamu::LegendaMapy: return &rLegendaMapy;
    case DruhZaznamu::Napoveda: return &rNapoveda;
    case DruhZaznamu::PolozkaG: return &rPolozkaG;
    // A new kind without a case in either switch ends up here and looks the same as a record the
    // build does not have: it is refused on writing and reading, with no message.
    default: return nullptr;
  }
}

// The set is asked first, and its nullptr is a final answer that does not fall back to Spolecne. A
// kind that starts to differ between builds has to move from there into TSadaRozlozeni and get a
// case here.
const RozlozeniZaznamu* PodleSady(DruhZaznamu d, const TSadaRozlozeni& sada) {
  switch (d) {
    case DruhZaznamu::StanicniKolej: return sada.stanicniKolej;
    case DruhZaznamu::TratovaKolejDoplnek: return sada.tratovaKolejDoplnek;
    case DruhZaznamu::NavestidloDoplnek: return sada.navestidloDoplnek;
    case DruhZaznamu::Vlak: return sada.vlak;
    case DruhZaznamu::JizdniCesta: return sada.jizdniCesta;
    case DruhZaznamu::CestaPrikazu: return sada.cestaPrikazu;
    case DruhZaznamu::Stanice: return sada.stanice;
    default: return Spolecne(d);
  }
}

}  // namespace

// The one way to the tables from outside. The pointer returned refers to a constant, so callers
// may keep it, and equal arguments give the same pointer.
const RozlozeniZaznamu* Rozlozeni(DruhZaznamu druh, Sestaveni s) {
  switch (s) {
    case Sestaveni::Dorvik: return PodleSady(druh, kSadaDorvik);
    case Sestaveni::Telvo9: return PodleSady(druh, kSadaTelvo9);
    // Both builds get the very same layouts, so a record stored by one can be read by the other.
    case Sestaveni::Telvo3U:
    case Sestaveni::Telvo3N: return PodleSady(druh, kSadaTelvo3);
  }
  // Reached only for a value that is none of the builds above. Callers handle it like a missing
  // record.
  return nullptr;
}
