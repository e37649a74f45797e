/*
 * Pins down what the date and time entry checks return for typed text. The fixture replaces the
 * beep and message hooks with recorders, so a refused date shows as an empty result plus one beep
 * and one message.
 */
#include "model/date_time_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/ui_hooks.h"

namespace model {
namespace {

class DateTimeEntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Ui().beep = [this] { ++beeps; };
    Ui().message = [this](const vb::String& text, const vb::String&) { messages.push_back(text); };
  }
  // The hooks capture this fixture, so they must go before it is destroyed.
  void TearDown() override { Ui() = {}; }
  int beeps = 0;
  std::vector<std::string> messages;
};

TEST_F(DateTimeEntryTest, TidiesDates) {
  const struct {
    const char *typed, *tidied;
  } cases[] = {{"2000.5.3", "2000.05.03"},   {"2000.05.03", "2000.05.03"}, {"2000.5.", "2000.05.01"},
               {"2000..3", "2000.01.03"},    {"98.5.3", "0098.05.03"},     {"123.5.3", "0123.05.03"},
               {"H10.5.3", "0010.05.03"},    {"2000.2.31", "2000.02.31"},  {"3000.1.1", "3000.01.01"},
               {" 2000. 5. 3", "2000.05.03"}, {"2000.5ab.3", "2000.05.03"}, {"5.5.3", "5.05.03"}};
  for (const auto& c : cases) EXPECT_EQ(ValidateDateEntry(c.typed, 1), c.tidied) << c.typed;
  EXPECT_EQ(beeps, 0);
  EXPECT_TRUE(messages.empty());
}

TEST_F(DateTimeEntryTest, RefusesWrongDatesWithTheMessage) {
  const char* wrong[] = {"2000.13.1", "2000.12.32", "3001.1.1", "0.5.3", "2000/5/3", "", "5.3", "2000.1.1.1"};
  for (const char* w : wrong) EXPECT_EQ(ValidateDateEntry(w, 1), "") << w;
  EXPECT_EQ(beeps, 8);
  // Stops here on a wrong count, so messages[0] is never read from an empty vector.
  ASSERT_EQ(messages.size(), 8u);
  EXPECT_EQ(messages[0], "年月日を正確に入力して下さい");
  // With 0 as second argument the refusal is silent: beeps stays 8.
  EXPECT_EQ(ValidateDateEntry("2000.13.1", 0), "");
  EXPECT_EQ(beeps, 8);
}

// Hours and minutes have no range check, so 25:99 passes.
TEST_F(DateTimeEntryTest, TidiesTimes) {
  const struct {
    const char *typed, *tidied;
  } cases[] = {{"9", "9:00"},     {"1230", "12:00"}, {"9:5", "09:05"},  {"9:", "09:00"},
               {":30", "00:30"},  {"123:4", "12:04"}, {"25:99", "25:99"}, {"", ":00"}, {" 9 : 5", "09:05"}};
  for (const auto& c : cases) EXPECT_EQ(ValidateTimeEntry(c.typed), c.tidied) << c.typed;
}

}  // namespace
}  // namespace model
