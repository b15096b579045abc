// The toolkit's own texts in the program's language whatever the locale: the
// message box's one button reads "确定" with no picture on it, and an edit
// field's context menu is Chinese with its access keys. Run under several
// locales (the LANG of each run is in CMakeLists.txt).

#include "tests/window/WindowFixture.h"

#include "platform/CommandIds.h"
#include "platform/Resources.h"
#include "platform/WindowSystem.h"
#include "res/ResourceIds.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>

#include <memory>

namespace {

// A desktop whose theme puts pictures on dialog buttons, as many do.
class PicturesOnButtonsStyle final : public QProxyStyle {
public:
  explicit PicturesOnButtonsStyle(QStyle* base) : QProxyStyle(base) {}
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

}  // namespace

class ToolkitTextsTest : public QObject {
  Q_OBJECT

private slots:
  void messageBoxButton() {
    const QString styleName = QApplication::style()->name();
    QApplication::setStyle(new PicturesOnButtonsStyle(QStyleFactory::create(styleName)));

    QStringList buttonTexts;
    bool buttonHasPicture = true;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    ModalWatch watch([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      QVERIFY(box != nullptr);
      icon = box->icon();
      for (QAbstractButton* button : box->buttons()) {
        buttonTexts << button->text();
        buttonHasPicture = !button->icon().isNull();
      }
      QTest::keyClick(box, Qt::Key_Return);
    });
    const int pressed =
        AfxGetWindowSystem()->CreateMessageBox(nullptr, "text", "Pipe", MB_OK | MB_ICONEXCLAMATION)->Run();
    QApplication::setStyle(QStyleFactory::create(styleName));

    QCOMPARE(pressed, IDOK);
    QCOMPARE(buttonTexts, QStringList{QString("确定")});
    QVERIFY(!buttonHasPicture);
    QCOMPARE(icon, QMessageBox::Warning);  // the one picture, the routine's own
  }

  void editContextMenu() {
    QtDialogHost host(nullptr, *FindDialogTemplate(IDD_MAIN_DIALOG), nullptr);
    auto* edit = qobject_cast<QLineEdit*>(QtDialogHost::ToWidget(host.FindControl(IDC_PIPE_LENGTH)));
    QVERIFY(edit != nullptr);
    edit->setText("1000");
    const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions())
      if (!action->isSeparator()) texts << action->text().section('\t', 0, 0);  // the shortcut is the platform's
    // The toolkit's own Delete and Select All have no access key, in English as in Chinese.
    QCOMPARE(texts, (QStringList{"撤消(&U)", "重做(&R)", "剪切(&T)", "复制(&C)", "粘贴(&P)", "删除", "全选"}));
  }
};

KORVALE_WINDOW_TEST(ToolkitTextsTest);

#include "ToolkitTextsTest.moc"
