/*
 * Walks a route string, a run of four-digit codes whose first digit is the element kind, and turns
 * it into turnout locks, drawn pieces, track windows and signal state. In a walk the locks of a
 * piece are handled before the piece is drawn, and level crossings are gathered as letters. Those
 * letters, the approach times and the signal beyond the route's end then decide whether the start
 * signal is drawn at once or held. Release walks the same codes, takes the locks back and restores
 * the track names. ZapocteneVazby is shared with the lock counter and must be emptied before each
 * walk.
 */
#include "panel/cesty_na_planu.h"

#include <cstdlib>

#include "core/cisla.h"
#include "core/kody.h"
#include "core/pristup.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "edition/profil.h"
#include "interlocking/cesty.h"
#include "interlocking/prejezdy.h"
#include "interlocking/pruchod.h"
#include "interlocking/staveni.h"
#include "interlocking/stav.h"
#include "movement/okna_koleji.h"
#include "panel/navestidla.h"
#include "panel/okna_vlaku.h"
#include "panel/prvky.h"
#include "panel/stav.h"
#include "panel/tratove_koleje.h"
#include "timetable/hospodarne_prejezdy.h"

namespace {

// Position i (from 0) of a route string: its code.
uint16_t KodNa(std::string_view s, size_t i) { return uint16_t(CtiCislo(s.substr(4 * i, 4))); }

// A level-crossing piece: no turnout link, its crossing number in the second.
int PrejezdDilu(const TKolejovyDil& d) { return (d.Prestavniky[0] == 0 && d.Prestavniky[1] > 0) ? int(d.Prestavniky[1]) : 0; }

// Stores the crossing number as a letter, 1 as 'A' and 2 as 'B'; the readers subtract 64 to get
// the record number back.
void PridejPismeno(std::string& pismena, int prejezd) {
  // Three letters at most; further ones are dropped.
  if (pismena.size() < 3) pismena.push_back(char(64 + prejezd));
}

// The direction is itself the 1-based neighbour slot, 2 or 4, that SousedVeSlotu reads, so no
// other values may be passed on.
int SmerDleOrientace(uint16_t priznaky) { return (priznaky & 0x80) ? 2 : 4; }
int OtocSmer(int d) { return d == 2 ? 4 : 2; }

uint16_t SousedVeSlotu(const TKolejovyDil& d, int slot) { return d.Sousede[slot - 1]; }

// Whether a piece's neighbour is a station track that the route runs onto:
// the route ends in it or runs over its piece. A walk clears and names only
// such a track's window. The two halves of a track cut in two by a route
// signal each name the other half as their piece's neighbour, and a train
// standing on the other half keeps its number on the panel.
bool JeKolejNaCeste(std::string_view s, size_t n, uint16_t vedle) {
  if (DruhKodu(vedle) != 5) return false;
  // A route can name the track in two ways: for track 12 lying on piece 37, either code 5012 or
  // code 4037 counts as a match.
  const uint16_t dil = uint16_t(4000 + DejPrvekKoleje(IndexKodu(vedle)));
  for (size_t j = 0; j < n; ++j)
    if (const uint16_t kod = KodNa(s, j); kod == vedle || kod == dil) return true;
  return false;
}

// Whether the crossing of a letter is closed and done closing.
bool PrejezdyUzavreny(const std::string& pismena, uint16_t dobaNavestidla) {
  for (char p : pismena) {
    const TPrejezd& x = ZaznamNeboNula(Prejezdy, long(uint8_t(p)) - 64);
    if (!(x.Priznaky & 1)) return false;
    // A crossing with bit 2 set holds the signal only while the signal still has approach time
    // left; without bit 1 it holds it regardless. An empty letter string passes.
    if ((x.Priznaky & 2) && dobaNavestidla > 0) return false;
  }
  return true;
}

}  // namespace

// Lighting skips a piece whose colour is no longer 8, so callers must count before they draw.
// Release has no such guard and runs on a piece of whatever colour.
void ZapocitejVetveVyhybek(long dil, int barva) {
  const TKolejovyDil& d = ZaznamNeboNula(KolejoveDily, dil);
  if (barva != 8 && d.Barva != 8) return;
  for (int32_t vazbaDilu : d.Prestavniky) {
    const long t = std::labs(long(vazbaDilu));
    // A zero link ends the list. This also keeps a level-crossing piece out, since its first link
    // is 0 and its second holds a crossing number, not a turnout.
    if (t == 0) return;
    const TPrestavnik& p = ZaznamNeboNula(Prestavniky, t);
    for (int32_t vazba : p.Vazby) {
      const long v = std::labs(long(vazba));
      TVazbaPrestavniku* z = v > 0 ? ZaznamKZapisu(VazbyPrestavniku, v) : nullptr;
      if (!z) continue;
      if (barva == 8) {
        if (z->Zamky > 0) --z->Zamky;
        // A branch counted twice goes from 0 to 1 and then to 0x82; two releases bring it to 0x81
        // and to 0x80, where the bare mark is dropped so that the branch reads as unlocked.
        if (z->Zamky == 0x80) z->Zamky = 0;
      } else {
        ++z->Zamky;
        // Every number is stored three digits wide, which lets the search step by three and never
        // match across two neighbouring numbers.
        const std::string cislo = FormatujCisloSNulami(int32_t(v), 3);
        for (size_t i = 0; i + 3 <= ZapocteneVazby.size(); i += 3)
          if (ZapocteneVazby.compare(i, 3, cislo) == 0) z->Zamky |= 0x80;
        ZapocteneVazby += cislo;
      }
    }
  }
}

void PresmerujKonecCesty(std::string& cesta, int barva) {
  const size_t L = cesta.size();
  if (L < 11) return;
  const size_t p = L - 10;  // 1-based: the kind character of the second-to-last code
  // The string must carry three characters after its last code: with L = 15 the kinds are read at
  // 0-based positions 4 and 8, leaving 12 to 14 as the tail. A route not ending in a piece and a
  // station track is left alone.
  if (cesta[p - 1] != '4' || cesta[p + 3] != '5') return;
  const long b = CtiCislo(cesta.substr(p + 4, 3));
  if (barva == 8) {
    const long v = NajdiKolejPrvku(b);
    // The window is moved using the number still in the string, before that number is replaced. If
    // no track is found, the string keeps its old end.
    PrenesOknoKoleje(b, 0);
    if (v > 0) cesta.replace(p + 4, 3, FormatujCisloSNulami(int32_t(v), 3));
  } else if (barva == 10) {
    // A track without a partner keeps its route end and its window.
    const long partner = ZaznamNeboNula(StanicniKoleje, b).KolejDp;
    if (partner == 0 || !StanicniKoleje.Platny(partner)) return;
    cesta.replace(p + 4, 3, FormatujCisloSNulami(int32_t(partner), 3));
    PrenesOknoKoleje(partner, 1);
  }
}

void RozsvitVlakovouCestu(long a, std::string_view s, uint8_t typ, int barva, int castecne, long slot) {
  if (Profil().edice) return RozsvitVlakovouCestuTelvo(a, s, typ, barva, castecne, slot);
  RozsvitVlakovouCestuDle(a, s, typ, barva, castecne, slot, {false, true});
}

// Works in three stages: the walk over the codes, on release a second pass that redraws track
// names, and last the settling of the start signal. An invalid signal number ends the call before
// anything is changed.
void RozsvitVlakovouCestuDle(long a, std::string_view s, uint8_t typ, int barva, int castecne, long slot,
                             const PravidlaVlakoveCesty& pravidla) {
  THlavniNavestidlo* nav = ZaznamKZapisu(HlavniNavestidla, a);
  if (!nav) return;
  ZruseniCesty = uint8_t(castecne);
  ZapocteneVazby.clear();
  std::string pismena;
  bool muzeZustatOtevren = true;
  // Only a full release cuts the signal's link to its route and resets the approach time of the
  // next signal; a partial one leaves both as they are.
  if (barva == 8 && castecne == 0) {
    nav->OdkazCesty = 0;
    if (THlavniNavestidlo* dalsi = nav->DalsiNavestidlo != 0 ? ZaznamKZapisu(HlavniNavestidla, IndexKodu(nav->DalsiNavestidlo)) : nullptr)
      dalsi->DobaPriblizeni = 0;
  }
  if (barva == 8) nav->DobaPriblizeni = 0;

  // A string shorter than one code has nothing to walk; the signal is still
  // settled below.
  const size_t n = s.size() / 4;
  int d = SmerDleOrientace(nav->Priznaky);
  // The slot is checked here because it later indexes PoziceVCesteV and SeznamCestV; a call
  // without a valid slot still does the rest of its work.
  const bool slotPlatny = slot >= 1 && slot <= kSlotuV;
  for (size_t i = 0; i < n; ++i) {
    const uint16_t kod = KodNa(s, i);
    const long index = IndexKodu(kod);
    bool prestatJit = false;
    bool preskocit = false;
    switch (DruhKodu(kod)) {
      case 3:
        if (i + 1 < n && DruhKodu(KodNa(s, i + 1)) == 6) {
          const long t = IndexKodu(KodNa(s, i + 1));
          if (TTratovaKolej* trat = ZaznamKZapisu(TratoveKoleje, t)) {
            if (barva != 8) {
              // Lighting turns a state of 0x81 into 0x03. Full release gives 0x81 again if the
              // line track is free, otherwise 0x01; a partial release changes neither bit.
              trat->Stav = uint8_t((trat->Stav & ~0x80) | 0x02);
            } else if (castecne == 0) {
              if (JeTratovaKolejVolna(t)) trat->Stav |= 0x80;
              trat->Stav &= uint8_t(~0x02);
            }
            KresliTratovouKolej(t);
          }
        }
        break;
      case 4: {
        TKolejovyDil* dil = ZaznamKZapisu(KolejoveDily, index);
        if (!dil) break;
        const bool obsazen = dil->Barva == 12;
        if (castecne == 1) {
          if (obsazen && i + 2 < n) {
            prestatJit = true;
            break;
          }
          // A second-to-last piece that is not in a train route colour has nothing to release, so
          // only its bits 0x1000 and 0x4000 are cleared. The walk goes on to the last code, which
          // can still free the slot.
          if (i + 2 == n && dil->Barva != 2 && dil->Barva != 10) {
            dil->Priznaky &= 0xAFFF;
            preskocit = true;
            break;
          }
          if (!obsazen) {
            ZapocitejVetveVyhybek(index, barva);
            KresliPrvek(index, barva);
          }
        } else {
          const uint16_t vedle = SousedVeSlotu(*dil, d);
          const bool okno = JeKolejNaCeste(s, n, vedle);
          if (okno && (barva == 10 || barva == 2)) {
            if (typ == 1) SmazOknoVlaku(IndexKodu(vedle));
            if (barva == 10)
              if (TStanicniKolej* k = ZaznamKZapisu(StanicniKoleje, IndexKodu(vedle))) k->CasPrijezdu = 0;
          }
          ZapocitejVetveVyhybek(index, barva);
          // With six codes, pieces at positions 0 to 3 are drawn unconditionally. Those at 4 and 5
          // are drawn only for type 1 and, when occupied, only if the rules allow it.
          if (i + 2 < n || (typ == 1 && (dil->Barva != 12 || pravidla.obsazenyKonec))) KresliPrvek(index, barva);
          if (const int x = PrejezdDilu(*dil)) {
            // One refusal is enough to hold the signal, so once a piece has answered no, the later
            // ones are not asked.
            if (muzeZustatOtevren) muzeZustatOtevren = PrejezdMuzeBytOtevren(index, x);
            PridejPismeno(pismena, x);
          }
          if (okno && barva == 8) {
            SmazOknoVlaku(IndexKodu(vedle));
            KresliPopisKoleje(IndexKodu(vedle));
          }
        }
        // The running direction turns at a reversed piece, after its own
        // neighbour has been read.
        if (dil->Priznaky & 0x40) d = OtocSmer(d);
        break;
      }
      case 5:
        if (castecne == 0 && barva == 8) {
          SmazOknoVlaku(index);
          KresliPopisKoleje(index);
        }
        break;
      case 6:
        if (barva == 8)
          if (TTratovaKolej* t = ZaznamKZapisu(TratoveKoleje, index)) t->VlakCesty = 0;
        break;
      default: break;
    }
    if (prestatJit) break;
    if (preskocit) continue;
    // Reached in the last two elements only if no occupied piece stopped the walk earlier. The
    // slot is then marked "*" unless a movement still has a position in it.
    if (i + 2 >= n && castecne == 1 && slotPlatny && PoziceVCesteV[slot] == 0) SeznamCestV[slot] = "*";
  }

  if (barva == 8) {
    // The names of the station tracks passed along the route are drawn again.
    d = SmerDleOrientace(nav->Priznaky);
    // This pass also serves a partial release, whose walk draws no names itself. The last three
    // elements are left out.
    for (size_t i = 0; i < n; ++i) {
      const uint16_t kod = KodNa(s, i);
      if (DruhKodu(kod) != 4) continue;
      const TKolejovyDil& dil = ZaznamNeboNula(KolejoveDily, IndexKodu(kod));
      if (dil.Priznaky & 0x40) d = OtocSmer(d);
      const uint16_t vedle = SousedVeSlotu(dil, d);
      if (i + 3 < n && JeKolejNaCeste(s, n, vedle)) KresliPopisKoleje(IndexKodu(vedle));
    }
  }

  if (barva == 10 || barva == 2) {
    const TKonecCesty konec = DekodujCestu(1, a, SlotOdkazu(nav->OdkazCesty));
    const int x = pismena.empty() ? 0 : int(uint8_t(pismena[0])) - 64;
    // The economical crossing rule: a train that will stand a while yet
    // keeps its crossing open.
    auto cekatNaPrejezd = [&] { return MaSeUzavritPrejezd(a, konec.Konec, x) == 0; };
    // A route in colour 2 never clears the signal here; at most it gains bit 2, the mark of
    // waiting for the crossing.
    if (barva == 2) {
      if (cekatNaPrejezd()) nav->Priznaky3 |= 2;
    } else {
      bool ok = true;
      if (nav->OdkazCesty > 0) {
        if (!pismena.empty()) ok = PrejezdyUzavreny(pismena, nav->DobaPriblizeni) && muzeZustatOtevren;
        // Bit 4 overrides the wait. Without it the waiting mark is set, but the signal is held
        // only if the route really has a crossing.
        if (cekatNaPrejezd() && !(nav->Priznaky3 & 4)) {
          nav->Priznaky3 |= 2;
          if (!pismena.empty()) ok = false;
        }
        if (konec.Za > 0) {
          const uint16_t q = NajdiSouseda2(konec.Za);
          const THlavniNavestidlo& b = ZaznamNeboNula(HlavniNavestidla, IndexKodu(konec.Za));
          if (pismena.empty() && DruhKodu(q) == 4 && b.Barva == 10 && b.DobaPriblizeni > 0) {
            const uint16_t t = DobaPriblizeni(IndexKodu(q), 'V');
            // On a route without crossings the signal waits along with a cleared signal beyond its
            // end: with 40 left there and t = 15, this one is held and given 15. From t = 100 up
            // it is not held.
            if (b.DobaPriblizeni > t && t < 100) {
              ok = false;
              nav->DobaPriblizeni = t;
            }
          }
        }
      }
      // A held signal keeps its present aspect although the route is already drawn and locked.
      // Bits 2 and 4 are dropped only once the signal clears.
      if (ok) {
        KresliNavestidlo(a, 10);
        if (typ == 11) nav->Priznaky3 |= 0x10;
        nav->Priznaky3 &= uint16_t(~(2 | 4));
        VjezdDoCestyV(a);
      }
    }
  } else {
    KresliNavestidlo(a, barva);
    nav->Priznaky3 &= uint16_t(~1);
  }
  if (barva != 8) {
    ObnovKonecCestyHl(a, 1);
  } else {
    if (pravidla.znackaPrivolani) nav->Priznaky3 &= uint16_t(~0x10);
    nav->KonecCesty = 0;
    // The signal's own code is put before the route, so signal 7 with route "40375012" is passed
    // as "100740375012".
    ZapisKonecCesty("1" + FormatujCisloSNulami(int32_t(a), 3) + std::string(s), 0);
  }
}

// Exactly one of the two signal records is used: the main one for 'H', the shunting one for any
// other letter. Unlike train routes there is no partial release, so colour 8 clears the route
// link, approach time and route end at once.
void RozsvitPosunovouCestu(long a, char druh, std::string_view s, int barva) {
  const bool hlavni = druh == 'H';
  THlavniNavestidlo* hl = hlavni ? ZaznamKZapisu(HlavniNavestidla, a) : nullptr;
  TSeradovaciNavestidlo* se = hlavni ? nullptr : ZaznamKZapisu(SeradovaciNavestidla, a);
  if (!hl && !se) return;
  ZapocteneVazby.clear();
  if (barva == 8) {
    if (hl) hl->OdkazCesty = 0, hl->DobaPriblizeni = 0, hl->KonecCesty = 0;
    if (se) se->OdkazCesty = 0, se->DobaPriblizeni = 0, se->KonecCesty = 0;
  }
  const size_t n = s.size() / 4;
  std::string pismena;
  const uint16_t priznaky = hl ? hl->Priznaky : se->Priznaky;
  int d = SmerDleOrientace(priznaky);
  for (size_t i = 0; i < n; ++i) {
    const uint16_t kod = KodNa(s, i);
    if (DruhKodu(kod) != 4) continue;
    const long index = IndexKodu(kod);
    TKolejovyDil* dil = ZaznamKZapisu(KolejoveDily, index);
    if (!dil) continue;
    if (dil->Priznaky & 0x40) d = OtocSmer(d);
    if (i + 2 == n) {
      const uint8_t st = dil->Barva;
      ZapocitejVetveVyhybek(index, barva);
      if (st != 12) {
        const uint16_t vedle = KodNa(s, i + 1);
        const uint16_t w = dil->Priznaky;
        // Decided once, before drawing, so that the window cleared ahead of the piece and the name
        // redrawn after it on release concern the same track.
        const bool okno = DruhKodu(vedle) == 5 && !(w & 0x1000);
        if (okno) SmazOknoVlaku(IndexKodu(vedle));
        KresliPrvek(index, barva);
        if (okno && barva == 8) KresliPopisKoleje(IndexKodu(vedle));
      } else if (barva != 8) {
        // An occupied end piece keeps its colour, and the route is noted in a flag bit instead. On
        // release, flags 0x3000 become 0x2000 and a second release clears that too.
        NastavBityPrvku(index, (dil->PriznakyDilu & 0x20) ? 0x1000 : 0x2000);
      } else if ((dil->Priznaky & 0x3000) == 0x3000) {
        dil->Priznaky &= uint16_t(~0x1000);
      } else {
        dil->Priznaky &= uint16_t(~0x2000);
      }
    } else {
      const uint16_t vedle = SousedVeSlotu(*dil, d);
      if (barva == 15 && i + 3 < n && JeKolejNaCeste(s, n, vedle)) SmazOknoVlaku(IndexKodu(vedle));
      ZapocitejVetveVyhybek(index, barva);
      KresliPrvek(index, barva);
    }
    if (const int x = PrejezdDilu(*dil)) PridejPismeno(pismena, x);
  }
  if (barva == 8 && n >= 2) {
    d = SmerDleOrientace(priznaky);
    for (size_t i = 0; i + 1 < n; ++i) {
      const uint16_t kod = KodNa(s, i);
      if (DruhKodu(kod) != 4) continue;
      const TKolejovyDil& dil = ZaznamNeboNula(KolejoveDily, IndexKodu(kod));
      if (dil.Priznaky & 0x40) d = OtocSmer(d);
      const uint16_t vedle = SousedVeSlotu(dil, d);
      if (i + 3 < n && JeKolejNaCeste(s, n, vedle)) KresliPopisKoleje(IndexKodu(vedle));
    }
  }
  if (barva != 15) {
    if (hl) KresliNavestidlo(a, barva);
    else KresliSeradovaciNavestidlo(a, barva);
    return;
  }
  bool ok = true;
  const int32_t odkaz = hl ? hl->OdkazCesty : se->OdkazCesty;
  // A reference, so that the waiting time assigned further down lands in whichever signal record
  // is in use.
  uint16_t& doba = hl ? hl->DobaPriblizeni : se->DobaPriblizeni;
  if (odkaz > 0 && !pismena.empty()) {
    for (char p : pismena) {
      const TPrejezd& x = ZaznamNeboNula(Prejezdy, long(uint8_t(p)) - 64);
      // Stricter than for train routes: any approach time left holds the signal, whatever bit 2 of
      // the crossing says.
      if (!(x.Priznaky & 1) || doba > 0) ok = false;
    }
  }
  if (pismena.empty()) {
    const TKonecCesty konec = DekodujCestu(hlavni ? 2 : 3, a, SlotOdkazu(odkaz));
    if (konec.Za > 0) {
      const uint16_t q = NajdiSouseda2(konec.Za);
      const uint16_t r = NajdiSouseda1(konec.Za);
      std::string popisek;
      if (DruhKodu(r) == 5) popisek = ZaznamNeboNula(StanicniKoleje, IndexKodu(r)).Popisek.str();
      if (DruhKodu(r) == 7) popisek = ZaznamNeboNula(OknaVlaku, IndexKodu(r)).Popisek.str();
      const long b = IndexKodu(konec.Za);
      // Without a label of at least seven characters t is 0, so any time left at the signal beyond
      // holds this one. With 20 left there and t = 12, this signal waits and gets 12.
      const uint16_t t = popisek.size() >= 7 ? DobaPriblizeni(IndexKodu(q), druh) : 0;
      if (DruhKodu(q) == 4 && ZaznamNeboNula(KolejoveDily, IndexKodu(q)).Barva == 15) {
        bool cekat = false;
        if (DruhKodu(konec.Za) == 1) {
          const THlavniNavestidlo& e = ZaznamNeboNula(HlavniNavestidla, b);
          cekat = e.Navest.Znak(2) == 'P' && e.DobaPriblizeni > 0 && e.DobaPriblizeni > t;
        } else if (DruhKodu(konec.Za) == 2) {
          const TSeradovaciNavestidlo& e = ZaznamNeboNula(SeradovaciNavestidla, b);
          cekat = e.Stav == 'P' && e.DobaPriblizeni > 0 && e.DobaPriblizeni > t;
        }
        if (cekat) {
          ok = false;
          doba = t;
        }
      }
    }
  }
  // A held signal leaves here with its route drawn but its route end not refreshed, whereas the
  // train version refreshes it even when held.
  if (!ok) return;
  if (hl) {
    KresliNavestidlo(a, 15);
    VjezdDoCestyH(a);
    ObnovKonecCestyHl(a, 1);
  } else {
    KresliSeradovaciNavestidlo(a, 15);
    VjezdDoCestyP(a);
    ObnovKonecCestySe(a, 1);
  }
}
