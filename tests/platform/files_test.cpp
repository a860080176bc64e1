// Files as the system names them: '\' and any case, listings, renames and
// line-oriented I/O that reports every failure.
#include "platform/files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include <set>
#include <string>
#include <vector>

#include "tests/necitelny_soubor.h"
#include "tests/plny_disk.h"

namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() /
           ("files_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root / "Data__00" / "ZAZN_00");
  }
  void TearDown() override { fs::remove_all(root); }

  void Put(const fs::path& p, const std::string& bytes) {
    std::ofstream f(p, std::ios::binary);
    f << bytes;
  }
  std::string Get(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }
  // The system's spelling of a path under the test folder.
  std::string Sys(const std::string& rel) { return root.string() + "\\" + rel; }

  fs::path root;
};

TEST_F(FilesTest, NamesResolveCaseInsensitivelyAndMissingOnesKeepTheirSpelling) {
  Put(root / "Data__00" / "TOPO00.DAT", "x");
  const std::string r = root.string();
  EXPECT_EQ(plat::HostPath(Sys("DATA__00\\topo00.dat")), r + "/Data__00/TOPO00.DAT");
  EXPECT_EQ(plat::HostPath(Sys("data__00\\zazn_00\\ZAZ_00A.109")), r + "/Data__00/ZAZN_00/ZAZ_00A.109");
  EXPECT_EQ(plat::HostPath(Sys("Nowhere\\Sub\\File.txt")), r + "/Nowhere/Sub/File.txt");
  EXPECT_EQ(plat::HostPath(Sys("DATA__00\\")), r + "/Data__00/");
  EXPECT_EQ(plat::HostPath(Sys("data__00\\.\\..\\DATA__00\\\\TOPO00.dat")), r + "/Data__00/./../Data__00/TOPO00.DAT");
  EXPECT_EQ(plat::HostPath(""), "");

  EXPECT_TRUE(plat::Exists(Sys("data__00\\Topo00.Dat")));
  EXPECT_TRUE(plat::Exists(Sys("DATA__00")));
  EXPECT_TRUE(plat::IsFolder(Sys("DATA__00\\Zazn_00")));
  EXPECT_FALSE(plat::IsFolder(Sys("DATA__00\\TOPO00.DAT")));
  EXPECT_FALSE(plat::Exists(Sys("DATA__01")));

  // An exact name is preferred; among others the first in name order.
  Put(root / "Data__00" / "topo00.dat", "y");
  EXPECT_EQ(plat::HostPath(Sys("Data__00\\topo00.dat")), r + "/Data__00/topo00.dat");
  EXPECT_EQ(plat::HostPath(Sys("Data__00\\Topo00.dat")), r + "/Data__00/TOPO00.DAT");
}

// Only a plain file, or a link that leads to one, is a plain file; the name
// is matched in any case as everywhere.
TEST_F(FilesTest, PlainFileIsAFileOrALinkToOne) {
  Put(root / "Data__00" / "ZAZ_00A.109", "x");
  fs::create_symlink(root / "Data__00" / "ZAZ_00A.109", root / "Data__00" / "odkaz");
  ASSERT_EQ(::mkfifo((root / "Data__00" / "roura").c_str(), 0644), 0);
  fs::create_symlink("/dev/null", root / "Data__00" / "zarizeni");
  fs::create_symlink(root / "Data__00" / "nikde", root / "Data__00" / "nikam");
  fs::create_symlink("smycka", root / "Data__00" / "smycka");
  for (const char* ano : {"DATA__00\\zaz_00a.109", "DATA__00\\ODKAZ"}) EXPECT_TRUE(plat::IsPlainFile(Sys(ano))) << ano;
  for (const char* ne : {"DATA__00\\ZAZN_00", "DATA__00\\roura", "DATA__00\\zarizeni", "DATA__00\\nikam",
                         "DATA__00\\smycka", "DATA__00\\chybi", ""})
    EXPECT_FALSE(plat::IsPlainFile(*ne ? Sys(ne) : ne)) << ne;
}

TEST_F(FilesTest, FoldersAreMadeWithTheirParentsAndRemovedOnlyWhenEmpty) {
  EXPECT_TRUE(plat::MakeFolder(Sys("DATA__00\\Archiv_obrazu_00\\2026")));
  EXPECT_TRUE(fs::is_directory(root / "Data__00" / "Archiv_obrazu_00" / "2026"));
  EXPECT_TRUE(plat::MakeFolder(Sys("data__00")));  // already there
  Put(root / "plain", "");
  EXPECT_FALSE(plat::MakeFolder(Sys("plain")));
  EXPECT_FALSE(plat::RemoveFolder(Sys("DATA__00\\ARCHIV_OBRAZU_00")));
  EXPECT_TRUE(plat::RemoveFolder(Sys("DATA__00\\ARCHIV_OBRAZU_00\\2026")));
  EXPECT_FALSE(plat::RemoveFile(Sys("DATA__00")));
  EXPECT_TRUE(plat::RemoveFile(Sys("PLAIN")));
  EXPECT_FALSE(plat::RemoveFile(Sys("PLAIN")));
}

TEST_F(FilesTest, ListingMatchesThePatternWithTimesAndNeverFollowsLinks) {
  const fs::path d = root / "Data__00";
  Put(d / "denik.txt", "");
  Put(d / "DENIK_0101.TXT", "");
  Put(d / "deniky.dat", "");
  Put(d / "zv1.wav", "");
  fs::create_directory(d / "denik_old.txt");
  fs::create_directory_symlink(root / "Data__00" / "ZAZN_00", d / "denik_link.txt");
  const auto when = fs::file_time_type::clock::now() - std::chrono::hours(24 * 40) + std::chrono::milliseconds(250);
  fs::last_write_time(d / "DENIK_0101.TXT", when);

  const auto list = plat::ListFolder(Sys("DATA__00"), "DENIK*.txt");
  std::vector<std::string> names;
  for (const auto& e : list) names.push_back(e.name + (e.folder ? "/" : ""));
  EXPECT_EQ(names, (std::vector<std::string>{"denik.txt", "DENIK_0101.TXT", "denik_link.txt", "denik_old.txt/"}));

  const double expected = std::chrono::duration<double>(
                              std::chrono::file_clock::to_sys(when).time_since_epoch())
                              .count();
  EXPECT_NEAR(list[1].modified, expected, 0.001);
  EXPECT_LT(list[1].modified, list[0].modified);

  EXPECT_EQ(plat::ListFolder(Sys("DATA__00"), "zv?.WAV").size(), 1u);
  EXPECT_EQ(plat::ListFolder(Sys("DATA__00"), "*.*").size(), 7u);  // never "." or ".."
  EXPECT_TRUE(plat::ListFolder(Sys("NOWHERE"), "*").empty());
}

// A pattern ending in ".*" takes the names without an extension too.
TEST_F(FilesTest, PatternWithAnyExtensionTakesNamesWithoutOne) {
  const fs::path d = root / "ZAZN";
  fs::create_directories(d);
  for (const char* n : {"Sim09", "Sim09a", "Sim09b.342", "Sim3U", "ZAZ_09_1.342", "ZAZ_09A.342", "spln", "splng09.txt"})
    Put(d / n, "");
  const auto jmena = [&](const char* maska) {
    std::vector<std::string> v;
    for (const auto& e : plat::ListFolder(Sys("ZAZN"), maska)) v.push_back(e.name);
    return v;
  };
  EXPECT_EQ(jmena("Sim09*.*"), (std::vector<std::string>{"Sim09", "Sim09a", "Sim09b.342"}));
  EXPECT_EQ(jmena("ZAZ_??_*.*"), (std::vector<std::string>{"ZAZ_09_1.342"}));
  EXPECT_EQ(jmena("spln*.*"), (std::vector<std::string>{"spln", "splng09.txt"}));
  EXPECT_EQ(jmena("*.342").size(), 3u);
}

TEST_F(FilesTest, RenameReplacesTheTargetWholeAndWholeFilesRoundTrip) {
  Put(root / "Data__00" / "Nast00.txt", "old");
  ASSERT_TRUE(plat::WriteWholeFile(Sys("DATA__00\\nast00.new"), "new\r\n", 5));
  ASSERT_TRUE(plat::RenameFile(Sys("DATA__00\\NAST00.NEW"), Sys("DATA__00\\NAST00.TXT")));
  EXPECT_EQ(Get(root / "Data__00" / "Nast00.txt"), "new\r\n");
  EXPECT_FALSE(fs::exists(root / "Data__00" / "nast00.new"));
  EXPECT_FALSE(plat::RenameFile(Sys("DATA__00\\none"), Sys("DATA__00\\other")));

  // A whole-file write replaces the file that differs only in case.
  ASSERT_TRUE(plat::WriteWholeFile(Sys("data__00\\NAST00.TXT"), "", 0));
  EXPECT_EQ(Get(root / "Data__00" / "Nast00.txt"), "");
  std::vector<uint8_t> bytes{1, 2};
  ASSERT_TRUE(plat::ReadWholeFile(Sys("DATA__00\\nast00.txt"), bytes, plat::kAnySize));
  EXPECT_TRUE(bytes.empty());
  EXPECT_FALSE(plat::ReadWholeFile(Sys("DATA__00\\none"), bytes, plat::kAnySize));
  EXPECT_FALSE(plat::ReadWholeFile(Sys("DATA__00"), bytes, plat::kAnySize));
  EXPECT_FALSE(plat::WriteWholeFile(Sys("NOWHERE\\x"), "x", 1));
}

TEST_F(FilesTest, AWholeFileWriteReplacesTheFileOrLeavesItAsItWas) {
  PlnyDisk disk;
  if (!disk.JeTmpfs()) GTEST_SKIP() << "no tmpfs can be mounted here";
  const fs::path soubor = disk.Cesta() / "Nast00.txt";
  Put(soubor, "ry=2\r\n");
  fs::permissions(soubor, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  // On a full disk nothing changes and nothing is left beside the file.
  disk.Zaplnit();
  std::string duvod;
  EXPECT_FALSE(plat::WriteWholeFile(soubor.string(), std::string(5000, 'x').data(), 5000, &duvod));
  EXPECT_FALSE(plat::WriteWholeFile((disk.Cesta() / "new.txt").string(), "x", 1));
  disk.Uvolnit();
  EXPECT_EQ(Get(soubor), "ry=2\r\n");
  EXPECT_EQ(disk.Jmena(), std::set<std::string>{"Nast00.txt"});
  EXPECT_EQ(duvod, "No space left on device");

  // With room, the new content replaces the file, which keeps its
  // permissions; the rename comes only after the whole file is written.
  static std::string videno;
  plat::SetBeforeReplaceHook([](const std::string& docasny) {
    std::ifstream f(docasny, std::ios::binary);
    std::ifstream cil(fs::path(docasny).parent_path() / "Nast00.txt", std::ios::binary);
    videno = std::string(std::istreambuf_iterator<char>(f), {}) + "|" + std::string(std::istreambuf_iterator<char>(cil), {});
  });
  EXPECT_TRUE(plat::WriteWholeFile(soubor.string(), "ry=3\r\n", 6));
  plat::SetBeforeReplaceHook(nullptr);
  EXPECT_EQ(videno, "ry=3\r\n|ry=2\r\n");
  EXPECT_EQ(Get(soubor), "ry=3\r\n");
  EXPECT_EQ(fs::status(soubor).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(disk.Jmena(), std::set<std::string>{"Nast00.txt"});

  // A folder of the target's name is refused and left alone.
  fs::create_directory(disk.Cesta() / "gkdat.txt");
  EXPECT_FALSE(plat::WriteWholeFile((disk.Cesta() / "gkdat.txt").string(), "x", 1));
  EXPECT_TRUE(fs::is_directory(disk.Cesta() / "gkdat.txt"));
}

// A file the program writes is a file of its own folder: a link in its place
// is refused by the modes that write line by line and replaced by a whole
// file write, never followed; what lies outside is neither changed nor
// created, and no temporary file is made through a link.
TEST_F(FilesTest, WritingNeverGoesThroughALinkInTheFilesPlace) {
  const fs::path out = root / "outside";
  fs::create_directories(out / "folder");
  Put(out / "theirs.txt", "theirs");
  const fs::path d = root / "Data__00";
  const auto outside = [&] {
    std::string s;
    for (const auto& e : fs::recursive_directory_iterator(out))
      s += e.path().filename().string() + "=" + (e.is_regular_file() ? Get(e.path()) : "<folder>") + ";";
    return s;
  };
  const std::string before = outside();

  const struct {
    const char* name;
    fs::path target;  // of the link
  } links[] = {{"file", out / "theirs.txt"}, {"nothing", out / "new.txt"}, {"folder", out / "folder"}};
  for (const auto& l : links) {
    SCOPED_TRACE(l.name);
    fs::remove(d / "denik.txt");
    if (l.name == std::string("folder"))
      fs::create_directory_symlink(l.target, d / "denik.txt");
    else
      fs::create_symlink(l.target, d / "denik.txt");
    for (const plat::File::Mode m : {plat::File::Mode::Rewrite, plat::File::Mode::Append, plat::File::Mode::ReadWrite}) {
      plat::File f;
      EXPECT_FALSE(f.Open(Sys("DATA__00\\DENIK.TXT"), m));
      EXPECT_EQ(f.ErrorText(), "a link of that name, never followed");
      EXPECT_TRUE(fs::is_symlink(d / "denik.txt"));
    }
    // Reading may follow a link to a file.
    plat::File r;
    EXPECT_EQ(r.Open(Sys("DATA__00\\denik.txt"), plat::File::Mode::Read), l.name == std::string("file"));

    // A whole-file write puts a file of its own in the link's place; its
    // temporary file is a new plain file beside it.
    static bool plainTemp;
    plainTemp = false;
    plat::SetBeforeReplaceHook([](const std::string& temp) { plainTemp = fs::is_regular_file(fs::symlink_status(temp)); });
    EXPECT_TRUE(plat::WriteWholeFile(Sys("DATA__00\\denik.txt"), "ours", 4));
    plat::SetBeforeReplaceHook(nullptr);
    EXPECT_TRUE(plainTemp);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(d / "denik.txt")));
    EXPECT_EQ(Get(d / "denik.txt"), "ours");
    EXPECT_EQ(outside(), before);
  }

  // A folder, a pipe: no plain file, refused without waiting for a reader.
  fs::remove(d / "denik.txt");
  fs::create_directory(d / "denik.txt");
  ASSERT_EQ(::mkfifo((d / "splng00.txt").c_str(), 0600), 0);
  plat::File f;
  EXPECT_FALSE(f.Open(Sys("DATA__00\\denik.txt"), plat::File::Mode::Rewrite));
  EXPECT_EQ(f.ErrorText(), "a folder of that name: Is a directory");
  EXPECT_FALSE(f.Open(Sys("DATA__00\\splng00.txt"), plat::File::Mode::Append));
  EXPECT_EQ(f.ErrorText(), "not a plain file");

  // A plain file is emptied by Rewrite and kept by Append, as ever.
  Put(d / "Nast00.txt", "old");
  ASSERT_TRUE(f.Open(Sys("DATA__00\\nast00.txt"), plat::File::Mode::Append));
  EXPECT_TRUE(f.Write("+"));
  f.Close();
  EXPECT_EQ(Get(d / "Nast00.txt"), "old+");
  ASSERT_TRUE(f.Open(Sys("DATA__00\\nast00.txt"), plat::File::Mode::Rewrite));
  f.Close();
  EXPECT_EQ(Get(d / "Nast00.txt"), "");
  EXPECT_EQ(outside(), before);
}

TEST_F(FilesTest, TextLinesEndInCrLfAndReadBackWithoutTheirEnds) {
  plat::File f;
  EXPECT_FALSE(f.Open(Sys("DATA__00\\none.txt"), plat::File::Mode::Read));
  EXPECT_FALSE(f.Open(Sys("DATA__00\\none.txt"), plat::File::Mode::ReadWrite));
  std::string line;
  EXPECT_FALSE(f.ReadLine(line));
  EXPECT_FALSE(f.WriteLine("closed"));

  ASSERT_TRUE(f.Open(Sys("DATA__00\\Denik.txt"), plat::File::Mode::Rewrite));
  EXPECT_TRUE(f.WriteLine("START PROGRAMU"));
  EXPECT_TRUE(f.WriteLine(""));
  f.Close();
  ASSERT_TRUE(f.Open(Sys("DATA__00\\DENIK.TXT"), plat::File::Mode::Append));
  EXPECT_TRUE(f.Write("a\nb\r\r\nlast\r"));
  EXPECT_TRUE(f.Flush());
  f.Close();
  EXPECT_EQ(Get(root / "Data__00" / "Denik.txt"), "START PROGRAMU\r\n\r\na\nb\r\r\nlast\r");

  ASSERT_TRUE(f.Open(Sys("DATA__00\\denik.txt"), plat::File::Mode::Read));
  std::vector<std::string> lines;
  while (!f.Eof() && f.ReadLine(line)) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"START PROGRAMU", "", "a", "b\r", "last\r"}));
  EXPECT_FALSE(f.ReadLine(line));
  EXPECT_TRUE(f.Eof());
}

TEST_F(FilesTest, RecordsAreReadAndWrittenInPlace) {
  plat::File f;
  ASSERT_TRUE(f.Open(Sys("DATA__00\\GVD_00.DAT"), plat::File::Mode::Rewrite));
  EXPECT_TRUE(f.Write("0123456789"));
  f.Close();
  ASSERT_TRUE(f.Open(Sys("data__00\\gvd_00.dat"), plat::File::Mode::ReadWrite));
  EXPECT_EQ(f.Size(), 10);
  char buf[4] = {};
  ASSERT_TRUE(f.Seek(4));
  ASSERT_TRUE(f.Read(buf, 3));
  EXPECT_EQ(std::string(buf, 3), "456");
  EXPECT_TRUE(f.Write("xy"));  // right after a read
  ASSERT_TRUE(f.Read(buf, 1));
  EXPECT_EQ(buf[0], '9');
  EXPECT_FALSE(f.Read(buf, 1));  // past the end
  EXPECT_EQ(f.ReadSome(buf, 4), 0u);
  EXPECT_FALSE(f.Seek(-1));

  plat::File moved = std::move(f);
  EXPECT_FALSE(f.IsOpen());
  EXPECT_TRUE(moved.IsOpen());
  moved.Close();
  EXPECT_EQ(Get(root / "Data__00" / "GVD_00.DAT"), "0123456xy9");
  EXPECT_FALSE(f.Open(Sys("DATA__00"), plat::File::Mode::Read));  // a folder is no file
}

// Reading takes a plain file, through a link too, and nothing else: a pipe,
// a device or a folder of the name is refused at once with its reason, as a
// file that cannot be read is, never waited on. The alarm fails a test that
// would wait for a writer.
TEST_F(FilesTest, ReadingOpensOnlyAPlainFileAndNeverWaits) {
  const fs::path d = root / "Data__00";
  Put(d / "plain.txt", "data");
  fs::create_symlink(d / "plain.txt", d / "link.txt");
  ASSERT_EQ(::mkfifo((d / "pipe.txt").c_str(), 0600), 0);
  fs::create_symlink(d / "pipe.txt", d / "linkpipe.txt");
  fs::create_directory(d / "folder.txt");
  fs::create_symlink("/dev/null", d / "device.txt");
  const struct {
    const char* name;
    const char* error;  // nullptr: read
  } cases[] = {
      {"PLAIN.TXT", nullptr},
      {"link.txt", nullptr},
      {"pipe.txt", "not a plain file"},
      {"linkpipe.txt", "not a plain file"},
      {"device.txt", "not a plain file"},
      {"folder.txt", "a folder of that name: Is a directory"},
      {"none.txt", "No such file or directory"},
  };
  ::alarm(30);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Sys(std::string("DATA__00\\") + c.name);
    plat::File f;
    EXPECT_EQ(f.Open(path, plat::File::Mode::Read), c.error == nullptr);
    EXPECT_EQ(f.ErrorText(), c.error ? c.error : "");
    std::string line;
    if (!c.error) {
      EXPECT_TRUE(f.ReadLine(line));
      EXPECT_EQ(line, "data");
    }
    std::vector<uint8_t> bytes = {1};
    EXPECT_EQ(plat::ReadWholeFile(path, bytes, plat::kAnySize), c.error == nullptr);
    EXPECT_EQ(bytes.size(), c.error ? 1u : 4u);
    std::string error;
    const int fd = plat::OpenForReading(path, &error);
    EXPECT_EQ(fd >= 0, c.error == nullptr);
    EXPECT_EQ(error, c.error ? c.error : "");
    if (fd >= 0) ::close(fd);
  }
  ::alarm(0);
}

// A reader that knows its kind refuses a file larger than any of it, at the
// open, as a file that cannot be read: a sparse file of 100 GB costs no disk
// and would exhaust the memory if it were read whole. A file of exactly the
// limit is read.
TEST_F(FilesTest, ReadingRefusesAFileLargerThanItsKindAtTheOpen) {
  const fs::path d = root / "Data__00";
  Put(d / "limit.txt", "12345678");
  Put(d / "over.txt", "123456789");
  ASSERT_TRUE(necitelny::Poloz(d / "sparse.txt", necitelny::Druh::Obri));
  const struct {
    const char* name;
    int64_t largest;
    const char* error;  // nullptr: read
  } cases[] = {
      {"limit.txt", 8, nullptr},
      {"over.txt", 8, "too large for its kind: more than 8 bytes"},
      {"sparse.txt", int64_t(4) << 20, "too large for its kind: more than 4 MB"},
      {"sparse.txt", plat::kAnySize, nullptr},  // opened, never read here
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.largest));
    const std::string path = Sys(std::string("DATA__00\\") + c.name);
    plat::File f;
    EXPECT_EQ(f.Open(path, plat::File::Mode::Read, c.largest), c.error == nullptr);
    EXPECT_EQ(f.ErrorText(), c.error ? c.error : "");
    std::string error;
    const int fd = plat::OpenForReading(path, &error, c.largest);
    EXPECT_EQ(fd >= 0, c.error == nullptr);
    EXPECT_EQ(error, c.error ? c.error : "");
    if (fd >= 0) ::close(fd);
    if (c.largest == plat::kAnySize) continue;
    std::vector<uint8_t> bytes = {1};
    error.clear();
    EXPECT_EQ(plat::ReadWholeFile(path, bytes, c.largest, &error), c.error == nullptr);
    EXPECT_EQ(error, c.error ? c.error : "");
    EXPECT_EQ(bytes.size(), c.error ? 1u : 8u);  // left as it was on a refusal
  }
  // Writing is not limited: a save replaces the oversized file.
  ASSERT_TRUE(plat::WriteWholeFile(Sys("DATA__00\\sparse.txt"), "ok", 2));
  EXPECT_EQ(Get(d / "sparse.txt"), "ok");
}

// The sweep of a killed write's leftovers takes only the temporary files of
// the targets it is given: "~", such a name in any case, "." and six letters
// or digits, a plain file. A user's file of the same shape, a leftover of
// another name, a link or a folder stays. A folder that is a link is swept
// where it leads.
TEST_F(FilesTest, TheSweepTakesOnlyLeftoversOfTheNamesItIsGiven) {
  const fs::path d = root / "Data__00";
  const fs::path outside = root / "outside";
  fs::create_directories(outside);
  fs::create_directory_symlink(outside, d / "Archiv");
  const std::vector<std::string> gone = {"~Nast00.txt.a1B2c3", "~NAST00.TXT.Zz09yY", "~ZAZ_00A.109.000000",
                                         "Archiv/~Obl_00_020326-100107_109.bmp.QWErty"};
  const std::vector<std::string> kept = {"~poznamky.zaloha",
                                         "~moje poznamky.txt.backup",
                                         "~Nast01.txt.a1B2c3",
                                         "~Nast00.txt.a1B2c",
                                         "~Nast00.txt.a1B2c3.bak",
                                         "~Nast00.txt.a1-2c3",
                                         "Nast00.txt",
                                         "~ZAZ_00A.109",
                                         "Archiv/~Obl_00_x.bmp.abcdef",
                                         "Archiv/~poznamky.zaloha"};
  for (const std::string& n : gone) Put(d / n, "left");
  for (const std::string& n : kept) Put(d / n, "user");
  Put(root / "target.txt", "target");
  fs::create_symlink(root / "target.txt", d / "~ZAZ_00B.109.abcdef");
  fs::create_directory(d / "~ZAZ_00C.109.abcdef");

  EXPECT_EQ(plat::RemoveWriteLeftovers(Sys("DATA__00"), {"Nast00.txt", "ZAZ_00?.109"}), 3);
  EXPECT_EQ(plat::RemoveWriteLeftovers(Sys("DATA__00\\archiv\\"), {"Obl_00_??????" "-??????_109.bmp"}), 1);
  for (const std::string& n : gone) EXPECT_FALSE(fs::exists(d / n)) << n;
  for (const std::string& n : kept) EXPECT_EQ(Get(d / n), "user") << n;
  EXPECT_TRUE(fs::is_symlink(d / "~ZAZ_00B.109.abcdef"));
  EXPECT_EQ(Get(root / "target.txt"), "target");
  EXPECT_TRUE(fs::is_directory(d / "~ZAZ_00C.109.abcdef"));
  // Nothing is anyone's without a name given.
  Put(d / "~Nast00.txt.a1B2c3", "left");
  EXPECT_EQ(plat::RemoveWriteLeftovers(Sys("DATA__00"), {}), 0);
}

}  // namespace
