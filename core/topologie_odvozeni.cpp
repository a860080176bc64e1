// The links and tables that the topology file does not hold directly,
// derived once the whole file has been read. Every link read from the file
// is checked before it names another record; a link to a record the area
// does not have skips its step with a diary line.
#include <cstdint>
#include <string>

#include "core/cisla.h"
#include "core/kody.h"
#include "core/pristup.h"
#include "core/rychlosti.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/topologie_kroky.h"
#include "core/vlaky.h"
#include "edition/profil.h"

namespace {

// 2147483647 less 18000: a track's time mark that survives the additions
// made to it.
constexpr int32_t kZnackaKoleje = 2147465647;

bool Existuje(uint16_t kod) {
  const long i = IndexKodu(kod);
  switch (DruhKodu(kod)) {
    case 1: return HlavniNavestidla.Platny(i);
    case 2: return SeradovaciNavestidla.Platny(i);
    case 3: return Useky.Platny(i);
    case 4: return KolejoveDily.Platny(i);
    case 5: return StanicniKoleje.Platny(i);
    case 6: return TratoveKoleje.Platny(i);
    case 7: return OknaVlaku.Platny(i);
    case 8: return VariantniBody.Platny(i);
    default: return false;
  }
}

// A link of a signal that names nothing in the area; 0 is no link at all.
bool Chybny(uint16_t kod, const std::string& kdo) {
  if (kod == 0 || Existuje(kod)) return false;
  HlasTopologie(0, kdo + ": SOUSED " + PrevedCisloNaText(kod) + " NEEXISTUJE");
  return true;
}

std::string Jmeno(const char* druh, long i) { return std::string(druh) + " " + PrevedCisloNaText(int32_t(i)); }

}  // namespace

void VynulujVstupyNaTrat() {
  for (TVstupNaTrat& v : VstupyNaTrat) {
    v = TVstupNaTrat{};
    v.CasOdjezdu = "    ";
    v.CasVjezdu = 2147483647;
    v.Barva = 13;
  }
}

void PropojHlavniNavestidla() {
  const bool znackaKoleje = Profil().znackaKolejeUDilu;
  long vstupu = 0;
  for (long i = 1; i <= HlavniNavestidla.Pocet(); ++i) {
    const THlavniNavestidlo& n = HlavniNavestidla[i];
    const int o = DejBitOrientace(n.Priznaky);
    const uint16_t a = n.Sousede[2 * o];      // behind the signal
    const uint16_t b = n.Sousede[2 * o + 1];  // in front of it
    const int s = 4 - 3 * o;                  // the signal's slot on the far record
    const std::string kdo = Jmeno("NAVESTIDLO", 1000 + i);
    if (Chybny(a, kdo)) continue;
    const bool bPlatny = !Chybny(b, kdo);
    if (DruhKodu(a) == 5) {
      TStanicniKolej& k = StanicniKoleje[IndexKodu(a)];
      k.Sousede[s - 1] = uint16_t(1000 + i);
      k.Sousede[1] = b;
      if (bPlatny && DruhKodu(b) == 4) {
        const TKolejovyDil& d = KolejoveDily[IndexKodu(b)];
        if (znackaKoleje && (d.PriznakyDilu & 0x2)) k.CasPrijezdu = kZnackaKoleje;
        k.Rychlost = RychlostMs(d.Priznaky);
      }
    } else if (DruhKodu(a) == 6) {
      TratoveKoleje[IndexKodu(a)].Sousede[s - 1] = uint16_t(1000 + i);
    }
    const size_t krizek = n.Jmeno.view().find('#');
    if (krizek == std::string_view::npos || DruhKodu(a) != 6 || !bPlatny || DruhKodu(b) != 3) continue;
    if (vstupu == VstupyNaTrat.Horni()) {
      HlasTopologie(0, kdo + ": TABULKA VSTUPU NA TRAT PLNA");
      continue;
    }
    TVstupNaTrat& v = VstupyNaTrat[++vstupu];
    v.Navestidlo = uint16_t(i);
    v.Usek = uint16_t(IndexKodu(b));
    v.Navesti = n.Jmeno.view().substr(krizek + 1);
  }
}

void PropojSeradovaciNavestidla() {
  for (long i = 1; i <= SeradovaciNavestidla.Pocet(); ++i) {
    const TSeradovaciNavestidlo& n = SeradovaciNavestidla[i];
    const int o = DejBitOrientace(n.Priznaky);
    const uint16_t a = n.Sousede[2 * o];
    const uint16_t b = n.Sousede[2 * o + 1];
    const int s = 4 - 3 * o;
    if (Chybny(a, Jmeno("NAVESTIDLO", 2000 + i))) continue;
    if (DruhKodu(a) == 5) {
      TStanicniKolej& k = StanicniKoleje[IndexKodu(a)];
      k.Sousede[s - 1] = uint16_t(2000 + i);
      k.Sousede[1] = b;
    } else if (DruhKodu(a) == 7) {
      TOknoVlaku& w = OknaVlaku[IndexKodu(a)];
      w.Sousede[s - 1] = uint16_t(2000 + i);
      w.Sousede[1] = b;
    }
  }
}

void PrevezmiVazbyKolejiDp() {
  if (!Profil().maKolejDp) return;
  for (long i = 1; i <= StanicniKoleje.Pocet(); ++i) {
    const long j = StanicniKoleje[i].KolejDp;
    if (j == 0) continue;
    if (!StanicniKoleje.Platny(j)) {
      HlasTopologie(0, Jmeno("KOLEJ", 5000 + i) + ": KOLEJ DP " + PrevedCisloNaText(int32_t(j)) + " NEEXISTUJE");
      continue;
    }
    for (int k = 0; k < 4; ++k) StanicniKoleje[j].Sousede[k] = StanicniKoleje[i].Sousede[k];
  }
}

void VynulujVsechnyVlaky() {
  for (long i = 1; i <= Vlaky.Pocet(); ++i) VynulujVlak(i);
}

void PropojStanice() {
  for (long i = 1; i <= Stanice.Pocet(); ++i) {
    const TStanice& st = Stanice[i];
    if (st.Spojeni.Znak(1) != '@') continue;
    const long s = long(uint8_t(st.Spojeni.Znak(2))) - 'A' + 1;
    if (!Stanice.Platny(s)) {
      HlasTopologie(0, std::string("STANICE ") + char('A' + i - 1) + ": SPOJENI " + st.Spojeni.str() +
                           " NEEXISTUJE");
      continue;
    }
    const ShortString<3> nazev = Stanice[s].Nazev;
    for (long j = 1; j <= Stanice.Pocet(); ++j)
      if (j != i && Stanice[j].Nazev == nazev) Stanice[j].PismenoZa = char('A' + i - 1);
  }
}
