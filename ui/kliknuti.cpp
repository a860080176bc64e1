#include "ui/kliknuti.h"

#include "core/kody.h"
#include "core/pristup.h"
#include "core/sluzby.h"
#include "core/stav.h"
#include "core/texty.h"
#include "edition/profil.h"
#include "interlocking/souhlasy.h"
#include "panel/detail.h"
#include "panel/hlaseni.h"
#include "panel/menu.h"
#include "panel/seznam.h"
#include "panel/stav.h"
#include "panel/zasobnik.h"
#include "panel/zpravy.h"
#include "platform/app.h"
#include "timetable/stav.h"
#include "timetable/trasy.h"
#include "ui/mys.h"
#include "ui/povely.h"
#include "ui/povely_navestidel.h"
#include "ui/stav.h"
#include "ui/volba_cesty.h"
#include "ui/zalozky.h"

namespace {

constexpr uint8_t kCtrl = 4, kAlt = 8;

// A station without a box lies outside the user's control; so does a letter
// that names no station of the area.
bool MaBox(char pismeno) {
  const TStanice* st = StaniceDlePismene(pismeno);
  return st && st->Hranice >= 0;
}

void OtevriMenu(uint8_t menu, uint16_t kod, int mx, int my) {
  PoziceMysiPredMenu = {mx, my};
  OtevreneMenu = menu;
  OtevriMenuPrvku(kod, true);
}

void ProvedAkciMenu() {
  switch (OtevreneMenu) {
    case 1: ProvedPovelNavestidla(); break;
    case 2: ProvedPovelVyhybky(); break;
    case 3: ProvedPovelStanice(); break;
    case 5: ProvedPovelTratoveKoleje(); break;
    case 6: ProvedPovelVlaku(); break;
    case 7: NastavRychlostVlakuNaTrati(); break;
    case 8: ProvedPovelPrejezdu(); break;
    case 9: ProvedDalsiPovelVlaku(); break;
    case 10: ProvedPovelStavedla(); break;
    default: break;
  }
}

// A plain left click: the first point of a train route, or the zones of the
// header and of the strip at the bottom. False when the signal's station
// has no box: then nothing at all happens.
bool LevyKlik(int x, int y, uint16_t& bod, const TPravidlaKliknuti& pravidla) {
  const long i = NajdiNavestidloNaPozici(x, y);
  if (i > 0) {
    const THlavniNavestidlo& n = HlavniNavestidla[i];
    StaniceNavestidla = Znak(n.Jmeno.view(), 1);
    if (!MaBox(StaniceNavestidla)) return false;
    bod = uint16_t(1000 + i + (pravidla.cestaNaObsazenou && NavestidloVCRP != 0 ? 10000 : 0));
    SmerPozadavku = uint8_t(DejBitOrientace(n.Priznaky));
    VybraneNavestidlo = uint16_t(i);
    DetailPrejezduId = 0;
    ZobrazDetailNavestidla(i);
  }
  if (bod != 0) return true;
  if (x < 398 && 565 < y && y < 583) SmazHlaseni(0);
  if (x > 399 && y > 562) SmazZpravy(0);
  if (185 < x && x < 318 && y < 77 && OtevrenyZasobnik == 0) PodkladSeznamu(0);
  if (x > 399 && 66 < y && y < 80) CvaklaMysZalozka(x);
  if (350 < x && x < 398 && y < 80) SmazDetail();
  if (OtevrenyZasobnik != 0) CvaklaMysZasobnik(x, y);
  if (x < 178) {
    // The highlight follows the cursor only on the tick, so a click that
    // comes before the tick saw the cursor arrive would carry out the item
    // highlighted before: the click's own point chooses.
    if (OtevreneMenu != 0) ZvyrazniPolozkuMenu(x, y);
    ProvedAkciMenu();
  }
  ZpracujKlikNaSouhlas(x, y);
  return true;
}

// The station boxes, name labels and mode fields; true when a station was
// hit. The box is as wide as the build draws it.
bool KlikNaStanici(int tlacitko, int x, int y, const TPravidlaKliknuti& pravidla) {
  if (OtevrenyZasobnik != 0) return false;
  bool zasah = false;
  for (long s = 1; s <= Stanice.Pocet(); ++s) {
    TStanice& st = Stanice[s];
    const char pismeno = char('A' + s - 1);
    const int sx = st.X, sy = st.Y;
    if (tlacitko == 2 && sx - 2 < x && x < sx + Profil().sirkaBoxuStanice && sy < y && y < sy + 10 && st.Hranice >= 0) {
      OtevrenyZasobnik = uint8_t(s);
      PoziceMysiPredMenu = {x, y};
      if (st.PocetPrikazu > 0) {
        PoziceMysiPredMenu = {x - 1, y + 5};
        zasah = true;
        OtevriZasobnik(pismeno, true);
        if (st.Hranice > 0) break;
      }
    }
    bool naNazvu = sx - 2 < x && x < sx + 50 && sy - 10 < y && y < sy + 1;
    if (pravidla.pravidlaOblasti && KodOblasti == "02") {
      const bool podBoxem = (st.Priznaky & 0x04) != 0;
      naNazvu = sx + 5 < x && x < sx + 35 && (podBoxem ? (sy + 14 < y && y < sy + 24) : (sy - 10 < y && y < sy + 1));
    }
    if (naNazvu && tlacitko == 1 && CekaNaCilTrasy != 0 && (st.Priznaky & 0x08) == 0) {
      NajdiTrasu(PozadavekTrasy, pismeno);
      KresliInfoRadek(0);
      zasah = true;
      break;
    }
    if (naNazvu && tlacitko == 2 && CekaNaCilTrasy == 0 && st.Hranice >= 0) {
      StaniceMenu = uint8_t(s);
      OtevriMenu(3, uint16_t(4000 + uint8_t(pismeno)), x - 1, y + 5);
      zasah = true;
      break;
    }
    if (sx - 18 < x && x < sx - 5 && sy < y && y < sy + 12 && st.Hranice >= 0) {
      PrepniRezimStanice(pismeno, DejStavModifikatoru() & kAlt);
      NastavPoziciMysi(x, y + 6);
      zasah = true;
      break;
    }
  }
  return zasah;
}

// A right click on no station: closes what is open, or opens the menu of
// the element under it. False when a main signal of a station without a
// box was hit: then nothing at all happens.
bool PravyKlik(int x, int y, const TPravidlaKliknuti& pravidla) {
  if (pravidla.cestaNaObsazenou && NavestidloVCRP % 1000 != 0) NavestidloVCRP = 0;
  if (OtevrenyZasobnik != 0) {
    OtevriZasobnik(char('A' + OtevrenyZasobnik - 1), false);
    OtevrenyZasobnik = 0;
    return true;
  }
  if (StaniceMenu != 0) {
    ZavriMenu();
    StaniceMenu = 0;
    return true;
  }
  if (OtevreneMenu != 0) {
    ZavriMenu();
    return true;
  }
  const bool alt = (DejStavModifikatoru() & kAlt) != 0;
  if (!alt) {
    if (const long i = NajdiNavestidloNaPozici(x, y); i > 0) {
      if (!MaBox(Znak(HlavniNavestidla[i].Jmeno.view(), 1))) return false;
      OtevriMenu(1, uint16_t(1000 + i), x - 1, y + 5);
      return true;
    }
    if (const long j = NajdiSeradovaciNavestidloNaPozici(x, y); j > 0) {
      OtevriMenu(1, uint16_t(2000 + j), x - 1, y + 5);
      return true;
    }
  }
  if (const long k = NajdiPrejezdNaPozici(x, y); k > 0) {
    OtevriMenu(8, uint16_t(8000 + k), x, y - 2);
    return true;
  }
  if (alt) {
    if (const long r = NajdiJazykVyhybkyNaPozici(x, y); r > 0) {
      OtevriMenu(2, uint16_t(3000 + r), x - 1, y + 1);
      return true;
    }
  }
  if (const long t = NajdiZnackuTrateNaPozici(x, y); t > 0) {
    OtevriMenu(5, uint16_t(5000 + t), x - 1, y + 1);
    return true;
  }
  if (const long i = NajdiOknoKolejeNaPozici(x, y); i > 0) {
    OtevriMenu(6, uint16_t(6000 + i), x - 1, y + 1);
    return true;
  }
  if (const long q = NajdiVlakNaTrati(x, y); q > 0) {
    OtevriMenu(7, uint16_t(7000 + q), x - 1, y + 1);
    ZobrazInfoVlaku(q, 0, 0, 1);
    return true;
  }
  if (const long p = NajdiStavedloNaPozici(x, y); p > 0) {
    OtevriMenu(10, uint16_t(10000 + p), x - 1, y + 1);
    return true;
  }
  if (const long b = NajdiSouhlasNaPozici(x, y); b > 0) {
    if (pravidla.nabidkaSouhlasuHlasenim)
      Hlaseni(SestavNabidkuSouhlasuKliknutim(b), 1);
    else
      ZobrazInfoSouhlasu(b);
  }
  if (const long w = NajdiPosunovouKolejNaPozici(x, y);
      w > 0 && (pravidla.posunovaKolejPokazde || w != PosledniOknoVlaku)) {
    ZobrazInfoPosunoveKoleje(w);
    PosledniOknoVlaku = uint16_t(w);
  }
  return true;
}

// A Ctrl click: the first point of a shunting route from a main signal
// that may start one or from a shunting signal, else the second menu of a
// station-track window.
void KlikSCtrl(int x, int y, uint16_t& bod) {
  if (const long i = NajdiNavestidloNaPozici(x, y); i > 0 && (HlavniNavestidla[i].Priznaky & 0x40)) {
    SmerPozadavku = uint8_t(DejBitOrientace(HlavniNavestidla[i].Priznaky));
    VybraneNavestidlo = uint16_t(i);
    DetailPrejezduId = 0;
    ZobrazDetailNavestidla(i);
    bod = uint16_t(2000 + i);
  }
  if (bod != 0) return;
  if (const long j = NajdiSeradovaciNavestidloNaPozici(x, y); j > 0) {
    SmerPozadavku = uint8_t(DejBitOrientace(SeradovaciNavestidla[j].Priznaky));
    VybraneNavestidlo = uint16_t(j + 1000);
    DetailPrejezduId = 0;
    ZobrazDetailSeradovaciho(j);
    bod = uint16_t(3000 + j);
    return;
  }
  if (const long i = NajdiOknoKolejeNaPozici(x, y); i > 0) OtevriMenu(9, uint16_t(9000 + i), x - 1, y + 1);
}

}  // namespace

constexpr TPravidlaKliknuti kPravidlaSdilena = {.cestaNaObsazenou = true,
                                                .pravidlaOblasti = true,
                                                .nabidkaSouhlasuHlasenim = false,
                                                .posunovaKolejPokazde = false};

void ZpracujKliknuti(int tlacitko, int x, int y, PevnePole<uint16_t, 1, 5>& body) {
  if (Profil().edice) return ZpracujKliknutiTelvo(tlacitko, x, y, body);
  ZpracujKliknutiDle(tlacitko, x, y, body, kPravidlaSdilena);
}

void ZpracujKliknutiDle(int tlacitko, int x, int y, PevnePole<uint16_t, 1, 5>& body,
                        const TPravidlaKliknuti& pravidla) {
  if (tlacitko == 0) return;
  // The dispatcher writes the point at IndexBoduCesty, which the route
  // request has set to 1; no other index is written.
  const bool indexPlatny = IndexBoduCesty >= 1 && IndexBoduCesty <= MezBoduCesty();
  if (indexPlatny) body[IndexBoduCesty] = 0;
  uint16_t bod = 0;
  if (tlacitko == 1 && (DejStavModifikatoru() & kCtrl)) tlacitko = 4;
  plat::app::Sleep(15);

  if (tlacitko == 1 && !LevyKlik(x, y, bod, pravidla)) return;
  bool stanice = false;
  if (tlacitko == 1 || tlacitko == 2) stanice = KlikNaStanici(tlacitko, x, y, pravidla);
  if (tlacitko == 2 && !stanice && !PravyKlik(x, y, pravidla)) return;
  if (tlacitko == 4) KlikSCtrl(x, y, bod);

  if (indexPlatny) body[IndexBoduCesty] = bod;
  DruhCesty = uint8_t(bod / 1000);
  StanicePozadavku = DejStaniciBoduCesty(DruhCesty, bod % 1000);
}
