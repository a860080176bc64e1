// The folder a fuzz target works in: made once in the temporary folder,
// named after the target and the process, with the run's data folder in
// it; the target's current folder while it runs, removed when it ends.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

inline void PracujVeSlozce(const std::string& jmeno) {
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
