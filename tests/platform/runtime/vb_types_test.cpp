/*
 * Checks that vb::Raise throws a RuntimeError carrying the number and the message, either the
 * standard text from ErrorMessage or one supplied by the caller.
 */
#include <gtest/gtest.h>

#include "platform/runtime/vb_types.h"

namespace {

// A number without a message of its own, such as 1234, gets the general application-defined text.
// Number, Description and what() must agree, since a handler may read the error through any of
// them.
TEST(VbTypes, ErrorNumbersAndStandardMessages) {
  struct Case {
    int number;
    const char* message;
  } cases[] = {
      {vb::ErrIllegalCall, "Invalid procedure call or argument"},
      {vb::ErrOverflow, "Overflow"},
      {vb::ErrOutOfMemory, "Out of memory"},
      {vb::ErrSubscript, "Subscript out of range"},
      {vb::ErrDivisionByZero, "Division by zero"},
      {vb::ErrTypeMismatch, "Type mismatch"},
      {vb::ErrBadFileNameOrNumber, "Bad file name or number"},
      {vb::ErrFileNotFound, "File not found"},
      {vb::ErrBadFileMode, "Bad file mode"},
      {vb::ErrFileAlreadyOpen, "File already open"},
      {vb::ErrDeviceIO, "Device I/O error"},
      {vb::ErrFileExists, "File already exists"},
      {vb::ErrDiskFull, "Disk full"},
      {vb::ErrInputPastEnd, "Input past end of file"},
      {vb::ErrBadFileName, "Bad file name"},
      {vb::ErrTooManyFiles, "Too many files"},
      {vb::ErrPermissionDenied, "Permission denied"},
      {vb::ErrPathFileAccess, "Path/File access error"},
      {vb::ErrPathNotFound, "Path not found"},
      {1234, "Application-defined or object-defined error"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(vb::ErrorMessage(c.number), c.message) << c.number;
    try {
      vb::Raise(c.number);
      // Reached only if Raise returns; without it a Raise that does not throw would pass
      // unnoticed.
      FAIL();
    } catch (const vb::RuntimeError& e) {
      EXPECT_EQ(e.Number(), c.number);
      EXPECT_EQ(e.Description(), c.message);
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  // The numbers the error traps test for are the runtime's own.
  EXPECT_EQ(vb::ErrFileNotFound, 53);
  EXPECT_EQ(vb::ErrInputPastEnd, 62);
  EXPECT_EQ(vb::ErrPathFileAccess, 75);
}

// The supplied text replaces the standard message while the number stays, so traps that test the
// number still work.
TEST(VbTypes, OwnMessagesReplaceTheStandardOne) {
  try {
    vb::Raise(vb::ErrFileNotFound, "「池.dat」が見つかりません");
    FAIL();
  } catch (const std::runtime_error& e) {  // callers may catch the standard base
    const auto* r = dynamic_cast<const vb::RuntimeError*>(&e);
    // Has to be an ASSERT: it leaves the test before the null pointer would be used below.
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Number(), vb::ErrFileNotFound);
    EXPECT_EQ(r->Description(), "「池.dat」が見つかりません");
  }
}

}  // namespace
