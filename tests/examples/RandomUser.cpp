#include "RandomUser.h"

#include <GalleryWindow.h>
#include <Pages.h>

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QHelpEvent>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace {

/// In a fixed order, unlike Qt's list, so that a seed makes the same choices each time.
QWidgetList shownWindows(QWidget &gallery)
{
    QWidgetList windows{&gallery};
    for (QWindow *handle : QGuiApplication::topLevelWindows()) {
        QWidget *window = handle->isVisible() ? QWidget::find(handle->winId()) : nullptr;
        if (window && window != &gallery && window->isVisible())
            windows.append(window);
    }
    return windows;
}

} // namespace

RandomUser::RandomUser(GalleryWindow &gallery, quint32 seed)
    : m_gallery(gallery)
    , m_random(seed)
{
}

void RandomUser::run(int actions)
{
    QEventLoop loop;
    m_loop = &loop;
    m_actionsLeft = actions;
    QTimer::singleShot(0, this, &RandomUser::step);
    loop.exec();
}

void RandomUser::step()
{
    // First, since the action may not return until later steps have ended what it started.
    QTimer::singleShot(0, Qt::PreciseTimer, this, &RandomUser::step);

    // Random input into a file dialog could rename or delete files.
    if (auto *files = qobject_cast<QFileDialog *>(QApplication::activeModalWidget()))
        files->reject();
    else if (m_actionsLeft-- > 0)
        act();
    else
        finish();
}

void RandomUser::act()
{
    static const std::pair<int, void (RandomUser::*)()> kWeightedActions[] = {
        {3000, &RandomUser::click},         {400, &RandomUser::doubleClick},
        {900, &RandomUser::pressOrRelease}, {2400, &RandomUser::drag},
        {900, &RandomUser::turnWheel},      {1400, &RandomUser::pressKey},
        {300, &RandomUser::askForToolTip},  {80, &RandomUser::resizeWindow},
        {250, &RandomUser::closeWindow},    {100, &RandomUser::changePage},
        {150, &RandomUser::openScene},      {8, &RandomUser::changeSkin},
        {12, &RandomUser::changeLanguage},  {40, &RandomUser::deleteWidget},
        {60, &RandomUser::deleteWindow}};
    constexpr int kTotalWeight = 10000;

    if (!m_gallery.isVisible() || m_gallery.isMinimized())
        m_gallery.showNormal();
    int roll = below(kTotalWeight);
    for (const auto &[weight, action] : kWeightedActions) {
        roll -= weight;
        if (roll < 0)
            return (this->*action)();
    }
}

void RandomUser::finish()
{
    const QWidgetList windows = shownWindows(m_gallery);
    if (m_buttons)
        releaseButtons();
    else if (windows.size() > 1)
        windows.last()->close();
    else if (thread()->loopLevel() == 1)
        m_loop->quit();
}

QWidget *RandomUser::randomWindow()
{
    QWidget *front = QApplication::activePopupWidget();
    if (!front)
        front = QApplication::activeModalWidget();
    return front && below(10) > 0 ? front : oneOf(shownWindows(m_gallery));
}

void RandomUser::pointAtWidget()
{
    if (m_buttons && m_window)
        return; // the window that got the press keeps the mouse
    m_window = randomWindow();
    Page *page = m_window == &m_gallery && below(20) > 0 ? m_gallery.showPage(m_page) : nullptr;

    QWidgetList targets{m_window};
    for (QWidget *child : (page ? page : m_window.data())->findChildren<QWidget *>()) {
        if (child->isVisible() && child->window() == m_window)
            targets.append(child);
    }
    const QWidget *target = oneOf(targets);
    const QPoint inside(below(target->width() + 1), below(target->height() + 1));
    movePointer(target->mapToGlobal(inside));
}

void RandomUser::movePointer(QPoint globalPosition)
{
    m_position = globalPosition;
    QCursor::setPos(globalPosition); // the offscreen platform sends the move, enter and leave
}

void RandomUser::sendButton(Qt::MouseButton button, bool down)
{
    if (m_buttons.testFlag(button) == down)
        return;
    m_buttons.setFlag(button, down);
    QWidget *window = m_window && m_window->windowHandle() ? m_window.data() : &m_gallery;
    QWindowSystemInterface::handleMouseEvent(
        window->windowHandle(), m_clock, window->mapFromGlobal(m_position), m_position, m_buttons,
        button, down ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease);
}

void RandomUser::releaseButtons()
{
    sendButton(Qt::LeftButton, false);
    sendButton(Qt::RightButton, false);
}

void RandomUser::click()
{
    releaseButtons();
    m_clock += ulong(QApplication::doubleClickInterval());
    pointAtWidget();
    sendButton(below(8) > 0 ? Qt::LeftButton : Qt::RightButton, true);
    releaseButtons();
}

void RandomUser::doubleClick()
{
    click();
    sendButton(Qt::LeftButton, true);
    releaseButtons();
}

void RandomUser::pressOrRelease()
{
    m_clock += ulong(QApplication::doubleClickInterval());
    pointAtWidget();
    sendButton(Qt::LeftButton, !m_buttons.testFlag(Qt::LeftButton));
}

void RandomUser::drag()
{
    const int reach = below(10) > 0 ? 40 : 600;
    movePointer(m_position + QPoint(below(2 * reach) - reach, below(2 * reach) - reach));
}

void RandomUser::turnWheel()
{
    pointAtWidget();
    const int delta = below(10) > 0 ? 120 * (below(7) - 3) : below(20000) - 10000;
    if (m_window && m_window->windowHandle()) {
        QWindowSystemInterface::handleWheelEvent(m_window->windowHandle(),
                                                 m_window->mapFromGlobal(m_position), m_position,
                                                 {}, {0, delta});
    }
}

void RandomUser::pressKey()
{
    static const QVector<Qt::Key> keys{
        Qt::Key_Tab, Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape,    Qt::Key_Left, Qt::Key_Right,
        Qt::Key_Up,  Qt::Key_Down,  Qt::Key_Home,   Qt::Key_PageDown,  Qt::Key_F4,   Qt::Key_Menu,
        Qt::Key_9,   Qt::Key_Minus, Qt::Key_A,      Qt::Key_Backspace, Qt::Key_C,    Qt::Key_V};
    const Qt::Key key = below(200) > 0 ? oneOf(keys) : Qt::Key_T;
    const Qt::KeyboardModifiers modifiers = below(4) > 0 ? Qt::NoModifier : Qt::ControlModifier;
    const QString text = key <= Qt::Key_Z && !modifiers ? QString(QChar(key)) : QString();
    QWindow *window = randomWindow()->windowHandle();
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QWindowSystemInterface::handleKeyEvent(window, type, key, modifiers, text);
}

void RandomUser::askForToolTip()
{
    pointAtWidget();
    if (QWidget *widget =
            m_window ? m_window->childAt(m_window->mapFromGlobal(m_position)) : nullptr) {
        QHelpEvent request(QEvent::ToolTip, widget->mapFromGlobal(m_position), m_position);
        QApplication::sendEvent(widget, &request);
    }
}

void RandomUser::resizeWindow()
{
    randomWindow()->setGeometry(below(100), below(100), 1 + below(1300), 1 + below(800));
}

void RandomUser::closeWindow()
{
    if (QWidget *window = randomWindow(); window != &m_gallery)
        window->close();
}

void RandomUser::changePage()
{
    m_page = below(int(std::size(kPages)));
    m_gallery.showPage(m_page);
}

void RandomUser::openScene()
{
    if (shownWindows(m_gallery).size() > 1)
        return;
    if (const Page::Scene scene = oneOf(m_gallery.showPage(m_page)->scenes()); scene.open)
        scene.open();
}

void RandomUser::changeSkin()
{
    m_gallery.setSkin(below(2) == 0 ? SampleSkin::Light : SampleSkin::Dark);
}

void RandomUser::changeLanguage()
{
    m_gallery.setLanguage(below(2) == 0 ? RUXCustom::En_us : RUXCustom::Zh_cn);
}

/// One of the widgets that the page has made, as opposed to the parts inside the library's own.
void RandomUser::deleteWidget()
{
    QWidgetList widgets;
    for (QWidget *widget : m_gallery.showPage(m_page)->findChildren<QWidget *>()) {
        if (dynamic_cast<Card *>(widget) || dynamic_cast<Card *>(widget->parentWidget()))
            widgets.append(widget);
    }
    delete oneOf(widgets);
}

/// A window of the library's, or the widget that it belongs to.
void RandomUser::deleteWindow()
{
    QWidget *victim = randomWindow();
    if (victim == &m_gallery)
        return;
    if (below(2) == 0 && qobject_cast<QDialog *>(victim)) {
        delete victim;
        return;
    }
    while (victim && !dynamic_cast<Card *>(victim->parentWidget()))
        victim = victim->parentWidget();
    delete victim;
}
