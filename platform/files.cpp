// Files as the system names them, on a case-sensitive host.
#include "platform/files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace plat {

namespace {

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

bool LessNoCase(const std::string& a, const std::string& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const char x = Lower(a[i]), y = Lower(b[i]);
    if (x != y) return (unsigned char)x < (unsigned char)y;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

bool EntryExists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// The names of a folder's entries, without "." and "..". Empty when the
// folder cannot be read.
std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!d) return names;
  while (const dirent* e = ::readdir(d)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    names.emplace_back(e->d_name);
  }
  ::closedir(d);
  return names;
}

std::string Join(const std::string& folder, std::string_view name) {
  std::string out;
  out.reserve(folder.size() + 1 + name.size());
  out.append(folder);
  if (!out.empty() && out.back() != '/') out.push_back('/');
  out.append(name);
  return out;
}

// '*' any run of characters, '?' exactly one; letters match in either case.
bool Matches(std::string_view pat, std::string_view name) {
  size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pat.size() && (pat[p] == '?' || Lower(pat[p]) == Lower(name[n]))) {
      ++p, ++n;
    } else if (p < pat.size() && pat[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pat.size() && pat[p] == '*') ++p;
  return p == pat.size();
}

}  // namespace

std::string HostPath(std::string_view path) {
  std::string s(path);
  std::replace(s.begin(), s.end(), '\\', '/');
  if (s.empty()) return s;

  const bool absolute = s.front() == '/';
  const bool trailing = s.size() > 1 && s.back() == '/';
  std::string out = absolute ? "/" : "";
  bool resolving = true;
  size_t pos = 0;
  while (pos <= s.size()) {
    size_t end = s.find('/', pos);
    if (end == std::string::npos) end = s.size();
    const std::string_view comp(s.data() + pos, end - pos);
    pos = end + 1;
    if (comp.empty()) continue;
    std::string name(comp);
    if (resolving && comp != "." && comp != "..") {
      if (!EntryExists(Join(out, comp))) {
        // The first entry in name order that differs only in case.
        const std::string* best = nullptr;
        const std::vector<std::string> names = Names(out);
        for (const std::string& n : names)
          if (EqualNoCase(n, comp) && (!best || n < *best)) best = &n;
        if (best) {
          name = *best;
        } else {
          resolving = false;  // the rest cannot exist: keep its spelling
        }
      }
    }
    out = Join(out, name);
  }
  if (trailing && !out.empty() && out.back() != '/') out += '/';
  return out;
}

bool Exists(std::string_view path) {
  const std::string p = HostPath(path);
  return !p.empty() && EntryExists(p);
}

bool IsFolder(std::string_view path) {
  const std::string p = HostPath(path);
  struct stat st;
  return !p.empty() && ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool MakeFolder(std::string_view path) {
  const std::string p = HostPath(path);
  if (p.empty()) return false;
  // Parents first, so that a whole chain of new folders is made.
  for (size_t i = 1; i < p.size(); ++i) {
    if (p[i] != '/') continue;
    const std::string parent = p.substr(0, i);
    if (!IsFolder(parent)) ::mkdir(parent.c_str(), 0777);
  }
  if (::mkdir(p.c_str(), 0777) != 0 && errno != EEXIST) return false;
  return IsFolder(p);
}

bool RemoveFile(std::string_view path) {
  const std::string p = HostPath(path);
  struct stat st;
  if (p.empty() || ::lstat(p.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  return ::unlink(p.c_str()) == 0;
}

bool RemoveFolder(std::string_view path) {
  const std::string p = HostPath(path);
  return !p.empty() && ::rmdir(p.c_str()) == 0;
}

bool RenameFile(std::string_view from, std::string_view to) {
  const std::string a = HostPath(from), b = HostPath(to);
  if (a.empty() || b.empty()) return false;
  return ::rename(a.c_str(), b.c_str()) == 0;
}

std::vector<FolderEntry> ListFolder(std::string_view folder, std::string_view pattern) {
  std::vector<FolderEntry> out;
  std::string dir = HostPath(folder);
  if (dir.empty()) dir.push_back('.');
  // "*.*" takes every name, with or without an extension, as the system
  // expects from its listings.
  if (pattern == "*.*") pattern = "*";
  for (const std::string& name : Names(dir)) {
    if (!Matches(pattern, name)) continue;
    struct stat st;
    if (::lstat(Join(dir, name).c_str(), &st) != 0) continue;
    FolderEntry e;
    e.name = name;
    e.folder = S_ISDIR(st.st_mode);  // a link is listed as a file
    e.modified = double(st.st_mtim.tv_sec) + double(st.st_mtim.tv_nsec) / 1e9;
    out.push_back(std::move(e));
  }
  std::sort(out.begin(), out.end(),
            [](const FolderEntry& a, const FolderEntry& b) { return LessNoCase(a.name, b.name); });
  return out;
}

bool ReadWholeFile(std::string_view path, std::vector<uint8_t>& out) {
  File f;
  if (!f.Open(path, File::Mode::Read)) return false;
  const int64_t size = f.Size();
  if (size < 0) return false;
  std::vector<uint8_t> data(static_cast<size_t>(size));
  if (f.ReadSome(data.data(), data.size()) != data.size()) return false;
  out = std::move(data);
  return true;
}

bool WriteWholeFile(std::string_view path, const void* data, size_t size) {
  // Written beside the target and renamed over it, so that a reader never
  // sees half a file and a failed write leaves the old one.
  const std::string target = HostPath(path);
  if (target.empty()) return false;
  const std::string temp = target + ".tmp~";
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return false;
  bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
  ok = std::fclose(f) == 0 && ok;
  if (ok) ok = ::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

File::~File() { Close(); }

File::File(File&& o) noexcept : f_(o.f_), last_(o.last_) { o.f_ = nullptr; }

File& File::operator=(File&& o) noexcept {
  if (this != &o) {
    Close();
    f_ = o.f_;
    last_ = o.last_;
    o.f_ = nullptr;
  }
  return *this;
}

bool File::Open(std::string_view path, Mode mode) {
  Close();
  const std::string p = HostPath(path);
  if (p.empty()) return false;
  // A folder opens with fopen on Linux; the system means files only.
  struct stat st;
  if (::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return false;
  const char* how = "rb";
  switch (mode) {
    case Mode::Read: how = "rb"; break;
    case Mode::Rewrite: how = "wb"; break;
    case Mode::Append: how = "ab"; break;  // creates a missing file
    case Mode::ReadWrite: how = "r+b"; break;  // an existing file only
  }
  f_ = std::fopen(p.c_str(), how);
  last_ = 0;
  return f_ != nullptr;
}

void File::Close() {
  if (f_) std::fclose(f_);
  f_ = nullptr;
  last_ = 0;
}

void File::Switch(int op) {
  if (last_ != 0 && last_ != op) ::fseeko(f_, 0, SEEK_CUR);
  last_ = op;
}

bool File::ReadLine(std::string& line) {
  line.clear();
  if (!f_) return false;
  Switch(1);
  int c = std::fgetc(f_);
  if (c == EOF) return false;
  while (c != EOF && c != '\n') {
    line.push_back(char(c));
    c = std::fgetc(f_);
  }
  if (c == '\n' && !line.empty() && line.back() == '\r') line.pop_back();
  return !std::ferror(f_);
}

bool File::Eof() {
  if (!f_) return true;
  Switch(1);
  const int c = std::fgetc(f_);
  if (c == EOF) return true;
  std::ungetc(c, f_);
  return false;
}

bool File::WriteLine(std::string_view text) {
  return Write(text) && Write("\r\n", 2);
}

bool File::Write(const void* data, size_t size) {
  if (!f_) return false;
  Switch(2);
  return size == 0 || std::fwrite(data, 1, size, f_) == size;
}

bool File::Read(void* data, size_t size) { return ReadSome(data, size) == size; }

size_t File::ReadSome(void* data, size_t size) {
  if (!f_ || size == 0) return 0;
  Switch(1);
  return std::fread(data, 1, size, f_);
}

bool File::Seek(int64_t offset) {
  if (!f_ || offset < 0) return false;
  last_ = 0;
  return ::fseeko(f_, off_t(offset), SEEK_SET) == 0;
}

int64_t File::Size() {
  if (!f_) return -1;
  std::fflush(f_);
  struct stat st;
  if (::fstat(::fileno(f_), &st) != 0) return -1;
  return int64_t(st.st_size);
}

bool File::Flush() { return f_ && std::fflush(f_) == 0; }

}  // namespace plat
