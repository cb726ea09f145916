#include "RandomUser.h"

#include <GalleryWindow.h>
#include <Pages.h>

#include <QApplication>
#include <QFileDialog>
#include <QHelpEvent>
#include <QMenu>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace {

/// The newest first. Qt's list of top-level widgets has another order in each run.
QWidgetList windowsBeside(const QWidget &gallery)
{
    QWidgetList windows;
    for (QWindow *handle : QGuiApplication::topLevelWindows()) {
        QWidget *window = handle->isVisible() ? QWidget::find(handle->winId()) : nullptr;
        if (window && window != &gallery && window->isVisible())
            windows.append(window);
    }
    return windows;
}

bool isOnCard(const QWidget *widget)
{
    return dynamic_cast<Card *>(widget->parentWidget());
}

} // namespace

RandomUser::RandomUser(GalleryWindow &gallery, quint32 seed)
    : m_gallery(gallery)
    , m_random(seed)
{
}

void RandomUser::run(int actions)
{
    m_actionsLeft = actions;
    QTimer::singleShot(0, this, &RandomUser::step);
    m_loop.exec();
    QCoreApplication::removePostedEvents(this); // the step that was to follow
}

void RandomUser::step()
{
    // First, since an action may not return until later steps have ended what it started.
    QTimer::singleShot(0, this, &RandomUser::step);

    // The offscreen platform delivers waiting input in the middle of creating a window, which no
    // real one does and Qt does not survive. So input is sent one event at a time, and delivered
    // before a timer can open a window.
    if (QWindowSystemInterface::windowSystemEventsQueued() > 0)
        return;

    if (!m_input.isEmpty())
        m_input.dequeue()();
    else if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget()))
        leaveFileDialog(dialog);
    else if (!m_gallery.isVisible() || m_gallery.isMinimized())
        m_gallery.showNormal();
    else if (m_actionsLeft > 0)
        act();
    else
        finish();
    QWindowSystemInterface::flushWindowSystemEvents();
}

void RandomUser::act()
{
    static const std::pair<int, void (RandomUser::*)()> kWeightedActions[] = {
        {3000, &RandomUser::click},         {400, &RandomUser::doubleClick},
        {600, &RandomUser::pressOrRelease}, {900, &RandomUser::dragAndRelease},
        {1200, &RandomUser::nudgePointer},  {800, &RandomUser::turnWheel},
        {1800, &RandomUser::pressKey},      {300, &RandomUser::askForToolTip},
        {60, &RandomUser::resizeWindow},    {200, &RandomUser::closeWindow},
        {120, &RandomUser::changePage},     {300, &RandomUser::openScene},
        {10, &RandomUser::changeSkin},      {20, &RandomUser::changeLanguage},
        {40, &RandomUser::deleteWidget},    {100, &RandomUser::deleteWindow}};

    int totalWeight = 0;
    for (const auto &entry : kWeightedActions)
        totalWeight += entry.first;

    --m_actionsLeft;
    int roll = below(totalWeight);
    for (const auto &[weight, action] : kWeightedActions) {
        roll -= weight;
        if (roll < 0)
            return (this->*action)();
    }
}

/// It gets no input, which could rename or delete files.
void RandomUser::leaveFileDialog(QWidget *dialog)
{
    if (onceIn(4))
        deleteWindow();
    else
        dialog->close();
}

void RandomUser::finish()
{
    const QWidgetList windows = windowsBeside(m_gallery);
    if (m_buttons)
        queueReleases();
    else if (!windows.isEmpty())
        windows.first()->close();
    else if (thread()->loopLevel() == 1) // or else a run has yet to return, or hangs
        m_loop.quit();
}

void RandomUser::click()
{
    queueReleases();
    pointAtWidget();
    queueButton(onceIn(8) ? Qt::RightButton : Qt::LeftButton, true);
    queueReleases();
}

void RandomUser::doubleClick()
{
    click();
    queueButton(Qt::LeftButton, true);
    queueReleases();
}

/// Leaves a button down for the actions that follow.
void RandomUser::pressOrRelease()
{
    pointAtWidget();
    const Qt::MouseButton button = onceIn(8) ? Qt::RightButton : Qt::LeftButton;
    queueButton(button, !m_buttons.testFlag(button));
}

void RandomUser::dragAndRelease()
{
    queueReleases();
    pointAtWidget();
    queueButton(Qt::LeftButton, true);
    for (int moves = 1 + below(4); moves > 0; --moves)
        nudgePointer();
    queueReleases();
}

void RandomUser::nudgePointer()
{
    const int reach = onceIn(10) ? 600 : 40;
    queueMove(m_position + QPoint{below(2 * reach) - reach, below(2 * reach) - reach});
}

void RandomUser::turnWheel()
{
    pointAtWidget();
    const int delta = onceIn(10) ? below(20000) - 10000 : 120 * (below(7) - 3);
    queueForWindow([position = m_position, delta](QWindow *window) {
        QWindowSystemInterface::handleWheelEvent(window, window->mapFromGlobal(position), position,
                                                 {}, {0, delta});
    });
}

void RandomUser::pressKey()
{
    static const QVector<int> kKeys{Qt::Key_Tab,
                                    Qt::Key_Backtab,
                                    Qt::Key_Space,
                                    Qt::Key_Return,
                                    Qt::Key_Escape,
                                    Qt::Key_Left,
                                    Qt::Key_Right,
                                    Qt::Key_Up,
                                    Qt::Key_Down,
                                    Qt::Key_Home,
                                    Qt::Key_End,
                                    Qt::Key_PageUp,
                                    Qt::Key_PageDown,
                                    Qt::Key_Backspace,
                                    Qt::Key_Delete,
                                    Qt::Key_F2,
                                    Qt::Key_F4,
                                    Qt::Key_0,
                                    Qt::Key_9,
                                    Qt::Key_Minus,
                                    Qt::Key_Period,
                                    Qt::Key_A,
                                    Qt::CTRL | Qt::Key_A,
                                    Qt::CTRL | Qt::Key_C,
                                    Qt::CTRL | Qt::Key_V,
                                    Qt::CTRL | Qt::Key_Z,
                                    Qt::SHIFT | Qt::Key_Left,
                                    Qt::ALT | Qt::Key_Down};
    constexpr int kHotKey = Qt::CTRL | Qt::Key_T; // rare, as it changes the skin

    const int chord = onceIn(200) ? kHotKey : oneOf(kKeys);
    const int key = chord & ~int(Qt::KeyboardModifierMask);
    const Qt::KeyboardModifiers modifiers(chord - key);
    const QString text = chord <= Qt::Key_Z ? QString(QChar(key)) : QString();
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        m_input.enqueue([=] {
            QWindow *window = QGuiApplication::focusWindow();
            if (window && !qobject_cast<QFileDialog *>(QApplication::activeModalWidget()))
                QWindowSystemInterface::handleKeyEvent(window, type, key, modifiers, text);
        });
    }
}

/// What Qt sends when the pointer rests, without the wait.
void RandomUser::askForToolTip()
{
    pointAtWidget();
    m_input.enqueue([position = m_position] {
        if (QWidget *widget = QApplication::widgetAt(position)) {
            QHelpEvent request(QEvent::ToolTip, widget->mapFromGlobal(position), position);
            QApplication::sendEvent(widget, &request);
        }
    });
}

void RandomUser::resizeWindow()
{
    const QRect geometry{below(100), below(100), 1 + below(1300), 1 + below(800)};
    randomWindow()->setGeometry(geometry);
}

void RandomUser::closeWindow()
{
    if (QWidget *window = randomWindow(); window != &m_gallery)
        window->close();
}

void RandomUser::changePage()
{
    m_gallery.showPage(below(int(std::size(kPages))));
}

void RandomUser::openScene()
{
    // Seldom on top of other windows, or they would pile up faster than they are closed.
    if (!windowsBeside(m_gallery).isEmpty() && !onceIn(8))
        return;
    if (const Page::Scene scene = oneOf(currentPage()->scenes()); scene.open)
        scene.open();
}

void RandomUser::changeSkin()
{
    m_gallery.setSkin(onceIn(2) ? SampleSkin::Light : SampleSkin::Dark);
}

/// This also replaces the pages, and so brings back what has been deleted.
void RandomUser::changeLanguage()
{
    m_gallery.setLanguage(onceIn(2) ? RUXCustom::En_us : RUXCustom::Zh_cn);
}

/// A card or a widget on it. The parts inside the library's widgets are not a host's to delete.
void RandomUser::deleteWidget()
{
    QWidgetList widgets;
    for (QWidget *widget : currentPage()->findChildren<QWidget *>()) {
        if (dynamic_cast<Card *>(widget) || isOnCard(widget))
            widgets.append(widget);
    }
    delete oneOf(widgets);
}

/// A dialog or a menu, or the widget that a window belongs to.
void RandomUser::deleteWindow()
{
    QWidget *victim = randomWindow();
    if (victim == &m_gallery)
        return;
    if (onceIn(2) || !(qobject_cast<QDialog *>(victim) || qobject_cast<QMenu *>(victim))) {
        while (victim && !isOnCard(victim))
            victim = victim->parentWidget();
    }
    delete victim;
}

void RandomUser::pointAtWidget()
{
    m_clock += ulong(QApplication::doubleClickInterval());
    if (m_buttons && m_window)
        return; // the window that got the press keeps the mouse
    m_window = randomWindow();

    // Seldom the gallery's frame, whose buttons would change the page or the language too often.
    QWidget *area = m_window == &m_gallery && !onceIn(30) ? currentPage() : m_window.data();
    QWidgetList targets{area};
    for (QWidget *child : area->findChildren<QWidget *>()) {
        if (child->isVisible() && child->window() == m_window)
            targets.append(child);
    }
    const QWidget *target = oneOf(targets);
    QPoint inside{below(target->width() + 1), below(target->height() + 1)};
    if (onceIn(8)) // borders and handles are too narrow to be hit by chance
        inside.setX(onceIn(2) ? 1 : target->width() - 2);
    if (onceIn(8))
        inside.setY(onceIn(2) ? 1 : target->height() - 2);
    queueMove(target->mapToGlobal(inside));
}

void RandomUser::queueMove(QPoint globalPosition)
{
    m_position = globalPosition;
    // The offscreen platform sends the move, with enter and leave.
    m_input.enqueue([globalPosition] { QCursor::setPos(globalPosition); });
}

void RandomUser::queueButton(Qt::MouseButton button, bool down)
{
    if (m_buttons.testFlag(button) == down)
        return;
    m_buttons.setFlag(button, down);
    if (down) {
        queueForWindow([](QWindow *window) { // as a window manager would
            if (!QApplication::activePopupWidget() && !QApplication::activeModalWidget())
                window->requestActivate();
        });
    }
    queueForWindow([button, down, buttons = m_buttons, time = m_clock](QWindow *window) {
        const QPoint position = QCursor::pos();
        QWindowSystemInterface::handleMouseEvent(
            window, time, window->mapFromGlobal(position), position, buttons, button,
            down ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease);
    });
}

void RandomUser::queueReleases()
{
    queueButton(Qt::LeftButton, false);
    queueButton(Qt::RightButton, false);
}

/// For the window that was pointed at, or for the gallery if that has gone when its turn comes.
void RandomUser::queueForWindow(const std::function<void(QWindow *)> &send)
{
    m_input.enqueue([this, send, window = m_window] {
        const bool isThere = window && window->isWindow() && window->isVisible();
        send((isThere ? window.data() : &m_gallery)->windowHandle());
    });
}

Page *RandomUser::currentPage() const
{
    const QList<Page *> pages = m_gallery.findChildren<Page *>();
    return *std::find_if(pages.begin(), pages.end(),
                         [](const Page *page) { return !page->isHidden(); });
}

/// Mostly the one that has the input to itself, if there is such a window.
QWidget *RandomUser::randomWindow()
{
    QWidget *front = QApplication::activePopupWidget();
    if (!front)
        front = QApplication::activeModalWidget();
    return front && !onceIn(10) ? front : oneOf(windowsBeside(m_gallery) << &m_gallery);
}
