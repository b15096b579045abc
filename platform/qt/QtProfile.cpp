#include "platform/qt/QtProfile.h"

#include "platform/Cp936.h"
#include "platform/Diagnostics.h"
#include "platform/ProgramDescription.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QString>

namespace {

QString FromCp936(std::string_view text) { return QString::fromStdString(Cp936ToUtf8(text)); }

QString SettingsFile(const ProfileOwner& owner) {
  // The program file's name, or the program's own when the system tells none.
  const QString program = owner.exeName.empty()
                              ? QString::fromUtf8(AfxProgramDescription().name.data(),
                                                  static_cast<qsizetype>(AfxProgramDescription().name.size()))
                              : FromCp936(owner.exeName);
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return folder + QDir::separator() + program + QDir::separator() + program + QStringLiteral(".ini");
}

// A section and an entry as one key of the settings; a "/" in either would
// open a group of its own, so it stays a character of the name.
QString KeyOf(std::string_view section, std::string_view entry) {
  QString s = FromCp936(section), e = FromCp936(entry);
  s.replace('/', QStringLiteral("%2F"));
  e.replace('/', QStringLiteral("%2F"));
  return s + '/' + e;
}

}  // namespace

std::optional<std::string> QtProfile::ReadString(const ProfileOwner& owner, std::string_view section,
                                                 std::string_view entry) {
  const QSettings settings(SettingsFile(owner), QSettings::IniFormat);
  const QVariant value = settings.value(KeyOf(section, entry));
  if (!value.isValid()) return std::nullopt;
  // A line edited by hand with commas in it reads as a list: its text as written.
  const QString text =
      value.typeId() == QMetaType::QStringList ? value.toStringList().join(QStringLiteral(", ")) : value.toString();
  return Utf8ToCp936(text.toStdString());
}

bool QtProfile::WriteString(const ProfileOwner& owner, std::string_view section, std::string_view entry,
                            std::optional<std::string_view> value) {
  QSettings settings(SettingsFile(owner), QSettings::IniFormat);
  if (value) settings.setValue(KeyOf(section, entry), FromCp936(*value));
  else settings.remove(KeyOf(section, entry));
  settings.sync();
  if (settings.status() != QSettings::FormatError) return settings.status() == QSettings::NoError;
  // A file spoilt by hand is written anew with what could be read of it; the
  // write holds when the entry reads back.
  AfxDiagnostic("Warning: the settings file %s could not be read in full; it was written anew.",
                settings.fileName().toLocal8Bit().constData());
  const QSettings written(settings.fileName(), QSettings::IniFormat);
  const QVariant back = written.value(KeyOf(section, entry));
  return value ? back.isValid() && back.toString() == FromCp936(*value) : !back.isValid();
}
