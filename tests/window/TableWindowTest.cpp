// The hydraulic calculation table as a real window on the offscreen platform:
// a run of five sections typed key by key into its grid, every computed cell
// checked against korvale-batch on the saved file, undo and redo, the file
// opened again, and a block copied to the clipboard and pasted back.

#include "tests/window/WindowFixture.h"

#include "platform/Cp936.h"
#include "platform/memory/MemoryDesktopExchange.h"
#include "platform/qt/QtDesktopExchange.h"
#include "res/TableIds.h"
#include "ui/TableDlg.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {

QTableView* GridOf(CWnd& table) { return qobject_cast<QTableView*>(ControlOf(table, IDC_TABLE_GRID)); }

QString CellOf(CWnd& table, int row, int column) {
  QAbstractItemModel* model = GridOf(table)->model();
  return model->data(model->index(row, column)).toString();
}

void ClickCell(CWnd& table, int row, int column, Qt::KeyboardModifiers modifiers = {}) {
  QTableView* grid = GridOf(table);
  const QModelIndex index = grid->model()->index(row, column);
  grid->scrollTo(index);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, grid->visualRect(index).center());
}

// Each character to whatever has the focus then, as keys come: the first one
// opens the cell's editor, which takes the rest.
void TypeKeys(const QString& text) {
  for (const QChar c : text) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

const char* const kFive[5][5] = {
    {"1-2", "200", "0.5", "1000", "0.013"}, {"2-3", "150", "0.45", "800", "0.013"},
    {"3-4", "100", "0.4", "600", "0.013"},  {"4-5", "60", "0.3", "500", "0.013"},
    {"5-6", "30", "0.2", "400", "0.013"},
};

// The records of a CSV without quotes, each split at its commas.
QList<QStringList> Records(const QByteArray& csv) {
  QList<QStringList> records;
  QString text = QString::fromUtf8(csv);
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) records << line.split(QLatin1Char(','));
  return records;
}

}  // namespace

class TableWindowTest : public QObject {
  Q_OBJECT

private slots:
  void aRunTypedIsWhatTheBatchToolComputes() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("管网.csv"));
    MemoryDesktopExchange files;
    files.fileToChoose = QFile::encodeName(file).toStdString();

    CTableDlg table;
    RunAsMainWindow(table, [&](QtDialogHost&) {
      QTableView* grid = GridOf(table);
      QVERIFY(grid != nullptr);
      for (int row = 0; row < 5; ++row) {
        ClickCell(table, row, 0);
        for (const char* cell : kFive[row]) {
          TypeKeys(QString::fromLatin1(cell));
          Key(Qt::Key_Tab);
        }
      }
      QCOMPARE(grid->model()->rowCount(), 6);
      QCOMPARE(CellOf(table, 4, 10), QStringLiteral("12.0973012323386"));
      // A refused text stays in its cell; Esc in an edit cancels it.
      ClickCell(table, 2, 1);
      TypeKeys(QStringLiteral("x"));
      Key(Qt::Key_Escape);
      QCOMPARE(CellOf(table, 2, 1), QStringLiteral("100"));
      // Undo takes the last cell typed back, redo gives it again.
      Key(Qt::Key_Z, Qt::ControlModifier);
      QCOMPARE(CellOf(table, 4, 4), QString());
      QCOMPARE(CellOf(table, 4, 9), QString());
      Key(Qt::Key_Y, Qt::ControlModifier);
      QCOMPARE(CellOf(table, 4, 4), QStringLiteral("0.013"));
      // Saved with Ctrl+S: the file is named by the (recorded) file dialog.
      Key(Qt::Key_S, Qt::ControlModifier);
      QVERIFY(QFile::exists(file));
      QVERIFY(!HostOf(table)->Widget()->windowTitle().startsWith(QLatin1Char('*')));
      QVERIFY(HostOf(table)->Widget()->windowTitle().startsWith(QStringLiteral("管网.csv")));
      Key(Qt::Key_Escape);
    });

    // korvale-batch on the saved file: its h, v and i are the window's h_f, v and i.
    QProcess batch;
    batch.start(QStringLiteral(KORVALE_BATCH_PATH), {QStringLiteral("--add"), QStringLiteral("v,i"), file});
    QVERIFY(batch.waitForFinished(kWaitMs));
    QCOMPARE(batch.exitCode(), 0);
    const QList<QStringList> records = Records(batch.readAllStandardOutput());
    QCOMPARE(records.size(), 6);
    QCOMPARE(records[0].mid(17), (QStringList{"h", "v", "i"}));
    for (int row = 0; row < 5; ++row) {
      const QStringList& record = records[row + 1];
      QCOMPARE(record[10], record[17]);  // h_f, h
      QCOMPARE(record[8], record[18]);   // v
      QCOMPARE(record[9], record[19]);   // i
    }

    // Opened again: the same cells; a block copied and pasted under them computes the same.
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QList<QStringList> written = Records(saved.readAll());
    const QtDesktopExchange clipboard;
    CTableDlg again(QFile::encodeName(file).toStdString());
    RunAsMainWindow(again, [&](QtDialogHost& host) {
      // Resizable: the grid takes what the window gains; never smaller than its template.
      QWidget* window = host.Widget();
      const QSize start = window->size();
      const int gridWidth = GridOf(again)->width();
      QCOMPARE(window->minimumSize(), start);
      window->resize(start + QSize(120, 60));
      QVERIFY(QTest::qWaitFor([&] { return GridOf(again)->width() == gridWidth + 120; }, kWaitMs));
      // The file's columns: the grid's, with 管道 (empty for a typed D) before D.
      for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 11; ++column)
          QCOMPARE(CellOf(again, row, column), written[row + 1][column < 2 ? column : column + 1]);
      ClickCell(again, 0, 0);
      ClickCell(again, 1, 4, Qt::ShiftModifier);
      Key(Qt::Key_C, Qt::ControlModifier);
      const QMimeData* data = QGuiApplication::clipboard()->mimeData();
      QVERIFY(data != nullptr);
      QCOMPARE(data->text(), QStringLiteral("1-2\t200\t0.5\t1000\t0.013\n2-3\t150\t0.45\t800\t0.013\n"));
      QVERIFY(data->html().contains(QStringLiteral("<td x:num>0.45</td>")));
      ClickCell(again, 5, 0);
      Key(Qt::Key_V, Qt::ControlModifier);
      QCOMPARE(GridOf(again)->model()->rowCount(), 8);
      for (int column = 6; column < 10; ++column) QCOMPARE(CellOf(again, 6, column), CellOf(again, 1, column));
      // Closing with the paste unsaved asks first; Enter is Yes, which saves.
      BoxAnswerer answers;
      Key(Qt::Key_Escape);
      QVERIFY(QTest::qWaitFor([&] { return answers.Count() > 0; }, kWaitMs));
      QCOMPARE(answers.Texts().first(), QStringLiteral("是否保存对“管网.csv”的修改？"));
    });
    saved.close();
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(Records(saved.readAll()).size(), 8);
  }
};

KORVALE_WINDOW_TEST(TableWindowTest);

#include "TableWindowTest.moc"
