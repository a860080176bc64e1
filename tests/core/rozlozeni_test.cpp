// Stored layouts of the records: every size and offset, per build.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rozlozeni.h"

namespace {

// Checks hand-written tables of record sizes, field offsets and field widths against the layouts
// that the program returns for a record kind and a build profile. The tests walk the build list
// and ask Rozlozeni for a layout, which is null where a build lacks the record, then compare it
// with the expected rows. Expected rows choose their builds by the bits declared here, so one row
// can serve several builds. Further tests tie the layouts to the in-memory types and to the
// capacities in the profiles. The tests share only constant tables, so they can run in any order.
enum Rady : unsigned { D = 1, T9 = 2, T3 = 4, ED = T9 | T3, VSE = D | T9 | T3 };

// Pairs a profile with the bit that selects its expected values. Here rada holds a single bit,
// while the masks in the field table may combine several.
struct Sestava {
  const ProfilSestaveni* profil;
  Rady rada;
};
// The last two profiles share the bit T3, so both are held to the same sizes and offsets. If their
// layouts ever diverge, they need separate bits and a further size column.
const Sestava kSestavy[] = {
    {&kProfilDorvik, D}, {&kProfilTelvo9, T9}, {&kProfilTelvo3U, T3}, {&kProfilTelvo3N, T3}};

// One expected field, valid for the builds whose bits are set in rady. A field that moves between
// builds has one row per position under the same name: TextyPrikazu of Stanice starts at 9 + 5 *
// 855 = 4284 for D, 9 + 5 * 804 = 4029 for T9 and 9 + 5 * 404 = 2029 for T3. The rows need not
// name every field of a record; those of Sipka start at offset 4.
struct OcekavanePole {
  DruhZaznamu druh;
  unsigned rady;
  const char* pole;
  uint32_t posun;
  uint32_t sirka;
};

using DZ = DruhZaznamu;

// Offsets and widths as the layouts of the records give them.
const OcekavanePole kPole[] = {
    {DZ::HlavniNavestidlo, VSE, "Sousede", 0, 8},
    {DZ::HlavniNavestidlo, VSE, "X", 8, 2},
    {DZ::HlavniNavestidlo, VSE, "Y", 10, 2},
    {DZ::HlavniNavestidlo, VSE, "Priznaky", 12, 2},
    {DZ::HlavniNavestidlo, VSE, "Priznaky2", 14, 2},
    {DZ::HlavniNavestidlo, VSE, "Priznaky3", 16, 2},
    {DZ::HlavniNavestidlo, VSE, "Jmeno", 18, 9},
    {DZ::HlavniNavestidlo, VSE, "OdkazCesty", 27, 4},
    {DZ::HlavniNavestidlo, VSE, "DalsiNavestidlo", 31, 2},
    {DZ::HlavniNavestidlo, VSE, "Navest", 33, 3},
    {DZ::HlavniNavestidlo, VSE, "Barva", 36, 2},
    {DZ::HlavniNavestidlo, VSE, "KonecCesty", 38, 2},
    {DZ::HlavniNavestidlo, VSE, "DobaPriblizeni", 40, 2},
    {DZ::HlavniNavestidlo, VSE, "Vlak", 42, 2},
    {DZ::HlavniNavestidlo, VSE, "Prejezd", 44, 2},
    {DZ::HlavniNavestidlo, VSE, "Rezerva", 46, 2},

    {DZ::SeradovaciNavestidlo, VSE, "Sousede", 0, 8},
    {DZ::SeradovaciNavestidlo, VSE, "X", 8, 2},
    {DZ::SeradovaciNavestidlo, VSE, "Y", 10, 2},
    {DZ::SeradovaciNavestidlo, VSE, "Priznaky", 12, 2},
    {DZ::SeradovaciNavestidlo, VSE, "Jmeno", 14, 7},
    {DZ::SeradovaciNavestidlo, VSE, "KonecCesty", 21, 4},
    {DZ::SeradovaciNavestidlo, VSE, "OdkazCesty", 25, 4},
    {DZ::SeradovaciNavestidlo, VSE, "PriznakCesty", 29, 2},
    {DZ::SeradovaciNavestidlo, VSE, "Stav", 31, 1},
    {DZ::SeradovaciNavestidlo, VSE, "Barva", 32, 2},
    {DZ::SeradovaciNavestidlo, VSE, "DobaPriblizeni", 34, 2},
    {DZ::SeradovaciNavestidlo, VSE, "CasovaZnacka", 36, 4},

    {DZ::Usek, VSE, "Sousede", 0, 8},
    {DZ::Usek, VSE, "X", 8, 2},
    {DZ::Usek, VSE, "Y", 10, 2},
    {DZ::Usek, VSE, "Vlak", 12, 2},
    {DZ::Usek, VSE, "CasVjezdu", 14, 4},
    {DZ::Usek, VSE, "CasUvolneni", 18, 4},
    {DZ::Usek, VSE, "DobaVUseku", 22, 4},
    {DZ::Usek, VSE, "Priznaky", 26, 2},
    {DZ::Usek, VSE, "PrvniCara", 28, 2},
    {DZ::Usek, VSE, "Rychlost", 30, 1},
    {DZ::Usek, VSE, "Delka", 31, 4},
    {DZ::Usek, VSE, "Barva", 35, 1},
    {DZ::Usek, VSE, "Sklon", 36, 1},
    {DZ::Usek, VSE, "Rezerva1", 37, 2},
    {DZ::Usek, VSE, "Pokracovani", 39, 2},
    {DZ::Usek, VSE, "Rezerva2", 41, 4},

    {DZ::JizdniDobyUseku, VSE, "Hodnoty", 0, 1920},

    {DZ::KolejovyDil, VSE, "Sousede", 0, 8},
    {DZ::KolejovyDil, VSE, "X", 8, 2},
    {DZ::KolejovyDil, VSE, "Y", 10, 2},
    {DZ::KolejovyDil, VSE, "Tvar", 12, 4},
    {DZ::KolejovyDil, VSE, "Delka", 16, 1},
    {DZ::KolejovyDil, VSE, "Barva", 17, 1},
    {DZ::KolejovyDil, VSE, "Jmeno", 18, 8},
    {DZ::KolejovyDil, VSE, "Priznaky", 26, 2},
    {DZ::KolejovyDil, VSE, "Prestavniky", 28, 8},
    {DZ::KolejovyDil, VSE, "Rezerva1", 36, 2},
    {DZ::KolejovyDil, VSE, "Rezerva2", 38, 2},
    {DZ::KolejovyDil, VSE, "Cara", 40, 2},
    {DZ::KolejovyDil, VSE, "PriznakyDilu", 42, 4},

    {DZ::StanicniKolej, VSE, "Sousede", 0, 8},
    {DZ::StanicniKolej, VSE, "X", 8, 2},
    {DZ::StanicniKolej, VSE, "Y", 10, 2},
    {DZ::StanicniKolej, VSE, "Jmeno", 12, 7},
    {DZ::StanicniKolej, VSE, "Vlak", 19, 2},
    {DZ::StanicniKolej, VSE, "VlakCesty", 21, 2},
    {DZ::StanicniKolej, VSE, "Popisek", 23, 101},
    {DZ::StanicniKolej, VSE, "Priznaky", 124, 2},
    {DZ::StanicniKolej, VSE, "Trida", 126, 3},
    {DZ::StanicniKolej, VSE, "TextPrijezdu", 129, 5},
    {DZ::StanicniKolej, VSE, "TextOdjezdu", 134, 5},
    {DZ::StanicniKolej, VSE, "TextCasu", 139, 7},
    {DZ::StanicniKolej, VSE, "TextZnacek", 146, 7},
    {DZ::StanicniKolej, VSE, "CasPrijezdu", 153, 4},
    {DZ::StanicniKolej, VSE, "CasZnacky", 157, 4},
    {DZ::StanicniKolej, VSE, "ObsazenaDelka", 161, 4},
    {DZ::StanicniKolej, VSE, "Pobyt", 165, 2},
    {DZ::StanicniKolej, VSE, "BajtOkna1", 167, 1},
    {DZ::StanicniKolej, VSE, "BajtOkna2", 168, 1},
    {DZ::StanicniKolej, VSE, "Text1", 169, 26},
    {DZ::StanicniKolej, VSE, "Text2", 195, 26},
    {DZ::StanicniKolej, VSE, "Rychlost", 221, 2},
    {DZ::StanicniKolej, D, "KolejDp", 223, 2},

    {DZ::TratovaKolej, VSE, "Sousede", 0, 8},
    {DZ::TratovaKolej, VSE, "X", 8, 2},
    {DZ::TratovaKolej, VSE, "Y", 10, 2},
    {DZ::TratovaKolej, VSE, "Priznaky", 12, 2},
    {DZ::TratovaKolej, VSE, "Dvojce", 14, 1},
    {DZ::TratovaKolej, VSE, "PocetVlaku", 15, 1},
    {DZ::TratovaKolej, VSE, "SlotyVlaku", 16, 20},
    {DZ::TratovaKolej, VSE, "Hodnota", 36, 1},
    {DZ::TratovaKolej, VSE, "Rezim", 37, 1},
    {DZ::TratovaKolej, VSE, "PrvniUsek", 38, 1},
    {DZ::TratovaKolej, VSE, "PosledniUsek", 39, 1},
    {DZ::TratovaKolej, VSE, "Stav", 40, 1},
    {DZ::TratovaKolej, VSE, "StavPohybu", 41, 1},
    {DZ::TratovaKolej, VSE, "VlakCesty", 42, 2},
    {DZ::TratovaKolej, VSE, "CasZmeny", 44, 4},
    {DZ::TratovaKolej, VSE, "Stanice", 48, 4},
    {DZ::TratovaKolej, VSE, "Odjezdy", 52, 21},
    {DZ::TratovaKolej, VSE, "TextCasu", 73, 7},

    {DZ::TratovaKolejDoplnek, VSE, "Trida", 0, 2},
    {DZ::TratovaKolejDoplnek, VSE, "RychlostPrvniho", 2, 2},
    {DZ::TratovaKolejDoplnek, VSE, "RychlostPosledniho", 4, 2},
    {DZ::TratovaKolejDoplnek, VSE, "CasovaZnacka", 6, 2},
    {DZ::TratovaKolejDoplnek, D, "ZastavkyPrvni", 8, 1},
    {DZ::TratovaKolejDoplnek, D, "ZastavkyDruhy", 9, 1},

    {DZ::OknoVlaku, VSE, "Sousede", 0, 8},
    {DZ::OknoVlaku, VSE, "X", 8, 2},
    {DZ::OknoVlaku, VSE, "Y", 10, 2},
    {DZ::OknoVlaku, VSE, "Jmeno", 12, 9},
    {DZ::OknoVlaku, VSE, "Popisek", 21, 101},
    {DZ::OknoVlaku, VSE, "CasovaZnacka", 122, 4},
    {DZ::OknoVlaku, VSE, "Hodnota1", 126, 4},
    {DZ::OknoVlaku, VSE, "Hodnota2", 130, 2},

    {DZ::VariantniBod, VSE, "Sousede", 0, 8},
    {DZ::VariantniBod, VSE, "X", 8, 2},
    {DZ::VariantniBod, VSE, "Y", 10, 2},
    {DZ::VariantniBod, VSE, "Druh", 12, 1},
    {DZ::VariantniBod, VSE, "Jmeno", 13, 10},

    {DZ::Prestavnik, VSE, "Vazby", 0, 8},
    {DZ::Prestavnik, VSE, "Poloha", 8, 1},
    {DZ::Prestavnik, VSE, "KonecPrestaveni", 9, 4},
    {DZ::Prestavnik, VSE, "Jmeno", 13, 14},

    {DZ::VazbaPrestavniku, VSE, "Dil", 0, 2},
    {DZ::VazbaPrestavniku, VSE, "Strana", 2, 1},
    {DZ::VazbaPrestavniku, VSE, "Zamky", 3, 1},

    {DZ::Prejezd, VSE, "X", 0, 2},
    {DZ::Prejezd, VSE, "Y", 2, 2},
    {DZ::Prejezd, VSE, "Koleje", 4, 2},
    {DZ::Prejezd, VSE, "DobaZavirani", 6, 2},
    {DZ::Prejezd, VSE, "Priznaky", 8, 2},
    {DZ::Prejezd, VSE, "Pocet", 10, 2},
    {DZ::Prejezd, VSE, "Vybaveni", 12, 2},
    {DZ::Prejezd, VSE, "Termin", 14, 4},
    {DZ::Prejezd, VSE, "Jmeno", 18, 9},
    {DZ::Prejezd, VSE, "Barva", 27, 1},

    {DZ::VstupNaTrat, VSE, "Navestidlo", 0, 2},
    {DZ::VstupNaTrat, VSE, "Usek", 2, 2},
    {DZ::VstupNaTrat, VSE, "CasOdjezdu", 4, 5},
    {DZ::VstupNaTrat, VSE, "CasVjezdu", 9, 4},
    {DZ::VstupNaTrat, VSE, "CasZmeny", 13, 4},
    {DZ::VstupNaTrat, VSE, "Barva", 17, 1},
    {DZ::VstupNaTrat, VSE, "Vlak", 18, 2},
    {DZ::VstupNaTrat, VSE, "Navesti", 20, 9},

    {DZ::NavestidloDoplnek, ED, "Pismeno", 0, 1},
    {DZ::NavestidloDoplnek, ED, "Skupiny", 1, 832},

    {DZ::JizdniCesta, D, "Cesta", 0, 171},
    {DZ::JizdniCesta, T9, "Cesta", 0, 161},
    {DZ::JizdniCesta, T3, "Cesta", 0, 101},

    {DZ::CestaPrikazu, D, "Cesty", 0, 855},
    {DZ::CestaPrikazu, T9, "Cesty", 0, 804},
    {DZ::CestaPrikazu, T3, "Cesty", 0, 404},

    {DZ::Stanice, VSE, "X", 0, 2},
    {DZ::Stanice, VSE, "Y", 2, 2},
    {DZ::Stanice, VSE, "Hranice", 4, 4},
    {DZ::Stanice, VSE, "PismenoZa", 8, 1},
    {DZ::Stanice, D, "CestyPrikazu", 9, 5 * 855},
    {DZ::Stanice, D, "TextyPrikazu", 4284, 5 * 31},
    {DZ::Stanice, D, "DruhyPrikazu", 4439, 5},
    {DZ::Stanice, D, "CasyUvolneni", 4444, 12},
    {DZ::Stanice, D, "HodnotaZruseni", 4456, 4},
    {DZ::Stanice, D, "KodyUvolneni", 4460, 6},
    {DZ::Stanice, D, "Nazev", 4466, 4},
    {DZ::Stanice, D, "Spojeni", 4470, 17},
    {DZ::Stanice, D, "Rezim", 4487, 1},
    {DZ::Stanice, D, "PocetPrikazu", 4488, 1},
    {DZ::Stanice, D, "Poloha", 4489, 4},
    {DZ::Stanice, D, "Priznaky", 4493, 1},
    {DZ::Stanice, D, "Stav", 4494, 1},
    {DZ::Stanice, T9, "CestyPrikazu", 9, 5 * 804},
    {DZ::Stanice, T9, "TextyPrikazu", 4029, 5 * 31},
    {DZ::Stanice, T9, "DruhyPrikazu", 4184, 5},
    {DZ::Stanice, T9, "CasyUvolneni", 4189, 12},
    {DZ::Stanice, T9, "HodnotaZruseni", 4201, 4},
    {DZ::Stanice, T9, "KodyUvolneni", 4205, 6},
    {DZ::Stanice, T9, "Nazev", 4211, 4},
    {DZ::Stanice, T9, "Spojeni", 4215, 17},
    {DZ::Stanice, T9, "Rezim", 4232, 1},
    {DZ::Stanice, T9, "PocetPrikazu", 4233, 1},
    {DZ::Stanice, T9, "Poloha", 4234, 4},
    {DZ::Stanice, T9, "Priznaky", 4238, 1},
    {DZ::Stanice, T9, "Stav", 4239, 1},
    {DZ::Stanice, T3, "CestyPrikazu", 9, 5 * 404},
    {DZ::Stanice, T3, "TextyPrikazu", 2029, 5 * 31},
    {DZ::Stanice, T3, "DruhyPrikazu", 2184, 5},
    {DZ::Stanice, T3, "CasyUvolneni", 2189, 12},
    {DZ::Stanice, T3, "HodnotaZruseni", 2201, 4},
    {DZ::Stanice, T3, "KodyUvolneni", 2205, 6},
    {DZ::Stanice, T3, "Nazev", 2211, 4},
    {DZ::Stanice, T3, "Spojeni", 2215, 17},
    {DZ::Stanice, T3, "Rezim", 2232, 1},
    {DZ::Stanice, T3, "PocetPrikazu", 2233, 1},
    {DZ::Stanice, T3, "Poloha", 2234, 4},
    {DZ::Stanice, T3, "Priznaky", 2238, 1},
    {DZ::Stanice, T3, "Stav", 2239, 1},

    {DZ::Souhlas, VSE, "X", 0, 2},
    {DZ::Souhlas, VSE, "Y", 2, 2},
    {DZ::Souhlas, VSE, "Priznaky", 4, 2},
    {DZ::Souhlas, VSE, "Trat", 6, 1},
    {DZ::Souhlas, VSE, "Prvek", 7, 2},
    {DZ::Souhlas, VSE, "Nabidky", 9, 5 * 171},
    {DZ::Souhlas, VSE, "DalsiUdalost", 864, 4},
    {DZ::Souhlas, VSE, "IndexDneSlotu1", 868, 4},
    {DZ::Souhlas, VSE, "Fronta", 872, 20},

    {DZ::Stavedlo, VSE, "X", 0, 2},
    {DZ::Stavedlo, VSE, "Y", 2, 2},
    {DZ::Stavedlo, VSE, "Hodnota4", 4, 2},
    {DZ::Stavedlo, VSE, "Hodnota6", 6, 2},
    {DZ::Stavedlo, VSE, "CasZpracovani", 8, 4},
    {DZ::Stavedlo, VSE, "CasovaZnacka", 12, 4},
    {DZ::Stavedlo, VSE, "Jmeno", 16, 9},
    {DZ::Stavedlo, VSE, "Text", 25, 3},
    {DZ::Stavedlo, VSE, "Rezerva1", 28, 1},
    {DZ::Stavedlo, VSE, "TextNavestidla", 29, 111},
    {DZ::Stavedlo, VSE, "Priznaky", 140, 2},
    {DZ::Stavedlo, VSE, "KodKonce1", 142, 2},
    {DZ::Stavedlo, VSE, "PrvekKonce2", 144, 2},
    {DZ::Stavedlo, VSE, "Rezerva2", 146, 4},

    {DZ::SvislaZnacka, VSE, "Y", 2, 2},
    {DZ::Ramecek, VSE, "Y", 2, 2},
    {DZ::VodorovnaZnacka, VSE, "Y", 2, 2},

    {DZ::Sipka, VSE, "Delka", 4, 2},
    {DZ::Sipka, VSE, "Symbol", 6, 1},

    {DZ::Cara, VSE, "X1", 0, 2},
    {DZ::Cara, VSE, "Y1", 2, 2},
    {DZ::Cara, VSE, "X2", 4, 2},
    {DZ::Cara, VSE, "Y2", 6, 2},
    {DZ::Cara, VSE, "Barva", 8, 2},
    {DZ::Cara, VSE, "Dalsi", 10, 2},

    {DZ::Napis, VSE, "Text", 4, 41},

    {DZ::PolozkaLisy, VSE, "X", 0, 2},
    {DZ::PolozkaLisy, VSE, "Sirka", 2, 2},
    {DZ::PolozkaLisy, VSE, "Titulek", 4, 11},
    {DZ::PolozkaLisy, VSE, "Stav1", 15, 1},
    {DZ::PolozkaLisy, VSE, "Stav2", 16, 1},

    {DZ::LegendaMapy, VSE, "Radky", 0, 6 * 65},
    {DZ::Napoveda, VSE, "Radky", 0, 100 * 61},

    {DZ::PolozkaG, VSE, "Hodnota", 4, 2},
    {DZ::PolozkaG, VSE, "Prvek", 6, 2},
    {DZ::PolozkaG, VSE, "Okno", 8, 2},
    {DZ::PolozkaG, VSE, "Text", 10, 3},

    {DZ::Vlak, VSE, "RadekVlaku", 0, 111},
    {DZ::Vlak, VSE, "Rychlost", 111, 4},
    {DZ::Vlak, VSE, "Rezerva1", 115, 4},
    {DZ::Vlak, VSE, "Poloha", 119, 4},
    {DZ::Vlak, VSE, "Priznaky", 123, 4},
    {DZ::Vlak, VSE, "NavaznyVlak", 127, 4},
    {DZ::Vlak, VSE, "PocetLokomotiv", 131, 2},
    {DZ::Vlak, VSE, "Rezerva2", 133, 2},
    {DZ::Vlak, VSE, "Priznaky2", 135, 2},
    {DZ::Vlak, VSE, "PredcisliVlaku", 137, 2},
    {DZ::Vlak, VSE, "SpojenyVlak", 139, 2},
    {DZ::Vlak, VSE, "Rezerva3", 141, 4},
    {DZ::Vlak, VSE, "Rezerva4", 145, 4},
    {DZ::Vlak, VSE, "Body", 149, 4},
    {DZ::Vlak, VSE, "Zpozdeni", 153, 4},
    {DZ::Vlak, VSE, "HlaseneZpozdeni", 157, 4},
    {DZ::Vlak, VSE, "ZpozdeniPripoje", 161, 4},
    {DZ::Vlak, VSE, "ProcentoRychlosti", 165, 1},
    {DZ::Vlak, VSE, "PismenoRady", 166, 1},
    {DZ::Vlak, VSE, "PismenoStanice", 167, 1},
    {DZ::Vlak, D, "Poznamka", 168, 31},
};

// Record sizes per build: `Dorvik`, "TELVO-9", "TELVO-3U"/"TELVO-3N"; 0: no such record.
struct OcekavanaVelikost {
  DruhZaznamu druh;
  // Sizes in stored bytes, without alignment padding. They follow from the last field: Vlak ends
  // with a 31-byte Poznamka at 168 in D, giving 199, and with a single byte at 167 in the other
  // builds, giving 168.
  uint32_t d, t9, t3;
};
// One row per record kind, in any order, since each row carries its own kind. When a field changes
// width, its size here must change together with the offsets of the fields behind it in the table
// above.
const OcekavanaVelikost kVelikosti[] = {
    {DZ::HlavniNavestidlo, 48, 48, 48},
    {DZ::SeradovaciNavestidlo, 40, 40, 40},
    {DZ::Usek, 45, 45, 45},
    {DZ::JizdniDobyUseku, 1920, 1920, 1920},
    {DZ::KolejovyDil, 46, 46, 46},
    {DZ::StanicniKolej, 225, 223, 223},
    {DZ::TratovaKolej, 80, 80, 80},
    {DZ::TratovaKolejDoplnek, 10, 248, 248},
    {DZ::OknoVlaku, 132, 132, 132},
    {DZ::VariantniBod, 23, 23, 23},
    {DZ::Prestavnik, 27, 27, 27},
    {DZ::VazbaPrestavniku, 4, 4, 4},
    {DZ::Prejezd, 28, 28, 28},
    {DZ::VstupNaTrat, 29, 29, 29},
    {DZ::NavestidloDoplnek, 0, 833, 833},
    {DZ::JizdniCesta, 171, 161, 101},
    {DZ::CestaPrikazu, 855, 804, 404},
    {DZ::Stanice, 4495, 4240, 2240},
    {DZ::Souhlas, 892, 892, 892},
    {DZ::Stavedlo, 150, 150, 150},
    {DZ::SvislaZnacka, 4, 4, 4},
    {DZ::Ramecek, 4, 4, 4},
    {DZ::VodorovnaZnacka, 4, 4, 4},
    {DZ::Sipka, 7, 7, 7},
    {DZ::Cara, 12, 12, 12},
    {DZ::Napis, 45, 45, 45},
    {DZ::PolozkaLisy, 17, 17, 17},
    {DZ::LegendaMapy, 390, 390, 390},
    {DZ::Napoveda, 6100, 6100, 6100},
    {DZ::PolozkaG, 13, 13, 13},
    {DZ::Vlak, 199, 168, 168},
};

// Looks up each kind in each build and compares the stored size, or expects no layout at all where
// the table has 0.
TEST(Rozlozeni, RecordSizesPerBuild) {
  // Makes a newly added kind fail until it gets a row. Only the number of rows is compared, so
  // each kind must be listed exactly once.
  ASSERT_EQ(std::size(kVelikosti), size_t(kPocetDruhuZaznamu));
  for (const OcekavanaVelikost& v : kVelikosti) {
    for (const Sestava& s : kSestavy) {
      // Turns the build bit into a column. The final branch takes T3, so for Stanice the four
      // profiles expect 4495, 4240, 2240 and 2240.
      const uint32_t ocekavana = s.rada == D ? v.d : s.rada == T9 ? v.t9 : v.t3;
      const RozlozeniZaznamu* r = Rozlozeni(v.druh, *s.profil);
      // The kind is printed as a number because r may be null here, and then there is no layout to
      // take a type name from.
      SCOPED_TRACE(std::string(s.profil->program) + " kind " + std::to_string(int(v.druh)));
      if (ocekavana == 0) {
        // Reached only for NavestidloDoplnek with the Dorvik profile, the one zero in the table.
        EXPECT_EQ(r, nullptr);
      } else {
        // Must be the fatal form: it leaves the test before the next line reads through r.
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->velikost, ocekavana) << r->typ;
      }
    }
  }
}

// Checks each field row against each build, in both directions: a field must sit where its row
// says, and must be absent from builds that no row of that name covers.
TEST(Rozlozeni, FieldOffsetsAndWidthsPerBuild) {
  for (const OcekavanePole& o : kPole) {
    for (const Sestava& s : kSestavy) {
      const RozlozeniZaznamu* r = Rozlozeni(o.druh, *s.profil);
      // A missing layout is accepted only if the row does not claim this build, as with the
      // NavestidloDoplnek rows under D. If the row does claim it, control goes on and the
      // assertion below fails.
      if (!r && !(o.rady & s.rada)) continue;  // the build has no such record
      ASSERT_NE(r, nullptr);
      const PoleZaznamu* p = r->Najdi(o.pole);
      // Placed after the null check because the message reads r->typ. It stays in force until the
      // end of this pass, so it labels the checks in both branches below.
      SCOPED_TRACE(std::string(s.profil->program) + " " + r->typ + "." + o.pole);
      if (!(o.rady & s.rada)) {
        // Present in other builds only (or at another offset there).
        const bool jinde = [&] {
          // Searches the whole table for a row with the same kind and name that does cover this
          // build. The D row of TextyPrikazu checked under T9 finds the T9 row and is skipped,
          // since that row checks offset 4029 itself. The names are compared as std::string,
          // because comparing the char pointers would compare addresses.
          for (const OcekavanePole& x : kPole)
            if (x.druh == o.druh && std::string(x.pole) == o.pole && (x.rady & s.rada)) return true;
          return false;
        }();
        if (!jinde) {
          // For example, KolejDp has only a D row, so looking it up in the StanicniKolej layout of
          // T9 must give null.
          EXPECT_EQ(p, nullptr);
        }
        // The offset and width of this row belong to other builds and must not be compared here.
        continue;
      }
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(p->posun, o.posun);
      // Sirka() has to give the width of the whole field with its repetitions, so CestyPrikazu of
      // Stanice in D is expected as 5 * 855 = 4275 bytes.
      EXPECT_EQ(p->Sirka(), o.sirka);
    }
  }
}

// Runs the layout checker on each kind that a build has. Kinds are made from the numbers 0 to
// kPocetDruhuZaznamu - 1, so the enumeration must stay without gaps. The result is compared as
// text, so a failure prints what the checker returned.
TEST(Rozlozeni, EveryTableIsContiguousAndFitsItsMemoryRecord) {
  for (const Sestava& s : kSestavy)
    for (int d = 0; d < kPocetDruhuZaznamu; ++d)
      if (const RozlozeniZaznamu* r = Rozlozeni(DruhZaznamu(d), *s.profil)) {
        EXPECT_EQ(KontrolujRozlozeni(*r), "") << s.profil->program;
      }
}

// Checks a list of record types against their layouts. The fold over the comma operator calls the
// lambda once for each type in the pack, in order, and the outer loop repeats this for each build.
template <typename... Z>
void KontrolujTypy() {
  for (const Sestava& s : kSestavy) {
    (
        [&] {
          // The kind comes from the type itself through DruhZaznamuTypu, so a type mapped to the
          // wrong kind shows up as a size mismatch if the two memory sizes differ.
          const RozlozeniZaznamu* r = Rozlozeni(DruhZaznamuTypu<Z>::druh, *s.profil);
          // A build without the record is passed over here; whether it may be missing is decided
          // by the size test.
          if (r) {
            // Compares the size in memory, not the stored size. One C++ type serves all builds, so
            // velikostPameti has to be the same in each of them, even where velikost differs, as
            // with the 4495, 4240 and 2240 stored bytes of Stanice.
            EXPECT_EQ(r->velikostPameti, sizeof(Z)) << r->typ;
          }
          // Copying a record as raw bytes is defined only for trivially copyable types. This is
          // checked at compile time for each listed type, whether or not a build has the record,
          // so adding a std::string member to one stops the build.
          static_assert(std::is_trivially_copyable_v<Z>);
        }(),
        ...);
  }
}

TEST(Rozlozeni, EachRecordTypeMapsToItsOwnLayout) {
  // The list is kept by hand and its length is not compared with the number of kinds, so a new
  // record type must be added here to be checked.
  KontrolujTypy<THlavniNavestidlo, TSeradovaciNavestidlo, TUsek, TJizdniDobyUseku, TKolejovyDil, TStanicniKolej,
                TTratovaKolej, TTratovaKolejDoplnek, TOknoVlaku, TVariantniBod, TPrestavnik, TVazbaPrestavniku,
                TPrejezd, TVstupNaTrat, TNavestidloDoplnek, TJizdniCesta, TCestaPrikazu, TStanice, TSouhlas,
                TStavedlo, TSvislaZnacka, TRamecek, TVodorovnaZnacka, TSipka, TCara, TNapis, TPolozkaLisy,
                TLegendaMapy, TNapoveda, TPolozkaG, TVlak>();
}

// The profile's capacities and the layouts it selects say the same thing.
TEST(Rozlozeni, ProfileCapacitiesMatchTheSelectedLayouts) {
  for (const Sestava& s : kSestavy) {
    const ProfilSestaveni& p = *s.profil;
    SCOPED_TRACE(p.program);
    // The result of Rozlozeni is used without a null check in this test. That relies on
    // JizdniCesta, Stanice, CestaPrikazu, StanicniKolej and Vlak existing in each build, as their
    // nonzero sizes in the table state.
    const PoleZaznamu* cesta = Rozlozeni(DZ::JizdniCesta, p)->Najdi("Cesta");
    EXPECT_EQ(cesta->kapacita, p.kapacitaCesty);
    const PoleZaznamu* prikazy = Rozlozeni(DZ::Stanice, p)->Najdi("CestyPrikazu");
    EXPECT_EQ(prikazy->pocet1, 5);
    // The number of routes per command is the second dimension here, behind the five commands of a
    // station. In CestaPrikazu, which holds the routes of a single command, the same number is the
    // first dimension. Both must match the profile, or the two records would disagree about the
    // same block.
    EXPECT_EQ(prikazy->pocet2, p.cestVPrikazu);
    EXPECT_EQ(prikazy->kapacita, p.kapacitaCestyPrikazu);
    const PoleZaznamu* cestyPrikazu = Rozlozeni(DZ::CestaPrikazu, p)->Najdi("Cesty");
    EXPECT_EQ(cestyPrikazu->pocet1, p.cestVPrikazu);
    EXPECT_EQ(cestyPrikazu->kapacita, p.kapacitaCestyPrikazu);
    // Compares presence with the flag both ways: a field without its flag fails just as a flag
    // without its field does. By the field table, KolejDp and Poznamka exist in D only.
    EXPECT_EQ(Rozlozeni(DZ::StanicniKolej, p)->Najdi("KolejDp") != nullptr, p.maKolejDp);
    EXPECT_EQ(Rozlozeni(DZ::Vlak, p)->Najdi("Poznamka") != nullptr, p.maPoznamkuVlaku);
    // This limit has no counterpart in the layouts, so its values are written out: 2000 for D and
    // 1000 for the other three profiles.
    EXPECT_EQ(p.horniIndexVlakuDne, s.rada == D ? 2000u : 1000u);
  }
}

// Saved situations of 3U/3N are 2000 bytes shorter per station and 60 bytes
// per route slot than those of "TELVO-9".
TEST(Rozlozeni, EditionDifferencesPerStationAndRouteSlot) {
  // The sizes are 4240 and 2240. The whole difference lies in CestyPrikazu: 5 * (804 - 404) =
  // 2000, while the fields behind it keep their widths and only move.
  EXPECT_EQ(VelikostZaznamu<TStanice>(kProfilTelvo9) - VelikostZaznamu<TStanice>(kProfilTelvo3U), 2000u);
  // 161 - 101 = 60. This line takes the 3N profile and the one above takes 3U, so each of the two
  // is compared with TELVO-9 once.
  EXPECT_EQ(VelikostZaznamu<TJizdniCesta>(kProfilTelvo9) - VelikostZaznamu<TJizdniCesta>(kProfilTelvo3N), 60u);
}

}  // namespace
