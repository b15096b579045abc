// A failure no handler expected, as the windowing layers hand it on: shown in
// the internal-failure box where one may open, else one line on standard error.
#include "tests/platform/FrameworkTest.h"

#include "platform/Cp936.h"
#include "platform/Exceptions.h"
#include "platform/UnexpectedFailure.h"

#include <functional>
#include <new>
#include <ostream>
#include <stdexcept>
#include <string>

namespace {

struct FailureCase {
  const char* name;
  std::function<void()> raise;
  bool mayShowBox;
  const char* box;   // UTF-8 text of the box; null: no box
  const char* line;  // the line on standard error; null: none
  friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class UnexpectedFailureTest : public FrameworkTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(UnexpectedFailureTest, ReachesSomeone) {
  std::exception_ptr failure;
  try {
    GetParam().raise();
  } catch (...) {
    failure = std::current_exception();
  }
  testing::internal::CaptureStderr();
  AfxReportUnexpectedFailure("message 0x0111", failure, GetParam().mayShowBox);
  const std::string err = testing::internal::GetCapturedStderr();

  if (GetParam().box != nullptr) {
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.boxes[0].text, Utf8ToCp936(GetParam().box));
    EXPECT_EQ(desktop.boxes[0].style, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(desktop.boxes[0].caption, "Korvale");
  } else {
    EXPECT_TRUE(desktop.boxes.empty());
  }
  if (GetParam().line != nullptr) EXPECT_NE(err.find(GetParam().line), std::string::npos) << err;
  else EXPECT_EQ(err.find("internal failure in"), std::string::npos) << err;
}

INSTANTIATE_TEST_SUITE_P(
    Failures, UnexpectedFailureTest,
    testing::Values(
        FailureCase{"AnyExceptionShowsTheInternalFailureBox", [] { throw std::runtime_error("boom"); }, true,
                    "内部应用程序出错。", nullptr},
        FailureCase{"ExhaustedMemoryShowsItsOwnText", [] { throw std::bad_alloc(); }, true, "内存不足。", nullptr},
        FailureCase{"AFrameworkFailureShowsItsOwnText", [] { throw CNotSupportedException(); }, true,
                    "试图执行系统不支持的操作。", nullptr},
        FailureCase{"AFailureOfNoKnownKindShowsTheInternalFailureBox", [] { throw 42; }, true, "内部应用程序出错。",
                    nullptr},
        FailureCase{"WhereNoBoxMayOpenItIsOneLineOnStandardError", [] { throw std::runtime_error("boom\nagain"); },
                    false, nullptr, "Korvale: internal failure in message 0x0111: boom again\n"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(FrameworkTest, AFailureWhileTheBoxOfAnotherShowsIsOneLineOnStandardError) {
  desktop.whileBoxShows = [](const MemoryWindowSystem::Box&) {
    AfxReportUnexpectedFailure("message 0x000F", std::make_exception_ptr(std::runtime_error("second")), true);
  };
  testing::internal::CaptureStderr();
  AfxReportUnexpectedFailure("message 0x0111", std::make_exception_ptr(std::runtime_error("first")), true);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(desktop.boxes.size(), 1u);
  EXPECT_NE(err.find("Korvale: internal failure in message 0x000F: second\n"), std::string::npos) << err;
}

TEST_F(FrameworkTest, WithoutAWindowSystemAFailureIsOneLineOnStandardError) {
  WindowSystem* installed = AfxGetWindowSystem();
  AfxSetWindowSystem(nullptr);
  testing::internal::CaptureStderr();
  AfxReportUnexpectedFailure("the application", std::make_exception_ptr(std::runtime_error("gone")), true);
  const std::string err = testing::internal::GetCapturedStderr();
  AfxSetWindowSystem(installed);
  EXPECT_NE(err.find("Korvale: internal failure in the application: gone\n"), std::string::npos) << err;
}

}  // namespace
