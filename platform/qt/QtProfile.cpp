#include "platform/qt/QtProfile.h"

#include "platform/Cp936.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QString>

namespace {

QString FromCp936(std::string_view text) { return QString::fromStdString(Cp936ToUtf8(text)); }

QString SettingsFile(const ProfileOwner& owner) {
  const QString program = owner.exeName.empty() ? QStringLiteral("korvale") : FromCp936(owner.exeName);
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
  const QString text = value.typeId() == QMetaType::QStringList ? value.toStringList().join(QStringLiteral(", "))
                                                                 : value.toString();
  return Utf8ToCp936(text.toStdString());
}

bool QtProfile::WriteString(const ProfileOwner& owner, std::string_view section, std::string_view entry,
                            std::optional<std::string_view> value) {
  QSettings settings(SettingsFile(owner), QSettings::IniFormat);
  if (value)
    settings.setValue(KeyOf(section, entry), FromCp936(*value));
  else
    settings.remove(KeyOf(section, entry));
  settings.sync();
  return settings.status() == QSettings::NoError;
}
