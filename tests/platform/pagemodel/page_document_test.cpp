/*
 * Checks that a recorded document survives being written to bytes or a file and read back, and
 * that bad input is refused with a message. The tests draw the shared sample through a
 * RecordingTarget, take its Document and compare whole documents with ==. Damage is tried in two
 * stages: plain changes must be caught by the checksum, then changes under a recomputed checksum
 * reach the checks behind it.
 */
#include "platform/pagemodel/page_document.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/pagemodel/document_target.h"
#include "platform/pagemodel/sample_document.h"
#include "platform/runtime/vb_types.h"

using namespace pagemodel;

namespace {

Document Sample() {
  RecordingTarget t;
  sample::DrawSampleDocument(t);
  return t.Doc();
}

std::filesystem::path TempDir() {
  // The process id keeps test processes that run at the same time from writing over each other's
  // files.
  auto dir = std::filesystem::temp_directory_path() / ("tarvo_pagedoc_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return dir;
}

TEST(DocumentFile, RoundTripKeepsEveryOperation) {
  const Document doc = Sample();
  ASSERT_GT(doc.OpCount(), 50u);
  Document back;
  std::string error;
  ASSERT_TRUE(back.Deserialize(doc.Serialize(), &error)) << error;
  EXPECT_TRUE(back == doc);

  const auto path = TempDir() / "printdoc.$$$";
  ASSERT_TRUE(doc.SaveToFile(path.string(), &error)) << error;
  EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
  Document loaded;
  ASSERT_TRUE(loaded.LoadFromFile(path.string(), &error)) << error;
  EXPECT_TRUE(loaded == doc);
}

TEST(DocumentFile, TruncatedOrDamagedFilesAreRefusedAndLoseNothing) {
  const Document doc = Sample();
  const std::string bytes = doc.Serialize();
  // One target takes all the refused inputs, so a partial overwrite would show in the last
  // comparison.
  Document target = Sample();
  // Every cut, in steps to keep the test quick but including the first and last bytes.
  for (std::size_t n = 0; n < bytes.size(); n += (n < 64 || n + 64 > bytes.size()) ? 1 : 97) {
    std::string error;
    EXPECT_FALSE(target.Deserialize(std::string_view(bytes).substr(0, n), &error)) << n;
    EXPECT_FALSE(error.empty());
  }
  std::string damaged = bytes;
  // XOR with a non-zero value is certain to change the byte, and one changed byte is certain to
  // change this checksum, as each of its steps is reversible.
  damaged[bytes.size() / 2] ^= 0x5A;
  std::string error;
  EXPECT_FALSE(target.Deserialize(damaged, &error));
  EXPECT_NE(error.find("damaged"), std::string::npos) << error;
  EXPECT_FALSE(target.Deserialize("not a document at all", &error));
  EXPECT_TRUE(target == doc) << "a refused file leaves the document as it was";
}

// Recomputes the file's checksum so that the reader's own checks are what a damage meets.
void FixChecksum(std::string& bytes) {
  std::uint32_t h = 2166136261u;
  // The last eight bytes are not hashed: the sum goes into the first four, lowest byte first, and
  // the other four stay. Input under eight bytes would wrap the unsigned subtraction.
  const std::size_t body = bytes.size() - 8;
  for (std::size_t i = 0; i < body; ++i) {
    h ^= static_cast<unsigned char>(bytes[i]);
    h *= 16777619u;
  }
  for (int i = 0; i < 4; ++i) bytes[body + i] = static_cast<char>((h >> (8 * i)) & 0xFF);
}

TEST(DocumentFile, CountsThatDoNotFitTheFileAreRefused) {
  // A well-formed file whose page count claims far more pages than it holds.
  Document empty;
  std::string bytes = empty.Serialize();
  // Page count is the u32 after the magic and version.
  bytes[12] = '\xff';
  bytes[13] = '\xff';
  FixChecksum(bytes);
  Document d;
  std::string error;
  EXPECT_FALSE(d.Deserialize(bytes, &error));
  EXPECT_NE(error.find("page count"), std::string::npos) << error;
}

TEST(DocumentFile, DamageBehindAValidChecksumIsReadSafely) {
  const std::string bytes = Sample().Serialize();
  std::uint32_t seed = 12345;
  auto next = [&] { return seed = seed * 1103515245u + 12345u; };
  int refused = 0;
  for (int round = 0; round < 300; ++round) {
    std::string damaged = bytes;
    // Round 0 changes one byte, round 3 up to four, at positions 8 to size - 9. A hit may leave a
    // valid document, so acceptance is allowed and some refusals are enough.
    for (int k = 0; k < 1 + round % 4; ++k) {
      damaged[8 + next() % (damaged.size() - 16)] = static_cast<char>(next() >> 16);
    }
    FixChecksum(damaged);
    Document d;
    std::string error;
    if (!d.Deserialize(damaged, &error)) {
      ++refused;
      EXPECT_FALSE(error.empty());
      EXPECT_EQ(d.PageCount(), 0);
    }
  }
  EXPECT_GT(refused, 0);
}

TEST(DocumentFile, MissingFileAndUnwritableFolderGiveMessages) {
  Document d = Sample();
  std::string error;
  EXPECT_FALSE(d.LoadFromFile("/nonexistent/folder/printdoc.$$$", &error));
  EXPECT_NE(error.find("cannot open"), std::string::npos);
  EXPECT_FALSE(d.SaveToFile("/nonexistent/folder/printdoc.$$$", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(d.PageCount(), 3);
}

TEST(Document, PageIndexOutOfRangeRaisesSubscript) {
  const Document d = Sample();
  try {
    // The sample has pages 0 to 2, so 3 is the first index past the end.
    d.GetPage(3);
    FAIL();
  } catch (const vb::RuntimeError& e) {
    EXPECT_EQ(e.Number(), vb::ErrSubscript);
  }
  EXPECT_THROW(d.GetPage(-1), vb::RuntimeError);
  EXPECT_THROW(d.TextsOnPage(5), vb::RuntimeError);
  // Unlike GetPage, a search on a page that does not exist finds nothing instead of raising.
  EXPECT_EQ(d.FindText("No.1", 9).size(), 0u);
}

TEST(Document, PaperCodes) {
  double w = 0, h = 0;
  EXPECT_TRUE(PaperSizeMm(kPaperA4, w, h));
  EXPECT_DOUBLE_EQ(w, 210);
  EXPECT_DOUBLE_EQ(h, 297);
  EXPECT_TRUE(PaperSizeMm(kPaperA3, w, h));
  EXPECT_DOUBLE_EQ(h, 420);
  EXPECT_FALSE(PaperSizeMm(0, w, h));
}

}  // namespace
