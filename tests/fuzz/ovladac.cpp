// A small standalone driver for LLVMFuzzerTestOneInput, so that the fuzz
// target runs under g++ and the sanitizers without libFuzzer: it runs every
// seed, then random mutations of them for a bounded time.
//
//   fuzz_topologie [--sekundy N] [--seed S] FILE...
//
// Seeds are read in the plain form of the scrambler tool: a line written
// ">/..." is scrambled before use, stored files pass unchanged. Mutations
// work on the plain form half of the time, so that coordinate lines stay
// well-scrambled. When a run fails (a sanitizer finding or an uncaught
// exception) the input is written to fuzz-nalez.bin in the current folder.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/sifra.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

std::string g_vstup;  // the input being run, written out when the run dies

void UlozNalez() {
  std::ofstream f("fuzz-nalez.bin", std::ios::binary);
  f << g_vstup;
  std::fprintf(stderr, "input written to fuzz-nalez.bin (%zu bytes)\n", g_vstup.size());
}

void Spust(const std::string& vstup) {
  g_vstup = vstup;
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(g_vstup.data()), g_vstup.size());
}

// The generator of the mutations (xorshift), seeded from the command line.
uint64_t g_stav = 88172645463325252ull;
uint64_t Nahoda() {
  g_stav ^= g_stav << 13;
  g_stav ^= g_stav >> 7;
  g_stav ^= g_stav << 17;
  return g_stav;
}
size_t Do(size_t n) { return n == 0 ? 0 : size_t(Nahoda() % n); }

const char* const kZnacky[] = {",",    "/",     "|",  "~",    "#",     "@",  "\n",  "\r\n", ">/",   "0",
                               "1000", "-1",    "65536", "999999999999", "A0", "Z9", "#K", "#K05,", "#K21,", ",,,,",
                               "dp",   "dp999", "@Z", "S5kPL!", "L",   "l",  "T",   "0x7f", "$FF", "K001"};

std::vector<std::string> Radky(const std::string& s) {
  std::vector<std::string> r;
  std::istringstream in(s);
  std::string l;
  while (std::getline(in, l)) r.push_back(l);
  return r;
}

std::string Spoj(const std::vector<std::string>& r) {
  std::string s;
  for (const std::string& l : r) s += l + "\n";
  return s;
}

std::string Mutuj(std::string s, const std::vector<std::string>& korpus) {
  const int kroku = 1 + int(Do(4));
  for (int k = 0; k < kroku; ++k) {
    switch (Do(10)) {
      case 0:  // flip a bit
        if (!s.empty()) s[Do(s.size())] ^= char(1u << Do(8));
        break;
      case 1:  // a random byte
        if (!s.empty()) s[Do(s.size())] = char(Nahoda());
        break;
      case 2:  // insert a token
        s.insert(Do(s.size() + 1), kZnacky[Do(sizeof kZnacky / sizeof *kZnacky)]);
        break;
      case 3: {  // delete a range
        if (s.empty()) break;
        const size_t a = Do(s.size());
        s.erase(a, 1 + Do(std::min<size_t>(64, s.size() - a)));
        break;
      }
      case 4: {  // duplicate or drop a line
        std::vector<std::string> r = Radky(s);
        if (r.empty()) break;
        const size_t i = Do(r.size());
        if (Do(2)) r.insert(r.begin() + long(Do(r.size() + 1)), r[i]);
        else r.erase(r.begin() + long(i));
        s = Spoj(r);
        break;
      }
      case 5: {  // swap two lines
        std::vector<std::string> r = Radky(s);
        if (r.size() < 2) break;
        std::swap(r[Do(r.size())], r[Do(r.size())]);
        s = Spoj(r);
        break;
      }
      case 6: {  // change a number
        const size_t i = s.find_first_of("0123456789", Do(s.size() + 1));
        if (i == std::string::npos) break;
        static const char* const cisla[] = {"0", "1", "255", "256", "65535", "-129", "20", "21", "26", "27", "1001"};
        size_t e = i;
        while (e < s.size() && s[e] >= '0' && s[e] <= '9') ++e;
        s.replace(i, e - i, cisla[Do(sizeof cisla / sizeof *cisla)]);
        break;
      }
      case 7:  // splice with another input, or join it as the layout
        if (!korpus.empty()) {
          const std::string& o = korpus[Do(korpus.size())];
          if (Do(2)) s = s.substr(0, Do(s.size() + 1)) + o.substr(Do(o.size() + 1));
          else s += "\n#####\n" + o;
        }
        break;
      case 8:  // cut the input short
        s.resize(Do(s.size() + 1));
        break;
      default: {  // a long line
        std::vector<std::string> r = Radky(s);
        if (r.empty()) break;
        std::string& l = r[Do(r.size())];
        l += std::string(Do(300), ",1/"[Do(3)]);
        s = Spoj(r);
        break;
      }
    }
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  double sekundy = 10;
  std::vector<std::string> korpus;  // plain forms
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--sekundy" && i + 1 < argc) {
      sekundy = std::atof(argv[++i]);
    } else if (a == "--seed" && i + 1 < argc) {
      g_stav ^= std::strtoull(argv[++i], nullptr, 10) * 0x9E3779B97F4A7C15ull;
      if (g_stav == 0) g_stav = 1;
    } else {
      std::ifstream f(a, std::ios::binary);
      if (!f) {
        std::fprintf(stderr, "cannot read %s\n", a.c_str());
        return 2;
      }
      std::ostringstream o;
      o << f.rdbuf();
      korpus.push_back(RozsifrujText(o.str()));
    }
  }
  if (korpus.empty()) korpus.push_back("");
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_set_death_callback(UlozNalez);
#endif
  std::set_terminate([] {
    if (const std::exception_ptr e = std::current_exception()) {
      try {
        std::rethrow_exception(e);
      } catch (const std::exception& x) {
        std::fprintf(stderr, "uncaught exception: %s\n", x.what());
      } catch (...) {
        std::fprintf(stderr, "uncaught exception\n");
      }
    }
    UlozNalez();
    std::abort();
  });

  const auto start = std::chrono::steady_clock::now();
  uint64_t behu = 0;
  for (const std::string& s : korpus) {
    Spust(ZasifrujText(s));
    ++behu;
  }
  for (;;) {
    const double uplynulo = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (uplynulo >= sekundy) {
      std::printf("%llu runs in %.1f s, no finding\n", static_cast<unsigned long long>(behu), uplynulo);
      return 0;
    }
    const std::string& zaklad = korpus[Do(korpus.size())];
    // Half of the runs mutate the plain form and scramble it afterwards, half
    // mutate the stored form itself.
    Spust(Do(2) ? ZasifrujText(Mutuj(zaklad, korpus)) : Mutuj(ZasifrujText(zaklad), korpus));
    ++behu;
  }
}
