#pragma once

#include <Zintra/ZintraExport.h>

#include <QList>
#include <QPixmap>
#include <QWidget>

#include <memory>

class RUXCustomDynamicWidgetPrivate;

/// A frame animation, played once or in a loop. Each frame is stretched over the widget.
///
/// It takes nothing from the skin and has no size hint: in a layout, give it a fixed size.
class ZINTRA_EXPORT RUXCustomDynamicWidget : public QWidget
{
    Q_OBJECT

public:
    /// Where setAnimation() finds the frames.
    enum PixmapType : int {
        PixmapHorizontal, ///< side by side in the strip
        PixmapVertical,   ///< one above the other in the strip
        PixmapList        ///< in the list given to setPixmapList()
    };

    explicit RUXCustomDynamicWidget(QWidget *parent = nullptr);
    ~RUXCustomDynamicWidget() override;

    /// These two take effect at the next setAnimation().
    void setPixmapType(PixmapType type);
    void setPixmapList(const QList<QPixmap> &pixmaps);
    void setLoop(bool loop);

    /// Takes `count` frames and shows the first, at its size in the parent's top-left corner. It
    /// neither starts nor stops the animation, and only the first call's `msec`, the time between
    /// frames, counts. Without that many frames, or with a count below 1, nothing changes.
    void setAnimation(const QPixmap &strip, short count, int msec);

    /// Plays on from where stop() left off. Does nothing before the first setAnimation().
    void startClockwise();
    void stop();

Q_SIGNALS:
    /// The last frame is showing and there is no loop. The next start is from the first frame.
    void clockwiseFinished();

protected:
    void paintEvent(QPaintEvent *event) override;

private Q_SLOTS:
    ZINTRA_NO_EXPORT void updateClockwise();

private:
    const std::unique_ptr<RUXCustomDynamicWidgetPrivate> d;
};
