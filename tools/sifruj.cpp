// Writes the scrambled lines of the topology and screen-layout files, so that
// they can be kept and edited as plain text.
//
//   sifruj PLAIN STORED      scrambles PLAIN into the file the program reads
//   sifruj -d STORED PLAIN   turns a stored file back into the plain form
//
// In the plain form a line that the program is to read scrambled is written
// with a leading '>' before its '/', for example
//
//   >/1005,92,272,L,---,AL1,4012,0,5001,4010,1
//
// and is stored as '/' followed by the scrambled rest. Lines are scrambled in
// file order from position 1, as the readers descramble them; a line that is
// already stored scrambled (a '/' line without '>') is copied and moves the
// position on; every other line is copied unchanged. Line ends (CR LF or LF)
// are kept. A file name "-" stands for standard input or output.
#include <cstdio>
#include <string>
#include <vector>

#include "core/sifra.h"

namespace {

bool Nacti(const std::string& jmeno, std::string& out) {
  FILE* f = (jmeno == "-") ? stdin : std::fopen(jmeno.c_str(), "rb");
  if (!f) return false;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  const bool ok = !std::ferror(f);
  if (f != stdin) std::fclose(f);
  return ok;
}

bool Zapis(const std::string& jmeno, const std::string& text) {
  FILE* f = (jmeno == "-") ? stdout : std::fopen(jmeno.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  if (f != stdout)
    ok = (std::fclose(f) == 0) && ok;
  else
    ok = (std::fflush(f) == 0) && ok;
  return ok;
}

int Pouziti() {
  std::fputs(
      "usage: sifruj PLAIN STORED      scramble the lines marked '>/' of PLAIN\n"
      "       sifruj -d STORED PLAIN   write a stored file in the plain form\n"
      "A line to be stored scrambled is written in the plain form as '>' followed\n"
      "by the line itself, which begins with '/'. Use '-' for stdin or stdout.\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> a(argv + 1, argv + argc);
  bool zpet = false;
  if (!a.empty() && a[0] == "-d") {
    zpet = true;
    a.erase(a.begin());
  }
  if (a.size() != 2) return Pouziti();
  std::string text;
  if (!Nacti(a[0], text)) {
    std::fprintf(stderr, "sifruj: cannot read %s\n", a[0].c_str());
    return 1;
  }
  const std::string vysledek = zpet ? RozsifrujText(text) : ZasifrujText(text);
  if (!Zapis(a[1], vysledek)) {
    std::fprintf(stderr, "sifruj: cannot write %s\n", a[1].c_str());
    return 1;
  }
  return 0;
}
