/*
 * Checks what the engine leaves on disk and takes from the system: preferences, saved files,
 * downloads and captures of the screen. The files lie under Home(), and RestartEngine between
 * writing and reading makes the values come back from disk. System calls are used to set the file
 * mask and to kill a process in the middle of a save.
 */
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "engine/platform/preferences.h"
#include "support/engine/engine_harness.h"

namespace test {
namespace {

using namespace engine;
using Platform = EngineTest;

TEST_F(Platform, PreferencesSurviveARestartInAnOwnerOnlyFile) {
  // Markup characters, quotes, a line break and spaces at both ends would be lost in an XML file
  // if they were not escaped.
  const std::string text = " <城堡>\n\t\"&\" ", id = InstallId();
  Preferences::SetText("name", text);
  Preferences::SetFloat("volume", 0.1f);
  Preferences::SetInt("gone", 1);
  Preferences::Remove("gone");
  RestartEngine();
  EXPECT_EQ(Preferences::GetText("name"), text);
  EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
  // A value saved as a float is not converted: asked for as an int, it gives the default.
  EXPECT_EQ(Preferences::GetInt("volume", -1), -1);
  EXPECT_FALSE(Preferences::Has("gone"));
  EXPECT_EQ(InstallId(), id);
  using std::filesystem::perms;
  EXPECT_EQ(status(Home() / "preferences.xml").permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(Platform, ADamagedPreferencesFileIsSetAside) {
  for (const char* aside : {"preferences.xml.damaged", "preferences.xml.damaged2"}) {
    // The text holds the name expected for its round, so the two files differ. The second has to
    // get a new name, as the first is taken.
    const std::string damaged = std::string("<Preferences><Int key='") + aside;
    SaveFile(Home() / "preferences.xml", damaged);
    Preferences::SetInt("level", 2);
    RestartEngine();
    EXPECT_EQ(ReadFile(Home() / aside), damaged);
  }
  EXPECT_EQ(Preferences::GetInt("level"), 2);
}

TEST_F(Platform, ASavedFileAndTheFoldersMadeForItAreTheOwnersAlone) {
  constexpr auto kOthers = std::filesystem::perms::group_all | std::filesystem::perms::others_all;
  // Under this mask, files made with the usual modes can be read by others, so the check shows
  // that SaveFile sets narrower rights itself. The old mask is put back before anything can fail.
  const mode_t before = umask(022);  // as most users have it
  const FilePath file = Home() / "made" / "for" / "it" / "save";
  EXPECT_TRUE(SaveFile(file, "mine"));
  umask(before);
  for (const FilePath& path : {Home() / "made", Home() / "made" / "for", file.parent_path(), file}) {
    EXPECT_EQ(std::filesystem::status(path).permissions() & kOthers, std::filesystem::perms::none) << path;
  }
  EXPECT_TRUE(MakePrivateFolders(file.parent_path())) << "a folder that is there already";
  EXPECT_FALSE(MakePrivateFolders(file / "below a file"));
}

TEST_F(Platform, AKilledSaveLeavesTheOldFileOrTheNew) {
  const FilePath path = Home() / "save";
  // The two differ in letter and in length, so a file that is cut short or mixed equals neither.
  const std::string contents[] = {std::string(1 << 20, 'a'), std::string(2 << 20, 'b')};
  SaveFile(path, contents[0]);
  for (int round = 1; round <= 10; ++round) {
    const pid_t saver = fork();
    if (saver == 0) {
      // The child saves without end and leaves this loop only by being killed, so it never runs
      // the rest of the test.
      for (int i = 0;; ++i) SaveFile(path, contents[i % 2]);
    }
    // A draft beside the file shows that a save is under way.
    while (std::distance(std::filesystem::directory_iterator(Home()), {}) <= round) std::this_thread::yield();
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    EXPECT_TRUE(ReadFile(path) == contents[0] || ReadFile(path) == contents[1]);
    // Round n begins with n entries: the file and a draft from each earlier round. If the save was
    // finished before the kill, no draft is left, and the round is done again to keep that count
    // true.
    if (std::distance(std::filesystem::directory_iterator(Home()), {}) <= round) --round;
  }
  RemoveUnfinishedSaves(Home());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Home()), {}), 1) << "only the file is left";
  EXPECT_TRUE(ReadFile(path) == contents[0] || ReadFile(path) == contents[1]);
}

TEST_F(Platform, ADownloadFailsRatherThanReadALocalFile) {
  const Download download({.url = "file:///etc/passwd"});
  // Even a refused address is reported with the next step, not from the constructor.
  EXPECT_FALSE(download.IsDone());
  Step();
  EXPECT_TRUE(download.IsDone());
  EXPECT_NE(download.Response().error, "");
  EXPECT_EQ(download.Response().body, "");
}

TEST_F(Platform, ACaptureHasTheScreensSize) {
  for (const Int2 size : {Int2(320, 200), Int2(1400, 700)}) {
    Screen::SetSize(size);
    const Picture picture = Capture();
    EXPECT_EQ(picture.size, size);
    // Subtracting 1 from both sides gives the last pixel, so the whole picture has been filled,
    // here with the black of an empty scene.
    EXPECT_EQ(picture.At(size - 1), colors::kBlack);
  }
}

}  // namespace
}  // namespace test
