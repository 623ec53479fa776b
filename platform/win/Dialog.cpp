#include "platform/win/Dialog.h"

#include "platform/win/KeepFocusQuery.h"
#include "platform/win/ResourceIcons.h"
#include "platform/win/UiServices.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>
#include <qdrawutil.h>

namespace {

constexpr char kControlId[] = "ctrlId";

Qt::WindowFlags flagsOf(DialogFrame frame)
{
    switch (frame) {
    case DialogFrame::Fixed:
        return Qt::Dialog;
    case DialogFrame::Resizable:
        return Qt::Window;
    case DialogFrame::Captionless:
        return Qt::Dialog | Qt::FramelessWindowHint;
    }
    Q_UNREACHABLE();
}

int menuBarHeight(QMenuBar* menuBar, int width)
{
    if (!menuBar)
        return 0;
    // A narrow window wraps its menu bar onto more lines.
    const int height = menuBar->heightForWidth(width);
    return height >= 0 ? height : menuBar->sizeHint().height();
}

QWidgetList childWidgets(const QWidget& parent)
{
    return parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

void tabInStackingOrder(const QWidget& parent)
{
    QWidget* previous = nullptr;
    for (QWidget* child : childWidgets(parent)) {
        if (child->isWindow() || child->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, child);
        previous = child;
    }
}

/// Null for a control without a text of its own.
const char* textPropertyOf(const QWidget* control)
{
    if (qobject_cast<const QGroupBox*>(control))
        return "title";
    const bool hasText = qobject_cast<const QLabel*>(control) || qobject_cast<const QLineEdit*>(control) ||
                         qobject_cast<const QAbstractButton*>(control);
    return hasText ? "text" : nullptr;
}

void copyAppearance(const QLabel& placeholder, QWidget& replacement)
{
    if (auto* frame = qobject_cast<QFrame*>(&replacement))
        frame->setFrameStyle(placeholder.frameStyle());
    if (auto* label = qobject_cast<QLabel*>(&replacement)) {
        label->setTextFormat(placeholder.textFormat());
        label->setText(placeholder.text());
        label->setAlignment(placeholder.alignment());
        label->setWordWrap(placeholder.wordWrap());
    }
}

} // namespace

Dialog::Dialog(DialogTemplate dialogTemplate, QWidget* parent)
    : QDialog(parent), template_(std::move(dialogTemplate))
{
    setWindowFlags(flagsOf(template_.frame));
    setAttribute(Qt::WA_ShowWithoutActivating, template_.frame == DialogFrame::Captionless);
    // Whether the program goes on is for the host's own window to decide.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
}

int Dialog::DoModal()
{
    createWindow();
    if (!ended_)
        uiServices().runModal(*this);
    const int answer = ended_ ? result() : IDCANCEL;
    DestroyWindow();
    return answer;
}

void Dialog::Create()
{
    createWindow();
    if (!ended_)
        show();
}

void Dialog::createWindow()
{
    DestroyWindow();
    setWindowTitle(template_.caption);
    if (template_.icon)
        setWindowIcon(resourceIcon(template_.icon));
    client_ = new QWidget(this);
    // Moves over the bare client area travel on to the window, as they reach a window that has no client
    // widget; whether the window wants them is its own mouse tracking.
    client_->setMouseTracking(true);
    layout()->addWidget(client_);
    createMenuBar();

    const QSize clientSize = dialogUnitsToPixels({{0, 0}, template_.size}, font()).size();
    const QSize windowSize = clientSize + QSize(0, menuBarHeight(menuBar_, clientSize.width()));
    if (template_.frame == DialogFrame::Resizable)
        resize(windowSize);
    else
        setFixedSize(windowSize);
    // The client area has its size before OnInitDialog() lays out anything in it.
    layout()->activate();

    for (const ControlTemplate& entry : template_.controls)
        createControl(entry, *client_).setProperty(kControlId, entry.id);
    if (GetDlgItem(IDOK))
        onClick(IDOK, [this] { OnOK(); });
    if (GetDlgItem(IDCANCEL))
        onClick(IDCANCEL, [this] { OnCancel(); });

    hasWindow_ = true;
    ended_ = false;
    OnInitDialog();
}

void Dialog::EndDialog(int result)
{
    ended_ = true;
    setResult(result);
    hide();
}

void Dialog::DestroyWindow()
{
    if (!hasWindow_)
        return;
    OnDestroy();
    hasWindow_ = false;
    hide();
    // With the client area and the menu bar go the controls and the popups.
    for (QWidget* child : childWidgets(*this)) {
        // A window opened over this one has an owner of its own.
        if (!child->isWindow())
            delete child;
    }
    client_ = nullptr;
    menuBar_ = nullptr;
}

QWidget* Dialog::GetDlgItem(int id) const
{
    if (!client_)
        return nullptr;
    for (QWidget* child : childWidgets(*client_)) {
        if (child->property(kControlId) == id)
            return child;
    }
    return nullptr;
}

void Dialog::replacePlaceholder(int id, std::unique_ptr<QWidget> replacement)
{
    const std::unique_ptr<QLabel> placeholder(&control<QLabel>(id));
    QWidget& widget = *replacement.release();
    widget.setParent(client_);
    widget.setProperty(kControlId, id);
    widget.setGeometry(placeholder->geometry());
    widget.stackUnder(placeholder.get());
    widget.setHidden(placeholder->isHidden());
    widget.setEnabled(placeholder->isEnabled());
    copyAppearance(*placeholder, widget);
    tabInStackingOrder(*client_);
}

QString Dialog::GetDlgItemText(int id) const
{
    const QWidget& widget = control(id);
    const char* name = textPropertyOf(&widget);
    return name ? widget.property(name).toString() : QString();
}

void Dialog::SetDlgItemText(int id, const QString& text)
{
    QWidget& widget = control(id);
    if (const char* name = textPropertyOf(&widget))
        widget.setProperty(name, text);
    // A text longer than its box is to be read from its start.
    if (auto* edit = qobject_cast<QLineEdit*>(&widget))
        edit->setCursorPosition(0);
}

bool Dialog::IsDlgButtonChecked(int id) const
{
    return control<QAbstractButton>(id).isChecked();
}

void Dialog::CheckDlgButton(int id, bool checked)
{
    control<QAbstractButton>(id).setChecked(checked);
}

void Dialog::GotoDlgCtrl(int id)
{
    QWidget& widget = control(id);
    widget.setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(&widget))
        edit->selectAll();
}

void Dialog::onClick(int id, std::function<void()> handler)
{
    connect(&control<QAbstractButton>(id), &QAbstractButton::clicked, this, std::move(handler));
}

QRect Dialog::GetClientRect() const
{
    // From the window's own size, which is up to date at once, also while the window is hidden and its
    // layout waits to be shown.
    return client_ ? QRect(0, 0, width(), height() - menuBarHeight(menuBar_, width())) : QRect();
}

std::optional<Menu> Dialog::GetMenu() const
{
    return menuBar_ ? std::optional(Menu(*menuBar_)) : std::nullopt;
}

void Dialog::DrawMenuBar()
{
    if (menuBar_)
        menuBar_->update();
}

Dialog::MenuChoice Dialog::chooseMenuItem(int id)
{
    const std::vector<QAction*> path = menuBar_ ? Menu(*menuBar_).pathTo(id) : std::vector<QAction*>();
    if (path.empty())
        return MenuChoice::NoSuchItem;
    for (QAction* entry : path) {
        if (!entry->isEnabled() || !entry->isVisible())
            return MenuChoice::Grey;
        if (QMenu* popup = entry->menu<QMenu*>())
            openPopup(*popup);
        else
            entry->trigger();
    }
    return MenuChoice::Chosen;
}

void Dialog::createMenuBar()
{
    if (template_.menu.empty())
        return;
    menuBar_ = new QMenuBar(this);
    // A desktop's global menu would take it out of the window, and the client area would grow.
    menuBar_->setNativeMenuBar(false);
    fillMenu(*menuBar_, template_.menu);
    layout()->setMenuBar(menuBar_);
}

void Dialog::fillMenu(QWidget& menu, const std::vector<MenuItemTemplate>& items)
{
    for (const MenuItemTemplate& item : items) {
        if (item.isPopup()) {
            auto* popup = new QMenu(item.text, &menu);
            fillMenu(*popup, item.items);
            menu.addAction(popup->menuAction());
            connect(popup, &QMenu::aboutToShow, this, [this, popup] { openPopup(*popup); });
            continue;
        }
        auto* entry = new QAction(item.text, &menu);
        entry->setSeparator(item.isSeparator());
        entry->setData(item.id);
        menu.addAction(entry);
        if (!item.isSeparator())
            connect(entry, &QAction::triggered, this, [this, entry] { choose(*entry); });
    }
}

void Dialog::choose(QAction& command)
{
    // Qt has just ticked or unticked a checked command. Here the owner decides, when the popup opens.
    if (command.isCheckable())
        command.setChecked(!command.isChecked());
    OnCommand(command.data().toInt());
}

void Dialog::openPopup(QMenu& popup)
{
    const QWidget* holder = popup.parentWidget();
    OnInitMenuPopup(Menu(popup), holder ? int(holder->actions().indexOf(popup.menuAction())) : -1);
}

void Dialog::OnSysCommand(unsigned command)
{
    if (command == SC_CLOSE)
        OnCancel();
}

bool Dialog::event(QEvent* event)
{
    if (event->type() != kKeepFocusQuery)
        return QDialog::event(event);
    event->setAccepted(onAcadKeepFocus());
    return true;
}

void Dialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        OnOK();
    else
        QDialog::keyPressEvent(event);
}

void Dialog::closeEvent(QCloseEvent* event)
{
    // A modeless window that reports its closing may be deleted by whoever hears of it.
    const QPointer<Dialog> self(this);
    if (isVisible())
        OnSysCommand(SC_CLOSE);
    event->setAccepted(!self || !isVisible());
}

void Dialog::paintEvent(QPaintEvent*)
{
    if (template_.frame == DialogFrame::Captionless) {
        QPainter painter(this);
        qDrawWinPanel(&painter, rect(), palette());
    }
}
