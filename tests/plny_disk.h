// A folder on a small file system of its own that a test fills to its last
// block, so that the writes of the code under test fail as they fail on a
// full disk: a tmpfs mounted in a mount namespace private to the test
// process (the programs it starts see it too). A user without the right to
// mount gets it through a user namespace of its own; where neither is
// allowed, the test is skipped with the reason (JeTmpfs() is false).
#pragma once

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>
#include <set>
#include <string>

class PlnyDisk {
 public:
  PlnyDisk() {
    std::random_device rd;
    cesta_ = std::filesystem::temp_directory_path() / ("plnydisk_" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(cesta_);
    // The mount stays in this process's own namespace and goes with it.
    tmpfs_ = (::unshare(CLONE_NEWNS) == 0 || VlastniUzivatel()) &&
             ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
             ::mount("tmpfs", cesta_.c_str(), "tmpfs", 0, "size=16m") == 0;
  }
  ~PlnyDisk() {
    Uvolnit();
    if (tmpfs_) ::umount2(cesta_.c_str(), MNT_DETACH);
    std::error_code ec;
    std::filesystem::remove_all(cesta_, ec);
  }
  PlnyDisk(const PlnyDisk&) = delete;
  PlnyDisk& operator=(const PlnyDisk&) = delete;

  const std::filesystem::path& Cesta() const { return cesta_; }
  bool JeTmpfs() const { return tmpfs_; }

  // No write can grow a file from now on, or only by `volno` bytes more.
  void Zaplnit(size_t volno = 0) {
    if (plny_ || !tmpfs_) return;
    plny_ = true;
    const int fd = ::open((cesta_ / kVypln).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    static char blok[65536];
    // Big blocks first, then single bytes up to the last one that fits.
    for (size_t n : {sizeof blok, size_t(1)})
      while (::write(fd, blok, n) > 0) {
      }
    const off_t velikost = ::lseek(fd, 0, SEEK_END);
    if (volno > 0 && velikost > off_t(volno) && ::ftruncate(fd, velikost - off_t(volno)) != 0) plny_ = true;
    ::close(fd);
  }

  // Room again.
  void Uvolnit() {
    if (!plny_) return;
    plny_ = false;
    std::error_code ec;
    std::filesystem::remove(cesta_ / kVypln, ec);
  }

  // Nothing can be written on the disk any more (as in a read-only folder,
  // whoever the user is); false where that cannot be done.
  bool JenProCteni() {
    return tmpfs_ && ::mount(nullptr, cesta_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }
  // Writable again.
  bool ProZapis() { return tmpfs_ && ::mount(nullptr, cesta_.c_str(), nullptr, MS_REMOUNT, nullptr) == 0; }

  // The names in a folder under the disk (relative to it), but the filler.
  std::set<std::string> Jmena(const std::string& slozka = "") const {
    std::set<std::string> jmena;
    for (const auto& e : std::filesystem::directory_iterator(cesta_ / slozka))
      if (e.path().filename() != kVypln) jmena.insert(e.path().filename().string());
    return jmena;
  }

 private:
  static constexpr const char* kVypln = "vypln.bin";

  // A user namespace in which this user is root, with its own mounts.
  static bool VlastniUzivatel() {
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    const auto zapis = [](const char* soubor, const std::string& text) {
      const int fd = ::open(soubor, O_WRONLY | O_CLOEXEC);
      const bool ok = fd >= 0 && ::write(fd, text.data(), text.size()) == ssize_t(text.size());
      if (fd >= 0) ::close(fd);
      return ok;
    };
    zapis("/proc/self/setgroups", "deny");
    return zapis("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") &&
           zapis("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
  }
  std::filesystem::path cesta_;
  bool tmpfs_ = false;
  bool plny_ = false;
};
