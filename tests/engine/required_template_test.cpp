/*
 * Checks that a template which code names as required gives a fault when the content has none, and
 * that the fault points at the C++ line naming it. The object at namespace scope is known before
 * any Content is checked.
 */
#include "engine/content/required_template.h"

#include <gmock/gmock.h>

#include "tests/support/engine_test.h"

namespace lawn {
namespace {

std::vector<std::string> faults_in(std::string yaml) {
  Content content("");
  content.log_faults(false);
  content.add_text("a.yaml", std::move(yaml));
  content.check_all();
  std::vector<std::string> messages;
  for (const Fault& fault : content.faults()) messages.push_back(fault.message());
  return messages;
}

// The + 1 holds only while the declaration stays on the very next line.
constexpr int line_of_sound = __LINE__ + 1;
const RequiredTemplate sound("音效");

TEST(RequiredTemplate, AnAbsentOneIsReportedAtTheLineThatNamesIt) {
  const std::string fault = __FILE__ ":" + std::to_string(line_of_sound) + ": unknown template \"音效\"";
  // A scene of the same name does not count as a template.
  EXPECT_THAT(faults_in("scene 音效: {}"), testing::Contains(fault));
  EXPECT_THAT(faults_in("音效: {}"), testing::Not(testing::Contains(fault)));
}

}  // namespace
}  // namespace lawn
