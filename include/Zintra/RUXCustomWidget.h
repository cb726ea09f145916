#pragma once

#include <Zintra/RUXCustomObject.h>

#include <QFrame>
#include <QWidget>

/// A plain widget that paints its background and border from style attributes.
///
/// Styled as "RUXCustomWidget", and so is a derived class until it calls cSetClassName().
class ZINTRA_EXPORT RUXCustomWidget : public QWidget, public RUXCustomObject
{
    Q_OBJECT

public:
    explicit RUXCustomWidget(QWidget *parent = nullptr);
    ~RUXCustomWidget() override;

    /// Runs keyPressEvent(); this is how a main window hands its key presses on.
    void cExecKeyPressEvent(QKeyEvent *event);

protected:
    void customEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

/// A frame that paints its background, border and colour rectangles from style attributes.
///
/// Styled as "RUXCustomFrame". It has no frame line of Qt's.
class ZINTRA_EXPORT RUXCustomFrame : public QFrame, public RUXCustomObject
{
    Q_OBJECT

public:
    explicit RUXCustomFrame(QWidget *parent = nullptr);
    ~RUXCustomFrame() override;

protected:
    void customEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
