#pragma once

#include <QObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QWidget>

class GalleryWindow;
class QEventLoop;

/// Uses the gallery at random, and now and then acts as a host that deletes things. Input goes in
/// as the window system's would, one action per turn of whichever event loop is running, so that
/// the actions go on inside pop-ups and modal runs.
class RandomUser : public QObject
{
public:
    RandomUser(GalleryWindow &gallery, quint32 seed);

    /// Returns after that many actions, with every window but the gallery closed.
    void run(int actions);

private:
    void step();
    void act();
    void finish();

    void pointAtWidget();
    void movePointer(QPoint globalPosition);
    void sendButton(Qt::MouseButton button, bool down);
    void releaseButtons();

    void click();
    void doubleClick();
    void pressOrRelease();
    void drag();
    void turnWheel();
    void pressKey();
    void askForToolTip();
    void resizeWindow();
    void closeWindow();
    void changePage();
    void openScene();
    void changeSkin();
    void changeLanguage();
    void deleteWidget();
    void deleteWindow();

    QWidget *randomWindow();
    int below(int limit) { return m_random.bounded(limit); }
    template <typename List>
    typename List::value_type oneOf(const List &list)
    {
        return list.isEmpty() ? typename List::value_type() : list[below(list.size())];
    }

    GalleryWindow &m_gallery;
    QRandomGenerator m_random;
    int m_actionsLeft = 0;
    int m_page = 0;
    ulong m_clock = 0;
    QPointer<QWidget> m_window;
    QPoint m_position;
    Qt::MouseButtons m_buttons;
    QEventLoop *m_loop = nullptr;
};
