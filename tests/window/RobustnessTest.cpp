// The calculator window under abuse: huge pastes, characters the field's code
// page cannot hold, full-width digits from an input method, and Enter held
// down on a bad field. The window must keep working and keep the texts.

#include "platform/CWinApp.h"
#include "platform/qt/QtDialogHost.h"
#include "platform/WindowSystem.h"
#include "platform/qt/QtWindowingLayer.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "ui/KorvaleDlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

QLineEdit* Edit(CWnd& wnd, int id) { return qobject_cast<QLineEdit*>(QtDialogHost::ToWidget(wnd.GetDlgItem(id))); }

// Answers every message box that opens with Enter, counting them, for as long
// as it lives. A box runs its modal loop inside the call that opens it; the
// timer is how the test gets into that loop, its interval only how often it looks.
class BoxAnswerer {
public:
  BoxAnswerer() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) return;
      texts_.push_back(box->text());
      QTest::keyClick(box, Qt::Key_Return);
    });
    timer_.start(1);
  }
  int count() const { return static_cast<int>(texts_.size()); }
  const QStringList& texts() const { return texts_; }

private:
  QTimer timer_;
  QStringList texts_;
};

// Generous: under a sanitizer on a loaded machine a window takes seconds to come up.
constexpr int kWaitMs = 20000;

// Runs the calculator window with `script` started inside its modal loop, and
// ends it with Esc afterwards. Returns DoModal's result.
int RunCalculator(CKorvaleDlg& dlg, const std::function<void(QtDialogHost&)>& script) {
  QTimer::singleShot(0, qApp, [&] {
    auto* host = dynamic_cast<QtDialogHost*>(dlg.GetHost());
    if (host == nullptr) {
      ADD_FAILURE() << "the dialog has no window";
      dlg.EndDialog(-2);
      return;
    }
    if (QTest::qWaitForWindowActive(host->Widget(), kWaitMs))
      script(*host);
    else
      ADD_FAILURE() << "the calculator window did not become active";
    if (auto* edit = Edit(dlg, IDC_PIPE_LENGTH)) QTest::keyClick(edit, Qt::Key_Escape);
    // Whatever a failed script left behind, the window must end or the run hangs.
    if (host->Widget()->isVisible()) host->EndDialog(-2);
  });
  return static_cast<int>(dlg.DoModal());
}

void Paste(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  QApplication::clipboard()->setText(text);
  QTest::keySequence(edit, QKeySequence::Paste);
}

void Commit(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  QInputMethodEvent preedit(text, {});
  QApplication::sendEvent(edit, &preedit);
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QApplication::sendEvent(edit, &commit);
}

const QString kRefusal = QString::fromUtf8("请键入一个数。");

TEST(WindowRobustness, MegabyteOfDigitsPastedIsReadWhole) {
  CKorvaleDlg dlg;
  const int result = RunCalculator(dlg, [&](QtDialogHost&) {
    QLineEdit* length = Edit(dlg, IDC_PIPE_LENGTH);
    Paste(length, QString(1 << 20, QChar('1')));
    ASSERT_GT(length->maxLength(), 0);
    EXPECT_EQ(length->text(), QString(length->maxLength(), QChar('1'))) << "maxLength " << length->maxLength();
    Paste(Edit(dlg, IDC_MANNING_N), "0.013");
    Paste(Edit(dlg, IDC_PIPE_DIAMETER), "0.5");
    Paste(Edit(dlg, IDC_FLOW_RATE), "200");
    BoxAnswerer boxes;
    QTest::mouseClick(QtDialogHost::ToWidget(dlg.GetDlgItem(IDC_CALCULATE)), Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0) << boxes.texts().join("|").toStdString();
    // The whole text is read: tens of thousands of digits lie beyond the double range.
    EXPECT_EQ(Edit(dlg, IDC_PIPE_LENGTH)->text().toStdString(), "1.#INF");
    EXPECT_EQ(Edit(dlg, IDC_PRESSURE_DROP)->text().toStdString(), "1.#INF");
  });
  EXPECT_EQ(result, IDCANCEL);
}

TEST(WindowRobustness, LongDigitTextWithALetterAtItsEndIsRefused) {
  CKorvaleDlg dlg;
  const int result = RunCalculator(dlg, [&](QtDialogHost&) {
    QLineEdit* length = Edit(dlg, IDC_PIPE_LENGTH);
    const QString typed = QString(40000, QChar('1')) + 'x';
    length->setMaxLength(static_cast<int>(typed.size()));
    Paste(length, typed);
    BoxAnswerer boxes;
    QTest::mouseClick(QtDialogHost::ToWidget(dlg.GetDlgItem(IDC_CALCULATE)), Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 1);
    // Refused, and the field shows its last value again.
    EXPECT_EQ(Edit(dlg, IDC_PIPE_LENGTH)->text().toStdString(), "0");
  });
  EXPECT_EQ(result, IDCANCEL);
}

struct RefusedText {
  const char* name;
  bool byInputMethod;
  QString text;
};

void PrintTo(const RefusedText& text, std::ostream* os) { *os << text.name; }

class RefusedTextTest : public testing::TestWithParam<RefusedText> {};

TEST_P(RefusedTextTest, IsRefusedWithTheBoxAndKeptAsTyped) {
  CKorvaleDlg dlg;
  const int result = RunCalculator(dlg, [&](QtDialogHost&) {
    QLineEdit* flow = Edit(dlg, IDC_FLOW_RATE);
    if (GetParam().byInputMethod)
      Commit(flow, GetParam().text);
    else
      Paste(flow, GetParam().text);
    const QString typed = flow->text();
    EXPECT_FALSE(typed.isEmpty());
    BoxAnswerer boxes;
    QTest::keyClick(flow, Qt::Key_Return);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.texts().front(), kRefusal);
    EXPECT_EQ(flow->text(), typed);
  });
  EXPECT_EQ(result, IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RefusedTextTest,
    testing::Values(RefusedText{"FullWidthDigitsFromInputMethod", true, QString::fromUtf8("１２３")},
                    RefusedText{"EmojiBetweenDigits", false, QString::fromUtf8("1\xF0\x9F\x98\x80" "2")},
                    RefusedText{"EmojiFromInputMethod", true, QString::fromUtf8("\xF0\x9F\x8C\x8A")},
                    RefusedText{"FullWidthSpaceAfterNumber", true, QString::fromUtf8("5\xE3\x80\x80")}),
    [](const testing::TestParamInfo<RefusedText>& info) { return std::string(info.param.name); });

TEST(WindowRobustness, EnterHeldOnABadFieldGivesABoxEachTimeAndKeepsTheTexts) {
  constexpr int kPresses = 1000;
  CKorvaleDlg dlg;
  const int result = RunCalculator(dlg, [&](QtDialogHost& host) {
    Paste(Edit(dlg, IDC_PIPE_LENGTH), "1000");
    Paste(Edit(dlg, IDC_MANNING_N), "abc");
    const int ids[] = {IDC_PIPE_LENGTH, IDC_MANNING_N, IDC_PIPE_DIAMETER, IDC_FLOW_RATE, IDC_PRESSURE_DROP};
    QStringList before;
    for (int id : ids) before << Edit(dlg, id)->text();

    BoxAnswerer boxes;
    QLineEdit* manning = Edit(dlg, IDC_MANNING_N);
    for (int i = 0; i < kPresses; ++i) {
      // Auto-repeat sends presses to whatever has the focus: the refused field, once the box is gone.
      QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : manning;
      QTest::keyClick(target, Qt::Key_Return);
    }
    EXPECT_EQ(boxes.count(), kPresses);
    EXPECT_EQ(boxes.texts().count(kRefusal), kPresses);
    EXPECT_TRUE(host.Widget()->isVisible());
    QStringList after;
    for (int id : ids) after << Edit(dlg, id)->text();
    EXPECT_EQ(after, before);
  });
  EXPECT_EQ(result, IDCANCEL);
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  CWinApp app;
  app.SetNames("Pipe", "Pipe", "/nonexistent/Pipe.HLP", "Pipe.INI");
  QApplication application(argc, argv);
  AfxSetResourceSet(&ProgramResources());
  const QtWindowingLayer windowing;
  return RUN_ALL_TESTS();
}
