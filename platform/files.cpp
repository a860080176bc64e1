// Files as the system names them, on a case-sensitive host.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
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

bool IsPlainFile(std::string_view path) {
  const std::string p = HostPath(path);
  struct stat st;
  return !p.empty() && ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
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
  // A pattern ending in ".*" also takes the names without an extension that
  // match the part before it ("*.*" takes every name; "Sim09*.*" a folder
  // "Sim09a"), as the system expects from its listings.
  const bool bezPripony = pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*";
  const std::string_view zaklad = bezPripony ? pattern.substr(0, pattern.size() - 2) : pattern;
  for (const std::string& name : Names(dir)) {
    const bool tecka = name.find('.') != std::string::npos;
    if (!Matches(pattern, name) && !(bezPripony && !tecka && Matches(zaklad, name))) continue;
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

namespace {

// The plain file of that name opened for reading (a link to one is
// followed), or -1 with the system's text. Opened without waiting, as the
// open of a pipe would wait for a writer; what is judged is what the open
// found, so nothing can take the name's place in between.
int OpenPlainFile(const std::string& host, int64_t largest, std::string& error) {
  const int fd = ::open(host.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = std::strerror(errno);
    return -1;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    error = S_ISDIR(st.st_mode) ? std::string("a folder of that name: ") + std::strerror(EISDIR)
                                : std::string("not a plain file");
    ::close(fd);
    return -1;
  }
  if (int64_t(st.st_size) > largest) {
    error = TooLargeText(largest);
    ::close(fd);
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

}  // namespace

std::string TooLargeText(int64_t largest) {
  constexpr int64_t kMB = int64_t(1) << 20;
  return "too large for its kind: more than " +
         (largest % kMB == 0 ? std::to_string(largest / kMB) + " MB" : std::to_string(largest) + " bytes");
}

int OpenForReading(std::string_view path, std::string* error, int64_t largest) {
  const std::string p = HostPath(path);
  std::string why = "no file name";
  const int fd = p.empty() ? -1 : OpenPlainFile(p, largest, why);
  if (fd < 0 && error) *error = why;
  return fd;
}

bool ReadWholeFile(std::string_view path, std::vector<uint8_t>& out, int64_t largest, std::string* error) {
  const auto fail = [error](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  File f;
  if (!f.Open(path, File::Mode::Read, largest)) return fail(f.ErrorText());
  const int64_t size = f.Size();
  if (size < 0) return fail(std::strerror(errno));
  // The size was judged when the file was opened; one that grows since is
  // read no further than the limit.
  if (size > largest) return fail(TooLargeText(largest));
  std::vector<uint8_t> data(static_cast<size_t>(size));
  if (f.ReadSome(data.data(), data.size()) != data.size()) return fail("cut short while it was read");
  out = std::move(data);
  return true;
}

namespace {

void (*g_beforeReplace)(const std::string&) = nullptr;

// Writes the whole buffer, however the system splits it.
bool WriteAll(int fd, const uint8_t* p, size_t n) {
  while (n > 0) {
    const ssize_t w = ::write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (w == 0) {
      errno = EIO;
      return false;
    }
    p += w;
    n -= size_t(w);
  }
  return true;
}

// The permissions a replaced file keeps, or those a new file gets (also in
// place of a link, whose target is never looked at).
mode_t ModeFor(const std::string& target) {
  struct stat st;
  if (::lstat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The name a WriteWholeFile gives its temporary file: "~", the target's
// name, "." and the six letters or digits that mkstemp puts in.
constexpr size_t kTempSuffix = 6;

// The target's name within a name of that shape; empty for any other name.
std::string_view TempTarget(std::string_view name) {
  if (name.size() < 3 + kTempSuffix || name.front() != '~' || name[name.size() - kTempSuffix - 1] != '.') return {};
  for (const char c : name.substr(name.size() - kTempSuffix))
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return {};
  return name.substr(1, name.size() - kTempSuffix - 2);
}

}  // namespace

int RemoveWriteLeftovers(std::string_view folder, const std::vector<std::string>& targets) {
  const std::string dir = HostPath(folder);
  int removed = 0;
  for (const std::string& name : Names(dir)) {
    const std::string_view target = TempTarget(name);
    if (target.empty() ||
        std::none_of(targets.begin(), targets.end(), [&](const std::string& t) { return Matches(t, target); }))
      continue;
    const std::string path = Join(dir, name);
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (::unlink(path.c_str()) == 0) ++removed;
  }
  return removed;
}

bool WriteWholeFile(std::string_view path, const void* data, size_t size, std::string* error) {
  // The reason: the system's text, after the step that failed unless it is
  // the writing itself.
  const auto fail = [error](const char* what, int code) {
    if (error) *error = (*what ? std::string(what) + ": " : std::string()) + std::strerror(code);
    return false;
  };
  const std::string target = HostPath(path);
  if (target.empty() || target.back() == '/') return fail("no file name", ENOENT);
  // A folder is refused; a link in the file's place is replaced by the new
  // file, never written through (the rename replaces the link itself, and
  // the temporary file is created new, never opened through a link).
  struct stat st;
  if (::lstat(target.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return fail("a folder of that name", EISDIR);
  const size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);

  // A name of its own for every write, so that two writers never share one.
  std::string temp = folder + "~" + name + "." + std::string(kTempSuffix, 'X');
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return fail("cannot create a temporary file", errno);
  ::fchmod(fd, ModeFor(target));

  int code = 0;
  const char* what = nullptr;
  if (!WriteAll(fd, static_cast<const uint8_t*>(data), size)) {
    code = errno, what = "";
  } else if (::fsync(fd) != 0) {
    code = errno, what = "";
  }
  if (::close(fd) != 0 && !what) code = errno, what = "";
  if (!what && g_beforeReplace) g_beforeReplace(temp);
  if (!what && ::rename(temp.c_str(), target.c_str()) != 0) code = errno, what = "cannot replace";
  if (what) {
    ::unlink(temp.c_str());
    return fail(what, code);
  }
  // The new name itself reaches the disk with its folder.
  const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

void SetBeforeReplaceHook(void (*hook)(const std::string& temp)) { g_beforeReplace = hook; }

File::~File() { Close(); }

File::File(File&& o) noexcept : f_(o.f_), last_(o.last_), error_(std::move(o.error_)) { o.f_ = nullptr; }

File& File::operator=(File&& o) noexcept {
  if (this != &o) {
    Close();
    f_ = o.f_;
    last_ = o.last_;
    error_ = std::move(o.error_);
    o.f_ = nullptr;
  }
  return *this;
}

bool File::Open(std::string_view path, Mode mode, int64_t largest) {
  Close();
  last_ = 0;
  error_.clear();
  const std::string p = HostPath(path);
  if (p.empty()) {
    error_ = "no file name";
    return false;
  }
  if (mode == Mode::Read) {
    // The system reads files only: a folder, a pipe or a device of that
    // name is refused as a file that cannot be read is.
    const int fd = OpenPlainFile(p, largest, error_);
    if (fd < 0) return false;
    f_ = ::fdopen(fd, "rb");
    if (!f_) {
      error_ = std::strerror(errno);
      ::close(fd);
    }
    return f_ != nullptr;
  }

  // A file opened for writing is the plain file of that name or a new one:
  // a link in its place is never followed (it could lead out of the program
  // folder) and is refused like a folder, a pipe or a device. The file is
  // emptied only once it is known to be a plain file.
  int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  const char* how = "r+b";
  switch (mode) {
    case Mode::Rewrite: flags |= O_WRONLY | O_CREAT, how = "wb"; break;
    case Mode::Append: flags |= O_WRONLY | O_CREAT | O_APPEND, how = "ab"; break;
    default: flags |= O_RDWR; break;  // an existing file only
  }
  const int fd = ::open(p.c_str(), flags, 0666);
  if (fd < 0) {
    const int code = errno;
    struct stat st;
    if (::lstat(p.c_str(), &st) != 0)
      error_ = std::strerror(code);
    else if (S_ISLNK(st.st_mode))
      error_ = "a link of that name, never followed";
    else if (S_ISDIR(st.st_mode))
      error_ = std::string("a folder of that name: ") + std::strerror(EISDIR);
    else if (!S_ISREG(st.st_mode))
      error_ = "not a plain file";  // a pipe without a reader
    else
      error_ = std::strerror(code);
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    error_ = S_ISDIR(st.st_mode) ? std::string("a folder of that name: ") + std::strerror(EISDIR)
                                 : std::string("not a plain file");
    ::close(fd);
    return false;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  if (mode == Mode::Rewrite && ::ftruncate(fd, 0) != 0) {
    error_ = std::strerror(errno);
    ::close(fd);
    return false;
  }
  f_ = ::fdopen(fd, how);
  if (!f_) {
    error_ = std::strerror(errno);
    ::close(fd);
  }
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
  return size == 0 || std::fwrite(data, 1, size, f_) == size || Failed();
}

bool File::Failed() {
  error_ = std::strerror(errno);
  return false;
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

bool File::Flush() { return f_ && (std::fflush(f_) == 0 || Failed()); }

}  // namespace plat
