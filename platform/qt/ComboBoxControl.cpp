#include "platform/qt/ComboBoxControl.h"

#include "platform/Cp936.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace {

QString FromCp936(std::string_view text) { return QString::fromStdString(Cp936ToUtf8(text)); }

// Sets `flag` for as long as it lives.
class Raised {
public:
  explicit Raised(bool& flag) : m_flag(flag), m_was(flag) { m_flag = true; }
  ~Raised() { m_flag = m_was; }
  Raised(const Raised&) = delete;
  Raised& operator=(const Raised&) = delete;

private:
  bool& m_flag;
  bool m_was;
};

}  // namespace

QtComboBox::QtComboBox(QWidget* dialog, const std::function<void(QComboBox*)>& changed) : m_box(new QComboBox(dialog)) {
  QComboBox* box = m_box;
  box->setEditable(false);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  QObject::connect(box, &QComboBox::currentIndexChanged, box, [this, box, changed](int) {
    if (!m_programChanges) changed(box);
  });
}

int QtComboBox::AddString(std::string_view text) {
  const Raised program(m_programChanges);
  // A box with no choice keeps none when an item comes (QComboBox would choose the first).
  const int chosen = m_box->currentIndex();
  m_box->addItem(FromCp936(text));
  if (chosen < 0) m_box->setCurrentIndex(-1);
  return m_box->count() - 1;
}

void QtComboBox::ResetContent() {
  const Raised program(m_programChanges);
  m_box->clear();
}

int QtComboBox::GetCount() { return m_box->count(); }

int QtComboBox::GetCurSel() { return m_box->currentIndex(); }

int QtComboBox::SetCurSel(int index) {
  const Raised program(m_programChanges);
  m_box->setCurrentIndex(index >= 0 && index < m_box->count() ? index : -1);
  return m_box->currentIndex();
}

std::optional<std::string> QtComboBox::GetLBText(int index) {
  if (index < 0 || index >= m_box->count()) return std::nullopt;
  return Utf8ToCp936(m_box->itemText(index).toStdString());
}

bool QtComboBox::IsDroppedDown() { return m_box->view() != nullptr && m_box->view()->isVisible(); }
