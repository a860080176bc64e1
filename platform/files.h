// Files as the system names them.
//
// The system writes paths with '\' and spells the same file in different
// cases, so a path is resolved component by component, each name matched
// case-insensitively within its folder. A component that does not exist keeps
// the spelling it was given (that is the name a new file gets). Paths are
// relative to the current folder, which is the program folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The size limit of a reader that takes a file of any size.
inline constexpr int64_t kAnySize = std::numeric_limits<int64_t>::max();

// The host path of a system path: '/' separators, existing names in their
// real case.
std::string HostPath(std::string_view path);

bool Exists(std::string_view path);  // a file or a folder
bool IsFolder(std::string_view path);
// A plain file, or a link that leads to one (not a folder, a pipe, a device,
// a dangling link or a loop of links).
bool IsPlainFile(std::string_view path);
bool MakeFolder(std::string_view path);  // true when it exists afterwards
bool RemoveFile(std::string_view path);
bool RemoveFolder(std::string_view path);  // an empty folder
// Replaces `to` atomically when it exists.
bool RenameFile(std::string_view from, std::string_view to);

struct FolderEntry {
  std::string name;      // as stored
  bool folder = false;
  double modified = 0;   // seconds since the epoch, with fractions
};
// Entries of a folder whose names match a pattern of '*' and '?' (case
// insensitive; a pattern ending in ".*" also takes names without an
// extension, so "*.*" takes every name), in name order regardless of case;
// "." and ".." are never listed and links are never followed (a link is
// listed as a file, with its own time).
std::vector<FolderEntry> ListFolder(std::string_view folder, std::string_view pattern);

// Opens a file for reading: a descriptor of the plain file of that name (a
// link to one is followed), or -1 with the system's text in *error. A
// folder, a pipe or a device is refused at once, never waited on; so is a
// file of more than `largest` bytes, as a reader that knows its kind knows
// that nothing that large is a file of it ("too large ..."). File's Read
// mode and ReadWholeFile open through here, and so does every reader of a
// file that the host's libraries take as a descriptor.
int OpenForReading(std::string_view path, std::string* error = nullptr, int64_t largest = kAnySize);
// The whole content of a file opened as OpenForReading opens it; on a
// failure `out` is left as it was and the reason is in *error.
bool ReadWholeFile(std::string_view path, std::vector<uint8_t>& out, int64_t largest, std::string* error = nullptr);
// The reason OpenForReading gives for a file of more than `largest` bytes.
std::string TooLargeText(int64_t largest);
// Replaces a file whole or not at all. The data go into a new temporary file
// beside the target ("~" + its name + "." + six characters), every write
// checked, flushed to the disk and closed; only then is it renamed over the
// target, which keeps its permissions. A link in the target's place is
// replaced by the new file, never written through; a folder there is
// refused. On any failure the old file stays as it was, the temporary file is removed and false comes back with the reason
// in *error ("No space left on device"). Files that the system rewrites as a
// whole are written through here (core/zapis_souboru.h adds the report).
bool WriteWholeFile(std::string_view path, const void* data, size_t size, std::string* error = nullptr);
// Removes what a WriteWholeFile cut off for good (its process killed) left
// in a folder: plain files named as its temporary files are, for a target
// whose name matches one of `targets` (patterns of '*' and '?', any case, as
// ListFolder takes them). Only the caller knows which names it writes, so a
// user's file of the same shape ("~notes.backup") stays; so does a link or
// a folder of such a name. A folder that is a link is read where it leads,
// as the writes go there too. The number of files removed.
int RemoveWriteLeftovers(std::string_view folder, const std::vector<std::string>& targets);
// For tests: called with the temporary file's host path once it is written
// and closed, just before the rename (a test stops its process there).
// nullptr removes it.
void SetBeforeReplaceHook(void (*hook)(const std::string& temp));

// A file handle in the manner of the system's file I/O: every operation
// reports whether it succeeded, nothing throws.
class File {
 public:
  // Read and ReadWrite open an existing file; Rewrite creates or empties
  // it; Append creates it when missing. Every mode opens only a plain file,
  // never a folder, a pipe or a device, and never waits for one. The modes
  // that write open only a plain file of the folder: a link in its place is
  // never followed and is refused like a folder (reading follows links).
  enum class Mode { Read, Rewrite, Append, ReadWrite };

  File() = default;
  ~File();
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  File(File&& o) noexcept;
  File& operator=(File&& o) noexcept;

  bool Open(std::string_view path, Mode mode, int64_t largest = kAnySize);
  bool IsOpen() const { return f_ != nullptr; }
  void Close();

  // A text line without its line end (LF, or CR LF: one CR before the LF
  // goes). False at the end of the file or on an error.
  bool ReadLine(std::string& line);
  bool Eof();
  // Writes the text and CR LF.
  bool WriteLine(std::string_view text);
  bool Write(const void* data, size_t size);
  bool Write(std::string_view text) { return Write(text.data(), text.size()); }
  // Reads exactly size bytes.
  bool Read(void* data, size_t size);
  // Reads up to size bytes; returns how many were read.
  size_t ReadSome(void* data, size_t size);
  bool Seek(int64_t offset);
  int64_t Size();
  bool Flush();
  // The system's text for the failed open or the last failed write or
  // flush ("No space left on device", "a link of that name, never
  // followed"); empty while none failed.
  const std::string& ErrorText() const { return error_; }

 private:
  // Reading after writing (and back) needs a seek in between on the host.
  void Switch(int op);
  std::FILE* f_ = nullptr;
  int last_ = 0;  // 0 none, 1 read, 2 write
  std::string error_;
  bool Failed();  // keeps the reason of a failed write; false
};

}  // namespace plat
