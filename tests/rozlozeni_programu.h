// The program folders as the build lays them out, for the tests that run a
// built program or take files of its folder. A test never runs a program in
// the build's own folder under run/, and never copies from it: that is the
// user's folder, which holds whatever the user's runs left there. It copies
// the build's untouched layout under layout/ instead and runs the built
// program with the copy as its current folder.
#pragma once

#include <filesystem>
#include <string>

namespace rozlozeni {

namespace fs = std::filesystem;

// The folder (dorvik, telvo9, telvo3u, telvo3n) as the build lays it out
// from data/, its sound files included; no program runs in it.
inline fs::path Rozlozeni(const std::string& slozka) { return fs::path(SIM_LAYOUT_DIR) / slozka; }

// The built program, to be run with a copy of its folder as the current
// folder.
inline fs::path Program(const std::string& slozka, const std::string& exe) {
  return fs::path(SIM_BINARY_DIR) / "run" / slozka / exe;
}

// The layout of the folder copied into `cil` (created when missing), over
// files of the same names there.
inline void Rozloz(const std::string& slozka, const fs::path& cil) {
  fs::create_directories(cil);
  fs::copy(Rozlozeni(slozka), cil, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

}  // namespace rozlozeni
