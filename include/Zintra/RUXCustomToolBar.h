#pragma once

#include <Zintra/RUXCustomWidget.h>

class RUXCustomComboBox;
class RUXCustomLabel;
class RUXCustomLineWidget;
class RUXCustomPushButton;
class RUXCustomToolBarPrivate;

/// A plain strip of controls, lined up from left to right without gaps. It is no QToolBar.
///
/// Styled as "RUXCustomWidget"; its separators have the colour key RUXCustom_ToolBar_Background.
class ZINTRA_EXPORT RUXCustomToolBar : public RUXCustomWidget
{
public:
    explicit RUXCustomToolBar(QWidget *parent = nullptr);
    ~RUXCustomToolBar() override;

    /// \name Adding
    /// Each appends the widget given, or else a new one, and returns it. The tool bar owns it.
    ///@{
    RUXCustomPushButton *cAddButton(RUXCustomPushButton *button = nullptr);
    /// A new combo box has the selector "DarkBlack".
    RUXCustomComboBox *cAddCommBox(RUXCustomComboBox *box = nullptr);
    RUXCustomLabel *cAddLabel(RUXCustomLabel *label = nullptr);
    /// A dotted vertical line.
    RUXCustomLineWidget *cAddSeperator();
    ///@}

    void cAddSpacing(int size);
    /// Pushes what follows to the right edge.
    void cAddEnd();

    /// Starts again from the left. The widgets are neither deleted nor hidden: they stay where they
    /// are until the host disposes of them.
    void cClear();

private:
    const std::unique_ptr<RUXCustomToolBarPrivate> d;
};
