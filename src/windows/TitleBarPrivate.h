#pragma once

#include "platform/CursorConfinement.h"

#include <Zintra/RUXCustomLabel.h>
#include <Zintra/RUXCustomLineWidget.h>
#include <Zintra/RUXCustomPushButton.h>
#include <Zintra/RUXCustomTitleBar.h>

#include <QBoxLayout>
#include <QPointer>

#include <optional>

class RUXCustomTitleBarPrivate : public QObject
{
public:
    explicit RUXCustomTitleBarPrivate(RUXCustomTitleBar *titleBar);
    ~RUXCustomTitleBarPrivate() override;

    // RUXCustomTitleBar.cpp
    void createChildren();
    RUXCustomPushButton *createWindowButton(const QString &objectName, const QString &selector);
    /// Watches the top widget, which others can maximise too.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void updateMaxButton();

    // TitleBarLayout.cpp
    RUXCustomLineWidget *createLine(RUXCustomLineWidget::LineType type, QSize size,
                                    const QString &color);
    void createLayouts();
    QHBoxLayout *toolRow(bool first);
    void refreshIfDirty();
    void refreshSoon();
    void fitTitleSoon();
    void layOut();
    void fitTitle(QSize size);
    QSize naturalTitleSize();
    void dismantleLayout();
    void layOutCustom();
    void layOutNormal();
    void addIcon(QBoxLayout *row) const;
    void addToolRows(QBoxLayout *row) const;
    void addWindowButtons(QBoxLayout *row) const;
    int length(const QString &attribute) const;

    // TitleBarDragging.cpp
    bool canMove() const;
    bool covers(const QWidget *child, QPoint position) const;

    /// A move of the top widget, from the press to the release.
    struct Drag
    {
        Drag(QPoint offset, const QRect &area)
            : pressOffset(offset)
            , confinement(area)
        {
        }

        QPoint pressOffset;
        CursorConfinement confinement;
    };

    RUXCustomTitleBar *const owner;
    QPointer<QWidget> topWidget;
    std::optional<Drag> drag;

    bool stayOnTop = false;
    bool moveEnabled = true;
    bool dirty = true;
    /// The title label has a font that its fixed size was not measured in.
    bool titleUnfitted = false;
    bool customTitle = false;
    bool toolRowsUsed = false;
    bool menuAdded = false;
    bool menuStretchAdded = false;
    RUXCustomTitleBar::TitleControls controls;
    QString titleText;
    QSize customTextSize;

    QHBoxLayout *outerRow = nullptr;
    QHBoxLayout *customTitleRow = nullptr;
    // These outlive each layout, and have no parent while the present one has no place for them.
    QHBoxLayout *menuRow = nullptr;
    QHBoxLayout *customArea = nullptr;
    QHBoxLayout *toolRow1 = nullptr;
    QHBoxLayout *toolRow2 = nullptr; // made on first use
    /// What the normal layout has added to the menu row for want of a stretch of the host's.
    QLayoutItem *defaultMenuStretch = nullptr;

    RUXCustomPushButton *maxButton = nullptr;
    RUXCustomPushButton *closeButton = nullptr;
    RUXCustomPushButton *minButton = nullptr;
    RUXCustomPushButton *stayOnTopButton = nullptr;
    QWidget *customTitleWidget = nullptr;
    RUXCustomLabel *iconLabel = nullptr;
    RUXCustomLabel *titleLabel = nullptr;
    RUXCustomLineWidget *menuLine = nullptr;
    RUXCustomLineWidget *toolLine = nullptr;
};
