// The body of a saved situation, block by block. One procedure lists the
// blocks; it writes them, checks a file against them, or reads them, so the
// three can never differ in order or width.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/cisla.h"
#include "core/nahoda.h"
#include "core/rozlozeni.h"
#include "core/stav.h"
#include "edition/profil.h"
#include "interlocking/stav.h"
#include "interlocking/vyhybky.h"
#include "movement/stav.h"
#include "panel/stav.h"
#include "timetable/gvd.h"
#include "timetable/hdkv.h"
#include "timetable/situace.h"
#include "timetable/stav.h"

namespace {

enum class Smer { Zapis, Kontrola, Cteni };

// Lengths of the stored board rows and operator message lines.
constexpr size_t kDelkaRadkuTabule = 132;
constexpr size_t kDelkaZpravy = 60;
constexpr size_t kDelkaPouzitych = 255;
constexpr size_t kDelkaBloku84 = 117;

// One pass over the body: writing appends to `ven`; checking and reading
// take the bytes of `vstup` in order. Checking changes no state and notes
// every value that the run could not live with; reading assigns.
class Prenos {
 public:
  Prenos(std::vector<uint8_t>& ven, PosunyBloku* posuny) : smer_(Smer::Zapis), ven_(&ven), posuny_(posuny) {}
  Prenos(Smer smer, std::span<const uint8_t> vstup) : smer_(smer), vstup_(vstup) {}

  Smer smer() const { return smer_; }
  bool Cte() const { return smer_ == Smer::Cteni; }
  bool Zapisuje() const { return smer_ == Smer::Zapis; }
  bool Chyba() const { return chyba_; }
  void Odmitni() { chyba_ = true; }
  size_t Pozice() const { return Zapisuje() ? ven_->size() : pozice_; }
  // Reading: the file holds bytes past those taken so far.
  bool Zbyva() const { return !Zapisuje() && !chyba_ && pozice_ < vstup_.size(); }
  // Everything of the file was taken, nothing was missing.
  bool Uplny() const { return !chyba_ && (Zapisuje() || pozice_ == vstup_.size()); }

  void Blok(int n) {
    if (posuny_) (*posuny_)[size_t(n)] = uint32_t(Pozice());
  }

  // n bytes: written from `z` (zeros when it is null), or the file's bytes
  // (null when they are missing).
  const uint8_t* Bajty(const uint8_t* z, size_t n) {
    if (Zapisuje()) {
      if (z)
        ven_->insert(ven_->end(), z, z + n);
      else
        ven_->insert(ven_->end(), n, 0);
      return z;
    }
    if (chyba_ || vstup_.size() - pozice_ < n) {
      chyba_ = true;
      pozice_ = vstup_.size();
      return nullptr;
    }
    const uint8_t* b = vstup_.data() + pozice_;
    pozice_ += n;
    return b;
  }

  // A little-endian number; the value as the stream holds it.
  template <typename T>
  T Hodnota(T x) {
    uint8_t b[sizeof(T)];
    using U = std::make_unsigned_t<T>;
    U u = U(x);
    for (size_t i = 0; i < sizeof(T); ++i) b[i] = uint8_t(u >> (8 * i));
    const uint8_t* p = Bajty(b, sizeof(T));
    if (Zapisuje() || !p) return x;
    U v = 0;
    for (size_t i = 0; i < sizeof(T); ++i) v = U(v | (U(p[i]) << (8 * i)));
    return T(v);
  }
  template <typename T>
  void Cislo(T& x) {
    const T v = Hodnota(x);
    if (Cte()) x = v;
  }

  // A string[n]: its length byte and n characters, zeros past its length.
  // A length above n is refused.
  void Text(std::string& s, size_t n) {
    uint8_t b[256] = {};
    const size_t delka = std::min(s.size(), n);
    b[0] = uint8_t(delka);
    std::memcpy(b + 1, s.data(), delka);
    const uint8_t* p = Bajty(b, n + 1);
    if (Zapisuje() || !p) return;
    if (p[0] > n) chyba_ = true;
    if (Cte()) s.assign(reinterpret_cast<const char*>(p + 1), std::min<size_t>(p[0], n));
  }
  template <size_t N>
  void Text(ShortString<N>& s) {
    std::string t = s.str();
    Text(t, N);
    if (Cte()) s = t;
  }

  // A stored record in the layout of the build; `platny` judges what was
  // read before it is taken.
  template <typename Z, typename F>
  void Zaznam(Z& z, F platny) {
    if (Zapisuje()) {
      ZapisZaznam(z, *ven_);
      return;
    }
    const RozlozeniZaznamu* r = Rozlozeni(DruhZaznamuTypu<Z>::druh);
    const uint8_t* p = r ? Bajty(nullptr, r->velikost) : nullptr;
    if (!p) return;
    if (!DelkyTextuPlatne(*r, p)) chyba_ = true;
    Z novy{};
    size_t pozice = 0;
    CtiZaznam(std::span<const uint8_t>(p, r->velikost), pozice, novy);
    if (!platny(novy)) chyba_ = true;
    if (Cte()) z = novy;
  }
  template <typename Z>
  void Zaznam(Z& z) {
    Zaznam(z, [](const Z&) { return true; });
  }
  template <typename Z, typename F>
  void Zaznamy(Pole1<Z>& pole, F platny) {
    for (Z& z : pole) Zaznam(z, platny);
  }
  template <typename Z>
  void Zaznamy(Pole1<Z>& pole) {
    for (Z& z : pole) Zaznam(z);
  }

 private:
  static bool DelkyTextuPlatne(const RozlozeniZaznamu& r, const uint8_t* p) {
    for (const PoleZaznamu& pole : r.pole) {
      if (pole.typ != TypPole::Retezec) continue;
      for (uint32_t e = 0; e < uint32_t(pole.pocet1) * pole.pocet2; ++e)
        if (p[pole.posun + e * (uint32_t(pole.kapacita) + 1)] > pole.kapacita) return false;
    }
    return true;
  }

  Smer smer_;
  std::vector<uint8_t>* ven_ = nullptr;
  std::span<const uint8_t> vstup_;
  size_t pozice_ = 0;
  bool chyba_ = false;
  PosunyBloku* posuny_ = nullptr;
};

// ---- What the run can live with ----------------------------------------------

// Runs as the area allocated them.
bool JeBeh(long v) { return v >= 0 && v <= Vlaky.Pocet(); }

// Records of the timetable the run has open.
long ZaznamuGVD() { return SouborGVD.PocetZaznamu(); }

bool PlatnyUsek(const TUsek& u) { return JeBeh(u.Vlak); }
bool PlatnyNavestidlo(const THlavniNavestidlo& n) { return JeBeh(n.Vlak); }
bool PlatnaKolej(const TStanicniKolej& k) { return JeBeh(k.Vlak) && JeBeh(k.VlakCesty); }
bool PlatnaTrat(const TTratovaKolej& t) {
  if (t.PocetVlaku > 10 || !JeBeh(t.VlakCesty)) return false;
  for (int16_t v : t.SlotyVlaku)
    if (!JeBeh(v)) return false;
  return true;
}
bool PlatnyVlak(const TVlak& v) { return JeBeh(v.SpojenyVlak); }

// ---- The blocks ------------------------------------------------------------------

template <long N>
void PoSlotech(Prenos& p, PevnePole<uint8_t, 1, N>& a) {
  for (uint8_t& x : a) p.Cislo(x);
}
template <long N>
void PoSlotech(Prenos& p, PevnePole<int32_t, 1, N>& a) {
  for (int32_t& x : a) p.Cislo(x);
}
template <long N>
void PoSlotech(Prenos& p, PevnePole<TCasyPohybu, 1, N>& a) {
  for (TCasyPohybu& c : a) {
    p.Cislo(c.Celo);
    p.Cislo(c.Konec);
  }
}
template <long N>
void PoSlotech(Prenos& p, PevnePole<ShortString<3>, 1, N>& a) {
  for (ShortString<3>& s : a) p.Text(s);
}
template <long N>
void Cesty(Prenos& p, PevnePole<TJizdniCesta, 1, N>& a) {
  for (TJizdniCesta& c : a) p.Zaznam(c);
}

// Blocks 1 to 3: the runs and the day's train list. The list is read into
// a fresh list of exactly the file's length.
uint16_t BehyADen(Prenos& p) {
  p.Blok(1);
  const uint16_t n = p.Hodnota(PocetVlakuDne);
  if (long(n) > long(Profil().horniIndexVlakuDne) + 1) p.Odmitni();
  if (p.Chyba()) return n;
  p.Blok(2);
  p.Zaznamy(Vlaky, PlatnyVlak);
  p.Blok(3);
  if (p.Cte()) {
    VlakyDne = {};
    PocetVlakuDne = n;
  }
  for (long i = 0; i < n; ++i) {
    TVlakDne zde = p.Zapisuje() ? VlakyDne[i] : TVlakDne{};
    p.Cislo(zde.Cislo);
    p.Cislo(zde.Zaznam);
    p.Cislo(zde.Zpozdeni);
    p.Text(zde.Cas);
    p.Cislo(zde.JedeDnes);
    if (!p.Zapisuje() && zde.Zaznam >= ZaznamuGVD()) p.Odmitni();
    if (p.Cte()) VlakyDne[i] = zde;
  }
  return n;
}

void ZaznamyOblasti(Prenos& p, uint16_t pocetDne) {
  p.Blok(4);
  p.Zaznamy(HlavniNavestidla, PlatnyNavestidlo);
  p.Blok(5);
  p.Zaznamy(SeradovaciNavestidla);
  p.Blok(6);
  p.Zaznamy(Useky, PlatnyUsek);
  p.Blok(7);
  p.Zaznamy(KolejoveDily);
  p.Blok(8);
  p.Zaznamy(StanicniKoleje, PlatnaKolej);
  p.Blok(9);
  p.Zaznamy(TratoveKoleje, PlatnaTrat);
  p.Blok(10);
  p.Zaznamy(OknaVlaku);
  p.Blok(11);
  p.Zaznamy(VariantniBody);
  p.Blok(12);
  p.Zaznamy(Stanice);
  p.Blok(13);
  // A waiting train is a position in the day's list below its length, a
  // timetable record at or above it.
  const long mez = std::max<long>(pocetDne, ZaznamuGVD());
  p.Zaznamy(Souhlasy, [mez](const TSouhlas& s) {
    for (int32_t f : s.Fronta)
      if (f < -1 || f >= mez) return false;
    return s.IndexDneSlotu1 >= -1 && s.IndexDneSlotu1 < mez;
  });
  p.Blok(14);
  p.Zaznamy(Cary);
  p.Blok(15);
  p.Zaznamy(VazbyPrestavniku);
  p.Blok(16);
  p.Zaznamy(Prestavniky);
  p.Blok(17);
  p.Zaznamy(Prejezdy);
  p.Blok(18);
  p.Zaznamy(Stavedla);
}

void Vyluka(Prenos& p) {
  p.Blok(19);
  p.Cislo(VylukaZacatek);
  p.Blok(20);
  p.Cislo(VylukaStav);
  p.Blok(21);
  p.Cislo(VylukaDelka);
  p.Blok(22);
  p.Cislo(VylukaTermin);
  p.Blok(23);
  const uint16_t trat = p.Hodnota(VylukaTrat);
  if (trat > TratoveKoleje.Pocet()) p.Odmitni();
  if (p.Cte()) VylukaTrat = trat;
  p.Blok(24);
  p.Cislo(PocetMimoradnychZasilek);
  p.Blok(25);
  const uint16_t slunce = p.Hodnota(uint16_t(PosunSlunce));
  if (p.Cte()) PosunSlunce = uint8_t(slunce);
  p.Blok(26);
  p.Cislo(CasNahodneUdalosti);
  p.Blok(27);
  p.Cislo(ZnackaPoruchy);
  p.Blok(28);
  p.Cislo(CasRezerva);
}

// Blocks 29 to 63: the three route lists, each with its per-slot arrays. The
// train-route list has its speeds before its times and two arrays more.
void SeznamyCest(Prenos& p) {
  p.Blok(29);
  Cesty(p, SeznamCestV);
  p.Blok(30);
  PoSlotech(p, RychlostVlakovychCestMs);
  p.Blok(31);
  PoSlotech(p, RychlostPohybuV);
  p.Blok(32);
  PoSlotech(p, CasyPohybuV);
  p.Blok(33);
  PoSlotech(p, DrahaPohybuV);
  p.Blok(34);
  PoSlotech(p, RychlostCestyV);
  p.Blok(35);
  PoSlotech(p, PoziceVCesteV);
  p.Blok(36);
  PoSlotech(p, PocatekPohybuV);
  p.Blok(37);
  PoSlotech(p, CilPohybuV);
  p.Blok(38);
  PoSlotech(p, PrejezdyCestyV);
  p.Blok(39);
  PoSlotech(p, ZadanePrejezdyCestyV);
  p.Blok(40);
  PoSlotech(p, PrejezdPozadanV);
  p.Blok(41);
  PoSlotech(p, PrejezdPotvrzenV);

  p.Blok(42);
  Cesty(p, SeznamCestH);
  p.Blok(43);
  PoSlotech(p, CasyPohybuH);
  p.Blok(44);
  PoSlotech(p, RychlostPohybuH);
  p.Blok(45);
  PoSlotech(p, DrahaPohybuH);
  p.Blok(46);
  PoSlotech(p, PoziceVCesteH);
  p.Blok(47);
  PoSlotech(p, PocatekPohybuH);
  p.Blok(48);
  PoSlotech(p, CilPohybuH);
  p.Blok(49);
  PoSlotech(p, PrejezdyCestyH);
  p.Blok(50);
  PoSlotech(p, ZadanePrejezdyCestyH);
  p.Blok(51);
  PoSlotech(p, PrejezdPozadanH);
  p.Blok(52);
  PoSlotech(p, PrejezdPotvrzenH);

  p.Blok(53);
  Cesty(p, SeznamCestP);
  p.Blok(54);
  PoSlotech(p, CasyPohybuP);
  p.Blok(55);
  PoSlotech(p, RychlostPohybuP);
  p.Blok(56);
  PoSlotech(p, DrahaPohybuP);
  p.Blok(57);
  PoSlotech(p, PoziceVCesteP);
  p.Blok(58);
  PoSlotech(p, PocatekPohybuP);
  p.Blok(59);
  PoSlotech(p, CilPohybuP);
  p.Blok(60);
  PoSlotech(p, PrejezdyCestyP);
  p.Blok(61);
  PoSlotech(p, ZadanePrejezdyCestyP);
  p.Blok(62);
  PoSlotech(p, PrejezdPozadanP);
  p.Blok(63);
  PoSlotech(p, PrejezdPotvrzenP);
}

// Blocks 64 to 75: the line under dispatch, the clock and the timetable's
// counters and pointers.
void CasAGvd(Prenos& p, uint16_t pocetDne) {
  p.Blok(64);
  p.Text(RadekVypousteni);
  p.Blok(65);
  for (ShortString<146>& r : RezervniRadky) p.Text(r);
  p.Blok(66);
  p.Text(CasHHMM, 4);
  p.Blok(67);
  p.Cislo(CasSekundy);
  p.Blok(68);
  p.Cislo(CasHodiny);
  p.Blok(69);
  p.Cislo(CasMinuty);
  p.Blok(70);
  p.Cislo(CasPoslednihoVypusteni);
  p.Blok(71);
  p.Cislo(SimulacniCas);
  p.Blok(72);
  p.Cislo(Skore);
  p.Blok(73);
  p.Cislo(SkoreMax);
  p.Blok(74);
  // The clock text is eight characters in every running state; a shorter
  // one (a run that never started) comes back as it was, not filled up
  // with NULs.
  p.Text(CasText, 8);

  p.Blok(75);
  uint16_t* const citace[] = {&PocetRadkuVlaku, &PocetNahodnychRadku, &PrvniRadekVlaku, &PrvniNecasovanyRadek,
                              &UkazatelTrasy,   &PosledniSablonaTrasy, &PocetRadkuGVD,  &UkazatelVypousteni,
                              &NahodnyRadek,    &UkazatelZpozdeni,     &UkazatelHDKV};
  uint16_t h[11];
  for (int i = 0; i < 11; ++i) h[i] = p.Hodnota(*citace[i]);
  if (p.Zapisuje()) return;
  // The timetable must be the one the file was written with, and every
  // record number and pointer must lie within it (or its day list).
  const long n = ZaznamuGVD();
  const auto zaznam = [n](uint16_t v) { return v < n; };
  const bool platne = h[6] == n && h[0] <= n && h[1] <= n && (h[2] == 65535 || zaznam(h[2])) && h[3] <= n &&
                      h[4] <= n && (h[5] == 0 || zaznam(h[5])) &&
                      (h[7] == 65535 || h[7] <= std::max<long>(n, pocetDne)) && (h[8] == 0 || zaznam(h[8])) &&
                      h[9] <= n;
  if (!platne) p.Odmitni();
  if (p.Cte()) {
    for (int i = 0; i < 11; ++i) *citace[i] = h[i];
    // The schedule is read anew at every start: its pointer must name one
    // of its records.
    if (PocetZaznamuHDKV > 0) UkazatelHDKV = std::clamp<uint16_t>(UkazatelHDKV, 1, PocetZaznamuHDKV);
    // As the pointer and the clock tell it, unless the file's end says more.
    ObnovKoloHDKV();
    CekajiciZaznamyHDKV.clear();
  }
}

// What block 84 holds after the bar-gauge table, before the zeros that fill
// it: nothing in the universal program.
std::vector<uint8_t> ZaTabulkouG() {
  if (Profil().edice) return ZaTabulkouGTelvo();
  return {};
}

// Blocks 76 to 84: the board, the settings, the operator messages and the
// header's values.
void TabuleAZpravy(Prenos& p) {
  p.Blok(76);
  // The rows are padded with NUL characters in the copy that is written;
  // a row read back ends at its first NUL.
  for (ShortString<132>& radek : SeznamyVlaku) {
    uint8_t b[kDelkaRadkuTabule + 1] = {uint8_t(kDelkaRadkuTabule)};
    std::memcpy(b + 1, radek.s, radek.len);
    const uint8_t* r = p.Bajty(b, sizeof b);
    if (p.Cte() && r) {
      const char* z = reinterpret_cast<const char*>(r + 1);
      radek = std::string_view(z, strnlen(z, kDelkaRadkuTabule));
    }
  }
  p.Blok(77);
  {
    const uint8_t* r = p.Bajty(Nastaveni.bajt, TNastaveni::kPocet);
    if (p.Cte() && r) std::memcpy(Nastaveni.bajt, r, TNastaveni::kPocet);
  }
  p.Blok(78);
  // The message lines are padded with blanks to 60 characters, and come
  // back so.
  for (ShortString<60>& zprava : ZpravyObsluze) {
    uint8_t b[kDelkaZpravy + 1];
    std::memset(b, ' ', sizeof b);
    b[0] = uint8_t(kDelkaZpravy);
    std::memcpy(b + 1, zprava.s, zprava.len);
    const uint8_t* r = p.Bajty(b, sizeof b);
    if (p.Cte() && r) zprava = std::string_view(reinterpret_cast<const char*>(r + 1), kDelkaZpravy);
  }
  p.Blok(79);
  p.Cislo(NovaZprava);
  p.Blok(80);
  p.Cislo(ZobrazitSmerTrati);
  p.Blok(81);
  p.Cislo(DalsiRadekZprav);
  p.Blok(82);
  p.Cislo(UplynuleMinuty);
  p.Blok(83);
  for (uint16_t& m : DelkyUG) p.Cislo(m);

  p.Blok(84);
  const size_t zacatek = p.Pozice();
  for (TPolozkaG& g : TabulkaG) p.Zaznam(g);
  // What follows the table is written, never read back.
  if (p.Zapisuje()) {
    const std::vector<uint8_t> zbytek = ZaTabulkouG();
    p.Bajty(zbytek.data(), zbytek.size());
  }
  p.Bajty(nullptr, kDelkaBloku84 - (p.Pozice() - zacatek));
}

// Blocks 85 to 91: the panel's furniture and the extra trains used.
void NabytekAPouzite(Prenos& p) {
  p.Blok(85);
  p.Zaznamy(SvisleZnacky);
  p.Blok(86);
  p.Zaznamy(Ramecky);
  p.Blok(87);
  p.Zaznamy(VodorovneZnacky);
  p.Blok(88);
  p.Zaznamy(Cary);
  p.Blok(89);
  p.Zaznamy(Napisy);
  p.Blok(90);
  p.Zaznamy(Sipky);

  p.Blok(91);
  // Right-aligned in 255 characters, blanks in front, no length byte; the
  // list holds five-character items, so the padding goes in whole groups.
  std::string b(kDelkaPouzitych, ' ');
  const std::string_view s = PouziteNahodneVlaky.view();
  std::memcpy(b.data() + kDelkaPouzitych - s.size(), s.data(), s.size());
  const uint8_t* r = p.Bajty(reinterpret_cast<const uint8_t*>(b.data()), b.size());
  if (p.Cte() && r) {
    std::string t(reinterpret_cast<const char*>(r), kDelkaPouzitych);
    while (t.size() > 5 && t[4] == ' ') t.erase(0, 5);
    PouziteNahodneVlaky = t;
  }
}

// After block 91, only when the run schedule has something that the
// pointer and the clock do not tell: the records that wait for their track
// (the list in its order), and whether the schedule came round in the saved
// minute where the pointer cannot tell it (a schedule whose every record
// has that minute, saved between the clock reaching it and the schedule's
// step). A byte (1: it came round, else 0), a u16 count and that many u16
// record numbers. A body without them, as every body written before they
// were kept, has no record waiting and the mark that the pointer tells: a
// run with nothing waiting and the mark so saves the same bytes as before.
void CekaniHDKV(Prenos& p) {
  if (p.Zapisuje() ? CekajiciZaznamyHDKV.empty() && KoloHDKVProbehlo() == KoloHDKVDleUkazatele() : !p.Zbyva())
    return;
  const uint8_t kolo = p.Hodnota(uint8_t(KoloHDKVProbehlo() ? 1 : 0));
  const uint16_t n = p.Hodnota(uint16_t(CekajiciZaznamyHDKV.size()));
  if (kolo > 1 || n > kMaxZaznamuHDKV) p.Odmitni();
  if (p.Chyba()) return;
  std::vector<long> cekajici(n);
  for (uint16_t i = 0; i < n; ++i)
    cekajici[i] = p.Hodnota(uint16_t(p.Zapisuje() ? CekajiciZaznamyHDKV[i] : 0));
  if (p.Cte()) {
    NastavKoloHDKV(kolo == 1);
    CekajiciZaznamyHDKV = cekajici;
  }
}

void Telo(Prenos& p) {
  const uint16_t dne = BehyADen(p);
  if (p.Chyba()) return;
  ZaznamyOblasti(p, dne);
  Vyluka(p);
  SeznamyCest(p);
  CasAGvd(p, dne);
  TabuleAZpravy(p);
  NabytekAPouzite(p);
  CekaniHDKV(p);
}

}  // namespace

std::vector<uint8_t> SestavTeloSituace(PosunyBloku* posuny) {
  std::vector<uint8_t> telo;
  Prenos p(telo, posuny);
  Telo(p);
  if (posuny) (*posuny)[kBlokuSituace + 1] = uint32_t(telo.size());
  return telo;
}

uint16_t KontrolniSoucetSituace(std::span<const uint8_t> telo) {
  uint16_t soucet = 0;
  for (uint8_t b : telo) soucet = uint16_t(soucet + b);
  return uint16_t(soucet + kVerzniCisloZaznamu);
}

namespace {

// The checksum that the trailer states; false when its digits are no number.
bool SoucetZaveru(std::span<const uint8_t> zaver, int32_t& soucet) {
  std::string cislice;
  for (size_t i = 0; i < 16; i += 2) {
    const char c = char(zaver[i]);
    if (c < '0' || c > '9') return false;
    cislice += c;
  }
  while (cislice.size() > 1 && cislice[0] == '0') cislice.erase(0, 1);
  soucet = CtiDlouheCislo(cislice);
  return soucet <= 65535;
}

bool Over(std::span<const uint8_t> soubor, Smer smer) {
  if (soubor.size() < kDelkaZaveruSituace) return false;
  const auto telo = soubor.first(soubor.size() - kDelkaZaveruSituace);
  int32_t uvedeny = 0;
  if (!SoucetZaveru(soubor.subspan(telo.size()), uvedeny) || uvedeny != KontrolniSoucetSituace(telo)) return false;
  Prenos kontrola(Smer::Kontrola, telo);
  Telo(kontrola);
  if (!kontrola.Uplny()) return false;
  if (smer == Smer::Cteni) {
    Prenos cteni(Smer::Cteni, telo);
    Telo(cteni);
  }
  return true;
}

}  // namespace

std::string ZaverSituace(std::span<const uint8_t> telo) {
  const std::string soucet = FormatujCisloSNulami(KontrolniSoucetSituace(telo), 8);
  std::string nahodne;
  for (int i = 0; i < 8; ++i) nahodne += char('0' + NahodneCislo(10));
  std::string zaver;
  for (int i = 0; i < 8; ++i) {
    zaver += soucet[size_t(i)];
    zaver += nahodne[size_t(i)];
  }
  return zaver + "\r\n";
}

bool JeSituaceCitelna(std::span<const uint8_t> soubor) { return Over(soubor, Smer::Kontrola); }

bool PrectiSituaci(std::span<const uint8_t> soubor) { return Over(soubor, Smer::Cteni); }
