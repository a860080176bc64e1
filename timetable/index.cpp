#include "timetable/index.h"

#include <cmath>
#include <utility>

#include "core/cisla.h"
#include "core/denik.h"
#include "core/nahoda.h"
#include "core/stav.h"
#include "core/texty.h"
#include "edition/profil.h"
#include "panel/zpravy.h"
#include "platform/app.h"
#include "timetable/cas.h"
#include "timetable/gvd.h"
#include "timetable/kroky.h"
#include "timetable/pritomnost.h"
#include "timetable/stav.h"

namespace {

bool JeVlakovyRadek(std::string_view radek) { return Znak(radek, 5) >= '0' && Znak(radek, 5) <= '9'; }
bool MaVstup(std::string_view radek) {
  const char c = Znak(radek, 16);
  return c >= 'A' && c <= 'Z';
}

// The entry station's line entry must be the side the train comes from.
void KontrolujSmerVstupu(std::string_view radek) {
  const long s = Znak(radek, 16) - 'A' + 1;
  if (!Stanice.Platny(s)) return;
  const char vstup = Stanice[s].Spojeni.Znak(1);
  if ((vstup == 'L' || vstup == 'S') && vstup != Znak(radek, 23))
    plat::app::MessageBox("Chyba definice vstup. směru\n\ru vlaku " + OrizniMezery(Kopiruj(radek, 1, 5)),
                          Profil().titulek);
}

// Whether the list's entry time t is due for the dispatch pointer now: at
// most one minute past, and now not later than t + 25 minutes, counted in
// minutes of the day. (Compared as texts, t + 25 of a train due from 23:35
// on read "0000" to "0024", before every time of the evening: a start from
// 23:11 on passed over the day's last trains, and they never came.)
bool JeKVypusteni(std::string_view t) {
  return RozdilMinut(CasHHMM, t) >= -1 && PrevedCasNaMinuty(CasHHMM) <= PrevedCasNaMinuty(t) + 25;
}

// Entry i of the day's list from its timetable line (note split off): its
// number, whether it runs today and its random entry delay. The draws are
// made for every entry in this order; the operating-day test adds its own.
// Only the list drawn at the load (`priNacteni`) gives no entry delay to a
// train entering at 22:55 or later and draws the on-demand chance a second
// time in the areas "6F" and "6T"; the list drawn anew at midnight does
// neither.
void LosujVlakDne(long i, const std::string& radek, bool priNacteni) {
  if (Profil().edice) return LosujVlakDneTelvo(i, radek);
  TVlakDne& e = ZacniVlakDne(i, radek);
  const char den = Znak(radek, 19);

  const int32_t n = e.Cislo;
  const bool rada10000 = n >= 10000 && n <= 11999;
  const int32_t a = NahodneCislo(15);
  if (a > 12 && !rada10000 && n < 70000 && n / 1000 != 39 && e.JedeDnes == 1 &&
      (!priNacteni || Kopiruj(radek, 7, 4) < "2255")) {
    const uint8_t m = Nastaveni[NastMaxZpozdeni];
    e.Zpozdeni = m == 0 ? 0 : uint8_t(NahodneCislo(m + 1));
  }
  int32_t b = NahodneCislo(rada10000 ? 28 : 14);
  if (priNacteni && (KodOblasti == "6F" || KodOblasti == "6T")) b = NahodneCislo(13);
  if (den == 'P' && Nastaveni[NastCetnostMimoradnych] + 2 > b &&
      (KodOblasti != "07" || n > 30000 || Nastaveni[NastDen] > 5))
    e.JedeDnes = 1;
}

}  // namespace

TVlakDne& ZacniVlakDne(long i, const std::string& radek) {
  TVlakDne& e = VlakyDne[i];
  e.Zaznam = uint16_t(i);
  e.Zpozdeni = 0;
  e.Cislo = CtiDlouheCislo(OrizniMezery(Kopiruj(radek, 1, 5)));
  const char den = Znak(radek, 19);
  e.JedeDnes = JedeVDen(Nastaveni[NastDen], den, "", 1) ? 1 : 0;
  if (den == 'P') e.JedeDnes = 0;
  e.Cas = Kopiruj(radek, 7, 4);
  return e;
}

namespace {

void SeradPodleCasu() {
  if (PocetVlakuDne < 2) return;
  bool prohozeno = true;
  while (prohozeno) {
    prohozeno = false;
    for (long i = 0; i + 1 < PocetVlakuDne; ++i) {
      if (VlakyDne[i + 1].Cas.view() < VlakyDne[i].Cas.view()) {
        std::swap(VlakyDne[i], VlakyDne[i + 1]);
        prohozeno = true;
      }
    }
  }
}

// A gap of twelve hours or more between two entry times in a row (counted
// round the clock) makes the dispatcher take the later train for a late
// one: the timetable should not have one, and the diary says so.
void VarujPredMezerou() {
  for (long i = 0; i < PocetVlakuDne; ++i) {
    const std::string_view a = VlakyDne[i].Cas.view();
    const std::string_view b = VlakyDne[(i + 1) % PocetVlakuDne].Cas.view();
    const int32_t mezera = ((PrevedCasNaMinuty(b) - PrevedCasNaMinuty(a)) % 1440 + 1440) % 1440;
    if (mezera >= 720 || (PocetVlakuDne == 1)) {
      ZapisDoDeniku("VAROVANI GVD: MEZI VSTUPY " + std::string(a) + " A " + std::string(b) +
                    " JE 12 HODIN NEBO VICE");
      return;
    }
  }
}

void ZapisChybuGVD(const std::string& text) { ZapisDoDeniku("CHYBA GVD: " + text); }
std::string RadekText(long r) { return "RADEK " + PrevedCisloNaText(int32_t(r + 1)); }

// Pass 1 over the records: counts the lines by kind and checks their order.
// The timed lines with an entry station must come first from record 0: the
// day's list is indexed by record number, so its range ends at the first
// line that is not one, and a timed line after that is left out. The list
// holds the build's number of entries; the lines past it are left out too.
void IndexujRadky() {
  const long mez = long(Profil().horniIndexVlakuDne);
  bool casovane = true, vUkazateliZpozdeni = false, mimoPoradi = false, zaNevlaky = false;
  bool nahodneSkoncily = false;
  std::string radek;
  for (long r = 0; r < PocetRadkuGVD; ++r) {
    NactiRadekGVD(r, radek);
    if (MaVstup(radek)) KontrolujSmerVstupu(radek);
    const bool vlak = JeVlakovyRadek(radek);
    const bool casovany = vlak && MaVstup(radek) && Kopiruj(radek, 7, 4) < "9999";
    if (casovany && casovane && r == PocetVlakuDne && PocetVlakuDne <= mez) {
      ++PocetVlakuDne;
      if (!vUkazateliZpozdeni && JeKVypusteni(Kopiruj(radek, 7, 4))) {
        UkazatelZpozdeni = uint16_t(r);
        vUkazateliZpozdeni = true;
      }
    } else if (casovane) {
      casovane = false;
      PrvniNecasovanyRadek = uint16_t(r);
      if (casovany)
        ZapisChybuGVD("VICE NEZ " + PrevedCisloNaText(int32_t(mez + 1)) + " CASOVANYCH VLAKU, " + RadekText(r) +
                      " A DALSI VYNECHANY");
      else if (!vlak) ZapisChybuGVD(RadekText(r) + " NENI VLAK, CASOVANE VLAKY KONCI PRED NIM");
    } else if (casovany && !mimoPoradi) {
      mimoPoradi = true;
      ZapisChybuGVD(RadekText(r) + " JE CASOVANY VLAK MIMO PORADI, VYNECHAN (I DALSI TAKOVE)");
    }
    if (!vlak) {
      zaNevlaky = true;
      continue;
    }
    if (zaNevlaky) {
      ZapisChybuGVD(RadekText(r) + " JE VLAK ZA RADKY, KTERE NEJSOU VLAKY");
      zaNevlaky = false;
    }
    ++PocetRadkuVlaku;
    if (PrvniRadekVlaku == 65535) PrvniRadekVlaku = uint16_t(r);
    const std::string cas = Kopiruj(radek, 7, 4);
    if (cas == "9999" && !MaVstup(radek) && ZacatekSablonTras == 0) {
      ZacatekSablonTras = uint16_t(r);
      if (r > 0) UkazatelSablonTras = uint16_t(r);
    }
    if (cas == "9999" && MaVstup(radek)) ++PocetNecasovanychRadku;
    if (Znak(radek, 1) == '7' && MaVstup(radek)) PosledniSablonaTrasy = uint16_t(r);
    if (!casovany && MaVstup(radek)) {
      if (nahodneSkoncily)
        ZapisChybuGVD(RadekText(r) + " JE NAHODNY VLAK ODDELENY OD OSTATNICH");
      ++PocetNahodnychRadku;
    } else if (!casovane && PocetNahodnychRadku > 0) {
      nahodneSkoncily = true;
    }
  }
  if (casovane) PrvniNecasovanyRadek = uint16_t(PocetRadkuGVD);
}

}  // namespace

bool IndexujGVD() {
  PocetRadkuVlaku = 0;
  PocetVlakuDne = 0;
  PocetNahodnychRadku = 0;
  PocetNecasovanychRadku = 0;
  UkazatelVypousteni = 0;
  PrvniNecasovanyRadek = 0;
  UkazatelZpozdeni = 0;
  PrvniRadekVlaku = 65535;
  RadekVypousteni = "";
  if (!OtevriSouborGVD()) ZapisZpravu("SOUBOR GVD_" + KodOblasti + ".DAT NELZE NAČÍST.");
  if (StartZeZaznamu == 1) return false;
  // No entry of an earlier load is read before the list is drawn again.
  VlakyDne = {};
  NacitaniStartu = 1;
  GVDNacteno = 1;
  PocetRadkuGVD = uint16_t(SouborGVD.PocetZaznamu());

  IndexujRadky();
  UkazatelVypousteni = PrvniRadekVlaku;
  // Neither is read before the list is drawn: a start built from the
  // timetable may come before it or after it.
  CasPoslednihoVypusteni = -int32_t(std::trunc(IntervalMimoradnych));
  UkazatelTrasy = PrvniNecasovanyRadek;
  return true;
}

void SestavSeznamDne() {
  std::string radek;
  for (long r = 0; r < PrvniNecasovanyRadek && r < PocetVlakuDne; ++r) {
    NactiRadekGVD(r, radek);
    LosujVlakDne(r, radek, true);
  }
  SeradIndexGVD();
  for (long i = 0; i < PocetVlakuDne; ++i) {
    if (JeKVypusteni(VlakyDne[i].Cas.view())) {
      UkazatelVypousteni = uint16_t(i);
      break;
    }
  }
  VarujPredMezerou();
}

void NactiGVD() {
  if (Profil().edice) return NactiGVDTelvo();
  if (!IndexujGVD()) return;
  SestavSeznamDne();
  if (!MaSituaciDleHodiny()) SestavSituaciZGVD();
}

void SpocitejSablonyTras() {
  PocetNecasovanychRadku = 0;
  ZacatekSablonTras = 0;
  UkazatelSablonTras = 0;
  std::string radek;
  for (long r = 0; r < PocetRadkuGVD; ++r) {
    NactiRadekGVD(r, radek);
    if (!JeVlakovyRadek(radek) || Kopiruj(radek, 7, 4) != "9999") continue;
    if (!MaVstup(radek) && ZacatekSablonTras == 0) {
      ZacatekSablonTras = uint16_t(r);
      if (r > 0) UkazatelSablonTras = uint16_t(r);
    }
    if (MaVstup(radek)) ++PocetNecasovanychRadku;
  }
}

void SeradIndexGVD() {
  for (long i = 0; i < PocetVlakuDne; ++i) VlakyDne[i].Cas = PrictiMinuty(VlakyDne[i].Cas.view(), VlakyDne[i].Zpozdeni);
  SeradPodleCasu();
}

void PreradIndexGVD() { SeradPodleCasu(); }

int32_t NajdiVlakVIndexu(std::string_view cislo) {
  const int32_t n = CtiDlouheCislo(OrizniMezery(cislo));
  for (long i = 0; i < PocetVlakuDne; ++i)
    if (VlakyDne[i].Cislo == n) return int32_t(i);
  return -1;
}

int32_t NajdiJedouciVlak(std::string_view cislo) {
  const int32_t n = CtiDlouheCislo(OrizniMezery(cislo));
  for (long i = 0; i < PocetVlakuDne; ++i)
    if (VlakyDne[i].Cislo == n && VlakyDne[i].JedeDnes == 1) return int32_t(i);
  return -1;
}

int32_t NactiVlakZIndexu(std::string& radek) {
  if (Profil().edice) return NactiVlakZIndexuTelvo(radek);
  PoznamkaRadku.clear();
  radek.clear();
  if (PocetVlakuDne == 0) return 0;
  CtiRadekGVD(VlakyDne[UkazatelVypousteni % PocetVlakuDne].Zaznam, radek);
  return 0;
}

void DalsiVlakIndexu() {
  ++UkazatelVypousteni;
  if (UkazatelVypousteni >= PrvniNecasovanyRadek || UkazatelVypousteni >= PocetVlakuDne)
    UkazatelVypousteni = PrvniRadekVlaku == 65535 ? 0 : PrvniRadekVlaku;
  RadekVypousteni = "";
}

uint16_t NajdiPrvniRadekOdCasu(std::string_view cas) {
  const std::string hledany = Kopiruj(cas, 1, 2) + Kopiruj(cas, 4, 2);
  std::string radek;
  for (long r = 0; r < PocetRadkuGVD; ++r) {
    CtiRadekGVD(r, radek);
    if (!JeVlakovyRadek(radek)) continue;
    if (Znak(radek, 7) == '9') return 0;
    if (!(Kopiruj(radek, 7, 4) < hledany)) return uint16_t(r);
  }
  return 0;
}

void ZahajNovyDen() {
  NastavUkazatelHDKV();
  std::string radek;
  const long mez = long(Profil().horniIndexVlakuDne);
  for (long r = 0; r < PrvniNecasovanyRadek && r < PocetVlakuDne && r <= mez && r < SouborGVD.PocetZaznamu(); ++r) {
    NactiRadekGVD(r, radek);
    LosujVlakDne(r, radek, false);
  }
  SeradIndexGVD();
  for (long i = 0; i < PocetVlakuDne; ++i) {
    const TVlakDne& e = VlakyDne[i];
    if (!JeKVypusteni(e.Cas.view()) || JeVlakVOblasti(DoplnZleva(PrevedCisloNaText(e.Cislo), ' ', 5))) continue;
    UkazatelVypousteni = uint16_t(i);
    std::string vypousteny;
    CtiRadekGVD(e.Zaznam, vypousteny);
    RadekVypousteni = vypousteny;
    break;
  }
}
