#include "platform/qt/QtDesktopExchange.h"

#include "platform/qt/QtDialogHost.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMimeData>
#include <QStringList>

namespace {

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// "CSV 表格|*.csv|所有文件|*" as Qt writes filters: "CSV 表格 (*.csv);;所有文件 (*)".
QString QtFilter(std::string_view filter) {
  const QStringList parts = FromUtf8(filter).split(QLatin1Char('|'), Qt::SkipEmptyParts);
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
    filters << parts[i] + QStringLiteral(" (") + QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')) +
                   QLatin1Char(')');
  return filters.join(QStringLiteral(";;"));
}

std::optional<std::string> Chosen(const QString& name) {
  if (name.isEmpty()) return std::nullopt;
  return QFile::encodeName(name).toStdString();
}

}  // namespace

std::optional<std::string> QtDesktopExchange::ChooseFileToOpen(HWND owner, std::string_view filter) {
  return Chosen(QFileDialog::getOpenFileName(QtDialogHost::ToWidget(owner), QString(), QString(), QtFilter(filter)));
}

std::optional<std::string> QtDesktopExchange::ChooseFileToSave(HWND owner, std::string_view filter,
                                                               std::string_view suggestedName) {
  return Chosen(QFileDialog::getSaveFileName(QtDialogHost::ToWidget(owner), QString(), FromUtf8(suggestedName),
                                             QtFilter(filter)));
}

bool QtDesktopExchange::SetClipboard(std::string_view text, std::string_view html) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr) return false;
  auto* data = new QMimeData;
  data->setText(FromUtf8(text));
  data->setHtml(FromUtf8(html));
  clipboard->setMimeData(data);
  return true;
}

std::optional<std::string> QtDesktopExchange::ClipboardText() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  const QMimeData* data = clipboard != nullptr ? clipboard->mimeData() : nullptr;
  if (data == nullptr || !data->hasText()) return std::nullopt;
  return data->text().toStdString();
}
