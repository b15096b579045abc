#include "platform/qt/DialogControls.h"

#include "platform/CommandIds.h"
#include "platform/CommonControls.h"
#include "platform/Messages.h"
#include "platform/Styles.h"
#include "platform/WindowSystem.h"
#include "platform/qt/DialogFont.h"
#include "platform/qt/DrawingControl.h"
#include "platform/qt/ListViewControl.h"
#include "platform/qt/QtIcon.h"

#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// A text with its mnemonic marks removed: "&x" shows x, "&&" shows "&".
QString StripMnemonics(const QString& text) {
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'&' && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

bool NamedByItsLabel(ControlKind kind) {
  return kind == ControlKind::Edit || kind == ControlKind::ListView || kind == ControlKind::Drawing;
}

void NameFieldsByTheirLabels(const std::vector<DialogControl>& controls) {
  // A screen reader names a field by its label: the nearest static text that
  // stands on its row to the left of it or above it. Templates list their
  // labels apart from their fields, so the layout tells, not the order; a
  // label right above a field beats one far off to the left on its row.
  for (const DialogControl& field : controls) {
    if (!NamedByItsLabel(field.item->kind)) continue;
    const QRect at = field.widget->geometry();
    const DialogControl* best = nullptr;
    int bestDistance = 0;
    for (const DialogControl& label : controls) {
      if (label.item->kind != ControlKind::Static || (label.item->style & SS_TYPEMASK) == SS_ICON ||
          label.item->text.empty())
        continue;
      const QRect l = label.widget->geometry();
      const bool onRow = l.top() < at.bottom() && l.bottom() > at.top() && l.left() < at.left();
      const bool above = l.bottom() <= at.top() && l.left() < at.right() && l.right() > at.left();
      if (!onRow && !above) continue;
      const int distance = onRow ? at.left() - l.right() : at.top() - l.bottom();
      if (best == nullptr || distance < bestDistance) {
        best = &label;
        bestDistance = distance;
      }
    }
    if (best != nullptr)
      field.widget->setAccessibleName(
          StripMnemonics(QString::fromUtf8(best->item->text.data(), static_cast<qsizetype>(best->item->text.size()))));
  }
}

// Lends the application the dialog's font while a field is made. A field lays
// out its text once inside its constructor, before it has any font but the
// application's; with the desktop's font there, the toolkit would load
// that font (only the message boxes and menus draw in it) on every start. The
// application's font is given back as it was; it then counts as set by the
// program, so a desktop font changed while the program runs reaches its boxes
// and menus only at the next start.
class LentApplicationFont {
public:
  explicit LentApplicationFont(const QFont& font) : m_own(QGuiApplication::font()) { QGuiApplication::setFont(font); }
  ~LentApplicationFont() { QGuiApplication::setFont(m_own); }
  LentApplicationFont(const LentApplicationFont&) = delete;
  LentApplicationFont& operator=(const LentApplicationFont&) = delete;

private:
  QFont m_own;
};

}  // namespace

std::vector<DialogControl> CreateDialogControls(const DialogTemplate& tmpl, const DialogBaseUnits& units,
                                                QWidget* dialog, const DialogMessageSink& send) {
  std::vector<DialogControl> controls;
  QWidget* previousTabStop = nullptr;
  std::vector<QLabel*> labelsWithoutBuddy;

  for (const DialogItemTemplate& item : tmpl.items) {
    QWidget* widget = nullptr;
    const QString text = QString::fromUtf8(item.text.data(), static_cast<qsizetype>(item.text.size()));
    QRect rect = ToQRect(ItemPixels(units, item));

    switch (item.kind) {
      case ControlKind::Static: {
        auto* label = new QLabel(dialog);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if ((item.style & SS_TYPEMASK) == SS_ICON) {
          // An icon static takes the size of the icon, at the large-icon size.
          const int size = AfxLargeIconSize();
          const qreal ratio = qApp->devicePixelRatio();
          QImage image = IconImage(IconHandle(FindIconResource(item.iconId)), qRound(size * ratio));
          image.setDevicePixelRatio(ratio);
          label->setPixmap(QPixmap::fromImage(image));
          rect.setSize(QSize(size, size));
        } else {
          label->setWordWrap(true);
          label->setText(text);
          if ((item.style & SS_NOPREFIX) == 0) labelsWithoutBuddy.push_back(label);
        }
        widget = label;
        break;
      }
      case ControlKind::Edit: {
        QLineEdit* edit = nullptr;
        {
          const LentApplicationFont lent(dialog->font());
          edit = new QLineEdit(dialog);
        }
        edit->setFrame((item.style & WS_BORDER) != 0);
        edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        if ((item.style & ES_READONLY) != 0) {
          edit->setReadOnly(true);
          // A read-only field shows the window's colour, so it reads as output.
          QPalette palette = edit->palette();
          palette.setColor(QPalette::Base, palette.color(QPalette::Window));
          edit->setPalette(palette);
        }
        edit->setContextMenuPolicy(Qt::DefaultContextMenu);
        QObject::connect(edit, &QLineEdit::textChanged, edit, [send, id = item.id, edit] {
          send(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id), EN_CHANGE), reinterpret_cast<LPARAM>(edit));
        });
        widget = edit;
        break;
      }
      case ControlKind::Button: {
        auto* button = new QPushButton(text, dialog);
        // Enter is the host's: it presses the focused button or sends the default command.
        button->setAutoDefault(false);
        button->setDefault((item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
        QObject::connect(button, &QPushButton::clicked, button, [send, id = item.id, button] {
          send(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id), BN_CLICKED), reinterpret_cast<LPARAM>(button));
        });
        widget = button;
        break;
      }
      case ControlKind::ListView: {
        QTreeWidget* list =
            CreateListView(dialog, [send, id = item.id](QTreeWidget* from, int row, UINT newState, UINT oldState) {
              NMLISTVIEW notice =
                  ListItemChanged(reinterpret_cast<HWND>(static_cast<QWidget*>(from)), id, row, newState, oldState);
              send(WM_NOTIFY, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&notice));
            });
        // Clicks land on the rows' viewport: the dialog sees them too.
        list->viewport()->installEventFilter(dialog);
        widget = list;
        break;
      }
      case ControlKind::Drawing: {
        widget = CreateDrawingControl(dialog, [send, id = item.id](QWidget* surface, QPainter& painter) {
          DRAWITEMSTRUCT draw = DrawItem(reinterpret_cast<HWND>(surface), id, reinterpret_cast<HDC>(&painter),
                                         surface->width(), surface->height());
          send(WM_DRAWITEM, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&draw));
        });
        break;
      }
    }

    widget->setGeometry(rect);
    // Everything but a field draws only the program's own texts and numbers.
    if (item.kind != ControlKind::Edit) widget->setFont(TemplateTextFont(dialog->font()));
    if (item.kind == ControlKind::Drawing) {
      // A picture only: the keyboard never stops there.
      widget->setFocusPolicy(Qt::NoFocus);
    } else if (item.kind != ControlKind::Static) {
      widget->setFocusPolicy((item.style & WS_TABSTOP) != 0 ? Qt::StrongFocus : Qt::ClickFocus);
      // A static's mnemonic moves the focus to the control after it.
      for (QLabel* label : labelsWithoutBuddy) label->setBuddy(widget);
      labelsWithoutBuddy.clear();
      if ((item.style & WS_TABSTOP) != 0) {
        if (previousTabStop != nullptr) QWidget::setTabOrder(previousTabStop, widget);
        previousTabStop = widget;
      }
    }
    if ((item.style & WS_DISABLED) != 0) widget->setEnabled(false);
    if ((item.style & WS_VISIBLE) == 0) widget->hide();
    widget->installEventFilter(dialog);
    controls.push_back({&item, widget});
  }
  // A mnemonic with no control after it has nothing to move to: show the text without marks.
  for (QLabel* label : labelsWithoutBuddy) label->setText(StripMnemonics(label->text()));
  NameFieldsByTheirLabels(controls);
  return controls;
}
