// What a screen reader hears for every control of the two windows, read
// through QAccessible as an accessibility bridge reads it: each field is named
// by its own label, the result field by the text above it.

#include "tests/window/WindowFixture.h"

#include "platform/Resources.h"
#include "res/ResourceIds.h"

#include <QAccessible>
#include <QTest>

#include <string>
#include <string_view>

class AccessibleNamesTest : public QObject {
  Q_OBJECT

private slots:
  void names_data() {
    QTest::addColumn<UINT>("templateId");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    const auto row = [](UINT id, int index, QAccessible::Role role, const char* name) {
      QTest::addRow("%u/%d", id, index) << id << index << static_cast<int>(role) << QString::fromUtf8(name);
    };
    row(IDD_MAIN_DIALOG, 0, QAccessible::StaticText,
        "请输入参数：管段长度L（m）/曼宁系数n/管段直径D(m)/管段流量Q（L/S）");
    row(IDD_MAIN_DIALOG, 1, QAccessible::StaticText, "管长L");
    row(IDD_MAIN_DIALOG, 2, QAccessible::StaticText, "曼宁系数n");
    row(IDD_MAIN_DIALOG, 3, QAccessible::StaticText, "管段直径D");
    row(IDD_MAIN_DIALOG, 4, QAccessible::StaticText, "管段流量Q");
    row(IDD_MAIN_DIALOG, 5, QAccessible::EditableText, "管长L");
    row(IDD_MAIN_DIALOG, 6, QAccessible::EditableText, "曼宁系数n");
    row(IDD_MAIN_DIALOG, 7, QAccessible::EditableText, "管段直径D");
    row(IDD_MAIN_DIALOG, 8, QAccessible::EditableText, "管段流量Q");
    row(IDD_MAIN_DIALOG, 9, QAccessible::Button, "计算");
    row(IDD_MAIN_DIALOG, 10, QAccessible::StaticText, "管段的管压降计算结果：");
    // Once heard as "管段直径D", the label far off to the left on its row.
    row(IDD_MAIN_DIALOG, 11, QAccessible::EditableText, "管段的管压降计算结果：");
    row(IDD_MAIN_DIALOG, 12, QAccessible::StaticText, "designed by Dolvanet");
    row(IDD_ABOUTBOX, 0, QAccessible::Graphic, "");  // the icon: a picture with no text
    row(IDD_ABOUTBOX, 1, QAccessible::StaticText, "Korvale 1.0 版");
    // The second line's text is the program's own choice; it is heard as shown.
    const std::string_view second = FindDialogTemplate(IDD_ABOUTBOX)->items[2].text;
    row(IDD_ABOUTBOX, 2, QAccessible::StaticText, std::string(second).c_str());
    row(IDD_ABOUTBOX, 3, QAccessible::Button, "确定");
  }

  void names() {
    QFETCH(UINT, templateId);
    QFETCH(int, index);
    QFETCH(int, role);
    QFETCH(QString, name);
    QtDialogHost host(nullptr, *FindDialogTemplate(templateId), nullptr);
    QAccessibleInterface* control =
        QAccessible::queryAccessibleInterface(host.ControlAt(static_cast<std::size_t>(index)));
    QVERIFY(control != nullptr);
    QCOMPARE(static_cast<int>(control->role()), role);
    QCOMPARE(control->text(QAccessible::Name), name);
  }

  void resultFieldIsReadOnly() {
    QtDialogHost host(nullptr, *FindDialogTemplate(IDD_MAIN_DIALOG), nullptr);
    QAccessibleInterface* result =
        QAccessible::queryAccessibleInterface(QtDialogHost::ToWidget(host.FindControl(IDC_PRESSURE_DROP)));
    QVERIFY(result != nullptr);
    QVERIFY(result->state().readOnly);
    QAccessibleInterface* length =
        QAccessible::queryAccessibleInterface(QtDialogHost::ToWidget(host.FindControl(IDC_PIPE_LENGTH)));
    QVERIFY(!length->state().readOnly);
  }
};

KORVALE_WINDOW_TEST(AccessibleNamesTest);

#include "AccessibleNamesTest.moc"
