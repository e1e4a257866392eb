/*
 * Checks that saved values survive restarts, crashes, full disks, unusable folders and damaged
 * files. Most tests write through one Store and then open another on the same folder, since only a
 * fresh one shows what reached the disk. Many keys are given one number in a single commit, so
 * that a save cut in half would show up as two numbers. Trouble is told to the player through
 * notices, which the tests take to see that each is given once.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <set>

#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

namespace lawn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int key_count = 500;

Name key_number(int i) { return Name("key") + std::to_string(i); }

void write_generation(Store& store, int generation) {
  for (int i = 0; i < key_count; ++i) store.set_int(key_number(i), generation);
  store.commit();
}

std::set<int> generations_in(const Store& store) {
  std::set<int> found;
  for (int i = 0; i < key_count; ++i) found.insert(store.get_int(key_number(i)));
  return found;
}

/// Makes every write past that size of a file fail, as on a full disk.
class FileSizeLimit {
 public:
  // By default SIGXFSZ kills the process; ignored, it lets the write fail with an error that the
  // store can handle.
  explicit FileSizeLimit(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &earlier_);
    // Only the soft limit is lowered. The hard one stays, because an ordinary process could not
    // raise it again afterwards.
    const rlimit limit{bytes, earlier_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &earlier_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit earlier_{};
  void (*handler_)(int);
};

TEST(StoreTest, ValuesKeepTheirTypesAcrossARestart) {
  const TempFolder folder;
  {
    Store store(folder / "made on demand");
    store.set_int("波数", -7);
    store.set_float("音量", 1);
    store.set_string("关卡", "12'; --");
    store.set_int("gone", 1);
    store.commit();
    // Erased after the last commit, so the removal reaches the disk only through the store's
    // normal end of life.
    store.erase("gone");
    const auto revision = store.revision();
    store.set_int("波数", -7);
    // Setting a value that is already there counts as no change.
    EXPECT_EQ(store.revision(), revision);
  }
  Store store(folder / "made on demand");
  EXPECT_EQ(store.get_int("波数"), -7);
  EXPECT_EQ(store.get_float("音量"), 1);
  EXPECT_EQ(store.get_string("关卡"), "12'; --");
  // A number saved as another type is treated as absent and gives the fallback, without
  // conversion.
  EXPECT_EQ(store.get_int("音量", 5), 5);
  EXPECT_EQ(store.get_float("波数", 5), 5);
  EXPECT_FALSE(store.has("gone"));
  EXPECT_THAT(store.take_notices(), IsEmpty());
}

TEST(StoreTest, AFrameThatAnExceptionCutsShortIsNotSaved) {
  const TempFolder folder;
  try {
    Store store(folder.path());
    write_generation(store, 1);
    // Not committed. Unwinding destroys the store before the handler runs, and that must not save
    // half a frame, although leaving a scope normally does save.
    store.set_int(key_number(0), 2);
    throw std::runtime_error("cannot go on");
  } catch (const std::runtime_error&) {
    EXPECT_THAT(generations_in(Store(folder.path())), ElementsAre(1));
  }
}

TEST(StoreTest, AKilledProcessLeavesTheOldStoreOrTheNew) {
  const TempFolder folder;
  int latest = 0;
  for (int round = 0; round < 60; ++round) {
    const pid_t writer = fork();
    if (writer == 0) {
      Store store(folder.path());
      // Never returns: the child writes one generation after another until it is killed.
      for (int generation = latest + 1;; ++generation) write_generation(store, generation);
    }
    // The delay grows from 0 to about 43 milliseconds, so that the kill lands at different points
    // of opening and writing.
    usleep(round * 733);
    kill(writer, SIGKILL);
    // Waits until the writer is really gone before its folder is opened again.
    waitpid(writer, nullptr, 0);

    Store store(folder.path());
    const std::set<int> found = generations_in(store);
    // A single element means no mixture of two saves, and being no less than the last round's
    // means nothing already seen was lost.
    ASSERT_THAT(found, ElementsAre(testing::Ge(latest)));
    ASSERT_THAT(store.take_notices(), IsEmpty());
    latest = *found.begin();
  }
}

TEST(StoreTest, AWriteCutShortAtAnyLengthIsToldOnceAndTriedAgain) {
  // Eight limits from 0 to 10500 bytes cut the save off at different places.
  for (rlim_t bytes = 0; bytes < 12000; bytes += 1500) {
    const TempFolder folder;
    {
      Store earlier(folder.path());
      write_generation(earlier, 1);
    }
    Store store(folder.path());
    {
      const FileSizeLimit full(bytes);
      write_generation(store, 2);
      EXPECT_FALSE(store.flush());
    }
    EXPECT_THAT(store.take_notices(), ElementsAre(HasSubstr("无法保存")));
    // The failed save leaves the new values in memory and the old ones whole on disk.
    EXPECT_THAT(generations_in(store), ElementsAre(2));
    EXPECT_THAT(generations_in(Store(folder.path())), ElementsAre(1));

    // Nothing new is set, so the commits alone must bring about another try, now that the limit is
    // lifted.
    for (int frame = 0; frame < 200; ++frame) store.commit();
    EXPECT_THAT(generations_in(Store(folder.path())), ElementsAre(2));
  }
}

TEST(StoreTest, AFolderThatCannotBeWrittenIsToldOnceAndTriedUntilItCan) {
  const TempFolder folder;
  std::ofstream(folder / "blocked") << "a file where the folder should be";
  Store store(folder / "blocked");
  for (int frame = 0; frame < 500; ++frame) {
    store.set_int("波数", frame);
    store.commit();
  }
  // Five hundred failing frames give one notice, not one each.
  EXPECT_THAT(store.take_notices(), ElementsAre(HasSubstr("无法保存")));
  EXPECT_EQ(store.get_int("波数"), 499);

  std::filesystem::remove(folder / "blocked");
  for (int frame = 0; frame < 200; ++frame) store.commit();
  EXPECT_THAT(store.take_notices(), IsEmpty());
  EXPECT_EQ(Store(folder / "blocked").get_int("波数"), 499);
}

TEST(StoreTest, ADamagedFileIsSetAsideAndNeverOverwritten) {
  const TempFolder folder;
  // The second round damages the file again, and must pick a new name instead of replacing the
  // copy set aside in the first.
  for (const std::string number : {"1", "2"}) {
    const std::string rubbish = std::string(5000, 'x') + number;
    std::ofstream(folder / "save.db") << rubbish;
    {
      Store store(folder.path());
      EXPECT_THAT(store.take_notices(), ElementsAre(HasSubstr("save.damaged-" + number + ".db")));
      store.set_int("fresh", 1);
    }
    std::string kept;
    // Reading one word fetches the whole file, as the rubbish holds no spaces.
    std::ifstream(folder / ("save.damaged-" + number + ".db")) >> kept;
    EXPECT_EQ(kept, rubbish);
    EXPECT_EQ(Store(folder.path()).get_int("fresh"), 1);
  }
}

}  // namespace
}  // namespace lawn
