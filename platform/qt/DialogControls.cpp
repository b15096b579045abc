#include "platform/qt/DialogControls.h"

#include "platform/ComboHost.h"
#include "platform/CommandIds.h"
#include "platform/CommonControls.h"
#include "platform/ControlLabels.h"
#include "platform/Messages.h"
#include "platform/Styles.h"
#include "platform/WindowSystem.h"
#include "platform/qt/DialogFont.h"
#include "platform/qt/DrawingControl.h"
#include "platform/qt/ListViewControl.h"
#include "platform/qt/QtIcon.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>

#include <algorithm>

namespace {

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

void NameFieldsByTheirLabels(const DialogTemplate& tmpl, const std::vector<DialogControl>& controls) {
  for (const DialogControl& field : controls) {
    if (!IsNamedByALabel(*field.item)) continue;
    if (const DialogItemTemplate* label = FieldLabel(tmpl, *field.item))
      field.widget->setAccessibleName(FromUtf8(StripMnemonics(label->text)));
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
    std::unique_ptr<QtListView> list;
    std::unique_ptr<QtComboBox> combo;
    std::unique_ptr<QtGrid> grid;
    const QString text = FromUtf8(item.text);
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
        list = std::make_unique<QtListView>(
            dialog, [send, id = item.id](QTreeWidget* from, int row, UINT newState, UINT oldState) {
              NMLISTVIEW notice =
                  ListItemChanged(reinterpret_cast<HWND>(static_cast<QWidget*>(from)), id, row, newState, oldState);
              send(WM_NOTIFY, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&notice));
            });
        // Clicks land on the rows' viewport: the dialog sees them too.
        list->Widget()->viewport()->installEventFilter(dialog);
        widget = list->Widget();
        break;
      }
      case ControlKind::ComboBox: {
        combo = std::make_unique<QtComboBox>(dialog, [send, id = item.id](QComboBox* from) {
          send(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id), CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(static_cast<QWidget*>(from)));
        });
        // The template's height holds the open list too; the closed box is a field's height.
        const int listHeight = rect.height();
        rect.setHeight(std::min(listHeight, ToQRect(ItemPixels(units, {.cy = kClosedComboHeight})).height()));
        combo->Widget()->setMaxVisibleItems(std::max(1, listHeight / std::max(1, rect.height())));
        widget = combo->Widget();
        break;
      }
      case ControlKind::Grid: {
        grid = std::make_unique<QtGrid>(dialog, item.id, [send, id = item.id](NMHDR& notice) {
          return send(WM_NOTIFY, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&notice));
        });
        widget = grid->Widget();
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
    // Everything but a field, a combo box (whose items may come from files) and a grid draws only the
    // program's own texts and numbers.
    if (item.kind != ControlKind::Edit && item.kind != ControlKind::ComboBox && item.kind != ControlKind::Grid)
      widget->setFont(TemplateTextFont(dialog->font()));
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
    // The grid's own keys before the dialog's: filters run last installed first.
    if (grid) grid->TakeInput();
    controls.push_back({&item, widget, std::move(list), std::move(combo), std::move(grid)});
  }
  // A mnemonic with no control after it has nothing to move to: show the text without marks.
  for (QLabel* label : labelsWithoutBuddy) label->setText(FromUtf8(StripMnemonics(label->text().toStdString())));
  NameFieldsByTheirLabels(tmpl, controls);
  return controls;
}
