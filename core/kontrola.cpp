#include "core/kontrola.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/cisla.h"
#include "core/kontrola_telvo.h"
#include "core/sluzby.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/velikosti.h"
#include "core/zapis_souboru.h"
#include "edition/profil.h"
#include "platform/app.h"
#include "platform/files.h"

namespace {

constexpr long kDelkaRadkuGVD = 145;

bool JeZnakKodu(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); }

bool JeCislice(char c) { return c >= '0' && c <= '9'; }

// The service access code from its file, "" when there is none (a code that
// is not four digits counts as none).
std::string ServisniKod() {
  plat::File f;
  if (!f.Open(kSouborServisnihoKodu, plat::File::Mode::Read, kNejvetsiTextovySoubor)) return "";
  std::string radek;
  if (!f.ReadLine(radek)) return "";
  radek = OrizniMezery(radek);
  if (radek.size() != 4) return "";
  for (char c : radek)
    if (!JeCislice(c)) return "";
  return radek;
}

// Whether the first program argument asks to accept the files that may be
// edited: the month's number or the service access code.
bool PlatiVyjimka() {
  const auto& argumenty = plat::app::Arguments();
  if (argumenty.size() < 2) return false;
  const std::string& prvni = argumenty[1];
  if (!KodMesice.empty() && prvni == KodMesice) return true;
  const std::string kod = ServisniKod();
  return !kod.empty() && prvni == kod;
}

}  // namespace

bool NactiOcekavaneSoucty(std::string* proc) {
  if (Profil().edice) return NactiOcekavaneSouctyTelvo();
  OcekavaneSoucty = {};
  const std::string soubor = SouborNaDisku(kSouborSoucty);
  const auto selhani = [proc](std::string duvod) {
    if (proc) *proc = std::move(duvod);
    return false;
  };
  if (!ExistujeSoubor(kSouborSoucty)) return selhani(soubor + " is missing");
  plat::File f;
  if (!f.Open(kSouborSoucty, plat::File::Mode::Read, kNejvetsiTextovySoubor))
    return selhani(soubor + " cannot be read (" + f.ErrorText() + ")");
  bool nalezen = false;
  std::string radek;
  while (f.ReadLine(radek)) {
    if (radek.size() <= 50) continue;
    if (DekodujKodOblasti(radek) != KodOblasti) continue;
    const std::string zbytek = radek.substr(0, radek.size() - 4);
    if (SpocitejSoucetRadku(zbytek) != radek.substr(radek.size() - 4)) continue;
    const std::string pole = zbytek.substr(4);
    for (long i = 1; i <= 6; ++i) OcekavaneSoucty[i] = CtiCislo(Usek(pole, (i - 1) * 8 + 1, 8));
    nalezen = true;
  }
  if (!nalezen) return selhani(soubor + " holds no valid line for area " + KodOblasti);
  return true;
}

std::string VlozKodDoSablony(std::string_view sablona, std::string_view kod) {
  std::string s(sablona);
  Vloz(kod, s, Pozice(".", s));
  return s;
}

std::string ZakodujKodOblasti(std::string_view kod) {
  std::string out;
  for (size_t i = 0; i < 2 && i < kod.size(); ++i)
    out += FormatujCisloSNulami((unsigned char)kod[i] - kPosunKoduOblasti, 2);
  return out;
}

std::string DekodujKodOblasti(std::string_view radek) {
  if (radek.size() < 4) return "";
  std::string kod;
  for (size_t i = 0; i < 4; i += 2) {
    if (!JeCislice(radek[i]) || !JeCislice(radek[i + 1])) return "";
    const int znak = (radek[i] - '0') * 10 + (radek[i + 1] - '0') + kPosunKoduOblasti;
    if (!JeZnakKodu(char(znak))) return "";
    kod.push_back(char(znak));
  }
  return kod;
}

int32_t SpocitejSoucetSouboru(std::string_view cesta) {
  int32_t soucet = 0;
  SectiSoubor(cesta, soucet);
  return soucet;
}

bool SectiSoubor(std::string_view cesta, int32_t& soucet, std::string* proc) {
  soucet = 0;
  // The open refuses what is no data file: a folder, a pipe or a device,
  // and a file far larger than any data file, which is never read through.
  plat::File f;
  if (!f.Open(cesta, plat::File::Mode::Read, kNejvetsiDatovySoubor)) {
    if (proc) *proc = f.ErrorText();
    return false;
  }
  uint32_t suma = 0;
  uint8_t blok[1024];
  for (size_t n; (n = f.ReadSome(blok, sizeof blok)) > 0;)
    for (size_t i = 0; i < n; ++i) suma += blok[i] & 0x7F;
  soucet = int32_t(suma / 2);
  return true;
}

std::string SpocitejSoucetRadku(std::string_view text) {
  uint32_t soucet = 0;
  for (char c : text) soucet += (unsigned char)c;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04X", soucet);
  return buf;
}

std::string SestavRadekSysvars(std::string_view kod, std::string* chyba) {
  if (kod.size() != 2 || !JeZnakKodu(kod[0]) || !JeZnakKodu(kod[1])) {
    if (chyba) *chyba = "the area code must be two characters 0-9 or A-Z";
    return "";
  }
  std::string radek = ZakodujKodOblasti(kod);
  for (long i = 1; i <= 6; ++i) {
    const std::string nazev = VlozKodDoSablony(SablonyDatovychSouboruKopie[i].view(), kod);
    const int32_t soucet = SpocitejSoucetSouboru("DATA__" + std::string(kod) + "\\" + nazev);
    if (soucet > 99999999) {
      if (chyba) *chyba = "the sum of " + nazev + " does not fit eight digits";
      return "";
    }
    radek += FormatujCisloSNulami(soucet, 8);
  }
  return radek + SpocitejSoucetRadku(radek);
}

uint8_t ZkontrolujSoubor(int i, std::string* proc) {
  const std::string cesta = AdresarDat + SablonyDatovychSouboru[i].str();
  int32_t soucet = 0;
  std::string duvod;
  const bool otevren = SectiSoubor(cesta, soucet, &duvod);
  uint8_t vysledek = otevren && soucet == OcekavaneSoucty[i] ? 1 : 0;
  // The override accepts the files that may be edited. A timetable that
  // cannot be opened is not accepted: nothing after the check could run
  // without it. The start situations and the run schedule are optional to
  // their readers and pass as they are.
  if ((i == 1 || i == 4 || i == 5) && PlatiVyjimka()) {
    if (i == 1) {
      if (otevren) {
        DoplnRadkyGVD();
        vysledek = 1;
      }
    } else {
      vysledek = 1;
    }
  }
  if (proc) *proc = vysledek == 0 && !otevren ? duvod : "";
  return vysledek;
}

void DoplnRadkyGVD() {
  const std::string soubor = SouborGVDOblasti();

  std::vector<std::string> radky;
  bool kratky = false;
  {
    plat::File f;
    if (!f.Open(soubor, plat::File::Mode::Read, kNejvetsiDatovySoubor)) return;
    std::string radek;
    while (f.ReadLine(radek)) {
      if (long(radek.size()) < kDelkaRadkuGVD) kratky = true;
      radky.push_back(radek);
    }
    if (!f.Eof()) return;  // a read error: leave the file alone
  }
  if (!kratky) return;

  for (std::string& radek : radky) {
    if (long(radek.size()) >= kDelkaRadkuGVD) continue;
    if (radek.empty()) {
      radek.assign(kDelkaRadkuGVD, ' ');
      continue;
    }
    // Blanks go in front of the last character, which ends in column 145.
    radek.insert(radek.size() - 1, size_t(kDelkaRadkuGVD) - radek.size(), ' ');
  }

  // The new timetable replaces the old one whole or not at all.
  std::string obsah;
  for (const std::string& radek : radky) obsah += radek + "\r\n";
  ZapisSouborCely(soubor, obsah);
}

void ZapisKontroluDat() {
  // The report is rewritten whole (empty without sysvars.txt).
  std::string zprava;
  plat::File sysvars;
  if (ExistujeSoubor(kSouborSoucty) && sysvars.Open(kSouborSoucty, plat::File::Mode::Read, kNejvetsiTextovySoubor)) {
    std::string radek;
    while (sysvars.ReadLine(radek)) {
      if (radek.size() <= 50) continue;
      // A code outside 0-9 and A-Z never names a folder.
      const std::string kod = DekodujKodOblasti(radek);
      if (kod.empty()) continue;
      const std::string pole = radek.substr(4);
      for (long i = 1; i <= 6; ++i) {
        const std::string cesta =
            "DATA__" + kod + "\\" + VlozKodDoSablony(SablonyDatovychSouboruKopie[i].view(), kod);
        const bool sedi = SpocitejSoucetSouboru(cesta) == CtiCislo(Usek(pole, (i - 1) * 8 + 1, 8));
        zprava += cesta + (sedi ? " OK" : " ############") + "\r\n";
      }
      zprava += std::string(32, '-') + "\r\n";
    }
  }
  sysvars.Close();
  ZapisSouborCely(kSouborKontrolyDat, zprava);
}

std::string SouborGVDOblasti() { return AdresarDat + "GVD_" + KodOblasti + ".DAT"; }
