// A fresh temporary folder that is the current folder for the life of the
// object (the program folder of the code under test); the previous current
// folder comes back and the folder is removed at the end.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

class DocasnyAdresar {
 public:
  DocasnyAdresar() : puvodni_(std::filesystem::current_path()) {
    std::random_device rd;
    cesta_ = std::filesystem::temp_directory_path() / ("simtest_" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(cesta_);
    std::filesystem::current_path(cesta_);
  }
  ~DocasnyAdresar() {
    std::error_code ec;
    std::filesystem::current_path(puvodni_, ec);
    std::filesystem::remove_all(cesta_, ec);
  }
  DocasnyAdresar(const DocasnyAdresar&) = delete;
  DocasnyAdresar& operator=(const DocasnyAdresar&) = delete;

  // Writes a file relative to the folder, creating its parent folders.
  void Zapis(const std::string& relativni, const std::string& obsah = "x") const {
    const auto p = cesta_ / relativni;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << obsah;
  }
  const std::filesystem::path& Cesta() const { return cesta_; }

 private:
  std::filesystem::path puvodni_;
  std::filesystem::path cesta_;
};
