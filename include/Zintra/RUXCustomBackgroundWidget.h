#pragma once

#include <Zintra/RUXCustomWidget.h>

#include <memory>

class RUXCustomBackgroundWidgetPrivate;

/// The container of one cell of a RUXCustomMultiSquare: it frames one widget of the host's, or
/// shows a picture and a line of text while it has none.
///
/// Styled as "RUXCustomBackgroundWidget" by the background and border attributes, FontColor and
/// FontSize, with the Pressed values while it is checked. A grid's containers read the definition
/// nested in the class "RUXCustomMultiSquare". The signals report only the mouse events that the
/// central widget ignores, and their positions are global.
class ZINTRA_EXPORT RUXCustomBackgroundWidget : public RUXCustomWidget
{
    Q_OBJECT

public:
    explicit RUXCustomBackgroundWidget(QWidget *parent = nullptr);
    ~RUXCustomBackgroundWidget() override;

    /// Call it once the container is styled. It unchecks the container and takes the border width
    /// as the margin around the central widget; a later skin does not change that margin.
    void InitData();

    bool isChecked() const;
    void setChecked(bool checked);

    /// Null also once the widget has been destroyed or given another parent.
    QWidget *mainCentralWidget() const;
    /// The widget held before stays a hidden child. A RUXCustomWidget gets corners of radius 8.
    void setMainCentralWidget(QWidget *widget);

    /// What an empty container shows. Without an image there is no text either.
    void setBackgroundInfo(const QString &image, const QString &text);

Q_SIGNALS:
    /// A left click. A checked container with a central widget first waits for a double click,
    /// and reports the second release of that as a click too.
    void singleClicked(QPoint oPoint);
    /// For a host to emit, which runs the grid's hook of that name; the library never does.
    void backgroundShow();
    void backgroundHide();
    /// A left press in the top 27 rows of a checked container.
    void startDragFrame(QPoint oPoint);
    void afterMouseDoubleClick();

protected Q_SLOTS:
    void mouseSingleClicked();

protected:
    void childEvent(QChildEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    const std::unique_ptr<RUXCustomBackgroundWidgetPrivate> d;
};
