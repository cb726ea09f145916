#pragma once

#include <QEventLoop>
#include <QPointer>
#include <QQueue>
#include <QRandomGenerator>
#include <QWidget>

#include <functional>

class GalleryWindow;
class Page;

/// Uses the gallery at random, and now and then acts as a host that deletes things. Input goes in
/// as the window system's would, one event per turn of whichever event loop is running, so that the
/// actions go on inside pop-ups and modal runs.
///
/// The seed fixes the choices, but not when the widgets' timers fire: two runs may drift apart.
/// Nothing is ever dropped, because the offscreen platform ends a QDrag as soon as it starts.
class RandomUser : public QObject
{
public:
    RandomUser(GalleryWindow &gallery, quint32 seed);

    /// Returns after that many actions, with the buttons up and only the gallery open.
    void run(int actions);

private:
    void step();
    void act();
    void leaveFileDialog(QWidget *dialog);
    void finish();

    // What a user does. Each puts its events into m_input.
    void click();
    void doubleClick();
    void pressOrRelease();
    void dragAndRelease();
    void nudgePointer();
    void turnWheel();
    void pressKey();
    void askForToolTip();

    // What a host or a window manager does.
    void resizeWindow();
    void closeWindow();
    void changePage();
    void openScene();
    void changeSkin();
    void changeLanguage();
    void deleteWidget();
    void deleteWindow();

    void pointAtWidget();
    void queueMove(QPoint globalPosition);
    void queueButton(Qt::MouseButton button, bool down);
    void queueReleases();
    void queueForWindow(const std::function<void(QWindow *)> &send);

    Page *currentPage() const;
    QWidget *randomWindow();
    int below(int limit) { return m_random.bounded(limit); }
    bool onceIn(int times) { return below(times) == 0; }
    template <typename List>
    typename List::value_type oneOf(const List &list)
    {
        return list.isEmpty() ? typename List::value_type() : list[below(list.size())];
    }

    GalleryWindow &m_gallery;
    QRandomGenerator m_random;
    QEventLoop m_loop;
    int m_actionsLeft = 0;
    /// The events of the present action that are still to be sent.
    QQueue<std::function<void()>> m_input;

    // As they will be when all of m_input has been sent.
    QPointer<QWidget> m_window;
    QPoint m_position;
    Qt::MouseButtons m_buttons;
    /// The time stamp of mouse buttons, which makes double clicks independent of the real time.
    ulong m_clock = 0;
};
