// What can stand in a file's place and not be read as a file, for the
// tables of the tests of the readers: each form, put where a file was, and
// the reason the open then gives.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files.h"

namespace necitelny {

namespace fs = std::filesystem;

enum class Druh {
  Roura,         // a fifo
  Zarizeni,      // a link to /dev/null
  Slozka,        // a folder
  SmyckaOdkazu,  // a link to itself
  BezPrava,      // a plain file that its user may not read
  Obri,          // a sparse file of 100 GB (it takes no room on the disk)
};

struct Pripad {
  const char* nazev;
  Druh druh;
  std::string proc;  // the reason the open gives
};

// Every form, for a reader whose limit is `nejvetsi` bytes. A file without
// read permission is read all the same by root: that case is left out when
// the tests run as root.
inline std::vector<Pripad> Pripady(int64_t nejvetsi) {
  std::vector<Pripad> p = {
      {"fifo", Druh::Roura, "not a plain file"},
      {"device link", Druh::Zarizeni, "not a plain file"},
      {"folder", Druh::Slozka, std::string("a folder of that name: ") + std::strerror(EISDIR)},
      {"link loop", Druh::SmyckaOdkazu, std::strerror(ELOOP)},
      {"sparse 100 GB", Druh::Obri, plat::TooLargeText(nejvetsi)},
  };
  if (::geteuid() != 0) p.push_back({"no read permission", Druh::BezPrava, std::strerror(EACCES)});
  return p;
}

// Puts the form in the place of `cesta`, whatever stood there; true when it
// could.
inline bool Poloz(const fs::path& cesta, Druh druh) {
  std::error_code e;
  fs::remove_all(cesta, e);
  switch (druh) {
    case Druh::Roura: return ::mkfifo(cesta.c_str(), 0644) == 0;
    case Druh::Zarizeni: fs::create_symlink("/dev/null", cesta, e); break;
    case Druh::Slozka: fs::create_directory(cesta, e); break;
    case Druh::SmyckaOdkazu: fs::create_symlink(cesta.filename(), cesta, e); break;
    case Druh::BezPrava:
      std::ofstream(cesta, std::ios::binary) << "x";
      fs::permissions(cesta, fs::perms::none, e);
      break;
    case Druh::Obri:
      std::ofstream(cesta, std::ios::binary).flush();
      fs::resize_file(cesta, uintmax_t(100) << 30, e);
      break;
  }
  return !e;
}

}  // namespace necitelny
