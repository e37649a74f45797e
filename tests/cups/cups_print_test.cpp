// Printing through the preview window to the CUPS virtual PDF printer: one page (1頁印刷) and the
// whole report (全印刷), read back with pdfinfo and pdftotext. Starts the scheduler when it is not
// running (and stops it again); skips, saying why, where CUPS cannot run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "hang_guard.h"
#include "model/model_state.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/screen_state.h"
#include "platform/forms/screen_driver.h"
#include "print/forms/kprinter.h"
#include "print/report_dispatcher.h"

using namespace model;
namespace fs = std::filesystem;

namespace {

constexpr const char* kPrinter = "TarvoCupsPdf";
constexpr const char* kPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";

// Returns what a shell command printed, error output included. The exit status is dropped and a
// pipe that cannot be opened gives an empty string, so callers judge by the text alone.
std::string Output(const std::string& command) {
  std::string out;
  if (FILE* p = ::popen((command + " 2>&1").c_str(), "r")) {
    char buf[512];
    while (fgets(buf, sizeof buf, p)) out += buf;
    ::pclose(p);
  }
  return out;
}

// A stopped scheduler is reported as "is not running", which does not contain the words searched
// for.
bool SchedulerRunning() { return Output("lpstat -r").find("is running") != std::string::npos; }

// The printer's own configuration (cups-pdf reads cups-pdf-<name>.conf for cups-pdf:/<name>): its
// PDFs go to a folder of the test, each named with its job number.
constexpr const char* kBackendConf = "/etc/cups/cups-pdf-tarvotest.conf";

// With the error code, a folder that cannot be opened gives an empty set instead of an exception,
// which suits polling.
std::set<fs::path> PdfFiles(const fs::path& folder) {
  std::set<fs::path> files;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (e.path().extension() == ".pdf") files.insert(e.path());
  return files;
}

// Changes three things outside the test process: the scheduler, a configuration file and a
// printer. Each has a flag set right after its step, because TearDown also runs when SetUp skips
// halfway and must undo only what was done.
class CupsPrintTest : public apptest::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    if (!fs::exists("/usr/sbin/cupsd") || !fs::exists(kPpd) || !fs::exists("/usr/lib/cups/backend/cups-pdf"))
      GTEST_SKIP() << "CUPS or its PDF printer is not installed (scripts/setup.sh installs them)";
    if (!SchedulerRunning()) {
      if (::geteuid() != 0) GTEST_SKIP() << "the CUPS scheduler is not running and only root can start it";
      std::system("/usr/sbin/cupsd");
      // The scheduler needs time before it answers. Its state is asked again after the wait, so a
      // wait in vain ends in a skip and not in a failure.
      hang_guard::WaitUntil(SchedulerRunning, std::chrono::milliseconds(100));
      if (!SchedulerRunning()) GTEST_SKIP() << "the CUPS scheduler does not start here";
      startedScheduler = true;
    }
    out = scratch_.MakeFolder("PDF");
    // The PDFs are written by the printer's backend, which may run as another user than the test.
    fs::permissions(out, fs::perms::all);
    // The temporary stream closes at the end of this statement, so the configuration is written
    // out before the printer is added.
    std::ofstream(kBackendConf) << "Out " << out.string() << "\nLabel 1\n";
    wroteConf = true;
    // A queue left by an interrupted run goes first, with any job it still holds.
    Output(std::string("cancel -a -x ") + kPrinter);
    Output(std::string("lpadmin -x ") + kPrinter);
    // The PostScript that pdftocairo makes of the program's PDF keeps the text searchable.
    const std::string added = Output(std::string("lpadmin -p ") + kPrinter + " -E -v cups-pdf:/tarvotest -P " + kPpd +
                                     " -o pdftops-renderer-default=pdftocairo");
    if (Output("lpstat -p " + std::string(kPrinter)).find(kPrinter) == std::string::npos)
      GTEST_SKIP() << "the PDF printer cannot be added: " << added;
    addedPrinter = true;
  }
  void TearDown() override {
    // The observer is global; left set, it would also draw into reports of later tests in this
    // process.
    print::ReportChapterObserver = nullptr;
    if (wroteConf) fs::remove(kBackendConf);
    // The printer goes before the scheduler, since lpadmin needs a running scheduler.
    if (addedPrinter) {
      Output(std::string("cancel -a -x ") + kPrinter);
      Output(std::string("lpadmin -x ") + kPrinter);
    }
    if (startedScheduler) {
      const std::string pid = Output("cat /run/cups/cupsd.pid");
      // Text that is no number converts to 0, and kill with 0 would signal the test's own process
      // group.
      if (std::atoi(pid.c_str()) > 0) ::kill(std::atoi(pid.c_str()), SIGTERM);
    }
    AppTest::TearDown();
  }
  // New PDFs once the printer has written `count` of them and its queue is empty.
  std::vector<fs::path> WaitForPdfs(size_t count) {
    std::vector<fs::path> found;
    // The count is the total in the folder, not the number since the last call, hence 1 and then 2
    // below. A file can appear before it is complete, so the queue must be empty too.
    hang_guard::WaitUntil([&] {
      found.clear();
      for (const fs::path& f : PdfFiles(out)) found.push_back(f);
      return found.size() >= count && Output("lpstat -o " + std::string(kPrinter)).empty();
    }, std::chrono::milliseconds(100));
    return found;
  }
  bool startedScheduler = false, addedPrinter = false, wroteConf = false;
  fs::path out;
};

TEST_F(CupsPrintTest, OnePageAndThenAllPagesReachThePdfPrinter) {
  PrinterName = PrinterDevice = kPrinter;
  PrinterFontName = kGothicFont;
  PrintOrientation = PrintPreview = PrintDuplex = PrintCoverDate = PrintPreviewMaximized = 1;
  PrintFontScale = kDefaultFontScale;
  PrintPageNumbers = PrintStartNumber = PrintFirstNumberedPage = PageNumberStyle = PageNumberPosition = 1;
  CalcGroupKind = 7;
  ToolCallerCode = 0;
  PrintRequest = 0;
  DataFileName = "/data/浸透.dat";
  // Two pages with different texts let the PDFs be checked by page count and by content.
  print::ReportChapterObserver = [](std::string_view) {
    pagemodel::PrintTarget& t = *PrintTarget;
    t.SetFontSize(12);
    t.SetCurrentX(30);
    t.SetCurrentY(40);
    t.Text("設計浸透量計算書 一頁目");
    t.NewPage();
    t.SetCurrentX(30);
    t.SetCurrentY(40);
    t.Text("設計浸透量計算書 二頁目");
  };
  vb::ScreenDriver ui;
  std::vector<std::string> failures;
  ui.ShowModal<print::KPrinterForm>(print::KPrinter, [&](print::KPrinterForm& f) {
    f.Printer1.Preview().messageHandler = [&](const std::string& m) { failures.push_back(m); };
    // A failed ASSERT leaves only this callback; the checks after ShowModal still run.
    ASSERT_EQ(f.Printer1.PageCount(), 2);
    ui.Click(f.PrintPage);
    // Waiting here keeps the jobs apart: a PDF found now can only come from the one-page button.
    ASSERT_EQ(WaitForPdfs(1).size(), 1u);
    ui.Click(f.Ok);
  });
  // front() is evaluated only when the check fails, so the list then has an entry.
  EXPECT_TRUE(failures.empty()) << failures.front();
  const std::vector<fs::path> pdfs = WaitForPdfs(2);
  ASSERT_EQ(pdfs.size(), 2u);
  // Nothing here relies on which file belongs to which job, so the page counts are compared as a
  // multiset: one PDF of one page and one of two, in either order.
  std::multiset<std::string> pages;
  bool firstText = false, secondText = false;
  for (const fs::path& pdf : pdfs) {
    const std::string info = Output("pdfinfo '" + pdf.string() + "'");
    const auto at = info.find("Pages:");
    ASSERT_NE(at, std::string::npos) << info;
    // 6 is the length of "Pages:"; atoi skips the blanks after it.
    pages.insert(std::to_string(std::atoi(info.c_str() + at + 6)));
    const std::string text = Output("pdftotext -enc UTF-8 '" + pdf.string() + "' -");
    firstText = firstText || text.find("設計浸透量計算書 一頁目") != std::string::npos;
    secondText = secondText || text.find("設計浸透量計算書 二頁目") != std::string::npos;
  }
  EXPECT_EQ(pages, (std::multiset<std::string>{"1", "2"}));
  EXPECT_TRUE(firstText);
  EXPECT_TRUE(secondText);
}

}  // namespace
