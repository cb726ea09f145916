#pragma once

#include <Zintra/RUXCustomWidget.h>

class RUXCustomSwitchButtonPrivate;

/// A row of segments of which one is chosen.
///
/// Styled as "RUXCustomSwitchButton". Its segments are styled as "RUXCustomPushButton" nested in
/// that class (in a derived class with Q_OBJECT, nested in that one), under the switch's selector
/// followed by ":Checked" or ":UnChecked"; so set the selector before the names. The corners
/// between segments are squared. Give the segments' radius for each corner, because a push button's
/// mask rounds every corner by that of "AllCorner".
class ZINTRA_EXPORT RUXCustomSwitchButton : public RUXCustomWidget
{
    Q_OBJECT

public:
    explicit RUXCustomSwitchButton(QWidget *parent = nullptr);
    ~RUXCustomSwitchButton() override;

    /// Replaces the segments, and keeps the checked index.
    void cSetButtonNames(const QStringList &names);
    /// Changes the texts of as many segments as there are names.
    void cRenameButtons(const QStringList &names);

    /// Emits nothing. An index outside the row is kept, and marks no segment.
    void cSetCheckIndex(int index);
    int cCheckedIndex() const;

    QSize sizeHint() const override;

Q_SIGNALS:
    /// A segment was clicked, be it the one that was chosen already.
    void checkedChanged(int nCheckedIndex);

private:
    const std::unique_ptr<RUXCustomSwitchButtonPrivate> d;
};
