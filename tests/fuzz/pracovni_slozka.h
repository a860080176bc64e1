// The folder a fuzz target works in: made once under the system's temporary
// folder with its DATA__00 subfolder, entered, and removed at exit.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

inline void VstupDoPracovniSlozky(const std::string& jmeno) {
  namespace fs = std::filesystem;
  const fs::path slozka = fs::temp_directory_path() / (jmeno + "_" + std::to_string(::getpid()));
  fs::create_directories(slozka / "DATA__00");
  const fs::path puvodni = fs::current_path();
  fs::current_path(slozka);
  static fs::path uklid[2];
  uklid[0] = puvodni;
  uklid[1] = slozka;
  std::atexit([] {
    std::error_code chyba;
    fs::current_path(uklid[0], chyba);
    fs::remove_all(uklid[1], chyba);
  });
}
